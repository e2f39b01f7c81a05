// The controls of the two frame-joint dialogs (103 and 134) by their
// positions in dialog units; integer fields hold what their I5 record holds,
// reals what their F9.2 record holds.
#pragma once
#include "resources/builtin.h"

namespace qov::joint_controls {

using K = ControlKind;

inline ControlSpec c(int id, K kind, const char* text, int x, int y, int w, int h) {
  ControlSpec s;
  s.id = id;
  s.kind = kind;
  s.text = text;
  s.x = x, s.y = y, s.w = w, s.h = h;
  return s;
}

// A numeric field within [lo, hi] and what its record in the input-data
// file holds: integers I5, reals F9.2.
inline ControlSpec ranged(int id, K kind, const char* text, int x, int y, int w, int h, double lo,
                   double hi) {
  ControlSpec s = c(id, kind, text, x, y, w, h);
  s.has_range = true;
  s.lo = lo;
  s.hi = hi;
  hold_in_record(s, kind == K::RealEdit ? "F9.2" : "I5");
  return s;
}

inline ControlSpec whole(int id, K kind, const char* text, int x, int y, int w, int h) {
  return ranged(id, kind, text, x, y, w, h, 0, 99999);
}

// A real field: what its F9.2 record and its display format both show
// within [lo, hi].
inline ControlSpec real(int id, const char* text, int x, int y, double lo, double hi,
                 const char* format) {
  ControlSpec s = c(id, K::RealEdit, text, x, y, 70, 15);
  s.has_range = true;
  s.lo = lo;
  s.hi = hi;
  s.format = format;
  hold_in_record(s, "F9.2");
  return s;
}

inline ControlSpec sub(int id, const char* text, int x, int y, int w) {
  ControlSpec s = c(id, K::Label, text, x, y, w, 9);
  s.font = "Times New Roman";
  s.font_size = 10;
  return s;
}

}  // namespace qov::joint_controls
