#include "toolkit/toolkit.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/drives.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "resources/layout.h"
#include "toolkit/model.h"

using qov::rtrim;
using qov::ControlKind;
using qov::tk::Dialog;
using qov::tk::DrawKind;
using qov::tk::DrawOp;
using qov::tk::Field;
using qov::tk::Model;
using qov::tk::model;

namespace {

void notify() {
  Model& m = model();
  if (m.front) m.front->changed(m);
}

Field* field_of_current(int id) {
  Dialog* d = model().current();
  return d ? d->field(id) : nullptr;
}

// Result boxes and the status line are what a session shows the user of a
// calculation; the model reports them to its observer.
void trace_field(int id, const Field& f) {
  Model& m = model();
  if (id == qov::kStatusLine) m.trace("STATUS", f.text);
  else if ((id == 1050 || id == 1028) && f.spec && f.spec->kind == ControlKind::MultiLineEdit)
    m.trace("RESULT", f.text);
}

// A control is hidden once its face (a combo box without its drop-down
// list) no longer lies inside the dialog's height.
void apply_size(Dialog& d) {
  for (auto& [id, f] : d.fields) {
    const auto& s = *f.spec;
    f.hidden_by_size = s.h > 0 && qov::face_rect(s).bottom() > d.height;
  }
}

DrawOp& add_op(DrawKind kind) {
  Model& m = model();
  auto& list = m.pictures[m.target];
  list.ops.emplace_back();
  DrawOp& op = list.ops.back();
  op.kind = kind;
  op.state = m.gstate;
  return op;
}

}  // namespace

// ---- start, main window, status bar, files ----------------------------------

void WinKitStart() {
  model().started = true;
  model().ended = false;
}

void WindowOpen2(int, int, int, int, int, int menu, const std::string& caption) {
  Model& m = model();
  m.main_open = true;
  m.menu_id = menu;
  m.caption = rtrim(caption);
  notify();
}

void WinSetOption(int option, int value) { model().options[option] = value; }

void WinBeepSwitch(const std::string& on_off) { model().beep = rtrim(on_off) == "on"; }

void WinStatusBarParts(const std::vector<int>& widths) {
  Model& m = model();
  m.status_parts = widths;
  m.status_texts.assign(widths.size(), "");
  notify();
}

void WinStatusBarText(const std::string& text, int part) {
  Model& m = model();
  if (part < 1) return;
  if (static_cast<int>(m.status_texts.size()) < part) m.status_texts.resize(part);
  m.status_texts[part - 1] = rtrim(text);
  m.trace("STATUSBAR" + std::to_string(part), m.status_texts[part - 1]);
  notify();
}

long long WinFileInfo(const std::string& name) { return qov::file_size(name); }

bool WinDirCreate(const std::string& name) { return qov::make_folder(name); }

void WinGetMessage(int& evtype, qov::tk::EventRecord& evrec) {
  Model& m = model();
  if (m.queue.empty() && m.front && !m.ended) m.front->wait_for_event(m);
  if (m.queue.empty()) {
    // Nobody is left to act: the session ends as by a close request.
    evtype = qov::tk::kCloseRequest;
    evrec = qov::tk::EventRecord{};
    return;
  }
  qov::tk::Event e = m.queue.front();
  m.queue.pop_front();
  evtype = e.type;
  evrec = e.rec;
}

void WinKitEnd() {
  Model& m = model();
  m.ended = true;
  m.main_open = false;
  m.dialogs.clear();
  m.current_dialog = 0;
  m.children.clear();
  notify();
}

void WMenuSetState(int id, int item, int state) {
  if (item != 1) return;
  model().menu_state[id] = state;
  notify();
}

void WinDate(int& year, int& month, int& day) {
  Model& m = model();
  if (m.fixed_date) {
    year = (*m.fixed_date)[0];
    month = (*m.fixed_date)[1];
    day = (*m.fixed_date)[2];
    return;
  }
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  year = tm.tm_year + 1900;
  month = tm.tm_mon + 1;
  day = tm.tm_mday;
}

void WinPause(int centiseconds) {
  Model& m = model();
  if (centiseconds <= 0) return;
  if (m.front) m.front->pause(m, centiseconds);
  else m.virtual_ms += 10LL * centiseconds;
}

