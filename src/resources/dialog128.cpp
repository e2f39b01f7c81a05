// Dialog 128: check of a rectangular column under eccentric compression whose
// concrete on the compression side is replaced to a given depth (code 205).
// The controls are placed by the layout rule; the field table gives every
// numeric field the range its record in the input-data file holds (sizes and
// the depth I5, the length I7, the bars F12.1, e0 F12.2, Mn/Mm F12.3). e0 is
// held to 5000 mm: the calculation prints ei = e0 + ea (ea up to h/30 of an
// I5 height) and Cm eta_ns e0 + ea as F6.1, which then keep room for the
// additional eccentricity and the second-order factor.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec real(int id, const char* format, const char* record) {
  return stored(bounded(c(id, K::RealEdit, "0.0"), 0, -1, format), record);
}

DialogSpec make_dialog_128() {
  DialogSpec d;
  d.id = 128;
  d.title = "QOV-205置换混凝土法矩形柱偏心受压柱承载力复核";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  d.controls = {
      c(1010, K::Label, "构件名:"),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      printed_as(int_field(1086, K::IntegerEdit, "0", "I5"), "I4"),
      c(1004, K::Label, "h"),
      printed_as(int_field(1089, K::IntegerEdit, "0", "I5"), "I4"),
      c(1005, K::Label, "lc"),
      int_field(1057, K::IntegerEdit, "0", "I7"),
      c(1006, K::Label, "a (mm)"),
      printed_as(int_field(1042, K::IntegerSpin, "40", "I5"), "I3"),  // a, printed I3
      c(1009, K::GroupBox, "强度(输入)"),
      c(1008, K::Label, "混凝土"),
      combo(1035),
      c(1011, K::Label, "纵筋"),
      combo(1036),
      c(1063, K::GroupBox, "As/mm^2(输入)"),
      c(1014, K::Label, "As0"),
      printed_as(real(1017, "(F8.1)", "F12.1"), "F7.1"),
      c(1016, K::Label, "A's0"),
      printed_as(real(1019, "(F8.1)", "F12.1"), "F7.1"),
      c(1012, K::GroupBox, "作用或e0(输入)"),
      c(1018, K::Label, "e0/mm"),
      stored(bounded(c(1015, K::RealEdit, "0.0"), 0, 5000.0, "(F7.1)"), "F12.2"),
      c(1020, K::Label, "Mn/Mm"),
      stored(bounded(c(1021, K::RealEdit, "0.0"), -1.0, 3046.0, "(F10.3)"), "F12.3"),
      c(1067, K::GroupBox, "置换用混凝土(输入)"),
      c(1030, K::Label, "强度等级"),
      combo(1037),
      c(1022, K::Label, "置换深度hn/mm"),
      int_field(1059, K::IntegerEdit, "0", "I5"),
      c(1024, K::GroupBox, "输出结果"),
      c(1025, K::Edit, "等待计算"),
      c(1123, K::DefaultButton, "计算"),
      c(1124, K::PushButton, "打开简报"),
      c(2, K::PushButton, "关闭"),
      c(1050, K::MultiLineEdit, "等待计算"),
  };
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_128() {
  static const DialogSpec d = make_dialog_128();
  return d;
}

}  // namespace qov
