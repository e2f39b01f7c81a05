// Dialog 101: rectangular column strengthened by steel on its faces or
// corners. The prestressed-strut checks 305, 306, 307 and the bonded-steel
// columns 403, 404, 409 load it; each type names, blanks and hides what it
// does not use. The controls are placed by the layout rule; the field table
// gives every numeric field the range that every input-data record keeping it
// holds (integers I7; A's0 and N F9.2, the moments F11.2).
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

DialogSpec make() {
  DialogSpec d;
  d.id = 101;
  d.title = "QOV-305双侧型钢预应力撑杆加固轴心受压柱复核";
  d.width = 0;  // what the laid-out groups need
  d.height = 280;
  d.controls = {
      c(1044, K::Label, "构件名："),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      length(1086, K::IntegerEdit, "0"),
      c(1005, K::Label, "h"),
      length(1089, K::IntegerEdit, "0"),
      c(1006, K::Label, "a"),
      sub(1020, "s0"),
      c(1018, K::Label, "=a'"),
      sub(1022, "s0"),
      length(1057, K::IntegerSpin, "25"),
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
      length(1059, K::IntegerSpin, "10"),
      c(1063, K::GroupBox, "其他(输入)"),
      c(1079, K::Label, "柱计算长度lc/mm"),
      length(1042, K::IntegerEdit, "0"),
      c(1080, K::Label, "纵筋A's0/mm^2"),
      real(1007, "0.0", "(F9.1)", "F9.2"),
      c(1186, K::Label, "轴向压力N/kN"),
      real(1015, "0.00", "(F9.2)", "F9.2"),
      c(1187, K::Label, "Mm/kN·m"),
      real(1017, "0.00", "(F9.2)", "F11.2"),
      c(1188, K::Label, "Mn/Mm"),
      signed_real(1019, "0.00", "(F9.2)", "F11.2"),
      c(1049, K::Label, "撑杆预加的压应力σ'p/MPa"),
      length(1119, K::IntegerEdit, "50", 50),
      radio(1112, "γRE=0.8", 2),
      radio(1115, "γRE=0.75", 2),
      c(1024, K::GroupBox, "输出结果"),
      c(1025, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "计算"),
      c(1124, K::PushButton, "打开简报"),
      c(2, K::PushButton, "关闭"),
      c(1050, K::MultiLineEdit, "等待计算"),
  };
  return laid_out(d, 122);
}

}  // namespace

const DialogSpec& dialog_101() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
