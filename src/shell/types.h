// The table of calculation types: one row per calculation code with all that
// the shell knows of the type (its dialog and how it is adjusted, its heights,
// the menu group it leaves usable, its result file, the order of its calculate
// steps, its preview) and the slots through which the shell reaches the
// type's routines.
//
// A method group writes its rows in one function of its own,
// <group>_row(code) (methods/<group>/types.cpp), which table_row()
// (registry.cpp) asks, and hooks its routines into them from one registration
// function of its own, which register_types() (registry.cpp) calls:
//
//   void register_enlargement() {
//     hook_routines(
//         101, "GPDLGZDZ",
//         [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
//            Pool& v) {
//           ColumnInput in = column_input(v);  // the pool read into the routine's input
//           GPDLGZDZ(MODE, LPATH, PATH, NAME, in, NERR);
//           put_column_input(in, v);
//         },
//         "QOVZDZ",
//         [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
//           ColumnInput in = column_input(v);
//           QOVZDZ(rp, CODE, NAME, in);
//           put_column_input(in, v);
//         });
//   }
//
// A row whose dialog or calculation slot is empty is not wired: its menu
// commands do nothing.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basis/member_fields.h"
#include "platform/report.h"
#include "shell/pool.h"

namespace qov::shell {

// The type's dialog routine. MODE 1 (fill, when the dialog opens): `v` is the
// main program's preview record and NAME its member name; the routine reads
// the type's input-data file (defaults when missing or empty) into the fields
// and into `v`. MODE 0 (accept, on "计算"): `v` is the input pool; the routine
// reads the fields into `v` and the member name into NAME, checks them (each
// rejection a message box, counted in NERR, which it sets to 0 on entry) and
// rewrites the input-data file. PATH may be overwritten behind LPATH.
using DialogRoutine = std::function<void(int MODE, int& LPATH, std::string& PATH, int& CODE,
                                         std::string& NAME, int& NERR, Pool& v)>;
// The type's calculation routine(s), called with the report's result file and
// book open (the book is closed when the user kept an existing one: its lines
// are discarded). They write the result file and the book through `rp`, may
// put a summary into the status line with rp.status() and close the report
// before they return.
using CalcRoutine =
    std::function<void(Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v)>;
// A drawing step of the shell on the values of the pool or the preview record.
using ShellStep = std::function<void(Pool& v, const int& CODE)>;
// The preview figure of a type, drawn into the selected preview picture after
// the row's fields have been read.
using FigureCall = std::function<void(PreviewVars& v, const int& CODE)>;

// A field that the preview redraw reads into a preview variable.
struct FieldRead {
  enum Kind { Integer, Real, CheckBox, Radio };
  int field = 0;
  Kind kind = Integer;
  int PreviewVars::*ivar = nullptr;
  float PreviewVars::*rvar = nullptr;
};

struct LabelText {
  int field = 0;
  const char* text = "";
};

// How the second "not calculated yet" message of a view names the file.
enum class ViewNote { Plain, AsciiColon, BlankBeforeMark };

struct TypeRow {
  int code = 0;
  // Opening
  int dialog = 0;                // dialog resource
  int small_height = 0;          // dialog units, result box cut off
  int full_height = 0;           // the resource height, result box shown
  int group = 0;                 // method group left usable; 0: menu untouched
  const char* title = nullptr;   // nullptr: the resource's own title
  std::vector<int> emptied;      // labels blanked
  std::vector<LabelText> texts;  // labels set
  std::vector<int> hidden;       // controls disabled and hidden
  bool select_picture = false;   // preview picture selected before showing
  int toggle = 1124;             // brief toggle (0: the dialog has none)
  // Calculating
  const char* dialog_name = "";    // the routines the method group hooks in
  const char* calc_name = "";
  char order = 'U';              // U, N, A or D
  int calc_button = 1113;
  const char* result = "";       // result file as opened as stream 8
  const char* readback = nullptr;  // as read back (nullptr: as opened)
  int result_box = 1050;
  const char* error_title = nullptr;  // title line of the error page
  // Viewing
  const char* view = "";         // result file as named in the viewer
  ViewNote view_note = ViewNote::Plain;
  // Preview redraw
  int redraw_height = 0;         // height it returns to; 0 keeps the height
  std::vector<FieldRead> reads;
  FigureCall figure;             // empty: nothing is drawn
  // Extra steps of the shell
  ShellStep after_fill;          // after the fill call on opening
  ShellStep after_accept;        // after the accept call, whatever NERR
  ShellStep after_readback;      // after the result box is filled
  ShellStep after_change;        // after a field of the open dialog changed
  // What the dialog's fields are for a member that cannot be built (bars
  // in their concrete, flange over web, cover and depth): the shell refuses
  // such a member after the accept call (basis/member_fields.h).
  basis::MemberFields fields;
  // The method group's routines, and the names they were hooked in under
  DialogRoutine dialog_routine;
  CalcRoutine calc_routine;
  const char* dialog_hooked = nullptr;
  const char* calc_hooked = nullptr;

  bool wired() const { return dialog_routine && calc_routine; }
};

// The row of a calculation code, nullptr for any other number. A row is built
// when it is first asked for, and register_types() hooks the method groups'
// routines into it then.
const TypeRow* find_type(int code);
// Every row, in code order (113 rows), each built as find_type builds it.
using TypeRows = std::vector<std::reference_wrapper<const TypeRow>>;
TypeRows all_types();

// The row of a code for a registration to fill its slots (or for a test to
// change); throws std::out_of_range for a number that is no calculation code.
// While a row is being built, a registration is handed a scratch row for
// every other number.
TypeRow& hook(int code);

// Hooks a type's dialog and calculation routines into its row under the names
// of the routines they call (the row's dialog_name and calc_name name the
// same routines; the table's test compares them).
inline void hook_routines(int code, const char* dialog_name, DialogRoutine dialog,
                          const char* calc_name, CalcRoutine calc) {
  TypeRow& row = hook(code);
  row.dialog_hooked = dialog_name;
  row.dialog_routine = std::move(dialog);
  row.calc_hooked = calc_name;
  row.calc_routine = std::move(calc);
}

// Runs every method group's registration. While a row is being built, only
// that row keeps what they hook in.
void register_types();

// The row of a code as its method group's table writes it, before the
// routines are hooked in; nullopt for a number that is no calculation code.
std::optional<TypeRow> table_row(int code);

}  // namespace qov::shell
