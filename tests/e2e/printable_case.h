// The cases of the printable-results tests (tests/e2e/printable_results*):
// accepted input whose results reach beyond the columns of their records. A
// value the engineer meets is printed in the columns it needs, one beyond what
// the method treats stops the calculation with the value named in the result
// file and the status line, an input the method cannot treat is refused by
// the calculate button with a message box.
//
// A case starts from the type's defaults, or from the fill fuzzer's seed of
// it (a calculated case; the defaults for a type without one), types its
// qov-script lines over it for the member "Z1" and presses the type's
// calculate button. A new case is one more entry in a table, its numbers
// worked out by hand in a comment above it, naming only the fields it needs
// in the order they stand in PrintableCase:
//
//   // 808 (seed: 250 x 500, h0 465, As0 = 2166.7 mm2) with M = 9999 kN m:
//   // sigma_sq = 9999e6 / (0.87 x 465 x 2166.7) = 11407.5 N/mm2.
//   Case{.what = "808 sigma_sq of 11407 N/mm2",
//        .code = 808, .seed = true,
//        .script = "set 1007 9999",
//        .result = {" 错误！钢筋应力σsq=11407.5，超出输出范围，无法计算！"},
//        .status = "错误！钢筋应力σsq=11407.5，超出输出范围，无法计算！"},
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace qov::e2e {

struct PrintableCase {
  const char* what = "";              // names the case in a failure
  int code = 0;                       // the calculation type
  bool seed = false;                  // from the fill seed (else the defaults)
  const char* script = "";            // qov-script lines typed over it
  std::vector<std::string> result{};  // lines of the result file, in order
  const char* status = nullptr;       // the last status line (nullptr: any)
  std::vector<std::string> book{};    // lines of the book, in order
  // The one message box of an input the calculation refuses (nullptr: none);
  // its book, which says only that, is not typeset.
  const char* refused = nullptr;
  // The message boxes of warnings the calculation goes on after, in order
  // (with `refused`: the boxes shown before it).
  std::vector<std::string> warnings{};
  const char* absent = nullptr;  // a text the result file must not hold
};
void PrintTo(const PrintableCase& c, std::ostream* os);

// Runs the case and checks what it shows and leaves: the message boxes it
// names (none else), the result-file and book lines in order, the last status
// line, no "**" in the result file, the book or any status line, and a book
// that typesets (into the artifacts subfolder `dir`) unless the input is
// refused.
void expect_printable(const PrintableCase& c, const std::string& dir);

}  // namespace qov::e2e
