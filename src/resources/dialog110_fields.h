// Field ids of dialog 110 (beam flexure with steel bonded on the tension
// side: codes 405, 406 and 413), for the routines that read and fill it. The
// status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg110 {

constexpr int kPreview = 1003;        // preview picture
constexpr int kAs0 = 1007;            // existing tension bars As0, mm2
constexpr int kAs0p = 1015;           // existing compression bars A's0, mm2
constexpr int kM0k = 1017;            // characteristic moment at bonding M0k, kN*m
constexpr int kM = 1019;              // design moment M, kN*m (406: plate area Asp, mm2)
constexpr int kAspp = 1021;           // steel bonded on the compression face A'sp, mm2
constexpr int kMemberName = 1029;     // member name
constexpr int kConcrete = 1035;       // concrete grade, C9..C80
constexpr int kBars = 1036;           // bar grade
constexpr int kSteel = 1037;          // steel of the plate or angles, Q235..Q460
constexpr int kAngle = 1039;          // equal-leg angle section 1..84 (413)
constexpr int kClass = 1040;          // building class A, B, C
constexpr int kA = 1042;              // tension bars' resultant to the near face a, mm
constexpr int kAp = 1057;             // compression bars' resultant to the near face a', mm
constexpr int kBf = 1059;             // compression flange width b'f, mm (0: rectangle)
constexpr int kSeismic = 1060;        // check box: seismic design
constexpr int kAa = 1086;             // centroid of bottom angles to the soffit a_a, mm (0: plate)
constexpr int kB = 1089;              // web width b, mm
constexpr int kHf = 1090;             // compression flange depth h'f, mm
constexpr int kOneRow = 1112;         // radio button: one row of tension bars
constexpr int kTwoRows = 1115;        // radio button: two rows
constexpr int kH = 1119;              // height h, mm
constexpr int kTsp = 1120;            // plate thickness tsp, mm (406)

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kAaLabel = 1032;              // label "a" of the plate's centroid distance
constexpr int kAaSub = 1044;                // its subscript "a"
constexpr int kAaUnit = 1047;               // its unit "/mm"
constexpr int kMLabel = 1045;               // label "M/kN·m" (406: Asp)
constexpr int kPlateThicknessLabel = 1079;  // label "钢板厚tsp/mm"
constexpr int kAngleLabel = 1085;           // label "型号" of the angle

}  // namespace qov::dlg110
