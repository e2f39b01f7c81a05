// Field ids of dialogs 149 (wire-rope mesh in polymer mortar, code 602) and
// 126 (steel-bar mesh in composite mortar, code 801): one dialog routine
// fills and reads both, and a field of the same meaning has the same id in
// both. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlghpfl {

constexpr int kAs = 1007;              // existing tension bars As0, mm2
constexpr int kAsp = 1015;             // existing compression bars A's0, mm2
constexpr int kMoment = 1017;          // characteristic moment M0k before strengthening, kN*m
constexpr int kMoment2 = 1019;         // second moment M (126 only, stored as 0), kN*m
constexpr int kConcrete = 1035;        // existing concrete grade, C13..C80
constexpr int kBarSteel = 1036;        // existing bar grade
constexpr int kMortar = 1037;          // mortar grade M30..M50 (126 only)
constexpr int kBuildingClass = 1040;   // A, B or C class of a seismic appraisal
constexpr int kSoffitMesh = 1042;      // 602: strands at the soffit; 801: soffit bar spacing, mm
constexpr int kMeshSteel = 1052;       // 602: wire-rope grade; 801: mesh bar grade
constexpr int kMeshDiameter = 1054;    // 602: strand diameter; 801: mesh bar diameter, mm
constexpr int kCover = 1057;           // a, tension-bar resultant to the near face, mm
constexpr int kCoverTop = 1059;        // a', compression-bar resultant to the near face, mm
constexpr int kSeismic801 = 1060;      // check box: seismic design (126)
constexpr int kFlangeWidth = 1086;     // compression flange b'f (0: none), mm
constexpr int kWidth = 1089;           // width b, mm
constexpr int kSideMesh = 1090;        // 602: strands on one side; 801: side bar spacing, mm
constexpr int kSeismic602 = 1103;      // check box: seismic design (149)
constexpr int kSingleRow = 1112;       // radio: one row of tension bars (149)
constexpr int kDoubleRow = 1115;       // radio: two rows of tension bars (149)
constexpr int kSideSpacing = 1119;     // 602: side strand spacing, mm; 801: mortar thickness t1, mm
constexpr int kHeight = 1120;          // height h, mm
constexpr int kFlangeHeight = 1121;    // compression flange h'f (0: none), mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kFlangeWidthSub = 1004;     // subscript "f" of the label of kFlangeWidth
constexpr int kFlangeWidthLabel = 1011;   // label "b'" of kFlangeWidth
constexpr int kFlangeHeightLabel = 1012;  // label "h'" of kFlangeHeight
constexpr int kFlangeHeightSub = 1056;    // its subscript "f"
constexpr int kMoment2Label = 1020;       // label "M/kN·m" of kMoment2 (126)

}  // namespace qov::dlghpfl
