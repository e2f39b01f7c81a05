// Dialog 119: rectangular member in large-eccentricity tension strengthened
// on its tension face (code 410 with a bonded steel plate; the fibre types 512
// and 513 load it as well and show the fibre kind and the member's
// importance). The controls are placed by the layout rule; the field table
// gives every numeric field the range its input-data record holds (integers
// I7, reals F11.2).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I7"); }

ControlSpec real(int id, const char* text, const char* format) {
  return real_field(id, text, format, "F11.2");
}

// a = a': printed I3, and 2a' as I3 by 410 (up to 999 mm): up to 499 mm.
ControlSpec cover_to_bars() {
  ControlSpec s = printed_as(length(1057, K::IntegerSpin, "25"), "I3");
  s.hi = 499;
  return s;
}

DialogSpec make_dialog_119() {
  DialogSpec d;
  d.id = 119;
  d.title = "QOV-410粘贴钢板加固大偏心受拉构件设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  // The sheet kinds of 512 and 513, "碳纤维单向布高强 II级3000" and the
  // others, 26 columns.
  ControlSpec fibre = combo(1051);
  fibre.item_columns = 26;

  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1006, K::Label, "a=a'"),
          cover_to_bars(),
          c(1012, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "混凝土"),
          combo(1035),
          c(1075, K::Label, "纵筋"),
          combo(1036),
          c(1078, K::Label, "钢板强度"),
          combo(1037),
          c(1063, K::GroupBox, "其他输入"),
          c(1079, K::Label, "计算长度lc/mm"),
          length(1042, K::IntegerEdit, "0"),
          c(1080, K::Label, "As0/mm^2"),
          printed_as(real(1007, "0.0", "(f9.1)"), "F7.1"),
          c(1081, K::Label, "A's0/mm^2"),
          printed_as(real(1019, "0.0", "(f9.1)"), "F7.1"),
          widest(c(1186, K::Label, "拉力N/kN"), "偏心距e0/mm"),  // 513
          printed_as(real(1015, "0.00", "(F9.2)"), "F8.2"),
          widest(c(1187, K::Label, "M/kN·m"), "纤维Af/mm^2"),  // 513
          real(1017, "0.00", "(F9.2)"),
          c(1103, K::CheckBox, "抗震设计"),
          combo(1040),
          c(1060, K::CheckBox, "重要构件"),
          c(1068, K::GroupBox, "纤维品种(输入)"),
          fibre,
          // The output frame is laid out as the status line's frame (1024), then
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  for (ControlSpec& ctl : d.controls)
    if (ctl.id == 1024) ctl.id = 1013;
  return d;
}

}  // namespace

const DialogSpec& dialog_119() {
  static const DialogSpec d = make_dialog_119();
  return d;
}

}  // namespace qov
