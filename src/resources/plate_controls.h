// The numeric fields of the bonded-steel-plate dialogs 110 and 155: integers
// kept in I6 records (the plate thickness in I5), reals in F11.2.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::plate_controls {

using namespace controls;

// An integer field from 0 to what its record (I6, the plate thickness I5)
// holds.
inline ControlSpec whole(int id, K kind, const char* text, double hi) {
  return int_field(id, kind, text, hi < 100000.0 ? "I5" : "I6", 0, hi);
}

// A real field from 0 up to a value that its display format shows and that
// its F11.2 record gives back unchanged: 99999.9 under F7.1, 99999.98 under
// F8.2 (the next float above either prints one digit more).
inline ControlSpec real(int id, const char* text, const char* format, double hi) {
  return real_field(id, text, format, "F11.2", hi);
}

constexpr double kI6 = 999999.0;

}  // namespace qov::plate_controls
