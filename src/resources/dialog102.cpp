// Dialog 102: beam flexure strengthened by enlarging the section on its
// tension side (codes 101 design, 102 check). The controls are placed by the
// layout rule; the field table gives every numeric field the range its record
// in the input-data file holds (integers I7, reals F12.1).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: 0 to 2147483647, as far as the I7 field of the
// input-data record holds it; the sizes further to what the result file and
// the book print them with (b, h01, h and b'f as I4, h'f, a and a' as I3).
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I7"); }

// Reals of the field table: from 0, no upper bound but what the F12.1 field
// of the input-data record and the display hold.
ControlSpec real(int id, const char* text, const char* format) {
  return real_field(id, text, format, "F12.1");
}

DialogSpec make_dialog_102() {
  DialogSpec d;
  d.id = 102;
  d.title = "QOV-101增大截面法受弯构件正截面加固设计";
  d.width = 478;  // the groups are laid out within it
  d.height = 300;
  ControlSpec seismic = c(1060, K::CheckBox, "抗震设计");
  seismic.checked = 0;
  d.controls = join({
      member_head("构件名:", 1010),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "梁宽b"),
          printed_as(length(1059, K::IntegerEdit, "50"), "I4"),
          c(1005, K::Label, "加固前h"),
          sub(1006, "01"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          c(1008, K::Label, "加固后h"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1016, K::Label, "翼缘宽b'"),
          sub(1020, "f"),
          printed_as(length(1119, K::IntegerEdit, "0"), "I4"),
          c(1018, K::Label, "翼缘高h'"),
          sub(1022, "f"),
          printed_as(length(1090, K::IntegerEdit, "0"), "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "既有混凝土"),
          c(1035, K::ComboBox, ""),
          c(1075, K::Label, "既有纵筋"),
          c(1036, K::ComboBox, ""),
          c(1039, K::Label, "新增纵筋"),
          c(1037, K::ComboBox, ""),
          c(1063, K::GroupBox, "加固后尺寸/mm(输入)"),
          c(1011, K::Label, "a"),
          printed_as(length(1057, K::IntegerSpin, "25"), "I3"),
          c(1014, K::Label, "a'"),
          printed_as(length(1042, K::IntegerSpin, "25"), "I3"),
          c(1012, K::GroupBox, "纵筋As，作用M(输入)"),
          c(1004, K::Label, "原A'"),
          c(1041, K::Label, "s0/mm^2"),
          real(1007, "0.0", "(f7.1)"),
          c(1031, K::Label, "原As0/mm^2"),
          real(1015, "0.0", "(f7.1)"),
          c(1032, K::Label, "弯矩Mok/kN·m"),
          real(1017, "0.0", "(F8.1)"),
          c(1038, K::Label, "弯矩M/kN·m"),
          real(1019, "0.0", "(F9.1)"),
          seismic,
          c(1040, K::ComboBox, ""),
      },
      status_row(1105, CloseAt::BeforeReport),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_102() {
  static const DialogSpec d = make_dialog_102();
  return d;
}

}  // namespace qov
