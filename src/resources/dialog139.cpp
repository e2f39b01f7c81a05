// Dialog 139: tensile capacity of post-installed anchors (code 1001), also
// loaded for the shear capacity without lever arm (code 1002), which the shell
// adjusts. Every control with its position (x, y, width, height in dialog
// units) and its entry of the field table. Numeric fields hold what the
// input-data record can keep (integers in I6, As in F8.2), narrowed to what
// the result file and the book print (distances I4, As F6.1).
#include "resources/builtin.h"
#include "resources/anchor_controls.h"

namespace qov {

namespace {

using namespace anchor_controls;

DialogSpec make_dialog_139() {
  DialogSpec d;
  d.id = 139;
  d.title = "QOV-1001锚栓受拉承载力计算";
  d.width = 520;
  d.height = 300;

  ControlSpec product = c(1051, K::ComboBox, "", 406, 32, 105, 314);
  product.font_size = 10;

  d.controls = {
      // The member name first: the dialog opens with the cursor in it.
      c(1020, K::Label, "构件名:", 4, 4, 40, 12),
      c(1029, K::Edit, "长≤12英文字符", 46, 3, 102, 14),
      c(1003, K::Picture, "", 3, 20, 148, 136),
      c(1001, K::GroupBox, "至各边距离/mm (输入)", 154, 38, 135, 70),
      c(1002, K::Label, "上边、右边宽均>1.5hef", 168, 56, 116, 12),
      c(1005, K::Label, "右", 214, 74, 28, 11, Align::Right),
      c(1008, K::Label, "下=c1", 167, 91, 28, 11, Align::Right),
      c(1011, K::Label, "左", 156, 73, 10, 11, Align::Center),
      c(1013, K::GroupBox, "锚栓参数(输入)", 396, 3, 120, 114),
      c(1009, K::GroupBox, "强度/MPa（输入）", 154, 3, 239, 33),
      c(1014, K::Label, "混凝土", 157, 18, 34, 12),
      c(1035, K::ComboBox, "", 193, 17, 36, 328),
      c(1036, K::ComboBox, "", 457, 49, 54, 324),
      c(1037, K::ComboBox, "", 348, 16, 42, 320),
      product,
      c(1016, K::Label, "锚栓根数", 400, 100, 48, 12),
      c(1055, K::Label, "品牌", 400, 18, 21, 12),
      c(1018, K::Label, "钢锚栓钢材性能等级", 233, 18, 102, 12, Align::Center),
      printed_as(real(1007, 471, 67, 40, 15), "F6.1"),
      c(1024, K::GroupBox, "输出结果", 152, 128, 210, 31),
      c(1032, K::Label, "构件厚度h", 294, 51, 54, 12, Align::Center),
      c(1063, K::GroupBox, "输入/mm", 291, 37, 102, 77),
      c(1113, K::DefaultButton, "计算", 370, 139, 32, 17),
      c(1124, K::PushButton, "打开简报", 408, 139, 70, 17),
      c(2, K::PushButton, "关闭", 482, 139, 34, 17),
      c(1050, K::MultiLineEdit, "等待计算", 3, 160, 515, 137),
      c(1025, K::Edit, "等待计算", 158, 142, 200, 13),
      c(1056, K::Label, "锚栓型号", 400, 51, 46, 12),
      c(1038, K::Label, "拉力偏心距e", 294, 67, 60, 12, Align::Center),
      c(1041, K::Label, "锚栓间距s1", 294, 84, 60, 12, Align::Center),
      c(1012, K::Label, "锚栓间距s2", 294, 100, 60, 12, Align::Center),
      c(1030, K::Label, "深度hef/mm", 400, 84, 68, 12),
      c(1044, K::Label, "单锚As/mm^2", 400, 68, 66, 13, Align::Center),
      printed_as(whole(1042, 354, 50, 36, 15), "I4"),
      printed_as(whole(1057, 354, 66, 36, 15), "I4"),
      printed_as(whole(1059, 354, 82, 36, 15), "I4"),
      printed_as(whole(1086, 354, 98, 36, 15), "I4"),
      printed_as(whole(1089, 475, 82, 36, 15), "I4"),
      c(1045, K::Label, "抗震设防烈度", 368, 122, 68, 12),
      c(1052, K::ComboBox, "", 475, 98, 36, 244),
      c(1053, K::ComboBox, "", 442, 120, 74, 168),
      c(1047, K::Label, "剪力作用方向角度α", 156, 111, 92, 12),
      whole(1119, 256, 110, 32, 15),
      // The ψu,v row 1 unit higher than 115 (its label 2), clear of the
      // status frame 1024 at 128.
      c(1058, K::Label, "ψ", 295, 116, 10, 12, Align::Right),
      c(1072, K::Label, "v", 249, 117, 4, 8),
      c(1054, K::ComboBox, "", 322, 114, 36, 220),
      c(1075, K::Label, "u, v", 307, 120, 13, 8),
      named(printed_as(whole(1122, 170, 72, 36, 15), "I4"), "至左边距离"),
      named(printed_as(whole(1121, 248, 72, 36, 15), "I4"), "至右边距离"),
      named(printed_as(whole(1123, 208, 89, 36, 15), "I4"), "至下边距离"),
  };
  return d;
}

}  // namespace

const DialogSpec& dialog_139() {
  static const DialogSpec d = make_dialog_139();
  return d;
}

}  // namespace qov
