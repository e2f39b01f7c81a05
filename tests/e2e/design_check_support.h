// A design type and its check type run on one member: the design's answer
// read from what it prints, rounded up to a size the check accepts, and the
// check's capacity of that size. The rows of the design/check pairs
// (design_check_pairs_test.cpp) hold each pair's member, fields and readings;
// the fixed-member test and the property test over random members both run
// them through here.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace qov::e2e {

// A size the check accepts, rounded up to: the designed quantity it covers
// and the script lines that enter it.
struct Choice {
  double value;
  std::string script;
};

struct PairRow {
  const char* what;
  int design;
  std::string design_script;  // the member and the load, "计算" not pressed
  const char* read;           // regex; group 1 is q in the design's trace
  double unit;                // the precision q is printed to
  // Rounding: up to a multiple of `step` (the check's field takes "{A}" in
  // check_script), down to a multiple of -step where a smaller value is
  // more (a spacing), or, with step 0, to the first choice covering q.
  double step;
  std::vector<Choice> choices;
  int check;
  std::string check_script;  // the member with "{A}" where A goes
  const char* capacity;      // regex; group 1 is C in the check's trace
  double load;
  double slope;
  double eps;
  // Where the load the check must give back is read from what a type
  // prints (group 1; nullptr: `load` itself): the check's own demand (a
  // check at the design's N that compares N e with its capacity), or the
  // design's own capacity (a design that sizes for more than `load`, which
  // it must at least reach), or the load as the design took it (a field
  // that takes it to fewer decimals than it was typed with).
  const char* check_load = nullptr;
  const char* design_load = nullptr;
  int check_press = 1113;  // the check's calculate button
  // The design prints q already rounded up to its unit (the next whole unit
  // above what it solved for, not the nearest): what it solved for lies
  // within a unit below q, and q itself covers it.
  bool printed_up = false;
  // The check's field that takes the design's load as the check's own
  // demand (0: none): its verdict is read against the design's load, which
  // the check is then given as the member types it.
  int check_load_field = 0;
};

inline void PrintTo(const PairRow& r, std::ostream* os) { *os << r.what; }

// The rows of the design/check pair table, in its order.
const std::vector<PairRow>& design_check_rows();
// The row named `what` (nullptr: none).
const PairRow* design_check_row(const std::string& what);

// The last match of `pattern` in `text` (its group 1), NaN when none.
double last_value(const std::string& text, const char* pattern);

// `s` with every `what` replaced by `with`.
std::string replaced(std::string s, const std::string& what, const std::string& with);

// The shortest text of a value to `decimals` places (a multiple of a step).
std::string text_of(double v, int decimals = 3);

// What the check is given for a designed quantity: the size A and the
// script lines that enter it.
struct Built {
  bool found = false;  // false: no size the check offers covers q
  double value = 0;
  std::string script;
};
// The smallest size the check accepts that covers what the design solved
// for (q plus half its unit, q itself where the design printed it rounded
// up; a spacing: the largest below q less half its unit).
Built rounded_up(const PairRow& r, double q);
// The largest size the check accepts below what the design can have solved
// for (q less half its unit; a spacing: the smallest above q plus half its
// unit): it must carry no more than the design's load.
Built rounded_down(const PairRow& r, double q);

// A check's script (the row's, or a member drawn from it) with the built
// size where "{A}" stands, and where "{F}" stands (F a field number) the
// value of the script's own line "set F v": a check field tied to another
// field, as the design reads both from one (110's existing bars A_s0 = A'_s0).
std::string with_size(const std::string& check_script, const Built& a);

// A whole run as qov-script text: the type opened, the lines, its button.
std::string script_of(int code, const std::string& lines, int button = 1113);

}  // namespace qov::e2e
