// Dialog 135: rectangular column under eccentric compression enlarged on one
// side (codes 116 on the tension side, 117 on the compression side). The
// controls are placed by the layout rule; the field table gives every numeric
// field the range its record in the input-data file holds (integers I6, reals
// F9.2 shown as F6.1, within what the display shows); the heights h and h1
// within the I4 the book prints them in.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: from `lo` to 2147483647, as far as the I6 field
// of the input-data record holds it.
ControlSpec length(int id, K kind, const char* text, double lo = 0) {
  return int_field(id, kind, text, "I6", lo);
}

// Reals of the field table: shown as F6.1 and kept as F9.2. The record's
// second decimal rounds once more in the display, so the bounds are the
// display's own: from `lo` (0 or -999.9) up to 9999.9, in single precision.
ControlSpec real(int id, float lo) {
  return stored(bounded(c(id, K::RealEdit, "0.0"), static_cast<double>(lo),
                        static_cast<double>(9999.9f), "(F6.1)"),
                "F9.2");
}

DialogSpec make_dialog_135() {
  DialogSpec d;
  d.id = 135;
  d.title = "QOV-116 大偏压柱受拉侧增大截面加固受压弯承载力设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  ControlSpec seismic = c(1060, K::CheckBox, "抗震设计");
  seismic.checked = 0;
  d.controls = join({
      member_head("构件名：", 1018),
      {
          c(1001, K::GroupBox, "尺寸/mm"),
          c(1002, K::Label, "b"),
          printed_as(length(1089, K::IntegerEdit, "500"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(length(1119, K::IntegerEdit, "500"), "I4"),
          c(1006, K::Label, "a'"),
          sub(1030, "1"),
          c(1032, K::Label, "=a'"),
          sub(1038, "1"),
          printed_as(length(1042, K::IntegerSpin, "10", 10), "I3"),
          c(1009, K::GroupBox, "加固后"),
          c(1008, K::Label, "h"),
          sub(1016, "1"),
          printed_as(length(1057, K::IntegerEdit, "500"), "I4"),
          c(1010, K::Label, "d"),
          c(1188, K::Label, "，"),
          printed_as(length(1059, K::IntegerSpin, "10", 10), "I3"),
          c(1012, K::GroupBox, "强度N/mm^2"),
          c(1011, K::Label, " 原混凝土"),
          combo(1035),
          c(1041, K::Label, " 新混凝土"),
          combo(1039),
          c(1014, K::Label, "原有纵筋"),
          combo(1036),
          c(1022, K::Label, "新加纵筋"),
          combo(1037),
          c(1063, K::GroupBox, "内力(输入)"),
          unit(1031, "N/kN"),
          real(1017, -999.9f),
          unit(1045, "Mm/kN·m"),
          real(1019, -999.9f),
          unit(1044, "Mn/kN·m"),
          real(1021, -999.9f),
          seismic,
          combo(1040),
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1020, K::Label, "Aso=A'so"),
          real(1007, 0.0f),
          c(1067, K::GroupBox, "柱高/mm(输入)"),
          c(1004, K::Label, "lc"),
          length(1086, K::IntegerEdit, "5000"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  return laid_out(d, 130);
}

}  // namespace

const DialogSpec& dialog_135() {
  static const DialogSpec d = make_dialog_135();
  return d;
}

}  // namespace qov
