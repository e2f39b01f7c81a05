// Dialog 166: shear strengthening of a beam with bonded fibre strips or
// U-wraps by GB50608-2020 (code 506). Every control with its entry of the field
// table and the record of the input-data file that keeps it; the layout
// rule places them.
#include "resources/fibre_shear_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace fibre_shear_controls;

DialogSpec make_dialog_166() {
  DialogSpec d;
  d.id = 166;
  d.title = "QOV-506粘贴纤维复合材法受弯构件斜截面加固设计(GB50608)";
  d.height = 300;

  ControlSpec products = combo(1037);
  products.item_columns = 21;
  ControlSpec environment = combo(1039);
  environment.item_columns = 14;
  ControlSpec anchorage = combo(1052);
  anchorage.item_columns = 23;

  d.controls = join({
      member_head("构件名:"),
      beam_and_stirrups(),
      {
          // The anchorage list, the longest, first: so the groups pack
          // within the width of a small screen.
          c(1078, K::GroupBox, "加固方式（输入）"),
          anchorage,
          c(1068, K::GroupBox, "纤维材(输入)"),
          products,
          c(1067, K::GroupBox, "环境条件(输入)"),
          environment,
          // Load and seismic design
          c(1077, K::GroupBox, "荷载(输入)"),
          c(1018, K::Label, "最后剪力Vd"),
          real_field(1007, "0.00", "(F9.2)", "F9.2"),
          c(1020, K::Label, "初始剪力Vi"),
          printed_as(real_field(1015, "0.00", "(F9.2)", "F9.2"), "F7.2"),  // the book prints Vi F7.2
          c(1060, K::CheckBox, "集中力为主"),
          c(1012, K::Label, "集中力距支座/mm"),
          printed_as(whole(1059, K::IntegerEdit, "0"), "I5"),  // a, printed I5
          c(1027, K::GroupBox, "抗震(输入)"),
          c(1034, K::CheckBox, "抗震"),
          c(1040, K::ComboBox, ""),
          c(1070, K::CheckBox, "L/h>2.5"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_166() {
  static const DialogSpec d = make_dialog_166();
  return d;
}

}  // namespace qov
