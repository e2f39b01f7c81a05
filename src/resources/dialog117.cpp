// Dialog 117: a large-eccentricity column strengthened with fibre sheet on
// its tension face, design (code 510) and check (code 511). Every control
// with its entry of the field table and the record of "qov510IN.TXT" that
// keeps it, narrowed to what the result file and the book print (b, h I4; a
// up to 499 by 2a' F4.0; As0 F7.1; N or e0 F8.2; the moments F9.2); the layout rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integer field from 0, kept in an I7 field of the value record.
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I7"); }

// Real field from lo up, in its display format, kept in an F12.2 field of
// the value record (which narrows both ends to what it holds).
ControlSpec real(int id, const char* text, double lo) {
  return stored(bounded(c(id, K::RealEdit, text), lo, 1.0e15, "(F8.2)"), "F12.2");
}

// a = a': printed I3, and 2a' as F4.0 (up to 999 mm): up to 499 mm.
ControlSpec cover_to_bars() {
  ControlSpec s = length(1057, K::IntegerSpin, "40");
  s.hi = 499;
  return s;
}

DialogSpec make_dialog_117() {
  DialogSpec d;
  d.id = 117;
  d.title = "QOV-510粘贴纤维复合材法大偏心受压构件正截面加固设计";
  d.height = 300;

  // "碳纤维单向布高强 II级3000" and the other sheet kinds, 26 columns.
  ControlSpec fibre = combo(1051);
  fibre.item_columns = 26;

  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "既有b"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "既有h"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I4"),
          c(1006, K::Label, "a=a'"),
          cover_to_bars(),
          c(1012, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "既有混凝土"),
          combo(1035),
          c(1075, K::Label, "既有纵筋"),
          combo(1036),
          c(1063, K::GroupBox, "其他输入"),
          c(1079, K::Label, "柱计算长度lc/mm"),
          length(1042, K::IntegerEdit, "0"),
          c(1080, K::Label, "As0=A's0/mm^2"),
          printed_as(stored(bounded(c(1007, K::RealEdit, "0.0"), 0, kNoBound, "(F8.1)"), "F12.2"), "F7.1"),
          widest(c(1186, K::Label, "轴压力N/kN"), "偏心距e0/mm"),  // 511
          printed_as(real(1015, "0.00", 0), "F8.2"),
          c(1187, K::Label, "弯矩Mm/kN·m"),
          printed_as(real(1017, "0.00", -1.0e15), "F9.2"),
          c(1188, K::Label, "弯矩Mn/kN·m"),
          printed_as(real(1019, "0.00", -1.0e15), "F9.2"),
          c(1103, K::CheckBox, "抗震设计"),
          combo(1040),
          c(1060, K::CheckBox, "重要构件"),
          c(1068, K::GroupBox, "纤维品种(输入)"),
          fibre,
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_117() {
  static const DialogSpec d = make_dialog_117();
  return d;
}

}  // namespace qov
