// Field ids of dialog 154 (tension and shear interaction check of one anchor,
// code 1004). The status line is kStatusLine, the preview kPreview and the
// member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg154 {

constexpr int kTension = 1007;          // design tension N on the anchor, kN
constexpr int kTensionCapacityLabel = 1005;  // its label, named by the exponent
constexpr int kTensionCapacity = 1015;  // design tensile capacity Nc, kN (the anchor steel's when alpha = 2.0)
constexpr int kShear = 1017;            // design shear V on the anchor, kN
constexpr int kShearCapacityLabel = 1008;  // its label, named by the exponent
constexpr int kShearCapacity = 1019;    // design shear capacity Vc, kN (the anchor steel's when alpha = 2.0)
constexpr int kExponent = 1052;         // exponent alpha: item 1 2.0, item 2 1.5

}  // namespace qov::dlg154
