// Dialog 112: the ductility of a column raised by strips of fibre sheet
// (codes 516 by GB50367-2013 and 517 by GB50608-2020). Every control with
// its entry of the field table and the record of the input-data file that
// keeps it; the layout rule places them.
#include <algorithm>

#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;
using i6_f12::whole;

DialogSpec make_dialog_112() {
  DialogSpec d;
  d.id = 112;
  d.title = "QOV-516粘纤维复材提高柱延性计算(GB50367方法)";
  d.height = 300;

  ControlSpec fibre = combo(1040);
  fibre.item_columns = 26;
  ControlSpec diameter = combo(1035);
  diameter.item_columns = 3;

  d.controls = {
      c(1100, K::Label, "构件名："),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      c(1032, K::Label, "b输入0是直径h的圆柱"),
      c(1038, K::Label, "倒角半径对圆柱无效"),
      // The existing column
      c(1001, K::GroupBox, "原柱信息(尺寸/mm)(输入)"),
      c(1004, K::Label, "截面宽度b"),
      printed_as(whole(1120, K::IntegerEdit, "400"), "I4"),  // b, printed I4
      c(1005, K::Label, "截面高度h"),
      printed_as(whole(1121, K::IntegerEdit, "400"), "I4"),  // h (D of a round column), printed I4
      c(1006, K::Label, "箍筋直径d"),
      diameter,
      c(1010, K::Label, "箍筋间距s"),
      whole(1086, K::IntegerSpin, "100", 0, 400),
      c(1011, K::Label, "宽度b内箍筋肢数"),
      whole(1089, K::IntegerSpin, "2", 2, 8),
      c(1012, K::Label, "高度h内箍筋肢数"),
      whole(1119, K::IntegerSpin, "2", 2, 8),
      c(1013, K::Label, "箍筋强度/MPa"),
      combo(1037),
      c(1014, K::Label, "纵筋保护层厚度c"),
      whole(1042, K::IntegerSpin, "40", 0, 100),
      // The fibre
      c(1009, K::GroupBox, "纤维参数(输入)"),
      c(1018, K::Label, "纤维层数nf"),
      printed_as(whole(1057, K::IntegerSpin, "1"), "I2"),
      c(1002, K::Label, "每层厚度tf/mm"),
      stored(bounded(c(1015, K::RealEdit, "0.000"), 0, kNoBound, "(F5.3)"), "F8.3"),
      c(1008, K::Label, "纤维布宽bf/mm"),
      printed_as(whole(1059, K::IntegerEdit, "200"), "I3"),
      c(1016, K::Label, "目标配箍率ρv/%"),
      stored(bounded(c(1007, K::RealEdit, "0.000"), 0, kNoBound, "(F5.3)"), "F8.3"),
      c(1017, K::Label, "倒角半径/mm"),
      printed_as(whole(1090, K::IntegerSpin, "25", 0, 1000), "I3"),
      c(1060, K::CheckBox, "重要构件"),
      c(1019, K::GroupBox, "纤维品种(输入)"),
      fibre,
      c(1063, K::GroupBox, "矩形处理"),
      combo(1039),
      // Output and buttons
      c(1024, K::GroupBox, "输出信息"),
      c(1025, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "计算"),
      c(1105, K::PushButton, "关闭"),
      c(1124, K::PushButton, "打开简报"),
      c(1050, K::MultiLineEdit, "等待计算"),
  };
  lay_out(d, 180);
  // The check box carries 517's longer text ("轴压比>0.5") on its row.
  for (ControlSpec& c : d.controls)
    if (c.id == 1060) c.w = std::max(c.w, text_width("轴压比>0.5") + 14);
  return d;
}

}  // namespace

const DialogSpec& dialog_112() {
  static const DialogSpec d = make_dialog_112();
  return d;
}

}  // namespace qov
