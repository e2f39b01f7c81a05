// Dialog 145: eccentric force on a rectangular member of an existing A- or
// B-class building (codes 1203 and 1204; the shell adapts labels and hides
// the field the type does not read). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (a, b, h I5, l0 I9, the areas F8.1, N F8.2, M F10.3), each
// narrowed to what the result file and book print: b, h I4, a I3 and 2a F4.0 (up to 499), l0 I5 (the
// formula of eta), the areas F7.1, M F6.2.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog145_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// a = a': printed I3, and 2a' as F4.0 (up to 999 mm): up to 499 mm.
ControlSpec cover_to_bars() {
  ControlSpec s = printed_as(int_field(dlg145::kCover, K::IntegerSpin, "40", "I5"), "I3");
  s.hi = 499;
  return s;
}

DialogSpec make_dialog_145() {
  using namespace dlg145;
  DialogSpec d;
  d.id = 145;
  d.title = "QOV-1203 A、B类建筑矩形柱偏心受压柱承载力复核";
  d.height = 300;
  d.controls = join({
      member_head("构件"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(int_field(kWidth, K::IntegerEdit, "400", "I5"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(int_field(kHeight, K::IntegerEdit, "500", "I5"), "I4"),
          c(1006, K::Label, "lo"),
          printed_as(int_field(kLength, K::IntegerEdit, "3000", "I9"), "I5"),
          c(1014, K::Label, "a=a'"),
          cover_to_bars(),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "纵筋设计值"),
          combo(kBarStrength),
          c(1063, K::GroupBox, "As/mm^2(输入)"),
          c(1020, K::Label, "As"),
          printed_as(real_field(kAs, "0.0", "(F8.1)", "F8.1"), "F7.1"),
          c(1022, K::Label, "A's"),
          printed_as(real_field(kAsp, "0.0", "(F8.1)", "F8.1"), "F7.1"),
          c(1012, K::GroupBox, "作用(输入)"),
          c(1008, K::Label, "N拉为正/kN"),
          real_field(kAxialForce, "0.00", "(F9.2)", "F8.2"),
          c(1004, K::Label, "M/kN·m"),
          // The book prints M in F6.2: a moment of 0 to 999.99 kN·m.
          printed_as(stored(bounded(c(kMoment, K::RealEdit, "0.00"), 0.0, kNoBound, "(F10.2)"), "F10.3"), "F6.2"),
          c(kSeismic, K::CheckBox, "抗震设计"),
          combo(kBuildingClass),
      },
      status_row(1105, CloseAt::Last, "计算", kResultBoxAlt),
  });
  lay_out(d, 110);
  // The layout rule knows the status frame as 1024; this dialog numbers it 1013.
  for (ControlSpec& s : d.controls)
    if (s.id == kStatusFrame) s.id = kOutputFrame;
  return d;
}

}  // namespace

const DialogSpec& dialog_145() {
  static const DialogSpec d = make_dialog_145();
  return d;
}

}  // namespace qov
