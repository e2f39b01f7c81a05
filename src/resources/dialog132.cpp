// Dialog 132: axially loaded column jacketed by steel sections bonded to its
// corners (codes 401 design, 402 check). The controls are placed by the
// layout rule; the field table gives every numeric field the range its record
// in the input-data file holds (integers I7, reals F9.2).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: 0 to 2147483647, as far as the I7 field of the
// input-data record holds it.
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I7"); }

// Reals of the field table: from 0, no upper bound but what the F9.2 field of
// the input-data record and the display hold.
ControlSpec real(int id, const char* text, const char* format) {
  return real_field(id, text, format, "F9.2");
}

DialogSpec make_dialog_132() {
  DialogSpec d;
  d.id = 132;
  d.title = "QOV-401外粘型钢轴压柱设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  d.controls = join({
      member_head("构件名：", 1010),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(length(1059, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "混凝土"),
          combo(1035),
          c(1075, K::Label, "纵筋"),
          combo(1036),
          c(1078, K::Label, "型钢设计值Fa"),
          printed_as(length(1057, K::IntegerEdit, "0"), "I3"),
          c(1012, K::GroupBox, "其他输入"),
          c(1085, K::Label, "系数α"),
          combo(1051),
          c(1079, K::Label, "计算长度/mm"),
          length(1042, K::IntegerEdit, "0"),
          c(1080, K::Label, "纵筋A's0/mm^2"),
          printed_as(real(1007, "0.0", "(F9.2)"), "F7.1"),
          c(1186, K::Label, "型钢A'a/mm^2"),
          real(1015, "0.00", "(F9.2)"),
      },
      status_row(),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_132() {
  static const DialogSpec d = make_dialog_132();
  return d;
}

}  // namespace qov
