// Field ids of dialog 150 (anchor group under tension and moment, code 1005,
// or under shear and torsion, code 1006). The status line is kStatusLine,
// the preview kPreview and the member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg150 {

constexpr int kRows = 1042;         // anchor rows: 1 or 2 (1005), 1 to 5 (1006)
constexpr int kColumns = 1057;      // anchor columns, 2 to 5
constexpr int kColumnSpacing = 1086;  // column spacing s = JX, mm
constexpr int kRowSpacing = 1059;   // row spacing JY, mm (1006)
constexpr int kForce = 1007;        // axial tension N (1005) or shear Vx (1006), kN
constexpr int kMoment = 1015;       // moment M, kN.m (1005) or shear Vy, kN (1006)
constexpr int kTorsion = 1017;      // torsional moment T, kN.m (1006)
constexpr int kNearEdge = 1060;     // lower edge closer than 10 hef (1006)
constexpr int kOutputFrame = 1063;  // group box "输出结果" round the status line

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kRowSpacingLabel = 1006;  // label "排间距/mm" of kRowSpacing
constexpr int kTorsionLabel = 1014;     // label of kTorsion
constexpr int kEdgeSub = 1016;          // subscript "ef" of the check box kNearEdge

}  // namespace qov::dlg150
