// Dialog 126: flexural check of a beam strengthened with a steel-bar mesh in
// composite mortar (HPFL, code 801). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, As, A's and the moments F12.2). The spacings of
// the mesh bars are at least 2 mm.
#include "resources/builtin.h"
#include "resources/dialog149_fields.h"
#include "resources/mortar_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace mortar_controls;

// Sizes the result file and the book print in fixed widths (b, h and the
// flange as I4, the covers a and a' as I3) take only what those print.
DialogSpec make_dialog_126() {
  using namespace dlghpfl;
  DialogSpec d;
  d.id = 126;
  d.title = "QOV-801HPFL梁正截面加固复核";
  d.height = 300;
  d.controls = join({
      member_head("构件名"),
      flanged_section(kWidth, kHeight, kFlangeHeight),
      bar_areas("F7.1"),
      moment_group("作用弯矩M(输入)", kMoment),
      {
          unit(1020, "M/kN·m"),
          real(kMoment2, "0.00", "(F11.2)", 50000),
          c(1044, K::GroupBox, "钢筋网片(输入)"),
          c(1045, K::Label, "强度/MPa"),
          c(kMeshSteel, K::ComboBox, ""),
          c(1046, K::Label, "直径/mm"),
          c(kMeshDiameter, K::ComboBox, ""),
          c(1047, K::GroupBox, "网筋间距(输入)"),
          c(1048, K::Label, "梁底/mm"),
          printed_as(whole(kSoffitMesh, K::IntegerSpin, "10", 2), "I3"),
          c(1049, K::Label, "梁侧/mm"),
          printed_as(whole(kSideMesh, K::IntegerSpin, "10", 2), "I3"),
          c(1053, K::GroupBox, "砂浆(输入)"),
          c(1058, K::Label, "强度/MPa"),
          c(kMortar, K::ComboBox, ""),
          c(1051, K::Label, "厚度/mm"),
          printed_as(whole(kSideSpacing, K::IntegerSpin, "30"), "I3"),
          c(kSeismic801, K::CheckBox, "抗震设计"),
          c(1043, K::Label, "抗震"),
          c(kBuildingClass, K::ComboBox, ""),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_126() {
  static const DialogSpec d = make_dialog_126();
  return d;
}

}  // namespace qov
