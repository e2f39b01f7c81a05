// Field ids of dialog 102 (beam flexure by section enlargement on the tension
// side, codes 101 and 102), for the routines that read and fill it. The status
// line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg102 {

constexpr int kPreview = 1003;           // preview picture
constexpr int kCompressionBars = 1007;   // existing compression bars A's0, mm2
constexpr int kTensionBars = 1015;       // existing tension bars As0, mm2
constexpr int kMomentBefore = 1017;      // characteristic moment before strengthening M0k, kN*m
constexpr int kMoment = 1019;            // 101: design moment M, kN*m; 102: added bars As, mm2
constexpr int kMomentLabel = 1038;       // label of kMoment
constexpr int kMemberName = 1029;        // member name
constexpr int kConcreteOld = 1035;       // existing concrete grade, C13..C80
constexpr int kBarsOld = 1036;           // existing bar grade
constexpr int kBarsNew = 1037;           // new bar grade
constexpr int kBuildingClass = 1040;     // A, B or C class of a seismic appraisal
constexpr int kCompressionCover = 1042;  // a', existing compression bars to the compression face, mm
constexpr int kCover = 1057;             // a, new tension bars to the tension face, mm
constexpr int kWidth = 1059;             // beam width b, mm
constexpr int kSeismic = 1060;           // check box: seismic design
constexpr int kDepthExisting = 1086;     // existing effective depth h01, mm
constexpr int kHeightAfter = 1089;       // section height after enlargement h, mm
constexpr int kFlangeHeight = 1090;      // compression flange height h'f, mm
constexpr int kFlangeWidth = 1119;       // compression flange width b'f, mm (0: rectangle)

}  // namespace qov::dlg102
