// Dialog 111: deflection of a simply supported beam strengthened with a
// pre-tensioned wire-rope mesh in polymer mortar (code 605). Placed by the
// layout rule; the field table gives every numeric field the range its
// record of the input-data file holds (integers I6, the areas and moments
// F9.2), narrowed to what the result file and the book print.
#include "resources/builtin.h"
#include "resources/dialog111_fields.h"
#include "resources/layout.h"
#include "resources/mortar_controls.h"

namespace qov {

namespace {

using namespace mortar_controls;

ControlSpec whole(int id, K kind, const char* text, const char* printed) {
  return printed_as(int_field(id, kind, text, "I6"), printed);
}

// A real kept in F9.2 up to a value that its narrowest print (F7.1 or F7.2)
// shows and that reads back from the record within the range.
ControlSpec real9(int id, const char* text, const char* format, double hi) {
  return real_field(id, text, format, "F9.2", hi);
}

DialogSpec make_dialog_111() {
  using namespace dlg111;
  DialogSpec d;
  d.id = 111;
  d.title = "QOV-605预张紧钢丝绳网片-聚合物砂浆面层法受弯构件挠度计算";
  d.width = 0;
  d.height = 300;
  d.controls = join({
      member_head("构件名:"),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "b"),
          whole(kWidth, K::IntegerEdit, "0", "I4"),
          c(1005, K::Label, "h"),
          whole(kHeight, K::IntegerEdit, "0", "I4"),
          c(1011, K::Label, "b'"),
          sub(1004, "f"),
          whole(kFlangeWidth, K::IntegerEdit, "0", "I4"),
          c(1012, K::Label, "h'"),
          sub(1056, "f"),
          whole(kFlangeHeight, K::IntegerEdit, "0", "I4"),
          c(1016, K::Label, "a"),
          whole(kCover, K::IntegerSpin, "0", "I2"),
          c(1018, K::Label, "a'"),
          whole(kCoverTop, K::IntegerSpin, "0", "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1010, K::Label, "混凝土"),
          combo(kConcrete),
          c(1031, K::Label, "纵筋"),
          combo(kBarSteel),
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1014, K::Label, "As0"),
          real9(kAs, "0.0", "(F8.1)", 99999.9),
          c(1022, K::Label, "A's0"),
          real9(kAsp, "0.0", "(F8.1)", 99999.9),
          c(1077, K::GroupBox, "Lo，Mq(输入)"),
          c(1023, K::Label, "简支Lo/mm"),
          whole(kSpan, K::IntegerEdit, "0", "I5"),
          c(1026, K::Label, "Mog/kN·m"),
          real9(kMoment0, "0.00", "(F8.2)", 9999.0),
          c(1027, K::Label, "Mq/kN·m"),
          real9(kMoment, "0.00", "(F8.2)", 9999.0),
          c(1044, K::GroupBox, "钢丝绳直径d、弹性模量和布置（输入）"),
          c(1045, K::Label, "d/mm"),
          combo(kWireDiameter),
          c(1046, K::Label, "弹性模量Erw/MPa"),
          combo(kWireModulus),
          c(1047, K::Label, "梁底网筋根数"),
          whole(kSoffitWires, K::IntegerSpin, "0", "I2"),
          c(1048, K::Label, "梁一侧网筋根数"),
          whole(kSideWires, K::IntegerSpin, "0", "I2"),
          c(1049, K::Label, "梁侧网筋间距/mm"),
          whole(kSideSpacing, K::IntegerSpin, "0", "I3"),
          c(1051, K::Label, "砂浆层厚/mm"),
          whole(kMortar, K::IntegerSpin, "0", "I3"),
          c(1052, K::GroupBox, "钢丝绳设计强度"),
          c(1053, K::Label, "frw/MPa"),
          combo(kWireGrade),
      },
      status_row(),
  });
  // 2 m is printed as I3: at most 49 wires on a side.
  for (ControlSpec& s : d.controls)
    if (s.id == kSideWires) s.hi = 49;
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_111() {
  static const DialogSpec d = make_dialog_111();
  return d;
}

}  // namespace qov
