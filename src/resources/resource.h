// Format of the system's own resources: the menu and the dialogs with their
// field tables. Resources are plain data; the toolkit model builds dialogs
// from them and the front ends draw them.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qov {

enum class ControlKind {
  GroupBox,       // frame with a caption
  Label,          // static text
  IntegerEdit,    // edit field holding an integer (range of the field table)
  RealEdit,       // edit field holding a real (range and display format)
  IntegerSpin,    // integer edit with up/down arrows
  ComboBox,       // drop-down list, filled at run time (WDialogPutMenu)
  CheckBox,
  RadioButton,    // consecutive radio buttons of one `group` form a group
  Edit,           // one-line text edit
  MultiLineEdit,  // multi-line read-only text (result box)
  PushButton,
  DefaultButton,  // push button that Enter presses
  Picture,        // preview picture frame (drawing target)
};

enum class Align { Left, Right, Center };

// The texts of a resource are views of string literals: a dialog's controls
// are built anew at each start, and copying their texts would allocate for
// each one longer than a short string holds (most Chinese captions).
struct ControlSpec {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  std::string_view text;        // initial text (caption, or initial field value)
  // Position and size in dialog units. A control with w == 0 is placed by the
  // layout rule of dialogs given without positions.
  int x = 0, y = 0, w = 0, h = 0;
  std::string_view font = "MS Sans Serif";
  int font_size = 12;
  int weight = 400;
  Align align = Align::Left;
  // Field table: numeric range (integer and real fields), display format of a
  // real field such as "(F12.3)", initial check state of a check box.
  bool has_range = false;
  double lo = 0, hi = 0;        // hi < lo: no upper bound
  std::string_view format;
  // Edit descriptor of a numeric field's value in the input-data file that
  // its dialog routine writes ("I6", "F15.3"). The range never goes beyond
  // what the record holds (see hold_in_record), so that every value the field
  // takes reads back from the file as it was.
  std::string_view record;
  int checked = 0;
  int group = 0;                // radio-button group number (0: none)
  // Combo box whose items the dialog routine puts in are longer than the
  // layout rule's default width holds: the GB2312 columns of its longest item
  // (0: the default width).
  int item_columns = 0;
  // Label whose text a calculation type replaces with a longer one: that
  // text, so that the layout rule makes room for it.
  std::string_view widest;
  // Name of a field whose labels do not name it on their own, for the
  // messages about its text: a field inside a phrase of labels ("粘" n "层厚"
  // t "纤维布；" names the number of layers), or named by a word that means
  // something only with the caption of its group ("左" of the edge
  // distances). Empty: the field is named by its labels (field_label).
  std::string_view name;
};

// Copied as plain bytes: a dialog's table of controls is one block.
static_assert(std::is_trivially_copyable_v<ControlSpec>);

struct DialogSpec {
  int id = 0;
  std::string_view title;
  int width = 0, height = 0;    // full size in dialog units
  std::vector<ControlSpec> controls;
  const ControlSpec* find(int control_id) const;
};

// Menu resource: popups hold entries; an entry with id 0 and text "-" is a
// separator. Popups carry identifiers of their own (the popup-identifier
// table) so that WMenuSetState can grey a whole popup.
struct MenuEntry {
  int id = 0;
  std::string_view text;                 // with the keyboard letter marked by '&'; a literal
  std::span<const MenuEntry> children;   // non-empty: a popup (entries of its MenuSpec)
  bool is_popup() const { return !children.empty(); }
};

// The entries of every popup lie in one block (`nested`), where the popups'
// `children` point: a menu of a few hundred entries is two allocations, not
// one for every popup. Moved, never copied, so that the spans stay valid.
struct MenuSpec {
  MenuSpec() = default;
  MenuSpec(MenuSpec&&) = default;
  MenuSpec& operator=(MenuSpec&&) = default;
  MenuSpec(const MenuSpec&) = delete;
  MenuSpec& operator=(const MenuSpec&) = delete;

  int id = 0;
  std::vector<MenuEntry> entries;  // the menu bar
  std::vector<MenuEntry> nested;   // the popups' entries
};

// The values an input-data record written with edit descriptor `record`
// ("Iw" or "Fw.d") holds and reads back unchanged, for the kind of `field`:
// an integer of 32 bits, or a single-precision real whose text in `record`
// and in the field's display format (when it has one) has no asterisks. A
// real's ends are runs of nines in the decimals of the display format and
// the record (99999.99), each one the field shows as typed.
// False when `record` is no such descriptor.
bool record_limits(const ControlSpec& field, std::string_view record, double& lo, double& hi);

// Narrows the range of a numeric field (its own, or none) to lo..hi; a real
// field's ends are then put on the grid of the decimals its display format
// (and record) show, as the decimal numbers the range message prints.
void narrow_range(ControlSpec& field, double lo, double hi);

// Declares the record of a numeric field and narrows its range (the field's
// own, or none) to what the record holds.
void hold_in_record(ControlSpec& field, std::string_view record);

// The decimals of a real field's range as the user reads it: its display
// format's, else its record's; -1 for neither and for an integer field.
int range_decimals(const ControlSpec& field);
// An end of a numeric field's range as the range message prints it and as a
// typed value is compared with it: an integer; a real in range_decimals
// ("999999.9", "0.00"), or by its shortest text when it has none.
std::string range_end_text(const ControlSpec& field, double end);

// Registry of the resources built into the program.
const DialogSpec* find_dialog(int id);
// Whether a dialog of this id is built in, without building it (building a
// dialog lays it out: tests choosing their cases at start-up ask this).
bool has_dialog(int id);
const MenuSpec* find_menu(int id);
// Every dialog resource (for checks over all of them).
std::vector<const DialogSpec*> all_dialogs();

// Dialog units to pixels of the front ends.
constexpr double kDialogUnitX = 1.5;
constexpr double kDialogUnitY = 1.6;

}  // namespace qov
