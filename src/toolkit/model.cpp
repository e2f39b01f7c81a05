#include "toolkit/model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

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
  if (d->selected != id) d->selected = 0;
}

void Model::dialog_focus(int id) {
  Dialog* d = current();
  if (!d) return;
  user_focus(id);
  const Field* f = d->field(id);
  d->selected = f && f->spec && takes_keys(f->spec->kind) ? id : 0;
}

bool Model::user_type(const std::string& keys) {
  Dialog* d = current();
  if (!d) return false;
  const Field* f = d->field(d->focus);
  if (!f || !f->spec || !takes_keys(f->spec->kind)) return false;
  const std::string text = d->selected == d->focus ? keys : f->text + keys;
  return user_set_text(d->focus, text);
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
  current()->selected = 0;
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
bool within_range(const Field& f, double v) {
  const ControlSpec& s = *f.spec;
  if (!s.has_range) return true;
  if (!f.range_known) {
    auto end = [&](double e) {
      if (s.kind != ControlKind::RealEdit) return e;
      double printed = e;
      parse_decimal_real(range_end_text(s, e), printed);
      return printed;
    };
    f.range_lo = end(s.lo);
    f.range_hi = end(s.hi);
    f.range_known = true;
  }
  // Written so that no NaN is within a range.
  if (!(v >= f.range_lo)) return false;
  if (s.hi >= s.lo && !(v <= f.range_hi)) return false;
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
  return within_range(*f, value);
}

bool accepts(const Field& f, const std::string& text) {
  const ControlSpec& s = *f.spec;
  const std::string t = trim(text);
  auto in_range = [&](double v) { return within_range(f, v); };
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
      // A real, or an integer beyond 32 bits, written into an integer field:
      // a whole number beyond the range is outside it; any other number is
      // not written as the whole number the field takes.
      double r = 0;
      if (!parse_decimal_real(t, r)) return TextProblem::NoNumber;
      const bool whole = r == std::floor(r);
      const bool within = r >= -2147483648.0 && r <= 2147483647.0 && within_range(f, r);
      return whole && !within ? TextProblem::OutOfRange : TextProblem::NotWhole;
    }
  }
  return accepts(f, t) ? TextProblem::None : TextProblem::OutOfRange;
}

namespace {

// A label ends with a mark that is no part of the field's name ("箍筋：",
// "d，"): the name without it.
std::string without_closing_mark(std::string name) {
  static const char* const kMarks[] = {"，", "：", "；", "。", ",", ":", ";"};
  for (bool cut = true; cut;) {
    cut = false;
    for (const char* m : kMarks) {
      const std::size_t n = std::strlen(m);
      if (name.size() > n && name.compare(name.size() - n, n, m) == 0) {
        name = rtrim(name.substr(0, name.size() - n));
        cut = true;
      }
    }
  }
  return name;
}

// A label that heads a column of fields names its own field after a colon
// ("根数: 梁底"): its text up to the colon and the blanks after it ("根数: "),
// which the fields under it take before their own labels ("梁侧"). "" for a
// label with no text after a colon.
std::string heading_of(const std::string& text) {
  for (const char* colon : {"：", ":"}) {
    const std::size_t at = text.find(colon);
    if (at == std::string::npos || at == 0) continue;
    std::size_t after = at + std::strlen(colon);
    while (after < text.size() && text[after] == ' ') ++after;
    if (after < text.size()) return text.substr(0, after);
  }
  return "";
}

}  // namespace

