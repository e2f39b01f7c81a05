// Dialog 130: design of the concrete replacement of a rectangular column
// under eccentric compression (code 204). The controls are placed by the
// layout rule; the field table gives every numeric field the range its record
// in the input-data file holds (sizes I5, the length I7, the bars F12.1, the
// force F12.2, the moments F12.3).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec real(int id, const char* format, const char* record, double lo = 0) {
  return stored(bounded(c(id, K::RealEdit, "0.0"), lo, lo - 1, format), record);
}

DialogSpec make_dialog_130() {
  DialogSpec d;
  d.id = 130;
  d.title = "QOV-204置换混凝土法矩形柱偏心受压柱承载力设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  d.controls = join({
      member_head("构件名:", 1010),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(int_field(1086, K::IntegerEdit, "0", "I5"), "I4"),
          c(1004, K::Label, "h"),
          printed_as(int_field(1089, K::IntegerEdit, "0", "I5"), "I4"),
          c(1005, K::Label, "lc"),
          int_field(1057, K::IntegerEdit, "0", "I7"),
          c(1006, K::Label, "a (mm)"),
          printed_as(int_field(1042, K::IntegerSpin, "40", "I5"), "I3"),  // a, printed I3
          c(1009, K::GroupBox, "强度(输入)"),
          c(1008, K::Label, "混凝土"),
          combo(1035),
          c(1011, K::Label, "纵筋"),
          combo(1036),
          c(1063, K::GroupBox, "As/mm^2(输入)"),
          c(1014, K::Label, "As0"),
          printed_as(real(1017, "(F8.1)", "F12.1"), "F7.1"),
          c(1016, K::Label, "A's0"),
          printed_as(real(1019, "(F8.1)", "F12.1"), "F7.1"),
          c(1012, K::GroupBox, "作用(输入)"),
          c(1018, K::Label, "压力N/kN"),
          printed_as(real(1015, "(F9.1)", "F12.2"), "F9.2"),
          c(1020, K::Label, "Mm/kN·m"),
          real(1021, "(F9.1)", "F12.3"),
          c(1022, K::Label, "Mn/kN·m"),
          real(1023, "(F9.1)", "F12.3", -1e15),
          c(1067, K::GroupBox, "置换用混凝土(输入)"),
          c(1030, K::Label, "强度等级"),
          combo(1037),
      },
      status_row(2),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_130() {
  static const DialogSpec d = make_dialog_130();
  return d;
}

}  // namespace qov