int WinInfo(int item) { return item == 4 ? model().last_answer : 0; }

// ---- dialogs -----------------------------------------------------------------

void WDialogLoad(int id) {
  Model& m = model();
  if (m.dialogs.count(id)) {
    m.current_dialog = id;
    return;
  }
  const qov::DialogSpec* spec = qov::find_dialog(id);
  if (!spec) return;
  Dialog d;
  d.spec = spec;
  d.title = spec->title;
  d.width = spec->width;
  d.height = spec->height;
  std::vector<std::pair<int, Field>> fields(spec->controls.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const qov::ControlSpec& c = spec->controls[i];
    Field& f = fields[i].second;
    fields[i].first = c.id;
    f.spec = &c;
    if (c.kind != ControlKind::ComboBox) f.text = rtrim(c.text);
    f.checked = c.checked;
    f.format = c.format;
  }
  d.fields.assign(std::move(fields));
  m.dialogs[id] = std::move(d);
  m.current_dialog = id;
  notify();
}

void WDialogSelect(int id) {
  Model& m = model();
  if (m.dialogs.count(id)) m.current_dialog = id;
}

void WDialogTitle(const std::string& title) {
  if (Dialog* d = model().current()) d->title = rtrim(title);
  notify();
}

void WDialogSize(int width, int height) {
  Dialog* d = model().current();
  if (!d) return;
  if (width >= 0) d->width = width;
  if (height >= 0) d->height = height;
  apply_size(*d);
  notify();
}

void WDialogShow(int x, int y, int focus, int mode) {
  Dialog* d = model().current();
  if (!d) return;
  d->shown = true;
  d->x = x;
  d->y = y;
  d->mode = mode;
  d->focus = focus;
  // The field the dialog opens with the focus in shows its text selected.
  const Field* f = focus > 0 ? d->field(focus) : nullptr;
  d->selected = f && f->spec && qov::tk::takes_keys(f->spec->kind) ? focus : 0;
  notify();
}

void WDialogHide() {
  if (Dialog* d = model().current()) d->shown = false;
  notify();
}

void WDialogUnload() {
  Model& m = model();
  int id = m.current_dialog;
  if (!m.dialogs.count(id)) return;
  m.dialogs.erase(id);
  for (auto it = m.pictures.begin(); it != m.pictures.end();) {
    if (it->first.dialog == id) it = m.pictures.erase(it);
    else ++it;
  }
  if (m.target.dialog == id) m.target = qov::tk::Target{};
  m.current_dialog = 0;
  notify();
}

void WDialogFieldState(int field, int state) {
  if (Field* f = field_of_current(field)) f->state = state;
  notify();
}

void WDialogPutString(int field, const std::string& text) {
  Field* f = field_of_current(field);
  if (!f) return;
  f->text = rtrim(text);
  trace_field(field, *f);
  notify();
}

void WDialogGetString(int field, std::string& text) {
  if (Field* f = field_of_current(field)) text = f->text;
}

void WDialogPutInteger(int field, int value) {
  Field* f = field_of_current(field);
  if (!f) return;
  f->text = std::to_string(value);
  notify();
}

void WDialogGetInteger(int field, int& value) {
  Field* f = field_of_current(field);
  if (!f) return;
  // A text the field does not take (no number, or outside its range) reads
  // as 0, as no number does: a preview never draws with a size the field
  // refuses, and "计算" refuses the text before any routine reads it.
  long long v = qov::tk::accepts(*f, f->text) ? qov::tk::read_integer(f->text) : 0;
  if (v < -2147483648LL || v > 2147483647LL) v = 0;
  value = static_cast<int>(v);
}

void WDialogPutReal(int field, float value, const std::string& format) {
  Field* f = field_of_current(field);
  if (!f) return;
  f->text = qov::tk::format_real(value, format.empty() ? f->format : std::string_view(format));
  notify();
}

void WDialogPeekReal(int field, float& value) {
  if (Field* f = field_of_current(field))
    value = qov::tk::accepts(*f, f->text) ? static_cast<float>(qov::tk::read_real(qov::tk::rounded_text(*f))) : 0.0f;
}

