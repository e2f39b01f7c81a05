// Dialog 147: shear check of a simply supported beam under four-point
// loading whose shear spans are strengthened by steel plates anchored with
// bolts to its side faces (code 415). The controls are placed by the layout
// rule at the small height 155; the subscripts are small labels after their
// main label. Integers are kept in I6 records, A_s and A'_s in F9.1; each
// integer field takes what the calculation prints of it (b, h and the lengths
// in I4, t_p in I2, a'_p and the bolt count in I3).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec integer(int id, K kind, const char* text, double lo = 0, double hi = kAnyInt) {
  return int_field(id, kind, text, "I6", lo, hi);
}

DialogSpec make_dialog_147() {
  DialogSpec d;
  d.id = 147;
  d.title = "QOV-415梁侧锚固钢板加固四点荷载梁受剪承载力复核";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  d.controls = join({
      member_head("构件名："),
      {
          // The existing beam
          c(1001, K::GroupBox, "原梁信息(输入)（尺寸/mm，强度/MPa，面积/mm^2）"),
          c(1201, K::Label, "梁宽b"),
          integer(1120, K::IntegerEdit, "50", 0, 9999),
          c(1202, K::Label, "梁高h"),
          integer(1121, K::IntegerEdit, "50", 0, 9999),
          c(1203, K::Label, "a"),
          sub(1204, "s"),
          integer(1042, K::IntegerSpin, "40", 0, 999),
          c(1205, K::Label, "混凝土等级"),
          combo(1035),
          c(1206, K::Label, "纵筋强度等级"),
          combo(1036),
          c(1207, K::Label, "箍筋强度等级"),
          combo(1037),
          c(1208, K::Label, "箍筋："),
          integer(1059, K::IntegerSpin, "2", 0, 10),
          c(1209, K::Label, "φ"),
          combo(1039),
          c(1210, K::Label, "＠"),
          combo(1052),
          c(1211, K::Label, "纵筋As"),
          printed_as(real_field(1007, "0.0", "(F9.1)", "F9.1"), "F7.1"),
          c(1212, K::Label, "纵筋A's"),
          printed_as(real_field(1015, "0.0", "(F9.1)", "F9.1"), "F7.1"),
          c(1213, K::Label, "力至支座距离a"),
          integer(1086, K::IntegerEdit, "0", 0, 9999),
          c(1214, K::Label, "支座宽/2"),
          integer(1057, K::IntegerEdit, "40", 0, 9999),
          c(1060, K::CheckBox, "独立梁"),
          // The side plates
          c(1009, K::GroupBox, "钢板信息(输入)（尺寸/mm，强度/MPa）"),
          c(1215, K::Label, "梁两侧板总厚t"),
          sub(1216, "p"),
          integer(1127, K::IntegerSpin, "40", 0, 99),
          c(1217, K::Label, "宽h"),
          sub(1218, "p"),
          integer(1089, K::IntegerEdit, "0", 0, 9999),
          c(1219, K::Label, "a'"),
          sub(1220, "p"),
          integer(1119, K::IntegerSpin, "40", 0, 999),
          c(1221, K::Label, "钢板屈服强度值f"),
          sub(1222, "yp"),
          integer(1090, K::IntegerEdit, "0", 0, 9999),
          // The anchor bolts
          c(1063, K::GroupBox, "锚栓信息(输入)"),
          c(1223, K::Label, "直径d"),
          integer(1123, K::IntegerSpin, "10", 5, 99),
          c(1224, K::Label, "在剪跨内数m"),
          integer(1122, K::IntegerEdit, "50", 0, 999),
          c(1225, K::Label, "排数n"),
          integer(1125, K::IntegerSpin, "2", 1, 99),
          c(1226, K::Label, "屈服强度值f"),
          sub(1227, "yb"),
          unit(1228, "/MPa"),
          integer(1091, K::IntegerEdit, "0", 0, 9999),
          // Output and buttons
          c(1024, K::GroupBox, "输出结果"),
          c(1025, K::Edit, "等待计算"),
          c(1113, K::DefaultButton, "计算"),
          c(1105, K::PushButton, "关闭"),
          c(1050, K::MultiLineEdit, "等待计算"),
      },
  });
  lay_out(d, 155);
  return d;
}

}  // namespace

const DialogSpec& dialog_147() {
  static const DialogSpec d = make_dialog_147();
  return d;
}

}  // namespace qov
