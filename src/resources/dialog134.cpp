// Dialog 134: frame joint strengthened with wire-rope mesh and polymer mortar
// (codes 901, 902) and the appraisal of an existing joint (1206). Every
// control with its position (x, y, width, height in dialog units) and its
// entry of the field table; integer fields hold what their I5 record holds.
#include "resources/builtin.h"
#include "resources/joint_controls.h"

namespace qov {

namespace {

using namespace joint_controls;

DialogSpec make() {
  DialogSpec d;
  d.id = 134;
  d.title = "QOV-901高强钢丝绳网-聚合物砂浆加固平面框架节点";
  d.width = 498;
  d.height = 375;
  d.controls = {
      c(1047, K::Label, "构件名:", 4, 5, 34, 12),
      c(1029, K::Edit, "长≤12英文字符", 40, 3, 114, 15),
      c(1003, K::Picture, "", 3, 20, 151, 256),
      // Existing column and beam
      c(1001, K::GroupBox, "现有梁、柱截面尺寸/mm(输入)", 158, 2, 168, 116),
      c(1002, K::Label, "b", 163, 20, 6, 12),
      sub(1010, "c", 169, 25, 5),
      whole(1122, K::IntegerEdit, "200", 176, 17, 50, 15),
      c(1005, K::Label, "h", 232, 20, 6, 12),
      sub(1011, "c", 238, 25, 5),
      whole(1123, K::IntegerEdit, "300", 245, 17, 50, 15),
      c(1006, K::Label, "b", 163, 38, 6, 12),
      sub(1008, "b", 169, 43, 5),
      whole(1120, K::IntegerEdit, "200", 176, 35, 50, 15),
      c(1018, K::Label, "h", 232, 38, 6, 12),
      sub(1020, "b", 238, 43, 5),
      whole(1121, K::IntegerEdit, "300", 245, 35, 50, 15),
      c(1017, K::Label, "梁钢筋重心至截面近边距离a", 163, 56, 118, 12),
      field(1057, K::IntegerSpin, "40", 283, 53, 38, 15, 0, 9999),
      c(1019, K::Label, "a'", 163, 74, 12, 12),
      field(1059, K::IntegerSpin, "40", 176, 71, 38, 15, 0, 9999),
      c(1071, K::Label, "节点验算方向两侧有梁时 h", 163, 89, 110, 12),
      sub(1072, "b", 273, 94, 6),
      c(1073, K::Label, "为两侧梁截面平均高度", 163, 102, 94, 12),
      // Confinement, eccentricity, one-sided beams
      c(1012, K::GroupBox, "输入信息", 158, 120, 168, 68),
      c(1032, K::Label, "η", 163, 138, 7, 12),
      sub(1038, "j", 170, 143, 5),
      c(1075, K::Label, " 约束影响系数", 176, 138, 60, 12),
      c(1039, K::ComboBox, "", 240, 135, 50, 60),
      c(1004, K::Label, "梁柱轴线偏心距", 163, 156, 65, 12),
      c(1085, K::Label, "e", 229, 156, 6, 12),
      sub(1080, "0", 235, 161, 5),
      c(1041, K::Label, " (mm)", 241, 156, 24, 12),
      field(1042, K::IntegerSpin, "0", 268, 153, 50, 15, -1000, 1000),
      c(1060, K::CheckBox, "验算方向单侧有梁", 163, 171, 100, 13),
      // Wire ropes
      c(1063, K::GroupBox, "钢铰线网绳强度/MPa, 间距/mm(输入)", 158, 191, 168, 50),
      c(1030, K::Label, "强度Frw", 163, 209, 36, 12),
      c(1062, K::ComboBox, "", 200, 206, 44, 80),
      c(1186, K::Label, "间距s", 248, 209, 26, 12),
      whole(1119, K::IntegerSpin, "30", 276, 206, 44, 15),
      c(1103, K::CheckBox, "加固已震损的节点。", 163, 225, 100, 13),
      // Forces
      c(1013, K::GroupBox, "节点受到的压力N/kN或剪力Vj/kN(输入)", 329, 2, 166, 56),
      c(1022, K::Label, "轴力N（压为正）", 334, 20, 72, 12),
      real(1043, "10.00", 420, 17, -1e30, 1e30, "(F8.2)"),
      c(1044, K::Label, "节点剪力Vj", 334, 38, 50, 12),
      real(1046, "20.00", 420, 35, 0, 1e30, "(F7.2)"),
      // Materials and existing stirrups
      c(1009, K::GroupBox, "输入信息", 329, 61, 166, 135),
      c(1115, K::Label, "抗震", 334, 79, 20, 12),
      c(1040, K::ComboBox, "", 420, 76, 70, 80),
      c(1016, K::Label, "混凝土强度", 334, 97, 46, 12),
      c(1035, K::ComboBox, "", 420, 94, 70, 120),
      c(1014, K::Label, "箍筋强度/MPa", 334, 115, 60, 12),
      c(1052, K::ComboBox, "", 420, 112, 70, 80),
      c(1187, K::Label, "（设计值）", 334, 127, 48, 12),
      c(1078, K::Label, "箍筋肢数", 334, 145, 40, 12),
      field(1086, K::IntegerSpin, "4", 420, 142, 70, 15, 0, 99),  // the legs print in I2
      c(1045, K::Label, "箍筋直径/mm", 334, 163, 56, 12),
      c(1054, K::ComboBox, "", 420, 160, 70, 100),
      c(1079, K::Label, "箍筋间距/mm", 334, 181, 56, 12),
      c(1097, K::ComboBox, "", 420, 178, 70, 100),
      c(1055, K::Label, "柱反弯点间距", 334, 203, 56, 12),
      c(1031, K::Label, "Hc/mm", 392, 203, 26, 12),
      whole(1089, K::IntegerEdit, "0", 420, 200, 70, 15),
      // Output and buttons
      c(1024, K::GroupBox, "输出结果", 158, 243, 170, 33),
      c(1025, K::Edit, "等待计算", 162, 256, 162, 15),
      c(1113, K::DefaultButton, "计算", 332, 258, 34, 16),
      c(1124, K::PushButton, "打开简报", 372, 258, 58, 16),
      c(1105, K::PushButton, "关闭", 436, 258, 40, 16),
      c(1050, K::MultiLineEdit, "等待计算", 2, 281, 494, 92),
  };
  return d;
}

}  // namespace

const DialogSpec& dialog_134() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
