// The selection lists the dialogs share: the item texts of a combo box,
// fixed-width items one after the other, as the list routines of lists.h
// take them.
#pragma once
#include <string_view>

namespace qov::basis {

inline constexpr std::string_view CONCRETE_GRADES_C9_C80 =
    "C09C10C11C12C13C14C15C16C17C18C19C20C21C22C23C24C25C30C35C40C45C50C55C60C65C70C75C80";
inline constexpr std::string_view CONCRETE_GRADES_C13_C80 =
    "C13C14C15C16C17C18C19C20C21C22C23C24C25C30C35C40C45C50C55C60C65C70C75C80";
inline constexpr std::string_view CONCRETE_GRADES_C20_C80 = "C20C25C30C35C40C45C50C55C60C65C70C75C80";
inline constexpr std::string_view BAR_GRADES = "235300335400500";
inline constexpr std::string_view BAR_GRADES_335_500 = "335400500";
// Structural steel classes 1 ... 5, four columns each.
inline constexpr std::string_view STEEL_SECTION_GRADES = "Q235Q355Q390Q420Q460";
inline constexpr std::string_view BUILDING_CLASSES = "A类建筑B类建筑C类建筑";
// Propping of a column during concrete replacement: 0 none, 1 propped (2 x 6).
inline constexpr std::string_view PROPPING_CHOICES = "无    有    ";
inline constexpr std::string_view STIRRUP_DIAMETERS = "  66.5  8 10 12 14 16";  // 6.5 is stored as 7
inline constexpr std::string_view STIRRUP_SPACINGS = "100110120130140150180200";
// Bonded steel strips: the widths are read as 8 items of 3 from the head of
// the text, the thicknesses as 7 items of 2.
inline constexpr std::string_view STRIP_WIDTHS = " 40 45 50 55 60 80100120 4 5 6 8101214";
inline constexpr std::string_view STRIP_THICKNESSES = " 4 5 6 8101214";
// Anchorage of bonded steel hoops (3 items of 17 columns, stored 1 ... 3).
inline constexpr std::string_view HOOP_ANCHORAGE_KINDS =
    "加锚封闭箍       胶锚或钢板锚U形筋一般U形箍        ";
// Elastic moduli of bar steel, N/mm2 (4 x 6), stored as the value.
inline constexpr std::string_view STEEL_MODULI = "195000200000205000210000";
// Polymer mortar grades M30 ... M50 (5 x 3), stored as 30 ... 50.
inline constexpr std::string_view MORTAR_GRADES = "M30M35M40M45M50";
inline constexpr std::string_view WIRE_ROPE_GRADES = "10001050110012001670";
// Steel wire mesh (the strands of the mortar-layer beams): diameters 3.0 ... 4.5 mm
// (6 x 3), stored as the diameter; moduli 110000 ... 140000 N/mm2 (4 x 6),
// stored as the modulus.
inline constexpr std::string_view MESH_WIRE_DIAMETERS = "3.03.23.6  44.24.5";
inline constexpr std::string_view MESH_WIRE_MODULI = "110000120000130000140000";
inline constexpr std::string_view SHEET_THICKNESSES = "0.1110.167";  // fibre sheet, one layer, mm

}  // namespace qov::basis
