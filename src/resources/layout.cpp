#include "resources/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fortran.h"
#include "platform/text.h"

namespace qov {

Rect face_rect(const ControlSpec& c) {
  Rect r{c.x, c.y, c.w, c.h};
  if (c.kind == ControlKind::ComboBox) r.h = std::min(c.h, kComboFaceHeight);
  return r;
}

namespace {
// Advances of the printable ASCII characters (32 to 126) in the dialogs'
// 12-pixel sans-serif face (Noto Sans CJK), in hundredths of a pixel.
constexpr short kAsciiAdvance[95] = {
    269, 388, 569, 666, 666, 1105, 816, 334, 406, 406, 560, 666, 334, 416, 334, 470,   //  !"#$%&'()*+,-./
    666, 666, 666, 666, 666, 666, 666, 666, 666, 666, 334, 334, 666, 666, 666, 569,    // 0-9:;<=>?
    1135, 730, 788, 766, 826, 707, 662, 827, 874, 352, 642, 775, 652, 974, 868, 890,   // @A-O
    760, 890, 762, 715, 719, 865, 690, 1054, 688, 637, 724, 406, 470, 406, 666, 671,   // P-Z[\]^_
    727, 676, 742, 612, 744, 665, 390, 677, 728, 330, 330, 662, 341, 1111, 732, 727,   // `a-o
    744, 744, 466, 562, 452, 728, 625, 962, 598, 625, 570, 406, 324, 406, 666};        // p-z{|}~
}  // namespace

int text_width(std::string_view text) {
  // Pixels of the text in the 12-pixel face: ASCII by its advances, a
  // character of two GB2312 columns one em (12 pixels, an upper bound for
  // Greek letters), any other character half of it; then dialog units and
  // 3 units of margin.
  const std::string t = rtrim(text);
  int hundredths = 0;
  for (std::size_t i = 0; i < t.size();) {
    const unsigned char b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) {
      hundredths += b >= 32 && b < 127 ? kAsciiAdvance[b - 32] : 600;
      ++i;
      continue;
    }
    const std::size_t n = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    hundredths += gb_width(t.substr(i, n)) == 2 ? 1200 : 600;
    i += n;
  }
  return static_cast<int>(std::ceil(hundredths / 100.0 / kDialogUnitX)) + 3;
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
constexpr int kRow = 16;          // one labelled field
constexpr int kFieldH = 14;       // edit and spin fields
constexpr int kLabelH = 12;
constexpr int kCheckH = 13;
constexpr int kButtonH = 16;
constexpr int kComboListH = 120;  // a combo box's height with its list
constexpr int kPad = 5;           // inside a group box, left and right
constexpr int kCaption = 12;      // group box top to its first row
constexpr int kBottom = 2;        // last row to the group box's bottom
constexpr int kGapX = 2, kGapY = 3;  // between group boxes
constexpr int kTop = 3;
constexpr int kLeftWidth = 125;   // the preview column
constexpr int kStatusW = 150;
constexpr int kResultMin = 160;

bool is_subscript(const ControlSpec& c) { return c.font == "Times New Roman"; }

// Columns of the longest text a numeric field shows for a value of its range.
int number_columns(const ControlSpec& c) {
  auto shown = [&](double v) -> int {
    if (c.kind != ControlKind::RealEdit) {
      const long long n = static_cast<long long>(v);
      return static_cast<int>(std::to_string(n).size());
    }
    // "(F7.1)": the display width, or the text of the range's end when shorter.
    if (EditDescriptor e; parse_edit_descriptor(c.format, e) && e.d >= 0) {
      const double mag = std::max(1.0, std::fabs(v));
      const int digits = static_cast<int>(std::floor(std::log10(mag))) + 1;
      return std::min(e.w, digits + 1 + e.d + (v < 0 ? 1 : 0));
    }
    return 12;
  };
  if (!c.has_range) return c.kind == ControlKind::RealEdit ? 12 : 11;
  const double hi = c.hi < c.lo ? 1e9 : c.hi;
  return std::max(shown(hi), shown(c.lo));
}

// Room for a label: its own text or the longest one a type gives it.
int label_width(const ControlSpec& l) {
  return std::max(text_width(l.text), l.widest.empty() ? 0 : text_width(l.widest));
}

int field_width(const ControlSpec& c) {
  switch (c.kind) {
    // The longest number of the range, 4.6 units a digit, and the frame.
    case ControlKind::IntegerEdit:
    case ControlKind::RealEdit:
      return std::max(26, static_cast<int>(std::ceil(number_columns(c) * 4.6)) + 8);
    case ControlKind::IntegerSpin:  // and its arrows
      return std::max(30, static_cast<int>(std::ceil(number_columns(c) * 4.6)) + 18);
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
  // Radio buttons of the field's group that follow it, side by side with it
  // (or the field a check box names).
  std::vector<ControlSpec*> more;
  // A label that ends its group with no field after it, after the field.
  std::vector<ControlSpec*> after;
  // A check box, radio button, combo box with long items or lone label: it
  // stands after its labels at its own width.
  bool stands_alone() const {
    return !field || !after.empty() || field->kind == ControlKind::CheckBox ||
           field->kind == ControlKind::RadioButton ||
           (field->kind == ControlKind::ComboBox && field->item_columns > 0);
  }
};

struct Group {
  ControlSpec* box = nullptr;  // nullptr: a group without a frame
  std::vector<Row> rows;
  int label_w = 0, field_w = 0, alone_w = 0;
  int caption_w = 0;  // the frame's caption and its margins
  int per_column = 1;
  int top() const { return box ? kCaption : 0; }
  int bottom() const { return box ? kBottom : 0; }
  int pad() const { return box ? kPad : 0; }
  int inner() const { return std::max(label_w + field_w, alone_w); }
  int columns() const {
    return rows.empty() ? 1 : static_cast<int>((rows.size() + per_column - 1) / per_column);
  }
  int rows_height(std::size_t from, std::size_t to) const {
    int h = 0;
    for (std::size_t i = from; i < to && i < rows.size(); ++i) h += row_height(rows[i].field);
    return h;
  }
  int width() const {
    const int n = columns();
    const int w = 2 * pad() + n * inner() + (n - 1) * 4;
    // A frame is at least as wide as its caption.
    return box ? std::max(w, caption_w) : w;
  }
  int height() const {
    int h = 0;
    for (std::size_t c = 0; c < rows.size(); c += per_column)
      h = std::max(h, rows_height(c, c + per_column));
    return top() + h + bottom();
  }
};

void measure(Group& g) {
  if (g.box) g.caption_w = text_width(g.box->text) + 10;
  for (const Row& r : g.rows) {
    int lw = 0;
    for (const ControlSpec* l : r.labels) lw += label_width(*l) + 1;
    if (r.stands_alone()) {
      int fw = r.field ? field_width(*r.field) : 0;
      for (const ControlSpec* m : r.more) fw += 4 + field_width(*m);
      for (const ControlSpec* a : r.after) fw += 2 + label_width(*a);
      g.alone_w = std::max(g.alone_w, lw + fw);
    } else {
      g.label_w = std::max(g.label_w, lw);
      g.field_w = std::max(g.field_w, field_width(*r.field));
    }
  }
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
      l->w = label_width(*l);
      if (is_subscript(*l)) l->y = y + 7, l->h = 9;
      else l->y = y + 2, l->h = kLabelH;
      x += l->w + 1;
    }
    if (!r.field) continue;
    ControlSpec& f = *r.field;
    f.x = r.stands_alone() ? x : x0 + g.label_w;
    f.y = f.kind == ControlKind::CheckBox || f.kind == ControlKind::RadioButton ? y + 1 : y;
    f.w = r.stands_alone() ? field_width(f) : g.field_w;
    f.h = field_height(f);
    x = f.x + f.w + 4;
    for (ControlSpec* m : r.more) {
      m->x = x, m->y = f.y, m->w = field_width(*m), m->h = field_height(*m);
      x += m->w + 4;
    }
    x -= 2;
    for (ControlSpec* a : r.after) {
      a->x = x, a->y = y + 2, a->w = label_width(*a), a->h = kLabelH;
      x += a->w + 1;
    }
  }
}

