// Dialog 137: axially compressed column, enlarged by a concrete jacket
// (codes 108 design, 109 check) or with replaced concrete (201 thickness,
// 202 grade, 203 check); the ferrocement types 803 and 804 use the fields
// hidden for these. The controls are placed by the layout rule; the field
// table gives every numeric field the range that every record of the
// input-data files holds: integers I6 (803, 804; I7 elsewhere), reals F9.2
// (803, 804; A's0 F9.1 and N F11.2 elsewhere).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: as far as the I6 field of the input-data
// record of 803 and 804 holds them (the other types' I7 holds more).
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I6"); }

DialogSpec make_dialog_137() {
  DialogSpec d;
  d.id = 137;
  d.title = "QOV-108增大截面法加固轴心受压柱设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  d.controls = join({
      member_head("构件名：", 1014),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "既有b"),
          sub(1004, "1"),
          printed_as(length(1059, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "既有h"),
          sub(1031, "1"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          widest(c(1006, K::Label, "增大后b"), "砂浆厚tm"),  // 803, 804 (202, 203: 置换厚度)
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1008, K::Label, "增大后h"),
          printed_as(length(1119, K::IntegerEdit, "0"), "I4"),
          c(1010, K::Label, "倒角半径r"),
          length(1120, K::IntegerSpin, "0"),
          c(1012, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "既有混凝土"),
          combo(1035),
          c(1075, K::Label, "既有纵筋"),
          combo(1040),
          c(1072, K::Label, "后浇混凝土"),
          combo(1036),
          c(1039, K::Label, "新配纵筋网"),
          combo(1051),
          c(1085, K::Label, "新配横筋网"),
          combo(1052),
          c(1013, K::GroupBox, "其他输入"),
          c(1079, K::Label, "计算长度/mm"),
          length(1042, K::IntegerEdit, "0"),
          c(1078, K::Label, "既有A's0/mm^2"),
          real_field(1007, "0.0", "(F9.1)", "F9.2"),
          widest(c(1080, K::Label, "轴心压力N/kN"), "加固前压力No/kN"),  // 803, 804 (109: 补配A"s/mm^2)
          real_field(1015, "0.00", "(F9.2)", "F9.2"),
          c(1187, K::Label, "纵向网筋A'se/mm^2"),
          real_field(1017, "0.0", "(F9.1)", "F9.2"),
          c(1186, K::Label, "横筋φ/mm"),
          combo(1054),
          c(1188, K::Label, "sh/mm"),
          length(1090, K::IntegerEdit, "0"),
          c(1011, K::Label, "注：b1=b=0 为圆柱增大截面"),
      },
      status_row(),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_137() {
  static const DialogSpec d = make_dialog_137();
  return d;
}

}  // namespace qov
