// Dialog 158: the check of an eccentrically loaded circular column wrapped
// with fibre sheet (code 514, GB50608-2020). Every control with its entry of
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

DialogSpec make_dialog_158() {
  DialogSpec d;
  d.id = 158;
  d.title = "QOV-514 小偏心受压圆柱粘贴纤维加固复核";
  d.height = 320;

  ControlSpec product = combo(1037);
  product.item_columns = 19;
  ControlSpec environment = combo(1039);
  environment.item_columns = 8;

  d.controls = join({
      member_head("构件名："),
      {
          // The existing column
          c(1101, K::GroupBox, "原柱信息(尺寸/mm)(强度/MPa)(输入)"),
          c(1102, K::Label, "直径D"),
          whole(1042, K::IntegerEdit, "0", "I4"),
          c(1103, K::Label, "a"),
          whole(1057, K::IntegerSpin, "40", "I3"),
          c(1104, K::Label, "计算长度Lo"),
          whole(1059, K::IntegerEdit, "0", "I6"),
          c(1105, K::Label, "混凝土"),
          combo(1035),
          c(1106, K::Label, "纵筋"),
          combo(1036),
          c(1060, K::CheckBox, "抗震设计"),
          // The load
          c(1107, K::GroupBox, "作用内力信息(输入)"),
          c(1108, K::Label, "轴压N/kN"),
          real_field(1015, "0.00", "(F9.2)", "F9.2"),
          c(1109, K::Label, "弯矩M/kN·m"),
          real_field(1019, "0.00", "(F9.2)", "F9.2"),
          // The bars
          c(1110, K::GroupBox, "纵筋As(输入)"),
          c(1111, K::Label, "mm^2"),
          // (its label is the unit: the field is named by its group)
          named(real_field(1017, "0.0", "(F9.1)", "F9.1"), "纵筋As(输入)"),
          // The sheet
          c(1112, K::GroupBox, "纤维布信息(尺寸/mm)(输入)"),
          c(1114, K::Label, "型号"),
          product,
          c(1115, K::Label, "纤维布厚Tf"),
          real_field(1007, "0.000", "(F5.3)", "F6.3", 9.999),
          c(1116, K::Label, "环境条件"),
          environment,
      },
      status_row(2, CloseAt::BeforeReport, "确定"),
  });
  lay_out(d, 175);
  return d;
}

}  // namespace

const DialogSpec& dialog_158() {
  static const DialogSpec d = make_dialog_158();
  return d;
}

}  // namespace qov
