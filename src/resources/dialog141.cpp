// Dialog 141: crack width and deflection of a beam with a prestressed fibre
// plate on its soffit by GB50367-2013 (code 519). Every control with its
// entry of the field table and the record of "qovbm519.TXT" that keeps it;
// the layout rule places them. Dialog 164 (code 522) holds the same beam.
#include "resources/prestressed_plate_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace prestressed_plate_controls;

DialogSpec make_dialog_141() {
  DialogSpec d;
  d.id = 141;
  d.title = "QOV-519预应力碳纤维复合板加固受弯构件裂缝挠度计算";
  d.height = 300;

  // "芳纶纤维板高强I级1200" and the other plate kinds, 21 columns.
  ControlSpec plate = combo(1037);
  plate.item_columns = 21;

  d.controls = join({
      member_head("构件名:"),
      section_and_lengths(kAnyInt, kAnyInt, kAnyInt),
      bars_and_strengths(kAnyInt),
      moments("标准组合值Mk"),
      {
          // Plate, member and temperature
          c(1068, K::GroupBox, "纤维板(输入)"),
          plate,
          c(1103, K::CheckBox, "重要构件"),
          c(1060, K::CheckBox, "重复荷载"),
          c(1051, K::Label, "△T/°C"),
          printed_as(whole(1086, K::IntegerSpin, "0"), "I3"),
          // Anchor
          c(1067, K::GroupBox, "锚具类型"),
          radio(1110, "平板"),
          radio(1111, "波形"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_141() {
  static const DialogSpec d = make_dialog_141();
  return d;
}

}  // namespace qov
