// Dialog 155: precast hollow-core slab with circular holes strengthened in
// flexure at its soffit, by a bonded steel plate (code 416) or bonded fibre
// sheets (code 520). The controls are placed by the layout rule at the small
// height 145; the field table gives each numeric field the range its
// input-data record holds (I6 integers, F11.2 reals); one to 99 holes.
#include "resources/builtin.h"
#include "resources/plate_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace plate_controls;

DialogSpec make_dialog_155() {
  DialogSpec d;
  d.id = 155;
  d.title = "QOV-416圆孔板粘钢板正截面加固设计";
  d.width = 600;
  d.height = 300;
  // At least one hole, and no more than a precast slab has (a few to a
  // dozen): the count bounds what the preview and the book draw.
  ControlSpec holes = whole(1120, K::IntegerSpin, "8", kI6);
  holes.lo = 1;
  holes.hi = 99;
  // Type 520's fibre sheets, "芳纶纤维单向布高强II级1800" the longest: 26 columns.
  ControlSpec fibres = combo(1039);
  fibres.item_columns = 26;
  d.controls = join({
      member_head("构件名："),
      {
          c(1209, K::Label, "孔径=h-h1-h2"),
          // Section
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1201, K::Label, "b'"),
          sub(1202, "f"),
          printed_as(whole(1089, K::IntegerEdit, "50", kI6), "I4"),
          c(1203, K::Label, "h"),
          whole(1119, K::IntegerEdit, "50", kI6),
          c(1204, K::Label, "a"),
          whole(1042, K::IntegerSpin, "0", kI6),
          c(1205, K::Label, "h1"),
          whole(1059, K::IntegerSpin, "0", kI6),
          c(1206, K::Label, "h2"),
          whole(1090, K::IntegerSpin, "0", kI6),
          c(1207, K::Label, "a'"),
          whole(1057, K::IntegerSpin, "0", kI6),
          c(1208, K::Label, "圆孔个数n"),
          holes,
          // Strengths
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1210, K::Label, "混凝土"),
          combo(1035),
          c(1211, K::Label, "纵筋"),
          combo(1036),
          // Existing bars
          c(1012, K::GroupBox, "As/mm^2(输入)"),
          c(1212, K::Label, "As0"),
          real(1007, "0.0", "(F7.1)", 99999.9),
          c(1213, K::Label, "A's0"),
          real(1015, "0.0", "(F7.1)", 99999.9),
          // Moments
          c(1013, K::GroupBox, "M或Asp(输入)"),
          c(1214, K::Label, "Mok/kN·m"),
          real(1017, "0.00", "(f8.2)", 99999.98),
          c(1215, K::Label, "M/kN·m"),
          real(1019, "0.00", "(f8.2)", 99999.98),
          // Plate (416) or fibre sheets (520)
          c(1063, K::GroupBox, "加固用钢板参数(输入)"),
          c(1032, K::Label, "粘"),
          // The layers of 520 inside the phrase "粘" n "层厚" t.
          named(whole(1121, K::IntegerSpin, "0", kI6), "纤维布层数"),
          c(1078, K::Label, "钢号"),
          combo(1037),
          c(1044, K::Label, "纤维材选择："),
          fibres,
      },
      status_row(),
  });
  // Every group by the layout rule, within the width of 600.
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_155() {
  static const DialogSpec d = make_dialog_155();
  return d;
}

}  // namespace qov
