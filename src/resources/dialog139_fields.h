// Field ids of dialogs 139 (anchor tension 1001, shear 1002) and 151 (anchor
// shear with lever arm 1003), which use the same ids for the same values, for
// the routines that read and fill them. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg139 {

constexpr int kPicture = 1003;    // preview picture
constexpr int kName = 1029;       // member name
constexpr int kConcrete = 1035;   // concrete grade, C20..C80
constexpr int kSize = 1036;       // anchor size, M6..M32
constexpr int kSteel = 1037;      // steel performance grade 4.8..8.8
constexpr int kProduct = 1051;    // anchor product 1..5
constexpr int kCount = 1052;      // number of anchors: 1, 2, 4 (139 for 1001); 1, 2
constexpr int kSeismic = 1053;    // non-seismic or intensity 6, 7, 8
constexpr int kPsiUvList = 1054;  // psi_u,v 1.0, 1.2, 1.4 (1002, 1003)
constexpr int kArea = 1007;       // stressed section As of one anchor, mm2
constexpr int kThickness = 1042;  // member thickness h, mm
constexpr int kEccentricity = 1057;  // eccentricity of the tension (1001) or shear, mm
constexpr int kS1 = 1059;         // horizontal spacing s1 (1001), mm
constexpr int kS2 = 1086;         // spacing s2, mm
constexpr int kHef = 1089;        // effective embedment depth hef, mm
constexpr int kAngle = 1119;      // angle alpha_v of the shear, degrees (1002, 1003)
constexpr int kLeft = 1122;       // distance to the left edge, mm
constexpr int kRight = 1121;      // distance to the right edge, mm (1002, 1003)
constexpr int kLower = 1123;      // distance to the lower edge (c1 of 1002, 1003), mm
constexpr int kTension = 1015;    // total tension N, kN (1003)
constexpr int kLever = 1090;      // L, mm (1003)
constexpr int kClampNut = 1060;   // clamping nut check box (1003)

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kWideEdgesNote = 1002;  // note "上边、右边宽均>1.5hef"
constexpr int kRightLabel = 1005;     // label "右" of the right edge distance
constexpr int kS1Label = 1041;        // label "锚栓间距s1"
constexpr int kAngleLabel = 1047;     // label "剪力作用方向角度α"
constexpr int kPsiLabel = 1058;       // label "ψ" of psi_u,v
constexpr int kPsiSubV = 1072;        // its subscript "v"
constexpr int kPsiSubUv = 1075;       // its subscript "u, v"

}  // namespace qov::dlg139
