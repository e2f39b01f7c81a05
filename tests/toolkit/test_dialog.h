// A small dialog of the tests' own, made loaded and current in the model the
// way WDialogLoad makes a dialog of the program's resources.
#pragma once
#include "platform/text.h"
#include "toolkit/model.h"

namespace qov::tk::testing {

constexpr int kTestDialog = 990;

inline ControlSpec control(int id, ControlKind kind, int x, int y, int w, int h,
                           std::string_view text = "") {  // a literal: the spec keeps a view of it
  ControlSpec c;
  c.id = id;
  c.kind = kind;
  c.x = x, c.y = y, c.w = w, c.h = h;
  c.text = text;
  return c;
}

// Height 280; everything but the result box lies above 145.
inline const DialogSpec& test_dialog() {
  static const DialogSpec spec = [] {
    DialogSpec d;
    d.id = kTestDialog;
    d.title = "试验对话框";
    d.width = 400;
    d.height = 280;
    using K = ControlKind;
    d.controls.push_back(control(1003, K::Picture, 5, 20, 160, 100));
    ControlSpec width = control(1086, K::IntegerEdit, 200, 10, 40, 12);
    width.has_range = true, width.lo = 100, width.hi = 2000;
    d.controls.push_back(width);
    ControlSpec load = control(1087, K::RealEdit, 200, 26, 40, 12);
    load.format = "(F9.2)";
    load.has_range = true, load.lo = 0, load.hi = -1;  // no upper bound
    d.controls.push_back(load);
    ControlSpec seismic = control(1010, K::CheckBox, 200, 42, 60, 10, "抗震");
    seismic.checked = 1;
    d.controls.push_back(seismic);
    for (int i = 0; i < 3; ++i) {
      ControlSpec r = control(1011 + i, K::RadioButton, 200 + 40 * i, 56, 36, 10, "R");
      r.group = 1;
      d.controls.push_back(r);
    }
    d.controls.push_back(control(1020, K::ComboBox, 200, 70, 60, 70));  // with its drop-down list
    d.controls.push_back(control(1029, K::Edit, 200, 100, 80, 12, "KL-1"));
    d.controls.push_back(control(1025, K::Edit, 5, 125, 300, 12));
    d.controls.push_back(control(1113, K::DefaultButton, 310, 125, 40, 14, "计算"));
    d.controls.push_back(control(2, K::PushButton, 355, 125, 40, 14, "关闭"));
    d.controls.push_back(control(1050, K::MultiLineEdit, 5, 150, 390, 125));
    return d;
  }();
  return spec;
}

// Loads the test dialog (as WDialogLoad would) and makes it current.
inline Dialog& load_test_dialog() {
  Model& m = model();
  const DialogSpec& spec = test_dialog();
  Dialog d;
  d.spec = &spec;
  d.title = spec.title;
  d.width = spec.width;
  d.height = spec.height;
  for (const auto& c : spec.controls) {
    Field f;
    f.spec = &c;
    if (c.kind != ControlKind::ComboBox) f.text = rtrim(c.text);
    f.checked = c.checked;
    f.format = c.format;
    d.fields[c.id] = f;
  }
  m.dialogs[spec.id] = std::move(d);
  m.current_dialog = spec.id;
  return m.dialogs[spec.id];
}

}  // namespace qov::tk::testing
