// The records that say which branch of the eccentric-compression clauses a
// calculation took (basis/eccentric_branches.h): one text for every type, in
// the result file and the calculation book.
#pragma once
#include <string>

#include "basis/kernel_lines.h"

namespace qov::basis::lines {

// x < 2a's: the capacity about the compression bars (GB50010-2010 6.2.17,
// 6.2.14), with e' = ei - h/2 + a's. A root at or below zero is no depth:
// the line says x <= 0.
inline void below_twice_cover_lines(Report& rp, double x, int two_ap, double ei, int h, int ap, double ep) {
  const std::string depth = x > 0.0 ? "x=" + Ffit(x, 7, 1) + "mm" : std::string("x≤0");
  rp.result({" ", depth, "<2a\"=", I(two_ap, 4), "mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩"});
  rp.result({" e\"=ei-h/2+a\"=", Ffit(ei, 7, 1), "-", I(h, 5), "/2+", I(ap, 3), "=", Ffit(ep, 7, 1), "mm"});
  rp.book({"$", x > 0.0 ? "x=" + Ffit(x, 7, 1) + "mm" : std::string(R"(x\leq0)"), "<2a^,=", I(two_ap, 4),
           R"(mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])"});
  rp.book({R"($e^,=e_i-h/2+a^,=)", Ffit(ei, 7, 1), "-", I(h, 5), "/2+", I(ap, 3), "=", Ffit(ep, 7, 1),
           R"(mm$\\[9pt])"});
}

// x > xi_b h0: small eccentricity, the far bars' stress by `rule` (the
// clause of the stress formula, plain text). `xi` is the relative depth the
// large-eccentricity equations give (all the bars at yield), which decides
// the branch: the line says so, the section's own depth comes after it.
inline void small_eccentricity_lines(Report& rp, double xi, double xib, const std::string& rule) {
  rp.result({" 按大偏心受压算得ξ=", F(xi, 6, 3), ">ξb=", F(xib, 6, 3), ", 小偏心受压, 远侧钢筋应力按", rule});
  rp.book({R"(按大偏心受压算得$\xi=)", F(xi, 6, 3), R"(>\xi_b=)", F(xib, 6, 3), R"($,\ 小偏心受压,\ 远侧钢筋应力按)",
           book_text(rule), R"(\\[9pt])"});
}

// A bar stress held to its design strength: which bound (`name` the stress
// as the result file writes it, `tex` as the book does).
inline void bar_stress_bound_lines(Report& rp, const std::string& name, const std::string& tex, double sigma) {
  const bool tension = sigma > 0.0;
  rp.result({" ", name, "超过强度设计值, 取", name, "=", tension ? "" : "-", "fy=", F(sigma, 8, 1), "MPa"});
  rp.book({"$", tex, R"($超过强度设计值,\ 取$)", tex, "=", tension ? "" : "-", "f_y=", F(sigma, 8, 1),
           R"(MPa$\\[9pt])"});
}

}  // namespace qov::basis::lines
