// Dialog 113: crack width of a beam strengthened with a high-performance
// ferrocement laminate (HPFL, code 808). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, M_q F9.2).
#include "resources/builtin.h"
#include "resources/dialog113_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_113() {
  using namespace dlg808;
  DialogSpec d;
  d.id = 113;
  d.title = "QOV-808 HPFL受弯构件裂缝宽度计算";
  d.height = 300;
  d.controls = join({
      member_head("构件名："),
      {
          c(1001, K::GroupBox, "截面尺寸/mm（输入）"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1004, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "a"),
          printed_as(whole(kDepth, K::IntegerSpin, "0"), "I2"),
          c(1006, K::Label, "梁底加固筋保护层厚度c"),
          printed_as(whole(kCover, K::IntegerSpin, "0"), "I2"),
          c(1008, K::Label, "水泥复合砂浆层厚度t"),
          printed_as(whole(kMortar, K::IntegerSpin, "0"), "I3"),
          c(1009, K::GroupBox, "材料，弹模(输入)"),
          c(1010, K::Label, "砂浆强度等级/MPa"),
          combo(kMortarGrade),
          c(1011, K::Label, "原纵筋E"),
          sub(1012, "s"),
          unit(1013, "/MPa"),
          combo(kBarModulus),
          c(1014, K::Label, "加固筋E"),
          sub(1016, "s"),
          unit(1018, "/MPa"),
          combo(kMeshModulus),
          c(1019, K::GroupBox, "准永久或标准组合M"),
          c(1020, K::Label, "Mq/kN·m"),
          printed_as(real_field(kMoment, "0.00", "(F8.2)", "F9.2"), "F7.2"),
          c(kRepeated, K::CheckBox, "受重复荷载构件(ψ=1)"),
          c(1021, K::GroupBox, "原梁底纵筋(输入)"),
          c(1022, K::Label, "筋①根数"),
          printed_as(whole(kBars1, K::IntegerSpin, "0"), "I2"),
          c(1023, K::Label, "φ/mm"),
          combo(kDiameter1),
          c(1026, K::Label, "筋②根数"),
          printed_as(whole(kBars2, K::IntegerSpin, "0"), "I2"),
          c(1027, K::Label, "φ/mm"),
          combo(kDiameter2),
          c(1030, K::GroupBox, "加固用纵筋(输入)"),
          c(1031, K::Label, "直径φ/mm"),
          combo(kMeshDiameter),
          c(1032, K::Label, "根数: 梁底"),
          printed_as(whole(kSoffitBars, K::IntegerSpin, "0"), "I3"),
          c(1033, K::Label, "梁侧"),
          printed_as(whole(kSideBars, K::IntegerSpin, "0"), "I3"),
          c(kStatusFrame, K::GroupBox, "输出信息"),
          c(kStatusLine, K::Edit, "等待计算"),
          c(1113, K::DefaultButton, "计算"),
          c(1124, K::PushButton, "打开简报"),
          c(1105, K::PushButton, "关闭"),
          c(kResultBox, K::MultiLineEdit, "等待计算"),
      },
  });
  lay_out(d, 155);
  return d;
}

}  // namespace

const DialogSpec& dialog_113() {
  static const DialogSpec d = make_dialog_113();
  return d;
}

}  // namespace qov
