// The names an existing member's bars and their strength take in the lines of
// a shared writer (the existing section's capacity): A_s, A'_s at f_y, f'_y,
// or A_s0, A'_s0 at f_y0, f'_y0 where the caller's book and result file name
// the existing bars with the 0 subscript (the members that get new bars, and
// the families whose own formulas name them so). The caller passes the name,
// so that one book names one quantity one way.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/report.h"

namespace qov::basis {

// existing0_fcm: as existing0, the concrete at the flexural compressive
// strength f_cm of the older code (A- and B-class buildings in seismic
// appraisal, GB50023-2009 appendix E), which the caller's coefficient line
// names f_{cm}: the writers' f_c and f_{c0} become f_{cm}, and in the result
// file their Fc and Fc0 Fcm, the name the caller's result lines give it.
// existing0_fc0: as existing0, and in the result file the concrete's Fc
// Fc0, where the caller's own result lines name the existing concrete Fc0.
// plain_fcm: the bars as they stand, the concrete's f_c and f_{c0} the older
// code's f_{cm}, Fcm in the result file (as existing0_fcm, for a book that
// names the bars plainly).
enum class BarNames { plain, existing0, existing0_fc0, existing0_fcm, plain_fcm };

// The names under which a writer that works with the older code's f_cm
// (A- and B-class buildings in seismic appraisal) writes its lines: the
// caller's bars, the concrete f_{cm}.
BarNames with_older_concrete(BarNames names);

// The text with the bars and their strength under `names`: in a book line
// (LaTeX) A_s, A^,_s, f_y, f^,_y become A_{s0}, A^,_{s0}, f_{y0}, f^,_{y0},
// and the concrete's f_c the existing concrete's f_{c0} (the section these
// writers work is the existing one; its other lines name it f_{c0}), under
// existing0_fcm f_c and f_{c0} the older code's f_{cm};
// in a result-file line As, A"s, Fy, F"y (and fy, f"y) become As0, A"s0,
// Fy0, F"y0, and under existing0_fc0 the concrete's Fc Fc0, where they stand as
// whole symbols (a name glued to the next factor, "Fcb", stays); under
// existing0_fcm and plain_fcm the concrete's Fc and Fc0 Fcm, also glued to
// the stress block factor ("α1Fc") or to the width ("Fcb" becomes "Fcm×b"). `plain` leaves the text as it is.
// A whole symbol: in the result file no letter or digit on either side; in
// the book not the tail of a control word or of a sub- or superscript (a
// letter before it is TeX's product, f_yA_s); in both no prime after it
// (A_s', A_s^,, As', As″ are other symbols; a braced subscript, A_{sv},
// A_{s0}, is one too).
std::string name_bars(std::string_view text, BarNames names, bool book);

// The other symbols of a shared writer under the names the caller's book and
// result file give those quantities, where the caller's own lines name
// something else so (the depth h_0 to the existing bars beside the depth to
// new steel, h_{01} in the caller's lines): each `from` of the writer's lines
// becomes `to` where it stands as a whole symbol (in the book as name_bars
// reads one, no digit or brace after it; in the result file no letter or
// digit on either side; in both no prime after it; in the book a bare letter,
// e, x, M, only with no letter on either side and no sub- or superscript
// after it: e_a, x_b, M_u, M^2 and "max" keep their letters).
struct SymbolName {
  std::string_view from, to;
};
struct SymbolNames {
  std::vector<SymbolName> book, result;
};
std::string rename_symbols(std::string_view text, const std::vector<SymbolName>& names, bool book);

namespace detail {
// The caller's files, each record under the caller's names.
class NamingSink : public Sink {
 public:
  NamingSink(Report& to, BarNames names, bool book, const SymbolNames* symbols = nullptr)
      : to_(to), names_(names), book_(book), symbols_(symbols) {}
  void write(std::string_view record) override;
  void close() override { open_ = false; }
  bool is_open() const override { return open_ && (book_ ? to_.book_open() : to_.result_open()); }

 private:
  Report& to_;
  BarNames names_;
  bool book_;
  const SymbolNames* symbols_;
  bool open_ = true;
};
struct NamingSinks {
  NamingSinks(Report& to, BarNames names, const SymbolNames* symbols)
      : result_sink(to, names, false, symbols), book_sink(to, names, true, symbols) {}
  NamingSink result_sink, book_sink;
};
}  // namespace detail

// A report over the caller's: a writer given it writes its own names, the
// caller's names reach the files; the status line goes through as it is. It
// carries no notices: a writer reports a material's fault (GETFC ...) to the
// caller's report. `symbols` (kept by the caller while the report writes)
// renames the writer's other symbols.
class NamedReport : private detail::NamingSinks, public Report {
 public:
  NamedReport(Report& to, BarNames names, const SymbolNames* symbols = nullptr)
      : detail::NamingSinks(to, names, symbols),
        Report(result_sink, book_sink, [t = &to](const std::string& text) { t->status(text); }) {}
  NamedReport(const NamedReport&) = delete;
  NamedReport& operator=(const NamedReport&) = delete;
};

}  // namespace qov::basis
