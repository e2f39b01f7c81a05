// Dialog 153: HPFL (steel-bar mesh in composite mortar) eccentric column,
// strengthening design (code 805). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, reals F9.2), the reals shown as fill mode puts
// them; the moments may be negative.
#include "resources/hpfl_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace hpfl_controls;

DialogSpec make_dialog_153() {
  using namespace dlg805;
  DialogSpec d;
  d.id = 153;
  d.title = "QOV-805 HPFL偏压矩形柱加固设计";
  d.height = 300;
  d.controls = join({
      member_head("构件名："),
      column_section(),
      {
          c(1020, K::Label, "轴力N/kN"),
          printed_as(real(kAxial, "(F9.2)"), "F7.2"),  // the book prints N in F7.2
          c(1026, K::Label, "弯矩Mm/kN·m"),
          printed_as(real(kMoment, "(F9.2)", -1.0e15), "F7.2"),  // and Mm in F7.2
          c(1027, K::Label, "弯矩Mn/kN·m"),
          real(kRatio, "(F9.2)", -1.0e15),
          c(1030, K::Label, "加固前Nok/kN"),
          real(kMeshArea, "(F9.1)"),
          c(kDeflection, K::CheckBox, "考虑柱挠曲效应"),
          c(kSeismic, K::CheckBox, "抗震设计"),
          combo(kBuildingClass),
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_153() {
  static const DialogSpec d = make_dialog_153();
  return d;
}

}  // namespace qov
