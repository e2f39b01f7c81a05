// Dialog 127: shear check of a beam strengthened with a steel-bar mesh in
// composite mortar (HPFL, code 802). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, V0k F9.2).
#include "resources/builtin.h"
#include "resources/dialog127_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_127() {
  using namespace dlg802;
  DialogSpec d;
  d.id = 127;
  d.title = "QOV-802HPFL梁斜截面加固复核";
  d.height = 280;
  d.controls = join({
      member_head("构件名:"),
      {
          c(kNote, K::Label, "T形t=h'f; 工形t=hf+h'f-a"),
          c(1001, K::GroupBox, "截面尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "a"),
          printed_as(whole(kCover, K::IntegerSpin, "0"), "I3"),
          c(1109, K::Label, "t,工形翼缘高度"),
          whole(kFlange, K::IntegerEdit, "0"),
          c(1012, K::GroupBox, "箍筋(输入)"),
          c(1014, K::Label, "φ/mm"),
          combo(kStirrupDiameter),
          c(1018, K::Label, "肢数"),
          whole(kStirrupLegs, K::IntegerSpin, "0"),
          c(1032, K::Label, "s/mm"),
          combo(kStirrupSpacing),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "箍筋"),
          combo(kStirrupSteel),
          c(1053, K::GroupBox, "砂浆(输入)"),
          c(1058, K::Label, "强度/MPa"),
          combo(kMortarGrade),
          c(1051, K::Label, "厚度/mm"),
          printed_as(whole(kMortar, K::IntegerEdit, "0"), "I3"),
          c(1044, K::GroupBox, "钢筋网片(输入)"),
          c(1045, K::Label, "强度/MPa"),
          combo(kMeshSteel),
          c(1046, K::Label, "φ/mm"),
          combo(kMeshDiameter),
          c(1047, K::Label, "Sv/mm"),
          printed_as(whole(kMeshSpacing, K::IntegerEdit, "0"), "I3"),
          c(1013, K::GroupBox, "荷载信息(输入)"),
          c(1020, K::Label, "加固前缷载后剪力Vo/kN"),
          real_field(kShear, "0.00", "(F9.2)", "F9.2"),
          c(kConcentrated, K::CheckBox, "集中力为主"),
          c(kSpanRatio, K::CheckBox, "跨高比>2.5"),
          c(1022, K::Label, "集中力距支座/mm"),
          whole(kLoadDistance, K::IntegerEdit, "0"),
          c(kSeismic, K::CheckBox, "抗震设计"),
          combo(kBuildingClass),
      },
      status_row(2),
  });
  lay_out(d, 130);
  return d;
}

}  // namespace

const DialogSpec& dialog_127() {
  static const DialogSpec d = make_dialog_127();
  return d;
}

}  // namespace qov
