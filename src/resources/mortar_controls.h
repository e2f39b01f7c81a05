// The controls that dialogs 120 and 149 of the mortar-layer beams share.
#pragma once
#include "resources/builtin.h"

namespace qov::mortar_controls {

using K = ControlKind;

inline ControlSpec c(int id, K kind, const char* text) {
  ControlSpec s;
  s.id = id;
  s.kind = kind;
  s.text = text;
  return s;
}

inline ControlSpec whole(int id, K kind, const char* text) {
  ControlSpec s = c(id, kind, text);
  s.has_range = true;
  s.lo = 0;
  s.hi = 2147483647.0;
  hold_in_record(s, "I6");
  return s;
}

inline ControlSpec real(int id, const char* text, const char* format, double hi) {
  ControlSpec s = c(id, K::RealEdit, text);
  s.has_range = true;
  s.lo = 0;
  s.hi = hi;
  s.format = format;
  hold_in_record(s, "F12.2");
  return s;
}

// A unit after a symbol, in the smaller font of the unit labels.
inline ControlSpec unit(int id, const char* text) {
  ControlSpec s = c(id, K::Label, text);
  s.font_size = 10;
  return s;
}

inline ControlSpec sub(int id, const char* text) {
  ControlSpec s = c(id, K::Label, text);
  s.font = "Times New Roman";
  s.font_size = 10;
  return s;
}

inline ControlSpec radio(int id, const char* text) {
  ControlSpec s = c(id, K::RadioButton, text);
  s.group = 1;
  return s;
}

}  // namespace qov::mortar_controls
