// The in-memory model of everything the user could see: the main window (menu
// states, three status-bar parts, title screen), the loaded dialogs and their
// fields, the event queue, message boxes, the editor (text) window, the result
// viewer, and one display list per drawing target. The toolkit calls
// (toolkit.h) work on this model; a front end (headless or Qt) shows it and
// turns the user's actions into events.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "resources/resource.h"
#include "toolkit/events.h"
#include "toolkit/id_map.h"

namespace qov::tk {

// ---- graphics ------------------------------------------------------------

// Drawing state in force when an operation is recorded. It belongs to the
// toolkit, not to a target: it carries over from one figure call to the next.
struct DrawState {
  int colour = 0;
  int pen_width = 1;
  int fill_style = 0, fill_density = 1, fill_direction = 1;
  int line_style = 0;
  int font_family = 102, font_style = 1;
  float char_width = 0.01333f, char_height = 0.036f;  // fractions of the area
  float size_x = 1.0f, size_y = 1.0f;                 // WinGrTextSize factors
  int hjust = 0, vjust = 0, orient_option = 0;
  float angle = 0.0f;                                 // text angle, degrees
  float area[4] = {0, 0, 1, 1};                       // WinGrAreaFrac
  float units[4] = {0, 0, 1, 1};                      // IGrUnits
  float pos_x = 0.0f, pos_y = 0.0f;                   // current position, user units (WinGrSetPosition)
};

enum class DrawKind { Line, Rectangle, Circle, Polygon, Arc, Text, Integer, Arrow };

// The coordinates of a drawing operation along one axis: up to two kept in
// place (a line, a rectangle, an arrow, a centre, a text's place), more on the
// heap (a polygon), so that drawing a figure allocates for its polygons only.
class Points {
 public:
  Points() = default;
  Points(std::initializer_list<float> v) { *this = v; }
  Points(const Points&) = default;
  Points& operator=(const Points&) = default;
  // A moved-from Points is empty, as a moved-from vector would be.
  Points(Points&& o) noexcept : in_place_(o.in_place_), n_(o.n_), more_(std::move(o.more_)) { o.n_ = 0; }
  Points& operator=(Points&& o) noexcept {
    in_place_ = o.in_place_;
    n_ = o.n_;
    more_ = std::move(o.more_);
    o.n_ = 0;
    o.more_.clear();
    return *this;
  }
  Points& operator=(std::initializer_list<float> v) {
    more_.clear();
    n_ = 0;
    for (float f : v) push_back(f);
    return *this;
  }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  const float* begin() const { return n_ <= kInPlace ? in_place_.data() : more_.data(); }
  const float* end() const { return begin() + n_; }
  float operator[](std::size_t i) const { return begin()[i]; }
  float at(std::size_t i) const {
    if (i >= n_) throw std::out_of_range("Points::at");
    return begin()[i];
  }
  void push_back(float f) {
    if (n_ < kInPlace) {
      in_place_[n_++] = f;
      return;
    }
    if (n_ == kInPlace) more_.assign(in_place_.begin(), in_place_.end());
    more_.push_back(f);
    ++n_;
  }
  friend bool operator==(const Points& a, const Points& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  static constexpr std::size_t kInPlace = 2;
  std::array<float, kInPlace> in_place_{};
  std::size_t n_ = 0;
  std::vector<float> more_;  // all of them, once there are more than two
};

struct DrawOp {
  DrawKind kind = DrawKind::Line;
  Points x, y;  // points in user units (Line/Rectangle/Arrow: 2, Circle/Arc/Text: 1)
  float radius = 0;         // Circle, Arc
  float start = 0, sweep = 0;  // Arc, degrees counter-clockwise from +x
  int arrow_kind = 0;       // Arrow
  int value = 0, digits = 0;   // Integer
  std::string text;         // Text and Integer (as drawn, trailing blanks trimmed)
  DrawState state;
};

struct DisplayList {
  std::vector<DrawOp> ops;
};

// A drawing target: the main window (dialog 0, field 0) or a picture field.
struct Target {
  int dialog = 0;
  int field = 0;
  bool operator<(const Target& o) const {
    return dialog != o.dialog ? dialog < o.dialog : field < o.field;
  }
};

// ---- dialogs ---------------------------------------------------------------

struct Field {
  const ControlSpec* spec = nullptr;
  std::string text;                 // what the field shows (edit text or caption)
  int state = 1;                    // 0 disabled, 1 enabled, 2 read-only, 3 disabled and hidden
  int checked = 0;                  // check box / radio button
  std::vector<std::string> items;   // combo box items (trailing blanks trimmed)
  int selected = 0;                 // combo box: 1-based, 0 none
  std::string_view format;          // real field display format, "(F12.3)" (the resource's)
  bool hidden_by_size = false;      // lies outside the dialog's current height
  // The ends of the range as its message prints them, worked out at the
  // first check (a text and its reading each) and kept for the next ones.
  mutable bool range_known = false;
  mutable double range_lo = 0, range_hi = 0;
  bool visible() const { return state != 3 && !hidden_by_size; }
};

// Whether a control of kind `k` holds text the user types (an edit field).
inline bool takes_keys(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::IntegerEdit || k == ControlKind::RealEdit ||
         k == ControlKind::IntegerSpin;
}

struct Dialog {
  const DialogSpec* spec = nullptr;
  std::string title;
  int width = 0, height = 0;        // current size in dialog units
  bool shown = false;
  int x = -1, y = -1, mode = 0;     // WDialogShow arguments
  int focus = 0;                    // field that has the focus
  // The edit field whose whole text is selected: the dialog gave it the
  // focus (on opening, by Tab), so that the first key typed replaces the
  // text; 0 none (a click, or text typed, ends the selection).
  int selected = 0;
  IdMap<Field> fields;              // by control id
  Field* field(int id);
  // Sets radio button `f` and clears the other buttons of its group.
  void select_radio(Field& f);
};

// ---- message boxes, editor and viewer ---------------------------------------

struct MessageBoxRecord {
  int buttons = 0, icon = 0, default_button = 1;
  std::string message, title;
  int answer = 1;                   // 1 OK/Yes, 2 No
};

struct ChildWindow {
  int handle = 0;
  std::string title;
  std::string file;                 // system name of the file shown
  std::string text;                 // its text, UTF-8
  bool open = false;
};

// ---- the front end ------------------------------------------------------------

class Model;

// What a front end provides: waiting for the user, asking message boxes,
// pausing, and being told that something visible changed.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Called by WinGetMessage when the queue is empty: make at least one event
  // (or return with none: the model then delivers a close request).
  virtual void wait_for_event(Model& m) = 0;
  // Shows a message box modally; returns 1 (OK / Yes) or 2 (No).
  virtual int ask(Model& m, const MessageBoxRecord& box) = 0;
  // WinPause: waits `centiseconds` x 10 ms (the headless one on a virtual clock).
  virtual void pause(Model& m, int centiseconds) = 0;
  // Something visible changed (a front end may repaint).
  virtual void changed(Model& m) {}
};

// ---- the model --------------------------------------------------------------

class Model {
 public:
  // Main window
  bool started = false;
  bool main_open = false;
  std::string caption;
  int menu_id = 0;
  IdMap<int> menu_state;                    // id -> 0 greyed, 1 enabled (absent: enabled)
  std::vector<int> status_parts;            // widths given to WinStatusBarParts
  std::vector<std::string> status_texts;    // texts of the parts (index 0 = part 1)
  std::map<int, int> options;               // WinSetOption
  bool beep = false;
  bool ended = false;                       // WinKitEnd called

