// Field ids of dialogs 115 (code 505, GB50367-2013) and 166 (code 506,
// GB50608-2020): shear strengthening of a beam with bonded fibre strips or
// U-wraps, for the routine that reads and fills them. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg115 {

constexpr int kPreview = 1003;        // preview picture
constexpr int kShear = 1007;          // design shear V (506: the final shear Vd), kN
constexpr int kInitialShear = 1015;   // 506: shear Vi at strengthening, kN
constexpr int kMemberName = 1029;     // member name
constexpr int kSeismic506 = 1034;     // 506: check box "抗震"
constexpr int kConcrete = 1035;       // concrete grade, C13..C80
constexpr int kStirrupGrade = 1036;   // stirrup grade 235..500
constexpr int kProduct = 1037;        // 506: fibre-sheet product 1..8
constexpr int kKindOrEnvironment = 1039;  // 505: sheet kind 1..7; 506: environment 1..3
constexpr int kBuildingClass = 1040;  // A, B or C class
constexpr int kCover = 1042;          // a, tension-bar centroid to the near face, mm
constexpr int kAnchorage = 1052;      // 505: strip anchorage 1..3; 506: strengthening kind 1..2
constexpr int kStirrupDiameter = 1054;  // stirrup diameter (6.5 mm stored as 7)
constexpr int kWidth = 1057;          // web width b, mm
constexpr int kLoadDistance = 1059;   // distance of the concentrated load from the support, mm
constexpr int kConcentrated = 1060;   // check box: mainly concentrated load
constexpr int kSeismic505 = 1069;     // 505: check box "抗震设计"
constexpr int kSpanDepth = 1070;      // check box: L/h > 2.5
constexpr int kSpacing = 1074;        // stirrup spacing, mm
constexpr int kLegs = 1086;           // stirrup legs
constexpr int kHeight = 1089;         // height h, mm
constexpr int kFrameBeam = 1103;      // 505: check box "框架梁或悬挑构件"
constexpr int kImportant = 1110;      // 505: radio "重要"
constexpr int kOrdinary = 1111;       // 505: radio "一般"
constexpr int kFlange = 1119;         // flange thickness t of a T or I section, mm

}  // namespace qov::dlg115
