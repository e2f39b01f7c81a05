#include "methods/enlargement/qovrpjd.h"

#include <algorithm>
#include <cmath>

#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/polynomial_roots.h"
#include "basis/seismic_section.h"
#include "methods/enlargement/side_enlarged_column.h"

namespace qov::enlargement {

namespace {

using basis::lines::F;
using basis::lines::I;

// The quartic in the depth x with the strain-dependent stresses of the
// far-side bars, N in newtons; its coefficients with their book lines. From
// the two equilibria of GB50367-2013 (5.4.2-1), (5.4.2-2) with As = A's,
//   N = a1 fcc b x + k f'y A's + f'y0 A's0 - ss0 As0 - k ss As,
//   N e = a1 fcc b x (h0 - x/2) + k f'y A's (h0 - a') + f'y0 A's0 (h0 - d') - ss0 As0 (d - a),
// the far stresses by plane sections (GB50010-2010 6.2.8-1, beta1 0.8)
//   ss = p (0.8 h0/x - 1), ss0 = p0 (0.8 h01/x - 1),
// p = eps_cu Es of the added bars' grade, p0 = eps_cu Es0 of the existing
// ones' (660 for ribbed bars, 693 for HPB300): k As eliminated, times x^2
// f'y (h0 - a),
//   A = 0.5 a1 fcc b (f'y + p), B = -a1 fcc b (1.4 p h0 + f'y a),
//   C = 0.8 p a1 fcc b h0^2 + (p + f'y)[N e - f'y0 A's0 (h0 - d') - p0 As0 (d - a)]
//       + f'y (h0 - a)[(p0 + f'y0) As0 - N],
//   D = 0.8 p0 [(p (h01 + h0) + f'y h01) As0 (d - a) - h01 As0 f'y (h0 - a)]
//       + 0.8 p h0 [f'y0 A's0 (h0 - d') - N e],
//   E = -(0.8 p)(0.8 p0) h0 h01 As0 (d - a)
// (A's0 = As0, the existing bars symmetric).
struct Quartic {
  float A, B, C, D, E;
};
Quartic quartic(Report& rp, const SideEnlargedColumn& m, double N, double e, double As0) {
  const double a1 = m.alpha1, fcc = m.fcc, b = m.b, fyc = m.fyc, fyc0 = m.fyc0;
  const double h0 = m.h0, h01 = m.h01, d = m.d, a = m.a;
  const double p = std::round(m.ecs), p0 = std::round(m.ecs0), q = 0.8 * p, q0 = 0.8 * p0, r = 1.4 * p;
  const std::string P = I(std::lround(p), 3), P0 = I(std::lround(p0), 3);
  // (a whole number without its point, 528; else to its one decimal, 554.4)
  auto factor = [](double v) {
    const double whole = std::round(v);
    return std::abs(v - whole) < 1e-6 ? basis::Ifit(std::llround(whole), 1) : basis::Ffit(v, 1, 1);
  };
  const std::string Q = factor(q), Q0 = factor(q0), R = factor(r);
  rp.result(" 计算x四次方程系数");
  rp.book(R"(2、计算$x$四次方程系数\\[9pt])");
  rp.book({R"($0.8E_s\epsilon_{cu}=0.8\times)", P, "=", Q, R"(,\ 1.4E_s\epsilon_{cu}=1.4\times)", P, "=", R,
           R"(,\ 0.8E_{s0}\epsilon_{cu}=0.8\times)", P0, "=", Q0, R"($\\[9pt])"});
  Quartic qq{};
  qq.A = static_cast<float>(0.5 * a1 * fcc * b * (fyc + p));
  rp.book({R"($A=0.5\alpha_1f_{cc}b(f^,_y+E_s\epsilon_{cu})=0.5\times)", F(a1, 4, 2), R"(\times)", fcc_text(m),
           R"(\times)", I(m.b, 4), R"(\times()", F(fyc, 4, 0), "+", P, ")=", basis::Ffit(qq.A, 9, 0), R"($\\[9pt])"});
  qq.B = static_cast<float>(-a1 * fcc * b * (r * h0 + fyc * a));
  rp.book(R"($B=-\alpha_1f_{cc}b(1.4E_s\epsilon_{cu}h_0+f^,_ya^,)$\\[9pt])");
  rp.book({"$=-", F(a1, 4, 2), R"(\times)", fcc_text(m), R"(\times)", I(m.b, 4), R"(\times()", R, R"(\times)",
           I(m.h0, 4), "+", F(fyc, 5, 0), R"(\times)", I(m.a, 3), ")=", basis::Ffit(qq.B, 15, 0), R"($\\[9pt])"});
  qq.C = static_cast<float>(q * a1 * fcc * b * h0 * h0 +
                            (p + fyc) * (N * e - fyc0 * As0 * (h0 - d) - p0 * As0 * (d - a)) +
                            fyc * (h0 - a) * ((p0 + fyc0) * As0 - N));
  rp.book(R"($C=0.8E_s\epsilon_{cu}\alpha_1f_{cc}bh^2_0+(E_s\epsilon_{cu}+f^,_y)[Ne-f^,_{y0}A^,_{s0}(h_0-d^,))"
          R"(-E_{s0}\epsilon_{cu}A_{s0}(d-a)]$\\[9pt])");
  rp.book(R"($+f^,_y(h_0-a)[(E_{s0}\epsilon_{cu}+f^,_{y0})A_{s0}-N]$\\[9pt])");
  rp.book({"$=", Q, R"(\times)", F(a1, 4, 2), R"(\times)", fcc_text(m), R"(\times)", I(m.b, 4), R"(\times)",
           I(m.h0, 4), "^2+(", P, "+", F(fyc, 5, 0), ")[", F(N, 11, 0), R"(\times)",
           basis::Fline(e, 7, 1, (p + fyc) * N, qq.C, 0), R"($\\[9pt])"});
  rp.book({"$-", F(fyc0, 5, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(m.h0, 4), "-", I(m.d, 3), ")-", P0,
           R"(\times)", F(As0, 7, 1), R"(\times()", I(m.d, 4), "-", I(m.a, 3), R"()]$\\[9pt])"});
  rp.book({"$+", F(fyc, 5, 0), R"(\times()", I(m.h0, 4), "-", I(m.a, 3), ")[(", P0, "+", F(fyc0, 5, 0),
           R"()\times)", F(As0, 7, 1), "-", F(N, 11, 0), R"(]$\\[9pt])"});
  rp.book({"$=", basis::Ffit(qq.C, 18, 0), R"($\\[9pt])"});
  qq.D = static_cast<float>(q0 * ((p * (h01 + h0) + fyc * h01) * As0 * (d - a) - h01 * As0 * fyc * (h0 - a)) +
                            q * h0 * (fyc0 * As0 * (h0 - d) - N * e));
  rp.book(R"($D=0.8E_{s0}\epsilon_{cu}[(E_s\epsilon_{cu}(h_{01}+h_0)+f^,_yh_{01})A_{s0}(d-a)-h_{01}A_{s0}f^,_y(h_0-a)]$\\[9pt])");
  rp.book(R"($+0.8E_s\epsilon_{cu}h_0[f^,_{y0}A^,_{s0}(h_0-d^,)-Ne]$\\[9pt])");
  rp.book({"$=", Q0, R"(\times[()", P, R"(\times()", I(m.h01, 4), "+", I(m.h0, 4), ")+", F(fyc, 5, 0), R"(\times)",
           I(m.h01, 4), R"()\times)", F(As0, 7, 1), R"(\times()", I(m.d, 4), "-", I(m.a, 3), ")-", I(m.h01, 4),
           R"(\times)", F(As0, 7, 1), R"(\times)", F(fyc, 5, 0), R"(\times()", I(m.h0, 4), "-", I(m.a, 3),
           R"()]$\\[9pt])"});
  // (e to the places D needs: D moves 0.8 p N h0 a millimetre of e)
  rp.book({"$+", Q, R"(\times)", I(m.h0, 4), R"(\times[)", F(fyc0, 5, 0), R"(\times)", F(As0, 7, 1), R"(\times()",
           I(m.h0, 4), "-", I(m.d, 3), ")-", F(N, 11, 0), R"(\times)", basis::Fline(e, 7, 1, q * N * h0, qq.D, 0),
           "]=", basis::Ffit(qq.D, 20, 0), R"($\\[9pt])"});
  qq.E = static_cast<float>(-q * q0 * h0 * h01 * As0 * (d - a));
  rp.book(R"($E=-0.8E_s\epsilon_{cu}\times0.8E_{s0}\epsilon_{cu}h_0h_{01}A_{s0}(d-a)$\\[9pt])");
  rp.book({"$=-", Q, R"(\times)", Q0, R"(\times)", I(m.h0, 4), R"(\times)", I(m.h01, 4), R"(\times)", F(As0, 7, 1),
           R"(\times()", I(m.d, 4), "-", I(m.a, 3), ")=", basis::Ffit(qq.E, 20, 0), R"($\\[9pt])"});
  return qq;
}

// The book's formula of As = A's (GB50367-2013 5.4.2-2) by the share k.
const char* added_bars_formula(bool seismic) {
  return seismic ? R"($A_s=A^,_s=\frac{Ne-\alpha_1f_{cc}bx(h_0-0.5x)-f^,_{y0})"
                   R"(A^,_{s0}(h_0-d^,)+\sigma_{s0}A_{s0}(d-a)}{0.85f^,_y(h_0-a^,)}$\\[9pt])"
                 : R"($A_s=A^,_s=\frac{Ne-\alpha_1f_{cc}bx(h_0-0.5x)-f^,_{y0})"
                   R"(A^,_{s0}(h_0-d^,)+\sigma_{s0}A_{s0}(d-a)}{0.9f^,_y(h_0-a^,)}$\\[9pt])";
}

// The closing lines of the design: below the least area of a face or of
// all the bars (GB50010-2010 8.5.1) the added bars are that area, by
// detailing; all the bars at most 5 % of the section (9.3.1); the axial
// check perpendicular to the bending plane; the summary to the result file
// and the status line, with the depth x (mm).
void close_design(Report& rp, const SideEnlargedColumn& m, float x, double As, float As0, double Nn) {
  // More bars on a face by strength than the fields hold (and its check
  // reads): the section is too small. (The detailing area of a very large
  // section is no such sign.)
  const std::string over = face_bars_beyond(rp, "As=A\"s", R"($A_s=A^,_s$)", As);
  if (!over.empty()) return fail_column(rp, over);
  // The other bars of the section: the existing ones of both faces. (The
  // area designed was stated under the bars' name: the least area is held
  // under it, "取".)
  const std::string E = basis::Ffit(As0, 1, 1);
  std::string summary = face_bars_summary(rp, m, x, As,
                                          {"As=A\"s", "A_s=A^,_s", "As0", "A_{s0}", static_cast<double>(As0),
                                           2.0 * As0, "2As0", "2A_{s0}", "2×" + E, R"(2\times)" + E, 2, true});
  // All the bars, the existing and the added of both faces, held to the
  // column's 5 % (GB50010-2010 9.3.1) before the axial check reads them.
  const std::string too_many = bars_over_cap(rp, m, 2.0 * As0, 2.0 * As);
  if (!too_many.empty()) return finish_column(rp, too_many);
  summary = perpendicular_axial_check(rp, m, 2.0 * As0, 2.0 * As, Nn, summary);
  // (the status line says it as the result file does)
  const std::string thin = jacket_too_thin(rp, m);
  rp.result(" " + summary);
  finish_column(rp, summary + thin);
}

}  // namespace

void QOVRPJD(Report& rp, const std::string& NAME, const EccentricColumnInput& in) {
  const EccentricColumnType& type = eccentric_column_type(110);
  float N = in.ZL, Mm = in.XM2, Mn = in.XM1;  // kN, kN*m
  SideEnlargedColumn m = side_enlarged_column(rp, in);
  const float As0 = in.AS0;

  // 1, 2. The input.
  rp.result(" 增截面柱加固设计对称配筋矩形偏心受压柱承载力计算");
  rp.result({" N=", F(N, 12, 2), " kN; Mm=", F(Mm, 8, 2), "kN·m; Mn=", F(Mn, 8, 2), "kN·m"});
  rp.result({" b=", F(m.b, 5, 0), "mm; a=a\"=", F(m.a, 4, 0), "mm; h=", F(m.h, 6, 0), "mm; h0=",
             F(m.h0, 6, 0), "mm; h1=", I(m.h1, 4), "mm"});
  open_column_book(rp, type, NAME, m);
  book_column_input(rp, type, m, in);
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 轴向压力$N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值$ M_m=)", F(Mm, 12, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>弯矩设计值$ M_n=)", F(Mn, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // 3. Coefficients.
  seismic_factor(rp, m, N);
  result_column_coefficients(rp, m, m.fc);
  result_older_concrete(rp, m);
  book_column_coefficients(rp, m);

  // 4. Seismic design: gamma_Ra S <= R (GB50011-2010 5.4.2), N and the
  // moments times gamma_Ra together; the static equations follow (with the
  // seismic share 0.85 of the added concrete and bars, m.k).
  if (m.seismic) {
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, m.gra, {N, Mm, Mn});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
  }
  rp.book({R"($\alpha_1=)", F(m.alpha1, 4, 2), R"(,\ f_{cc}=)", fcc_text(m), R"(,\ f_{y0}=)",
           F(m.fy0, 4, 0), R"(,\ f_y=)", F(m.fy, 4, 0), R"(,\ f^,_y=)",
           F(m.fyc, 4, 0), R"(MPa,\ A^,_{s0}=A_{s0}=)", F(As0, 7, 1), R"(mm^2$\\[9pt])"});
  if (N < 0.0f) {
    rp.book(R"(压力应填正数！\\[9pt])");
    fail_column(rp, "压力应填正数！");
    return;
  }

