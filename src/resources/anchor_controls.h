// The controls that the anchor dialogs 139 and 151 share.
#pragma once
#include "resources/builtin.h"

namespace qov::anchor_controls {

using K = ControlKind;

inline ControlSpec c(int id, K kind, const char* text, int x, int y, int w, int h,
              Align align = Align::Left) {
  ControlSpec s;
  s.id = id;
  s.kind = kind;
  s.text = text;
  s.x = x, s.y = y, s.w = w, s.h = h;
  s.align = align;
  return s;
}

inline ControlSpec whole(int id, int x, int y, int w, int h) {
  ControlSpec s = c(id, K::IntegerEdit, "0", x, y, w, h);
  s.has_range = true;
  s.lo = 0;
  s.hi = -1;
  hold_in_record(s, "I6");
  return s;
}

inline ControlSpec real(int id, int x, int y, int w, int h) {
  ControlSpec s = c(id, K::RealEdit, "0.00", x, y, w, h);
  s.has_range = true;
  s.lo = 0;
  s.hi = -1;
  s.format = "(F8.2)";
  hold_in_record(s, "F8.2");
  return s;
}

}  // namespace qov::anchor_controls
