// Dialog 133: frame column strengthened in shear by flat steel strips bonded
// around it as closed hoops, design (code 411: the shear force V) and check
// (code 412: the clear strip spacing S in the same field). The controls are
// placed by the layout rule at the small height 145; integers are kept in I6
// records, N and V (or S) in F12.3.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec integer(int id, K kind, const char* text) { return int_field(id, kind, text, "I6"); }

DialogSpec make_dialog_133() {
  DialogSpec d;
  d.id = 133;
  d.title = "QOV-411框架柱斜截面粘扁钢加固设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  // N is signed (tension negative): its range is what the record holds.
  ControlSpec N = c(1007, K::RealEdit, "0.00");
  N.format = "(F9.2)";
  hold_in_record(N, "F12.3");
  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "尺寸(输入)"),
          c(1201, K::Label, "b/mm"),
          printed_as(integer(1086, K::IntegerEdit, "400"), "I4"),
          c(1202, K::Label, "h/mm"),
          printed_as(integer(1089, K::IntegerEdit, "500"), "I4"),
          c(1203, K::Label, "a/mm"),
          printed_as(integer(1042, K::IntegerSpin, "40"), "I3"),
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1204, K::Label, "混凝土"),
          combo(1035),
          c(1205, K::Label, "箍筋"),
          combo(1036),
          c(1206, K::Label, "扁钢"),
          combo(1037),
          // Stirrups
          c(1063, K::GroupBox, "箍筋(输入)"),
          c(1207, K::Label, "φ/mm"),
          combo(1039),
          c(1208, K::Label, "肢数"),
          // Stirrup legs: Asv = legs x bar area prints in F6.1.
          printed_as(integer(1057, K::IntegerSpin, "0"), "I1"),
          c(1209, K::Label, "s/mm"),
          combo(1052),
          // Actions and the clear height
          c(1013, K::GroupBox, "作用，柱净高(输入)"),
          c(1210, K::Label, "N/kN(压为正)"),
          N,
          widest(c(1018, K::Label, "Vy/kN"), "扁钢S/mm"),  // 412
          printed_as(real_field(1015, "0.000", "(F11.3)", "F12.3"), "F9.2"),
          c(1211, K::Label, "柱净高Hc/mm"),
          printed_as(integer(1059, K::IntegerEdit, "0"), "I4"),
          c(1060, K::CheckBox, "抗震设计"),
          combo(1040),
          // Strips
          c(1012, K::GroupBox, "扁钢规格/mm(输入)"),
          c(1212, K::Label, "厚度"),
          combo(1053),
          c(1213, K::Label, "宽度"),
          combo(1054),
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_133() {
  static const DialogSpec d = make_dialog_133();
  return d;
}

}  // namespace qov
