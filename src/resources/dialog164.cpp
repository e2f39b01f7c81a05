// Dialog 164: capacity, crack width and deflection of a beam with prestressed
// CFP2300 carbon-fibre plates on its soffit by GB50608-2020 (code 522). Every
// control with its entry of the field table and the record of
// "qov522IN.TXT" that keeps it; the layout rule places them. The field ids
// are those of dialog 141 (code 519), which holds the same beam.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integer field: lo to hi as far as the I6 field of the value record holds it.
// The calculation prints b, h and b'_f in I4, a, a', h'_f and the temperature
// difference in I3, the cover in I2 and the lengths in I5 or I6: each field
// takes what its print shows.
ControlSpec whole(int id, K kind, const char* text, double lo = 0, double hi = kAnyInt) {
  return int_field(id, kind, text, "I6", lo, hi);
}

// Real field from 0 to hi (kNoBound: none) in its display format, kept in an
// F12.2 field of the value record.
ControlSpec real(int id, const char* text, const char* format, double hi) {
  return real_field(id, text, format, "F12.2", hi);
}

DialogSpec make() {
  DialogSpec d;
  d.id = 164;
  d.title = "QOV-522 P-FRP预应力碳纤维板加固梁承载力裂缝挠度计算(GB50608)";
  d.height = 300;

  // "海洋或侵蚀环境", 14 columns.
  ControlSpec environment = combo(1037);
  environment.item_columns = 14;

  d.controls = {
      c(1038, K::Label, "构件名:"),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      // Section
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      whole(1042, K::IntegerEdit, "50", 0, 9999),
      c(1004, K::Label, "h"),
      whole(1121, K::IntegerEdit, "50", 0, 9999),
      c(1005, K::Label, "a"),
      whole(1057, K::IntegerSpin, "0", 0, 999),
      c(1006, K::Label, "a'"),
      whole(1059, K::IntegerSpin, "0", 0, 999),
      c(1008, K::Label, "b'"),
      sub(1011, "f"),
      whole(1089, K::IntegerEdit, "0", 0, 9999),
      c(1012, K::Label, "h'"),
      sub(1014, "f"),
      whole(1122, K::IntegerEdit, "0", 0, 999),
      // Span and plate length
      c(1070, K::GroupBox, "长度/mm(输入)"),
      c(1016, K::Label, "计算跨度"),
      whole(1119, K::IntegerEdit, "0", 0, 99999),
      c(1018, K::Label, "张拉长度"),
      whole(1120, K::IntegerEdit, "0", 0, 99999),
      c(1020, K::Label, "锚具变形纤维内缩"),
      whole(1123, K::IntegerEdit, "0", 0, 9),
      // Bars and plate areas, cover and bar diameter
      c(1009, K::GroupBox, "As/mm^2(输入)"),
      c(1026, K::Label, "As"),
      real(1007, "0.0", "(F7.1)", kNoBound),
      c(1030, K::Label, "A's"),
      real(1015, "0.0", "(F7.1)", kNoBound),
      c(1031, K::Label, "Af"),
      real(1043, "0.0", "(F7.1)", kNoBound),
      c(1052, K::Label, "C"),
      sub(1053, "s"),
      unit(1054, "/mm"),
      whole(1090, K::IntegerSpin, "0", 0, 99),
      c(1055, K::Label, "d"),
      sub(1056, "eq"),
      unit(1058, "/mm"),
      real(1046, "0.00", "(F8.2)", 100000000.0),
      // Strengths and control stress
      c(1013, K::GroupBox, "强度/MPa(输入)"),
      c(1032, K::Label, "混凝土"),
      combo(1035),
      c(1033, K::Label, "纵筋"),
      combo(1036),
      c(1034, K::Label, "σ"),
      sub(1039, "con"),
      c(1041, K::Label, "/F"),
      sub(1044, "f"),
      real(1023, "0.00", "(F8.2)", 100000000.0),
      // Moments
      c(1077, K::GroupBox, "弯矩M/kN·m(输入)"),
      c(1045, K::Label, "标准弯矩值Mk"),
      real(1017, "0.00", "(F8.2)", 100000000.0),
      c(1047, K::Label, "自重标准值M"),
      sub(1049, "G1k"),
      real(1019, "0.00", "(F8.2)", 100000000.0),
      c(1022, K::Label, "准永久弯矩Mq"),
      real(1021, "0.00", "(F8.2)", 100000000.0),
      // Environment, temperature and the plates
      c(1068, K::GroupBox, "环境条件(输入)"),
      environment,
      c(1051, K::Label, "△T/°C"),
      whole(1086, K::IntegerSpin, "0", 0, 999),
      c(1061, K::Label, "碳纤维复板材CFP2300层数"),
      whole(1125, K::IntegerSpin, "1", 1, 3),
      c(1062, K::Label, "纤维板总厚t"),
      sub(1063, "f"),
      unit(1064, "/mm"),
      // Three decimals of a thickness such as 1.4 mm: an F12.3 field.
      real_field(1048, "0.000", "(F8.3)", "F12.3", 100000000.0),
      c(1065, K::Label, "延伸长度L"),
      sub(1066, "d"),
      unit(1069, "/mm"),
      whole(1091, K::IntegerEdit, "0"),
      // Output and buttons
      c(1024, K::GroupBox, "输出结果"),
      c(1025, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "计算"),
      c(2, K::PushButton, "关闭"),
      c(1124, K::PushButton, "打开简报"),
      c(1050, K::MultiLineEdit, "等待计算"),
  };
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_164() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
