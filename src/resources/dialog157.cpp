// Dialog 157: the axial-load ratio of a column lowered by wrapping it with
// fibre sheet (code 521, GB50608-2020). Every control with its entry of the
// field table and the record of the input-data file that keeps it; the
// layout rule places them.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;
using i6_f12::whole;

DialogSpec make_dialog_157() {
  DialogSpec d;
  d.id = 157;
  d.title = "QOV-521 粘贴纤维布减小柱轴压比";
  d.height = 320;

  ControlSpec shape = combo(1040);
  shape.item_columns = 10;
  ControlSpec environment = combo(1039);
  environment.item_columns = 8;

  d.controls = join({
      member_head("构件名：", 1100),
      {
          c(1022, K::Label, "注：b=0是圆形柱"),
          // The existing column
          c(1001, K::GroupBox, "原柱信息(尺寸/mm)(输入)"),
          c(1002, K::Label, "截面宽度b"),
          whole(1042, K::IntegerEdit, "50"),
          c(1004, K::Label, "截面高度h"),
          printed_as(whole(1057, K::IntegerEdit, "50"), "I4"),
          c(1005, K::Label, "倒角半径r"),
          printed_as(whole(1089, K::IntegerSpin, "0"), "I3"),  // rc, printed I3 by the arcs
          c(1006, K::Label, "混凝土强度"),
          combo(1035),
          c(1008, K::Label, "柱计算长度H/mm"),
          whole(1119, K::IntegerEdit, "50"),
          c(1072, K::Label, "相当箍筋强度"),
          combo(1036),
          // The sheet
          c(1009, K::GroupBox, "纤维布信息(尺寸/mm)(输入)"),
          c(1010, K::Label, "型号"),
          combo(1037),
          c(1013, K::Label, "环境条件"),
          environment,
          c(1016, K::Label, "纤维布厚Tf"),
          real_field(1007, "0.000", "(F5.3)", "F6.3"),
          c(1011, K::Label, "纤维条带宽Wf"),
          whole(1059, K::IntegerEdit, "50"),
          c(1014, K::Label, "纤维条带净间距Sf"),
          whole(1086, K::IntegerEdit, "50"),
          c(1012, K::GroupBox, "截面加固方式(输入)"),
          shape,
          // The load
          c(1017, K::GroupBox, "轴压力(输入)"),
          c(1018, K::Label, "N(/kN)"),
          real_field(1015, "0.00", "(f8.2)", "F9.2"),
      },
      status_row(2, CloseAt::BeforeReport, "确定"),
  });
  lay_out(d, 175);
  return d;
}

}  // namespace

const DialogSpec& dialog_157() {
  static const DialogSpec d = make_dialog_157();
  return d;
}

}  // namespace qov
