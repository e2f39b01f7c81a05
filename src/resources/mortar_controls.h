// The numeric fields of the mortar-layer beam dialogs 120, 126 and 149: their
// input-data records keep integers in I6 and reals in F12.2.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::mortar_controls {

using namespace controls;

inline ControlSpec whole(int id, K kind, const char* text, double lo = 0) {
  return int_field(id, kind, text, "I6", lo);
}

inline ControlSpec real(int id, const char* text, const char* format, double hi) {
  return real_field(id, text, format, "F12.2", hi);
}

}  // namespace qov::mortar_controls
