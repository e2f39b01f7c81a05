// Dialog 148: shear of a beam strengthened by an unbonded sagging tie (code
// 304). Every control with its position (x, y, width, height in dialog
// units), the inputs above the status row of the small height 163. Numeric ranges keep every accepted value within its
// field of the input-data file (I6 integers, Ap F8.1) and within the format
// the level is put back with (F4.2).
#include "resources/sagging_tie_controls.h"

namespace qov {

namespace {

using namespace sagging_tie_controls;

DialogSpec make_dialog_148() {
  DialogSpec d;
  d.id = 148;
  d.title = "QOV-304无粘结钢铰线下撑式拉杆加固梁受剪复核";
  d.width = 527;
  d.height = 300;
  d.controls = join({
      head(),
      section(58, 1057, 1121, 1122),
      {
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)", 128, 63, 104, 45),
          c(1016, K::Label, "混凝土", 132, 76, 38, 12),
          c(1035, K::ComboBox, "", 172, 74, 56, 150),
          c(1014, K::Label, "箍筋", 132, 91, 38, 12),
          c(1036, K::ComboBox, "", 172, 89, 56, 100),
          // Existing stirrups and the load case
          c(1012, K::GroupBox, "原箍筋(输入)", 235, 3, 92, 60),
          c(1018, K::Label, "肢数", 239, 17, 30, 12),
          ranged(1090, K::IntegerSpin, "2", 271, 15, 52, 12, 0, 10),
          c(1010, K::Label, "φ", 239, 31, 30, 12),
          c(1039, K::ComboBox, "", 271, 29, 52, 120),
          c(1030, K::Label, "＠", 239, 46, 30, 12),
          c(1052, K::ComboBox, "", 271, 44, 52, 150),
          c(1075, K::Label, "集中力到", 237, 70, 46, 12),
          c(1080, K::Label, "支座距离", 237, 83, 46, 12),
          printed_as(whole(1120, K::IntegerEdit, "0", 285, 76, 42, 12), "I5"),  // L_ds
          c(1060, K::CheckBox, "集中力为主的独立梁", 128, 110, 116, 12),
          // Tie
          c(1063, K::GroupBox, "预应力筋参数(输入)（截面积Ap/mm^2）", 330, 3, 195, 103),
          c(1056, K::Label, "f", 334, 17, 5, 12),
          sub(1058, "pyk", 339, 21, 15, 9),
          c(1020, K::Label, "/MPa", 354, 17, 24, 12),
          c(1037, K::ComboBox, "", 420, 15, 100, 200),
          c(1008, K::Label, "预应力程度", 334, 31, 60, 12),
          ranged(1021, K::RealEdit, "0.0", 466, 29, 54, 12, 0, 9.99, "(f7.2)"),
          c(1071, K::Label, "a", 334, 45, 6, 12),
          sub(1032, "p", 340, 49, 6, 9),
          c(1072, K::Label, "/mm", 346, 45, 20, 12),
          ranged(1089, K::IntegerSpin, "0", 466, 43, 54, 12, -999, 1000),
          c(1047, K::Label, "Ap", 334, 59, 16, 12),
          ranged(1023, K::RealEdit, "0.0", 466, 57, 54, 12, 0, 99999.0, "(F7.1)"),
          c(1078, K::Label, "预应力筋锚固点高度a", 334, 73, 104, 12),
          sub(1079, "b", 438, 77, 6, 9),
          c(1081, K::Label, "/mm", 444, 73, 21, 12),
          printed_as(whole(1086, K::IntegerEdit, "0", 466, 71, 54, 12), "I4"),  // a_b
          c(1085, K::Label, "预应力筋斜段水平长L", 334, 87, 128, 12),
          printed_as(whole(1119, K::IntegerEdit, "0", 466, 85, 54, 12), "I5"),  // L
          // Output and buttons
          // Within the height 160 a redraw returns the dialog to.
          c(1024, K::GroupBox, "输出结果", 2, 126, 320, 34),
          c(1025, K::Edit, "等待计算", 6, 141, 312, 14),
          c(1113, K::DefaultButton, "计算", 340, 143, 36, 15),
          c(1124, K::PushButton, "打开简报", 384, 143, 56, 15),
          c(1105, K::PushButton, "关闭", 448, 143, 36, 15),
          c(1050, K::MultiLineEdit, "等待计算", 2, 165, 523, 132),
      },
  });
  // The record each numeric field is stored in.
  for (ControlSpec& c : d.controls) {
    if (c.kind == K::IntegerEdit || c.kind == K::IntegerSpin)
      hold_in_record(c, "I6");
    else if (c.kind == K::RealEdit)
      hold_in_record(c, c.id == 1023 ? "F7.1" : "F7.2");
  }
  return d;
}

}  // namespace

const DialogSpec& dialog_148() {
  static const DialogSpec d = make_dialog_148();
  return d;
}

}  // namespace qov
