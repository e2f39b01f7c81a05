// Dialog 162: crack width of a rectangular, inverted-T or I beam with a
// bonded fibre sheet on its tension face (code 503). Every control with its
// entry of the field table and the record of "qov503IN.TXT" that keeps it;
// the layout rule places them. Each range is narrowed to what the result
// file and the book print of the value (b, h, bf I4; hf F5.1; a, cs I3; deq
// F5.2; As F7.1; Mq F7.2).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

DialogSpec make_dialog_162() {
  DialogSpec d;
  d.id = 162;
  d.title = "QOV-503矩形,倒T形或工形截面粘纤维加固受弯构件裂缝宽度计算";
  d.height = 300;

  ControlSpec fibre = combo(1037);
  fibre.item_columns = 21;

  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "截面尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(int_field(1059, K::IntegerEdit, "50", "I6"), "I4"),
          c(1004, K::Label, "h"),
          printed_as(int_field(1089, K::IntegerEdit, "50", "I6"), "I4"),
          c(1005, K::Label, "bf"),
          printed_as(int_field(1086, K::IntegerEdit, "0", "I6"), "I4"),
          c(1006, K::Label, "hf"),
          printed_as(real_field(1019, "0.0", "(F6.1)", "F7.1"), "F5.1"),
          // Bars
          c(1012, K::GroupBox, "钢筋(输入)"),
          c(1008, K::Label, "a"),
          printed_as(int_field(1057, K::IntegerSpin, "40", "I4"), "I3"),
          c(1010, K::Label, "cs"),
          printed_as(int_field(1042, K::IntegerSpin, "30", "I4"), "I3"),
          c(1011, K::Label, "deq /mm"),
          printed_as(real_field(1015, "0.00", "(F8.2)", "F7.2"), "F5.2"),
          c(1014, K::Label, "As/mm^2"),
          printed_as(real_field(1017, "0.0", "(F9.1)", "F12.1"), "F7.1"),
          // Load
          c(1013, K::GroupBox, "荷载准永久组合(输入)"),
          c(1016, K::Label, "Mq/kN·m"),
          printed_as(real_field(1007, "0.00", "(F11.2)", "F12.2"), "F7.2"),
          // Materials
          c(1009, K::GroupBox, "材料属性(输入)"),
          c(1018, K::Label, "混凝土强度/MPa"),
          combo(1035),
          c(1020, K::Label, "钢筋Es/MPa"),
          combo(1036),
          // Sheet
          c(1068, K::GroupBox, "纤维复合材(输入)"),
          fibre,
          c(1022, K::Label, "厚t"),
          sub(1026, "f"),
          unit(1027, "/mm"),
          real_field(1021, "0.000", "(F5.3)", "F6.3"),
          c(1030, K::Label, "布宽/mm"),
          int_field(1119, K::IntegerEdit, "0", "I4"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 153);
  return d;
}

}  // namespace

const DialogSpec& dialog_162() {
  static const DialogSpec d = make_dialog_162();
  return d;
}

}  // namespace qov
