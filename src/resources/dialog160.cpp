// Dialog 160: the check of a small-eccentricity rectangular column wrapped
// with fibre sheet (code 515, GB50608-2020). Every control with its entry of
// the field table and the record of the input-data file that keeps it; the
// layout rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// A dimension kept as I6 and narrowed to what the book prints of it.
ControlSpec whole(int id, K kind, const char* text, const char* printed) {
  return printed_as(int_field(id, kind, text, "I6"), printed);
}

DialogSpec make_dialog_160() {
  DialogSpec d;
  d.id = 160;
  d.title = "QOV-515 小偏心受压矩形柱粘贴纤维加固复核";
  d.height = 320;

  ControlSpec corners = combo(1040);
  corners.item_columns = 6;
  ControlSpec product = combo(1037);
  product.item_columns = 7;
  ControlSpec environment = combo(1039);
  environment.item_columns = 8;

  d.controls = join({
      member_head("构件名："),
      {
          // The section
          c(1101, K::GroupBox, "尺寸/mm(输入)"),
          c(1102, K::Label, "b"),
          whole(1042, K::IntegerEdit, "0", "I4"),
          c(1103, K::Label, "h"),
          whole(1057, K::IntegerEdit, "0", "I4"),
          c(1104, K::Label, "a=a'"),
          whole(1059, K::IntegerSpin, "40", "I3"),
          c(1105, K::Label, "柱长Lc"),
          whole(1086, K::IntegerEdit, "0", "I6"),
          // Strengths
          c(1106, K::GroupBox, "强度/MPa(输入)"),
          c(1107, K::Label, "混凝土"),
          combo(1035),
          c(1108, K::Label, "纵筋"),
          combo(1036),
          // The load
          c(1109, K::GroupBox, "作用内力信息(输入)"),
          c(1110, K::Label, "轴压N/kN"),
          real_field(1007, "0.00", "(F9.2)", "F9.2"),
          c(1111, K::GroupBox, "矩形棱角处理"),
          corners,
          // Bars, corners, seismic design
          c(1112, K::GroupBox, "其他输入"),
          c(1119, K::Label, "As0=A's0/mm^2"),
          printed_as(real_field(1017, "0.0", "(F9.1)", "F9.1"), "F7.1"),
          c(1114, K::Label, "倒角半径r/mm"),
          whole(1089, K::IntegerSpin, "50", "I3"),
          c(1060, K::CheckBox, "抗震设计"),
          // The sheet
          c(1115, K::GroupBox, "纤维布信息(尺寸/mm)(输入)"),
          c(1116, K::Label, "型号"),
          product,
          c(1117, K::Label, "纤维布厚Tf"),
          real_field(1019, "0.000", "(F5.3)", "F6.3", 9.999),
          c(1118, K::Label, "环境条件"),
          environment,
      },
      status_row(2, CloseAt::BeforeReport, "确定"),
  });
  lay_out(d, 177);
  return d;
}

}  // namespace

const DialogSpec& dialog_160() {
  static const DialogSpec d = make_dialog_160();
  return d;
}

}  // namespace qov
