// Dialog 129: shear check of a rectangular column strengthened with a
// high-performance ferrocement laminate (HPFL, code 807). Placed by the
// layout rule; the field table gives every numeric field the range its
// record of the input-data file holds (integers I6, forces F9.2).
#include "resources/builtin.h"
#include "resources/dialog129_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_129() {
  using namespace dlg807;
  DialogSpec d;
  d.id = 129;
  d.title = "QOV-807 HPFL矩形截面柱斜截面承载力复核";
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸(输入)"),
          c(1002, K::Label, "b/mm"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1004, K::Label, "h/mm"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "a/mm"),
          printed_as(whole(kCover, K::IntegerSpin, "40"), "I3"),
          c(1006, K::Label, "t/mm"),
          printed_as(whole(kMortar, K::IntegerSpin, "40"), "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "原箍筋"),
          combo(kStirrupSteel),
          c(1012, K::Label, "网片筋"),
          combo(kMeshSteel),
          c(1013, K::Label, "砂浆"),
          combo(kMortarGrade),
          c(1014, K::GroupBox, "箍筋(输入)"),
          c(1016, K::Label, "s/mm"),
          combo(kStirrupSpacing),
          c(1018, K::Label, "φ/mm"),
          combo(kStirrupDiameter),
          c(1019, K::Label, "肢数"),
          printed_as(whole(kStirrupLegs, K::IntegerSpin, "0"), "I2"),
          c(1020, K::GroupBox, "网筋(输入)"),
          c(1021, K::Label, "sh/mm"),
          printed_as(whole(kMeshSpacing, K::IntegerEdit, "10", 10), "I3"),
          c(1022, K::Label, "φ/mm"),
          combo(kMeshDiameter),
          c(1023, K::GroupBox, "柱净高(输入)"),
          c(1026, K::Label, "H/mm"),
          printed_as(whole(kClearHeight, K::IntegerEdit, "0"), "I5"),
          c(1027, K::GroupBox, "作用/kN(输入)"),
          c(1030, K::Label, "N(压为正)"),
          real_field(kAxial, "0.00", "(F8.2)", "F9.2"),
          c(1031, K::Label, "Vok"),
          real_field(kShear, "0.00", "(F8.2)", "F9.2"),
          c(1032, K::Label, "△N"),
          real_field(kAxialIncrease, "0.00", "(F8.2)", "F9.2"),
          c(kSeismic, K::CheckBox, "抗震设计"),
          combo(kBuildingClass),
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_129() {
  static const DialogSpec d = make_dialog_129();
  return d;
}

}  // namespace qov
