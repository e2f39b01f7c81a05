// Dialog 106: beam shear strengthening by section enlargement (codes 103-107).
// Every control with its position (x, y, width, height in dialog units) and
// its entry of the field table.
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov {

namespace {

using namespace controls;

// Integer field of the field table: 0 to 2147483647, as far as the I6 field
// of the value record of the input-data file holds it (0 to 999999), or to
// `hi`, the most digits the field shows at its width. The existing b and h
// take no more than the b and h after strengthening, which are at least as
// large (103 stores its h as the height after).
ControlSpec whole(int id, K kind, const char* text, int x, int y, int w, int h, double hi = kAnyInt) {
  return stored(bounded(c(id, kind, text, x, y, w, h), 0, hi), "I6");
}

DialogSpec make_dialog_106() {
  DialogSpec d;
  d.id = 106;
  d.title = "QOV-103梁斜截面焊U形箍加固设计(已知新混凝土求h0)";
  d.width = 520;
  d.height = 300;

  // No upper bound but what the F15.3 record, the display and the result
  // file's F9.2 hold.
  ControlSpec shear = printed_as(
      stored(bounded(c(1015, K::RealEdit, "0.000", 452, 18, 62, 15), 0, kNoBound, "(F12.3)"), "F15.3"), "F9.2");

  ControlSpec point_load = c(1060, K::CheckBox, "集中力为主", 362, 78, 70, 11);
  point_load.font_size = 10;

  ControlSpec distance_label = c(1022, K::Label, "集中力距离支座/mm", 360, 94, 100, 12);
  distance_label.align = Align::Right;

  d.controls = {
      // Member name, first in the table: the dialog opens with the cursor in
      // it. 2 units narrower than 92, so that it ends before group box 1001
      // begins.
      c(1038, K::Label, "构件名", 4, 4, 34, 12),
      c(1029, K::Edit, "长≤12英文字符", 39, 3, 90, 15),
      // Section dimensions
      c(1001, K::GroupBox, "截面尺寸/mm(输入)", 130, 3, 129, 90),
      c(1002, K::Label, "b", 134, 23, 6, 12),
      printed_as(whole(1086, K::IntegerEdit, "50", 144, 20, 38, 15, 99999), "I4"),
      c(1005, K::Label, "原h", 184, 22, 18, 12),
      sub(1041, "01", 203, 30, 7, 10),
      printed_as(whole(1089, K::IntegerEdit, "50", 214, 20, 40, 15, 99999), "I4"),
      c(1109, K::Label, "T,工形翼缘高度t", 134, 42, 79, 12),
      whole(1120, K::IntegerEdit, "0", 218, 40, 35, 15),
      c(1008, K::Label, "加固后h", 134, 58, 40, 12),
      sub(1004, "0", 176, 64, 4, 9),
      printed_as(whole(1119, K::IntegerEdit, "0", 182, 58, 30, 15, 99999), "I4"),
      c(1016, K::Label, "a", 213, 58, 6, 12),
      whole(1057, K::IntegerSpin, "0", 220, 58, 34, 15, 999),
      c(1030, K::Label, "加固后b", 134, 76, 39, 12),
      sub(1055, "2", 175, 80, 6, 9),
      printed_as(whole(1090, K::IntegerEdit, "0", 182, 75, 30, 15, 99999), "I4"),
      // Strengths
      c(1009, K::GroupBox, "强度/MPa(输入)", 261, 3, 98, 90),
      c(1010, K::Label, "原混凝土", 266, 20, 48, 12),
      c(1035, K::ComboBox, "", 318, 18, 38, 240),
      c(1011, K::Label, "原箍筋", 266, 37, 33, 12),
      c(1036, K::ComboBox, "", 318, 36, 38, 240),
      c(1045, K::Label, "新混凝土", 266, 56, 46, 12),
      c(1039, K::ComboBox, "", 318, 54, 38, 240),
      c(1031, K::Label, "新箍筋", 266, 74, 32, 12),
      c(1037, K::ComboBox, "", 318, 72, 38, 140),
      // Existing stirrups
      c(1012, K::GroupBox, "原箍筋(输入)", 361, 3, 80, 69),
      c(1014, K::Label, "φ/mm", 368, 20, 30, 12),
      c(1054, K::ComboBox, "", 402, 18, 34, 232),
      c(1018, K::Label, "肢数", 368, 38, 26, 12),
      printed_as(whole(1059, K::IntegerSpin, "0", 407, 36, 27, 15, 99), "I1"),
      c(1032, K::Label, "s/mm", 368, 54, 30, 12),
      c(1074, K::ComboBox, "", 402, 52, 34, 270),
      point_load,
      distance_label,
      printed_as(whole(1042, K::IntegerEdit, "0", 476, 92, 38, 15), "I5"),
      // Load and design options
      c(1020, K::Label, "剪力/kN(输入)", 448, 4, 68, 12),
      shear,
      c(1103, K::CheckBox, "抗震设计", 444, 37, 68, 13),
      c(1069, K::CheckBox, "跨高比>2.5", 444, 52, 75, 13),
      c(1040, K::ComboBox, "", 460, 68, 56, 270),
      // Preview
      c(1003, K::Picture, "", 2, 20, 125, 99),
      c(1110, K::Label, "T形t=h'f; 工形t=hf+h'f-a", 8, 122, 114, 12),
      // Output and buttons
      c(1024, K::GroupBox, "输出结果", 130, 98, 228, 36),
      c(1025, K::Edit, "等待计算", 135, 114, 219, 15),
      c(1113, K::DefaultButton, "计算", 362, 114, 34, 16),
      c(1124, K::PushButton, "打开简报", 402, 114, 66, 16),
      c(1105, K::PushButton, "关闭", 478, 114, 36, 16),
      c(1050, K::MultiLineEdit, "等待计算", 2, 138, 515, 160),
  };
  return d;
}

}  // namespace

const DialogSpec& dialog_106() {
  static const DialogSpec d = make_dialog_106();
  return d;
}

}  // namespace qov
