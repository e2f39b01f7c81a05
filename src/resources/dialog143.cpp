// Dialog 143: flexural and shear capacity of a beam of an existing A- or
// B-class building (code 1202). Placed by the layout rule; the field table
// gives every numeric field the range its record of the input-data file
// holds (integers I6, the bar areas F9.1), the sizes, covers and legs
// narrowed to what the result file and the book print.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog143_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

DialogSpec make_dialog_143() {
  using namespace dlg143;
  DialogSpec d;
  d.id = 143;
  d.title = "QOV-1202 A类、B类建筑框架梁受弯承载力计算";
  d.height = 300;
  d.controls = join({
      member_head("构件"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(int_field(kWidth, K::IntegerEdit, "300", "I6"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(int_field(kHeight, K::IntegerEdit, "750", "I6"), "I4"),
          c(1014, K::Label, "支座上部a"),
          printed_as(int_field(kCoverSupportTop, K::IntegerSpin, "40", "I6"), "I3"),
          c(1016, K::Label, "支座=跨中下部a"),
          printed_as(int_field(kCoverBottom, K::IntegerSpin, "40", "I6"), "I3"),
          c(1018, K::Label, "跨中上部a'"),
          printed_as(int_field(kCoverSpanTop, K::IntegerSpin, "40", "I6"), "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "纵筋设计值"),
          combo(kBarStrength),
          c(1020, K::Label, "箍筋设计值"),
          combo(kStirrupStrength),
          c(1012, K::GroupBox, "箍筋(输入)"),
          c(1021, K::Label, "φ/mm"),
          combo(kStirrupDiameter),
          c(1022, K::Label, "肢数"),
          printed_as(int_field(kLegs, K::IntegerSpin, "0", "I6"), "I2"),
          c(1023, K::Label, "s/mm"),
          combo(kSpacing),
          c(1013, K::GroupBox, "纵筋As/mm^2(输入)"),
          c(1026, K::Label, "支座(上部)负筋"),
          real_field(kSupportTopBars, "0.0", "(F9.1)", "F9.1"),
          c(1027, K::Label, "支座(下部)正筋"),
          real_field(kSupportBottomBars, "0.0", "(F9.1)", "F9.1"),
          c(1030, K::Label, "梁跨中正筋"),
          real_field(kSpanBottomBars, "0.0", "(F9.1)", "F9.1"),
          c(1031, K::Label, "梁跨中负筋"),
          real_field(kSpanTopBars, "0.0", "(F9.1)", "F9.1"),
          radio(kClassA, "A类建筑；"),
          radio(kClassB, "B类建筑"),
      },
      status_row(),
  });
  lay_out(d, 128);
  return d;
}

}  // namespace

const DialogSpec& dialog_143() {
  static const DialogSpec d = make_dialog_143();
  return d;
}

}  // namespace qov
