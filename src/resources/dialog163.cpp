// Dialog 163: deflection of a simply supported rectangular, T, inverted-T or
// I beam with a bonded fibre sheet on its tension face (code 504). Every
// control with its entry of the field table and the record of
// "qov504IN.TXT" that keeps it, narrowed to what the result file and the book
// print (b, h, bf, b'f I4; hf, h'f F5.1; a I3; A's F7.1; the moments F7.2);
// the layout rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

DialogSpec make_dialog_163() {
  DialogSpec d;
  d.id = 163;
  d.title = "QOV-504粘纤维加固简支梁的挠度计算";
  d.height = 300;

  ControlSpec fibre = combo(1037);
  fibre.item_columns = 21;

  d.controls = join({
      member_head("构件名:"),
      {
          // Section, span and bars
          c(1001, K::GroupBox, "截面、梁长/mm、As/mm^2(输入)"),
          c(1002, K::Label, "b"),
          printed_as(int_field(1059, K::IntegerEdit, "50", "I6"), "I4"),
          c(1004, K::Label, "h"),
          printed_as(int_field(1089, K::IntegerEdit, "50", "I6"), "I4"),
          c(1005, K::Label, "bf"),
          printed_as(int_field(1086, K::IntegerEdit, "0", "I6"), "I4"),
          c(1006, K::Label, "hf"),
          printed_as(real_field(1019, "0.0", "(F6.1)", "F7.1"), "F5.1"),
          c(1008, K::Label, "b'f"),
          printed_as(int_field(1090, K::IntegerEdit, "0", "I6"), "I4"),
          c(1010, K::Label, "h'f"),
          printed_as(real_field(1023, "0.0", "(F8.1)", "F7.1"), "F5.1"),
          c(1011, K::Label, "l0"),
          int_field(1057, K::IntegerEdit, "0", "I4"),
          c(1012, K::Label, "a"),
          printed_as(int_field(1042, K::IntegerSpin, "30", "I4"), "I3"),
          c(1014, K::Label, "As"),
          real_field(1015, "0.0", "(F8.2)", "F7.2"),
          c(1016, K::Label, "A's"),
          printed_as(real_field(1017, "0.0", "(F9.1)", "F12.1"), "F7.1"),
          // Materials
          c(1009, K::GroupBox, "材料属性(输入)"),
          c(1018, K::Label, "混凝土强度等级/MPa"),
          combo(1035),
          c(1020, K::Label, "钢筋弹性模量Es/MPa"),
          combo(1036),
          // Loads
          c(1013, K::GroupBox, "荷载准永久组合M/kN·m(输入)"),
          c(1022, K::Label, "Mq1"),
          printed_as(real_field(1007, "0.00", "(F11.2)", "F12.2"), "F7.2"),
          c(1026, K::Label, "Mq2"),
          printed_as(real_field(1043, "0.00", "(F11.2)", "F12.2"), "F7.2"),
          // Sheet
          c(1068, K::GroupBox, "纤维复合材(输入)"),
          fibre,
          c(1027, K::Label, "纤维布总厚t"),
          sub(1032, "f"),
          unit(1030, "/mm"),
          real_field(1021, "0.000", "(F5.3)", "F6.3"),
          c(1031, K::Label, "布宽/mm"),
          int_field(1119, K::IntegerEdit, "0", "I4"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 153);
  return d;
}

}  // namespace

const DialogSpec& dialog_163() {
  static const DialogSpec d = make_dialog_163();
  return d;
}

}  // namespace qov
