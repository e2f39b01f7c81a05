// Dialog 101: rectangular column strengthened by steel on its faces or
// corners. The prestressed-strut checks 305, 306, 307 and the bonded-steel
// columns 403, 404, 409 load it; each type names, blanks and hides what it
// does not use. The field table
// gives every numeric field the range that every input-data record keeping it
// holds (integers I7; A's0 and N F9.2, the moments F11.2), and a_s and
// sigma'p the range their book lines print (I3, I4).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: lo to 2147483647, as far as the I7 field of
// the input-data records holds it.
ControlSpec length(int id, K kind, const char* text, double lo = 0) {
  return int_field(id, kind, text, "I7", lo);
}

// Reals from 0 up: what the record and the display hold.
ControlSpec real(int id, const char* text, const char* format, const char* record) {
  return real_field(id, text, format, record);
}

// A real of either sign: what the record and the display hold.
ControlSpec signed_real(int id, const char* text, const char* format, const char* record) {
  ControlSpec s = c(id, K::RealEdit, text);
  s.format = format;
  return stored(s, record);
}

DialogSpec make_dialog_101() {
  DialogSpec d;
  d.id = 101;
  d.title = "QOV-305双侧型钢预应力撑杆加固轴心受压柱复核";
  d.width = 665;
  d.height = 280;
  d.controls = join({
      member_head("构件名：", 1044),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1006, K::Label, "a"),
          sub(1020, "s0"),
          c(1018, K::Label, "=a'"),
          sub(1022, "s0"),
          printed_as(length(1057, K::IntegerSpin, "25"), "I3"),  // a_s, printed I3
          c(1012, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "混凝土"),
          combo(1035),
          c(1075, K::Label, "纵筋"),
          combo(1036),
          c(1009, K::GroupBox, "方法(输入)"),
          radio(1110, "横向张拉"),
          radio(1111, "顶升法"),
          c(1060, K::CheckBox, "抗震设计"),
          combo(1040),
          c(1013, K::GroupBox, "钢材(输入)"),
          c(1078, K::Label, "钢号"),
          combo(1037),
          c(1085, K::Label, "型号"),
          combo(1039),
          c(1008, K::Label, "设a"),
          sub(1011, "a"),
          unit(1010, "/mm"),
          printed_as(length(1059, K::IntegerSpin, "10"), "I3"),  // a_a, printed I3
          c(1063, K::GroupBox, "其他(输入)"),
          c(1079, K::Label, "柱计算长度lc/mm"),
          printed_as(length(1042, K::IntegerEdit, "0"), "I5"),  // l0, printed I5
          c(1080, K::Label, "纵筋A's0/mm^2"),
          printed_as(real(1007, "0.0", "(F9.1)", "F9.2"), "F7.1"),
          c(1186, K::Label, "轴向压力N/kN"),
          printed_as(real(1015, "0.00", "(F9.2)", "F9.2"), "F8.2"),
          c(1187, K::Label, "Mm/kN·m"),
          real(1017, "0.00", "(F9.2)", "F11.2"),
          c(1188, K::Label, "Mn/Mm"),
          signed_real(1019, "0.00", "(F9.2)", "F11.2"),
          c(1049, K::Label, "撑杆预加的压应力σ'p/MPa"),
          printed_as(length(1119, K::IntegerEdit, "50", 50), "I4"),  // sigma'p, printed I4
          radio(1112, "γRE=0.8", 2),
          radio(1115, "γRE=0.75", 2),
      },
      status_row(2),
  });
  // The groups stand in one row right of the preview at the small height
  // 122 (the layout rule would stack them wider than a screen); the member
  // name, the preview, the status row and the result box follow the rule.
  const struct {
    int id, x, y, w, h;
  } placed[] = {
      // Section
      {1001, 129, 2, 90, 60}, {1002, 134, 15, 10, 12}, {1086, 146, 13, 68, 14},
      {1005, 134, 30, 10, 12}, {1089, 146, 28, 68, 14}, {1006, 134, 45, 6, 12},
      {1020, 140, 50, 10, 9}, {1018, 150, 45, 14, 12}, {1022, 164, 50, 10, 9},
      {1057, 176, 43, 38, 14},
      // Strengths
      {1012, 221, 2, 95, 47}, {1071, 226, 15, 30, 12}, {1035, 258, 13, 53, 120},
      {1075, 226, 30, 30, 12}, {1036, 258, 28, 53, 120},
      // Steel
      {1013, 318, 2, 105, 62}, {1078, 323, 15, 20, 12}, {1037, 347, 13, 71, 120},
      {1085, 323, 30, 20, 12}, {1039, 347, 28, 71, 120}, {1008, 323, 45, 14, 12},
      {1011, 337, 50, 6, 9}, {1010, 344, 45, 18, 12}, {1059, 365, 43, 53, 14},
      // Other input, the prestress below it
      {1063, 425, 2, 145, 90}, {1079, 430, 15, 72, 12}, {1042, 503, 13, 62, 14},
      {1080, 430, 30, 72, 12}, {1007, 503, 28, 62, 14}, {1186, 430, 45, 72, 12},
      {1015, 503, 43, 62, 14}, {1187, 430, 60, 72, 12}, {1017, 503, 58, 62, 14},
      {1188, 430, 75, 72, 12}, {1019, 503, 73, 62, 14}, {1049, 430, 96, 110, 12},
      {1119, 542, 94, 28, 14},
      // Method, seismic design and the factor gamma_RE
      {1009, 572, 2, 90, 72}, {1110, 577, 14, 60, 12}, {1111, 577, 28, 60, 12},
      {1060, 577, 42, 60, 13}, {1040, 577, 56, 80, 120}, {1112, 577, 78, 60, 12},
      {1115, 577, 92, 60, 12},
  };
  for (const auto& p : placed)
    for (ControlSpec& ctl : d.controls)
      if (ctl.id == p.id) ctl.x = p.x, ctl.y = p.y, ctl.w = p.w, ctl.h = p.h;
  lay_out(d, 122);
  return d;
}

}  // namespace

const DialogSpec& dialog_101() {
  static const DialogSpec d = make_dialog_101();
  return d;
}

}  // namespace qov
