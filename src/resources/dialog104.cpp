// Dialog 104: beam flexure strengthened with bonded fibre sheets (code 501)
// or a prestressed fibre plate (code 518). Every control with its entry of
// the field table; the layout rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;
using i6_f12::real;
using i6_f12::whole;

// Sizes the result file and the book print in fixed widths (b, h and the
// flange as I4, the covers a and a' as I3) take only what those print.
DialogSpec make_dialog_104() {
  DialogSpec d;
  d.id = 104;
  d.title = "QOV-501粘贴纤维复合材（单向织物布）梁正截面加固设计";
  // The width the layout rule gives the controls; the full height 300.
  d.width = 540;  // the groups are laid out within it
  d.height = 300;

  // The number of layers stands inside the phrase "粘" n "层厚" t "纤维布；".
  ControlSpec layers = named(whole(1089, K::IntegerSpin, "1"), "纤维布层数");
  layers.lo = 1;
  layers.hi = 4;

  // Sheet kinds such as "芳纶纤维单向布高强 I级2100" (the plate kinds are
  // shorter).
  ControlSpec fibre = combo(1037);
  fibre.item_columns = 26;

  d.controls = join({
      member_head("构件名:"),
      {
          // Section
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          printed_as(whole(1042, K::IntegerEdit, "50"), "I4"),
          c(1004, K::Label, "h"),
          printed_as(whole(1119, K::IntegerEdit, "50"), "I4"),
          c(1005, K::Label, "a"),
          printed_as(whole(1057, K::IntegerSpin, "0"), "I3"),
          c(1006, K::Label, "a'"),
          printed_as(whole(1059, K::IntegerSpin, "0"), "I3"),
          c(1008, K::Label, "b'"),
          sub(1011, "f"),
          printed_as(whole(1086, K::IntegerEdit, "0"), "I4"),
          c(1012, K::Label, "h'"),
          sub(1014, "f"),
          printed_as(whole(1090, K::IntegerEdit, "0"), "I3"),
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1016, K::Label, "混凝土"),
          c(1035, K::ComboBox, ""),
          c(1020, K::Label, "纵筋"),
          c(1036, K::ComboBox, ""),
          // Bars
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1021, K::Label, "As0"),
          real(1007, "0.0", "(F7.1)", kNoBound),
          c(1023, K::Label, "A's0"),
          real(1015, "0.0", "(F7.1)", kNoBound),
          // Moments
          c(1077, K::GroupBox, "M或纤维布宽Bf(输入)"),
          c(1010, K::Label, "M"),
          sub(1018, "ok"),
          c(1022, K::Label, "/kN·m"),
          real(1017, "0.00", "(F8.2)", 100000000.0),
          c(1026, K::Label, "M"),
          c(1030, K::Label, "/kN·m"),
          real(1019, "0.00", "(F8.2)", 50000.0),
          // Fibre
          c(1068, K::GroupBox, "纤维材(输入)"),
          fibre,
          c(1114, K::Label, "粘"),
          layers,
          c(1116, K::Label, "层厚"),
          c(1052, K::ComboBox, ""),
          c(1117, K::Label, "纤维布；"),
          // Member, bars, seismic design
          c(1067, K::GroupBox, "结构类别"),
          radio(1110, "重要", 1),
          radio(1111, "一般", 1),
          c(1069, K::GroupBox, "钢筋布置"),
          radio(1112, "单排筋", 2),
          radio(1115, "双排筋", 2),
          c(1027, K::GroupBox, "抗震(输入)"),
          c(1060, K::CheckBox, "抗震设计"),
          c(1040, K::ComboBox, ""),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_104() {
  static const DialogSpec d = make_dialog_104();
  return d;
}

}  // namespace qov
