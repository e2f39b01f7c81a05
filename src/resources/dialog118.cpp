// Dialog 118: beam shear strengthening by a wire-rope mesh in polymer mortar
// (codes 603 design, 604 check). Placed by the layout rule; the field table
// gives every numeric field the range its record of the input-data file
// holds (integers I6, V or Arw/srw F12.3).
#include "resources/builtin.h"
#include "resources/dialog118_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_118() {
  using namespace dlg603;
  DialogSpec d;
  d.id = 118;
  d.title = "QOV-603钢丝绳网片-聚合物砂浆受弯构件斜截面加固设计";
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸/mm（输入）"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "a"),
          printed_as(whole(kCover, K::IntegerSpin, "0"), "I3"),
          c(1008, K::Label, "聚合物砂浆厚度t"),
          printed_as(whole(kMortar, K::IntegerSpin, "0"), "I3"),
          c(1109, K::Label, "T,工形翼缘高度t"),
          whole(kFlange, K::IntegerEdit, "0"),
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
          c(1031, K::Label, "钢丝绳强度frw/MPa"),
          combo(kRopeGrade),
          c(kShearGroup, K::GroupBox, "参数（输入）"),
          widest(c(kShearLabel, K::Label, "剪力V/kN"), "Arw/Srw /mm"),  // 604 names the field the rope area per spacing
          printed_as(real_field(kShear, "0.000", "(F11.3)", "F12.3"), "F9.2"),
          c(kFrameBeam, K::CheckBox, "框架梁或悬挑构件"),
          c(kConcentrated, K::CheckBox, "集中力为主"),
          c(1022, K::Label, "集中力距支座/mm"),
          printed_as(whole(kLoadDistance, K::IntegerEdit, "0"), "I5"),
          c(kSeismic, K::CheckBox, "抗震设计"),
          combo(kBuildingClass),
          c(kSpanRatio, K::CheckBox, "L/h>2.5"),
          c(1013, K::GroupBox, "钢丝绳箍筋类型"),
          radio(kRing, "环形"),
          radio(kUHoop, "U形"),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_118() {
  static const DialogSpec d = make_dialog_118();
  return d;
}

}  // namespace qov
