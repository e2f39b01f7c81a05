// Dialog 116: HPFL (steel-bar mesh in composite mortar) eccentric column,
// check with a given eccentricity (code 806). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, reals F9.2), the reals shown as fill mode puts
// them; Mn/Mm may be negative.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog153_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec whole(int id, K kind) { return int_field(id, kind, "0", "I6"); }
ControlSpec real(int id, const char* format, double lo = 0) {
  return stored(bounded(c(id, K::RealEdit, "0.00"), lo, lo < 0 ? lo - 1 : kNoBound, format),
                "F9.2");
}

DialogSpec make() {
  using namespace dlg805;
  DialogSpec d;
  d.id = 116;
  d.title = "QOV-806 HPFL偏压构件加固复核（已知e0求N）";
  d.height = 300;
  d.controls = {
      c(kMemberLabel, K::Label, "构件名:"),
      c(kMemberName, K::Edit, "长≤12英文字符"),
      c(kPreview, K::Picture, ""),
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "既有b"),
      whole(kWidth, K::IntegerEdit),
      c(1005, K::Label, "既有h"),
      whole(kHeight, K::IntegerEdit),
      c(1016, K::Label, "a=a'"),
      whole(kCover, K::IntegerSpin),
      c(1018, K::Label, "倒角r"),
      whole(kRadius, K::IntegerSpin),
      c(1022, K::Label, "复合砂浆层厚/mm"),
      whole(kMortar, K::IntegerEdit),
      c(1023, K::Label, "柱计算长度lc/mm"),
      whole(kLength, K::IntegerEdit),
      c(1009, K::GroupBox, "强度/MPa(输入)"),
      c(1010, K::Label, "既有混凝土"),
      combo(kConcrete),
      c(1011, K::Label, "既有纵筋"),
      combo(kBarSteel),
      c(1012, K::Label, "钢筋网"),
      combo(kMeshSteel),
      c(1063, K::GroupBox, "其他输入"),
      c(1014, K::Label, "As0=A's0/mm^2"),
      real(kAs, "(F9.1)"),
      c(1020, K::Label, "卸载后Nok/kN"),
      real(kAxial, "(F9.2)"),
      c(1026, K::Label, "e0/mm"),
      real(kMoment, "(F9.1)", -1.0e15),
      c(1027, K::Label, "Mn/Mm"),
      real(kRatio, "(F9.2)", -1.0e15),
      c(kDeflection, K::CheckBox, "考虑柱挠曲效应"),
      c(1013, K::GroupBox, "钢筋网/mm，/mm^2(输入)"),
      c(1031, K::Label, "水平筋φ"),
      combo(kHoopDiameter),
      c(1032, K::Label, "Sh"),
      int_field(kHoopSpacing, K::IntegerEdit, "0", "I6", 0, 9000000),
      c(1030, K::Label, "纵筋Ase=A'se"),
      real(kMeshArea, "(F9.1)"),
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

const DialogSpec& dialog_116() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