  // 5. Second-order effect.
  rp.book(R"(1、判断是否考虑二阶效应\\[9pt])");
  const float e0 = 1000.0f * Mm / N;
  if (!basis::lines::prints(e0, 6, 1)) return fail_column(rp, basis::lines::beyond(kE0));
  rp.book({R"($e_0=\frac{M_m}{N}=\frac{)", basis::Fline(1000.0f * Mm, 12, 2, 1.0f / N, e0, 1), "}{", basis::Fline(N, 12, 2, e0 / N, e0, 1), "}=",
           F(e0, 6, 1), R"(mm$\\[9pt])"});
  std::string stop;
  const float e = eccentricity_e(rp, m, e0, Mn / Mm, N, false, stop, "N", m.seismic ? m.gra : 1.0f);
  if (!stop.empty()) return fail_column(rp, stop, false);

  // 6. The quartic and its root.
  const double Nn = 1000.0 * N;  // N
  Quartic q = quartic(rp, m, Nn, e, As0);
  float x = 0;
  basis::WYQ4(rp, m.a, 0, q.A, q.B, q.C, q.D, q.E, x);
  // No root within 15000 mm: the trial fails and the depth is found by
  // plane sections below.
  const bool no_root = x >= static_cast<float>(m.a + 15000);

  // 7. The far-side stresses and the case they give.
  int clamp = 0;
  float ss = 0, ss0 = 0;
  if (!no_root) {
    SIGSANDK(rp, m, x, clamp, ss, ss0);
    far_side_stress_lines(rp, ss, ss0);
  }
  // 7'. The quartic takes the far layers elastic and the near ones at their
  // strength. Where a far layer passes its strength (GB50367-2013 5.4.2
  // holds it there) or the existing near bars lie deeper than x/2
  // (GB50010-2010 6.2.14: not at yield, 6.2.8-1), every layer takes its
  // stress by plane sections; As = A's and x from the two equilibria
  //   N = a1 fcc b x + k s's A's + s's0 A's0 - ss0 As0 - k ss As
  //   N e = a1 fcc b x (h0 - x/2) + k s's A's (h0 - a') + s's0 A's0 (h0 - d') - ss0 As0 (d - a)
  // (the least area whose capacity at e reaches N), then As from the second.
  const char* k = m.seismic ? "0.85" : "0.9";
  basis::LayeredSection sec = jacket_section(m, 0.0, As0, As0, 0.0);
  const double yN = m.h0 - e;
  const double A = basis::layered_design_area(sec, {kNewNear, kNewFar}, yN, Nn,
                                              static_cast<double>(m.b) * m.h);
  sec.layers[kNewNear].area = sec.layers[kNewFar].area = std::max(0.0, A);
  // The quartic's root refined, or the depth found again.
  const basis::LayeredDepth r = basis::layered_capacity(sec, yN);
  const Again why = no_root ? Again::NoRoot : trial_fails(m, clamp, x, r.whole_section);
  const bool again = why != Again::None;
  if (again)
    layers_again(rp, m, why, x,
                 {line({R"($N=\alpha_1f_{cc}bx+)", k, R"(\sigma^,_sA^,_s+\sigma^,_{s0}A^,_{s0}-\sigma_{s0}A_{s0}-)", k,
                        R"(\sigma_sA_s$)"}),
                  line({R"($Ne=\alpha_1f_{cc}bx(h_0-x/2)+)", k,
                        R"(\sigma^,_sA^,_s(h_0-a^,)+\sigma^,_{s0}A^,_{s0}(h_0-d^,)-\sigma_{s0}A_{s0}(d-a)$)"})});
  if (A < 0.0) {
    const std::string why_not = "新增钢筋面积达到截面面积仍不足, 截面太小, 请增大截面";
    rp.book(R"(新增钢筋面积达到截面面积仍不足,\ 截面太小,\ 请增大截面\\[9pt])");
    fail_column(rp, why_not);
    return;
  }
  const JacketStresses st = jacket_stresses(sec, r.x);
  x = static_cast<float>(r.x);
  depth_found_lines(rp, again, r, st);
  // The force equation at x with the area found (none: the capacity).
  auto balance = [&](double area, const char* name, double value) {
    force_equation_lines(rp, m, name, value, x, st, area, As0, As0, area);
  };
  if (A <= 0.0) {
    // The section carries N without added bars: its capacity at e.
    capacity_without_bars_lines(rp, m, "As=A\"s", "A_s=A^,_s", sec, r, Nn, As0, As0, 0.0);
    close_design(rp, m, x, 0.0, As0, Nn);
    return;
  }
  if (again && r.whole_section) {
    // The whole section in compression: As = A's from the forces at x = h.
    rp.result({" As=A\"s=(N-α1×Fcc×b×h-σ\"s0×A\"s0+σs0×As0)/[", k, "(σ\"s-σs)]=", basis::Ffit(A, 9, 1),
               "mm^2"});
    rp.book({R"($A_s=A^,_s=\frac{N-\alpha_1f_{cc}bh-\sigma^,_{s0}A^,_{s0}+\sigma_{s0}A_{s0}}{)", k,
             R"((\sigma^,_s-\sigma_s)}$\\[9pt])"});
    // (the stresses to the places the area, a difference of forces, needs)
    const double over = (m.seismic ? 0.85 : 0.9) * (st.sc - st.ss);
    auto stress = [&](double v, double per_unit) { return basis::Fline(v, 6, 1, per_unit, A, 1); };
    rp.book({R"($=\frac{)", F(Nn, 11, 0), "-", F(m.alpha1, 4, 2), R"(\times)", fcc_text(m),
             R"(\times)", I(m.b, 4), R"(\times)", I(m.h, 5), "-(", stress(st.sc0, As0 / over), R"()\times)",
             F(As0, 7, 1), "+(", stress(st.ss0, As0 / over), R"()\times)", F(As0, 7, 1), "}{", k, R"(\times()",
             stress(st.sc, A / (st.sc - st.ss)), "-(", stress(st.ss, A / (st.sc - st.ss)), "))}=",
             basis::Ffit(A, 9, 1), R"(mm^2$\\[9pt])"});
    balance(A, "N", Nn);
    close_design(rp, m, x, A, As0, Nn);
    return;
  }
  if (again) {
    rp.result({" As=A\"s=[N×e-α1×Fcc×b×x(h0-x/2)-σ\"s0×A\"s0(h0-d\")+σs0×As0(d-a)]/[", k, "σ\"s(h0-a\")]=",
               basis::Ffit(A, 9, 1), "mm^2"});
    rp.book({R"($A_s=A^,_s=\frac{Ne-\alpha_1f_{cc}bx(h_0-x/2)-\sigma^,_{s0}A^,_{s0}(h_0-d^,)+\sigma_{s0}A_{s0}(d-a)}{)", k,
             R"(\sigma^,_s(h_0-a^,)}$\\[9pt])"});
    // (the numerator in two fractions over one denominator, as the page holds
    // it; the eccentricity, the depth and the stresses to the places the
    // area, a difference of moments, needs)
    const double over = (m.seismic ? 0.85 : 0.9) * st.sc * (m.h0 - m.a);
    auto at = [&](double v, int w, double per_unit) { return basis::Fline(v, w, 1, per_unit, A, 1); };
    const std::string xt = at(x, 7, m.alpha1 * m.fcc * m.b * (m.h0 - x) / over);
    const std::string below = "}{" + std::string(k) + R"(\times)" + at(st.sc, 6, A / st.sc) + R"(\times()" +
                              I(m.h0, 4) + "-" + I(m.a, 3) + ")}";
    rp.book({R"($=\frac{)", F(Nn, 11, 0), R"(\times)", at(e, 7, Nn / over), "-", F(m.alpha1, 4, 2), R"(\times)",
             fcc_text(m), R"(\times)", I(m.b, 4), R"(\times)", xt, R"(\times()", I(m.h0, 4), R"(-0.5\times)", xt,
             ")", below, R"($\\[9pt])"});
    rp.book({R"($+\frac{-()", at(st.sc0, 6, As0 * (m.h0 - m.d) / over), R"()\times)", F(As0, 7, 1), R"(\times()",
             I(m.h0, 4), "-", I(m.d, 3), ")+(", at(st.ss0, 6, As0 * (m.d - m.a) / over), R"()\times)", F(As0, 7, 1),
             R"(\times()", I(m.d, 4), "-", I(m.a, 3), ")", below, "=", basis::Ffit(A, 9, 1), R"(mm^2$\\[9pt])"});
    balance(A, "N", Nn);
    close_design(rp, m, x, A, As0, Nn);
    return;
  }

