// Dialog 138: shear of a column enlarged on all sides by a reinforced
// concrete jacket (codes 113 rectangular design, 114 rectangular check, 121
// circular check). The controls are placed by the layout rule; the field
// table gives every numeric field the range its record in the input-data file
// holds (integers I6, reals F12.2).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: from `lo` to 2147483647, as far as the I6
// field of the input-data record holds it.
ControlSpec whole(int id, K kind, const char* text, double lo = 0) {
  return int_field(id, kind, text, "I6", lo);
}

// Reals shown as (F8.2) from `lo`, no upper bound but what the F12.2 field of
// the input-data record and the display hold.
ControlSpec real(int id, double lo) {
  return stored(bounded(c(id, K::RealEdit, "0.00"), lo, lo - 1, "(F8.2)"), "F12.2");
}

DialogSpec make_dialog_138() {
  DialogSpec d;
  d.id = 138;
  d.title = "QOV-113对称增大截面柱受剪承载力设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  ControlSpec seismic = c(1060, K::CheckBox, "抗震设计");
  seismic.checked = 0;
  d.controls = join({
      member_head("构件名:", 1010),
      {
          c(1001, K::GroupBox, "尺寸/mm（输入）"),
          c(1002, K::Label, "b"),
          sub(1031, "1"),
          whole(1089, K::IntegerEdit, "0"),
          widest(c(1005, K::Label, "h"), "D"),  // 121
          sub(1006, "1"),
          whole(1119, K::IntegerEdit, "0"),
          c(1080, K::Label, "b"),
          sub(1073, "2"),
          printed_as(whole(1090, K::IntegerEdit, "0"), "I4"),
          widest(c(1038, K::Label, "h"), "D"),  // 121
          sub(1008, "2"),
          printed_as(whole(1120, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "a"),
          sub(1018, "1"),
          c(1020, K::Label, "=a'"),
          sub(1022, "1"),
          printed_as(whole(1057, K::IntegerSpin, "0"), "I3"),
          c(1030, K::Label, "a=a'"),
          printed_as(whole(1059, K::IntegerSpin, "0"), "I3"),
          c(1032, K::Label, "Hn"),
          printed_as(whole(1042, K::IntegerEdit, "0"), "I5"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1033, K::Label, "原混凝土"),
          combo(1035),
          c(1034, K::Label, "新混凝土"),
          combo(1036),
          c(1041, K::Label, "原钢筋"),
          combo(1039),
          c(1043, K::Label, "新钢筋"),
          combo(1052),
          seismic,
          c(1044, K::Label, "抗震"),
          combo(1040),
          c(1012, K::GroupBox, "箍筋配置/mm(输入)"),
          c(1045, K::Label, "φ"),
          sub(1046, "1"),
          combo(1054),
          c(1047, K::Label, "肢数"),
          sub(1048, "1"),
          // Stirrup legs: Asv = legs x bar area prints in F6.1 (9 legs of 16 mm).
          printed_as(whole(1086, K::IntegerSpin, "2", 2), "I1"),
          c(1055, K::Label, "s"),
          sub(1056, "1"),
          combo(1074),
          c(1079, K::Label, "φ"),
          sub(1187, "2"),
          combo(1061),
          c(1085, K::Label, "s"),
          sub(1186, "2"),
          combo(1076),
          c(1188, K::Label, "肢数"),
          sub(1011, "2"),
          c(1049, K::Label, "=2"),
          c(1063, K::GroupBox, "作用/kN(输入)"),
          c(1058, K::Label, "N"),
          real(1017, -1000),
          c(1062, K::Label, "△N"),
          real(1019, -10000),
          c(1071, K::Label, "V"),
          real(1021, -1e15),
      },
      status_row(1105, CloseAt::BeforeReport),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_138() {
  static const DialogSpec d = make_dialog_138();
  return d;
}

}  // namespace qov
