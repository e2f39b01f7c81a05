// Dialog 146: beam strengthened in flexure by steel plates anchored with
// bolts to its side faces, each plate with an optional stiffening rib near
// the top (code 414). The controls are placed by the layout rule at the
// small height 198; the subscripts are small labels after their main label.
// Integers are kept in I6 records, A_s and A'_s in F9.1.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec integer(int id, K kind, const char* text, double lo = 0) {
  return int_field(id, kind, text, "I6", lo);
}

DialogSpec make_dialog_146() {
  DialogSpec d;
  d.id = 146;
  d.title = "QOV-414带加强肋梁侧锚固钢板加固梁受弯承载力设计";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  ControlSpec toggle = c(1126, K::PushButton, "打开简报");
  toggle.font_size = 10;
  d.controls = {
      c(1038, K::Label, "构件"),
      c(1029, K::Edit, "长≤12英文字符"),
      c(1003, K::Picture, ""),
      // The existing beam
      c(1001, K::GroupBox, "原梁信息(输入)（尺寸/mm，强度/MPa，面积/mm^2）"),
      c(1201, K::Label, "梁宽b"),
      printed_as(integer(1093, K::IntegerEdit, "50"), "I4"),
      c(1202, K::Label, "梁高h"),
      integer(1094, K::IntegerEdit, "50"),
      c(1203, K::Label, "a"),
      sub(1204, "s"),
      integer(1042, K::IntegerSpin, "40"),
      c(1205, K::Label, "a'"),
      sub(1206, "s"),
      integer(1057, K::IntegerSpin, "40"),
      c(1207, K::Label, "混凝土等级"),
      combo(1035),
      c(1208, K::Label, "纵筋强度等级"),
      combo(1036),
      c(1209, K::Label, "箍筋强度等级"),
      combo(1037),
      c(1210, K::Label, "箍筋直径"),
      combo(1039),
      c(1211, K::Label, "箍筋间距"),
      combo(1052),
      c(1212, K::Label, "纵筋保护层厚度c"),
      printed_as(integer(1086, K::IntegerSpin, "0"), "I2"),
      c(1213, K::Label, "As"),
      printed_as(real_field(1007, "0.0", "(F9.1)", "F9.1"), "F7.1"),
      c(1214, K::Label, "A's"),
      printed_as(real_field(1015, "0.0", "(F9.1)", "F9.1"), "F7.1"),
      // The side plates
      c(1009, K::GroupBox, "钢板信息(输入)（尺寸/mm，强度/MPa）"),
      c(1215, K::Label, "厚t"),
      sub(1216, "p"),
      printed_as(integer(1127, K::IntegerSpin, "40"), "I2"),
      c(1217, K::Label, "宽h"),
      sub(1218, "p"),
      integer(1059, K::IntegerEdit, "0"),
      c(1219, K::Label, "a"),
      sub(1220, "p"),
      integer(1089, K::IntegerSpin, "40"),
      c(1221, K::Label, "a'"),
      sub(1222, "p"),
      integer(1119, K::IntegerSpin, "40"),
      c(1223, K::Label, "钢板屈服强度值f"),
      sub(1224, "yp"),
      printed_as(integer(1090, K::IntegerEdit, "0"), "I4"),
      // The stiffening ribs
      c(1013, K::GroupBox, "加劲肋信息(输入)（尺寸/mm）"),
      c(1225, K::Label, "厚t"),
      sub(1226, "s"),
      printed_as(integer(1120, K::IntegerSpin, "40"), "I3"),
      c(1227, K::Label, "宽b"),
      sub(1228, "s"),
      printed_as(integer(1121, K::IntegerSpin, "40"), "I3"),
      c(1229, K::Label, "d'"),
      sub(1230, "s"),
      integer(1122, K::IntegerSpin, "40"),
      // The anchor bolts
      c(1063, K::GroupBox, "锚栓信息(输入)（尺寸/mm，强度/MPa）"),
      c(1231, K::Label, "直径d"),
      printed_as(integer(1123, K::IntegerSpin, "10", 5), "I3"),
      c(1232, K::Label, "个数m"),
      printed_as(integer(1033, K::IntegerEdit, "0"), "I3"),
      c(1233, K::Label, "排数n"),
      sub(1234, "b"),
      printed_as(integer(1125, K::IntegerSpin, "2", 1), "I2"),
      c(1235, K::Label, "屈服强度值f"),
      sub(1236, "yb"),
      printed_as(integer(1091, K::IntegerEdit, "0"), "I4"),
      c(1237, K::Label, "锚栓的水平间距(/mm)s"),
      sub(1238, "b"),
      printed_as(integer(1092, K::IntegerEdit, "0"), "I3"),
      // Output and buttons
      c(1024, K::GroupBox, "输出结果"),
      c(1025, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "计算"),
      c(1105, K::PushButton, "关闭"),
      toggle,
      c(1050, K::MultiLineEdit, "等待计算"),
  };
  lay_out(d, 198);
  return d;
}

}  // namespace

const DialogSpec& dialog_146() {
  static const DialogSpec d = make_dialog_146();
  return d;
}

}  // namespace qov
