// Field ids of dialog 101 (rectangular column strengthened by steel: the
// prestressed-strut codes 305-307 and the bonded-steel codes 403, 404 and
// 409), for the routines that read and fill it. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg101 {

constexpr int kPreview = 1003;      // preview picture
constexpr int kAs0 = 1007;          // existing bars A_s0 (= A'_s0 at each face), mm2
constexpr int kForce = 1015;        // axial force N, kN
constexpr int kMoment = 1017;       // larger end moment Mm (or M), kN*m; 404: e0, mm
constexpr int kSmaller = 1019;      // smaller end moment Mn, kN*m; 404: ratio Mn/Mm
constexpr int kMemberName = 1029;   // member name
constexpr int kConcrete = 1035;     // concrete grade
constexpr int kBars = 1036;         // bar grade
constexpr int kSteel = 1037;        // steel class Q235..Q460
constexpr int kAngle = 1039;        // equal-leg angle section 1..84
constexpr int kClass = 1040;        // building class A, B, C
constexpr int kLc = 1042;           // effective length lc, mm
constexpr int kA = 1057;            // bars' centroid to the near face a_s0 = a'_s0, mm
constexpr int kAa = 1059;           // 403: added steel's centroid to the near face a_a, mm
constexpr int kSeismic = 1060;      // check box: seismic design
constexpr int kB = 1086;            // width b, mm
constexpr int kH = 1089;            // height h, mm
constexpr int kLateral = 1110;      // radio: lateral tensioning (305-307)
constexpr int kJacking = 1111;      // radio: jacking (305-307)
constexpr int kGre08 = 1112;        // radio: gamma_RE 0.8 (403)
constexpr int kGre075 = 1115;       // radio: gamma_RE 0.75 (403)
constexpr int kPrestress = 1119;    // prestress of the strut sigma'p, N/mm2 (305-307)

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kALabel = 1006;          // label "a" of kA
constexpr int kASub = 1020;            // its subscript "s0"
constexpr int kAPrimeLabel = 1018;     // label "=a'" of kA
constexpr int kAPrimeSub = 1022;       // its subscript "s0"
constexpr int kAaLabel = 1008;         // label "设a" of kAa
constexpr int kAaSub = 1011;           // its subscript "a"
constexpr int kAaUnit = 1010;          // its unit "/mm"
constexpr int kMethodGroup = 1009;     // group box "方法(输入)" of kLateral, kJacking
constexpr int kPrestressLabel = 1049;  // label of kPrestress
constexpr int kAngleLabel = 1085;      // label "型号" of kAngle
constexpr int kForceLabel = 1186;      // label "轴向压力N/kN" of kForce
constexpr int kMomentLabel = 1187;     // label "Mm/kN·m" of kMoment
constexpr int kSmallerLabel = 1188;    // label "Mn/Mm" of kSmaller

}  // namespace qov::dlg101
