// Dialog 140: post-installed bars, tensile capacity and anchorage depth (code
// 1007). Placed by the layout rule in 440 x 300 units. The spacing and the
// edge distance are kept in I6 records and printed as I4 (0 to 9999 mm); the
// factors psi are kept in F8.2 records and printed as F4.2 (up to 9.99).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog140_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec whole(int id, double hi) {
  return printed_as(int_field(id, K::IntegerEdit, "0", "I6", 0, hi), "I4");
}

ControlSpec factor(int id, const char* format, double lo) {
  ControlSpec s = printed_as(real_field(id, "1.00", format, "F8.2"), "F4.2");
  s.lo = lo;
  return s;
}

DialogSpec make_dialog_140() {
  using namespace dlg140;
  DialogSpec d;
  d.id = 140;
  d.title = "QOV-1007 植筋强度与锚固长度计算";
  d.width = 440;
  d.height = 300;
  d.controls = join({
      member_head("构件名：", 1031),
      {
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1011, K::Label, "纵筋"),
          combo(kBarGrade),
          c(1063, K::GroupBox, "钢筋直径/mm(输入)"),
          c(1016, K::Label, "植筋直径d"),
          combo(kBarDiameter),
          c(1005, K::Label, "箍筋直径φ"),
          combo(kStirrupDiameter),
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1014, K::Label, "植筋间距S1"),
          whole(kSpacing, 999),
          c(1018, K::Label, "植筋边距S2"),
          whole(kEdge, kAnyInt),
          c(1020, K::Label, "保护层厚c"),
          combo(kCover),
          c(1013, K::GroupBox, "抗震信息(输入)"),
          c(1002, K::Label, "设防烈度"),
          combo(kIntensity),
          c(1004, K::Label, "场地类别"),
          combo(kSite),
          c(1067, K::GroupBox, "其他系数(输入)"),
          c(1058, K::Label, "ψ"),
          sub(1022, "br"),
          factor(kPsiBr, "(F8.2)", 0),
          c(1006, K::Label, "ψ"),
          sub(1030, "w"),
          factor(kPsiW, "(F7.2)", 1.0),
          c(1008, K::Label, "ψ"),
          sub(1012, "T"),
          factor(kPsiT, "(F7.2)", 0),
          c(kFastCuring, K::CheckBox, "用快固型胶粘剂"),
      },
      status_row(2),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_140() {
  static const DialogSpec d = make_dialog_140();
  return d;
}

}  // namespace qov
