// Dialog 161: flexural check of a beam strengthened with one bonded
// unidirectional fibre sheet on its soffit by GB50608-2020 (code 502). Every
// control with its entry of the field table; the layout rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;
using i6_f12::real;
using i6_f12::whole;

DialogSpec make_dialog_161() {
  DialogSpec d;
  d.id = 161;
  d.title = "QOV-502粘贴纤维复合材（单向织物布）梁正截面加固复核(GB50608)";
  d.height = 300;

  // "高强型碳纤维布CFS2500" and the other products, 21 columns.
  ControlSpec fibre = combo(1037);
  fibre.item_columns = 21;
  // "海洋或侵蚀环境", 14 columns.
  ControlSpec environment = combo(1039);
  environment.item_columns = 14;

  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(1042, K::IntegerEdit, "50"), "I4"),  // b, printed I4
          c(1004, K::Label, "h"),
          printed_as(whole(1119, K::IntegerEdit, "50"), "I4"),  // h, printed I4
          c(1005, K::Label, "a"),
          whole(1057, K::IntegerSpin, "0"),
          c(1006, K::Label, "a'"),
          whole(1059, K::IntegerSpin, "0"),
          c(1008, K::Label, "b'"),
          sub(1011, "f"),
          printed_as(whole(1086, K::IntegerEdit, "0"), "I4"),  // b'f, printed I4
          c(1012, K::Label, "h'"),
          sub(1014, "f"),
          printed_as(whole(1090, K::IntegerEdit, "0"), "I4"),  // h'f, printed I4
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1016, K::Label, "混凝土"),
          c(1035, K::ComboBox, ""),
          c(1020, K::Label, "纵筋"),
          c(1036, K::ComboBox, ""),
          // Bars
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1023, K::Label, "As"),
          real(1007, "0.0", "(F7.1)", kNoBound),
          c(1026, K::Label, "A's"),
          real(1015, "0.0", "(F7.1)", kNoBound),
          // Moment and sheet width
          c(1077, K::GroupBox, "M或纤维布宽Bf(输入)"),
          c(1010, K::Label, "M"),
          sub(1018, "i"),
          unit(1022, "/kN·m"),
          real(1017, "0.00", "(F8.2)", 100000000.0),
          c(1030, K::Label, "纤维布宽/mm"),
          printed_as(whole(1121, K::IntegerEdit, "0"), "I5"),  // Bf, printed I5
          // Fibre
          c(1068, K::GroupBox, "纤维材(输入)"),
          fibre,
          c(1031, K::Label, "纤维厚t"),
          sub(1032, "f"),
          unit(1033, "/mm"),
          real_field(1021, "0.000", "(F5.3)", "F7.3"),
          c(1041, K::Label, "延伸长度L"),
          sub(1043, "d"),
          unit(1044, "/mm"),
          printed_as(whole(1120, K::IntegerEdit, "0"), "I5"),  // Ld, printed I5
          // Environment
          c(1027, K::GroupBox, "环境条件(输入)"),
          environment,
          c(1060, K::CheckBox, "抗震设计"),
          c(1040, K::ComboBox, ""),
          c(1103, K::CheckBox, "T形梁端负弯矩加固"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_161() {
  static const DialogSpec d = make_dialog_161();
  return d;
}

}  // namespace qov