// The room the groups are packed into: right of the preview column, from the
// top down to the small height, around what stands there already (the
// status row, controls given with positions), within the dialog's width.
class Room {
 public:
  Room(int left, int right, int bottom) : left_(left), right_(right), bottom_(bottom) {
    xs_ = {left_};
    ys_ = {kTop};
  }
  // Something already standing in the room, with the gaps kept around it.
  void take(const Rect& r) {
    taken_.push_back(Rect{r.x, r.y, r.w + kGapX, r.h + kGapY});
    add(xs_, taken_.back().right());
    add(ys_, taken_.back().bottom());
  }
  int used_right() const { return used_right_; }
  void use_right(int x) { used_right_ = std::max(used_right_, x); }

  // The place for a w × h box: the one that widens the dialog least, then
  // the highest, then the leftmost. Within the room's width when it can be;
  // false when no place inside the small height takes it.
  bool find(int w, int h, int& x, int& y, int& right, bool within_width) const {
    // Candidate corners: the room's left edge and top, and the right and
    // bottom edges of what stands in it, from the left and from the top. A
    // corner further right never widens the dialog less, so for each left
    // edge the highest free place is its best.
    bool found = false;
    int best_right = 0, best_y = 0, best_x = 0;
    for (int cx : xs_) {
      if (cx < left_) continue;
      if (within_width && cx + w > right_) break;
      const int wide = std::max(used_right_, cx + w);
      if (found && wide > best_right) break;
      int below = kTop;  // no free place above this at cx
      for (int cy : ys_) {
        if (cy < below) continue;
        if (cy + h > bottom_ || (found && cy >= best_y)) break;
        // Lower than what stands in the way, or here.
        if (const Rect* t = in_the_way(Rect{cx, cy, w, h})) {
          below = t->bottom();
          continue;
        }
        found = true;
        best_right = wide, best_y = cy, best_x = cx;
        break;
      }
    }
    if (found) x = best_x, y = best_y, right = best_right;
    return found;
  }

