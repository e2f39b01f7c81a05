// Dialog 108: beam whose compression-zone concrete is replaced (codes 206
// design of the depth, 207 check). The controls are placed by the layout
// rule; the field table gives every numeric field the range its record in the
// input-data file holds (integers I6, reals F12.2).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: 0 to 2147483647, as far as the I6 field of the
// input-data record holds it.
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I6"); }

// Reals of the field table: from 0, no upper bound but what the F12.2 field
// of the input-data record and the display hold.
ControlSpec real(int id, const char* text, const char* format) {
  return real_field(id, text, format, "F12.2");
}

// A bar area shown with one decimal: the two decimals of its record round
// once more in the display, so the largest value is the display's own.
ControlSpec area(int id) {
  ControlSpec s = real(id, "0.0", "(F7.1)");
  s.hi = 99999.9;
  return s;
}

// Sizes the result file and the book print in fixed widths (b, h and the
// flange as I4, the covers a and a' as I3) take only what those print.
DialogSpec make_dialog_108() {
  DialogSpec d;
  d.id = 108;
  d.title = "QOV-206置换混凝土法受弯构件正截面承载力设计";
  d.width = 586;  // the groups are laid out within it
  d.height = 300;
  d.controls = join({
      member_head("构件名:", 1010),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(length(1086, K::IntegerEdit, "50"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(length(1119, K::IntegerEdit, "50"), "I4"),
          c(1011, K::Label, "b'"),
          sub(1041, "f"),
          printed_as(length(1059, K::IntegerEdit, "0"), "I4"),
          c(1022, K::Label, "h'"),
          sub(1031, "f"),
          printed_as(length(1090, K::IntegerEdit, "0"), "I4"),
          c(1014, K::Label, "a"),
          printed_as(length(1042, K::IntegerSpin, "0"), "I3"),
          c(1016, K::Label, "a'"),
          int_field(1057, K::IntegerSpin, "0", "I6", 0, 499),  // a', 2a' printed I3
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "混凝土"),
          c(1035, K::ComboBox, ""),
          c(1075, K::Label, "纵筋"),
          c(1036, K::ComboBox, ""),
          c(1063, K::GroupBox, "置换用混凝土(输入)"),
          c(1072, K::Label, "强度等级"),
          c(1037, K::ComboBox, ""),
          c(1038, K::Label, "置换深度hn/mm"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1012, K::GroupBox, "As/mm^2(输入)"),
          c(1004, K::Label, "As0"),
          area(1007),
          c(1006, K::Label, "A's0"),
          area(1015),
          c(1013, K::GroupBox, "弯矩M(输入)"),
          c(1032, K::Label, "M/kN·m"),
          real(1019, "0.0", "(f7.2)"),
          c(1045, K::Label, "Mo/kN·m"),
          real(1017, "0.0", "(f7.2)"),
      },
      status_row(1105, CloseAt::BeforeReport),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_108() {
  static const DialogSpec d = make_dialog_108();
  return d;
}

}  // namespace qov
