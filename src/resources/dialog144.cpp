// Dialog 144: shear capacity of a column of an existing A- or B-class
// building (code 1205). Placed by the layout rule; the field table gives
// every numeric field the range its record of the input-data file holds
// (integers I7, N F9.2), narrowed to what the result file and the book print
// (b and h I4, a I3, the clear height F7.0, legs I2, the spacing I3). The frame of the status line is 1063 here.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog144_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

DialogSpec make_dialog_144() {
  using namespace dlg144;
  DialogSpec d;
  d.id = 144;
  d.title = "QOV-1205 A类、B类建筑框架柱受剪承载力计算";
  d.height = 300;
  d.controls = join({
      member_head("构件名："),
      {
          c(1001, K::GroupBox, "尺寸(输入)"),
          c(1002, K::Label, "b/mm"),
          printed_as(int_field(kWidth, K::IntegerEdit, "600", "I7"), "I4"),
          c(1005, K::Label, "h/mm"),
          printed_as(int_field(kHeight, K::IntegerEdit, "600", "I7"), "I4"),
          c(1014, K::Label, "a/mm"),
          printed_as(int_field(kCover, K::IntegerSpin, "40", "I7"), "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "箍筋设计值"),
          combo(kStirrupGrade),
          c(1016, K::Label, "柱净高H/mm"),
          printed_as(int_field(kClearHeight, K::IntegerEdit, "0", "I7"), "I6"),
          c(1012, K::GroupBox, "箍筋/mm(输入)"),
          c(1018, K::Label, "直径φ"),
          combo(kStirrupDiameter),
          c(1019, K::Label, "肢数"),
          printed_as(int_field(kLegs, K::IntegerSpin, "0", "I7"), "I2"),
          c(1020, K::Label, "间距s"),
          printed_as(int_field(kSpacing, K::IntegerEdit, "0", "I7"), "I3"),
          c(1013, K::GroupBox, "其他(输入)"),
          c(1022, K::Label, "N/kN(压为正)"),
          stored(bounded(c(kAxialForce, K::RealEdit, "0.00"), -1e30, 1e30, "(F9.2)"), "F9.2"),
          c(1023, K::Label, "抗震"),
          combo(kBuildingClass),
      },
      status_row(1105, CloseAt::Last, "计算", kResultBoxAlt),
  });
  lay_out(d, 120);
  // The layout rule knows the status frame as 1024; this dialog numbers it 1063.
  for (ControlSpec& s : d.controls)
    if (s.id == kStatusFrame) s.id = kOutputFrame;
  return d;
}

}  // namespace

const DialogSpec& dialog_144() {
  static const DialogSpec d = make_dialog_144();
  return d;
}

}  // namespace qov
