#include "methods/enlargement/qovzdcc.h"

#include <algorithm>
#include <cmath>

#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/jacketed_axial.h"
#include "basis/stability.h"
#include "basis/kernel_lines.h"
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

// The cubic A x^3 + B x^2 + C x + D = 0 (660 = Es eps_cu, 528 = 0.8 x 660)
// with its book lines.
void cubic(Report& rp, const Section& c, double& A, double& B, double& C, double& D) {
  const SideEnlargedColumn& m = c.m;
  const double a1 = m.alpha1, fcc = m.fcc, b = m.b, h0 = m.h0, h01 = m.h01, a = m.a, d = m.d;
  const double k = m.k, e = c.e;
  const char* kt = c.seismic ? "0.85" : "0.9";
  rp.result(" 2、计算x三次方程系数, 求解三次方程");
  rp.book(R"(2、计算$x$三次方程系数\\[9pt])");
  A = 0.5 * a1 * fcc * b;
  rp.book({R"($A=0.5\alpha_1f_{cc}b=0.5\times)", F(a1, 4, 2), R"(\times)", F(fcc, 5, 2), R"(\times)",
           I(m.b, 4), "=", F(A, 10, 1), R"($\\[9pt])"});
  B = a1 * fcc * b * (e - h0);
  rp.book({R"($B=\alpha_1f_{cc}b(e-h_0)=)", F(a1, 4, 2), R"(\times)", F(fcc, 5, 2), R"(\times)",
           I(m.b, 4), R"(\times()", basis::Ffit(e, 9, 1), "-", I(m.h0, 4), ")=", F(B, 13, 1), R"($\\[9pt])"});
  const double t1 = k * m.fy * c.Asp * (e - h0 + a), t2 = m.fy0 * c.Asp0 * (e - h0 + d);
  const double t3 = k * 660.0 * c.As * e, t4 = 660.0 * c.As0 * (e - d + a);
  C = t1 + t2 + t3 + t4;
  rp.book(R"(\begin{small})");
  rp.book({"$C=", kt, R"(f^,_yA^,_s(e-h_0+a)+f_{y0}A^,_{s0}(e-h_0+d^,))", "+", kt,
           R"(E_s\epsilon_{cu}A_se+E_{s0}\epsilon_{cu}A_{s0}(e-d+a)$\\[9pt])"});
  rp.book(R"(\end{small})");
  rp.book({R"(\indent$=)", kt, R"(\times)", F(m.fy, 4, 0), R"(\times)", F(c.Asp, 7, 1), R"(\times()",
           basis::Ffit(e, 9, 1), "-", I(m.h0, 4), "+", I(m.a, 3), R"()$\\[9pt])"});
  rp.book({"$+", F(m.fy0, 4, 0), R"(\times)", F(c.Asp0, 7, 1), R"(\times()", basis::Ffit(e, 9, 1), "-",
           I(m.h0, 4), "+", I(m.d, 3), ")", R"()$\\[9pt])"});
  rp.book({R"(\indent$+)", kt, R"(\times660\times)", F(c.As, 7, 1), R"(\times)", basis::Ffit(e, 9, 1),
           R"(+660\times)", F(c.As0, 7, 1), R"(\times()", basis::Ffit(e, 9, 1), "-", I(m.d, 4), "+", I(m.a, 3),
           R"()$\\[9pt])"});
  const int w = c.seismic ? 15 : 14;
  rp.book({R"(\indent$=)", basis::Ffit(t1, w, 0), "+(", basis::Ffit(t2, w, 0), ")+", basis::Ffit(t3, w, 0), "+", basis::Ffit(t4, w, 0), "=",
           basis::Ffit(C, w, 0), R"($\\[9pt])"});
  D = -528.0 * (k * c.As * h0 * e + c.As0 * h01 * (e + a - d));
  if (c.seismic) {
    rp.book(R"($D=-0.8\times660(0.85A_sh_0e+A_{s0}h_{01}(e+a-d))$\\[9pt])");
    rp.book({R"(\indent$=-0.8\times660(0.85\times)", F(c.As, 7, 1), R"(\times)", I(m.h0, 4),
             R"(\times)", basis::Ffit(e, 9, 1), "+", F(c.As0, 9, 1), R"(\times)", I(m.h01, 4), R"(\times()",
             basis::Ffit(e, 9, 1), "-", basis::Ffit(m.s, 4, 0), R"())$\\[9pt])"});
  } else {
    rp.book(R"($D=-0.8\times660\times[0.9A_sh_0e+A_{s0}h_{01}(e+a-d)]$\\[9pt])");
    rp.book({R"(\indent$=-0.8\times660\times[0.9\times)", F(c.As, 7, 1), R"(\times)", I(m.h0, 4),
             R"(\times)", basis::Ffit(e, 9, 1), "+", F(c.As0, 9, 1), R"(\times)", I(m.h01, 4), R"(\times()",
             basis::Ffit(e, 9, 1), "-", basis::Ffit(m.s, 4, 0), R"()]$\\[9pt])"});
  }
  rp.book({R"(\indent$=)", basis::Ffit(D, 20, 0), R"($\\[9pt])"});
}

