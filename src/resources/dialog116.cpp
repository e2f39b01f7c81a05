// Dialog 116: HPFL (steel-bar mesh in composite mortar) eccentric column,
// check with a given eccentricity (code 806). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, reals F9.2), the reals shown as fill mode puts
// them; Mn/Mm may be negative.
#include "resources/hpfl_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace hpfl_controls;

DialogSpec make_dialog_116() {
  using namespace dlg805;
  DialogSpec d;
  d.id = 116;
  d.title = "QOV-806 HPFL偏压构件加固复核（已知e0求N）";
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      column_section(),
      {
          c(1020, K::Label, "卸载后Nok/kN"),
          printed_as(real(kAxial, "(F9.2)"), "F7.2"),  // the book prints N0k in F7.2
          c(1026, K::Label, "e0/mm"),
          printed_as(real(kMoment, "(F9.1)", -1.0e15), "F6.1"),  // e = e0 + ea + ... prints e0 in F6.1
          c(1027, K::Label, "Mn/Mm"),
          real(kRatio, "(F9.2)", -1.0e15),
          c(kDeflection, K::CheckBox, "考虑柱挠曲效应"),
          c(1013, K::GroupBox, "钢筋网/mm，/mm^2(输入)"),
          c(1031, K::Label, "水平筋φ"),
          combo(kHoopDiameter),
          c(1032, K::Label, "Sh"),
          printed_as(int_field(kHoopSpacing, K::IntegerEdit, "0", "I6", 0, 9000000), "I3"),
          c(1030, K::Label, "纵筋Ase=A'se"),
          printed_as(real(kMeshArea, "(F9.1)"), "F7.1"),  // the book prints Ase in F7.1
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_116() {
  static const DialogSpec d = make_dialog_116();
  return d;
}

}  // namespace qov
