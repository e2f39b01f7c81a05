// Field ids of dialog 159 (an existing circular column under eccentric
// compression enlarged by a concentric ring of new concrete and bars, code
// 120), for the routines that read and fill it. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg159 {

constexpr int kPreview = 1003;        // preview picture
constexpr int kForce = 1015;          // axial compression N, kN
constexpr int kBars = 1017;           // existing longitudinal bars As, mm2
constexpr int kMomentLarger = 1019;   // larger end moment Mm (M2), kN*m
constexpr int kMomentSmaller = 1021;  // smaller end moment Mn (M1), kN*m, signed
constexpr int kMemberName = 1029;     // member name
constexpr int kConcreteOld = 1035;    // existing concrete grade, C9..C80
constexpr int kBarsOld = 1036;        // existing bar grade, 235..500
constexpr int kConcreteNew = 1037;    // new concrete grade, C20..C80
constexpr int kBarsNew = 1039;        // new bar grade, 235..500
constexpr int kMinRatio = 1040;       // target minimum reinforcement ratio of the ring, %
constexpr int kDiameterOld = 1042;    // existing diameter D1, mm
constexpr int kCoverOld = 1057;       // a1, existing bar centres to the existing face, mm
constexpr int kLength = 1059;         // calculation length lc, mm
constexpr int kSeismic = 1060;        // check box: seismic design
constexpr int kDiameterNew = 1086;    // diameter after enlargement D2, mm
constexpr int kCover = 1089;          // a, new bar centres to the new face, mm

}  // namespace qov::dlg159
