#include "methods/enlargement/qovzdcc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "basis/second_order.h"
#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/stability.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/polynomial_roots.h"
#include "basis/seismic_section.h"
#include "methods/enlargement/pr3.h"
#include "methods/enlargement/side_enlarged_column.h"

namespace qov::enlargement {

namespace {

using basis::lines::F;
using basis::lines::I;

// What the steps read: the column, its bars and the eccentricity e of the
// force from the added far-side bars.
struct Section {
  const SideEnlargedColumn& m;
  double e, As0, Asp0, As, Asp;
  bool seismic;
};

// The cubic A x^3 + B x^2 + C x + D = 0 of the moments about the load line,
//   a1 fcc b x (e - h0 + x/2) + k f'y A's (e - h0 + a') + f'y0 A's0 (e - h0 + d')
//     - k ss As e - ss0 As0 (e - d + a) = 0,
// the far stresses by plane sections (GB50010-2010 6.2.8-1, beta1 0.8),
// ss = p (0.8 h0/x - 1), ss0 = p0 (0.8 h01/x - 1), p = eps_cu Es of the
// added bars' grade and p0 = eps_cu Es0 of the existing ones' (660 ribbed,
// 693 HPB300), times x: A = 0.5 a1 fcc b, B = a1 fcc b (e - h0),
// C = k f'y A's (e - h0 + a) + f'y0 A's0 (e - h0 + d') + k p As e + p0 As0 (e - d + a),
// D = -0.8 [k p As h0 e + p0 As0 h01 (e + a - d)]; with its book lines.
void cubic(Report& rp, const Section& c, double& A, double& B, double& C, double& D) {
  const SideEnlargedColumn& m = c.m;
  const double a1 = m.alpha1, fcc = m.fcc, b = m.b, h0 = m.h0, h01 = m.h01, a = m.a, d = m.d;
  const double k = m.k, e = c.e, p = std::round(m.ecs), p0 = std::round(m.ecs0);
  const std::string P = I(std::llround(p), 3), P0 = I(std::llround(p0), 3);
  const char* kt = c.seismic ? "0.85" : "0.9";
  rp.result(" 2、计算x三次方程系数, 求解三次方程");
  rp.book(R"(2、计算$x$三次方程系数\\[9pt])");
  A = 0.5 * a1 * fcc * b;
  rp.book({R"($A=0.5\alpha_1f_{cc}b=0.5\times)", F(a1, 4, 2), R"(\times)", fcc_text(m), R"(\times)",
           I(m.b, 4), "=", F(A, 10, 1), R"($\\[9pt])"});
  B = a1 * fcc * b * (e - h0);
  const double t1 = k * m.fyc * c.Asp * (e - h0 + a), t2 = m.fyc0 * c.Asp0 * (e - h0 + d);
  const double t3 = k * p * c.As * e, t4 = p0 * c.As0 * (e - d + a);
  C = t1 + t2 + t3 + t4;
  // The eccentricity to the places B and C, each a difference of its size
  // (e - h0), need.
  const int e_places = std::max(basis::places_in_line(e, a1 * fcc * b, B, 1, 1),
                                basis::places_in_line(e,
                                                      k * m.fyc * c.Asp + m.fyc0 * c.Asp0 + k * p * c.As +
                                                          p0 * c.As0,
                                                      C, 0, 1));
  const std::string et = basis::Fplaces(e, 9, 1, e_places);
  rp.book({R"($B=\alpha_1f_{cc}b(e-h_0)=)", F(a1, 4, 2), R"(\times)", fcc_text(m), R"(\times)",
           I(m.b, 4), R"(\times()", et, "-", I(m.h0, 4), ")=", F(B, 13, 1), R"($\\[9pt])"});
  rp.book(R"(\begin{small})");
  rp.book({"$C=", kt, R"(f^,_yA^,_s(e-h_0+a)+f^,_{y0}A^,_{s0}(e-h_0+d^,))", "+", kt,
           R"(E_s\epsilon_{cu}A_se+E_{s0}\epsilon_{cu}A_{s0}(e-d+a)$\\[9pt])"});
  rp.book(R"(\end{small})");
  rp.book({R"(\indent$=)", kt, R"(\times)", F(m.fyc, 4, 0), R"(\times)", F(c.Asp, 7, 1), R"(\times()",
           et, "-", I(m.h0, 4), "+", I(m.a, 3), R"()$\\[9pt])"});
  rp.book({"$+", F(m.fyc0, 4, 0), R"(\times)", F(c.Asp0, 7, 1), R"(\times()", et, "-",
           I(m.h0, 4), "+", I(m.d, 3), R"()$\\[9pt])"});
  rp.book({R"(\indent$+)", kt, R"(\times)", P, R"(\times)", F(c.As, 7, 1), R"(\times)", et,
           "+", P0, R"(\times)", F(c.As0, 7, 1), R"(\times()", et, "-", I(m.d, 4), "+", I(m.a, 3),
           R"()$\\[9pt])"});
  const int w = c.seismic ? 15 : 14;
  rp.book({R"(\indent$=)", basis::Ffit(t1, w, 0), "+(", basis::Ffit(t2, w, 0), ")+", basis::Ffit(t3, w, 0), "+", basis::Ffit(t4, w, 0), "=",
           basis::Ffit(C, w, 0), R"($\\[9pt])"});
  D = -0.8 * (k * p * c.As * h0 * e + p0 * c.As0 * h01 * (e + a - d));
  rp.book({R"($D=-0.8[)", kt, R"(E_s\epsilon_{cu}A_sh_0e+E_{s0}\epsilon_{cu}A_{s0}h_{01}(e+a-d)]$\\[9pt])"});
  rp.book({R"(\indent$=-0.8\times[)", kt, R"(\times)", P, R"(\times)", F(c.As, 7, 1), R"(\times)", I(m.h0, 4),
           R"(\times)", et, "+", P0, R"(\times)", F(c.As0, 9, 1), R"(\times)", I(m.h01, 4), R"(\times()", et, "-",
           basis::Ffit(m.s, 4, 0), R"()]$\\[9pt])"});
  rp.book({R"(\indent$=)", basis::Ffit(D, 20, 0), R"($\\[9pt])"});
}

// Steps 6 to 11 at the axial force N (kN) that zeta_c is taken with (N <= 0:
// none given, zeta_c of the eccentricity form): writes them to rp and returns
// the capacity Nu (N) before any seismic division, 0 where a step stopped.
// `held` (N; a limit of 0: none): the capacity held to the force at the
// axial-load ratio 0.9 where GB50010-2010 6.2.3 leaves the own deflection
// out below it and the section with it carries less than that force
// (basis::capacity_by_axial_ratio; said in both files).
// `load_factor`: gamma_Ra of a seismic check, whose capacity Nu is gamma_Ra
// times the seismic one: the axial-load ratio of 6.2.3 is that of the
// seismic capacity, Nu/(gamma_Ra fcc A).
struct HeldAtRatio {
  double limit = 0.0;  // 0.9 fc A (0.9 gamma_Ra fcc A in a seismic check)
  double with = 0.0;   // the capacity with the own deflection, just above it
};
double capacity_steps(Report& rp, const SideEnlargedColumn& m, const EccentricColumnInput& in, float e0,
                      float ratio, float N, HeldAtRatio held = {}, float load_factor = 1.0f) {
  // 6. Second-order effect at the axial force N (kN; none given: N <= 0).
  rp.book(R"(1、判断是否考虑二阶效应\\[9pt])");
  rp.result(" 1、判断是否考虑二阶效应");
  std::string stop;
  const float e = eccentricity_e(rp, m, e0, ratio, N, true, stop, N > 0.0f ? "N_u" : "N", load_factor);
  if (!stop.empty()) {
    fail_column(rp, stop, false);
    return 0.0;
  }

  // 7. The cubic and its root.
  const Section c{m, e, in.AS0, in.AS0B, in.AS, in.XM1, m.seismic};
  double A = 0, B = 0, C = 0, D = 0;
  cubic(rp, c, A, B, C, D);
  float x = 0;
  basis::WYQ3(rp, m.a, 0, A, B, C, D, x);
  // No root from a upwards (its record written): the trial fails and the
  // depth is found by plane sections below.
  const bool no_root = x < static_cast<float>(m.a);

  // 8. The far-side stresses. The cubic takes the far layers elastic and the
  // near ones at their strength: where a far layer passes its strength
  // (GB50367-2013 5.4.2 holds it there) or the existing near bars lie deeper
  // than x/2 (GB50010-2010 6.2.14: not at yield, 6.2.8-1), every layer takes
  // its stress by plane sections and the depth is found again from the
  // moments about the load line (the added far bars' level moved by e):
  //   a1 fcc b x (e - h0 + x/2) + k s's A's (e - h0 + a') + s's0 A's0 (e - h0 + d')
  //     - k ss As e - ss0 As0 (e - s) = 0
  int clamp = 0;
  float ss = 0, ss0 = 0;
  if (!no_root) {
    SIGSANDK(rp, m, x, clamp, ss, ss0);
    far_side_stress_lines(rp, ss, ss0);
  }
  const char* kt = m.seismic ? "0.85" : "0.9";
  const basis::LayeredSection sec = jacket_section(m, c.Asp, c.Asp0, c.As0, c.As);
  // The cubic's root refined, or the depth found again.
  const basis::LayeredDepth r = basis::layered_capacity(sec, m.h0 - c.e);
  const Again why = no_root ? Again::NoRoot : trial_fails(m, clamp, x, r.whole_section);
  const bool again = why != Again::None;
  if (again)
    layers_again(rp, m, why, x,
                 {line({R"($\alpha_1f_{cc}bx(e-h_0+x/2)+)", kt,
                        R"(\sigma^,_sA^,_s(e-h_0+a^,)+\sigma^,_{s0}A^,_{s0}(e-h_0+d^,)-)", kt,
                        R"(\sigma_sA_se-\sigma_{s0}A_{s0}(e-s)=0$)"})});
  const JacketStresses st = jacket_stresses(sec, r.x);
  x = static_cast<float>(r.x);
  double Nu = r.Nu;
  depth_found_lines(rp, again, r, st);
  // The depth in Nu's line to the places that line needs: Nu moves
  // alpha_1 fcc b a mm of x, 124 kN in a wall 9999 wide, where "12.5" for
  // 12.457 put the line's numbers 5 kN off the Nu it prints.
  const std::string x_text = basis::Fline(x, 7, 1, m.alpha1 * m.fcc * m.b / 1000.0, Nu / 1000.0, 2);
  if (again) {
    force_equation_lines(rp, m, "Nu", Nu, x, st, c.Asp, c.Asp0, c.As0, c.As);
    rp.book({R"($N_u=\alpha_1f_{cc}bx+)", kt, R"(\sigma^,_sA^,_s+\sigma^,_{s0}A^,_{s0}-)", kt,
             R"(\sigma_sA_s-\sigma_{s0}A_{s0}$\\[9pt])"});
    rp.book({R"(\indent$=)", F(m.alpha1, 4, 2), R"(\times)", fcc_text(m), R"(\times)", I(m.b, 4), R"(\times)",
             x_text, "+", kt, R"(\times)", F(st.sc, 6, 1), R"(\times)", F(c.Asp, 7, 1), "+(", F(st.sc0, 6, 1),
             R"()\times)", F(c.Asp0, 7, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$-)", kt, R"(\times)", F(st.ss, 6, 1), R"(\times)", F(c.As, 7, 1), "-(", F(st.ss0, 6, 1),
             R"()\times)", F(c.As0, 7, 1), "=", basis::Ffit(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  } else {
    // 9. The capacity, every layer as the cubic takes it.
    force_equation_lines(rp, m, "Nu", Nu, x, st, c.Asp, c.Asp0, c.As0, c.As);
    rp.book({R"($N_u=\alpha_1f_{cc}bx+)", kt, R"(f^,_yA^,_s+f^,_{y0}A^,_{s0})", "-", kt,
             R"(\sigma_sA_s-\sigma_{s0}A_{s0}$\\[9pt])"});
    rp.book({R"(\indent$=)", F(m.alpha1, 4, 2), R"(\times)", fcc_text(m), R"(\times)", I(m.b, 4),
             R"(\times)", x_text, "+", kt, R"(\times)", F(m.fyc, 4, 0), R"(\times)", F(c.Asp, 7, 1),
             "+", F(m.fyc0, 4, 0), R"(\times)", F(c.Asp0, 7, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$-)", kt, R"(\times)", F(st.ss, 7, 1), R"(\times)", F(c.As, 7, 1), "-",
             F(st.ss0, 7, 1), R"(\times)", F(c.As0, 7, 1), "=", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  }

  if (held.limit > 0.0 && Nu > held.limit) {
    // Without the own deflection the section carries more than the force
    // at the ratio 0.9; with it (a ratio above 0.9 asks for it) less than
    // that force: the capacity is the force at the ratio 0.9 (in an A- or
    // B-class appraisal at the f_{cc,a} the ratio takes; in a seismic check
    // the force at the ratio 0.9 of the seismic capacity Nu/gamma_Ra:
    // 0.9 gamma_Ra fcc A).
    const bool scaled = load_factor != 1.0f;
    const basis::AxialRatioNames names{
        .strength = scaled ? (m.fcm ? "\\gamma_{Ra}f_{cc,a}" : "\\gamma_{Ra}f_{cc}") : (m.fcm ? "f_{cc,a}" : "f_{cc}"),
        .area = "bh",
        .strength_text = scaled ? (m.fcm ? "γRa×Fcc,a" : "γRa×Fcc") : (m.fcm ? "Fcc,a" : "Fcc"),
        .area_text = "b×h"};
    basis::write_capacity_held_at_axial_ratio(rp, names, Nu, held.with, held.limit);
    Nu = held.limit;
  }
  // (the summary says it as the result file does)
  const std::string thin = jacket_too_thin(rp, m);
  // 10. GB50010-2010 6.2.17: the axial check perpendicular to the bending
  // plane, phi of 6.2.15 by lc/b, with GB50367-2013 (5.3.1) for the jacketed
  // section; the smaller capacity governs.
  // (the existing concrete at an axial strength, not the flexural fcm of
  // the bending plane: today's fc0, or in A- and B-class appraisal the
  // older code's axial fca, stated before the check)
  Nu = basis::across_capped(rp, perpendicular_capacity(rp, m, c.As0 + c.Asp0, c.As + c.Asp), Nu);

  // 11. The result; under seismic design the capacity over gamma_Ra.
  rp.book({"$x=", F(x, 7, 1), R"(mm,\ N_u=)", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  std::string summary = "x=" + F(x, 7, 1) + "mm, Nu=" + F(Nu / 1000.0, 12, 2) + "kN";
  rp.result(" " + summary);
  if (m.seismic) {
    const float Nuk = static_cast<float>(Nu / 1000.0);
    summary = "x=" + F(x, 7, 1) + "mm, " +
              basis::write_seismic_axial_capacity(rp, m.gra, Nuk, basis::seismic_axial_capacity(m.gra, Nuk));
  }
  // 12. The added bars of each face against the least area the designs 110
  // and 111 hold them to (GB50010-2010 8.5.1: one face with its existing
  // bars, and all the bars of the section; new bars of 14 mm at least): the
  // capacity stands, the verdict says where they fall short.
  FaceBars tension, compression;
  tension.bars = "As", tension.bars_tex = "A_s", tension.existing_name = "As0", tension.existing_tex = "A_{s0}";
  tension.existing = c.As0, tension.others = c.As0 + c.Asp0 + c.Asp;
  compression.bars = "A\"s", compression.bars_tex = "A^,_s", compression.existing_name = "A\"s0";
  compression.existing_tex = "A^,_{s0}", compression.existing = c.Asp0, compression.others = c.As0 + c.Asp0 + c.As;
  summary += face_bars_short(rp, m, c.As, tension);
  summary += face_bars_short(rp, m, c.Asp, compression);
  // And all the bars at most 5 % of the section (GB50010-2010 9.3.1).
  summary += bars_break_cap(rp, m, c.As0 + c.Asp0, c.As + c.Asp);
  finish_column(rp, summary + thin);
  return Nu;
}

}  // namespace

void QOVZDCC(Report& rp, const std::string& NAME, const EccentricColumnInput& in) {
  const EccentricColumnType& type = eccentric_column_type(112);
  const float e0 = in.ZL;
  const float ratio = in.XM2;
  SideEnlargedColumn m = side_enlarged_column(rp, in);

  // 1, 2. The input (the ratio Mn/Mm shares its field with the moments of
  // 110 and 111: a value beyond F8.3 is printed in full, and the
  // second-order step stops at it).
  rp.result(" 增截面柱加固设计承载力计算");
  rp.result({" e0=", F(e0, 8, 2), " mm; Mn/Mm=", basis::Ffit(ratio, 8, 3)});
  rp.result({" b=", F(m.b, 5, 0), "mm; a=a\"=", F(m.a, 4, 0), "mm; h=", F(m.h, 6, 0), "mm; h0=",
             F(m.h0, 6, 0), "mm; b1=", I(m.b1, 4), "mm; h1=", I(m.h1, 4), "mm; d=d\"=", I(m.d, 3),
             "mm"});
  open_column_book(rp, type, NAME, m);
  book_column_input(rp, type, m, in);
  rp.book(R"(\begin{tabbing})");
  rp.book({m.seismic ? R"(\hspace{4em}\=\ 偏心距$e_{0E}=)" : R"(\hspace{4em}\=\ 偏心距$e_0=)",
           F(e0, 9, 2), R"(mm$\\)"});
  rp.result({" 柱两端弯矩比值Mn/Mm=", basis::Ffit(ratio, 8, 3)});
  rp.book({R"(\>柱两端弯矩比值$ M_n/M_m=)", basis::Ffit(ratio, 8, 3), R"($\\)"});
  rp.book(R"(\end{tabbing})");

  // GB50010-2010 6.2.4: zeta_c = 0.5 fc A / N with N the force the column
  // carries, as the designs 110 and 111 take it with theirs; here N is the
  // capacity sought, so Nu and zeta_c are found together: a first pass with
  // the eccentricity form of zeta_c (no force given), then N = Nu until Nu
  // settles, the passes unwritten; the last pass writes its records. (The
  // capacity before any seismic division: gamma_Ra does not enter it.)
  // GB50010-2010 6.2.3 tests the axial-load ratio of the seismic capacity
  // Nu/gamma_Ra in a seismic check: the passes take the gamma_Ra of a ratio
  // of 0.15 and more (the only ratios near 0.9), the last the gamma_Ra
  // decided.
  float ratio_factor = 1.0f;
  if (m.seismic) {
    MemoryReport quiet;
    SideEnlargedColumn high = m;
    seismic_factor(quiet, high, 0.9f * axial_ratio_fcc(m) * static_cast<float>(m.b) * static_cast<float>(m.h) / 1000.0f);
    ratio_factor = high.gra;
  }
  float N = -0.1f;
  bool settled = false;
  for (int i = 0; i < 50 && !settled; ++i) {
    MemoryReport quiet;
    const double Nu = capacity_steps(quiet, m, in, e0, ratio, N, {}, ratio_factor);
    if (!(Nu > 0.0)) break;
    const float next = static_cast<float>(Nu / 1000.0);
    settled = std::fabs(next - N) < 0.005f;
    N = next;
  }
  // GB50010-2010 6.2.3 asks for the own deflection above the axial-load
  // ratio 0.9 only: where the section carries more than the force at that
  // ratio without it and less with it, N = Nu has no root (the passes go to
  // and fro) and the capacity is that force (in an A- or B-class appraisal
  // at the f_{cc,a} the ratio takes).
  HeldAtRatio held;
  if (!settled && N > 0.0f) {
    const double limit =
        ratio_factor * basis::axial_ratio_limit_force(axial_ratio_fcc(m), static_cast<double>(m.b) * m.h);  // N
    const float below = static_cast<float>(limit / 1000.0 * (1.0 - 1e-5)),
                above = static_cast<float>(limit / 1000.0 * (1.0 + 1e-5));
    MemoryReport q1, q2;
    const double without = capacity_steps(q1, m, in, e0, ratio, below, {}, ratio_factor),
                 with = capacity_steps(q2, m, in, e0, ratio, above, {}, ratio_factor);
    if (basis::capacity_by_axial_ratio(without, with, limit) == basis::RatioCapacity::Held) {
      N = below;
      held = {.limit = limit, .with = with};
    }
  }

  // 3, 4. Coefficients. gamma_Ra (GB50011-2010 5.4.2) by the axial ratio of
  // the force the column carries: under seismic design the seismic capacity
  // Nu / gamma_Ra, as the designs take it with their load. A ratio below
  // 0.15 at the smaller gamma_Ra gives that one; otherwise the larger (which
  // also holds where neither gives back its own ratio). Without a capacity
  // (a step stopped), an axial ratio of 0.2 is assumed.
  // The capacity Nu that zeta_c takes is stated before the lines that
  // substitute it (the trial of gamma_Ra, zeta_c): found with zeta_c by the
  // passes, or, where they go to and fro, the force at the axial-load ratio
  // 0.9 taken on trial (the capacity is held there below).
  const float area = static_cast<float>(m.b) * static_cast<float>(m.h);
  std::vector<std::string> pass_book;
  std::string pass_result;
  if (N > 0.0f) {
    const std::string nu = basis::Ffit(N, 9, 2);
    if (held.limit > 0.0) {
      pass_book = {R"($\zeta_c$按GB50010-2010式(6.2.4-4)取$N=N_u$,\ 迭代往复不收敛\\[9pt])",
                   R"(以轴压比0.9时的轴力试算,\ 假设$N_u=)" + nu + R"(kN$\\[9pt])"};
      pass_result = " ζc按GB50010-2010式(6.2.4-4)取N=Nu, 迭代往复不收敛, 以轴压比0.9时的轴力试算, 假设Nu=" + nu + "kN";
    } else {
      pass_book = {R"($\zeta_c$按GB50010-2010式(6.2.4-4)取$N=N_u$,\ 与$N_u$同时迭代求得,\ $N_u=)" + nu + R"(kN$\\[9pt])"};
      pass_result = " ζc按GB50010-2010式(6.2.4-4)取N=Nu, 与Nu同时迭代求得, Nu=" + nu + "kN";
    }
  }
  auto write_pass = [&] {
    rp.result(pass_result);
    for (const std::string& l : pass_book) rp.book(l);
  };
  if (m.seismic && N > 0.0f) {
    MemoryReport quiet;
    SideEnlargedColumn low = m;
    seismic_factor(quiet, low, 0.0f);  // the gamma_Ra of a ratio below 0.15
    const float NuE = N / low.gra;
    // The ratio is taken at the trial gamma_Ra of a ratio below 0.15 (the
    // book says so: the gamma_Ra decided, stated after the ratio, may be the
    // larger; the trial one is assumed, "假设"), the force N it gives stated
    // before the ratio substitutes it.
    // (two lines: the text and the trial in one ran off the page)
    // (the capacity stated here before the trial divides it; its passes
    // are said where zeta_c takes it, below)
    const std::string nu = basis::Ffit(N, 9, 2);
    rp.book(held.limit > 0.0 ? R"(假设承载力$N_u=)" + nu + R"(kN$,\ 为轴压比0.9时的轴力(见六、计算)\\[9pt])"
                             : R"(承载力$N_u=)" + nu + R"(kN$,\ 与$\zeta_c$同时迭代求得(见六、计算)\\[9pt])");
    seismic_factor(rp, m, NuE,
                   {R"(轴压比按抗震承载力取,\ 以轴压比小于0.15时的$\gamma_{Ra}$试算\\[9pt])",
                    line({R"(假设$\gamma_{Ra}=)", F(low.gra, 6, 4), R"($,\ $N=N_u/\gamma_{Ra}=)", F(N, 12, 2), "/",
                          F(low.gra, 6, 4), "=", F(NuE, 12, 2), R"(kN$\\[9pt])"})});
    result_column_coefficients(rp, m, m.fc);
    result_fcc(rp, m);
    book_column_coefficients(rp, m);
  } else {
    // (the ratio's strength: f_{cc}, in an A- or B-class appraisal the
    // f_{cc,a} the ratio takes; a seismic design states it before the force)
    const float fr = axial_ratio_fcc(m);
    const float Na = 0.2f * fr * area / 1000.0f;
    const std::string assumed = line({R"(假设轴压比$=0.2,\ N=0.2)", m.fcm ? "f_{cc,a}" : "f_{cc}", R"(bh=0.2\times)",
                                      basis::fcc_text(fr), R"(\times)", F(area, 9, 0), "=", F(Na, 12, 2),
                                      R"(kN$\\[9pt])"});
    if (m.seismic) {
      seismic_factor(rp, m, Na, {assumed});
    } else {
      seismic_factor(rp, m, Na);
    }
    result_column_coefficients(rp, m, m.fc);
    result_fcc(rp, m);
    book_column_coefficients(rp, m);
    if (!m.seismic) rp.book(assumed);
  }

  // 5. Under seismic design gamma_Ra N <= Nu at the entered e0
  // (GB50011-2010 5.4.2): e0 stays, Nu is divided by gamma_Ra in step 10.
  if (m.seismic) basis::write_seismic_eccentricity(rp, e0);
  rp.book({"$s=d-a=", I(m.d, 3), "-", I(m.a, 3), "=", basis::Ifit(m.s, 3), R"(mm$\\[9pt])"});

  if (N > 0.0f) write_pass();
  capacity_steps(rp, m, in, e0, ratio, N, held, m.seismic ? m.gra : 1.0f);
}

}  // namespace qov::enlargement
