// Dialog 154: tension and shear interaction check of one anchor (code 1004).
// Placed by the layout rule in 360 x 300 units; the actions and capacities
// are kept in F9.2 records and shown as F8.2, from 0 up.
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog154_fields.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

ControlSpec force(int id) { return real_field(id, "0.00", "(F8.2)", "F9.2"); }

DialogSpec make_dialog_154() {
  using namespace dlg154;
  DialogSpec d;
  d.id = 154;
  d.title = "QOV-1004 锚栓受拉、剪复合作用承载力验算";
  d.width = 360;
  d.height = 300;
  ControlSpec exponent = combo(kExponent);
  exponent.item_columns = 35;
  d.controls = join({
      member_head("构件名：", 1022),
      {
          c(1001, K::GroupBox, "作用力和承载力/kN(输入)"),
          c(1002, K::Label, "N -拉力作用设计值"),
          force(kTension),
          // The capacities' labels name the anchor steel's, as the first
          // exponent (2.0) stands for; the type renames them with the choice.
          c(1005, K::Label, "Nc-锚栓钢材抗拉承载力设计值"),
          force(kTensionCapacity),
          c(1006, K::Label, "V -剪力作用设计值"),
          force(kShear),
          c(1008, K::Label, "Vc-锚栓钢材抗剪承载力设计值"),
          force(kShearCapacity),
          c(1009, K::GroupBox, "破坏模式影响指数α(输入)"),
          exponent,
      },
      status_row(),
  });
  lay_out(d, 170);
  return d;
}

}  // namespace

const DialogSpec& dialog_154() {
  static const DialogSpec d = make_dialog_154();
  return d;
}

}  // namespace qov
