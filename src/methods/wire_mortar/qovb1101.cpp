// Type 1101: P-SWR beam in flexure, a design (JGJ/T325-2014 4.2).
//   Existing capacity Mu0 (GB50010-2010 6.2.10, 6.2.11); no strengthening
//   when Mu0 >= M, none possible for an over-reinforced beam.
//   Depth x from moments about the soffit, where the ropes lie:
//     x = h [1 - sqrt(1 - 2 (M + fy As0 a - f'y A's0 (h - a')
//                           [- alpha1 fc0 (b'f - b) h'f (h - h'f/2)]) / (alpha1 fc0 bw h^2))]
//   xi = x / h0 within 0.95 xi_b (general) or 0.90 xi_b (important member).
//   Rope area, (4.2.5-1): Ar = (alpha1 fc0 [b x | b'f x | b x + (b'f - b) h'f]
//     - fy (As0 - A's0)) / fr, fr = frk / 1.47; with x < 2a' by moments
//     about the compression bars: Ar = (M - fy As0 (h0 - a')) / (fr (h - a')).
#include "methods/wire_mortar/qovb1101.h"

#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const char* const kQ = "\"";  // a prime in the result file

// The stop when no real depth exists (the root's radicand is not positive).
void moment_too_large(Report& rp) {
  rp.book(R"(作用的弯矩值过大(根号下的值≤0),\ 加固后也不能承受！\\[9pt])");
  rp.result(" 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！");
  finish(rp, "作用的M过大(根号下值≤0), 加固后也不能承受！");
}

}  // namespace

