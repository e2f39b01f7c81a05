// Dialog 137: axially loaded columns, laid out for the section-enlargement
// types 108 and 109 and the concrete-replacement types 201-203; the HPFL
// types 803 and 804 use the fields those types hide. Placed by the layout
// rule; the field table gives every numeric field the range its record of
// the input-data files holds (integers I6, reals F9.2).
#include "resources/builtin.h"
#include "resources/dialog137_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

// A label that the HPFL types 803 and 804 relabel with a longer text.
ControlSpec relabelled(int id, const char* text, const char* widest) {
  ControlSpec s = c(id, K::Label, text);
  s.widest_text = widest;
  return s;
}

DialogSpec make() {
  using namespace dlg137;
  DialogSpec d;
  d.id = 137;
  d.title = "QOV-108增大截面法加固轴心受压柱设计";
  d.height = 300;
  d.controls = {
      c(1014, K::Label, "构件名："),
      c(kMemberName, K::Edit, "长≤12英文字符"),
      c(kPreview, K::Picture, ""),
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "既有b"),
      sub(1004, "1"),
      whole(kExistingWidth, K::IntegerEdit, "0"),
      c(1005, K::Label, "既有h"),
      sub(1031, "1"),
      whole(kExistingHeight, K::IntegerEdit, "0"),
      relabelled(1006, "增大后b", "砂浆厚tm"),
      whole(kWidth, K::IntegerEdit, "0"),
      relabelled(1008, "增大后h", "保护层c"),
      whole(kHeight, K::IntegerEdit, "0"),
      c(1010, K::Label, "倒角半径r"),
      whole(kCornerRadius, K::IntegerSpin, "0"),
      c(1012, K::GroupBox, "强度/MPa(输入)"),
      c(1071, K::Label, "既有混凝土"),
      combo(kConcrete),
      c(1075, K::Label, "既有纵筋"),
      combo(kExistingSteel),
      relabelled(1072, "后浇混凝土", "复合砂浆"),
      combo(kNewConcrete),
      c(1039, K::Label, "新配纵筋网"),
      combo(kNewSteel),
      c(1085, K::Label, "新配横筋网"),
      combo(kHoopSteel),
      c(1013, K::GroupBox, "其他输入"),
      c(1079, K::Label, "计算长度/mm"),
      whole(kLength, K::IntegerEdit, "0"),
      c(1078, K::Label, "既有A's0/mm^2"),
      real_field(kExistingBars, "0.0", "(F9.1)", "F9.2"),
      relabelled(1080, "轴心压力N/kN", "加固前压力No/kN"),
      real_field(kAxial, "0.00", "(F9.2)", "F9.2"),
      c(1187, K::Label, "纵向网筋A'se/mm^2"),
      real_field(kMeshBars, "0.0", "(F9.1)", "F9.2"),
      c(1186, K::Label, "横筋φ/mm"),
      combo(kHoopDiameter),
      c(1188, K::Label, "sh/mm"),
      whole(kHoopSpacing, K::IntegerEdit, "0"),
      c(kNote, K::Label, "注：b1=b=0 为圆柱增大截面"),
      c(kStatusFrame, K::GroupBox, "输出结果"),
      c(kStatusLine, K::Edit, "等待计算"),
      c(1113, K::DefaultButton, "计算"),
      c(1124, K::PushButton, "打开简报"),
      c(1105, K::PushButton, "关闭"),
      c(kResultBox, K::MultiLineEdit, "等待计算"),
  };
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_137() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
