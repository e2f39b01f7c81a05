// Steels of external prestressing ties: the two selection lists of tendon
// kinds, their design strengths (GB50010-2010 tables 4.2.3-1 and 4.2.3-2),
// elastic moduli and effective prestress. A kind is stored as the nominal
// strength number of the steel (HRB grade, or f_ptk in MPa); the strands of
// 1570 and 1860 MPa are stored as 1577 and 1866 to tell them from the wires.
#pragma once
#include <string_view>

#include "platform/report.h"

namespace qov::prestress {

// The item texts (10 GB2312 columns each): 12 items, HRB400 first ...
inline constexpr std::string_view TENDON_KINDS =
    "普钢HRB400普钢HRB500钢丝1470  钢丝1570  钢丝1860  钢绞线1570钢绞线1720钢绞线1860"
    "钢绞线1960螺纹筋980 螺纹筋1080螺纹筋1230";
// ... and the 10 prestressing steels.
inline constexpr std::string_view PRESTRESSING_TENDON_KINDS =
    "钢丝1470  钢丝1570  钢丝1860  钢绞线1570钢绞线1720钢绞线1860钢绞线1960螺纹筋980 "
    "螺纹筋1080螺纹筋1230";

// One kind of the table, or nullptr for a value that is none.
struct TendonKind {
  int kind;
  const char* name;  // as the outputs name the steel
  float fpy;         // design strength, N/mm2
  float Es;          // elastic modulus, N/mm2
  int base;          // f_ptk (yield strength for threaded bars) of sigma_con
  bool threaded;     // threaded prestressing bar
  bool prestressing; // wire, strand or threaded bar (not an HRB bar)
};
const TendonKind* tendon_kind(int kind);
// The nominal strength f_ptk (N/mm2) a stored kind names: the number itself,
// with the strands 1577 and 1866 read as 1570 and 1860 (the HRB grade of an
// ordinary bar).
float tendon_fptk(int kind);

// The 12-item list: a kind not in the table selects item 1; an item outside
// 2..12 reads as 400.
void STCOMPCJ(const int& kind, const int& field, std::string_view items);
void GTCOMPCJ(const int& field, std::string_view items, int& kind);
// The 10-item list: a kind not in it (400 and 500 too) selects "螺纹筋980 ";
// an item outside 1..7, 9, 10 reads as 980.
void STCOMHPCJ(const int& kind, const int& field, std::string_view items);
void GTCOMHPCJ(const int& field, std::string_view items, int& kind);

// fpy of a prestressing kind with its line as item 3 of the book's
// coefficients; any other kind writes nothing and leaves fpy.
void SUBGETFPY(Report& rp, const int& kind, float& fpy);
// Es and fpy of any of the twelve kinds with the line naming the steel (the
// caller has opened the tab line); any other kind writes nothing.
void WRTPCSTEEL(Report& rp, const int& kind, float& Es, float& fpy);
// Effective prestress sigma_pe = level x base (N/mm2), with its two lines.
float CSIGCON(Report& rp, const int& kind, const float& level);

// The support layouts of a sagging tie: 1 one support point at mid-span, 2
// two within the span, 3 none. Set: any other value selects item 1; get:
// another item leaves the value.
inline constexpr std::string_view SUPPORT_LAYOUTS = "跨中单支点跨内双支点跨内无支点";
void STCOMBSP(const int& value, const int& field, std::string_view items);
void GTCOMBSP(const int& field, std::string_view items, int& value);

}  // namespace qov::prestress
