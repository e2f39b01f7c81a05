// Dialog 109: beam strengthened in shear by flat steel strips bonded round it
// as hoops, design (code 407: the shear force V) and check (code 408: the
// strip spacing S_a in the same field). The controls are placed by the layout
// rule at the small height 145; integers are kept in I6 records, V (or S_a)
// in F9.2.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec integer(int id, K kind, const char* text) { return int_field(id, kind, text, "I6"); }

DialogSpec make_dialog_109() {
  DialogSpec d;
  d.id = 109;
  d.title = "QOV-407粘贴钢板法受弯构件斜截面加固设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  ControlSpec anchorage = combo(1039);
  anchorage.item_columns = 17;
  d.controls = join({
      member_head("构件名:"),
      {
          // Section and load position
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1201, K::Label, "b"),
          printed_as(integer(1089, K::IntegerEdit, "50"), "I4"),
          c(1202, K::Label, "h"),
          printed_as(integer(1090, K::IntegerEdit, "50"), "I4"),
          c(1203, K::Label, "T,工形翼缘高度t"),
          printed_as(integer(1120, K::IntegerEdit, "0"), "I4"),
          c(1204, K::Label, "a"),
          printed_as(integer(1042, K::IntegerSpin, "30"), "I3"),
          c(1060, K::CheckBox, "集中力为主"),
          c(1205, K::Label, "集中力距离支座"),
          printed_as(integer(1057, K::IntegerEdit, "0"), "I5"),
          // Anchorage of the hoops
          c(1002, K::GroupBox, "钢板的粘贴方式(输入)"),
          anchorage,
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1206, K::Label, "混凝土"),
          combo(1035),
          c(1207, K::Label, "箍筋"),
          combo(1036),
          c(1208, K::Label, "钢板"),
          combo(1037),
          // Existing stirrups
          c(1063, K::GroupBox, "原箍筋(输入)"),
          c(1209, K::Label, "φ/mm"),
          combo(1052),
          c(1210, K::Label, "肢数"),
          printed_as(integer(1059, K::IntegerSpin, "0"), "I2"),
          c(1211, K::Label, "s/mm"),
          printed_as(integer(1119, K::IntegerEdit, "0"), "I3"),
          // Strips, the action and seismic design
          c(1012, K::GroupBox, "扁钢箍/mm(输入)"),
          c(1212, K::Label, "竖向高度hsp"),
          printed_as(integer(1086, K::IntegerEdit, "0"), "I4"),
          c(1213, K::Label, "厚度"),
          combo(1053),
          c(1214, K::Label, "宽度"),
          combo(1054),
          widest(c(1022, K::Label, "V/kN(输入)"), "箍板间距Sa/mm"),  // 408
          real_field(1015, "0.00", "(F9.2)", "F9.2"),
          c(1103, K::CheckBox, "抗震设计"),
          combo(1040),
          c(1069, K::CheckBox, "跨高比>2.5"),
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_109() {
  static const DialogSpec d = make_dialog_109();
  return d;
}

}  // namespace qov
