#include "methods/enlargement/qovrpjsn.h"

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

// What the steps read: the column, the bars and the force (N in newtons) at
// the eccentricity e from the added far-side bars.
struct Section {
  const SideEnlargedColumn& m;
  double N, e, As0, Asp0, As;
  const char* k;  // the share k as the book writes it
};

// The cubic A x^3 + B x^2 + C x + D = 0 with the strain-dependent stresses of
// the far-side bars, and its book lines.
void cubic(Report& rp, const Section& c, double& A, double& B, double& C, double& D) {
  const SideEnlargedColumn& m = c.m;
  const double a1 = m.alpha1, fcc = m.fcc, b = m.b, h0 = m.h0, h01 = m.h01, a = m.a, d = m.d;
  rp.book(R"(2、计算$x$三次方程系数\\[9pt])");
  A = 0.5 * a1 * fcc * b;
  rp.book({R"($A=0.5\alpha_1f_{cc}b=0.5\times)", F(a1, 4, 2), R"(\times)", fcc_text(m), R"(\times)",
           I(m.b, 4), "=", F(A, 9, 0), R"($\\[9pt])"});
  B = -a1 * fcc * b * a;
  rp.book({R"($B=-\alpha_1f_{cc}ba=-)", F(a1, 4, 2), R"(\times)", fcc_text(m), R"(\times)",
           I(m.b, 4), R"(\times)", I(m.a, 3), "=", F(B, 11, 0), R"($\\[9pt])"});
  C = c.N * (c.e - h0 + a) +
      (h0 - a) * (m.fyc0 * c.Asp0 + m.k * m.Es * 0.0033 * c.As + m.Es0 * 0.0033 * c.As0) -
      (h0 - d) * m.fyc0 * c.Asp0 - (d - a) * c.As0 * m.Es0 * 0.0033;
  rp.book({R"($C=N(e-h_0+a)+(h_0-a^,)(f^,_{y0}A^,_{s0}+)", c.k, R"(E_s\epsilon_{cu})",
           R"(A_s+E_{s0}\epsilon_{cu}A_{s0})$\\[9pt])"});
  // The existing far bars, (d - a) nearer the load than the added ones,
  // pull: their constant term is negative.
  rp.book(R"(\indent$-(h_0-d^,)f^,_{y0}A^,_{s0}-(d-a)A_{s0}E_{s0}\epsilon_{cu}$\\[9pt])");
  rp.book({"$=", F(c.N, 11, 0), R"(\times()", F(c.e, 7, 1), "-", I(m.h0, 4), "+", I(m.a, 3),
           R"()$\\[9pt])"});
  rp.book(R"(\begin{small})");
  rp.book({"$+(", I(m.h0, 4), "-", I(m.a, 3), R"()\times()", F(m.fyc0, 4, 0), R"(\times)",
           F(c.Asp0, 7, 1), "+", c.k, R"(\times)", F(m.Es, 9, 0), R"(\times0.0033\times)",
           F(c.As, 7, 1), "+", F(m.Es0, 9, 0), R"(\times0.0033\times)", F(c.As0, 7, 1),
           R"()$\\[9pt])"});
  rp.book(R"(\end{small})");
  rp.book({"$-(", I(m.h0, 4), "-", I(m.d, 3), R"()\times)", F(m.fyc0, 4, 0), R"(\times)",
           F(c.Asp0, 7, 1), "-(", I(m.d, 3), "-", I(m.a, 3), R"()\times)", F(c.As0, 7, 1),
           R"(\times)", F(m.Es0, 9, 0), R"(\times0.0033$\\[9pt])"});
  rp.book({"$=", F(C, 15, 0), R"($\\[9pt])"});
  D = 0.00264 * (m.Es0 * h01 * (d - a) * c.As0 - m.k * m.Es * h0 * (h0 - a) * c.As -
                 m.Es0 * h01 * (h0 - a) * c.As0);
  rp.book({R"($D=0.8\epsilon_{cu}[E_{s0}h_{01}(d-a)A_{s0})", "-", c.k,
           R"(E_sh_0(h_0-a)A_s-E_{s0}h_{01}(h_0-a)A_{s0}]$\\[9pt])"});
  rp.book({R"($=0.8\times0.0033\times[)", F(m.Es0, 9, 0), R"(\times)", I(m.h01, 4), R"(\times()",
           I(m.d, 3), "-", I(m.a, 3), R"()\times)", F(c.As0, 7, 1), R"($\\[9pt])"});
  rp.book({"$-", c.k, R"(\times)", F(m.Es, 9, 0), R"(\times)", I(m.h0, 4), R"(\times()", I(m.h0, 4),
           "-", I(m.a, 3), R"()\times)", F(c.As, 7, 1), "-", F(m.Es0, 9, 0), R"(\times)",
           I(m.h01, 4), R"(\times()", I(m.h0, 4), "-", I(m.a, 3), R"()\times)", F(c.As0, 7, 1),
           R"(]$\\[9pt])"});
  rp.book({"$=", F(D, 20, 0), R"($\\[9pt])"});
}

