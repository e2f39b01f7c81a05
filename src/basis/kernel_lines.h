// Record helpers of the member kernels of existing beams and columns: the
// edit descriptors under short names, the status line of the open dialog, and
// the report of input that a kernel cannot calculate with.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "basis/bar_names.h"
#include "basis/book_text.h"
#include "basis/jacketed_axial.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/report.h"
#include "platform/text.h"
#include "platform/acomp.h"

namespace qov::basis::lines {

// Fw.d and Iw of a record.
inline std::string F(double v, int w, int d) { return qov::Fw(v, w, d); }
inline std::string I(long long v, int w) { return qov::Iw(v, w); }

// A one-line summary as the text that ACOMP squeezes: 95 columns, or as
// many as a longer summary takes. A summary is never cut: the verdicts a
// calculation appends to it (a face's bars, the new layer's thickness) come
// last, and the status line carries the whole text (its tooltip shows it all).
inline std::string brief(const std::string& text) { return qov::gb_pad(text, std::max(95, qov::gb_width(text))); }

// The summary squeezed by ACOMP `calls` times (one call per gap).
inline std::string squeezed(const std::string& text, int calls) {
  std::string line = brief(text), scratch;
  for (int i = 0; i < calls; ++i) {
    qov::ACOMP(line, scratch);
    line.swap(scratch);
  }
  return line;
}

// The summary squeezed by ACOMP `calls` times into the status line.
inline void squeezed_status(Report& rp, const std::string& text, int calls) {
  rp.status(squeezed(text, calls));
}

// A result-file formula and its value ("=" and the value with its unit): on
// one record where it fits the 110 columns of a record that the result box
// shows, else the value on a record of its own (" =value"), so that the box
// never cuts the value off its formula.
inline void result_formula_value(Report& rp, const std::string& formula, const std::string& value) {
  if (gb_width(formula) + 1 + gb_width(value) <= 110) {
    rp.result(formula + "=" + value);
  } else {
    rp.result(formula);
    rp.result(" =" + value);
  }
}

// The reason a calculation stops: as it is in the result file, typeset in
// the calculation book (Greek letters in math mode, % escaped).
inline void stop_lines(Report& rp, const std::string& reason) {
  rp.result(" " + reason);
  rp.book(book_text(reason) + "\\\\[9pt]");
}

// Input the kernel cannot calculate with: the reason goes to the result file,
// the calculation book and the status line; the caller gets the kernel's
// defined result (zero capacities).
inline void fault(Report& rp, const std::string& reason) {
  stop_lines(rp, reason);
  rp.status(reason);
}

// The record of a column that carries no end moment under its axial force:
// its largest end eccentricity e2max came out below zero and is taken as 0
// (largest_end_eccentricity); `column` names it ("原柱", "加固后柱").
inline void no_end_moment(Report& rp, const std::string& column) {
  rp.result(" e2max<0, " + column + "不能承担柱端弯矩，取e2max=0");
  rp.book("$e_{2max}<0$,\\ " + column + "不能承担柱端弯矩，取$e_{2max}=0$\\\\[9pt]");
}

// Whether Fw.d prints `v` (no asterisks); `basis::Ffit`/`Ifit` widen a
// value as far as it needs.
using basis::prints;

// The message of a value beyond the column its records print it in: input
// outside what the method treats. `what` names the value ("轴压比n").
inline std::string beyond(const std::string& what) { return "错误！" + what + "过大，超出输出范围，无法计算！"; }

// That message in the result file and the book (the caller ends the
// calculation with it as its summary); `book_what` names the value in the
// book where its name needs LaTeX (Greek letters: "$\\eta_{ns}$").
inline std::string stop_beyond(Report& rp, const std::string& what, const std::string& book_what = "") {
  const std::string why = beyond(what);
  rp.result(" " + why);
  rp.book(beyond(book_what.empty() ? what : book_what) + "\\\\[9pt]");
  return why;
}

// A design's answer above the largest size of its kind that a member of
// this program has (within_members): the member cannot be strengthened so.
// "所需有效高度h0=24281mm＞9999mm，不能按此加固！" in the result file
// and the book: `what` names the quantity in words, `symbol` and `unit` as
// the result file writes them, `tex_symbol` and `tex_unit` in the book's
// math; the caller ends the calculation with it as its summary.
struct AnswerSize {
  const char* what;
  const char* symbol;
  const char* tex_symbol;
  const char* unit;
  const char* tex_unit;
};
inline std::string stop_beyond_members(Report& rp, const AnswerSize& size, const std::string& value,
                                       const std::string& largest) {
  const std::string why = std::string(size.what) + size.symbol + "=" + value + size.unit + "＞" + largest +
                          size.unit + "，不能按此加固！";
  rp.result(" " + why);
  rp.book(std::string(size.what) + "$" + size.tex_symbol + "=" + value + size.tex_unit + ">" + largest +
          size.tex_unit + "$，不能按此加固！\\\\[9pt]");
  return why;
}

// Strips or ropes a design would set closer than their own width
// (strips_fit of strip_spacing.h): the beam cannot be strengthened so,
// "扁钢间距Sa=55.0mm<扁钢宽度wsp=60mm，不能按此加固！" in the result file
// and the book; the words, the result file's and the book's symbols of the
// spacing and of the width in `StripWords`, the values as printed.
struct StripWords {
  const char* spacing;
  const char* s;
  const char* tex_s;
  const char* width;
  const char* w;
  const char* tex_w;
};
inline std::string stop_overlapping(Report& rp, const StripWords& words, const std::string& s,
                                    const std::string& w) {
  const std::string why = std::string(words.spacing) + words.s + "=" + s + "mm<" + words.width + words.w + "=" + w +
                          "mm，不能按此加固！";
  rp.result(" " + why);
  rp.book(std::string(words.spacing) + "$" + words.tex_s + "=" + s + "mm<$" + words.width + "$" + words.tex_w + "=" +
          w + R"(mm$，不能按此加固！\\[9pt])");
  return why;
}

inline void fault_width(Report& rp, int b) {
  fault(rp, "错误！截面宽度b=" + std::to_string(b) + "mm，无法计算！");
}
inline void fault_spacing(Report& rp, int s) {
  fault(rp, "错误！箍筋间距s=" + std::to_string(s) + "mm，无法计算箍筋承担的剪力！");
}
inline void fault_flag(Report& rp, const char* what, int value) {
  fault(rp, std::string("错误！") + what + "=" + std::to_string(value) + "，应为0或1，无法计算！");
}

// One term of a sum the ratio of all the longitudinal bars names and prints:
// its name in the result file and in TeX, and its area (mm2).
struct AreaTerm {
  const char* name;
  const char* tex;
  double value;
};

// The ratio of all the longitudinal bars of a column to its whole section
// (GB50010-2010 6.2.15 reads it against 3 %, 9.3.1 against 5 %): the bars
// summed over the areas summed, by names and then by numbers (a sum of one
// term without its parentheses), then the ratio (%) as the caller took it.
// `result` is the result file's "全部纵筋配筋率ρ=...=p" (no leading blank),
// `book` the book's, its math left open for the verdict; `percent` is p.
struct AllBarsRatio {
  std::string result, book, percent;
};
inline AllBarsRatio all_bars_ratio(const std::vector<AreaTerm>& bars, const std::vector<AreaTerm>& areas,
                                   double ratio) {
  struct Sum {
    std::string names, tex, numbers;
    bool many = false;
    // the sum in the result file: in parentheses where it has more than one term
    std::string text(const std::string& x) const { return many ? "(" + x + ")" : x; }
  };
  auto sum = [](const std::vector<AreaTerm>& terms, bool bars) {
    Sum s;
    s.many = terms.size() > 1;
    for (const AreaTerm& t : terms) {
      const char* plus = s.names.empty() ? "" : "+";
      s.names += plus + std::string(t.name);
      s.tex += plus + std::string(t.tex);
      s.numbers += plus + (bars ? Ffit(t.value, 3, 1) : Ifit(std::llround(t.value), 1));
    }
    return s;
  };
  const Sum b = sum(bars, true), a = sum(areas, false);
  AllBarsRatio t;
  t.percent = Ffit(100.0 * ratio, 4, 2);
  t.result = "全部纵筋配筋率ρ=" + b.text(b.names) + "/" + a.text(a.names) + "=" + b.text(b.numbers) + "/" +
             a.text(a.numbers) + "=" + t.percent;
  if (b.many || a.many)
    t.book = R"(全部纵筋配筋率$\rho=\frac{)" + b.tex + "}{" + a.tex + R"(}=\frac{)" + b.numbers + "}{" + a.numbers +
             "}=" + t.percent;
  else
    t.book = R"(全部纵筋配筋率$\rho=)" + b.tex + "/" + a.tex + "=" + b.numbers + "/" + a.numbers + "=" + t.percent;
  return t;
}

// Above 3 % of all the bars the concrete is taken net of them
// (GB50010-2010 6.2.15): the ratio's lines in the result file and the book.
inline void net_concrete(Report& rp, const std::vector<AreaTerm>& bars, const std::vector<AreaTerm>& areas,
                         double ratio) {
  const AllBarsRatio t = all_bars_ratio(bars, areas, ratio);
  rp.result({" ", t.result, "% 大于 3%, 截面积扣除钢筋面积再算"});
  rp.book({t.book, R"(\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])"});
}

// The same for a column of one section: all its longitudinal bars A's (mm2)
// over the whole section A (mm2); `ratio` is A's/A as the rule took it. The
// names are the caller's: A's over A, or, where its book and result file
// name the existing column's bars and section with the 0 subscript
// (BarNames::existing0), A'_{s0} over A_{c0} (As0 over Ac0 in the result
// file, as its net-section formula writes them).
inline void net_concrete(Report& rp, double As, double A, double ratio, BarNames names = BarNames::plain) {
  if (names == BarNames::plain)
    net_concrete(rp, {{"A\"s", "A^,_s", As}}, {{"A", "A", A}}, ratio);
  else
    net_concrete(rp, {{"As0", "A^,_{s0}", As}}, {{"Ac0", "A_{c0}", A}}, ratio);
}

// A design that answers new bars not below the new concrete that holds them
// (`bars` over `jacket`, mm2; JacketBarRatio::fills_jacket): the lines that
// say so, and the summary the design stops with.
inline std::string bars_fill_jacket(Report& rp, const AreaTerm& bars, const AreaTerm& jacket) {
  const std::string b = Ffit(bars.value, 3, 1), c = Ifit(std::llround(jacket.value), 1);
  rp.result({" 新增纵筋截面积", bars.name, "=", b, "mm^2≥新增混凝土截面积", jacket.name, "=", c,
             "mm^2, 截面太小，请增大后再算"});
  rp.book({"新增纵筋截面积$", bars.tex, "=", b, R"(mm^2\geq$新增混凝土截面积$)", jacket.tex, "=", c,
           R"(mm^2$,\ 截面太小，请增大后再算\\[9pt])"});
  return "新增纵筋" + b + "mm^2≥新增混凝土" + c + "mm^2, 截面太小，请增大后再算";
}

// A design that answers more bars than a column holds (GB50010-2010 9.3.1:
// all the longitudinal bars at most 5 % of the section): the ratio's lines,
// and the summary the design stops with.
inline std::string bars_over_cap(Report& rp, const std::vector<AreaTerm>& bars,
                                 const std::vector<AreaTerm>& areas, double ratio) {
  const AllBarsRatio t = all_bars_ratio(bars, areas, ratio);
  rp.result({" ", t.result, "% 大于 5%(GB50010-2010 9.3.1), 截面太小，请增大后再算"});
  rp.book({t.book, R"(\%>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])"});
  return "全部纵筋配筋率ρ=" + t.percent + "% 大于 5%, 截面太小，请增大后再算";
}

// A design's answer of new bars held to what its jacket holds (basis::
// jacket_bar_ratio): the new bars not below the new concrete that holds them
// (`bars_fill_jacket`), else all the bars above 5 % of the section
// (`bars_over_cap`, GB50010-2010 9.3.1). `bars` are the existing and the
// new bars, `areas` the existing concrete and the jacket's, each in that
// order (mm2). "" where the answer is within both; else the lines and the
// summary the design stops with.
inline std::string bars_beyond_jacket(Report& rp, const std::vector<AreaTerm>& bars,
                                      const std::vector<AreaTerm>& areas) {
  const JacketBarRatio cap = jacket_bar_ratio(bars[0].value, bars[1].value, areas[0].value, areas[1].value);
  if (!cap.beyond()) return "";
  if (!cap.exceeds) return bars_fill_jacket(rp, bars[1], areas[1]);
  return bars_over_cap(rp, bars, areas, cap.ratio);
}

// A check whose given bars pass that 5 %: the ratio's lines, and the words
// the summary adds (the capacity stands).
inline std::string bars_break_cap(Report& rp, const std::vector<AreaTerm>& bars,
                                  const std::vector<AreaTerm>& areas, double ratio) {
  const AllBarsRatio t = all_bars_ratio(bars, areas, ratio);
  rp.result({" ", t.result, "%>5%(GB50010-2010第9.3.1条), 不满足构造要求"});
  rp.book({t.book, R"(\%>5\%$(GB50010-2010第9.3.1条),\ 不满足构造要求\\[9pt])"});
  return ", ρ>5%不满足构造要求";
}

}  // namespace qov::basis::lines
