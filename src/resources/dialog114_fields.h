// Field ids of dialog 114 (deflection of a beam strengthened with a
// high-performance ferrocement laminate, HPFL, code 809). The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg809 {

constexpr int kMomentBefore = 1007;     // M0q before strengthening, kN*m
constexpr int kCompressionBars = 1015;  // A's of the existing compression bars, mm2
constexpr int kTensionBars = 1017;      // As of the existing tension bars, mm2
constexpr int kMomentAfter = 1019;      // Mq after strengthening, kN*m
constexpr int kConcrete = 1035;         // concrete grade, C13..C80
constexpr int kBarSteel = 1036;         // existing bar grade
constexpr int kMeshSteel = 1037;        // strengthening bar grade
constexpr int kMortarGrade = 1039;      // mortar grade M30..M50
constexpr int kDepth = 1042;            // a, tension-bar resultant to the near face, mm
constexpr int kMeshDiameter = 1054;     // strengthening bar diameter, mm (6.5 stored as 7)
constexpr int kMortar = 1057;           // mortar layer thickness t, mm
constexpr int kSpan = 1059;             // span l0, mm
constexpr int kSoffitBars = 1086;       // strengthening bars at the soffit
constexpr int kSideBars = 1089;         // strengthening bars on the sides
constexpr int kWidth = 1090;            // beam width b, mm
constexpr int kCompressionDepth = 1119;  // a', compression-bar resultant to the near face, mm
constexpr int kHeight = 1120;           // beam height h, mm

}  // namespace qov::dlg809
