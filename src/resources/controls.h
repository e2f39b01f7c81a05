// Builders of the controls of the dialog resources: controls the layout rule
// places (no position) or given at a position in dialog units, the label
// kinds, and the numeric fields of the field table with their range, display
// format and the record of the input-data file that keeps them.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "resources/layout.h"
#include "resources/resource.h"

namespace qov::controls {

using K = ControlKind;

// As the upper end of a range: no bound but what the record and the display
// hold (any hi below lo).
constexpr double kNoBound = -1;
// As the upper end of an integer range: the largest 32-bit integer, as far
// as the record holds it.
constexpr double kAnyInt = 2147483647.0;

// A control the layout rule places.
inline ControlSpec c(int id, K kind, const char* text) {
  ControlSpec s;
  s.id = id;
  s.kind = kind;
  s.text = text;
  return s;
}

// A control at (x, y), w wide and h high.
inline ControlSpec c(int id, K kind, const char* text, int x, int y, int w, int h,
                     Align align = Align::Left) {
  ControlSpec s = c(id, kind, text);
  s.x = x, s.y = y, s.w = w, s.h = h;
  s.align = align;
  return s;
}

// A label that a calculation type gives the longer text `longest`: the
// layout makes room for that text.
inline ControlSpec widest(ControlSpec s, const char* longest) {
  s.widest = longest;
  return s;
}

inline ControlSpec subscript(ControlSpec s) {
  s.font = "Times New Roman";
  s.font_size = 10;
  return s;
}

// Subscript of the label before it.
inline ControlSpec sub(int id, const char* text) { return subscript(c(id, K::Label, text)); }
inline ControlSpec sub(int id, const char* text, int x, int y, int w, int h = 9) {
  return subscript(c(id, K::Label, text, x, y, w, h));
}

// A unit after a symbol, in the smaller font of the unit labels.
inline ControlSpec unit(int id, const char* text) {
  ControlSpec s = c(id, K::Label, text);
  s.font_size = 10;
  return s;
}

// A drop-down list the dialog routine fills.
inline ControlSpec combo(int id) { return c(id, K::ComboBox, ""); }

// Consecutive radio buttons of one group form a choice.
inline ControlSpec radio(int id, const char* text, int group = 1) {
  ControlSpec s = c(id, K::RadioButton, text);
  s.group = group;
  return s;
}

// A numeric field taking values within [lo, hi] (hi < lo: no upper bound),
// a real one shown in the display format `format` such as "(F9.2)".
// A field that its labels do not name on their own, named `name` in the
// messages about its text.
inline ControlSpec named(ControlSpec s, const char* name) {
  s.name = name;
  return s;
}

inline ControlSpec bounded(ControlSpec s, double lo, double hi, const char* format = "") {
  s.has_range = true;
  s.lo = lo;
  s.hi = hi;
  s.format = format;
  return s;
}

// The same with its position; the dialog declares the record afterwards.
inline ControlSpec ranged(int id, K kind, const char* text, int x, int y, int w, int h, double lo,
                          double hi, const char* format = "") {
  return bounded(c(id, kind, text, x, y, w, h), lo, hi, format);
}

// A numeric field kept in `record` ("I6", "F12.2"), its range narrowed to
// what the record holds.
inline ControlSpec stored(ControlSpec s, const char* record) {
  hold_in_record(s, record);
  return s;
}

// A field whose value the result file or the calculation book prints with
// the edit descriptor `printed` ("I4" for a dimension in mm): its range
// narrowed to what that prints without asterisks (0 to 9999 for I4), so that
// no accepted input prints asterisks; "计算" refuses a value beyond it.
inline ControlSpec printed_as(ControlSpec s, const char* printed) {
  double lo = 0, hi = 0;
  if (record_limits(s, printed, lo, hi)) narrow_range(s, lo, hi);
  return s;
}

// An integer field from lo to hi kept in the record `record`.
inline ControlSpec int_field(int id, K kind, const char* text, const char* record, double lo = 0,
                             double hi = kAnyInt) {
  return stored(bounded(c(id, kind, text), lo, hi), record);
}

// A real field from 0 to hi, shown in `format` and kept in `record`.
inline ControlSpec real_field(int id, const char* text, const char* format, const char* record,
                              double hi = kNoBound) {
  return stored(bounded(c(id, K::RealEdit, text), 0, hi, format), record);
}

// The numeric fields of the dialogs whose value record keeps integers in I6
// and reals in F12.2; a group's controls header takes them in by name
// (`using i6_f12::whole;`).
namespace i6_f12 {

// An integer field from lo to hi, as far as the I6 field holds it.
inline ControlSpec whole(int id, K kind, const char* text, double lo = 0, double hi = kAnyInt) {
  return int_field(id, kind, text, "I6", lo, hi);
}

// A real field from 0 to hi (kNoBound: none), shown in `format`.
inline ControlSpec real(int id, const char* text, const char* format, double hi) {
  return real_field(id, text, format, "F12.2", hi);
}

}  // namespace i6_f12

// A run of controls in the order of the dialog's table.
using Controls = std::vector<ControlSpec>;

// The runs one after another: dialogs that share a run of controls build it
// with one function and join it to their own.
inline Controls join(std::initializer_list<Controls> runs) {
  Controls all;
  for (const Controls& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

// The member name with its label `label` (the label's id `label_id`) and the
// preview picture under it, as the layout rule places them.
inline Controls member_head(const char* label, int label_id = kMemberLabel) {
  return {c(label_id, K::Label, label), c(kMemberName, K::Edit, "长≤12英文字符"),
          c(kPreview, K::Picture, "")};
}

// Where the close button stands in the status row.
enum class CloseAt { Last, BeforeReport };

// The status line in its frame, the push buttons ("计算" or the default
// button's text `calculate`, "打开简报", and the close button `close`: 1105, or
// 2 where the dialog's close is the cancel button) and the result box
// `result_box` under them, as the layout rule places them.
inline Controls status_row(int close = 1105, CloseAt at = CloseAt::Last,
                           const char* calculate = "计算", int result_box = kResultBox) {
  const ControlSpec report = c(1124, K::PushButton, "打开简报");
  const ControlSpec closing = c(close, K::PushButton, "关闭");
  const bool close_last = at == CloseAt::Last;
  return {c(kStatusFrame, K::GroupBox, "输出结果"), c(kStatusLine, K::Edit, "等待计算"),
          c(1113, K::DefaultButton, calculate),      close_last ? report : closing,
          close_last ? closing : report,              c(result_box, K::MultiLineEdit, "等待计算")};
}

}  // namespace qov::controls
