// The controls that the sagging-tie dialogs 107 (codes 301 to 303) and 148
// (code 304) share, by their positions in dialog units: integer fields of I6
// records.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::sagging_tie_controls {

using namespace controls;

// Integer field of an I6 record, up to `hi` where the field shows fewer digits.
inline ControlSpec whole(int id, K kind, const char* text, int x, int y, int w, int h,
                         double hi = 999999) {
  return ranged(id, kind, text, x, y, w, h, 0, hi);
}

// The member name and the preview picture.
inline Controls head() {
  return {
      c(1044, K::Label, "构件名：", 4, 5, 36, 12),
      c(1029, K::Edit, "长≤12英文字符", 42, 3, 84, 14),
      c(1003, K::Picture, "", 2, 20, 123, 103),
  };
}

// The section's frame (`frame_h` high) with b, h, a, b'f and h'f, b, h and
// h'f in the fields `b`, `h` and `hf`; b, h and b'f as far as the
// records of the result file and the book print them (I4), a and h'f as far as I3.
inline Controls section(int frame_h, int b, int h, int hf) {
  return {
      c(1001, K::GroupBox, "尺寸/mm(输入)", 128, 3, 104, frame_h),
      c(1002, K::Label, "b", 132, 17, 10, 12),
      printed_as(whole(b, K::IntegerEdit, "0", 144, 15, 36, 12), "I4"),
      c(1005, K::Label, "h", 132, 31, 10, 12),
      printed_as(whole(h, K::IntegerEdit, "0", 144, 29, 36, 12), "I4"),
      c(1006, K::Label, "a", 132, 45, 10, 12),
      printed_as(whole(1042, K::IntegerSpin, "0", 144, 43, 36, 12), "I3"),  // a, printed I3
      c(1011, K::Label, "b'", 184, 17, 9, 12),
      sub(1004, "f", 193, 21, 6, 9),
      printed_as(whole(1059, K::IntegerEdit, "0", 200, 15, 30, 12, 99999), "I4"),
      c(1022, K::Label, "h'", 184, 31, 9, 12),
      sub(1031, "f", 193, 35, 6, 9),
      printed_as(whole(hf, K::IntegerEdit, "0", 200, 29, 30, 12, 99999), "I3"),
  };
}

}  // namespace qov::sagging_tie_controls
