// Dialog 164: capacity, crack width and deflection of a beam with prestressed
// CFP2300 carbon-fibre plates on its soffit by GB50608-2020 (code 522). Every
// control with its entry of the field table and the record of
// "qov522IN.TXT" that keeps it; the layout rule places them. The field ids
// are those of dialog 141 (code 519), which holds the same beam.
#include "resources/prestressed_plate_controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace prestressed_plate_controls;

DialogSpec make_dialog_164() {
  DialogSpec d;
  d.id = 164;
  d.title = "QOV-522 P-FRP预应力碳纤维板加固梁承载力裂缝挠度计算(GB50608)";
  d.height = 300;

  // "海洋或侵蚀环境", 14 columns.
  ControlSpec environment = combo(1037);
  environment.item_columns = 14;

  d.controls = join({
      member_head("构件名:"),
      // The calculation prints b, h and b'_f in I4, a, a', h'_f and the
      // temperature difference in I3, the cover in I2 and the lengths in I5
      // or I6: each field takes what its print shows.
      section_and_lengths(9999, 999, 99999),
      bars_and_strengths(99),
      moments("标准弯矩值Mk"),
      {
          c(1022, K::Label, "准永久弯矩Mq"),
          real(1021, "0.00", "(F8.2)", 100000000.0),
          // Environment, temperature and the plates
          c(1068, K::GroupBox, "环境条件(输入)"),
          environment,
          c(1051, K::Label, "△T/°C"),
          whole(1086, K::IntegerSpin, "0", 0, 999),
          c(1061, K::Label, "碳纤维复板材CFP2300层数"),
          whole(1125, K::IntegerSpin, "1", 1, 3),
          c(1062, K::Label, "纤维板总厚t"),
          sub(1063, "f"),
          unit(1064, "/mm"),
          // Three decimals of a thickness such as 1.4 mm: an F12.3 field.
          printed_as(real_field(1048, "0.000", "(F8.3)", "F12.3", 100000000.0), "F5.3"),
          c(1065, K::Label, "延伸长度L"),
          sub(1066, "d"),
          unit(1069, "/mm"),
          printed_as(whole(1091, K::IntegerEdit, "0"), "I5"),
      },
      status_row(2, CloseAt::BeforeReport),
  });
  lay_out(d, 145);
  return d;
}

}  // namespace

const DialogSpec& dialog_164() {
  static const DialogSpec d = make_dialog_164();
  return d;
}

}  // namespace qov