void QOVB1101(Report& rp, const int& CODE, const std::string& NAME, const RopeBeamInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB;
  const int h0 = h - a;
  const float As = in.AS, Asp = in.ASB, M = in.XM;
  const float Mp = M * 1.0e6f;  // N*mm
  const bool tee = bf > b, bars = Asp >= 0.1f;
  const float fcu = static_cast<float>(in.ICS);

  // 1. Head.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::WireRope, NAME,
                 rope_beam_type(CODE).title);
  rp.result(" 预应力高强钢丝绳受弯梁加固设计");
  int scratch = 0;
  book::TEXFIGPC(rp, 501, b, h, bf, hf, 0, scratch, 0, Asp, 0.0f);

  // 2. Input.
  book_rope_beam(rp, in);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=)", I(in.ISS, 4), R"(MPa$\\)"});
  rp.book(R"(\>钢丝绳布置在梁底。\\)");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(in.KZY == 1 ? R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)"
                      : R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
  rp.book(R"(\>非抗震设计\\)");
  rp.book({R"(\>弯矩设计值$ M=)", F(M, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // 3. Result-file echo.
  const float fc0 = basis::GETFC(rp, fcu);
  const float fy = basis::GETFY(in.IS0);
  const float fr = static_cast<float>(in.ISS) / 1.47f;
  const float a1 = basis::alpha_1(in.ICS);
  const float xib = basis::CKMAX(fcu, in.IS0);
  // The standard strength and the design strength the areas divide by,
  // each by its own name.
  rp.result({" 钢丝绳标准抗拉强度：Frk=", I(in.ISS, 4), "MPa, 设计值Fr=Frk/1.47=", F(fr, 6, 1), "MPa"});
  rp.result({" Fy=", F(fy, 4, 0), "MPa, M=", F(M, 9, 2), "kN·m"});
  rp.result(" 非抗震设计");
  rp.result({" b=", I(b, 4), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, a", kQ, "=", I(ap, 3),
             "mm, As=", F(As, 12, 1), "mm^2, A", kQ, "s=", F(Asp, 12, 1), "mm^2"});
  if (no_depth(rp, h, a)) return;
  if (bars && ap >= h) {
    stop(rp, line({"错误！a'=", I(ap, 7), "mm不小于h=", I(h, 7), "mm，无法计算！"}));
    return;
  }

  // 4. Coefficients.
  book_rope_coefficients(rp, fy, in.ISS, fr, fc0);
  rp.book({R"($A_s=)", F(As, 8, 1), R"(mm^2,\ A^,_s=)", F(Asp, 8, 1), R"(mm^2,\ M=)", F(M, 7, 2),
           R"(kN\bullet m$\\[9pt])"});
  // The bars' distances and alpha_1 under the names the depth's formula takes.
  rp.book({R"($a_s=)", I(a, 3), R"(mm$,\ $a^,_s=)", I(ap, 3), R"(mm$,\ $\alpha_1=)", F(a1, 4, 2), R"($\\[9pt])"});
  rp.book(R"(由类似GB50367-2013式(10.2.3-1),\ 二次方程系数及解为：\\[9pt])");
  rp.result(" 由类似GB50367-2013式(10.2.3-1), 二次方程系数及解为：");

  // 5. The existing beam.
  rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
  int over = 0;
  float x0 = 0, Mu0 = 0;
  existing_rope_beam_capacity(rp, in, false, fy, fc0, a1, over, x0, Mu0);
  if (over > 0) {
    stop_over_reinforced(rp);
    return;
  }

  // 6. Does the existing beam carry M?
  rp.result(" 2、计算加固梁受压区高度");
  rp.book(R"(2、计算加固梁受压区高度\\[9pt])");
  if (Mu0 >= Mp) {
    rp.book({R"(原梁能承担弯矩$M_{u0}=)", F(Mu0 / 1.0e6f, 9, 1),
             R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩 Mu0=", F(Mu0 / 1.0e6f, 9, 1), "kN·m>作用弯矩，不必加固！"});
    finish(rp, ">作用弯矩，不必加固！");
    return;
  }

  // 7./8. Depth of the compression zone, moments about the soffit.
  const float T = Mp + fy * As * static_cast<float>(a);
  const float Tp = fy * Asp * static_cast<float>(h - ap);  // compression bars about the soffit
  const float hh = static_cast<float>(h) * static_cast<float>(h);
  const int bw = tee ? bf : b;
  const std::string numbers =
      line({"$=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", F(M, 7, 2), R"(\times10^6+)",
            F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(a, 3), "-", F(fy, 4, 0),
            R"(\times)", F(Asp, 7, 1), R"(\times()", I(h, 4), "-", I(ap, 3), ")}{", F(a1, 4, 2),
            R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bw, 4), R"(\times)", I(h, 4),
            R"(^2}}]$\\[9pt])"});
  const float D = 1.0f - 2.0f * (T - Tp) / (a1 * fc0 * static_cast<float>(bw) * hh);
  if (!tee)
    rp.book(R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa_s-f^,_yA^,_s(h-a^,_s)})"
            R"({\alpha_1f_{c0}bh^2}})$\\[9pt])");
  else
    rp.book(R"($x=h[1-\sqrt{1-2\times\frac{M+f_yA_sa_s-f^,_yA^,_s(h-a^,_s)})"
            R"({\alpha_1f_{c0}b^,_fh^2}}]$\\[9pt])");
  rp.book(R"(\begin{small})");
  rp.book(numbers);
  rp.book(R"(\end{small})");
  if (!(D > 0)) {
    moment_too_large(rp);
    return;
  }
  float x = static_cast<float>(h) * (1.0f - std::sqrt(D));
  // A root below zero (the compression bars alone outweigh the tension side)
  // is no depth: the lines name the branch it leads to, x < 2a'
  // (GB50010-2010 6.2.14), instead.
  rp.result({" x", basis::flexure::depth_or_branch(x, Fw(x, 8, 1) + "mm", basis::flexure::twice_cover_bound(ap))});
  if (!tee || x < 0.0f) {
    rp.book({"$", basis::flexure::depth_or_branch(x, Fw(x, 7, 1) + "mm", basis::flexure::twice_cover_bound_book(ap)),
             R"($\\[9pt])"});
  } else {
    if (x <= static_cast<float>(hf)) {
      rp.book({"$=", F(x, 7, 1), R"(mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"});
    } else {
      // Second class: the flange overhang takes its share about the soffit
      // too, and the compression bars keep their lever arm h - a'.
      // (the second depth a pass of its own: x is worked out anew)
      rp.book({"$=", F(x, 7, 1), R"(mm> h^,_f$,\ 属于第二类T形截面\\[9pt])"});
      rp.book(R"(重新计算$x$\\[9pt])");
      rp.book(R"(\begin{small})");
      rp.book(R"($x=h[1-\sqrt{1-2\times\frac{M+f_yA_sa_s-f^,_yA^,_s(h-a^,_s))"
              R"(-\alpha_1f_{c0}(b^,_f-b)h^,_f(h-h^,_f/2)}{\alpha_1f_{c0}bh^2}}]$\\[9pt])");
      rp.book(R"(\end{small})");
      const float Mf = a1 * fc0 * static_cast<float>(bf - b) * static_cast<float>(hf) *
                       (static_cast<float>(h) - static_cast<float>(hf) / 2.0f);
      const float D2 = 1.0f - 2.0f * (T - Tp - Mf) / (a1 * fc0 * static_cast<float>(b) * hh);
      if (!(D2 > 0)) {
        moment_too_large(rp);
        return;
      }
      x = static_cast<float>(h) * (1.0f - std::sqrt(D2));
      rp.book({R"(\indent$=)", F(x, 8, 1), R"(mm$\\[9pt])"});
      rp.result({" x>h", kQ, "f, 属于第二类T形截面, 重新计算x=", F(x, 8, 1), "mm"});
    }
  }

  // 10. Compression bars and the relative depth.
  // The relative depth is tested before the branch x < 2a' is named: a zone
  // beyond the limit is refused, never taken about the compression bars.
  const bool about_bars = basis::branches::below_twice_cover(x, ap, Asp) && bars;
  const float xi = x / static_cast<float>(h0);
  if (x < 0.0f)
    rp.book(R"($\xi=\frac{x}{h_0}<0)");
  else
    rp.book({R"($\xi=\frac{x}{h_0}=\frac{)", basis::Ffit(x, 7, 1), "}{", I(h0, 4), "}=", basis::Ffit(xi, 5, 3)});
  if (in.KZY == 0 || in.KZY == 1) {
    const char* k = limit_text(in.KZY);
    const float limit = (in.KZY == 1 ? 0.90f : 0.95f) * xib;
    if (xi <= limit) {
      rp.result({" ξ≤", k, "ξb=", F(limit, 6, 4), ", 满足要求。"});
      rp.book({R"(\leq \xi_{fb}=)", k, R"(\xi_b=)", k, R"(\times)", F(xib, 5, 3), "=",
               F(limit, 6, 4), R"(,\ $满足要求。\\[9pt])"});
    } else {
      const char* k1 = in.KZY == 1 ? "0.9" : "0.95";
      rp.result({" ξ>", k, "ξb=", F(limit, 6, 4), ", 不满足要求。取", k, "ξb"});
      rp.book({R"(> \xi_{b,f}=)", k, R"(\xi_b=)", k, R"(\times)", F(xib, 5, 3), "=",
               F(limit, 6, 4), R"(,\ $取$)", k, R"(\xi_b$\\[9pt])"});
      const std::string why = line({"ξ>", k1, "ξb,原截面(接近)超筋不能仅在受拉区采用PSWR法加固。"});
      rp.result(" " + why);
      rp.book({R"($\xi>)", k1, R"(\xi_b$原截面(接近)超筋不能仅在受拉区采用PSWR法加固。\\[9pt])"});
      finish(rp, why);
      return;
    }
  } else {
    rp.book(R"($\\[9pt])");
  }

  // 11. The increase of capacity should not exceed 60 % (JGJ/T325-2014
  // 4.2.1-3), the cap the check puts on the capacity: ropes sized for a
  // moment above 1.6 Mu0 would be taken as carrying only 1.6 Mu0, less than
  // M, so the design refuses there, after the depth and its limits (which
  // decide first whether ropes at the soffit can carry M at all) and before
  // any rope area: no answer stands above the verdict that overturns it.
  if (Mp > rope_increase_cap(Mu0)) {
    write_rope_increase_clause(rp);
    const std::string why = line({"M=", F(M, 9, 1), "kN·m>1.6Mu0=", F(rope_increase_cap(Mu0) / 1.0e6f, 9, 1),
                                  "kN·m，不能按此加固！"});
    rp.result(" " + why);
    rp.book({"$M=", F(M, 9, 1), R"(kN\bullet m>1.6M_{u0}=)", F(rope_increase_cap(Mu0) / 1.0e6f, 9, 1),
             R"(kN\bullet m$，不能按此加固！\\[9pt])"});
    finish(rp, why, 3);
    return;
  }

  if (about_bars) basis::flexure::write_below_twice_cover(rp, x, ap);

  // 12. The rope area.
  rp.result(" 3、计算加固梁底所需钢丝绳截面积");
  rp.book(R"(3、计算加固梁底所需钢丝绳截面积\\[9pt])");
  float Ar = 0;
  if (about_bars) {
    Ar = static_cast<float>(basis::branches::area_about_compression_bars(
        Mp, {{static_cast<double>(fy) * As, static_cast<double>(h0)}}, fr, h, ap));
    rp.book(R"($A_{r}=\frac{M-f_yA_s(h_0-a^,)}{f_{r}(h-a^,)}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", F(M, 9, 2), R"(\times10^6-)", F(fy, 4, 0), R"(\times)",
             F(As, 9, 1), R"(\times()", F(static_cast<float>(h0), 6, 1), "-", I(ap, 3), ")}{",
             F(fr, 7, 1), R"(\times()", I(h, 4), "-", I(ap, 3), ")}=", F(Ar, 8, 2),
             R"(mm^2$\\[9pt])"});
    rp.result({" Ar=[M-FyAs(h0-a", kQ, ")]/[Fr(h-a", kQ, ")]=", F(Ar, 8, 2), "mm^2"});
  } else {
    rp.book(R"(由JGJ/T325-2014式(4.2.5-1)\\[9pt])");
    const std::string bars_off = line({F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1),
                                       ")}{", F(fr, 7, 1), "}"});
    if (!tee || x <= static_cast<float>(hf)) {
      Ar = (a1 * fc0 * static_cast<float>(bw) * x - fy * (As - Asp)) / fr;
      rp.book(tee ? R"($A_{r}=\frac{\alpha_1f_{c0}b^,_fx-f_y(A_s-A^,_s)}{f_{r}}$\\[9pt])"
                  : R"($A_{r}=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{f_{r}}$\\[9pt])");
      // (x to the places that give Ar as printed: the concrete's term, a
      // difference of large forces, moves Ar alpha_1 fc0 b / fr a mm of x)
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)",
               I(bw, 4), R"(\times)", basis::Fline(x, 6, 1, a1 * fc0 * static_cast<float>(bw) / fr, Ar, 2), "-",
               bars_off, "=", F(Ar, 8, 2), R"(mm^2$\\[9pt])"});
      if (tee)
        rp.result({" Ar=[α1×Fc0×b", kQ, "f×x-Fy(As-A", kQ, "s)]/Fr=", F(Ar, 8, 2), "mm^2"});
      else
        rp.result({" Ar=[α1×Fc0×b×x-Fy(As-A", kQ, "s)]/Fr=", F(Ar, 8, 2), "mm^2"});
    } else {
      Ar = (a1 * fc0 * static_cast<float>(bf - b) * static_cast<float>(hf) +
            a1 * fc0 * static_cast<float>(b) * x - fy * (As - Asp)) /
           fr;
      rp.book(R"($A_{r}=\frac{\alpha_1f_{c0}(b^,_f-b)h^,_f+\alpha_1f_{c0}bx)"
              R"(-f_y(A_s-A^,_s)}{f_{r}}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)",
               I(bf - b, 4), R"(\times)", I(hf, 4), "+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1),
               R"(\times)", I(b, 4), R"(\times)", basis::Fline(x, 6, 1, a1 * fc0 * static_cast<float>(b) / fr, Ar, 2),
               "-", bars_off, R"($\\[9pt])"});
      rp.book({R"(\indent$=)", F(Ar, 8, 2), R"(mm^2$\\[9pt])"});
      rp.result({" Ar={α1×Fc0×[(b", kQ, "f-b)×h", kQ, "f+bx]-Fy(As-A", kQ, "s)}/Fr=", F(Ar, 8, 2),
                 "mm^2"});
    }
  }
  // A negative root x (the compression bars alone outweigh the tension
  // side) is no depth of the section: the summary names the bound 2a' that
  // the rope area was taken about instead.
  std::string depth = line({"x=", F(x, 7, 1)});
  if (about_bars) {
    depth = basis::flexure::below_twice_cover_brief(x, ap);
    depth.resize(depth.size() - 2);  // the "mm" written below
  }
  const std::string result = line({depth, "mm,Ar=", F(Ar, 8, 2), "mm^2"});

  finish(rp, result);
}

}  // namespace qov::wire_mortar