// A's by GB50367-2013 (5.4.2-2) at the depth x with the existing far-side
// stress ss0.
double near_side_bars(const Section& c, float x, float ss0) {
  const SideEnlargedColumn& m = c.m;
  return (c.N * c.e - static_cast<double>(m.alpha1) * m.fcc * m.b * x * (m.h0 - 0.5 * x) -
          m.fyc0 * c.Asp0 * (m.h0 - m.d) + static_cast<double>(ss0) * c.As0 * (m.d - m.a)) /
         (static_cast<double>(m.k) * m.fyc * (m.h0 - m.a));
}

}  // namespace

void QOVRPJSN(Report& rp, const std::string& NAME, const EccentricColumnInput& in) {
  const EccentricColumnType& type = eccentric_column_type(111);
  float N = in.ZL, Mm = in.XM2, Mn = in.XM1;  // kN, kN*m; seismic: times gamma_Ra (step 4)
  SideEnlargedColumn m = side_enlarged_column(rp, in);

  // 1, 2. The input.
  rp.result(" 增截面柱加固设计非对称配筋矩形偏心受压柱承载力计算");
  rp.result({" N=", F(N, 12, 2), " kN; Mm=", F(Mm, 8, 2), "kN·m; Mn=", F(Mn, 8, 2), "kN·m"});
  rp.result({" b=", F(m.b, 5, 0), "mm; a=a\"=", F(m.a, 4, 0), "mm; h=", F(m.h, 6, 0), "mm; h0=",
             F(m.h0, 6, 0), "mm; h1=", I(m.h1, 4), "mm; d=d\"=", I(m.d, 3), "mm"});
  open_column_book(rp, type, NAME, m);
  book_column_input(rp, type, m, in);
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}轴向压力$N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{4em}弯矩设计值$ M_m=)", F(Mm, 12, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\hspace{4em}弯矩设计值$ M_n=)", F(Mn, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  if (m.fcm)
    rp.book({R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=)", basis::Fstr(m.fc0, 4, 1), R"(N/mm^2$\\[9pt])"});

  // 3. Coefficients.
  seismic_factor(rp, m, N);
  // (Fc the new concrete's strength beside its grade, as 110's line; the
  // combined fcc on the next line under its own name)
  result_column_coefficients(rp, m, m.fc);
  result_fcc(rp, m);
  book_column_coefficients(rp, m);
  if (N < 0.0f) {
    rp.book(R"(压力应填正数！\\[9pt])");
    fail_column(rp, "压力应填正数！");
    return;
  }

  // 4, 5. The eccentricity and the second-order effect. Under seismic design
  // gamma_Ra S <= R (GB50011-2010 5.4.2): N and the moments times gamma_Ra
  // together, then the static equations (with the seismic share 0.85 of the
  // added concrete and bars, m.k).
  if (m.seismic) {
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, m.gra, {N, Mm, Mn});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
  }
  rp.book(R"(1、判断是否考虑二阶效应\\[9pt])");
  const float e0 = 1000.0f * Mm / N;
  if (!basis::lines::prints(e0, 6, 1)) return fail_column(rp, basis::lines::beyond(kE0));
  rp.book({m.seismic ? R"(抗震设计,\ $e_0=\frac{M_m}{N}=\frac{)" : R"(非抗震设计,\ $e_0=\frac{M_m}{N}=\frac{)", basis::Fline(Mm, 12, 2, 1.0e3f / N, e0, 1),
           R"(\times10^6}{)", basis::Fline(1000.0f * N, 9, 0, e0 / (1000.0f * N), e0, 1), "}=", F(e0, 6, 1), R"(mm$\\[9pt])"});
  std::string stop;
  const float e = eccentricity_e(rp, m, e0, Mn / Mm, N, false, stop, "N", m.seismic ? m.gra : 1.0f);
  if (!stop.empty()) return fail_column(rp, stop, false);

  // 6, 7. The cubic and its root.
  const Section c{m, 1000.0 * N, e, in.AS0, in.AS0B, in.AS, m.seismic ? "0.85" : "0.9"};
  double A = 0, B = 0, C = 0, D = 0;
  cubic(rp, c, A, B, C, D);
  float x = 0;
  basis::WYQ3(rp, m.a, 0, A, B, C, D, x);
  // No root from a upwards (its record written): the trial fails and the
  // depth is found by plane sections below.
  const bool no_root = x < static_cast<float>(m.a);

  // 8. The far-side stresses at the root. The cubic takes the far layers
  // elastic and the near ones at their strength.
  int clamp = 0;
  float ss = 0, ss0 = 0;
  if (!no_root) {
    SIGSANDK(rp, m, x, clamp, ss, ss0);
    far_side_stress_lines(rp, ss, ss0);
  }
  // Where a far layer passes its strength (GB50367-2013 5.4.2 holds it
  // there) or the existing near bars lie deeper than x/2 (GB50010-2010
  // 6.2.14: not at yield, their stress by 6.2.8-1) the cubic's premises fail
  // and every layer takes its stress by plane sections. The depth (the
  // cubic's root refined, or found again) from the moments about the added
  // near bars, where A's has no lever (the two equilibria with A's
  // eliminated), rising with x:
  //   a1 fcc b x (x/2 - a) + s's0 A's0 (d - a) - ss0 As0 (h0 - d)
  //     - k ss As (h0 - a) + N (e - h0 + a) = 0.
  const basis::LayeredSection sec = jacket_section(m, 0.0, c.Asp0, c.As0, c.As);
  const double yN = m.h0 - c.e;
  const basis::LayeredDepth r = basis::layered_depth_about(sec, m.a, c.N * (yN - m.a));
  const Again why = no_root ? Again::NoRoot : trial_fails(m, clamp, x, r.whole_section);
  const bool again = why != Again::None;
  if (again)
    layers_again(rp, m, why, x,
                 {line({R"($\alpha_1f_{cc}bx(x/2-a)+\sigma^,_{s0}A^,_{s0}(d-a)-\sigma_{s0}A_{s0}(h_0-d)-)", c.k,
                        R"(\sigma_sA_s(h_0-a)+N(e-h_0+a)=0$)"})});
  const JacketStresses st = jacket_stresses(sec, r.x);
  const double rest = c.N - basis::layered_force(sec, r.x);  // N, what A's must carry
  double Asp = 0;
  if (!again) {
    // 9. Every layer as the cubic takes it: A's by (5.4.2-2).
    x = static_cast<float>(r.x);
    depth_found_lines(rp, false, r, st);
    Asp = near_side_bars(c, x, static_cast<float>(st.ss0));
    rp.book({"$x=", F(x, 6, 1), Asp > 0.0 ? R"(mm,\ A^,_s=)" + basis::Ffit(Asp, 8, 1) : std::string(R"(mm,\ A^,_s\leq0)"),
             R"(mm^2$\\[9pt])"});
  } else {
    // 10-14. Then A's from the force equation: the compression the zone and
    // the other layers leave to it.
    if (!(r.x > 0.0) || (rest > 0.0 && !(st.sc > 0.0))) {
      // No zone balances N e' about the added near bars, or none that puts
      // them in compression: bars on the compression side cannot carry it.
      const std::string summary = "远侧钢筋不足以平衡N×e\", 增加A\"s无效, 应增大远侧钢筋As";
      rp.book(R"(远侧钢筋不足以平衡$Ne^,$,\ 增加$A^,_s$无效,\ 应增大远侧钢筋$A_s$\\[9pt])");
      rp.result(" " + summary);
      finish_column(rp, summary);
      return;
    }
    layer_stress_lines(rp, r, st);
    x = static_cast<float>(r.x);
    Asp = rest > 0.0 ? rest / (static_cast<double>(m.k) * st.sc) : 0.0;
    const std::string value = rest > 0.0 ? "=" + basis::Ffit(Asp, 8, 1) : std::string(R"(\leq0)");
    rp.result({" A\"s=(N-α1×Fcc×b×x-σ\"s0×A\"s0+", c.k, "σs×As+σs0×As0)/(", c.k, "σ\"s)",
               rest > 0.0 ? "=" + basis::Ffit(Asp, 8, 1) : std::string("≤0"), "mm^2"});
    rp.book(R"(按GB50367式(5.4.2-1)计算$A^,_s$\\[9pt])");
    rp.book({R"($A^,_s=\frac{N-\alpha_1f_{cc}bx-\sigma^,_{s0}A^,_{s0}+)", c.k,
             R"(\sigma_sA_s+\sigma_{s0}A_{s0}}{)", c.k, R"(\sigma^,_s}$\\[9pt])"});
    // (the numerator in two fractions over one denominator, as the page
    // holds it; the depth and the stresses to the places the area, a
    // difference of forces some hundred times larger, needs)
    const double over = static_cast<double>(m.k) * st.sc;
    auto at = [&](double v, int w, double per_unit) { return basis::Fline(v, w, 1, per_unit, Asp, 1); };
    const std::string below = "}{" + std::string(c.k) + R"(\times)" + at(st.sc, 6, Asp / st.sc) + "}";
    rp.book({R"($=\frac{)", F(c.N, 9, 0), "-", F(m.alpha1, 4, 2), R"(\times)", fcc_text(m), R"(\times)",
             I(m.b, 4), R"(\times)", at(x, 7, static_cast<double>(m.alpha1) * m.fcc * m.b / over), below,
             R"($\\[9pt])"});
    rp.book({R"($+\frac{-()", at(st.sc0, 6, c.Asp0 / over), R"()\times)", F(c.Asp0, 7, 1), "+", c.k, R"(\times)",
             at(st.ss, 6, m.k * c.As / over), R"(\times)", F(c.As, 7, 1), "+(", at(st.ss0, 6, c.As0 / over),
             R"()\times)", F(c.As0, 7, 1), below, value, R"(mm^2$\\[9pt])"});
  }

  // The force equation at x with the bars found; none needed: the capacity
  // of the section without them at the load's eccentricity (the depth from
  // the moments about the load line), compared with N.
  if (Asp > 0.0)
    force_equation_lines(rp, m, "N", c.N, x, st, Asp, c.Asp0, c.As0, c.As);
  else
    capacity_without_bars_lines(rp, m, "A\"s", "A^,_s", sec, basis::layered_capacity(sec, yN), c.N, c.Asp0,
                                c.As0, c.As, true);

  // More bars on the face by strength than the fields hold (and its check
  // reads): the section is too small.
  const std::string over = face_bars_beyond(rp, "A\"s", R"($A^,_s$)", Asp);
  if (!over.empty()) return fail_column(rp, over);

  // 15. The result: below the least area of a face or of all the bars
  // (GB50010-2010 8.5.1) the added bars are that area, by detailing.
  // The other bars of the section: the existing ones of both faces and the
  // added far-side bars given. (The area designed was stated under the
  // bars' name: the least area is held under it, "取".)
  const double others = static_cast<double>(in.AS0) + in.AS0B + in.AS;
  const std::string numbers =
      basis::Ffit(in.AS0, 1, 1) + "+" + basis::Ffit(in.AS0B, 1, 1) + "+" + basis::Ffit(in.AS, 1, 1);
  std::string summary = face_bars_summary(
      rp, m, x, Asp,
      {"A\"s", "A^,_s", "A\"s0", "A^,_{s0}", static_cast<double>(in.AS0B), others, "(As0+A\"s0+As)",
       "(A_{s0}+A^,_{s0}+A_s)", "(" + numbers + ")", "(" + numbers + ")", 1, true});
  // The far-side bars given are held to the same least area of a face as
  // the check 112 holds them to (GB50010-2010 8.5.1, GB50367-2013 5.5: with
  // the face's existing bars, all the bars with the A's answered, 2d14 at
  // least): the design says where they fall short, in the check's words.
  FaceBars given;
  given.bars = "As", given.bars_tex = "A_s", given.existing_name = "As0", given.existing_tex = "A_{s0}";
  given.existing = in.AS0, given.others = static_cast<double>(in.AS0) + in.AS0B + Asp;
  summary += face_bars_short(rp, m, in.AS, given);
  // All the bars, the existing of both faces, the far-side As given and the
  // A's answered, held to the column's 5 % (GB50010-2010 9.3.1) before the
  // axial check reads them.
  const std::string too_many = bars_over_cap(rp, m, in.AS0 + in.AS0B, in.AS + Asp);
  if (!too_many.empty()) return finish_column(rp, too_many);
  summary = perpendicular_axial_check(rp, m, in.AS0 + in.AS0B, in.AS + Asp, c.N, summary);
  // (the status line says it as the result file does)
  const std::string thin = jacket_too_thin(rp, m);
  rp.result(" " + summary);
  finish_column(rp, summary + thin);
}

}  // namespace qov::enlargement
