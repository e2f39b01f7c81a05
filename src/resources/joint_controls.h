// The numeric fields of the two frame-joint dialogs (103 and 134) by their
// positions in dialog units; integer fields hold what their I5 record holds,
// reals what their F9.2 record holds.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::joint_controls {

using namespace controls;

// An integer field within [lo, hi] and what its I5 record in the
// input-data file holds.
inline ControlSpec field(int id, K kind, const char* text, int x, int y, int w, int h, double lo,
                         double hi) {
  return stored(bounded(c(id, kind, text, x, y, w, h), lo, hi), "I5");
}

inline ControlSpec whole(int id, K kind, const char* text, int x, int y, int w, int h) {
  return field(id, kind, text, x, y, w, h, 0, 99999);
}

// A real field: what its F9.2 record and its display format both show
// within [lo, hi].
inline ControlSpec real(int id, const char* text, int x, int y, double lo, double hi,
                        const char* format) {
  return stored(bounded(c(id, K::RealEdit, text, x, y, 70, 15), lo, hi, format), "F9.2");
}

}  // namespace qov::joint_controls
