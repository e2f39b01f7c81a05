// Dialog 141: crack width and deflection of a beam with a prestressed fibre
// plate on its soffit by GB50367-2013 (code 519). Every control with its
// entry of the field table and the record of "qovbm519.TXT" that keeps it;
// the layout rule places them. Dialog 164 (code 522) holds the same beam.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integer field: lo to hi as far as the I6 field of the value record holds it.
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
  d.id = 141;
  d.title = "QOV-519预应力碳纤维复合板加固受弯构件裂缝挠度计算";
  d.height = 300;

  // "芳纶纤维板高强I级1200" and the other plate kinds, 21 columns.
  ControlSpec plate = combo(1037);
  plate.item_columns = 21;

  d.controls = {
      c(1038, K::Label, "构件名:"),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      // Section
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      whole(1042, K::IntegerEdit, "50"),
      c(1004, K::Label, "h"),
      whole(1121, K::IntegerEdit, "50"),
      c(1005, K::Label, "a"),
      whole(1057, K::IntegerSpin, "0"),
      c(1006, K::Label, "a'"),
      whole(1059, K::IntegerSpin, "0"),
      c(1008, K::Label, "b'"),
      sub(1011, "f"),
      whole(1089, K::IntegerEdit, "0"),
      c(1012, K::Label, "h'"),
      sub(1014, "f"),
      whole(1122, K::IntegerEdit, "0"),
      // Span and plate length
      c(1070, K::GroupBox, "长度/mm(输入)"),
      c(1016, K::Label, "计算跨度"),
      whole(1119, K::IntegerEdit, "0"),
      c(1018, K::Label, "张拉长度"),
      whole(1120, K::IntegerEdit, "0"),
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
      whole(1090, K::IntegerSpin, "0"),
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
      c(1045, K::Label, "标准组合值Mk"),
      real(1017, "0.00", "(F8.2)", 100000000.0),
      c(1047, K::Label, "自重标准值M"),
      sub(1049, "G1k"),
      real(1019, "0.00", "(F8.2)", 100000000.0),
      // Plate, member and temperature
      c(1068, K::GroupBox, "纤维板(输入)"),
      plate,
      c(1103, K::CheckBox, "重要构件"),
      c(1060, K::CheckBox, "重复荷载"),
      c(1051, K::Label, "△T/°C"),
      whole(1086, K::IntegerSpin, "0"),
      // Anchor
      c(1067, K::GroupBox, "锚具类型"),
      radio(1110, "平板"),
      radio(1111, "波形"),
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

const DialogSpec& dialog_141() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
