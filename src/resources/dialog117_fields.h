// Field ids of dialog 117 (codes 510 and 511, fibre sheet on the tension
// face of a large-eccentricity column), the ids that dialog 119 gives the
// same values for codes 512 and 513, for the routine that reads and fills
// both. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg117 {

constexpr int kPreview = 1003;      // preview picture
constexpr int kBars = 1007;         // bars of one face As0 (510, 511: As0 = A's0), mm2
constexpr int kForce = 1015;        // 510, 512: axial force N, kN; 511, 513: eccentricity e0, mm
constexpr int kMoment = 1017;       // 510: Mm, 512: M, kN*m; 511, 513: fibre area Af, mm2
constexpr int kSecond = 1019;       // 510: Mn, kN*m; 511: Mn/Mm; 512, 513: A's0, mm2
constexpr int kMemberName = 1029;   // member name
constexpr int kConcrete = 1035;     // existing concrete grade, C13..C80
constexpr int kBarGrade = 1036;     // existing bar grade 235..500
constexpr int kBuildingClass = 1040;  // A, B or C class
constexpr int kLength = 1042;       // effective length lc, mm
constexpr int kFibre = 1051;        // fibre-sheet kind 1..7
constexpr int kCover = 1057;        // a = a', bar centroid to the near face, mm
constexpr int kImportant = 1060;    // check box: important member
constexpr int kWidth = 1086;        // section width b, mm
constexpr int kHeight = 1089;       // section height h, mm
constexpr int kSeismic = 1103;      // check box: seismic design

}  // namespace qov::dlg117