void WDialogGetReal(int field, float& value) {
  Field* f = field_of_current(field);
  if (!f) return;
  // The value is rounded once, to the decimals the field shows, and the
  // field shows it so: what is calculated with, written to the input-data
  // file and put back on reopening is the text on the screen.
  const bool taken = qov::tk::accepts(*f, f->text);
  const std::string shown = qov::tk::rounded_text(*f);
  value = taken ? static_cast<float>(qov::tk::read_real(shown)) : 0.0f;
  if (shown != f->text) {
    f->text = shown;
    notify();
  }
}

void WDialogPutCheckBox(int field, int state) {
  if (Field* f = field_of_current(field)) f->checked = state ? 1 : 0;
  notify();
}

void WDialogGetCheckBox(int field, int& state) {
  if (Field* f = field_of_current(field)) state = f->checked;
}

void WDialogPutRadioButton(int field) {
  Dialog* d = model().current();
  Field* f = d ? d->field(field) : nullptr;
  if (!f) return;
  d->select_radio(*f);
  notify();
}

void WDialogGetRadioButton(int field, int& index) {
  Dialog* d = model().current();
  Field* f = d ? d->field(field) : nullptr;
  if (!f) return;
  index = 0;
  int n = 0;
  // Buttons of a group are numbered in the order of the resource.
  for (const auto& c : d->spec->controls) {
    if (c.kind != ControlKind::RadioButton || c.group != f->spec->group) continue;
    ++n;
    if (d->fields[c.id].checked) {
      index = n;
      return;
    }
  }
}

void WDialogPutMenu(int field, const std::vector<std::string>& items, int count, int selected) {
  Field* f = field_of_current(field);
  if (!f) return;
  f->items.clear();
  for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) f->items.push_back(rtrim(items[i]));
  f->selected = (selected >= 1 && selected <= static_cast<int>(f->items.size())) ? selected : 0;
  notify();
}

void WDialogPutMenu(int field, std::string_view list, int width, int count, int selected) {
  WDialogPutMenu(field, qov::tk::split_items(list, width, count), count, selected);
}

void WDialogGetMenu(int field, int& selected) {
  if (Field* f = field_of_current(field)) selected = f->selected;
}

void WDialogGetMenu(int field, int& selected, std::string& item_text) {
  Field* f = field_of_current(field);
  if (!f) return;
  selected = f->selected;
  item_text = (selected >= 1 && selected <= static_cast<int>(f->items.size())) ? f->items[selected - 1] : "";
}

// ---- message boxes, editor window, child windows -----------------------------

void WMessageBox(int buttons, int icon, int default_button, const std::string& message,
                 const std::string& title) {
  Model& m = model();
  qov::tk::MessageBoxRecord box;
  box.buttons = buttons;
  box.icon = icon;
  box.default_button = default_button;
  box.message = rtrim(message);
  box.title = rtrim(title);
  m.trace("MSGBOX", box.title + "\n" + box.message);
  int answer = 1;
  if (m.front) answer = m.front->ask(m, box);
  else if (buttons == 3) answer = default_button == 2 ? 2 : 1;
  if (buttons != 3) answer = 1;
  box.answer = answer;
  m.last_answer = answer;
  m.keep_box(std::move(box));
}

void WEditPutTextPart(const std::string& text) {
  model().editor_text += text;
  notify();
}

void WindowOpenChild2(int& handle, int, const std::string& title) {
  Model& m = model();
  qov::tk::ChildWindow w;
  w.handle = m.next_child++;
  w.title = rtrim(title);
  w.open = true;
  m.children[w.handle] = w;
  handle = w.handle;
  notify();
}

void WEditFile(const std::string& name, int, int, int, int) {
  Model& m = model();
  if (m.children.empty()) return;
  auto& w = m.children.rbegin()->second;
  w.file = rtrim(name);
  std::string text;
  if (qov::read_text_file(w.file, text)) w.text = text;
  notify();
}

void WindowCloseChild(int handle) {
  model().children.erase(handle);
  notify();
}

// ---- graphics ------------------------------------------------------------------

void IGrSelect(int kind, int field) {
  Model& m = model();
  if (kind == 3) m.target = qov::tk::Target{m.current_dialog, field};
  else m.target = qov::tk::Target{};
}

