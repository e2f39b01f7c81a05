// The numeric fields that the anchor dialogs 139 and 151 share: integers kept
// in I6 records, reals shown and kept as F8.2, each from 0 up to what its
// record holds.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::anchor_controls {

using namespace controls;

inline ControlSpec whole(int id, int x, int y, int w, int h) {
  return stored(bounded(c(id, K::IntegerEdit, "0", x, y, w, h), 0, kNoBound), "I6");
}

inline ControlSpec real(int id, int x, int y, int w, int h) {
  return stored(bounded(c(id, K::RealEdit, "0.00", x, y, w, h), 0, kNoBound, "(F8.2)"), "F8.2");
}

}  // namespace qov::anchor_controls
