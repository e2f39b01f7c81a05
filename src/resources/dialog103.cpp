// Dialog 103: frame joint strengthened with bonded steel sections (code 903)
// or by section enlargement (904 design, 905 check). Every control with its
// position (x, y, width, height in dialog units) and its entry of the field
// table; integer fields hold what their I5 record holds.
#include "resources/builtin.h"
#include "resources/joint_controls.h"

namespace qov {

namespace {

using namespace joint_controls;

DialogSpec make_dialog_103() {
  DialogSpec d;
  d.id = 103;
  d.title = "QOV-902 框架节点外粘型钢抗震加固";
  d.width = 498;
  d.height = 375;
  d.controls = join({
      {
          c(1064, K::Label, "构件名：", 4, 5, 34, 12),
          c(1029, K::Edit, "长≤12英文字符", 40, 3, 114, 15),
          c(1003, K::Picture, "", 3, 21, 150, 255),
      },
      existing_sizes(1000),
      {
          c(1030, K::Label, "构造抗震等级", 220, 74, 56, 12),
          c(1053, K::ComboBox, "", 278, 71, 43, 60),
      },
      confinement(),
      {
          // Enlarged section and added materials
          c(1063, K::GroupBox, "加固后截面尺寸/mm及加固用材料强度/MPa(输入)", 158, 191, 200, 50),
          c(1186, K::Label, "b1", 163, 209, 10, 12),
          printed_as(field(1119, K::IntegerEdit, "400", 175, 206, 40, 15, 0, 10000), "I4"),
          c(1187, K::Label, "h1", 220, 209, 10, 12),
          printed_as(field(1090, K::IntegerEdit, "400", 232, 206, 40, 15, 0, 10000), "I4"),
          c(1188, K::Label, "混凝土", 163, 227, 28, 12),
          c(1027, K::ComboBox, "", 192, 224, 40, 120),
          c(1049, K::Label, "箍筋", 238, 227, 20, 12),
          c(1062, K::ComboBox, "", 260, 224, 40, 80),
      },
      forces_and_materials(123),
      {
          c(1078, K::Label, "箍筋肢数", 334, 133, 40, 12),
          field(1086, K::IntegerSpin, "4", 420, 130, 70, 15, 0, 99),  // the legs print in I2
          c(1055, K::Label, "箍筋直径/mm", 334, 151, 56, 12),
          c(1054, K::ComboBox, "", 420, 148, 70, 100),
          c(1079, K::Label, "箍筋间距/mm", 334, 169, 56, 12),
          c(1097, K::ComboBox, "", 420, 166, 70, 100),
          // New stirrups
          c(1067, K::GroupBox, "加固箍筋/mm(输入)", 361, 191, 134, 50),
          c(1047, K::Label, "箍筋直径", 366, 209, 38, 12),
          c(1061, K::ComboBox, "", 406, 206, 50, 100),
          c(1081, K::Label, "间距", 366, 227, 20, 12),
          printed_as(field(1089, K::IntegerEdit, "100", 406, 224, 50, 15, 0, 1000), "I3"),
          c(1103, K::CheckBox, "9度的一级抗震框架", 334, 242, 90, 13),
      },
      output_row(),
  });
  return d;
}

}  // namespace

const DialogSpec& dialog_103() {
  static const DialogSpec d = make_dialog_103();
  return d;
}

}  // namespace qov
