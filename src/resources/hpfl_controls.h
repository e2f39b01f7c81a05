// The controls that the HPFL eccentric-column dialogs 153 (code 805) and 116
// (code 806) share: integers kept in I6 records, reals in F9.2. Both books
// print b, h (I4), a, r, t (I3), lc (I7) and As0 (F7.1).
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog153_fields.h"

namespace qov::hpfl_controls {

using namespace controls;

inline ControlSpec whole(int id, K kind) { return int_field(id, kind, "0", "I6"); }

// A real field from `lo` (a negative `lo`: any value from below it) shown in
// `format`.
inline ControlSpec real(int id, const char* format, double lo = 0) {
  return stored(bounded(c(id, K::RealEdit, "0.00"), lo, lo < 0 ? lo - 1 : kNoBound, format),
                "F9.2");
}

// The section's sizes, the strengths and the existing bars As0 = A's0 that
// open the group of the other input.
inline Controls column_section() {
  using namespace dlg805;
  return {
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "既有b"),
      printed_as(whole(kWidth, K::IntegerEdit), "I4"),
      c(1005, K::Label, "既有h"),
      printed_as(whole(kHeight, K::IntegerEdit), "I4"),
      c(1016, K::Label, "a=a'"),
      printed_as(whole(kCover, K::IntegerSpin), "I3"),
      c(1018, K::Label, "倒角r"),
      printed_as(whole(kRadius, K::IntegerSpin), "I3"),
      c(1022, K::Label, "复合砂浆层厚/mm"),
      printed_as(whole(kMortar, K::IntegerEdit), "I3"),
      c(1023, K::Label, "柱计算长度lc/mm"),
      printed_as(whole(kLength, K::IntegerEdit), "I7"),
      c(1009, K::GroupBox, "强度/MPa(输入)"),
      c(1010, K::Label, "既有混凝土"),
      combo(kConcrete),
      c(1011, K::Label, "既有纵筋"),
      combo(kBarSteel),
      c(1012, K::Label, "钢筋网"),
      combo(kMeshSteel),
      c(1063, K::GroupBox, "其他输入"),
      c(1014, K::Label, "As0=A's0/mm^2"),
      printed_as(real(kAs, "(F9.1)"), "F7.1"),
  };
}

}  // namespace qov::hpfl_controls
