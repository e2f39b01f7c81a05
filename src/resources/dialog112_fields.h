// Field ids of dialog 112 (codes 516 and 517): the ductility of a column
// raised by fibre strips, for the routine that reads and fills them. The
// status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg112 {

constexpr int kPreview = 1003;        // preview picture
constexpr int kTargetRatio = 1007;    // target volumetric hoop ratio rho_v, %
constexpr int kThickness = 1015;      // thickness tf of one layer (517: of the strip), mm
constexpr int kMemberName = 1029;     // member name
constexpr int kHoopDiameter = 1035;   // hoop diameter (6.5 mm stored as 7)
constexpr int kHoopGrade = 1037;      // hoop grade 235..500
constexpr int kCorner = 1039;         // 517: corner treatment 1 rounded, 2 arc-shaped faces
constexpr int kFibre = 1040;          // 516: sheet kind 1..7; 517: sheet product 1..8
constexpr int kCover = 1042;          // cover c of the longitudinal bars, mm
constexpr int kLayers = 1057;         // 516: fibre layers nf
constexpr int kStripWidth = 1059;     // width of one strip, mm
constexpr int kFlag = 1060;           // 516: important member; 517: axial-load ratio above 0.5
constexpr int kSpacing = 1086;        // hoop spacing s, mm
constexpr int kLegsB = 1089;          // hoop legs across the width, nb
constexpr int kRadius = 1090;         // corner radius rc, mm
constexpr int kLegsH = 1119;          // hoop legs across the height, nh
constexpr int kWidth = 1120;          // width b, mm (0: a circular column)
constexpr int kHeight = 1121;         // height h (the diameter of a circle), mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kLayersLabel = 1018;  // label "纤维层数nf"
constexpr int kCornerGroup = 1063;  // group box "矩形处理"

}  // namespace qov::dlg112
