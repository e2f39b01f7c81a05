// Dialog 149: flexural check of a beam strengthened with a wire-rope mesh in
// polymer mortar (code 602). Placed by the layout rule; the field table gives
// every numeric field the range its record of the input-data file holds
// (integers I6, As, A's and M0k F12.2).
#include "resources/builtin.h"
#include "resources/mortar_controls.h"
#include "resources/dialog149_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace mortar_controls;

// Sizes the result file and the book print in fixed widths (b, h and the
// flange as I4, the covers a and a' as I3) take only what those print.
DialogSpec make_dialog_149() {
  using namespace dlghpfl;
  DialogSpec d;
  d.id = 149;
  d.title = "QOV-602钢绞线网复合砂浆PSCM梁受弯承载力复核";
  d.height = 300;
  d.controls = join({
      member_head("构件名"),
      flanged_section(kWidth, kHeight, kFlangeHeight),
      {
          radio(kSingleRow, "单排筋"),
          radio(kDoubleRow, "双排筋"),
      },
      bar_areas("F7.1"),
      moment_group("M或Arw(输入)", kMoment),
      {
          c(kSeismic602, K::CheckBox, "抗震设计"),
          c(1043, K::Label, "抗震"),
          c(kBuildingClass, K::ComboBox, ""),
          c(1044, K::GroupBox, "钢筋网片(输入)"),
          c(1045, K::Label, "强度/MPa"),
          c(kMeshSteel, K::ComboBox, ""),
          c(1046, K::Label, "直径/mm"),
          c(kMeshDiameter, K::ComboBox, ""),
          c(1047, K::GroupBox, "网筋(输入)"),
          c(1048, K::Label, "梁底网筋根数"),
          printed_as(whole(kSoffitMesh, K::IntegerSpin, "10"), "I3"),
          c(1049, K::Label, "梁1侧网筋根数"),
          printed_as(whole(kSideMesh, K::IntegerSpin, "10"), "I2"),
          c(1051, K::Label, "间距/mm"),
          printed_as(whole(kSideSpacing, K::IntegerSpin, "30"), "I3"),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_149() {
  static const DialogSpec d = make_dialog_149();
  return d;
}

}  // namespace qov