  // Dialogs
  std::map<int, Dialog> dialogs;            // loaded dialogs by resource id
  int current_dialog = 0;
  Dialog* current();

  // Events
  std::deque<Event> queue;

  // Message boxes
  // The latest kKeptBoxes boxes shown, oldest first (the observer sees every
  // box as it is shown), and how many were shown in all.
  static constexpr std::size_t kKeptBoxes = 64;
  std::vector<MessageBoxRecord> boxes;
  long long boxes_shown = 0;
  void keep_box(MessageBoxRecord box);
  int last_answer = 1;

  // Editor window of WEditPutTextPart, and child windows (the result viewer)
  std::string editor_text;
  std::map<int, ChildWindow> children;
  int next_child = 1;

  // Graphics
  DrawState gstate;
  Target target;                            // current drawing target
  std::map<Target, DisplayList> pictures;
  DisplayList& picture(int dialog, int field) { return pictures[Target{dialog, field}]; }

  // Time
  long long virtual_ms = 0;                 // total paused time
  std::optional<std::array<int, 3>> fixed_date;  // year, month, day

  // Observation: every message box, status-line / status-bar text and result
  // box text, as lines "MSGBOX", "STATUSBAR", "STATUS", "RESULT" (see trace()).
  Callback<void(const std::string& kind, const std::string& text)> observer;
  void trace(const std::string& kind, const std::string& text) {
    if (observer) observer(kind, text);
  }

