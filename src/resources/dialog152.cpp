// Dialog 152: shear wall thickened on its faces by new concrete with new
// horizontal bars (code 118). The controls are placed by the layout rule; the
// field table gives every numeric field the range its record in the
// input-data file holds (the sizes I7, the bar counts and the new spacing
// I5, the actions F9.2).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec size(int id, K kind, const char* text) { return int_field(id, kind, text, "I7"); }
ControlSpec count(int id, K kind, const char* text, double lo = 0, double hi = kAnyInt) {
  return int_field(id, kind, text, "I5", lo, hi);
}
// An action shown as (F9.2) from `lo`, no upper bound but what the record
// and the display hold.
ControlSpec action(int id, double lo) {
  return stored(bounded(c(id, K::RealEdit, "0.00"), lo, lo - 1, "(F9.2)"), "F9.2");
}

DialogSpec make_dialog_152() {
  DialogSpec d;
  d.id = 152;
  d.title = "QOV-118剪力墙增厚加固受剪承载力复核";
  d.width = 0;  // what the laid-out groups need
  d.height = 300;
  ControlSpec seismic = c(1060, K::CheckBox, "抗震设计");
  seismic.checked = 0;
  d.controls = join({
      member_head("构件名：", 1010),
      {
          // Without a group: the amplification factor and the seismic design.
          c(1058, K::Label, "“强剪弱弯”系数"),
          combo(1054),
          seismic,
          combo(1053),
          c(1001, K::GroupBox, "原尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          sub(1004, "w"),
          printed_as(size(1059, K::IntegerEdit, "0"), "I4"),
          c(1005, K::Label, "h"),
          sub(1006, "w"),
          printed_as(size(1086, K::IntegerEdit, "0"), "I4"),
          c(1008, K::Label, "b'"),
          sub(1011, "f"),
          printed_as(size(1089, K::IntegerEdit, "0"), "I4"),
          c(1014, K::Label, "h'"),
          sub(1016, "f"),
          printed_as(size(1119, K::IntegerEdit, "0"), "I4"),
          c(1018, K::Label, "b"),
          sub(1020, "f"),
          printed_as(size(1090, K::IntegerEdit, "0"), "I4"),
          c(1022, K::Label, "h"),
          sub(1030, "f"),
          printed_as(size(1120, K::IntegerEdit, "0"), "I4"),
          c(1031, K::Label, "a=a'"),
          printed_as(size(1042, K::IntegerSpin, "0"), "I3"),
          c(1009, K::GroupBox, "原水平筋(输入)"),
          c(1032, K::Label, "间距s/mm"),
          combo(1039),
          c(1033, K::Label, "一层内根数n"),
          printed_as(count(1057, K::IntegerSpin, "0"), "I2"),
          c(1034, K::Label, "直径φ/mm"),
          combo(1037),
          c(1012, K::GroupBox, "原强度(输入)"),
          c(1038, K::Label, "混凝土"),
          combo(1035),
          c(1041, K::Label, "水平筋"),
          combo(1040),
          c(1063, K::GroupBox, "内力(输入)"),
          c(1043, K::Label, "M/kN·m"),
          action(1007, 0),
          c(1044, K::Label, "N/kN(负为拉)"),
          printed_as(action(1015, -1e15), "F8.2"),
          c(1045, K::Label, "V/kN"),
          printed_as(action(1017, 0), "F7.2"),
          c(1013, K::GroupBox, "加固信息/mm(输入)"),
          c(1046, K::Label, "增厚t"),
          printed_as(size(1121, K::IntegerEdit, "0"), "I4"),
          c(1047, K::Label, "新混凝土"),
          combo(1036),
          c(1048, K::Label, "新水平筋"),
          combo(1051),
          c(1049, K::Label, "直径φ"),
          combo(1052),
          c(1055, K::Label, "一层内根数n"),
          count(1122, K::IntegerSpin, "1", 1, 2),
          c(1056, K::Label, "间距s"),
          printed_as(count(1123, K::IntegerEdit, "0"), "I3"),
      },
      status_row(),
  });
  return laid_out(d, 175);
}

}  // namespace

const DialogSpec& dialog_152() {
  static const DialogSpec d = make_dialog_152();
  return d;
}

}  // namespace qov
