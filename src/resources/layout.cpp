#include "resources/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace qov {

Rect face_rect(const ControlSpec& c) {
  Rect r{c.x, c.y, c.w, c.h};
  if (c.kind == ControlKind::ComboBox) r.h = std::min(c.h, kComboFaceHeight);
  return r;
}

int text_width(const std::string& text) {
  return static_cast<int>(std::ceil(gb_width(rtrim(text)) * 4.8)) + 3;
}

int combo_width(int columns) {
  constexpr int kArrow = 17;  // the drop-down arrow and the frame (25 pixels on the Qt front end)
  return static_cast<int>(std::ceil(columns * 4.8)) + 3 + kArrow;
}

bool is_input_kind(ControlKind k) {
  switch (k) {
    case ControlKind::IntegerEdit:
    case ControlKind::RealEdit:
    case ControlKind::IntegerSpin:
    case ControlKind::ComboBox:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
      return true;
    default:
      return false;
  }
}

namespace {

// Sizes in dialog units.
constexpr int kRow = 18;          // one labelled field
constexpr int kFieldH = 15;       // edit and spin fields
constexpr int kLabelH = 12;
constexpr int kCheckH = 13;
constexpr int kButtonH = 16;
constexpr int kComboListH = 120;  // a combo box's height with its list
constexpr int kPad = 5;           // inside a group box, left and right
constexpr int kCaption = 15;      // group box top to its first row
constexpr int kBottom = 3;        // last row to the group box's bottom
constexpr int kLeftWidth = 125;   // the preview column
constexpr int kStatusW = 150;
constexpr int kResultMin = 160;

bool is_subscript(const ControlSpec& c) { return c.font == "Times New Roman"; }

int field_width(const ControlSpec& c) {
  switch (c.kind) {
    case ControlKind::IntegerEdit: return 40;
    case ControlKind::IntegerSpin: return 40;
    case ControlKind::RealEdit: return 56;
    case ControlKind::ComboBox: return c.item_columns > 0 ? combo_width(c.item_columns) : 56;
    case ControlKind::Edit: return 80;
    case ControlKind::MultiLineEdit: return 120;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return text_width(c.text) + 14;
    default: return text_width(c.text);
  }
}

int field_height(const ControlSpec& c) {
  switch (c.kind) {
    case ControlKind::ComboBox: return kComboListH;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return kCheckH;
    case ControlKind::MultiLineEdit: return 2 * kRow - 3;
    default: return kFieldH;
  }
}

int row_height(const ControlSpec* field) {
  return field && field->kind == ControlKind::MultiLineEdit ? 2 * kRow : kRow;
}

bool is_result_box(const ControlSpec& c) { return c.id == kResultBox || c.id == kResultBoxAlt; }
bool is_button(const ControlSpec& c) {
  return c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultButton;
}

// Labels, then the field they name (or none).
struct Row {
  std::vector<ControlSpec*> labels;
  ControlSpec* field = nullptr;
  // A check box, radio button, combo box with long items or lone label: it
  // stands after its labels at its own width.
  bool stands_alone() const {
    return !field || field->kind == ControlKind::CheckBox ||
           field->kind == ControlKind::RadioButton ||
           (field->kind == ControlKind::ComboBox && field->item_columns > 0);
  }
};

struct Group {
  ControlSpec* box = nullptr;  // nullptr: a group without a frame
  std::vector<Row> rows;
  int label_w = 0, field_w = 0, alone_w = 0;
  int per_column = 0, columns = 1;
  int top() const { return box ? kCaption : 0; }
  int bottom() const { return box ? kBottom : 0; }
  int pad() const { return box ? kPad : 0; }
  int inner() const { return std::max(label_w + field_w, alone_w); }
  int rows_height(std::size_t from, std::size_t to) const {
    int h = 0;
    for (std::size_t i = from; i < to && i < rows.size(); ++i) h += row_height(rows[i].field);
    return h;
  }
  int width() const {
    const int w = 2 * pad() + columns * inner() + (columns - 1) * 4;
    // A frame is at least as wide as its caption.
    return box ? std::max(w, text_width(box->text) + 10) : w;
  }
  int height() const {
    int h = 0;
    for (std::size_t c = 0; c < rows.size(); c += per_column)
      h = std::max(h, rows_height(c, c + per_column));
    return top() + h + bottom();
  }
};

void measure(Group& g, int room) {
  for (const Row& r : g.rows) {
    int lw = 0;
    for (const ControlSpec* l : r.labels) lw += text_width(l->text) + 1;
    if (r.stands_alone()) {
      g.alone_w = std::max(g.alone_w, lw + (r.field ? field_width(*r.field) : 0));
    } else {
      g.label_w = std::max(g.label_w, lw);
      g.field_w = std::max(g.field_w, field_width(*r.field));
    }
  }
  // Rows per column so that the group fits the room (at least one).
  g.per_column = static_cast<int>(g.rows.size());
  while (g.per_column > 1 && g.top() + g.rows_height(0, g.per_column) + g.bottom() > room) --g.per_column;
  if (g.per_column < 1) g.per_column = 1;
  g.columns = g.rows.empty() ? 1 : static_cast<int>((g.rows.size() + g.per_column - 1) / g.per_column);
}

void place(Group& g, int gx, int gy) {
  if (g.box) {
    g.box->x = gx, g.box->y = gy, g.box->w = g.width(), g.box->h = g.height();
  }
  for (std::size_t i = 0; i < g.rows.size(); ++i) {
    const int col = static_cast<int>(i) / g.per_column;
    const std::size_t first = static_cast<std::size_t>(col) * g.per_column;
    const int x0 = gx + g.pad() + col * (g.inner() + 4);
    const int y = gy + g.top() + g.rows_height(first, i);
    Row& r = g.rows[i];
    int x = x0;
    for (ControlSpec* l : r.labels) {
      l->x = x;
      l->w = text_width(l->text);
      if (is_subscript(*l)) l->y = y + 8, l->h = 10;
      else l->y = y + 3, l->h = kLabelH;
      x += l->w + 1;
    }
    if (!r.field) continue;
    ControlSpec& f = *r.field;
    f.x = r.stands_alone() ? x : x0 + g.label_w;
    f.y = f.kind == ControlKind::CheckBox || f.kind == ControlKind::RadioButton ? y + 1 : y;
    f.w = r.stands_alone() ? field_width(f) : g.field_w;
    f.h = field_height(f);
  }
}

}  // namespace

