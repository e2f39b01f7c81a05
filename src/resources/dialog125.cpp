// Dialog 125: beam shear strengthening by prestressed high-strength wire
// ropes (P-SWR, codes 1103 design, 1104 check). Placed by the layout rule;
// every numeric field takes the range its records print (b, h, t and hr in
// the I4 of the book, V or sr F9.2).
#include "resources/builtin.h"
#include "resources/dialog125_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_125() {
  using namespace dlg113;
  DialogSpec d;
  d.id = 125;
  d.title = "QOV-1103P-SWR预应力高强钢丝绳加固梁受剪承载力设计";
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "截面尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "a"),
          printed_as(whole(kCover, K::IntegerSpin, "0"), "I3"),
          c(1109, K::Label, "T形，工形翼缘高度t"),
          printed_as(whole(kFlange, K::IntegerEdit, "0"), "I4"),
          c(1012, K::GroupBox, "箍筋(输入)"),
          c(1014, K::Label, "φ/mm"),
          combo(kStirrupDiameter),
          c(1018, K::Label, "肢数"),
          printed_as(whole(kStirrupLegs, K::IntegerSpin, "0"), "I1"),
          c(1032, K::Label, "s/mm"),
          combo(kStirrupSpacing),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "箍筋"),
          combo(kStirrupSteel),
          c(kShearGroup, K::GroupBox, "钢丝绳间距s(输入)"),
          widest(c(kShearLabel, K::Label, "剪力V/kN"), "间距s/mm"),  // 1104 names the field the rope spacing
          printed_as(real_field(kShear, "0.00", "(F9.2)", "F9.2"), "F9.2"),
          c(kFrameBeam, K::CheckBox, "框架梁或悬挑构件"),
          c(kConcentrated, K::CheckBox, "集中力为主"),
          c(1022, K::Label, "集中力距支座/mm"),
          printed_as(whole(kLoadDistance, K::IntegerEdit, "0"), "I5"),
          c(1013, K::GroupBox, "钢丝绳箍筋形式"),
          radio(kClosed, "封闭"),
          radio(kOther, "其他"),
          c(1044, K::GroupBox, "钢丝绳/MPa，mm(输入)"),
          c(1045, K::Label, "强度Frk/MPa"),
          combo(kRopeStrength),
          c(1046, K::Label, "d"),
          combo(kRopeDiameter),
          c(1047, K::Label, "布置高度hr"),
          printed_as(whole(kRopeHeight, K::IntegerEdit, "0"), "I4"),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_125() {
  static const DialogSpec d = make_dialog_125();
  return d;
}

}  // namespace qov
