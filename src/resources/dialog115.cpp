// Dialog 115: shear strengthening of a beam with bonded fibre strips or
// U-wraps by GB50367-2013 (code 505). Every control with its entry of the field
// table and the record of the input-data file that keeps it; the layout
// rule places them.
#include "resources/fibre_shear_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace fibre_shear_controls;

DialogSpec make_dialog_115() {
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
      beam_and_stirrups(),
      {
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
          printed_as(whole(1059, K::IntegerEdit, "0"), "I5"),  // a, printed I5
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
  static const DialogSpec d = make_dialog_115();
  return d;
}

}  // namespace qov
