// Dialog 115: shear strengthening of a beam with bonded fibre strips or
// U-wraps by GB50367-2013 (code 505). Every control with its entry of the field
// table and the record of the input-data file that keeps it; the layout
// rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec whole(int id, K kind, const char* text) { return int_field(id, kind, text, "I6"); }

DialogSpec make() {
  DialogSpec d;
  d.id = 115;
  d.title = "QOV-505粘贴纤维复合材法受弯构件斜截面加固设计(GB50367)";
  d.height = 300;

  ControlSpec kinds = combo(1039);
  kinds.item_columns = 26;
  ControlSpec anchorage = combo(1052);
  anchorage.item_columns = 21;

  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          whole(1057, K::IntegerEdit, "0"),
          c(1004, K::Label, "h"),
          whole(1089, K::IntegerEdit, "0"),
          c(1005, K::Label, "a"),
          whole(1042, K::IntegerSpin, "0"),
          c(1006, K::Label, "T,工形翼缘高度t"),
          whole(1119, K::IntegerEdit, "0"),
          // Materials
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1016, K::Label, "混凝土"),
          combo(1035),
          c(1021, K::Label, "箍筋"),
          combo(1036),
          // Existing stirrups
          c(1013, K::GroupBox, "原箍筋(输入)"),
          c(1008, K::Label, "φ/mm"),
          combo(1054),
          c(1010, K::Label, "s/mm"),
          combo(1074),
          c(1011, K::Label, "肢数"),
          whole(1086, K::IntegerSpin, "0"),
          c(1068, K::GroupBox, "纤维材(输入)"),
          kinds,
          c(1067, K::GroupBox, "结构类别"),
          radio(1110, "重要", 1),
          radio(1111, "一般", 1),
          c(1078, K::GroupBox, "条带加锚方式（输入）"),
          anchorage,
          // Load and seismic design
          c(1077, K::GroupBox, "荷载(输入)"),
          c(1018, K::Label, "剪力（kN）"),
          real_field(1007, "0.00", "(F9.2)", "F9.2"),
          c(1060, K::CheckBox, "集中力为主"),
          c(1012, K::Label, "集中力距支座/mm"),
          whole(1059, K::IntegerEdit, "0"),
          c(1103, K::CheckBox, "框架梁或悬挑构件"),
          c(1027, K::GroupBox, "抗震(输入)"),
          c(1069, K::CheckBox, "抗震设计"),
          c(1040, K::ComboBox, ""),
          c(1070, K::CheckBox, "L/h>2.5"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_115() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
