// Field ids of dialog 113 (crack width of a beam strengthened with a
// high-performance ferrocement laminate, HPFL, code 808). The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg808 {

constexpr int kMoment = 1007;           // quasi-permanent moment M_q, kN*m
constexpr int kMortarGrade = 1035;      // mortar grade M30..M50
constexpr int kBarModulus = 1036;       // E_s of the existing bars, N/mm2
constexpr int kMeshModulus = 1037;      // E_sm of the strengthening bars, N/mm2
constexpr int kCover = 1042;            // cover c of the strengthening bars at the soffit, mm
constexpr int kMeshDiameter = 1054;     // strengthening bar diameter, mm (6.5 stored as 7)
constexpr int kDepth = 1057;            // a, tension-bar resultant to the near face, mm
constexpr int kSoffitBars = 1059;       // strengthening bars at the soffit
constexpr int kRepeated = 1060;         // check box: member under repeated loads
constexpr int kDiameter1 = 1061;        // diameter of the first kind of bottom bars, mm
constexpr int kDiameter2 = 1062;        // diameter of the second kind, mm
constexpr int kSideBars = 1086;         // strengthening bars on the sides
constexpr int kBars1 = 1089;            // bars of the first kind
constexpr int kMortar = 1090;           // mortar layer thickness t, mm
constexpr int kBars2 = 1119;            // bars of the second kind
constexpr int kWidth = 1120;            // beam width b, mm
constexpr int kHeight = 1121;           // beam height h, mm

}  // namespace qov::dlg808
