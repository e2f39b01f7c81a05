// Dialog 107: flexure of a beam strengthened by a sagging tie under it
// (codes 301, 302 and 303). Every control with its position (x, y, width,
// height in dialog units): the thirty inputs fill the face above the status
// row of the small height 163, the section and strengths in one column, the
// bars and actions in the next, the tie in two columns under its heading.
// Numeric ranges keep every accepted value within the fixed-width field that
// holds it in the input-data files of the three codes (I6 integers, F8.1
// areas, F9.2 moments) and within the display format the dialog routines
// put it back with (the level as F4.2, the angle and friction as F7.4, F6.3).
#include "resources/sagging_tie_controls.h"

namespace qov {

namespace {

using namespace sagging_tie_controls;

DialogSpec make_dialog_107() {
  DialogSpec d;
  d.id = 107;
  d.title = "QOV-301无粘结钢绞线下撑式拉杆加固梁受弯承载力设计";
  d.width = 582;
  d.height = 300;
  d.controls = join({
      head(),
      section(70, 1119, 1123, 1125),
      {
          c(1074, K::Label, "u", 184, 45, 10, 12),
          whole(1091, K::IntegerEdit, "0", 200, 43, 30, 12, 99999),
          c(1010, K::Label, "a'", 132, 59, 10, 12),
          whole(1057, K::IntegerSpin, "0", 144, 57, 36, 12, 499),  // a', 2a' printed I3
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)", 128, 75, 104, 45),
          c(1016, K::Label, "混凝土", 132, 88, 38, 12),
          c(1035, K::ComboBox, "", 172, 86, 56, 150),
          c(1014, K::Label, "纵筋", 132, 103, 38, 12),
          c(1036, K::ComboBox, "", 172, 101, 56, 100),
          // Existing bars
          c(1012, K::GroupBox, "As/mm^2(输入)", 235, 3, 100, 45),
          c(1038, K::Label, "As0", 239, 16, 30, 12),
          ranged(1007, K::RealEdit, "0.0", 275, 14, 56, 12, 0, 99999.0, "(F7.1)"),
          c(1041, K::Label, "A's0", 239, 31, 30, 12),
          ranged(1015, K::RealEdit, "0.0", 275, 29, 56, 12, 0, 99999.0, "(F7.1)"),
          // Actions
          c(1013, K::GroupBox, "作用(输入)", 235, 50, 100, 70),
          c(1030, K::Label, "M", 239, 62, 7, 12),
          sub(1072, "ok", 246, 66, 9, 9),
          c(1080, K::Label, "/kN·m", 255, 62, 30, 12),
          ranged(1017, K::RealEdit, "0.00", 287, 60, 44, 12, 0, -1, "(f9.2)"),
          c(1045, K::Label, "M/kN·m", 239, 76, 46, 12),
          ranged(1019, K::RealEdit, "0.00", 287, 74, 44, 12, 0, -1, "(f9.2)"),
          c(1075, K::Label, "△q/kN/m", 239, 90, 46, 12),
          ranged(1043, K::RealEdit, "0.0", 287, 88, 44, 12, 0, 99999.9, "(f7.1)"),
          c(1186, K::Label, "跨中△P/kN", 239, 104, 47, 12),
          ranged(1048, K::RealEdit, "0.0", 287, 102, 44, 12, 0, 99999.9, "(f7.1)"),
          // Tie
          c(1188, K::Label, "预应力筋参数(输入)（距离/mm，截面积Ap/mm^2）", 338, 3, 242, 10),
          c(1056, K::Label, "f", 340, 17, 5, 12),
          sub(1058, "pyk", 345, 21, 15, 9),
          c(1020, K::Label, "/MPa", 360, 17, 24, 12),
          c(1037, K::ComboBox, "", 386, 15, 70, 200),
          c(1008, K::Label, "预应力程度", 340, 31, 58, 12),
          ranged(1021, K::RealEdit, "0.00", 400, 29, 56, 12, 0, 9.99, "(f7.2)"),
          c(1018, K::Label, "a", 340, 45, 6, 12),
          sub(1032, "p", 346, 49, 6, 9),
          ranged(1089, K::IntegerSpin, "0", 400, 43, 56, 12, -999, 1000),
          c(1047, K::Label, "Ap", 340, 59, 16, 12),
          ranged(1023, K::RealEdit, "0.0", 400, 57, 56, 12, 0, 99999.0, "(F7.1)"),
          c(1078, K::Label, "筋内缩值a", 340, 73, 58, 12),
          printed_as(whole(1086, K::IntegerSpin, "0", 400, 71, 56, 12), "I3"),  // anchor set, printed I3
          c(1103, K::CheckBox, "低松驰绞线", 340, 85, 100, 12),
          c(1187, K::Label, "锚点下沉/mm", 340, 101, 58, 12),
          printed_as(ranged(1121, K::IntegerEdit, "0", 400, 99, 56, 12, -1000, 999999), "I4"),  // d_p, printed I4
          c(1071, K::Label, "支撑", 340, 115, 24, 12),
          c(1039, K::ComboBox, "", 400, 113, 58, 60),  // "跨中单支点" whole
          c(1055, K::Label, "跨度lo/mm", 462, 17, 80, 12),
          printed_as(whole(1090, K::IntegerEdit, "0", 544, 15, 36, 12), "I5"),  // l0, printed I5
          c(1085, K::Label, "筋水平段长度l2/mm", 462, 31, 80, 12),
          whole(1120, K::IntegerEdit, "0", 544, 29, 36, 12),
          c(1049, K::Label, "筋张拉长度l/mm", 462, 45, 80, 12),
          printed_as(whole(1122, K::IntegerEdit, "0", 544, 43, 36, 12), "I5"),  // l, printed I5
          c(1073, K::Label, "转角θ/rad", 462, 59, 80, 12),
          ranged(1052, K::RealEdit, "0.0", 544, 57, 36, 12, 0, 99.99, "(f6.4)"),
          c(1081, K::Label, "系数K", 462, 73, 80, 12),
          ranged(1027, K::RealEdit, "0.0", 544, 71, 36, 12, 0, 99.99, "(f7.4)"),
          c(1108, K::Label, "μ", 462, 87, 80, 12),
          ranged(1026, K::RealEdit, "0.0", 544, 85, 36, 12, 0, 99.99, "(f7.3)"),
          c(1060, K::CheckBox, "加固前梁开裂", 462, 99, 100, 12),
          // Output and buttons
          c(1024, K::GroupBox, "输出结果", 2, 126, 330, 35),
          c(1025, K::Edit, "等待计算", 6, 141, 322, 14),
          c(1113, K::DefaultButton, "计算", 370, 143, 36, 15),
          c(1124, K::PushButton, "打开简报", 414, 143, 56, 15),
          c(1105, K::PushButton, "关闭", 478, 143, 36, 15),
          c(1050, K::MultiLineEdit, "等待计算", 2, 165, 578, 132),
      },
  });
  // The record each numeric field is stored in (the narrowest of the three
  // codes' input-data files, or the display format where that is narrower).
  for (ControlSpec& c : d.controls) {
    if (c.kind == K::IntegerEdit || c.kind == K::IntegerSpin) {
      hold_in_record(c, "I6");
    } else if (c.kind == K::RealEdit) {
      switch (c.id) {
        case 1007: case 1015: case 1023: hold_in_record(c, "F7.1"); break;
        case 1052: case 1027: case 1026: hold_in_record(c, "F9.4"); break;
        default: hold_in_record(c, "F9.2"); break;
      }
    }
  }
  return d;
}

}  // namespace

const DialogSpec& dialog_107() {
  static const DialogSpec d = make_dialog_107();
  return d;
}

}  // namespace qov
