// Dialog 122: the axial column confined by wrapping it with fibre sheet
// (code 507, GB50367-2013 10.4). Every control with its entry of the field
// table and the record of the input-data file that keeps it; the layout rule
// places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec whole(int id, K kind, const char* text, double lo = 0, double hi = kAnyInt) {
  return int_field(id, kind, text, "I7", lo, hi);
}

DialogSpec make_dialog_122() {
  DialogSpec d;
  d.id = 122;
  d.title = "QOV-507粘贴纤维复合材法受压构件正截面加固复核";
  d.height = 300;

  ControlSpec importance = combo(1039);
  importance.item_columns = 4;

  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "截面宽b"),
          printed_as(whole(1086, K::IntegerEdit, "0"), "I4"),
          c(1004, K::Label, "截面高h"),
          printed_as(whole(1089, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "倒角半径"),
          printed_as(whole(1042, K::IntegerSpin, "20", 10, 1000), "I3"),  // corner radius, printed I3
          c(1010, K::Label, "计算长度"),
          whole(1059, K::IntegerEdit, "0"),
          // Fibre sheet
          c(1009, K::GroupBox, "纤维复合材/mm(输入)"),
          c(1011, K::Label, "E"),
          sub(1012, "f"),
          unit(1013, "N/mm^2"),
          combo(1037),
          c(1014, K::Label, "构件重要性："),
          importance,
          c(1016, K::Label, "粘贴层数n"),
          whole(1057, K::IntegerSpin, "3", 1, 10),
          c(1017, K::Label, "每层厚度t"),
          sub(1018, "f"),
          unit(1019, "/mm"),
          // A layer is a fraction of a millimetre: the range keeps to what the
          // field shows with its three decimals.
          stored(bounded(c(1015, K::RealEdit, "0.000"), 0, 9.99, "(f5.3)"), "F9.5"),
          // Materials
          c(1020, K::GroupBox, "强度、截面积(输入)"),
          c(1021, K::Label, "混凝土强度"),
          combo(1035),
          c(1022, K::Label, "纵筋强度"),
          combo(1036),
          c(1023, K::Label, "A's0/mm^2"),
          real_field(1007, "0.0", "(f7.1)", "F7.1", 10000),
          c(1006, K::Label, "截面宽b填写0表示是圆形截面柱(倒角无效)"),
          // Output and buttons
          c(1024, K::GroupBox, "输出信息"),
          c(1025, K::Edit, "等待计算"),
          c(1113, K::DefaultButton, "确定"),
          c(2, K::PushButton, "关闭"),
          c(1124, K::PushButton, "打开简报"),
          c(1050, K::MultiLineEdit, "等待计算"),
      },
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_122() {
  static const DialogSpec d = make_dialog_122();
  return d;
}

}  // namespace qov
