// Dialog 159: an existing circular column under eccentric compression
// enlarged by a concentric ring of new concrete with new longitudinal bars
// (code 120). The controls are placed by the layout rule; the field table
// gives every numeric field the range its record in the input-data file
// holds (integers I7, reals F9.2), narrowed to what the calculation prints:
// D1 and D2 as I4, the bar distances as I3, lc as I5 (F6.0 of the second-
// order line), N in N as F9.0.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec length(int id, K kind, const char* text, double lo, const char* printed) {
  return printed_as(int_field(id, kind, text, "I7", lo), printed);
}

// Reals shown in `format` and kept as F9.2, from `lo` to `hi`.
ControlSpec real(int id, const char* text, double lo, double hi, const char* format) {
  return stored(bounded(c(id, K::RealEdit, text), lo, hi, format), "F9.2");
}

DialogSpec make_dialog_159() {
  DialogSpec d;
  d.id = 159;
  d.title = "QOV_120 偏心受压圆环形柱增大截面法加固设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 320;
  ControlSpec seismic = c(1060, K::CheckBox, "抗震设计");
  seismic.checked = 0;
  d.controls = join({
      member_head("构件名：", 1004),
      {
          c(1001, K::GroupBox, "原柱信息(尺寸/mm)(强度/MPa)(输入)"),
          c(1002, K::Label, "直径D1"),
          length(1042, K::IntegerEdit, "50", 0, "I4"),
          c(1005, K::Label, "a"),
          sub(1020, "s1"),
          length(1057, K::IntegerSpin, "20", 20, "I3"),
          c(1006, K::Label, "计算长度Lc"),
          length(1059, K::IntegerEdit, "50", 0, "I5"),
          c(1008, K::Label, "混凝土"),
          combo(1035),
          c(1010, K::Label, "纵筋"),
          combo(1036),
          c(1009, K::GroupBox, "作用内力信息(输入)"),
          unit(1011, "N/kN"),
          // N in N prints as F9.0: up to 99999.99 kN, in single precision.
          real(1015, "0.00", 0.0, static_cast<double>(99999.99f), "(F9.2)"),
          unit(1014, "Mm/kN·m"),
          printed_as(real(1019, "0.00", 0.0, kNoBound, "(F9.2)"), "F7.2"),
          unit(1038, "Mn/kN·m"),
          real(1021, "0.00", -1e30, 1e30, "(F9.2)"),  // signed; the record holds it,
          c(1013, K::GroupBox, "As(/mm^2)"),
          real(1017, "0.0", 0.0, kNoBound, "(F9.1)"),
          c(1012, K::GroupBox, "截面增大信息(尺寸/mm)(强度/MPa)(输入)"),
          c(1016, K::Label, "直径D2"),
          length(1086, K::IntegerEdit, "50", 0, "I4"),
          c(1018, K::Label, "a"),
          sub(1022, "s2"),
          length(1089, K::IntegerSpin, "20", 20, "I3"),
          c(1031, K::Label, "混凝土"),
          combo(1037),
          c(1032, K::Label, "纵筋"),
          combo(1039),
          c(1063, K::GroupBox, "最小配筋率(输入)"),
          combo(1040),
          c(1041, K::Label, "/%"),
          seismic,
      },
      status_row(2, CloseAt::BeforeReport, "确定"),
  });
  return laid_out(d, 170);
}

}  // namespace

const DialogSpec& dialog_159() {
  static const DialogSpec d = make_dialog_159();
  return d;
}

}  // namespace qov
