// The numeric fields and the shared runs of controls of dialogs 141 (code
// 519) and 164 (code 522), which hold the same beam with a prestressed fibre
// plate on its soffit and share their field ids: integers kept in I6 fields
// of the value record, reals in F12.2.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::prestressed_plate_controls {

using namespace controls;

using i6_f12::real;
using i6_f12::whole;

// The section b, h, a, a', b'f, h'f and the lengths: b, h and b'f up to
// `width_hi`, a, a' and h'f up to `depth_hi`, the span and the tensioned
// length up to `length_hi`.
inline Controls section_and_lengths(double width_hi, double depth_hi, double length_hi) {
  return {
      // Section
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      whole(1042, K::IntegerEdit, "50", 0, width_hi),
      c(1004, K::Label, "h"),
      whole(1121, K::IntegerEdit, "50", 0, width_hi),
      c(1005, K::Label, "a"),
      whole(1057, K::IntegerSpin, "0", 0, depth_hi),
      c(1006, K::Label, "a'"),
      whole(1059, K::IntegerSpin, "0", 0, depth_hi),
      c(1008, K::Label, "b'"),
      sub(1011, "f"),
      whole(1089, K::IntegerEdit, "0", 0, width_hi),
      c(1012, K::Label, "h'"),
      sub(1014, "f"),
      whole(1122, K::IntegerEdit, "0", 0, depth_hi),
      // Span and plate length
      c(1070, K::GroupBox, "长度/mm(输入)"),
      c(1016, K::Label, "计算跨度"),
      whole(1119, K::IntegerEdit, "0", 0, length_hi),
      c(1018, K::Label, "张拉长度"),
      whole(1120, K::IntegerEdit, "0", 0, length_hi),
      c(1020, K::Label, "锚具变形纤维内缩"),
      whole(1123, K::IntegerEdit, "0", 0, 9),
  };
}

// The bar and plate areas, the cover Cs (up to `cover_hi`) and the bar
// diameter deq, then the strengths and the control stress.
inline Controls bars_and_strengths(double cover_hi) {
  return {
      // Bars and plate areas, cover and bar diameter
      c(1009, K::GroupBox, "As/mm^2(输入)"),
      c(1026, K::Label, "As"),
      real(1007, "0.0", "(F7.1)", kNoBound),
      c(1030, K::Label, "A's"),
      real(1015, "0.0", "(F7.1)", kNoBound),
      c(1031, K::Label, "Af"),
      real(1043, "0.0", "(F7.1)", kNoBound),
      c(1052, K::Label, "C"),
      sub(1053, "s"),
      unit(1054, "/mm"),
      printed_as(whole(1090, K::IntegerSpin, "0", 0, cover_hi), "I2"),
      c(1055, K::Label, "d"),
      sub(1056, "eq"),
      unit(1058, "/mm"),
      printed_as(real(1046, "0.00", "(F8.2)", 100000000.0), "F5.2"),
      // Strengths and control stress
      c(1013, K::GroupBox, "强度/MPa(输入)"),
      c(1032, K::Label, "混凝土"),
      combo(1035),
      c(1033, K::Label, "纵筋"),
      combo(1036),
      c(1034, K::Label, "σ"),
      sub(1039, "con"),
      c(1041, K::Label, "/F"),
      sub(1044, "f"),
      real(1023, "0.00", "(F8.2)", 100000000.0),
  };
}

// The moments: Mk under the label `mk_label`, then MG1k.
inline Controls moments(const char* mk_label) {
  return {
      c(1077, K::GroupBox, "弯矩M/kN·m(输入)"),
      c(1045, K::Label, mk_label),
      real(1017, "0.00", "(F8.2)", 100000000.0),
      c(1047, K::Label, "自重标准值M"),
      sub(1049, "G1k"),
      printed_as(real(1019, "0.00", "(F8.2)", 100000000.0), "F6.2"),
  };
}

}  // namespace qov::prestressed_plate_controls
