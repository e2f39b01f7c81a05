// Dialog 151: shear capacity of post-installed anchors with a lever arm (code
// 1003). Every control with its position (x, y, width, height in dialog
// units) and its entry of the field table. Numeric fields hold what the
// input-data records can keep (integers in I6, reals in F8.2), narrowed to
// what the result file and the book print (distances I4, As F6.1).
#include "resources/builtin.h"
#include "resources/anchor_controls.h"

namespace qov {

namespace {

using namespace anchor_controls;

DialogSpec make_dialog_151() {
  DialogSpec d;
  d.id = 151;
  d.title = "QOV-1003 有杠杆臂锚栓受剪承载力计算";
  d.width = 520;
  d.height = 300;

  ControlSpec product = c(1051, K::ComboBox, "", 406, 30, 105, 134);
  product.font_size = 10;

  d.controls = {
      // The member name first: the dialog opens with the cursor in it.
      c(1031, K::Label, "构件名：", 4, 3, 48, 15),
      c(1029, K::Edit, "长≤12英文字符", 52, 3, 96, 14),
      c(1003, K::Picture, "", 3, 20, 148, 146),
      c(1009, K::GroupBox, "强度/MPa（输入）", 154, 3, 239, 33),
      c(1014, K::Label, "混凝土", 157, 18, 34, 12),
      c(1035, K::ComboBox, "", 193, 17, 36, 372),
      c(1018, K::Label, "钢锚栓钢材性能等级", 233, 18, 102, 12, Align::Center),
      c(1037, K::ComboBox, "", 348, 16, 42, 364),
      c(1013, K::GroupBox, "锚栓参数(输入)", 396, 3, 120, 114),
      c(1001, K::GroupBox, "至各边距离/mm (输入)", 154, 38, 135, 76),
      c(1011, K::Label, "左", 156, 73, 10, 11, Align::Center),
      c(1005, K::Label, "右", 214, 74, 28, 11, Align::Right),
      c(1008, K::Label, "下=c1", 167, 96, 28, 11, Align::Right),
      c(1063, K::GroupBox, "输入/mm", 291, 37, 102, 77),
      c(1032, K::Label, "构件厚度h", 294, 52, 54, 12, Align::Center),
      printed_as(whole(1042, 354, 50, 36, 15), "I4"),
      c(1038, K::Label, "剪力偏心距e", 294, 68, 60, 12, Align::Center),
      printed_as(whole(1057, 354, 66, 36, 15), "I4"),
      c(1012, K::Label, "锚栓间距s2", 294, 100, 60, 12, Align::Center),
      printed_as(whole(1086, 354, 98, 36, 15), "I4"),
      c(1055, K::Label, "品牌", 400, 17, 21, 12),
      product,
      c(1056, K::Label, "锚栓型号", 400, 51, 46, 12),
      c(1036, K::ComboBox, "", 457, 47, 54, 264),
      c(1044, K::Label, "单锚As/mm^2", 400, 68, 66, 13, Align::Center),
      printed_as(real(1007, 470, 66, 40, 15), "F6.1"),
      c(1030, K::Label, "深度hef/mm", 400, 84, 68, 12),
      printed_as(whole(1089, 475, 82, 36, 15), "I4"),
      c(1016, K::Label, "锚栓根数", 400, 100, 48, 12),
      c(1052, K::ComboBox, "", 475, 98, 36, 160),
      c(1045, K::Label, "地震设防烈度", 368, 122, 66, 12, Align::Center),
      c(1053, K::ComboBox, "", 436, 120, 80, 172),
      c(1047, K::Label, "剪力作用方向角度α", 156, 119, 92, 12),
      c(1072, K::Label, "v", 249, 125, 5, 8),
      whole(1119, 256, 118, 32, 15),
      c(1058, K::Label, "ψ", 295, 117, 10, 12, Align::Right),
      c(1075, K::Label, "u, v", 307, 122, 13, 8),
      c(1054, K::ComboBox, "", 324, 119, 36, 184),
      c(1024, K::GroupBox, "输出结果", 154, 154, 210, 31),
      c(1025, K::Edit, "等待计算", 158, 169, 200, 13),
      c(1113, K::DefaultButton, "计算", 370, 165, 32, 17),
      c(1124, K::PushButton, "打开简报", 408, 165, 70, 17),
      c(2, K::PushButton, "关闭", 482, 165, 34, 17),
      c(1050, K::MultiLineEdit, "等待计算", 3, 188, 515, 109),
      c(1071, K::Label, "锚栓受的总拉力N/kN", 156, 136, 100, 12),
      real(1015, 256, 136, 44, 15),
      c(1078, K::Label, "基材表面至被固定件距离L/mm", 310, 140, 146, 12),
      // The lever L printed I5, l0 = L + d/2 F6.0: L up to 9999.
      printed_as(whole(1090, 470, 139, 34, 15), "I4"),
      c(1060, K::CheckBox, "基材表面有压紧螺帽", 10, 169, 134, 14),
      named(printed_as(whole(1121, 248, 72, 36, 15), "I4"), "至右边距离"),
      named(printed_as(whole(1122, 170, 72, 36, 15), "I4"), "至左边距离"),
      named(printed_as(whole(1123, 206, 94, 36, 15), "I4"), "至下边距离"),
  };
  return d;
}

}  // namespace

const DialogSpec& dialog_151() {
  static const DialogSpec d = make_dialog_151();
  return d;
}

}  // namespace qov
