// Dialog 150: anchor group under axial tension and moment (code 1005) or
// under shear and torsion (code 1006). Placed by the layout rule; integers
// are kept in I6 records, the spacings no wider than the I4 the books print
// them in, the loads in F9.2 and shown with the two decimals that the dialog
// routine puts back. The frame of the status line is 1063 here.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog150_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

DialogSpec make_dialog_150() {
  using namespace dlg150;
  DialogSpec d;
  d.id = 150;
  d.title = "QOV-1005 锚栓拉力作用值计算";
  d.width = 387;
  d.height = 300;
  d.controls = join({
      member_head("构件名：", 1020),
      {
          c(1001, K::GroupBox, "输入信息"),
          c(1002, K::Label, "锚栓排数"),
          int_field(kRows, K::IntegerSpin, "2", "I6", 1),
          c(1005, K::Label, "锚栓列数"),
          int_field(kColumns, K::IntegerSpin, "2", "I6", 2),
          c(1008, K::Label, "列间距/mm"),
          printed_as(int_field(kColumnSpacing, K::IntegerEdit, "100", "I6"), "I4"),
          c(1006, K::Label, "排间距/mm"),
          printed_as(int_field(kRowSpacing, K::IntegerEdit, "100", "I6"), "I4"),
          c(1010, K::Label, "轴向拉力设计值N/kN"),
          real_field(kForce, "0.0", "(F8.2)", "F9.2"),
          c(1011, K::Label, "弯矩设计值M/kN·m"),
          real_field(kMoment, "0.0", "(F8.2)", "F9.2"),
          c(1014, K::Label, "扭矩设计值T/kN·m"),
          real_field(kTorsion, "0.0", "(F8.2)", "F9.2"),
          c(kNearEdge, K::CheckBox, "构件下边缘边距c＜10h"),
          sub(1016, "ef"),
      },
      status_row(2),
  });
  lay_out(d, 200);
  // The layout rule knows the status frame as 1024; this dialog numbers it 1063.
  for (ControlSpec& s : d.controls)
    if (s.id == kStatusFrame) s.id = kOutputFrame;
  return d;
}

}  // namespace

const DialogSpec& dialog_150() {
  static const DialogSpec d = make_dialog_150();
  return d;
}

}  // namespace qov
