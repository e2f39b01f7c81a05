#include "methods/enlargement/qovzdcc.h"

#include <algorithm>
#include <cmath>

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

// The constant terms when the added far-side bars yield (their stress ss
// fixed), with their lines.
void yielded_terms(Report& rp, const Section& c, float ss, double& C2, double& D2) {
  const SideEnlargedColumn& m = c.m;
  const double h0 = m.h0, h01 = m.h01, a = m.a, d = m.d, s = m.s, k = m.k, e = c.e;
  const double T0 = 660.0 * c.As0 * (e - s), T1 = k * ss * c.As * e;
  const double T2 = k * m.fy * c.Asp * (h0 - a - e), T3 = m.fy0 * c.Asp0 * (h0 - d - e);
  C2 = T0 - T1 - T2 - T3;
  const char* kt = c.seismic ? "0.85" : "0.9";
  rp.result({" C=660As0(e-s)-", kt, "Fy×As×e-", kt, "Fy×A\"s(h0-a\"-e)", "-Fy0×A\"s0(h0-a\"0-e)"});
  rp.book({"$C=660A_{s0}(e-s)-f_y", kt, "A_se-", kt, R"(f_yA^,_s(h_0-a^,-e))",
           R"(-f_{y0}A^,_{s0}(h_0-a^,_0-e)$\\[9pt])"});
  // A compressive stress is subtracted in brackets, with its sign.
  const std::string sigma = ss < 0.0f ? "(" + F(ss, 5, 0) + ")" : F(ss, 5, 0);
  rp.book({R"(\indent$=660\times)", F(c.As0, 7, 1), R"(\times()", basis::Ffit(e, 9, 1), "-", basis::Ffit(s, 4, 0),
           ")-"});
  if (c.seismic) {
    rp.book({sigma, R"(\times0.85\times)", F(c.As, 7, 1), R"(\times)", basis::Ffit(e, 7, 1),
             R"($\\[9pt])"});
    rp.book({R"(\indent$-0.85\times)", F(m.fy, 4, 0), R"(\times)", F(c.Asp, 7, 1), R"(\times()",
             I(m.h0, 4), "-", I(m.a, 3), "-", basis::Ffit(e, 9, 1), ")-", F(m.fy0, 4, 0), R"(\times)",
             F(c.Asp0, 7, 1), R"(\times()", I(m.h0, 4), "-", I(m.d, 3), "-", basis::Ffit(e, 9, 1),
             R"()$\\[9pt])"});
  } else {
    rp.book({sigma, R"(\times0.9\times)", F(c.As, 9, 1), R"(\times)", basis::Ffit(e, 9, 1),
             R"($\\[9pt])"});
    rp.book({R"(\indent$-0.9\times)", F(m.fy, 4, 0), R"(\times)", F(c.Asp, 7, 1), R"(\times()",
             I(m.h0, 4), "-", I(m.a, 3), "-", basis::Ffit(e, 9, 1), R"()$\\[9pt])"});
    rp.book({"$-", F(m.fy0, 4, 0), R"(\times)", F(c.Asp0, 7, 1), R"(\times()", I(m.h0, 4), "-",
             I(m.d, 3), "-", basis::Ffit(e, 9, 1), R"()$\\[9pt])"});
  }
  const bool a_side = h0 - a - e >= 0.0, d_side = h0 - d - e >= 0.0;
  if (a_side || !d_side) {
    const int w = c.seismic ? 11 : 15;
    rp.book({R"(\indent$=)", basis::Ffit(T0, w, 0), "-", basis::Ffit(T1, w, 0), a_side ? "-" : "+",
             basis::Ffit(std::fabs(T2), w, 0), d_side ? "-" : "+", basis::Ffit(std::fabs(T3), w, 0), "=",
             basis::Ffit(C2, c.seismic ? 14 : 15, 0), R"($\\[9pt])"});
  }
  D2 = -528.0 * c.As0 * h01 * (e - s);
  rp.book(R"($D=-0.8\times660A_{s0}h_{01}(e-s)$\\[9pt])");
  rp.book({R"(\indent$=-0.8\times660\times)", F(c.As0, 7, 1), R"(\times)", I(m.h01, 4), R"(\times()",
           basis::Ffit(e, 9, 1), "-", basis::Ffit(s, 4, 0), ")=", basis::Ffit(D2, 20, 0), R"($\\[9pt])"});
}

