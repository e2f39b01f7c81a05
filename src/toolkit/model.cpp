#include "toolkit/model.h"

#include <algorithm>

#include "platform/decimal.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "resources/layout.h"

namespace qov::tk {

Field* Dialog::field(int id) {
  auto it = fields.find(id);
  return it == fields.end() ? nullptr : &it->second;
}

void Dialog::select_radio(Field& f) {
  for (auto& [id, g] : fields)
    if (g.spec->kind == ControlKind::RadioButton && g.spec->group == f.spec->group) g.checked = 0;
  f.checked = 1;
}

Dialog* Model::current() {
  auto it = dialogs.find(current_dialog);
  return it == dialogs.end() ? nullptr : &it->second;
}

void Model::post(int type, int win, int v1, int v2) {
  Event e;
  e.type = type;
  e.rec.win = win;
  e.rec.value1 = v1;
  e.rec.value2 = v2;
  queue.push_back(e);
}

namespace {
bool reports_fields(const Model& m) {
  auto it = m.options.find(10);
  return it != m.options.end() && it->second == 1;
}

// Fields the user types into or chooses in (push buttons press, not change).
bool is_input(ControlKind k) {
  return is_input_kind(k) && k != ControlKind::PushButton && k != ControlKind::DefaultButton;
}

// The field of the current dialog the user may act on, or nullptr.
Field* user_field(Model& m, int id) {
  Dialog* d = m.current();
  if (!d || !d->shown) return nullptr;
  Field* f = d->field(id);
  if (!f || !f->visible() || f->state == 0 || f->state == 2) return nullptr;
  return f;
}
}  // namespace

void Model::user_button(int id) {
  Dialog* d = current();
  if (d && d->shown) {
    Field* f = d->field(id);
    if (f && (!f->visible() || f->state == 0)) return;
  }
  post(kPushButton, current_dialog, id);
}

void Model::user_focus(int id) {
  Dialog* d = current();
  if (!d) return;
  if (d->focus != id && reports_fields(*this)) post(kFieldChanged, current_dialog, d->focus, id);
  d->focus = id;
}

namespace {
void changed_inside(Model& m, int id) {
  m.user_focus(id);
  if (reports_fields(m)) m.post(kFieldChanged, m.current_dialog, id, id);
  if (m.front) m.front->changed(m);
}
}  // namespace

bool Model::user_set_text(int id, const std::string& text) {
  Field* f = user_field(*this, id);
  if (!f || !is_input(f->spec->kind)) return false;
  // The field shows what was typed, a number or not: "计算" refuses a text
  // that is no number in the field's range (text_problem), and until then it
  // reads as 0.
  f->text = rtrim(text);
  changed_inside(*this, id);
  return true;
}

bool Model::user_choose(int id, int item) {
  Field* f = user_field(*this, id);
  if (!f || f->spec->kind != ControlKind::ComboBox) return false;
  if (item < 1 || item > static_cast<int>(f->items.size())) return false;
  f->selected = item;
  changed_inside(*this, id);
  return true;
}

bool Model::user_check(int id, int state) {
  Field* f = user_field(*this, id);
  if (!f || f->spec->kind != ControlKind::CheckBox) return false;
  f->checked = state ? 1 : 0;
  changed_inside(*this, id);
  return true;
}

bool Model::user_radio(int id) {
  Field* f = user_field(*this, id);
  if (!f || f->spec->kind != ControlKind::RadioButton) return false;
  current()->select_radio(*f);
  changed_inside(*this, id);
  return true;
}

Model& model() {
  static Model m;
  return m;
}

void Model::keep_box(MessageBoxRecord box) {
  if (boxes.size() >= kKeptBoxes) boxes.erase(boxes.begin(), boxes.end() - (kKeptBoxes - 1));
  boxes.push_back(std::move(box));
  ++boxes_shown;
}

void reset_model() { model() = Model{}; }

PixelSize target_pixels(const std::map<int, Dialog>& dialogs, const Target& t) {
  PixelSize px;
  auto dl = dialogs.find(t.dialog);
  if (dl == dialogs.end() || !dl->second.spec) return px;
  const ControlSpec* spec = dl->second.spec->find(t.field);
  if (spec && spec->w > 0 && spec->h > 0) {
    px.width = static_cast<int>(spec->w * kDialogUnitX + 0.5);
    px.height = static_cast<int>(spec->h * kDialogUnitY + 0.5);
  }
  return px;
}

long long read_integer(const std::string& text) {
  long long v = 0;
  return parse_decimal_integer(trim(text), v) ? v : 0;
}

double read_real(const std::string& text) {
  float v = 0;
  return parse_decimal_float(trim(text), v) ? v : 0;
}

namespace {

// A value within a field's range, compared with the ends as the range
// message prints them: a real in the decimals of the display format, so that
// the check and the message agree to the last digit ("99999.991" is beyond
// "99999.99", though single precision makes the same float of both).
bool within_range(const ControlSpec& s, double v) {
  if (!s.has_range) return true;
  auto end = [&](double e) {
    if (s.kind != ControlKind::RealEdit) return e;
    double printed = e;
    parse_decimal_real(range_end_text(s, e), printed);
    return printed;
  };
  // Written so that no NaN is within a range.
  if (!(v >= end(s.lo))) return false;
  if (s.hi >= s.lo && !(v <= end(s.hi))) return false;
  return true;
}

}  // namespace

bool field_takes(int field, double value) {
  Dialog* d = model().current();
  Field* f = d ? d->field(field) : nullptr;
  if (!f || !f->spec->has_range) return true;
  const ControlSpec& s = *f->spec;
  // A stored real is taken as its field would show it: in the decimals of
  // the range (a float 999999.875 shows "999999.9").
  if (s.kind == ControlKind::RealEdit && range_decimals(s) >= 0)
    parse_decimal_real(range_end_text(s, value), value);
  return within_range(s, value);
}

bool accepts(const Field& f, const std::string& text) {
  const ControlSpec& s = *f.spec;
  const std::string t = trim(text);
  auto in_range = [&](double v) { return within_range(s, v); };
  switch (s.kind) {
    case ControlKind::IntegerEdit:
    case ControlKind::IntegerSpin: {
      if (t.empty()) return true;
      long long v = 0;
      if (!parse_decimal_integer(t, v) || v < -2147483648LL || v > 2147483647LL) return false;
      return in_range(static_cast<double>(v));
    }
    case ControlKind::RealEdit: {
      if (t.empty()) return true;
      // The field holds a single-precision value; the range applies to the
      // number typed.
      float v = 0;
      double typed = 0;
      if (!parse_decimal_float(t, v) || !parse_decimal_real(t, typed)) return false;
      return in_range(typed);
    }
    default:
      return true;
  }
}

TextProblem text_problem(const Field& f, const std::string& text) {
  const ControlSpec& s = *f.spec;
  const bool numeric = s.kind == ControlKind::IntegerEdit || s.kind == ControlKind::IntegerSpin ||
                       s.kind == ControlKind::RealEdit;
  if (!numeric) return TextProblem::None;
  const std::string t = trim(text);
  if (t.empty()) return TextProblem::Empty;
  if (s.kind == ControlKind::RealEdit) {
    float v = 0;
    if (!parse_decimal_float(t, v)) return TextProblem::NoNumber;
  } else {
    long long v = 0;
    if (!parse_decimal_integer(t, v) || v < -2147483648LL || v > 2147483647LL) {
      // A real, or an integer beyond 32 bits, written into an integer field.
      double r = 0;
      return parse_decimal_real(t, r) ? TextProblem::OutOfRange : TextProblem::NoNumber;
    }
  }
  return accepts(f, t) ? TextProblem::None : TextProblem::OutOfRange;
}

std::string field_label(const Dialog& d, int id) {
  if (!d.spec) return "";
  const auto& controls = d.spec->controls;
  const ControlSpec* field = d.spec->find(id);
  if (!field) return "";
  auto text_of = [&](const ControlSpec& c) {
    auto it = d.fields.find(c.id);
    return trim(it != d.fields.end() ? it->second.text : c.text);
  };
  // The labels on the field's row that end just left of it: the nearest one,
  // and the ones that run into it from the left (a letter and its subscript,
  // "b'" and "f"), in their order.
  const Rect f = face_rect(*field);
  auto beside = [&](const ControlSpec& l) {
    return l.kind == ControlKind::Label && l.w > 0 && l.y < f.bottom() && l.y + l.h > f.y &&
           l.x + l.w <= f.x + 3 && l.x + l.w >= f.x - 20 && !trim(text_of(l)).empty();
  };
  std::vector<const ControlSpec*> row;
  for (const ControlSpec& l : controls)
    if (beside(l)) row.push_back(&l);
  if (!row.empty()) {
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::string name = text_of(*row.back());
    int left = row.back()->x;
    // Further labels that end where the name begins.
    for (bool grew = true; grew;) {
      grew = false;
      for (const ControlSpec& l : controls) {
        if (l.kind != ControlKind::Label || l.w <= 0 || l.y >= f.bottom() || l.y + l.h <= f.y) continue;
        const int end = l.x + l.w;
        if (l.x < left && end >= left - 3 && end <= left + 3) {
          name = text_of(l) + name;
          left = l.x;
          grew = true;
        }
      }
    }
    return name;
  }
  // Else the labels right before it in the resource, else the caption of the
  // group box it stands in.
  std::size_t at = 0;
  while (at < controls.size() && controls[at].id != id) ++at;
  std::size_t first = at;
  while (first > 0 && controls[first - 1].kind == ControlKind::Label) --first;
  std::string name;
  for (std::size_t i = first; i < at; ++i) name += text_of(controls[i]);
  if (!name.empty()) return name;
  for (std::size_t i = at; i-- > 0;)
    if (controls[i].kind == ControlKind::GroupBox) return text_of(controls[i]);
  return "";
}

std::string format_real(double value, std::string_view format) {
  EditDescriptor e;
  if (parse_edit_descriptor(format, e) && (e.kind == 'F' || e.kind == 'E') && e.d >= 0)
    return trim(e.kind == 'E' ? Ew(value, e.w, e.d) : Fw(value, e.w, e.d));
  return trim(Fw(value, 15, 3));
}

std::string rounded_text(const Field& f) {
  if (!f.spec || f.spec->kind != ControlKind::RealEdit) return f.text;
  const std::string t = trim(f.text);
  float v = 0;
  if (t.empty() || !parse_decimal_float(t, v) || !accepts(f, t)) return f.text;
  const std::string shown = format_real(v, f.format);
  return accepts(f, shown) && text_problem(f, shown) == TextProblem::None ? shown : f.text;
}

std::vector<std::string> split_items(std::string_view list, int width, int count) {
  // `width` counts GB2312 columns; items never split a character.
  std::vector<std::string> items;
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    const std::string_view rest = list.substr(pos < list.size() ? pos : list.size());
    std::string item = gb_cut(rest, width);
    pos += item.size();
    // A character straddling the boundary begins the next item.
    items.push_back(rtrim(item));
  }
  return items;
}

}  // namespace qov::tk
