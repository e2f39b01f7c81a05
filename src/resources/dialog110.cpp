// Dialog 110: beam flexure strengthened by a bonded steel plate or bonded
// angles (codes 405 design, 406 check, 413 angles check). The controls are
// placed by the layout rule at the small height 145; the field table gives
// each numeric field the range its input-data record holds (I6 integers,
// I5 plate thickness, F11.2 reals).
#include "resources/builtin.h"
#include "resources/plate_controls.h"
#include "resources/layout.h"

#include <vector>

namespace qov {

namespace {

using namespace plate_controls;

DialogSpec make_dialog_110() {
  DialogSpec d;
  d.id = 110;
  d.title = "QOV-405粘钢板受弯梁设计";
  d.width = 600;
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1201, K::Label, "b"),
          printed_as(whole(1089, K::IntegerEdit, "50", kI6), "I4"),
          c(1202, K::Label, "h"),
          printed_as(whole(1119, K::IntegerEdit, "50", kI6), "I4"),
          c(1203, K::Label, "a"),
          printed_as(whole(1042, K::IntegerSpin, "0", kI6), "I3"),
          c(1204, K::Label, "b'"),
          sub(1205, "f"),
          printed_as(whole(1059, K::IntegerEdit, "0", kI6), "I4"),
          c(1206, K::Label, "h'"),
          sub(1207, "f"),
          printed_as(whole(1090, K::IntegerEdit, "0", kI6), "I5"),
          c(1208, K::Label, "a'"),
          printed_as(whole(1057, K::IntegerSpin, "0", kI6), "I3"),
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1210, K::Label, "混凝土"),
          combo(1035),
          c(1211, K::Label, "纵筋"),
          combo(1036),
          // Existing bars
          c(1012, K::GroupBox, "As/mm^2(输入)"),
          c(1212, K::Label, "As0"),
          real(1007, "0.0", "(F7.1)", 99999.9),
          c(1213, K::Label, "A's0"),
          real(1015, "0.0", "(F7.1)", 99999.9),
          // Moments or plate area
          c(1013, K::GroupBox, "M或Asp(输入)"),
          c(1214, K::Label, "Mok/kN·m"),
          printed_as(real(1017, "0.00", "(f8.2)", 99999.98), "F7.2"),
          widest(c(1045, K::Label, "M/kN·m"), "Asp/mm^2"),  // 406
          real(1019, "0.00", "(f8.2)", 99999.98),
          // Plate or angles
          c(1063, K::GroupBox, "加固用钢板或角钢参数(输入)"),
          c(1215, K::Label, "钢号"),
          combo(1037),
          c(1216, K::Label, "A'"),
          sub(1217, "sp"),
          c(1218, K::Label, "/mm^2"),
          printed_as(real(1021, "0.0", "(f7.1)", 99999.9), "F7.2"),
          c(1032, K::Label, "a"),
          sub(1044, "a"),
          c(1047, K::Label, "/mm"),
          printed_as(whole(1086, K::IntegerSpin, "0", kI6), "I3"),
          c(1085, K::Label, "型号"),
          combo(1039),
          c(1079, K::Label, "钢板厚tsp/mm"),
          // t_sp: I5 in the record; the result file prints it in I3, and
          // Lsp = 200 + f_sp t_sp/f_bd in F7.1 holds the plates of 99 mm
          // and less (a bonded plate is far thinner).
          printed_as(whole(1120, K::IntegerSpin, "0", 99999.0), "I2"),
          // Bars and seismic design
          c(1064, K::GroupBox, "筋布置"),
          radio(1112, "单排筋"),
          radio(1115, "双排筋"),
          c(1060, K::CheckBox, "抗震设计"),
          c(1219, K::Label, "抗震"),
          combo(1040),
      },
      status_row(),
  });
  // Every group by the layout rule, within the width of 600.
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_110() {
  static const DialogSpec d = make_dialog_110();
  return d;
}

}  // namespace qov