 private:
  static void add(std::vector<int>& v, int value) {
    const auto at = std::lower_bound(v.begin(), v.end(), value);
    if (at == v.end() || *at != value) v.insert(at, value);
  }
  const Rect* in_the_way(const Rect& r) const {
    for (const Rect& t : taken_)
      if (r.intersects(t)) return &t;
    return nullptr;
  }

  int left_, right_, bottom_;
  int used_right_ = 0;
  std::vector<Rect> taken_;
  std::vector<int> xs_, ys_;  // candidate left and top edges, ascending
};

// Where a group goes: rows per inner column and its top left corner.
struct Spot {
  int per = 1, x = 0, y = 0;
};

// Places a group in the room: in as few inner columns as fit its height,
// where it widens the dialog least; a group no arrangement fits within the
// width goes where it widens it least.
Spot pack(Group& g, Room& room) {
  const int n = static_cast<int>(std::max<std::size_t>(g.rows.size(), 1));
  Spot best;
  int best_right = 0;
  bool found = false;
  for (bool within : {true, false}) {
    for (int per = n; per >= 1; --per) {
      g.per_column = per;
      int x = 0, y = 0, right = 0;
      if (!room.find(g.width(), g.height(), x, y, right, within)) continue;
      if (!found || right < best_right) best = {per, x, y}, best_right = right, found = true;
      if (best_right == room.used_right()) break;  // no place widens it less
    }
    if (found) break;
  }
  if (!found) best = {1, room.used_right() + kGapX, kTop};
  g.per_column = best.per;
  const Rect r{best.x, best.y, g.width(), g.height()};
  room.take(r);
  room.use_right(r.right());
  return best;
}

