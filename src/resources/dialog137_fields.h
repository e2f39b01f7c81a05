// Field ids of dialog 137 (axially loaded columns: section enlargement 108,
// 109, concrete replacement 201-203, HPFL 803 and 804). The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg137 {

constexpr int kExistingBars = 1007;      // A's0 of the existing bars, mm2
constexpr int kNote = 1011;              // note on circular columns
constexpr int kAxial = 1015;             // axial force, kN (803/804: N0k before strengthening)
constexpr int kMeshBars = 1017;          // A'se of the longitudinal mesh bars, mm2 (803/804)
constexpr int kConcrete = 1035;          // existing concrete grade
constexpr int kNewConcrete = 1036;       // new concrete grade (803/804: mortar grade)
constexpr int kExistingSteel = 1040;     // existing longitudinal bar grade
constexpr int kLength = 1042;            // effective length l0, mm
constexpr int kNewSteel = 1051;          // new bar grade (803/804: longitudinal mesh bars)
constexpr int kHoopSteel = 1052;         // transverse mesh bar grade (803/804)
constexpr int kHoopDiameter = 1054;      // transverse mesh bar diameter, mm (803/804)
constexpr int kExistingWidth = 1059;     // existing width b1, mm (0: circular)
constexpr int kExistingHeight = 1086;    // existing height h1 or diameter, mm
constexpr int kWidth = 1089;             // width after enlargement (803/804: mortar t_m), mm
constexpr int kHoopSpacing = 1090;       // transverse mesh bar spacing s_h, mm (803/804)
constexpr int kHeight = 1119;            // height after enlargement (804: cover c), mm
constexpr int kCornerRadius = 1120;      // corner radius r, mm (803/804)

}  // namespace qov::dlg137
