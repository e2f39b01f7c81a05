// Field ids of dialog 111 (deflection of a beam strengthened with a wire-rope
// mesh in polymer mortar, code 605). The status line is kStatusLine, the
// preview kPreview and the member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg111 {

constexpr int kAs = 1007;            // existing tension bars As0, mm2
constexpr int kAsp = 1015;           // existing compression bars A's0, mm2
constexpr int kMoment0 = 1019;       // M0k acting when the mesh is applied, kN*m
constexpr int kMoment = 1021;        // Mq of the quasi-permanent combination, kN*m
constexpr int kConcrete = 1035;      // existing concrete grade, C13..C80
constexpr int kBarSteel = 1036;      // existing bar grade
constexpr int kWireGrade = 1037;     // mesh-wire strength frw, grade code 1..5
constexpr int kWireModulus = 1039;   // mesh-wire modulus Erw, N/mm2
constexpr int kCover = 1042;         // a, tension-bar resultant to the near face, mm
constexpr int kWireDiameter = 1054;  // mesh-wire diameter d, mm
constexpr int kCoverTop = 1057;      // a', compression-bar resultant to the near face, mm
constexpr int kFlangeWidth = 1059;   // compression flange b'f (0: none), mm
constexpr int kSpan = 1086;          // span l0 of the simply supported beam, mm
constexpr int kSoffitWires = 1089;   // mesh wires under the soffit
constexpr int kSideWires = 1090;     // mesh wires on one side (m)
constexpr int kSideSpacing = 1119;   // spacing s of the side wires, mm
constexpr int kMortar = 1120;        // mortar thickness t, mm
constexpr int kWidth = 1121;         // web width b, mm
constexpr int kHeight = 1122;        // height h, mm
constexpr int kFlangeHeight = 1123;  // compression flange h'f (0: none), mm

}  // namespace qov::dlg111
