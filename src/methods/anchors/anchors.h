// What the anchor dialogs and calculations share: the field ids of dialogs
// 139 and 151, the far-edge distance and the limits of the input-data records.
#pragma once
#include "resources/dialog139_fields.h"

namespace qov::anchors {

using namespace qov::dlg139;

// Distance taken for an edge that does not cut the cone of a tension anchor
// (mm): 600, or the integer part of 1.5 hef + 1 from 1.5 hef = 600 on.
inline int far_edge(int hef) {
  const float c = 1.5f * static_cast<float>(hef);
  return c < 600.0f ? 600 : static_cast<int>(c + 1.0f);
}
// The same as the dialogs and the previews take it: 600 while 1.5 hef is at
// most 600.
inline int far_edge_drawn(int hef) {
  const float c = 1.5f * static_cast<float>(hef);
  return c <= 600.0f ? 600 : static_cast<int>(c + 1.0f);
}

// What the input-data records can hold: integers in I6, reals in F8.2. A
// value outside (only an edited file has one) is not taken.
inline bool fits_i6(int v) { return v >= -99999 && v <= 999999; }
inline bool fits_f82(float v) { return v >= -9999.99f && v <= 99999.99f; }

}  // namespace qov::anchors
