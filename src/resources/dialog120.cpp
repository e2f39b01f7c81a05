// Dialog 120: flexural strengthening design of a beam by a pre-tensioned
// wire-rope mesh in a mortar layer (code 601). Placed by the layout rule;
// the field table gives every numeric field the range its record of the
// input-data file holds (integers I6, the areas and moments F12.2).
#include "resources/builtin.h"
#include "resources/mortar_controls.h"
#include "resources/dialog120_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace mortar_controls;

// Sizes the result file and the book print in fixed widths (b, h and the
// flange as I4, the covers a and a' as I3) take only what those print.
DialogSpec make_dialog_120() {
  using namespace dlg120;
  DialogSpec d;
  d.id = 120;
  d.title = "QOV-601预张紧钢丝绳网片砂浆面层受弯构件正截面加固设计";
  // The 534 units of the resource do not hold these groups above the status
  // row of the small height 145 at the layout rule's sizes (the long labels
  // of the mesh group): as wide as they need, within kMaxDialogWidth.
  d.width = 0;
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      flanged_section(kWidth, kHeight, kFlangeHeight),
      bar_areas("F7.1"),
      moment_group("M或Arw(输入)", kMoment0),
      {
          unit(1020, "M/kN·m"),
          real(kMoment, "0.00", "(F11.2)", 50000),
          c(1044, K::GroupBox, "钢筋布置"),
          c(1045, K::Label, "梁侧配置钢丝网片高度hr1/mm"),
          whole(kSideHeight, K::IntegerEdit, "0"),
          c(1046, K::Label, "钢丝绳强度frw/MPa"),
          c(kRopeGrade, K::ComboBox, ""),
          c(1047, K::Label, "钢丝绳弹模Erw/MPa"),
          c(kRopeModulus, K::ComboBox, ""),
          c(kSeismic, K::CheckBox, "抗震设计"),
          c(1043, K::Label, "抗震"),
          c(kBuildingClass, K::ComboBox, ""),
          radio(kSingleRow, "单排筋"),
          radio(kDoubleRow, "双排筋"),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_120() {
  static const DialogSpec d = make_dialog_120();
  return d;
}

}  // namespace qov
