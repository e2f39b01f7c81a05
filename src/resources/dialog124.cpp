// Dialog 124: beam flexure strengthened by prestressed high-strength wire
// ropes (P-SWR, codes 1101 design, 1102 check). Placed by the layout rule;
// the field table gives every numeric field the range its record of the
// input-data file holds (integers I6, the areas and the moment F12.2). The
// labels of the rope layout (1056, 1058, 1071, 1187) are emptied and their
// fields hidden for 1101, the moment's label 1020 and field for 1102.
#include "resources/builtin.h"
#include "resources/dialog124_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

DialogSpec make_dialog_124() {
  using namespace dlg124;
  DialogSpec d;
  d.id = 124;
  d.title = "QOV-1101 P-SWR预应力高强钢丝绳梁底加固受弯承载力设计";
  d.height = 330;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(kWidth, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(whole(kHeight, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "a"),
          printed_as(whole(kCover, K::IntegerSpin, "0"), "I3"),
          c(1018, K::Label, "a'"),
          printed_as(whole(kCoverTop, K::IntegerSpin, "0"), "I3"),
          c(1011, K::Label, "b'"),
          sub(1004, "f"),
          printed_as(whole(kFlangeWidth, K::IntegerEdit, ""), "I4"),
          c(1012, K::Label, "h'"),
          sub(1006, "f"),
          printed_as(whole(kFlangeHeight, K::IntegerEdit, "0"), "I4"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1031, K::Label, "纵筋"),
          combo(kBarSteel),
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1014, K::Label, "As0"),
          printed_as(real(kAs, "0.0", "(F9.1)", -1), "F7.1"),
          c(1022, K::Label, "A's0"),
          printed_as(real(kAsp, "0.0", "(F9.1)", -1), "F7.1"),
          c(kLoadGroup, K::GroupBox, "M和重要性(输入)"),
          c(kMomentLabel, K::Label, "M/kN·m"),
          printed_as(real(kMoment, "0.00", "(F11.2)", 1.0e8), "F7.2"),
          c(kImportant, K::CheckBox, "重要构件"),
          c(1044, K::GroupBox, "钢丝绳(输入)"),
          c(1045, K::Label, "强度Frk/MPa"),
          combo(kRopeStrength),
          c(1056, K::Label, "直径/mm"),
          combo(kRopeDiameter),
          c(1058, K::Label, "梁底钢丝绳根数"),
          whole(kSoffitRopes, K::IntegerSpin, "0"),
          c(1071, K::Label, "每梁侧钢丝绳根数"),
          whole(kSideRopes, K::IntegerSpin, "0"),
          c(1187, K::Label, "S/mm"),
          printed_as(whole(kSideSpacing, K::IntegerSpin, "0"), "I3"),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_124() {
  static const DialogSpec d = make_dialog_124();
  return d;
}

}  // namespace qov
