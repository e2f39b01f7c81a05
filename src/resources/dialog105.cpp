// Dialog 105: rectangular column under eccentric compression enlarged on its
// sides (codes 110 symmetric design, 111 asymmetric design, 112 check for a
// given e0). The controls are placed by the layout rule; the field table
// gives every numeric field the range its record in the input-data file
// holds (integers I6, reals F12.2); the sizes b1, h1 and h within the I4
// the book prints them in.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: 0 to 2147483647, as far as the I6 field of the
// input-data record holds it.
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I6"); }

// Reals of the field table: from `lo`, no upper bound but what the F12.2
// field of the input-data record and the display hold.
ControlSpec real(int id, const char* format, double lo = 0) {
  return stored(bounded(c(id, K::RealEdit, "0.0"), lo, lo - 1, format), "F12.2");
}
// A bar area, shown with one decimal as the routines fill it (F7.1): at
// most 99999.9 as the field holds it (in single precision), which the
// record's two decimals keep. (A face of a large jacketed column may ask
// more than 9999.9 mm2, and its check must take what the design asks.)
ControlSpec bar_area(int id) {
  return stored(bounded(c(id, K::RealEdit, "0.0"), 0, static_cast<double>(99999.9f), "(f7.1)"),
                "F12.2");
}

DialogSpec make_dialog_105() {
  DialogSpec d;
  d.id = 105;
  d.title = "QOV-110增大截面法偏心受压正截面加固设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  ControlSpec seismic = c(1060, K::CheckBox, "抗震设计");
  seismic.checked = 0;
  d.controls = join({
      member_head("构件名：", 1010),
      {
          c(1038, K::Label, "对称配筋As0=A's0"),
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          sub(1004, "1"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          sub(1006, "1"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1008, K::Label, "b"),
          printed_as(length(1119, K::IntegerEdit, "0"), "I4"),
          c(1011, K::Label, "h"),
          printed_as(length(1090, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "d=d'"),
          printed_as(length(1057, K::IntegerSpin, "0"), "I3"),
          c(1018, K::Label, "a=a'"),
          printed_as(length(1059, K::IntegerSpin, "0"), "I3"),
          c(1020, K::Label, "Lc"),
          length(1042, K::IntegerEdit, "0"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1031, K::Label, "原混凝土"),
          combo(1035),
          c(1032, K::Label, "新混凝土"),
          combo(1036),
          c(1033, K::Label, "原钢筋"),
          combo(1039),
          c(1034, K::Label, "新钢筋"),
          combo(1052),
          seismic,
          c(1041, K::Label, "抗震"),
          combo(1040),
          c(1012, K::GroupBox, "纵筋面积/mm^2(输入)"),
          c(1044, K::Label, "A"),
          sub(1045, "s0"),
          bar_area(1007),
          c(1055, K::Label, "A"),
          c(1072, K::Label, "'"),
          sub(1056, "s0"),
          bar_area(1015),
          c(1079, K::Label, "A"),
          sub(1085, "s"),
          bar_area(1023),
          c(1078, K::Label, "A"),
          c(1186, K::Label, "'"),
          sub(1075, "s"),
          bar_area(1043),
          c(1063, K::GroupBox, "作用或e0(输入)"),
          widest(c(1014, K::Label, "N/kN"), "e0/mm"),  // 112
          printed_as(real(1017, "(F9.2)"), "F8.2"),
          c(1058, K::Label, "Mm/kN·m"),
          // Mm and Mn: the result file of 110 and 111 prints them in F8.2.
          printed_as(real(1019, "(F9.2)", -1), "F8.2"),
          c(1071, K::Label, "Mn/kN·m"),
          printed_as(real(1021, "(F9.2)", -1e15), "F8.2"),
      },
      status_row(1105, CloseAt::BeforeReport),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_105() {
  static const DialogSpec d = make_dialog_105();
  return d;
}

}  // namespace qov
