// Dialog 131: shear of a rectangular column strengthened with closed hoops
// of bonded fibre sheet, design (code 508: the shear force V) and check (code
// 509: the fibre amount Af/sf in the same field). The controls are placed by
// the layout rule at the small height 145; integers are kept in I6 records,
// N and V (or Af/sf) in F12.3, and held to what the book prints of them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// An integer field kept in I6 and printed by the calculation with `printed`.
ControlSpec integer(int id, K kind, const char* text, const char* printed) {
  return printed_as(int_field(id, kind, text, "I6"), printed);
}

DialogSpec make_dialog_131() {
  DialogSpec d;
  d.id = 131;
  d.title = "QOV-508粘贴纤维复合材法受压构件斜截面加固设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  // N is signed (tension negative): its range is what the record and the
  // book's F9.2 of |N| hold.
  ControlSpec N = c(1007, K::RealEdit, "0.00");
  N.format = "(F9.2)";
  hold_in_record(N, "F12.3");
  N = printed_as(N, "F9.2");
  ControlSpec kinds = combo(1051);
  kinds.item_columns = 26;
  d.controls = join({
      member_head("构件名:"),
      {
          // Section and clear height
          c(1001, K::GroupBox, "尺寸(输入)"),
          c(1201, K::Label, "b/mm"),
          integer(1086, K::IntegerEdit, "400", "I4"),
          c(1202, K::Label, "h/mm"),
          integer(1089, K::IntegerEdit, "400", "I4"),
          c(1203, K::Label, "a/mm"),
          integer(1042, K::IntegerSpin, "40", "I3"),
          c(1204, K::Label, "柱净高/mm"),
          integer(1059, K::IntegerEdit, "0", "I4"),
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1205, K::Label, "混凝土"),
          combo(1035),
          c(1206, K::Label, "箍筋"),
          combo(1036),
          // Stirrups
          c(1063, K::GroupBox, "箍筋(输入)"),
          c(1207, K::Label, "φ/mm"),
          combo(1039),
          c(1208, K::Label, "肢数"),
          integer(1057, K::IntegerSpin, "0", "I2"),
          c(1209, K::Label, "s/mm"),
          combo(1037),
          // Fibre sheet
          c(1068, K::GroupBox, "纤维品种(输入)"),
          kinds,
          c(1103, K::CheckBox, "重要构件"),
          // Actions
          c(1013, K::GroupBox, "作用或Af/sf(输入)"),
          c(1210, K::Label, "N/kN(压为正)"),
          N,
          widest(c(1018, K::Label, "Vy/kN"), "Af/sf(mm)"),  // 509
          printed_as(real_field(1015, "0.000", "(F9.3)", "F12.3"), "F9.2"),
          c(1060, K::CheckBox, "抗震设计"),
          combo(1040),
      },
      status_row(),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_131() {
  static const DialogSpec d = make_dialog_131();
  return d;
}

}  // namespace qov