std::string field_label(const Dialog& d, int id) {
  if (!d.spec) return "";
  const auto& controls = d.spec->controls;
  const ControlSpec* field = d.spec->find(id);
  if (!field) return "";
  if (!field->name.empty()) return std::string(field->name);
  auto shown = [&](const ControlSpec& c) {
    auto it = d.fields.find(c.id);
    return it == d.fields.end() || it->second.visible();
  };
  auto text_of = [&](const ControlSpec& c) {
    auto it = d.fields.find(c.id);
    return trim(it != d.fields.end() ? it->second.text : c.text);
  };
  auto is_label = [&](const ControlSpec& l) {
    return l.kind == ControlKind::Label && l.w > 0 && shown(l) && !text_of(l).empty();
  };
  const Rect f = face_rect(*field);
  // The group box the field stands in (the smallest that holds it): its
  // labels name it, not those of a group beside it.
  const ControlSpec* box = nullptr;
  for (const ControlSpec& g : controls)
    if (g.kind == ControlKind::GroupBox && g.w > 0 && shown(g) && face_rect(g).contains(f) &&
        (!box || face_rect(*box).contains(face_rect(g))))
      box = &g;
  auto in_box = [&](const ControlSpec& c) { return !box || face_rect(*box).contains(face_rect(c)); };
  // Whether a control other than the field takes input in the band of rows
  // of `r`, between x0 and x1.
  auto input_in = [&](const Rect& r, int x0, int x1) {
    for (const ControlSpec& c : controls) {
      if (&c == field || !is_input_kind(c.kind) || c.w <= 0 || !shown(c) || !in_box(c)) continue;
      const Rect o = face_rect(c);
      if (o.y < r.bottom() && o.bottom() > r.y && o.x < x1 && o.right() > x0) return true;
    }
    return false;
  };
  auto above = [](const Rect& upper, const Rect& lower, int gap) {
    return upper.bottom() <= lower.y + 1 && lower.y - upper.bottom() <= gap;
  };

  // The labels of the field's row (their middle within its height) that end
  // left of it with no other input between: the nearest names it; with it
  // the ones that run into it from the left (a letter and its subscript,
  // "b'" and "f"), in their order.
  const ControlSpec* nearest = nullptr;
  for (const ControlSpec& l : controls) {
    if (!is_label(l) || !in_box(l)) continue;
    const Rect r = face_rect(l);
    const int middle2 = 2 * r.y + r.h;
    if (middle2 < 2 * f.y || middle2 > 2 * f.bottom() || r.right() > f.x + 3) continue;
    if (input_in(f, r.right() - 3, f.x)) continue;
    if (!nearest || r.x > nearest->x) nearest = &l;
  }
  if (nearest) {
    std::string name = text_of(*nearest);
    const ControlSpec* first = nearest;
    int left = nearest->x;
    for (bool grew = true; grew;) {
      grew = false;
      for (const ControlSpec& l : controls) {
        if (!is_label(l) || &l == first) continue;
        const Rect r = face_rect(l);
        if (r.y >= face_rect(*first).bottom() || r.bottom() <= face_rect(*first).y) continue;
        if (r.x < left && r.right() >= left - 3 && r.right() <= left + 3) {
          name = text_of(l) + name;
          left = r.x;
          first = &l;
          grew = true;
        }
      }
    }
    // A label in two lines: the line right above or below the first label,
    // as wide and with no field of its own.
    const Rect r0 = face_rect(*first);
    for (const ControlSpec& l : controls) {
      if (!is_label(l) || &l == first || !in_box(l)) continue;
      if (std::abs(l.x - first->x) > 2 || std::abs(l.w - first->w) > 2) continue;
      const Rect r = face_rect(l);
      if (input_in(r, r.right() - 3, f.right())) continue;
      if (above(r, r0, 3)) name = text_of(l) + name;
      else if (above(r0, r, 3)) name += text_of(l);
    }
    // The heading of the column the field's label stands in ("根数: " over
    // "梁侧"), unless the label carries it.
    const ControlSpec* row = first;
    for (int step = 0; step < 12 && heading_of(text_of(*row)).empty(); ++step) {
      const ControlSpec* up = nullptr;
      for (const ControlSpec& l : controls) {
        if (!is_label(l) || !in_box(l) || std::abs(l.x - row->x) > 2) continue;
        if (!above(face_rect(l), face_rect(*row), 6)) continue;
        // The labels of a column of fields: one with no field on its row
        // ends the column.
        const Rect r = face_rect(l);
        if (!input_in(r, r.right() - 3, r.right() + 200)) continue;
        up = &l;
      }
      if (!up) break;
      row = up;
    }
    if (row != first) {
      const std::string heading = heading_of(text_of(*row));
      if (!heading.empty()) name = heading + name;
    }
    return without_closing_mark(name);
  }
  // Else the labels right before it in the resource, else the caption of the
  // group box it stands in.
  std::size_t at = 0;
  while (at < controls.size() && controls[at].id != id) ++at;
  std::size_t first = at;
  while (first > 0 && controls[first - 1].kind == ControlKind::Label) --first;
  std::string name;
  for (std::size_t i = first; i < at; ++i) name += text_of(controls[i]);
  if (!name.empty()) return without_closing_mark(name);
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
