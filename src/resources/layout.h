// Geometry of dialog resources: the rectangle a control takes on the dialog's
// face, and the layout rule of dialogs given without positions.
#pragma once
#include "resources/resource.h"

namespace qov {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool intersects(const Rect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  bool contains(const Rect& o) const {
    return x <= o.x && y <= o.y && o.right() <= right() && o.bottom() <= bottom();
  }
};

// Height of a closed combo box in dialog units. The height a resource gives a
// combo box includes its drop-down list.
constexpr int kComboFaceHeight = 14;

// Room for a text in dialog units: 4.8 units a GB2312 column (digits,
// slashes and carets of the front ends' font run wider than half a Chinese
// character).
int text_width(std::string_view text);

// Width in dialog units of a combo box that shows an item `columns` GB2312
// columns long beside its drop-down arrow.
int combo_width(int columns);

// The rectangle a control covers on the dialog face, in dialog units: its
// position, with a combo box's height that of the closed box.
Rect face_rect(const ControlSpec& c);

// Whether a control takes input (edit fields, spin fields, combo boxes, check
// boxes, radio buttons and push buttons).
bool is_input_kind(ControlKind k);

// Well-known fields of the calculation dialogs.
constexpr int kMemberLabel = 1038;   // "构件名"
constexpr int kMemberName = 1029;
constexpr int kPreview = 1003;
constexpr int kStatusFrame = 1024;   // group box "输出结果" around the status line
constexpr int kStatusLine = 1025;
constexpr int kResultBox = 1050;
constexpr int kResultBoxAlt = 1028;

// The widest a dialog without a width of its own may be laid out, in dialog
// units: 1000 pixels at the front ends' kDialogUnitX, so that it fits a
// screen 1024 pixels wide.
constexpr int kMaxDialogWidth = 666;

// Places every control of `d` that has no position (w == 0); controls given
// with a position stay where they are. `small_height` is the smallest height
// (dialog units) any calculation type shows the dialog at. The rule reads the
// table in its order:
//   - the member name (edit 1029 and the label right before it) at the top left, the preview
//     picture 1003 under it, and the labels that follow the picture in the
//     table under the picture (hints; a label followed by a field names that
//     field instead);
//   - the status line 1025 (in its frame 1024 when the table has one) and the
//     push buttons in one row at the bottom of the small height; the result
//     box (1050 or 1028) below the small height, across the dialog;
//   - a combo box with long items (`item_columns`) as wide as they need,
//     right after its labels;
//   - every other control in groups: a group box starts a group, which takes
//     the controls after it up to the next group box or well-known field;
//     controls before the first group box form a group without a frame. In a
//     group, each row is the labels before one field and that field (a check
//     box or radio button is a row of its own, a label with no field after it
//     too); a numeric field is as wide as the longest number of its range.
//     The groups are packed one after another right of the preview, above
//     and beside the status row and around controls given with positions,
//     within the dialog's width (its own, or kMaxDialogWidth): each goes
//     where it widens the dialog least, then as high and as far left as it
//     can, so that a group that does not fit beside the others wraps under
//     them; a group taller than the room splits its rows into columns inside
//     its box. Of the orders of the groups tried (the table's, a few others
//     and their neighbours, never every order), the one that leaves the
//     dialog narrowest is kept.
// A dialog without a width gets the one its controls need; one without a
// height its small height and 165 units for the result box.
void lay_out(DialogSpec& d, int small_height);
DialogSpec laid_out(DialogSpec d, int small_height);

}  // namespace qov
