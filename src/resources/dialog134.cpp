// Dialog 134: frame joint strengthened with wire-rope mesh and polymer mortar
// (codes 901, 902) and the appraisal of an existing joint (1206). Every
// control with its position (x, y, width, height in dialog units) and its
// entry of the field table; integer fields hold what their I5 record holds.
#include "resources/builtin.h"
#include "resources/joint_controls.h"

namespace qov {

namespace {

using namespace joint_controls;

DialogSpec make_dialog_134() {
  DialogSpec d;
  d.id = 134;
  d.title = "QOV-901高强钢丝绳网-聚合物砂浆加固平面框架节点";
  d.width = 498;
  d.height = 375;
  d.controls = join({
      {
          c(1047, K::Label, "构件名:", 4, 5, 34, 12),
          c(1029, K::Edit, "长≤12英文字符", 40, 3, 114, 15),
          c(1003, K::Picture, "", 3, 20, 151, 256),
      },
      existing_sizes(99999),
      confinement(),
      {
          // Wire ropes
          c(1063, K::GroupBox, "钢铰线网绳强度/MPa, 间距/mm(输入)", 158, 191, 168, 50),
          c(1030, K::Label, "强度Frw", 163, 209, 36, 12),
          c(1062, K::ComboBox, "", 200, 206, 44, 80),
          c(1186, K::Label, "间距s", 248, 209, 26, 12),
          printed_as(whole(1119, K::IntegerSpin, "30", 276, 206, 44, 15), "I3"),
          c(1103, K::CheckBox, "加固已震损的节点。", 163, 225, 100, 13),
      },
      forces_and_materials(135),
      {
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
      },
      output_row(),
  });
  return d;
}

}  // namespace

const DialogSpec& dialog_134() {
  static const DialogSpec d = make_dialog_134();
  return d;
}

}  // namespace qov
