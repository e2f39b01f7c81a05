// Field ids of dialog 107 (beam with a sagging tie under it, flexure: codes
// 301, 302 and 303), for the routines that read and fill it. The status line
// is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg107 {

constexpr int kPreview = 1003;     // preview picture
constexpr int kMemberName = 1029;  // member name
constexpr int kB = 1119;           // web width b, mm
constexpr int kH = 1123;           // beam height h, mm
constexpr int kA = 1042;           // tension bars' centroid to the tension face a, mm
constexpr int kBf = 1059;          // compression flange width b'f, mm (0: rectangle)
constexpr int kHf = 1125;          // compression flange thickness h'f, mm
constexpr int kU = 1091;           // flange top below the beam top u, mm (basket section)
constexpr int kAp2 = 1057;         // compression bars' centroid to the compression face a', mm
constexpr int kConcrete = 1035;    // concrete grade, C13..C80
constexpr int kBarGrade = 1036;    // grade of the existing bars
constexpr int kAs = 1007;          // existing tension bars As0, mm2
constexpr int kAsp = 1015;         // existing compression bars A's0, mm2
constexpr int kM0k = 1017;         // moment before strengthening M0k, kN*m (303)
constexpr int kM = 1019;           // design moment after strengthening M, kN*m
constexpr int kDq = 1043;          // added uniform load, kN/m (303)
constexpr int kDP = 1048;          // added mid-span point load, kN (303)
constexpr int kTendon = 1037;      // tendon kind (301, 303) or tie bar grade (302)
constexpr int kLevel = 1021;       // prestress level
constexpr int kAp = 1089;          // tendon centroid below the soffit at mid-span ap, mm
constexpr int kArea = 1023;        // tendon area Ap, mm2 (303)
constexpr int kAnchorSet = 1086;   // anchorage set of the tendon, mm (303)
constexpr int kLowRelax = 1103;    // check box: low-relaxation strand (303)
constexpr int kDrop = 1121;        // drop of the end anchorage, mm (303)
constexpr int kLayout = 1039;      // support layout
constexpr int kSpan = 1090;        // span l0, mm
constexpr int kL2 = 1120;          // tendon's horizontal part l2, mm (303)
constexpr int kLx = 1122;          // tensioned length l, mm (303)
constexpr int kTheta = 1052;       // total bend angle, rad (303)
constexpr int kKappa = 1027;       // friction per metre (303)
constexpr int kMu = 1026;          // friction of the bends (303)
constexpr int kCracked = 1060;     // check box: cracked before strengthening (303)

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kM0kLabel = 1030;        // label "M" of kM0k
constexpr int kM0kSub = 1072;          // its subscript "ok"
constexpr int kM0kUnit = 1080;         // its unit "/kN·m"
constexpr int kAreaLabel = 1047;       // label "Ap" of kArea
constexpr int kLxLabel = 1049;         // label of kLx
constexpr int kSpanLabel = 1055;       // label of kSpan
constexpr int kLayoutLabel = 1071;     // label "支撑" of kLayout
constexpr int kThetaLabel = 1073;      // label of kTheta
constexpr int kULabel = 1074;          // label "u" of kU
constexpr int kDqLabel = 1075;         // label of kDq
constexpr int kAnchorSetLabel = 1078;  // label of kAnchorSet
constexpr int kKappaLabel = 1081;      // label "系数K" of kKappa
constexpr int kL2Label = 1085;         // label of kL2
constexpr int kMuLabel = 1108;         // label "μ" of kMu
constexpr int kDPLabel = 1186;         // label of kDP
constexpr int kDropLabel = 1187;       // label of kDrop
// The label of kLevel, which each type gives the stress its level sets: the
// effective prestress sigma_pe after losses (301) or the control stress
// sigma_con before them (302, 303).
constexpr int kLevelLabel = 1008;

}  // namespace qov::dlg107