void IGrUnits(float x1, float y1, float x2, float y2) {
  auto& u = model().gstate.units;
  u[0] = x1, u[1] = y1, u[2] = x2, u[3] = y2;
}

void WinGrAreaFrac(float x1, float y1, float x2, float y2) {
  auto& a = model().gstate.area;
  a[0] = x1, a[1] = y1, a[2] = x2, a[3] = y2;
}

void IGrColourN(int colour) { model().gstate.colour = colour; }

void IGrColour(const std::string& name) {
  std::string n = rtrim(name);
  for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (n == "white") model().gstate.colour = 0;
  else if (n == "black") model().gstate.colour = 1;
}

void WGrTextFont(std::optional<int> family, std::optional<int> style, float width, float height) {
  auto& s = model().gstate;
  if (family) s.font_family = *family;
  if (style) s.font_style = *style;
  s.char_width = width;
  s.char_height = height;
}

void WinGrTextSize(float fx, float fy) {
  model().gstate.size_x = fx;
  model().gstate.size_y = fy;
}

void WinGrPenOptions(int width) { model().gstate.pen_width = width; }

void WinGrFillStyle(int style, int density, int direction) {
  auto& s = model().gstate;
  s.fill_style = style;
  s.fill_density = density;
  s.fill_direction = direction;
}

void WinGrLineStyle(int style) { model().gstate.line_style = style; }

void WinGrLine(float x1, float y1, float x2, float y2) {
  DrawOp& op = add_op(DrawKind::Line);
  op.x = {x1, x2};
  op.y = {y1, y2};
  notify();
}

void IGrRectangle(float x1, float y1, float x2, float y2) {
  DrawOp& op = add_op(DrawKind::Rectangle);
  op.x = {x1, x2};
  op.y = {y1, y2};
  notify();
}

void WinGrCircle(float x, float y, float radius) {
  DrawOp& op = add_op(DrawKind::Circle);
  op.x = {x};
  op.y = {y};
  op.radius = radius;
  notify();
}

void WinGrPolygon(const float* x, const float* y, int n) {
  DrawOp& op = add_op(DrawKind::Polygon);
  for (int i = 0; i < n; ++i) {
    op.x.push_back(x[i]);
    op.y.push_back(y[i]);
  }
  notify();
}

void IGrArc(float x, float y, float radius, float start, float sweep) {
  DrawOp& op = add_op(DrawKind::Arc);
  op.x = {x};
  op.y = {y};
  op.radius = radius;
  op.start = start;
  op.sweep = sweep;
  notify();
}

void WinGrSetPosition(float x, float y) {
  model().gstate.pos_x = x;
  model().gstate.pos_y = y;
}

void IGrArcRel(float radius, float start, float sweep) {
  const auto& s = model().gstate;
  IGrArc(s.pos_x, s.pos_y, radius, start, sweep);
}

void WinGrArrow(float x1, float y1, float x2, float y2, int kind) {
  DrawOp& op = add_op(DrawKind::Arrow);
  op.x = {x1, x2};
  op.y = {y1, y2};
  op.arrow_kind = kind;
  notify();
}

void WinGrTextOrient(int hjust, float angle, int option, int vjust) {
  auto& s = model().gstate;
  s.hjust = hjust;
  s.angle = angle;
  s.orient_option = option;
  s.vjust = vjust;
}

void WinGrText(float x, float y, const std::string& text) {
  DrawOp& op = add_op(DrawKind::Text);
  op.x = {x};
  op.y = {y};
  op.text = rtrim(text);
  notify();
}

void WinGrTextAt(float x, float y, const std::string& text) { WinGrText(x, y, text); }

void WinGrInteger(float x, float y, int value, int digits) {
  DrawOp& op = add_op(DrawKind::Integer);
  op.x = {x};
  op.y = {y};
  op.value = value;
  op.digits = digits;
  op.text = qov::Iw(value, digits);
  notify();
}

void WinGrFlush() {
  Model& m = model();
  m.pictures[m.target].ops.clear();
  notify();
}

void WinGrTargetSize(float& width, float& height) {
  const Model& m = model();
  const qov::tk::PixelSize px = qov::tk::target_pixels(m.dialogs, m.target);
  width = static_cast<float>(px.width);
  height = static_cast<float>(px.height);
}
