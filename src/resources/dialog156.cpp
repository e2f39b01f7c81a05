// Dialog 156: beam thickened by a concrete layer on its compression face
// (code 119). The controls are placed by the layout rule; the field table
// gives every numeric field the range its record in the input-data file holds
// (integers I7, reals F12.1).
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/layout.h"

namespace qov {

namespace {

using namespace controls;

// Integers of the field table: 0 to 2147483647, as far as the I7 field of the
// input-data record holds it.
ControlSpec length(int id, K kind, const char* text) { return int_field(id, kind, text, "I7"); }

// Reals of the field table: from 0, no upper bound but what the F12.1 field
// of the input-data record and the display hold.
ControlSpec real(int id, const char* text, const char* format) {
  return real_field(id, text, format, "F12.1");
}

// Sizes the result file and the book print in fixed widths (b, h1 and the
// layer d as I4, the covers a and a' as I3) take only what those print.
DialogSpec make_dialog_156() {
  DialogSpec d;
  d.id = 156;
  d.title = "QOV-119梁仅在受压区增大截面承载力复核";
  d.width = 524;  // the groups are laid out within it
  d.height = 300;
  d.controls = join({
      member_head("构件名：", 1020),
      {
          c(1001, K::GroupBox, "尺寸/mm(输入)"),
          c(1002, K::Label, "原梁宽b"),
          printed_as(length(1042, K::IntegerEdit, "50"), "I4"),
          c(1005, K::Label, "原梁高h1"),
          printed_as(length(1057, K::IntegerEdit, "0"), "I4"),
          c(1008, K::Label, "压区增高d"),
          printed_as(length(1059, K::IntegerEdit, "0"), "I4"),
          c(1010, K::Label, "原筋距梁底a"),
          printed_as(length(1086, K::IntegerEdit, "0"), "I3"),
          c(1011, K::Label, "新筋距梁顶a‘"),
          printed_as(length(1089, K::IntegerEdit, "0"), "I3"),
          c(1009, K::GroupBox, "强度/MPa(输入)"),
          c(1071, K::Label, "既有混凝土"),
          c(1035, K::ComboBox, ""),
          c(1075, K::Label, "既有纵筋"),
          c(1036, K::ComboBox, ""),
          c(1039, K::Label, "既有箍筋"),
          c(1037, K::ComboBox, ""),
          c(1072, K::Label, "新增混凝土"),
          c(1040, K::ComboBox, ""),
          c(1078, K::Label, "新增纵筋"),
          c(1051, K::ComboBox, ""),
          c(1013, K::GroupBox, "As/mm^2(输入)"),
          c(1006, K::Label, "原受拉纵筋As0"),
          printed_as(real(1007, "0.0", "(F9.1)"), "F7.1"),
          c(1016, K::Label, "新受压纵筋A's1"),
          printed_as(real(1015, "0.0", "(F9.1)"), "F7.1"),
          c(1012, K::GroupBox, "原箍筋(输入)"),
          c(1014, K::Label, "φ/mm"),
          c(1054, K::ComboBox, ""),
          c(1018, K::Label, "肢数"),
          printed_as(length(1119, K::IntegerSpin, "0"), "I2"),
          c(1032, K::Label, "s/mm"),
          c(1074, K::ComboBox, ""),
      },
      status_row(),
  });
  return laid_out(d, 145);
}

}  // namespace

const DialogSpec& dialog_156() {
  static const DialogSpec d = make_dialog_156();
  return d;
}

}  // namespace qov
