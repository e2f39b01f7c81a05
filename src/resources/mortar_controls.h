// The numeric fields and the shared runs of controls of the mortar-layer beam
// dialogs 120, 126 and 149: their input-data records keep integers in I6 and
// reals in F12.2.
#pragma once
#include "resources/builtin.h"
#include "resources/controls.h"
#include "resources/dialog149_fields.h"

namespace qov::mortar_controls {

using namespace controls;

using i6_f12::real;
using i6_f12::whole;

// The sizes b, h, a, a', b'f, h'f (b, h and h'f in the fields `width`,
// `height` and `flange_height`, the others where the dialogs share them) and
// the strengths of the concrete and the bars.
inline Controls flanged_section(int width, int height, int flange_height) {
  using namespace dlghpfl;
  return {
      c(1001, K::GroupBox, "尺寸/mm(输入)"),
      c(1002, K::Label, "b"),
      printed_as(whole(width, K::IntegerEdit, "50"), "I4"),
      c(1005, K::Label, "h"),
      printed_as(whole(height, K::IntegerEdit, "50"), "I4"),
      c(1016, K::Label, "a"),
      printed_as(whole(kCover, K::IntegerSpin, "0"), "I3"),
      c(1018, K::Label, "a'"),
      printed_as(whole(kCoverTop, K::IntegerSpin, "0"), "I3"),
      c(1011, K::Label, "b'"),
      sub(1004, "f"),
      printed_as(whole(kFlangeWidth, K::IntegerEdit, "0"), "I4"),
      c(1012, K::Label, "h'"),
      sub(1056, "f"),
      printed_as(whole(flange_height, K::IntegerEdit, "0"), "I4"),
      c(1009, K::GroupBox, "强度/MPa(输入)"),
      c(1010, K::Label, "混凝土"),
      c(kConcrete, K::ComboBox, ""),
      c(1031, K::Label, "纵筋"),
      c(kBarSteel, K::ComboBox, ""),
  };
}

// The existing bars As0 and A's0, narrowed to what `printed` ("F7.1")
// prints of them where the dialog's records print them so.
inline Controls bar_areas(const char* printed = nullptr) {
  using namespace dlghpfl;
  auto area = [&](int id) {
    const ControlSpec s = real(id, "0.0", "(F9.1)", -1);
    return printed ? printed_as(s, printed) : s;
  };
  return {
      c(1013, K::GroupBox, "As/mm^2(输入)"),
      c(1014, K::Label, "As0"),
      area(kAs),
      c(1022, K::Label, "A's0"),
      area(kAsp),
  };
}

// The group `caption` that opens with the moment Mok in the field `moment`.
inline Controls moment_group(const char* caption, int moment) {
  return {
      c(1077, K::GroupBox, caption),
      c(1023, K::Label, "M"),
      sub(1026, "ok"),
      unit(1027, "/kN·m"),
      real(moment, "0.00", "(F11.2)", 1.0e8),
  };
}

}  // namespace qov::mortar_controls