  FrontEnd* front = nullptr;

  // ---- actions of the user (front ends call these) ----
  void post(int type, int win, int v1 = 0, int v2 = 0);
  void user_menu(int id) { post(kMenuSelect, 0, id); }
  void user_button(int id);
  void user_close(int win = 0) { post(kCloseRequest, win); }
  // Moves the focus to `field` (event with the two different fields when the
  // focus was elsewhere and field-change reporting is on).
  void user_focus(int field);
  // The dialog gives `field` the focus (Tab, or the window coming back): as
  // user_focus, and an edit field's whole text is selected.
  void dialog_focus(int field);
  // Keys typed into the field that has the focus: they replace its text
  // when the whole of it is selected, else they go on at its end. False
  // (nothing typed) when the focus is in no field the user can type into.
  bool user_type(const std::string& keys);
  // Types `text` into an edit field: the field shows it whatever it is (a
  // numeric field's text that is no number in its range reads as 0 and is
  // refused at "计算", see text_problem). False (field unchanged) when the user
  // cannot type into the field. Posts the focus move and the change (equal
  // values).
  bool user_set_text(int field, const std::string& text);
  // Chooses combo item `item` (1-based), ticks a check box, picks a radio button.
  bool user_choose(int field, int item);
  bool user_check(int field, int state);
  bool user_radio(int field);
};

// The one model of the program.
Model& model();
// Back to the state of a program that has not started (tests): everything a
// test may have set goes, the front end and the observer included.
void reset_model();

// A drawing target's size in pixels: a picture field at its size in its
// dialog (kDialogUnitX, kDialogUnitY pixels per dialog unit), the main window
// (and a picture of unknown size) 600 x 400.
struct PixelSize {
  int width = 600, height = 400;
};
PixelSize target_pixels(const std::map<int, Dialog>& dialogs, const Target& t);

// Number of a range check: does `text` parse as the field's kind and lie in
// its range? Numbers are finite decimal numbers only (platform/decimal.h): no
// "nan", "inf" or hexadecimal; a real field holds a single-precision value and
// its range applies to that value. Empty text is taken (it reads as 0): the
// user may clear a field before typing; "计算" refuses it (text_problem).
bool accepts(const Field& f, const std::string& text);
// What is wrong with the text of a numeric field as the value of a
// calculation: nothing (a number of the field's kind within its range, or a
// field that is not numeric), no text, a text that is no number (or only its
// beginning, such as "9e" or "12.5.3"), a number outside the range, or, in an
// integer field, a number written as a real ("1.5", "250.", "1e3"): one that
// is no whole number, or a whole number within the range written with a
// point or an exponent (a whole number beyond the range is outside it).
enum class TextProblem { None, Empty, NoNumber, OutOfRange, NotWhole };
TextProblem text_problem(const Field& f, const std::string& text);
// The name dialog `d` gives field `id` on the screen, as its labels read
// whole where they stand now: the label on its row nearest before it with
// the labels that run into that one (a letter and its subscript joined), the
// other line of a label in two lines, and the heading of the column it
// stands in ("根数: " over "梁侧"), without a closing mark ("箍筋："); the
// field's own name instead where the resource gives one (a field inside a
// phrase of labels); else the labels right before it in the resource, else
// the caption of its group box; "" when it has none.
std::string field_label(const Dialog& d, int id);
// Does numeric field `field` of the current dialog take `value` by its range?
// True for a field without a range or a control that is no field.
bool field_takes(int field, double value);
long long read_integer(const std::string& text);
double read_real(const std::string& text);
// A real shown in a display format "(Fw.d)" (or plain when none is given).
std::string format_real(double value, std::string_view format);
// The text of real field `f` rounded to the field's display format, as fill
// mode would put its value back (format_real): the one text that "计算"
// calculates with and the input-data file keeps. The text as it stands when
// it is empty, is no value the field takes, or when the rounded text is not
// (a display format too narrow for the value, or a range end off its grid).
std::string rounded_text(const Field& f);

// Text of a combo-box item list made from one fixed-width item text.
std::vector<std::string> split_items(std::string_view list, int width, int count);

}  // namespace qov::tk
