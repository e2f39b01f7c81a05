// Dialog 136: a column wrapped with prestressed high-strength wire ropes
// (code 1105). Placed by the layout rule; the field table gives every numeric
// field the range its record of the input-data file holds (integers I6, the
// bar area F9.1), narrowed to what the result file and the book print.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog136_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec whole(int id, K kind, const char* text, double lo, const char* printed) {
  return printed_as(int_field(id, kind, text, "I6", lo), printed);
}

DialogSpec make_dialog_136() {
  using namespace dlg136;
  DialogSpec d;
  d.id = 136;
  d.title = "QOV-1105预应力高强钢丝绳缠绕提高柱轴压承载力";
  d.width = 0;
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "截面尺寸/mm(输入)"),
          c(1002, K::Label, " 宽b(圆截面填0)"),
          whole(kWidth, K::IntegerEdit, "0", 0, "I4"),
          c(1005, K::Label, "高h(圆截面填D)"),
          whole(kHeight, K::IntegerEdit, "0", 0, "I4"),
          c(1006, K::Label, "纵筋保护层厚c"),
          whole(kCover, K::IntegerSpin, "10", 0, "I3"),
          c(1008, K::Label, "柱计算高度L0"),
          whole(kLength, K::IntegerEdit, "0", 100, "I6"),
          c(1009, K::GroupBox, "强度(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "原纵筋"),
          combo(kBarSteel),
          c(1012, K::Label, "原箍筋"),
          combo(kStirrupSteel),
          c(1013, K::Label, "钢丝绳"),
          combo(kRopeStrength),
          c(1014, K::GroupBox, "箍筋(输入)"),
          c(1015, K::Label, "直径φ/mm"),
          combo(kStirrupDiameter),
          c(1016, K::Label, "间距s/mm"),
          combo(kStirrupSpacing),
          // Legs are printed as I1 in the result file: at most 9.
          c(1017, K::Label, "竖向肢数"),
          whole(kLegsB, K::IntegerSpin, "2", 2, "I1"),
          c(1018, K::Label, "横向肢数"),
          whole(kLegsH, K::IntegerSpin, "2", 2, "I1"),
          c(1019, K::Label, "圆柱：竖、横向肢数中包括2肢圆弧在内"),
          c(1020, K::GroupBox, "钢丝绳(输入)"),
          c(1021, K::Label, "直径φ/mm"),
          combo(kRopeDiameter),
          c(1022, K::Label, "间距sr/mm"),
          whole(kRopeSpacing, K::IntegerSpin, "20", 20, "I3"),
          c(1023, K::GroupBox, "原纵筋面积(输入)"),
          c(1026, K::Label, "A's0/mm^2"),
          real_field(kAs, "0.0", "(F9.1)", "F9.1", 99999.9),
      },
      status_row(),
  });
  lay_out(d, 165);
  return d;
}

}  // namespace

const DialogSpec& dialog_136() {
  static const DialogSpec d = make_dialog_136();
  return d;
}

}  // namespace qov
