// Dialog 165: column jacketed by a steel tube filled with new concrete, axial
// check (code 417) and eccentric check (code 418, the end moments Mm and Mn).
// The controls are placed by the layout rule at the small height 148;
// integers are kept in I7 records, A's1 in F9.1, t in F5.1, N and the
// moments in F11.2.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec integer(int id, const char* text) {
  return int_field(id, K::IntegerEdit, text, "I7");
}

DialogSpec make_dialog_165() {
  DialogSpec d;
  d.id = 165;
  d.title = "QOV417外套钢管混凝土加固轴心受压柱承载力复核";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  // Mn is signed: its range is what the record holds.
  ControlSpec Mn = c(1021, K::RealEdit, "0.00");
  Mn.format = "(F9.2)";
  hold_in_record(Mn, "F11.2");
  d.controls = join({
      member_head("构件名："),
      {
          // Sizes and the jacket
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1201, K::Label, "原D1或边长B1"),
          integer(1059, "0"),
          c(1202, K::Label, "钢管内径D或边长Ba"),
          integer(1086, "0"),
          c(1203, K::Label, "钢管壁厚t"),
          real_field(1017, "0.0", "(F9.1)", "F5.1"),
          c(1204, K::Label, "加固方式："),
          combo(1051),
          // Strengths
          c(1012, K::GroupBox, "强度/MPa(输入)"),
          c(1205, K::Label, "既有混凝土"),
          combo(1035),
          c(1206, K::Label, "既有纵筋"),
          combo(1040),
          c(1207, K::Label, "钢管材料"),
          combo(1036),
          c(1208, K::Label, "加固混凝土"),
          combo(1037),
          // Length, bars and the actions
          c(1013, K::GroupBox, "其他输入"),
          c(1209, K::Label, "计算长度/mm"),
          printed_as(integer(1042, "0"), "I5"),
          c(1210, K::Label, "既有A's1/mm^2"),
          printed_as(real_field(1007, "0.0", "(F9.1)", "F9.1"), "F7.1"),
          c(1211, K::Label, "轴心压力N/kN"),
          real_field(1015, "0.00", "(F9.2)", "F11.2"),
          c(1186, K::Label, "端弯矩Mm/kN·m"),
          real_field(1019, "0.00", "(F9.2)", "F11.2"),
          c(1187, K::Label, "端弯矩Mn/kN·m"),
          Mn,
          // Output and buttons
          c(1024, K::GroupBox, "输出结果"),
          c(1025, K::Edit, "等待计算"),
          c(1113, K::DefaultButton, "计算"),
          c(1124, K::PushButton, "  打开简报"),
          c(1105, K::PushButton, "关闭"),
          c(1050, K::MultiLineEdit, "等待计算"),
      },
  });
  lay_out(d, 148);
  return d;
}

}  // namespace

const DialogSpec& dialog_165() {
  static const DialogSpec d = make_dialog_165();
  return d;
}

}  // namespace qov
