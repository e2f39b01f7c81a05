// Typesets a calculation book with a real TeX system, the way an engineer
// would: through scripts/typeset-book, which converts the GBK book to UTF-8
// and runs it once through
//   xelatex -interaction=nonstopmode -halt-on-error -no-shell-escape
// in a fresh work folder of its own; here with a time limit. The PDF, the TeX log
// and page 1 rendered as PNG (pdftoppm -r 80) are copied to the output folder
// under the book's own name, so that a person can look at them. A book that
// typeset once is taken from a cache on the next run (same book bytes, same
// script, same TeX version): $QOV_TYPESET_CACHE, else
// ${XDG_CACHE_HOME:-~/.cache}/qov-typeset; QOV_TYPESET_CACHE=off turns it off.
//
//   auto r = qov::test::typeset(book, qov::test::artifacts_dir() / "book");
//   ASSERT_TRUE(r.ok) << r.message;
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qov::test {

// A box TeX could not fit: "Overfull \hbox (131.15747pt too wide) in
// paragraph at lines 75--134", the amount in pt, and what the log shows of
// the box's content (the lines after the message, up to a blank one).
struct Overfull {
  double pt = 0;
  std::string where;    // the message as the log prints it
  std::string content;  // the box's text in TeX's own notation
};

struct TexResult {
  bool ok = false;                  // a PDF was written, TeX reported no error and
                                    // every character had a glyph
  std::string message;              // on failure: what failed, with TeX's error lines
  std::vector<std::string> errors;  // the log's "! ..." errors, each with its "l.N" context
  std::vector<std::string> missing; // "Missing character" lines: text no font could show
  std::vector<Overfull> overfull;   // boxes wider (or taller) than TeX could fit: text
                                    // that runs off the page (no failure by itself)
  int pages = 0;                    // pages of the PDF, from the log
  std::filesystem::path pdf;        // in the output folder (empty when none was written)
  std::filesystem::path png;        // page 1 (empty when not rendered)
  std::filesystem::path log;        // the TeX log (empty when TeX did not start)
};

// $QOV_ARTIFACTS (CTest sets it to <build>/artifacts), else <build>/artifacts.
std::filesystem::path artifacts_dir();

// The source tree of this build (for the committed files a test compares
// with what the program makes now).
std::filesystem::path source_dir();

// The boxes of a typeset book wider (or taller) than TeX could fit by more
// than `pt`, one line each ("" when there is none): text that runs off the
// page. Within a point it goes into the margin unseen.
std::string overfull_beyond(const TexResult& r, double pt = 1.0);

// Typesets the book; timeout_s bounds the TeX run (a hung run is killed and
// reported). Outputs are named after the book's stem in out_dir.
TexResult typeset(const std::filesystem::path& gbk_book, const std::filesystem::path& out_dir,
                  int timeout_s = 120);

}  // namespace qov::test
