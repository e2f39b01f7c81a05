// Dialog 142: storey shear capacity of a column of an existing A-class
// building (code 1201). Placed by the layout rule; the field table gives
// every numeric field the range its record of the input-data file holds
// (integers I6, the clear height I8, N and A_s F10.2), narrowed to what the
// result file and the book print.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog142_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

DialogSpec make_dialog_142() {
  using namespace dlg142;
  DialogSpec d;
  d.id = 142;
  d.title = "QOV-1201 A类建筑框架柱层间受剪承载力";
  d.height = 300;
  d.controls = join({
      member_head("构件名："),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(int_field(kWidth, K::IntegerEdit, "400", "I6"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(int_field(kHeight, K::IntegerEdit, "500", "I6"), "I4"),
          c(1014, K::Label, "a=a'"),
          printed_as(int_field(kCover, K::IntegerSpin, "40", "I6"), "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "纵筋标准值"),
          combo(kBarGrade),
          c(1016, K::Label, "箍筋标准值"),
          combo(kStirrupGrade),
          c(1012, K::GroupBox, "箍筋(输入)"),
          c(1018, K::Label, "φ/mm"),
          combo(kStirrupDiameter),
          c(1019, K::Label, "肢数"),
          printed_as(int_field(kLegs, K::IntegerSpin, "0", "I6"), "I2"),
          c(1020, K::Label, "s/mm"),
          combo(kSpacing),
          c(1013, K::GroupBox, "其他信息(输入)"),
          c(1022, K::Label, "N(压为正)/kN"),
          stored(bounded(c(kAxialForce, K::RealEdit, "0.00"), -1e30, 1e30, "(F9.2)"), "F10.2"),
          c(1023, K::Label, "As=A's/mm^2"),
          printed_as(real_field(kAs, "0.0", "(F9.1)", "F10.2"), "F8.1"),
          c(1026, K::Label, "柱净高Hc/mm"),
          printed_as(int_field(kClearHeight, K::IntegerEdit, "0", "I8"), "I6"),
      },
      status_row(),
  });
  lay_out(d, 115);
  return d;
}

}  // namespace

const DialogSpec& dialog_142() {
  static const DialogSpec d = make_dialog_142();
  return d;
}

}  // namespace qov
