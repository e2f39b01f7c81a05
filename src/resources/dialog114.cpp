// Dialog 114: deflection of a simply supported beam strengthened with a
// high-performance ferrocement laminate (HPFL, code 809). Placed by the
// layout rule; the field table gives every numeric field the range its
// record of the input-data file holds (integers I6, reals F9.2).
#include "resources/builtin.h"
#include "resources/dialog114_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_114() {
  using namespace dlg809;
  DialogSpec d;
  d.id = 114;
  d.title = "QOV-809 HPFL受弯构件挠度计算";
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1004, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "a"),
          printed_as(whole(kDepth, K::IntegerSpin, "0"), "I2"),
          c(1006, K::Label, "a'"),
          printed_as(whole(kCompressionDepth, K::IntegerSpin, "40"), "I3"),
          c(1008, K::Label, "复合砂浆层厚t"),
          printed_as(whole(kMortar, K::IntegerSpin, "0"), "I3"),
          c(1009, K::Label, "简支梁跨度lo"),
          printed_as(whole(kSpan, K::IntegerEdit, "0"), "I5"),
          c(1010, K::GroupBox, "强度/MPa(输入)"),
          c(1011, K::Label, "原混凝土"),
          combo(kConcrete),
          c(1012, K::Label, "既有纵筋"),
          combo(kBarSteel),
          c(1013, K::Label, "加固网筋"),
          combo(kMeshSteel),
          c(1014, K::Label, "复合砂浆"),
          combo(kMortarGrade),
          c(1016, K::GroupBox, "原有纵筋/mm^2(输入)"),
          c(1018, K::Label, "A's0"),
          printed_as(real_field(kCompressionBars, "0.0", "(F8.1)", "F9.2"), "F7.1"),
          c(1020, K::Label, "As0"),
          printed_as(real_field(kTensionBars, "0.0", "(F8.1)", "F9.2"), "F7.1"),
          c(1021, K::GroupBox, "加固用纵筋(输入)"),
          c(1022, K::Label, "直径φ/mm"),
          combo(kMeshDiameter),
          c(1023, K::Label, "根数: 梁底"),
          printed_as(whole(kSoffitBars, K::IntegerSpin, "0"), "I2"),
          c(1026, K::Label, "梁侧"),
          printed_as(whole(kSideBars, K::IntegerSpin, "0"), "I2"),
          c(1027, K::GroupBox, "准永久或标准M/kN·m(输入)"),
          c(1030, K::Label, "Moq"),
          printed_as(real_field(kMomentBefore, "0.00", "(F8.2)", "F9.2"), "F7.2"),
          c(1031, K::Label, "Mq"),
          real_field(kMomentAfter, "0.00", "(F8.2)", "F9.2"),
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_114() {
  static const DialogSpec d = make_dialog_114();
  return d;
}

}  // namespace qov
