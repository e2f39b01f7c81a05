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
DialogSpec make() {
  using namespace dlghpfl;
  DialogSpec d;
  d.id = 126;
  d.title = "QOV-801HPFL梁正截面加固复核";
  d.height = 300;
  d.controls = join({
      member_head("构件名"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "50"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "50"), "I4"),
          c(1016, K::Label, "a"),
          printed_as(whole(kCover, K::IntegerSpin, "0"), "I3"),
          c(1018, K::Label, "a'"),
          printed_as(whole(kCoverTop, K::IntegerSpin, "0"), "I3"),
          c(1011, K::Label, "b'"),
          sub(1004, "f"),
          printed_as(whole(kFlangeWidth, K::IntegerEdit, "0"), "I4"),
          c(1012, K::Label, "h'"),
          sub(1056, "f"),
          printed_as(whole(kFlangeHeight, K::IntegerEdit, "0"), "I4"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          c(kConcrete, K::ComboBox, ""),
          c(1031, K::Label, "纵筋"),
          c(kBarSteel, K::ComboBox, ""),
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1014, K::Label, "As0"),
          real(kAs, "0.0", "(F9.1)", -1),
          c(1022, K::Label, "A's0"),
          real(kAsp, "0.0", "(F9.1)", -1),
          c(1077, K::GroupBox, "作用弯矩M(输入)"),
          c(1023, K::Label, "M"),
          sub(1026, "ok"),
          unit(1027, "/kN·m"),
          real(kMoment, "0.00", "(F11.2)", 1.0e8),
          unit(1020, "M/kN·m"),
          real(kMoment2, "0.00", "(F11.2)", 50000),
          c(1044, K::GroupBox, "钢筋网片(输入)"),
          c(1045, K::Label, "强度/MPa"),
          c(kMeshSteel, K::ComboBox, ""),
          c(1046, K::Label, "直径/mm"),
          c(kMeshDiameter, K::ComboBox, ""),
          c(1047, K::GroupBox, "网筋间距(输入)"),
          c(1048, K::Label, "梁底/mm"),
          whole(kSoffitMesh, K::IntegerSpin, "10", 2),
          c(1049, K::Label, "梁侧/mm"),
          whole(kSideMesh, K::IntegerSpin, "10", 2),
          c(1053, K::GroupBox, "砂浆(输入)"),
          c(1058, K::Label, "强度/MPa"),
          c(kMortar, K::ComboBox, ""),
          c(1051, K::Label, "厚度/mm"),
          whole(kSideSpacing, K::IntegerSpin, "30"),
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
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
