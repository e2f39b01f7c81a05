// The controls that the fibre shear-strengthening dialogs 115 (code 505) and
// 166 (code 506) share: integers kept in I6 fields of the value record, held
// to what the result file and the book print (b, h, t I4; a I3; legs I2).
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::fibre_shear_controls {

using namespace controls;

using i6_f12::whole;

// The section b, h, a and the flange depth t, the strengths of the concrete
// and the stirrups, and the existing stirrups.
inline Controls beam_and_stirrups() {
  return {
      // Section
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      printed_as(whole(1057, K::IntegerEdit, "0"), "I4"),
      c(1004, K::Label, "h"),
      printed_as(whole(1089, K::IntegerEdit, "0"), "I4"),
      c(1005, K::Label, "a"),
      printed_as(whole(1042, K::IntegerSpin, "0"), "I3"),
      c(1006, K::Label, "T,工形翼缘高度t"),
      printed_as(whole(1119, K::IntegerEdit, "0"), "I4"),
      // Materials
      c(1009, K::GroupBox, "强度/MPa(输入)"),
      c(1016, K::Label, "混凝土"),
      combo(1035),
      c(1021, K::Label, "箍筋"),
      combo(1036),
      // Existing stirrups
      c(1013, K::GroupBox, "原箍筋(输入)"),
      c(1008, K::Label, "φ/mm"),
      combo(1054),
      c(1010, K::Label, "s/mm"),
      combo(1074),
      c(1011, K::Label, "肢数"),
      printed_as(whole(1086, K::IntegerSpin, "0"), "I2"),
  };
}

}  // namespace qov::fibre_shear_controls