// The depth of the second cubic: the last real, positive root beyond a;
// `x` stays when there is none.
void second_depth(double A, double B, double C2, double D2, int a, float& x) {
  double coef[4] = {A, B, C2, D2}, roots[6];
  if (!PR3(coef, roots)) return;
  for (int i = 0; i < 3; ++i) {
    const double re = roots[2 * i], im = roots[2 * i + 1];
    // A complex root is no depth: its modulus would pass for one.
    if (std::fabs(im) > 1.0e-6 * std::max(1.0, std::fabs(re))) continue;
    if (re > a) x = static_cast<float>(re);
  }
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

  // 6. Second-order effect, the axial force not given.
  rp.book(R"(1、判断是否考虑二阶效应\\[9pt])");
  rp.result(" 1、判断是否考虑二阶效应");
  std::string stop;
  const float e = eccentricity_e(rp, m, e0, ratio, -0.1f, true, stop);
  if (!stop.empty()) return fail_column(rp, stop, false);

  // 7. The cubic and its root.
  const Section c{m, e, in.AS0, in.AS0B, in.AS, in.XM1, m.seismic};
  double A = 0, B = 0, C = 0, D = 0;
  cubic(rp, c, A, B, C, D);
  const double A0 = A, B0 = B;  // WYQ3 normalises B, C and D
  float x = 0;
  basis::WYQ3(rp, m.a, 0, A, B, C, D, x);
  if (x < static_cast<float>(m.a)) {
    fail_column(rp, "求解三次方程失败！", false);
    return;
  }

  // 8. The far-side stresses; yielding added bars fix their stress and give a
  // second cubic.
  int clamp = 0;
  float ss = 0, ss0 = 0;
  const float h0 = static_cast<float>(m.h0);
  SIGSANDK(rp, m.fy, m.fy0, m.fy, h0, m.h01, x, clamp, ss, ss0);
  far_side_stress_lines(rp, ss, ss0);
  if (ss >= m.fy || ss <= -m.fy) {
    double C2 = 0, D2 = 0;
    yielded_terms(rp, c, ss, C2, D2);
    rp.result({" A=", basis::Ffit(A0, 7, 1), ", B=", basis::Ffit(B0, 10, 0), ", C=", basis::Ffit(C2, 18, 0), ", D=", basis::Ffit(D2, 24, 0)});
    second_depth(A0, B0, C2, D2, m.a, x);
    rp.result({" x=", F(x, 7, 1), "mm"});
    rp.book({"$x=", F(x, 7, 1), R"(mm$\\[9pt])"});
    ss = std::clamp((0.8f * h0 / x - 1.0f) * 660.0f, -m.fy, m.fy);
    ss0 = std::clamp((0.8f * static_cast<float>(m.h01) / x - 1.0f) * 660.0f, -m.fy0, m.fy0);
  }

  // 9. The capacity.
  const char* kt = m.seismic ? "0.85" : "0.9";
  const double Nu = static_cast<double>(m.alpha1) * m.fcc * m.b * x + m.k * m.fy * c.Asp +
                    m.fy0 * c.Asp0 - static_cast<double>(m.k) * ss * c.As - ss0 * c.As0;
  rp.result({" Nu=α1×Fcc×b×x+", kt, "F\"y×A\"s+F\"y0×A\"s0", "-", kt, "σs×As-σs0×As0"});
  rp.book({R"($N_u=\alpha_1f_{cc}bx+)", kt, R"(f^,_yA^,_s+f^,_{y0}A^,_{s0})", "-", kt,
           R"(\sigma_sA_s-\sigma_{s0}A_{s0}$\\[9pt])"});
  rp.book({R"(\indent$=)", F(m.alpha1, 4, 2), R"(\times)", F(m.fcc, 5, 2), R"(\times)", I(m.b, 4),
           R"(\times)", F(x, 7, 1), "+", kt, R"(\times)", F(m.fy, 4, 0), R"(\times)", F(c.Asp, 7, 1),
           "+", F(m.fy0, 4, 0), R"(\times)", F(c.Asp0, 7, 1), R"($\\[9pt])"});
  rp.book({R"(\indent$-)", kt, R"(\times)", F(ss, 7, 1), R"(\times)", F(c.As, 7, 1), "-",
           F(ss0, 7, 1), R"(\times)", F(c.As0, 7, 1), "=", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});

  // 10. The result; under seismic design the capacity over gamma_Ra.
  rp.book({"$x=", F(x, 7, 1), R"(mm,\ N_u=)", F(Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  std::string summary = "x=" + F(x, 7, 1) + "mm, Nu=" + F(Nu / 1000.0, 12, 2) + "kN";
  rp.result(" " + summary);
  if (m.seismic) {
    const float Nuk = static_cast<float>(Nu / 1000.0);
    summary = "x=" + F(x, 7, 1) + "mm, " +
              basis::write_seismic_axial_capacity(rp, m.gra, Nuk, basis::seismic_axial_capacity(m.gra, Nuk));
  }
  finish_column(rp, summary);
}

}  // namespace qov::enlargement