// Packs the groups in the order that leaves the dialog narrowest, without
// trying every order (n! of them: 5,040 for seven groups). The orders tried
// first: the table's, the tallest, widest and largest first, each group
// brought to the front (a wide list placed first often leaves the others room
// beside it), orders built by inserting one group at a time where the packing
// so far is narrowest, and one built by taking at each step the group that
// widens it least. From each, one group moved to another place or two
// swapped, while that narrows the dialog. Of orders as narrow, the table's
// and then the tallest, widest and largest first are kept, then the
// lexicographically smallest (the groups earlier in the table first).
void pack_all(std::vector<Group>& groups, const Room& empty) {
  using Order = std::vector<std::size_t>;
  for (Group& g : groups) measure(g);
  const std::size_t n = groups.size();
  Order table(n);
  for (std::size_t i = 0; i < n; ++i) table[i] = i;

  // The width each order tried packs to, or as much as it packed to before
  // it was left as no narrower than `limit` (a group placed never narrows
  // the dialog again).
  struct Packed {
    int right = 0;
    bool whole = false;
  };
  std::map<Order, Packed> packed;
  // The width `o` packs to, its first `from` groups packed in `room` already;
  // or, when it packs to `limit` or more, a width from `limit` up.
  long placed = 0;  // groups packed for the widths
  auto width_from = [&](const Order& o, std::size_t from, const Room& room, int limit) {
    Packed& p = packed[o];
    if (p.whole || (p.right > 0 && p.right >= limit)) return p.right;
    Room r = room;
    std::size_t k = from;
    for (; k < o.size() && r.used_right() < limit; ++k, ++placed) pack(groups[o[k]], r);
    p = Packed{r.used_right(), k == o.size()};
    return p.right;
  };
  constexpr int kAny = std::numeric_limits<int>::max();
  auto width_of = [&](const Order& o) { return width_from(o, 0, empty, kAny); };
  constexpr std::size_t kNoRank = 4;
  Order best;
  int best_right = 0;
  std::size_t best_rank = kNoRank;
  auto consider = [&](const Order& o, std::size_t rank) {
    const int right = width_of(o);
    if (best.empty() || right < best_right ||
        (right == best_right && (rank < best_rank || (rank == best_rank && o < best)))) {
      best = o, best_right = right, best_rank = rank;
    }
  };

  auto by = [&](auto key) {
    Order o = table;
    std::stable_sort(o.begin(), o.end(), [&](std::size_t a, std::size_t b) { return key(a) > key(b); });
    return o;
  };
  auto tall = [&](std::size_t i) {
    groups[i].per_column = static_cast<int>(std::max<std::size_t>(groups[i].rows.size(), 1));
    return groups[i].height();
  };
  auto wide = [&](std::size_t i) {
    groups[i].per_column = static_cast<int>(std::max<std::size_t>(groups[i].rows.size(), 1));
    return groups[i].width();
  };
  std::vector<Order> starts = {table, by(tall), by(wide), by([&](std::size_t i) { return tall(i) * wide(i); })};
  for (std::size_t first = 1; first < n; ++first) {
    Order o = {first};
    for (std::size_t i : table)
      if (i != first) o.push_back(i);
    starts.push_back(o);
  }
  // Insertion, taking the groups in each of the first four orders.
  for (std::size_t s = 0; s < 4; ++s) {
    Order o;
    for (std::size_t g : starts[s]) {
      Order pick;
      int pick_right = 0;
      long pick_sum = 0;
      for (std::size_t at = 0; at <= o.size(); ++at) {
        Order t = o;
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), g);
        // Narrowest, then the groups' right edges furthest left in sum.
        Room room = empty;
        long sum = 0;
        for (std::size_t i : t) {
          const int x = pack(groups[i], room).x;
          sum += x + groups[i].width();
        }
        if (pick.empty() || room.used_right() < pick_right || (room.used_right() == pick_right && sum < pick_sum))
          pick = t, pick_right = room.used_right(), pick_sum = sum;
      }
      o = pick;
    }
    starts.push_back(o);
  }
  // Best fit: at each step the group that widens the dialog least (of as
  // narrow, the largest).
  {
    Order o, rest = table;
    Room room = empty;
    while (!rest.empty()) {
      std::size_t pick = 0;
      int pick_right = 0;
      long pick_area = 0;
      for (std::size_t k = 0; k < rest.size(); ++k) {
        Room r = room;
        pack(groups[rest[k]], r);
        const long area = static_cast<long>(groups[rest[k]].width()) * groups[rest[k]].height();
        if (k == 0 || r.used_right() < pick_right || (r.used_right() == pick_right && area > pick_area))
          pick = k, pick_right = r.used_right(), pick_area = area;
      }
      pack(groups[rest[pick]], room);
      o.push_back(rest[pick]);
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    starts.push_back(o);
  }

  for (std::size_t s = 0; s < starts.size(); ++s) consider(starts[s], std::min(s, kNoRank));
  // Local search from each start: the first move or swap that narrows it;
  // the starts taken in turn until the search has packed kSearchBudget
  // groups (a dialog of seven groups needs fewer than 5,000; the time any
  // dialog takes stays bounded).
  constexpr long kSearchBudget = 5000;
  const long budget_end = placed + kSearchBudget;
  std::vector<Room> rooms(n + 1, empty);  // the current order's first k groups packed
  std::set<Order> walked;  // orders a search went on from
  for (const Order& start : starts) {
    if (placed > budget_end) break;
    Order cur = start;
    int cur_right = width_of(cur);
    for (bool narrower = true; narrower;) {
      narrower = false;
      // From an order an earlier search went through it goes on as that did.
      if (!walked.insert(cur).second) break;
      for (std::size_t k = 0; k < n; ++k, ++placed) {
        rooms[k + 1] = rooms[k];
        pack(groups[cur[k]], rooms[k + 1]);
      }
      for (std::size_t i = 0; i < n && !narrower; ++i)
        for (std::size_t j = 0; j < n && !narrower; ++j) {
          if (i == j) continue;
          const std::size_t same = std::min(i, j);  // the orders agree before it
          Order o = cur;
          const std::size_t moved = o[i];
          o.erase(o.begin() + static_cast<std::ptrdiff_t>(i));
          o.insert(o.begin() + static_cast<std::ptrdiff_t>(j), moved);
          if (int right = width_from(o, same, rooms[same], cur_right); right < cur_right) {
            cur = o, cur_right = right, narrower = true;
            break;
          }
          if (j < i) continue;
          o = cur;
          std::swap(o[i], o[j]);
          if (int right = width_from(o, same, rooms[same], cur_right); right < cur_right)
            cur = o, cur_right = right, narrower = true;
        }
    }
    consider(cur, kNoRank);
  }

  // Of the orders as narrow as the best, the lexicographically smallest one
  // a group brought forward at a time reaches.
  if (best_rank == kNoRank) {
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t i = k + 1; i < n; ++i) {
        if (best[i] > best[k]) continue;
        Order o = best;
        const std::size_t moved = o[i];
        o.erase(o.begin() + static_cast<std::ptrdiff_t>(i));
        o.insert(o.begin() + static_cast<std::ptrdiff_t>(k), moved);
        consider(o, kNoRank);
      }
  }

  Room room = empty;
  std::vector<Spot> spots(n);
  for (std::size_t i : best) spots[i] = pack(groups[i], room);
  for (std::size_t i = 0; i < n; ++i) {
    groups[i].per_column = spots[i].per;
    place(groups[i], spots[i].x, spots[i].y);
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
      // A radio button right after one of its group (at most three a row).
      if (c.kind == ControlKind::RadioButton && !rows.empty() && rows.back().field &&
          rows.back().field->kind == ControlKind::RadioButton &&
          rows.back().field->group == c.group && rows.back().more.size() < 2) {
        rows.back().more.push_back(&c);
        continue;
      }
      // A field without labels right after a check box: the box names it and
      // it stands beside the box ("抗震设计" and the building class list).
      if (c.kind != ControlKind::Label && !rows.empty() && rows.back().field &&
          rows.back().field->kind == ControlKind::CheckBox && rows.back().more.empty()) {
        rows.back().more.push_back(&c);
        continue;
      }
      if (rows.empty() || rows.back().field) rows.emplace_back();
      if (c.kind == ControlKind::Label) rows.back().labels.push_back(&c);
      else rows.back().field = &c;
    }
  }

  // A group of radio buttons only stands them in rows: its inner columns set
  // them side by side where that fits better.
  for (Group& g : groups) {
    bool radios = true;
    for (const Row& r : g.rows)
      radios = radios && r.labels.empty() && r.field && r.field->kind == ControlKind::RadioButton;
    if (!radios) continue;
    std::vector<Row> rows;
    for (const Row& r : g.rows) {
      rows.push_back(Row{{}, r.field, {}, {}});
      for (ControlSpec* m : r.more) rows.push_back(Row{{}, m, {}, {}});
    }
    g.rows = rows;
  }

  // A label that ends a group with no field after it follows the field
  // before it on its row ("粘 [n] 层厚 [t] 纤维布；").
  for (Group& g : groups) {
    if (g.rows.size() < 2) continue;
    Row& last = g.rows.back();
    Row& before = g.rows[g.rows.size() - 2];
    if (last.field || last.labels.empty() || !before.field || !before.after.empty()) continue;
    before.after = last.labels;
    g.rows.pop_back();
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
  const int status_y = small_height - 18;
  int x = x0;
  if (status_frame) {
    status_frame->x = x0, status_frame->y = status_y - 16;
    status_frame->w = kStatusW + 2 * kPad, status_frame->h = small_height - 1 - status_frame->y;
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

  // Groups right of the preview, above and beside the status row, within the
  // dialog's width (the given one, or at most kMaxDialogWidth): a group that
  // does not fit beside the others goes under them, in more inner columns
  // when it is taller than the room.
  const int width_limit = d.width > 0 ? d.width : kMaxDialogWidth;
  Room room(x0, width_limit - 4, small_height - 3);  // 4 units of margin at the right
  room.use_right(right);
  for (const ControlSpec& c : d.controls) {
    if (unplaced(c) && !(status_frame == &c || status == &c || is_button(c))) continue;
    if (is_result_box(c) || c.kind == ControlKind::Picture || c.id == kMemberName ||
        &c == member_label)
      continue;
    const Rect r = face_rect(c);
    if (r.bottom() > small_height || r.right() <= x0 - 3) continue;
    room.take(r);
  }
  pack_all(groups, room);
  // The width the packed groups take.
  {
    int used = right;
    for (const Group& g : groups)
      for (const Row& r : g.rows) {
        for (const ControlSpec* l : r.labels) used = std::max(used, l->x + l->w);
        if (r.field) used = std::max(used, face_rect(*r.field).right());
        for (const ControlSpec* m : r.more) used = std::max(used, m->x + m->w);
        for (const ControlSpec* a : r.after) used = std::max(used, a->x + a->w);
      }
    for (const Group& g : groups)
      if (g.box) used = std::max(used, g.box->x + g.box->w);
    right = used;
  }

  // A dialog whose groups do not fit the width it is given grows to hold
  // them (the layout tests hold every dialog within kMaxDialogWidth).
  if (d.width == 0 || d.width < right + 4) d.width = right + 4;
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
