// Dialog 153: HPFL (steel-bar mesh in composite mortar) eccentric column,
// strengthening design (code 805). Placed by the layout rule; the field
// table gives every numeric field the range its record of the input-data
// file holds (integers I6, reals F9.2), the reals shown as fill mode puts
// them; the moments may be negative.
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
  d.id = 153;
  d.title = "QOV-805 HPFL偏压矩形柱加固设计";
  d.height = 300;
  d.controls = {
      c(kMemberLabel, K::Label, "构件名："),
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
      c(1020, K::Label, "轴力N/kN"),
      real(kAxial, "(F9.2)"),
      c(1026, K::Label, "弯矩Mm/kN·m"),
      real(kMoment, "(F9.2)", -1.0e15),
      c(1027, K::Label, "弯矩Mn/kN·m"),
      real(kRatio, "(F9.2)", -1.0e15),
      c(1030, K::Label, "加固前Nok/kN"),
      real(kMeshArea, "(F9.1)"),
      c(kDeflection, K::CheckBox, "考虑柱挠曲效应"),
      c(kSeismic, K::CheckBox, "抗震设计"),
      combo(kBuildingClass),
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

const DialogSpec& dialog_153() {
  static const DialogSpec d = make();
  return d;
}

}  // namespace qov