  // 8. The added bars by GB50367-2013 (5.4.2-2), every layer as the
  // quartic takes it.
  rp.book(R"(按GB50367式(5.4.2-2)计算$A^,_s$\\[9pt])");
  const float xc = x;
  const float ss0r = static_cast<float>(st.ss0);
  rp.book(added_bars_formula(m.seismic));
  // (the eccentricity, the depth and the stress to the places the area, a
  // difference of moments, needs)
  const double over = (m.seismic ? 0.85 : 0.9) * m.fyc * (m.h0 - m.a);
  auto at = [&](double v, int w, double per_unit) { return basis::Fline(v, w, 1, per_unit, A, 1); };
  const std::string xt = at(xc, 7, m.alpha1 * m.fcc * m.b * (m.h0 - xc) / over);
  rp.book({R"($=\frac{)", F(Nn, 14, 0), R"(\times)", at(e, 7, Nn / over), "-", F(m.alpha1, 4, 2),
           R"(\times)", fcc_text(m), R"(\times)", I(m.b, 4), R"(\times)", xt,
           R"(\times()", I(m.h0, 4), R"(-0.5\times)", xt, ")}{", k, R"(\times)",
           F(m.fyc, 4, 0), R"(\times()", I(m.h0, 4), "-", I(m.a, 3), R"()}$\\[9pt])"});
  rp.book({R"($+\frac{-)", F(m.fyc0, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(m.h0, 4), "-",
           I(m.d, 3), ")+(", at(ss0r, 7, As0 * (m.d - m.a) / over), R"()\times)", F(As0, 7, 1), R"(\times()", I(m.d, 4), "-",
           I(m.a, 3), ")}{", k, R"(\times)", F(m.fyc, 4, 0), R"(\times()", I(m.h0, 4), "-", I(m.a, 3),
           ")}=", basis::Ffit(A, m.seismic ? 12 : 8, 1), R"(mm^2$\\[9pt])"});

  // 9. The result.
  balance(A, "N", Nn);
  close_design(rp, m, x, A, As0, Nn);
}

}  // namespace qov::enlargement