// Steps 6 to 11 at the axial force N (kN) that zeta_c is taken with (N <= 0:
// none given, zeta_c of the eccentricity form): writes them to rp and returns
// the capacity Nu (N) before any seismic division, 0 where a step stopped.
double capacity_steps(Report& rp, const SideEnlargedColumn& m, const EccentricColumnInput& in, float e0,
                      float ratio, float N) {
  // 6. Second-order effect at the axial force N (kN; none given: N <= 0).
  rp.book(R"(1、判断是否考虑二阶效应\\[9pt])");
  rp.result(" 1、判断是否考虑二阶效应");
  std::string stop;
  const float e = eccentricity_e(rp, m, e0, ratio, N, true, stop, N > 0.0f ? "N_u" : "N");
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
  if (x < static_cast<float>(m.a)) {
    fail_column(rp, "求解三次方程失败！", false);
    return 0.0;
  }

  // 8. The far-side stresses; yielding added bars fix their stress and give a
  // second cubic.
  int clamp = 0;
  float ss = 0, ss0 = 0;
  const float h0 = static_cast<float>(m.h0);
  SIGSANDK(rp, m.fy, m.fy0, m.fy, h0, m.h01, x, clamp, ss, ss0);
  far_side_stress_lines(rp, ss, ss0);
  if (clamp != 0) {
    // A far layer beyond yield: GB50367-2013 5.4.2 holds sigma_s to fy and
    // sigma_s0 to fy0 (each within its bounds by plane sections); the
    // depth again from the moments about the added far bars with both
    // stresses so held, F(x) = 0 rising with x:
    //   F = a1 fcc b x (e - h0 + x/2) + k f'y A's (e - h0 + a') + f'y0 A's0 (e - h0 + d')
    //       - k sigma_s As e - sigma_s0 As0 (e - s)
    constexpr double kEcu = 0.0033;
    const double h0d = m.h0, h01d = m.h01, e = c.e;
    auto ss_of = [&](double xx) {
      return basis::bar_stress_by_plane_sections(xx, h0d, 0.8, m.Es, kEcu, m.fy, m.fy);
    };
    auto ss0_of = [&](double xx) {
      return basis::bar_stress_by_plane_sections(xx, h01d, 0.8, m.Es0, kEcu, m.fy0, m.fy0);
    };
    auto rising = [&](double xx) {
      return static_cast<double>(m.alpha1) * m.fcc * m.b * xx * (e - h0d + 0.5 * xx) +
             static_cast<double>(m.k) * m.fy * c.Asp * (e - h0d + m.a) +
             static_cast<double>(m.fy0) * c.Asp0 * (e - h0d + m.d) - m.k * ss_of(xx) * c.As * e -
             ss0_of(xx) * c.As0 * (e - m.s);
    };
    const char* kt = m.seismic ? "0.85" : "0.9";
    rp.result(" 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x");
    rp.book(R"(远侧钢筋应力超过其强度,\ 按GB50367-2013第5.4.2条取$\sigma_s\leq f_y$、$\sigma_{s0}\leq f_{y0}$,\ 重求$x$：\\[9pt])");
    rp.book({R"($\alpha_1f_{cc}bx(e-h_0+x/2)+)", kt, R"(f^,_yA^,_s(e-h_0+a^,)+f^,_{y0}A^,_{s0}(e-h_0+d^,)-)", kt,
             R"(\sigma_sA_se-\sigma_{s0}A_{s0}(e-s)=0$\\[9pt])"});
    double xr = basis::depth_where_rising(rising, 0.01, static_cast<double>(m.h));
    if (xr < 0.01) {
      // No depth within the section balances the moments: the whole
      // section is in compression, x = h.
      xr = m.h;
      rp.result(" 截面全部受压, 取x=h");
      rp.book(R"(截面全部受压,\ 取$x=h$\\[9pt])");
    }
    x = static_cast<float>(xr);
    ss = static_cast<float>(ss_of(xr));
    ss0 = static_cast<float>(ss0_of(xr));
    rp.result({" x=", F(x, 7, 1), "mm"});
    rp.book({"$x=", F(x, 7, 1), R"(mm$\\[9pt])"});
    far_side_stress_lines(rp, ss, ss0);
  }

  // 9. The capacity; below 2a' about the added compression bars
  // (GB50010-2010 6.2.17: the concrete and the existing near bars, about the
  // neutral axis, not counted), as the design (110) takes it:
  //   Nu e' = k fy As (h0 - a') + fy0 As0 (h01 - a'), e' = e - h0 + a'.
  const char* kt = m.seismic ? "0.85" : "0.9";
  double Nu = 0;
  // (The branch of a section in large eccentricity: far bars in tension and
  // the force beyond the compression bars.)
  const double ei = c.e - 0.5 * m.h + m.a;
  const double ep = basis::eccentricity_about_compression_bars(ei, m.h, m.a);
  if (x < 2.0f * static_cast<float>(m.a) && ss > 0.0f && ep > 0.0) {
    basis::lines::below_twice_cover_lines(rp, x, 2 * m.a, ei, m.h, m.a, ep);
    const double moment = static_cast<double>(m.k) * m.fy * c.As * (m.h0 - m.a) +
                          static_cast<double>(m.fy0) * c.As0 * (m.h01 - m.a);
    Nu = basis::capacity_about_compression_bars(moment, ep);
    rp.result({" Nu=[", kt, "Fy×As×(h0-a\")+Fy0×As0×(h01-a\")]/e\"=", basis::Ffit(Nu / 1000.0, 12, 2), "kN"});
    rp.book({R"($N_u=\frac{)", kt, R"(f_yA_s(h_0-a^,)+f_{y0}A_{s0}(h_{01}-a^,)}{e^,}=\frac{)", kt, R"(\times)",
             F(m.fy, 4, 0), R"(\times)", F(c.As, 7, 1), R"(\times()", I(m.h0, 4), "-", I(m.a, 3), ")+",
             F(m.fy0, 4, 0), R"(\times)", F(c.As0, 7, 1), R"(\times()", I(m.h01, 4), "-", I(m.a, 3), ")}{",
             basis::Ffit(ep, 7, 1), "}=", basis::Ffit(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  } else {
    Nu = static_cast<double>(m.alpha1) * m.fcc * m.b * x + m.k * m.fy * c.Asp +
         m.fy0 * c.Asp0 - static_cast<double>(m.k) * ss * c.As - ss0 * c.As0;
    rp.result({" Nu=α1×Fcc×b×x+", kt, "F\"y×A\"s+F\"y0×A\"s0", "-", kt, "σs×As-σs0×As0"});
    rp.book({R"($N_u=\alpha_1f_{cc}bx+)", kt, R"(f^,_yA^,_s+f^,_{y0}A^,_{s0})", "-", kt,
             R"(\sigma_sA_s-\sigma_{s0}A_{s0}$\\[9pt])"});
    rp.book({R"(\indent$=)", F(m.alpha1, 4, 2), R"(\times)", F(m.fcc, 5, 2), R"(\times)", I(m.b, 4),
             R"(\times)", F(x, 7, 1), "+", kt, R"(\times)", F(m.fy, 4, 0), R"(\times)", F(c.Asp, 7, 1),
             "+", F(m.fy0, 4, 0), R"(\times)", F(c.Asp0, 7, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$-)", kt, R"(\times)", F(ss, 7, 1), R"(\times)", F(c.As, 7, 1), "-",
             F(ss0, 7, 1), R"(\times)", F(c.As0, 7, 1), "=", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  }

  // 10. GB50010-2010 6.2.17: the axial check perpendicular to the bending
  // plane, phi of 6.2.15 by lc/b, with GB50367-2013 (5.3.1) for the jacketed
  // section; the smaller capacity governs.
  const float ratio_b = static_cast<float>(m.lc) / static_cast<float>(m.b);
  const float phi = basis::GETRPHI(rp, 1, 1, ratio_b);
  const double Ac0 = static_cast<double>(m.b1) * m.h1, Ac = static_cast<double>(m.b) * m.h - Ac0;
  const double fy0c = std::min(m.fy0, 400.0f), fyc = std::min(m.fy, 400.0f);
  const basis::JacketedAxial j = basis::jacketed_axial_capacity(phi, m.fc0, Ac0, fy0c, c.As0 + c.Asp0, m.fc, Ac,
                                                                fyc, c.As + c.Asp);
  rp.result({" 垂直于弯矩作用平面: l0/b=", F(ratio_b, 6, 2), "; φ=", F(phi, 5, 3),
             j.net ? "; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×(Ac-As)+0.8Fy×As]=" : "; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=",
             F(j.Nu / 1000.0, 12, 2), "kN"});
  rp.book(R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(5.3.1))：\\[9pt])");
  rp.book({R"($l_0/b=)", F(ratio_b, 6, 2), R"(,\ \varphi=)", F(phi, 5, 3), R"(,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0})",
           j.net ? R"(+0.8f_c(A_c-A^,_s)+0.8f^,_yA^,_s]=)" : R"(+0.8f_cA_c+0.8f^,_yA^,_s]=)", F(j.Nu / 1000.0, 12, 2),
           R"(kN$\\[9pt])"});
  if (j.Nu < Nu) {
    Nu = j.Nu;
    rp.result({" Nu⊥<Nu, 取Nu=Nu⊥=", F(Nu / 1000.0, 12, 2), "kN"});
    rp.book({R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=)", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  }

  // 11. The result; under seismic design the capacity over gamma_Ra.
  rp.book({"$x=", F(x, 7, 1), R"(mm,\ N_u=)", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  std::string summary = "x=" + F(x, 7, 1) + "mm, Nu=" + F(Nu / 1000.0, 12, 2) + "kN";
  rp.result(" " + summary);
  if (m.seismic) {
    const float Nuk = static_cast<float>(Nu / 1000.0);
    summary = "x=" + F(x, 7, 1) + "mm, " +
              basis::write_seismic_axial_capacity(rp, m.gra, Nuk, basis::seismic_axial_capacity(m.gra, Nuk));
  }
  finish_column(rp, summary);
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

  // 3, 4. Coefficients, gamma_Ra for an assumed axial ratio of 0.2.
  const float area = static_cast<float>(m.b) * static_cast<float>(m.h);
  const float Na = 0.2f * m.fcc * area / 1000.0f;
  seismic_factor(rp, m, Na);
  result_fcc(rp, m);
  book_column_coefficients(rp, type, m);
  rp.book({R"(假设轴压比$=0.2,\ N=0.2f_{cc}A=0.2\times)", F(m.fcc, 4, 1), R"(\times)", F(area, 9, 0),
           "=", F(Na, 12, 2), R"(kN$\\[9pt])"});

  // 5. Under seismic design gamma_Ra N <= Nu at the entered e0
  // (GB50011-2010 5.4.2): e0 stays, Nu is divided by gamma_Ra in step 10.
  if (m.seismic) basis::write_seismic_eccentricity(rp, e0);
  rp.book({"$s=a_0-a=", I(m.d, 3), "-", I(m.a, 3), "=", basis::Ifit(m.s, 3), R"(mm$\\[9pt])"});

  // GB50010-2010 6.2.4: zeta_c = 0.5 fc A / N with N the force the column
  // carries, as the designs 110 and 111 take it with theirs; here N is the
  // capacity sought, so Nu and zeta_c are found together: a first pass with
  // the eccentricity form of zeta_c (no force given), then N = Nu until Nu
  // settles, the passes unwritten; the last pass writes its records.
  float N = -0.1f;
  for (int i = 0; i < 50; ++i) {
    MemoryReport quiet;
    const double Nu = capacity_steps(quiet, m, in, e0, ratio, N);
    if (!(Nu > 0.0)) break;
    const float next = static_cast<float>(Nu / 1000.0);
    const bool settled = std::fabs(next - N) < 0.005f;
    N = next;
    if (settled) break;
  }
  if (N > 0.0f) {
    rp.result(" ζc按GB50010-2010式(6.2.4-4)取N=Nu, 与Nu同时迭代求得");
    rp.book(R"($\zeta_c$按GB50010-2010式(6.2.4-4)取$N=N_u$,\ 与$N_u$同时迭代求得\\[9pt])");
  }
  capacity_steps(rp, m, in, e0, ratio, N);
}

}  // namespace qov::enlargement
