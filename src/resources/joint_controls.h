// The numeric fields and the runs of controls that the two frame-joint
// dialogs (103 and 134) share, by their positions in dialog units; integer
// fields hold what their I5 record holds, reals what their F9.2 record holds.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"

namespace qov::joint_controls {

using namespace controls;

// An integer field within [lo, hi] and what its I5 record in the
// input-data file holds.
inline ControlSpec field(int id, K kind, const char* text, int x, int y, int w, int h, double lo,
                         double hi) {
  return stored(bounded(c(id, kind, text, x, y, w, h), lo, hi), "I5");
}

inline ControlSpec whole(int id, K kind, const char* text, int x, int y, int w, int h) {
  return field(id, kind, text, x, y, w, h, 0, 99999);
}

// A real field: what its F9.2 record and its display format both show
// within [lo, hi].
inline ControlSpec real(int id, const char* text, int x, int y, double lo, double hi,
                        const char* format) {
  return stored(bounded(c(id, K::RealEdit, text, x, y, 70, 15), lo, hi, format), "F9.2");
}

// The sizes of the existing column (bc, hc from 0 to `column_hi`) and beams
// (bb, hb) and the distances a, a' of the beam bars.
inline Controls existing_sizes(double column_hi) {
  return {
      c(1001, K::GroupBox, "现有梁、柱截面尺寸/mm(输入)", 158, 2, 168, 116),
      c(1002, K::Label, "b", 163, 20, 6, 12),
      sub(1010, "c", 169, 25, 5),
      printed_as(field(1122, K::IntegerEdit, "200", 176, 17, 50, 15, 0, column_hi), "I4"),
      c(1005, K::Label, "h", 232, 20, 6, 12),
      sub(1011, "c", 238, 25, 5),
      printed_as(field(1123, K::IntegerEdit, "300", 245, 17, 50, 15, 0, column_hi), "I4"),
      c(1006, K::Label, "b", 163, 38, 6, 12),
      sub(1008, "b", 169, 43, 5),
      printed_as(whole(1120, K::IntegerEdit, "200", 176, 35, 50, 15), "I4"),
      c(1018, K::Label, "h", 232, 38, 6, 12),
      sub(1020, "b", 238, 43, 5),
      printed_as(whole(1121, K::IntegerEdit, "300", 245, 35, 50, 15), "I4"),
      c(1017, K::Label, "梁钢筋重心至截面近边距离a", 163, 56, 118, 12),
      printed_as(field(1057, K::IntegerSpin, "40", 283, 53, 38, 15, 0, 9999), "I3"),
      c(1019, K::Label, "a'", 163, 74, 12, 12),
      printed_as(field(1059, K::IntegerSpin, "40", 176, 71, 38, 15, 0, 9999), "I3"),
  };
}

// The note on hb where beams frame in on both sides, then the group of the
// confinement factor, the eccentricity e0 and the one-sided-beam box.
inline Controls confinement() {
  return {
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
      printed_as(field(1042, K::IntegerSpin, "0", 268, 153, 50, 15, -1000, 1000), "I4"),
      c(1060, K::CheckBox, "验算方向单侧有梁", 163, 171, 100, 13),
  };
}

// The forces N and Vj, and the group of the seismic grade and the concrete
// and stirrup strengths in a frame `materials_height` high.
inline Controls forces_and_materials(int materials_height) {
  return {
      // Forces
      c(1013, K::GroupBox, "节点受到的压力N/kN或剪力Vj/kN(输入)", 329, 2, 166, 56),
      c(1022, K::Label, "轴力N（压为正）", 334, 20, 72, 12),
      real(1043, "10.00", 420, 17, -1e30, 1e30, "(F8.2)"),
      c(1044, K::Label, "节点剪力Vj", 334, 38, 50, 12),
      real(1046, "20.00", 420, 35, 0, 1e30, "(F7.2)"),
      // Materials and existing stirrups
      c(1009, K::GroupBox, "输入信息", 329, 61, 166, materials_height),
      c(1115, K::Label, "抗震", 334, 79, 20, 12),
      c(1040, K::ComboBox, "", 420, 76, 70, 80),
      c(1016, K::Label, "混凝土强度", 334, 97, 46, 12),
      c(1035, K::ComboBox, "", 420, 94, 70, 120),
      c(1014, K::Label, "箍筋强度/MPa", 334, 115, 60, 12),
      c(1052, K::ComboBox, "", 420, 112, 70, 80),
  };
}

// The status line in its frame, the push buttons and the result box.
inline Controls output_row() {
  return {
      // Output and buttons
      c(1024, K::GroupBox, "输出结果", 158, 243, 170, 33),
      c(1025, K::Edit, "等待计算", 162, 256, 162, 15),
      c(1113, K::DefaultButton, "计算", 332, 258, 34, 16),
      c(1124, K::PushButton, "打开简报", 372, 258, 58, 16),
      c(1105, K::PushButton, "关闭", 436, 258, 40, 16),
      c(1050, K::MultiLineEdit, "等待计算", 2, 281, 494, 92),
  };
}

}  // namespace qov::joint_controls
