// Dialog 123: reinforcement ratio and volumetric stirrup ratio of a
// rectangular column enlarged on all sides (code 115). The controls are
// placed by the layout rule; the field table gives every numeric field the
// range its record in the input-data file holds (integers I7, reals F9.2)
// and the design range inside it; the sizes within what the book and the
// result file print them in (b0, h0 as I4, b, h as I5).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec whole(int id, K kind, const char* text, double hi = kAnyInt) {
  return int_field(id, kind, text, "I7", 0, hi);
}
ControlSpec area(int id) { return real_field(id, "0.0", "(f7.1)", "F9.2", 10000); }

DialogSpec make_dialog_123() {
  DialogSpec d;
  d.id = 123;
  d.title = "QOV-115增大截面法柱配筋率和体积配箍率计算";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  d.controls = {
      c(1010, K::Label, "构件名:"),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      c(1001, K::GroupBox, "加固前信息(输入)"),
      c(1002, K::Label, "b0/mm"),
      printed_as(whole(1089, K::IntegerEdit, "60"), "I4"),
      c(1004, K::Label, "h0/mm"),
      printed_as(whole(1119, K::IntegerEdit, "60"), "I4"),
      c(1005, K::Label, "纵筋保护层厚C0/mm"),
      whole(1042, K::IntegerSpin, "15", 100),
      c(1006, K::Label, "纵筋截面积As0/mm^2"),
      area(1007),
      c(1008, K::Label, "箍筋d/mm"),
      combo(1035),
      c(1011, K::Label, "s/mm"),
      combo(1036),
      c(1014, K::Label, "箍筋肢数：NH"),
      whole(1057, K::IntegerSpin, "0", 5),
      c(1016, K::Label, "NV"),
      whole(1059, K::IntegerSpin, "0", 5),
      c(1009, K::GroupBox, "加固后信息(输入)"),
      c(1018, K::Label, "b/mm"),
      printed_as(whole(1090, K::IntegerEdit, "100"), "I5"),
      c(1020, K::Label, "h/mm"),
      printed_as(whole(1120, K::IntegerEdit, "100"), "I5"),
      c(1022, K::Label, "新增纵筋As1/mm^2"),
      area(1015),
      c(1030, K::Label, "纵筋保护层厚C/mm"),
      whole(1086, K::IntegerSpin, "15", 100),
      c(1031, K::Label, "箍筋d/mm"),
      combo(1053),
      c(1032, K::Label, "s/mm"),
      combo(1054),
      c(1024, K::GroupBox, "输出信息"),
      c(1025, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "确定"),
      c(2, K::PushButton, "关闭"),
      c(1124, K::PushButton, "打开简报"),
      c(1050, K::MultiLineEdit, "等待计算"),
  };
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_123() {
  static const DialogSpec d = make_dialog_123();
  return d;
}

}  // namespace qov