void lay_out(DialogSpec& d, int small_height) {
  auto unplaced = [](const ControlSpec& c) { return c.w == 0; };

  ControlSpec *member_label = nullptr, *member = nullptr, *picture = nullptr;
  ControlSpec *status_frame = nullptr, *status = nullptr, *result = nullptr;
  std::vector<ControlSpec*> hints, buttons;
  std::vector<Group> groups;
  bool after_picture = false;
  int open_group = -1;  // index of the group that takes the next controls

  for (std::size_t i = 0; i < d.controls.size(); ++i) {
    ControlSpec& c = d.controls[i];
    if (!unplaced(c)) {
      after_picture = false;
      continue;
    }
    // A label after the picture is a hint under it, unless it names the field
    // that follows it.
    const bool names_next = i + 1 < d.controls.size() && unplaced(d.controls[i + 1]) &&
                            d.controls[i + 1].kind != ControlKind::Label &&
                            d.controls[i + 1].kind != ControlKind::GroupBox;
    const bool hint = after_picture && c.kind == ControlKind::Label && !names_next;
    after_picture = hint;
    // The member name's label is the label right before it (1038 in most
    // dialogs; some use another id and give 1038 to a field's label).
    const bool names_member = c.kind == ControlKind::Label && i + 1 < d.controls.size() &&
                              d.controls[i + 1].id == kMemberName;
    const bool known = names_member || c.id == kMemberName ||
                       c.kind == ControlKind::Picture || hint ||
                       (c.id == kStatusFrame && c.kind == ControlKind::GroupBox) ||
                       c.id == kStatusLine || is_result_box(c) || is_button(c);
    if (known) open_group = -1;
    if (names_member) member_label = &c;
    else if (c.id == kMemberName) member = &c;
    else if (c.kind == ControlKind::Picture) picture = &c, after_picture = true;
    else if (hint) hints.push_back(&c);
    else if (c.id == kStatusFrame && c.kind == ControlKind::GroupBox) status_frame = &c;
    else if (c.id == kStatusLine) status = &c;
    else if (is_result_box(c)) result = &c;
    else if (is_button(c)) buttons.push_back(&c);
    else if (c.kind == ControlKind::GroupBox) {
      groups.emplace_back();
      groups.back().box = &c;
      open_group = static_cast<int>(groups.size()) - 1;
    } else {
      if (open_group < 0) {
        groups.push_back(Group{});
        open_group = static_cast<int>(groups.size()) - 1;
      }
      auto& rows = groups[open_group].rows;
      if (rows.empty() || rows.back().field) rows.emplace_back();
      if (c.kind == ControlKind::Label) rows.back().labels.push_back(&c);
      else rows.back().field = &c;
    }
  }

  // Left column: member name, preview, hints.
  int left_right = kLeftWidth + 2;
  int y = 3;
  if (member_label) {
    member_label->x = 4, member_label->y = 4;
    member_label->w = text_width(member_label->text), member_label->h = kLabelH;
  }
  if (member) {
    member->x = member_label ? member_label->x + member_label->w + 1 : 4;
    member->y = 3;
    member->w = std::max(40, left_right - member->x);
    member->h = kFieldH;
    left_right = std::max(left_right, member->x + member->w);
  }
  if (member_label || member) y = 20;
  if (picture) {
    const int hints_h = 14 * static_cast<int>(hints.size());
    picture->x = 2, picture->y = y, picture->w = kLeftWidth;
    picture->h = std::max(20, std::min(99, small_height - 2 - y - hints_h - 1));
    y = picture->y + picture->h + 3;
  }
  for (ControlSpec* h : hints) {
    h->x = 8, h->y = y, h->w = std::min(text_width(h->text), left_right - 8), h->h = kLabelH;
    y += 14;
  }

  // Status row at the foot of the small height.
  const int x0 = left_right + 3;
  const int status_y = small_height - 21;
  int x = x0;
  int room_bottom = status_y - 3;
  if (status_frame) {
    status_frame->x = x0, status_frame->y = status_y - 16;
    status_frame->w = kStatusW + 2 * kPad, status_frame->h = 36;
    room_bottom = status_frame->y - 2;
    x = x0 + kPad;
  }
  if (status) {
    status->x = x, status->y = status_y, status->w = kStatusW, status->h = kFieldH;
    x = status_frame ? status_frame->x + status_frame->w + 4 : status->x + status->w + 4;
  }
  for (ControlSpec* b : buttons) {
    b->x = x, b->y = status_y, b->w = std::max(34, text_width(b->text) + 10), b->h = kButtonH;
    x = b->x + b->w + 6;
  }
  int right = x - 6;

  // Groups in columns right of the preview.
  const int top = 3, room = room_bottom - top;
  int cx = x0, cy = top, col_w = 0;
  for (Group& g : groups) {
    measure(g, room);
    const int gh = g.height();
    if (cy > top && cy + gh > room_bottom) {
      cx += col_w + 2;
      cy = top;
      col_w = 0;
    }
    place(g, cx, cy);
    cy += gh + 3;
    col_w = std::max(col_w, g.width());
    right = std::max(right, cx + col_w);
  }

  if (d.width == 0) d.width = right + 4;
  if (d.height == 0) d.height = small_height + kResultMin + 5;
  if (result) {
    result->x = 2, result->y = small_height + 3;
    result->w = d.width - 5, result->h = std::max(10, d.height - result->y - 2);
  }
}

DialogSpec laid_out(DialogSpec d, int small_height) {
  lay_out(d, small_height);
  return d;
}

}  // namespace qov
