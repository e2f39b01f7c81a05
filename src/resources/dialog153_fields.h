// Field ids of dialogs 153 (code 805, HPFL eccentric column design) and 116
// (code 806, its check with a given eccentricity), which share their ids;
// where a field holds another quantity in 116 it is said. The status line
// is kStatusLine, the preview kPreview and the member name kMemberName
// (resources/layout.h).
#pragma once

namespace qov::dlg805 {

constexpr int kAs = 1007;             // existing bars on one side As0 = A's0, mm2
constexpr int kAxial = 1015;          // 805: design axial force N; 806: Nok after unloading, kN
constexpr int kMoment = 1017;         // 805: larger end moment Mm, kN*m; 806: e0, mm
constexpr int kMeshArea = 1019;       // 805: Nok before strengthening, kN; 806: A'se, mm2
constexpr int kRatio = 1021;          // 805: smaller end moment Mn, kN*m; 806: Mn/Mm
constexpr int kConcrete = 1035;       // existing concrete grade, C13..C80
constexpr int kBarSteel = 1036;       // existing bar grade
constexpr int kMeshSteel = 1037;      // mesh bar grade
constexpr int kBuildingClass = 1040;  // 805: A, B or C class building
constexpr int kLength = 1042;         // calculation length lc, mm
constexpr int kHoopDiameter = 1051;   // 806: transverse mesh bar diameter, mm (6.5 stored as 7)
constexpr int kCover = 1057;          // a = a', bar resultant to the near face, mm
constexpr int kHoopSpacing = 1059;    // 806: transverse mesh bar spacing sh, mm
constexpr int kDeflection = 1060;     // check box: the member's own second-order effect
constexpr int kRadius = 1086;         // chamfer radius r, mm
constexpr int kMortar = 1089;         // composite mortar thickness t, mm
constexpr int kHeight = 1090;         // existing height h, mm
constexpr int kSeismic = 1103;        // 805: check box: seismic design
constexpr int kWidth = 1119;          // existing width b, mm

}  // namespace qov::dlg805
