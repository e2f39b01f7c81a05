// Dialog 121: a column wound with steel wire to raise its ductility (code
// 701). Placed by the layout rule; the field table gives every numeric field
// the range its record of the input-data file holds (integers I6).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog121_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;
using i6_f12::whole;

DialogSpec make_dialog_121() {
  using namespace dlg121;
  DialogSpec d;
  d.id = 121;
  d.title = "QOV-701绕丝加固法提高柱延性系数设计";
  d.height = 320;
  d.controls = {
      c(1004, K::Label, "构件名："),
      c(kMemberName, K::Edit, "长≤12英文字符"),
      c(kPreview, K::Picture, ""),
      c(1001, K::GroupBox, "原柱信息(尺寸/mm)(输入)"),
      c(1002, K::Label, "截面宽度b"),
      whole(kWidth, K::IntegerEdit, "0", 0, 9999),  // printed I4
      c(1005, K::Label, "截面高度h"),
      whole(kHeight, K::IntegerEdit, "0", 0, 9999),
      c(1006, K::Label, "箍筋直径d"),
      combo(kStirrupDiameter),
      c(1018, K::Label, "箍筋间距s"),
      whole(kStirrupSpacing, K::IntegerSpin, "0", 0, 400),
      c(1008, K::Label, "纵筋保护层厚度"),
      whole(kCover, K::IntegerSpin, "0", 0, 100),
      c(1010, K::Label, "宽度b内箍筋肢数"),
      whole(kLegsB, K::IntegerSpin, "2", 2, 8),
      c(1011, K::Label, "高度h内箍筋肢数"),
      whole(kLegsH, K::IntegerSpin, "2", 2, 8),
      c(1016, K::Label, "箍筋强度/MPa"),
      combo(kStirrupSteel),
      c(1012, K::GroupBox, "加固信息(输入)"),
      c(1031, K::Label, "(尺寸/mm)"),
      c(1014, K::Label, "钢丝直径"),
      combo(kWireDiameter),
      c(1020, K::Label, "钢丝间距"),
      whole(kWireSpacing, K::IntegerSpin, "0", 0, 400),
      c(1022, K::Label, "倒角半径"),
      whole(kRadius, K::IntegerSpin, "10", 10, 100),
      // The notes, rows of their own below the winding.
      c(1032, K::Label, "截面宽度b输入0是直径h的圆形柱(倒角半径无效)"),
      c(1038, K::Label, "限制：C10≤混凝土强度等级≤C50"),
      c(kStatusFrame, K::GroupBox, "输出信息"),
      c(kStatusLine, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "确定"),
      c(1124, K::PushButton, "打开简报"),
      c(2, K::PushButton, "关闭"),
      c(kResultBox, K::MultiLineEdit, "等待计算"),
  };
  lay_out(d, 175);
  return d;
}

}  // namespace

const DialogSpec& dialog_121() {
  static const DialogSpec d = make_dialog_121();
  return d;
}

}  // namespace qov
