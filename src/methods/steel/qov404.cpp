#include "methods/steel/qov404.h"

#include <cmath>

#include "basis/equal_angles.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/steel/column_lines.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

namespace {

// The tension-side steel's stresses after a depth, each held within its
// strengths.
struct Stresses {
  float sigs0 = 0, siga = 0;
};

}  // namespace

void QOV404(Report& rp, const std::string& NAME, const EccentricColumn& in) {
  const int b = in.b, h = in.h, as = in.a, h01 = h - as;
  const bool seismic = in.seismic == 1;
  // The angles' strength by their leg thickness.
  const ColumnMaterials m =
      column_materials(rp, in, true, static_cast<float>(equal_angle_thickness(in.angle)));
  const float a1 = m.alpha1, fc = m.fc, fy = m.fy, fa = m.fa, Es = m.Es;
  // The bars in compression at f'y0 (GB50010-2010 4.2.3, 400 for grade 500),
  // those in tension at fy0: where the two differ the equilibrium's lines
  // take both, written apart.
  const float fyc = m.fyc;
  const bool apart = fyc != fy;
  const float As = in.As0, ratio = in.second;
  float N = in.N;  // kN; under seismic design gamma_Ra N (step 6)
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  const float fas = static_cast<float>(as), fh01 = static_cast<float>(h01);
  const char* fc_name = m.older ? "f_{cm}" : "f_{c0}";

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 404, book::Standards::Strengthening, NAME,
                 "粘角钢加固偏压柱正截面承载力复核");
  book::TEXFIGCG(rp, book::ColumnFigure::CornerAngles, 4, b, h);
  book_existing_column(rp, in, "纵筋强度等级", "a_{s0}=a^,_{s0}=a^,", true, seismic && !m.older ? m.fc : 0.0f);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_steel_grade(rp, in.steel);
  rp.book(R"(\end{tabbing})");

  auto run = [&]() -> std::string {
    // The angle: two at each face, their centroid a_a = z0 - t from the face.
    int t = 0, flag = 0;
    float A1 = 0, ix = 0, z0 = 0;
    WRGTLFPY(rp, in.angle, t, A1, ix, z0, flag);
    if (flag > 0) return "错误！调取了不存在的角钢型号！";
    const float Aa = 2.0f * A1, aa = z0 - static_cast<float>(t), h0 = fh - aa;

    rp.book(R"(3、荷载和地震设防信息\\)");
    rp.book(R"(\begin{tabbing})");
    rp.book({R"(\hspace{4em}\=\ 轴向压力$N=)", F(N, 9, 2), R"(kN$\\)"});
    rp.book({seismic ? R"(\>偏心距$e_{0E}=)" : R"(\>偏心距$e_0=)", F(in.e0, 9, 2), R"(mm$\\)"});
    rp.book({R"(\>柱两端弯矩比值$ M_n/M_m=)", F(ratio, 8, 3), R"($\\)"});
    // (the end moments C_m substitutes, from the force, its eccentricity and
    // the ratio entered)
    // (to the places that give back the ratio's three printed: a small
    // moment, 0.82 kN m, at two would read 0.66/0.82 = 0.805 for 0.800)
    const double Mm = static_cast<double>(N) * in.e0 / 1000.0, Mn = ratio * Mm;
    int d = 2;
    for (; d < 8; ++d) {
      const double p = std::pow(10.0, d), rm = std::round(Mm * p) / p, rn = std::round(Mn * p) / p;
      if (rm != 0.0 && std::fabs(rn / rm - std::round(ratio * 1000.0) / 1000.0) < 0.0005) break;
    }
    rp.book({R"(\>柱端弯矩$M_m=N)", seismic ? "e_{0E}" : "e_0", "=", basis::Ffit(Mm, 9, d), R"(kN\bullet m$,\ $M_n=)",
             F(ratio, 5, 3), "M_m=", basis::Ffit(Mn, 9, d), R"(kN\bullet m$\\)"});
    rp.book(R"(\end{tabbing})");
    float gra = 1.0f;
    // (the axial ratio, an axial quantity, at the older code's axial fca in
    // A and B, stated; else at fc)
    const RatioStrength axial = axial_ratio_strength(rp, m.older, m.fca, fc, fc_name);
    {
      basis::NamedReport gross(rp, BarNames::plain, &gross_ratio_names());
      DEFGRA(gross, in.seismic, in.labc, fb, fh, axial.fc, N, gra, axial.tex);
    }
    rp.result({" 既有纵向钢筋面积A’s0=", F(As, 8, 1), "mm^2"});
    rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(as, 5), "mm, lc=", I(in.lc, 7), "mm"});
    rp.result({" 既有混凝土C", I(in.fcu, 2), m.older ? "; Fcm=" : "; Fc0=", basis::Fstr(fc, 4, 1), "; Fy0=",
               F(fy, 4, 0), apart ? line({"; F\"y0=", F(fyc, 4, 0)}) : std::string(), "MPa; Lo=", I(in.lc, 7), "mm"});  // (the Fcm its lines name, as 403 states it)
    rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As, 8, 1), "mm^2, 轴心压力N=", F(N, 9, 2), "kN, e0=", F(in.e0, 9, 2),
               "mm"});
    book_column_coefficients(rp, m, "角钢", "f_a=f^,_a");
    book_frame_coefficients(rp, b, h);
    rp.book({R"(\hspace{3.5em}角钢重心距离截面肢内侧距离$a_{a}=)", F(aa, 5, 1), R"(mm$,\ $a^,_{a}=)", F(aa, 5, 1),
             R"(mm$\\)"});
    rp.book({R"(\hspace{3.5em}加固后截面高度$h_0=h-a_{a}=)", I(h, 4), "-", F(aa, 5, 1), "=", F(h0, 7, 1), R"(mm$\\)"});
    // (the angles of a face, two of A_{p1}, under the names the lines
    // substitute)
    rp.book({R"(\hspace{3.5em}每侧两根角钢截面积$A_a=2A_{p1}=)", F(Aa, 7, 0), R"(mm^2$,\ $A^,_a=)", F(Aa, 7, 0),
             R"(mm^2$\\)"});
    // (the depth to the existing bars and the additional eccentricity
    // GB50010-2010 6.2.5, as the lines below substitute them)
    rp.book({R"(\hspace{3.5em}原柱截面有效高度$h_{01}=h-a_{s0}=)", I(h, 4), "-", I(as, 3), "=", I(h01, 4),
             R"(mm$,\ 附加偏心距$e_a=)", F(basis::additional_eccentricity(fh), 5, 1), R"(mm$\\)"});
    rp.result({" h01=h-as0=", I(h01, 4), "mm, 附加偏心距ea=", F(basis::additional_eccentricity(fh), 5, 1), "mm"});

    rp.book(R"(六、计算\\)");
    const float e0 = in.e0;
    if (seismic) {
      // gamma_Ra S <= R (GB50011-2010 5.4.2): N and N e0 times gamma_Ra
      // together, so e0 stays; the static check follows.
      N = basis::apply_seismic_section_rule_e0(rp, gra, N, e0);
    }
    rp.book(R"(1、确定是否考虑二阶效应\\)");
    rp.result({" Ac0=", F(fb * fh, 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
    // (the axial-load ratio of 6.2.3 that of the entered N: gamma_Ra N over
    // gamma_Ra fc A)
    SecondOrderMethod how = column_second_order(m);
    how.load_factor = gra;
    float Cm = 1.0f, ei = 0, eta = 1.0f;
    {
      // (the depth of eta_ns that to the existing bars, h - a_s0, under the
      // name the coefficients state it, h_{01}: h_0 is that to the angles)
      basis::NamedReport named(rp, BarNames::plain, &bar_depth_names());
      if (std::string stop = ISDEFL(named, how, as, b, h, in.lc, 1, fc, e0, ratio, N, Cm, ei, eta);
          !stop.empty())
        return stop;
    }
    const float e = ei + 0.5f * fh - aa;
    rp.book({R"(偏心距$e=e_i+h/2-a_a=)", F(ei, 9, 1), "+", I(h, 4), "/2-", F(aa, 6, 1), "=", F(e, 9, 1),
             R"(mm$\\[9pt])"});

    // 1. Force equilibrium with both tension-side steels elastic:
    //    A x^2 + B x + C = 0 (N in newtons).
    const float Nn = 1000.0f * N;
    rp.book(R"(确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])");
    const float A = a1 * fc * fb;
    rp.book({"$A=", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "=", basis::Ffit(A, 7, 1), R"($\\[9pt])"});
    const float B = (fyc + 0.0033f * Es) * As + 0.9f * (fa + 679.8f) * Aa - Nn;
    rp.book({"$B=(", F(fyc, 4, 0), "+", F(Es, 9, 0), R"(\times0.0033)\times)", F(As, 7, 1), R"(+0.9\times()",
             F(fa, 4, 0), "+", F(206000.0f, 9, 0), R"(\times0.0033)\times)", F(Aa, 7, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$-)", F(Nn, 10, 0), "=", basis::Ffit(B, 11, 0), R"($\\[9pt])"});
    const float C = -0.00264f * (Es * As * fh01 + 185400.0f * Aa * h0);
    rp.book({R"($C=-0.8\times0.0033\times()", F(Es, 9, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(h01, 4),
             R"(+0.9\times)", F(206000.0f, 9, 0), R"(\times)", F(Aa, 7, 1), R"(\times)", F(h0, 6, 1), R"()$\\[9pt])"});
    rp.book({"$=", basis::Ffit(C, 18, 0), R"($\\[9pt])"});
    // C < 0: one positive root, formed without cancellation.
    const float root = std::sqrt(B * B - 4.0f * A * C);
    float x = B >= 0.0f ? -2.0f * C / (B + root) : (root - B) / (2.0f * A);
    // A depth whose stresses follow is printed to the places their lines
    // need (GB50010-2010 6.2.8: sigma moves 0.8 h01 Es ecu / x^2 a mm of x):
    // at x = 5.46 mm shown "5.5" the sigma_s0 line's numbers gave 43500
    // where 43783 is worked out.
    auto depth_text = [&](float depth, int w) {
      const double dd = static_cast<double>(depth) * depth;
      const double ps = 0.8 * fh01 * 0.0033 * Es / dd, pa = 0.8 * h0 * 0.0033 * 206000.0 / dd;
      const double ss = (0.8 * fh01 / depth - 1.0) * 0.0033 * Es, sa = (0.8 * h0 / depth - 1.0) * 0.0033 * 206000.0;
      const int d = std::max(basis::places_in_line(depth, ps, ss, 1, 1), basis::places_in_line(depth, pa, sa, 1, 1));
      return basis::Fplaces(depth, w, 1, d);
    };
    rp.book({R"(求解，得$x=)", depth_text(x, 7), R"(mm$\\[9pt])"});

    // Stresses of the tension-side bars and angles at a depth (GB50010-2010
    // 6.2.8), each held to its strength.
    auto stresses = [&](float depth) {
      Stresses s;
      s.sigs0 = (0.8f * fh01 / depth - 1.0f) * 0.0033f * Es;
      rp.book({R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu})", R"(=(\frac{0.8\times)", I(h01, 4), "}{",
               depth_text(depth, 7), R"(}-1)\times)", F(Es, 9, 0), R"(\times0.0033=)", basis::Ffit(s.sigs0, 7, 1), R"($\\[9pt])"});
      if (s.sigs0 > fy) {
        s.sigs0 = fy;
        rp.book(R"($\sigma_{s0}>f_{y0}$,\ 取$\sigma_{s0}=f_{y0}$\\[9pt])");
      } else if (s.sigs0 < -fyc) {
        // (-f'y0 <= sigma_s0, GB50010-2010 6.2.8: in compression the bars at
        // f'y0)
        s.sigs0 = -fyc;
        rp.book({R"($\sigma_{s0}<-f^,_{y0}$,\ 取$\sigma_{s0}=-f^,_{y0}=)", F(-fyc, 5, 0), R"(N/mm^2$\\[9pt])"});
      }
      s.siga = (0.8f * h0 / depth - 1.0f) * 0.0033f * 206000.0f;
      rp.book({R"($\sigma_a=(\frac{0.8h_0}{x}-1)E_a\epsilon_{cu})", R"(=(\frac{0.8\times)", F(h0, 9, 1), "}{",
               depth_text(depth, 9), R"(}-1)\times)", F(206000.0f, 9, 0), R"(\times0.0033=)", basis::Ffit(s.siga, 7, 1),
               R"($\\[9pt])"});
      if (s.siga > fa) {
        s.siga = fa;
        rp.book(R"($\sigma_a>f_a$,\ 取$\sigma_a=f_a$\\[9pt])");
      } else if (s.siga < -fa) {
        // (-f'a <= sigma_a, as the bars)
        s.siga = -fa;
        rp.book({R"($\sigma_a<-f^,_a$,\ 取$\sigma_a=-f^,_a=)", F(-fa, 5, 0), R"(N/mm^2$\\[9pt])"});
      }
      return s;
    };

    // 2. The depth by the force equation of the branch it falls in
    //    (GB50010-2010 6.2.17-1 with the angles, GB50367-2013 8.2.2):
    //    F(x) = a1 fc b x + f'y0 A's0 + 0.9 fa A'a - sigma_s0 As0 - 0.9 sigma_a Aa - N,
    //    each tension-side stress by plane sections (6.2.8) held to its
    //    strength. F rises with x; the bars are at fy0 for x <= x_s and the
    //    angles at fa for x <= x_a (the depths where the plane-section stress
    //    equals the strength), so the root lies in the range whose F changes
    //    sign:
    //    both at strength (x = (N - f'y0 A's0 + fy0 As0) / a1 fc b, the areas
    //    being symmetric), the
    //    one with the deeper yield depth at strength and the other elastic
    //    (a quadratic), or both elastic (the first root).
    const float ecu_Es = 0.0033f * Es, ecu_Ea = 0.0033f * 206000.0f;
    const float xs = 0.8f * fh01 * ecu_Es / (fy + ecu_Es);
    const float xa = 0.8f * h0 * ecu_Ea / (fa + ecu_Ea);
    // (each stress held within -f' .. f, GB50010-2010 6.2.8)
    auto force = [&](float depth) {
      const float ss = std::fmax(std::fmin((0.8f * fh01 / depth - 1.0f) * ecu_Es, fy), -fyc);
      const float sa = std::fmax(std::fmin((0.8f * h0 / depth - 1.0f) * ecu_Ea, fa), -fa);
      return a1 * fc * fb * depth + fyc * As + 0.9f * fa * Aa - ss * As - 0.9f * sa * Aa - Nn;
    };
    const float lo = std::fmin(xs, xa), hi = std::fmax(xs, xa);
    Stresses s = stresses(x);
    if (force(lo) >= 0.0f) {
      // Both at their strength: the steel forces balance, N = a1 fc b x.
      // (with the bars' f'y0 A's0 - fy0 As0 where the two strengths differ,
      // the formula on its own line)
      x = (Nn - (apart ? (fyc - fy) * As : 0.0f)) / (a1 * fc * fb);
      if (!apart) {
        rp.book({R"($\sigma_{s0}=f_{y0},\ \sigma_a=f_a$时由力平衡重新求得$x=\frac{N}{\alpha_1)", fc_name, R"(b}=\frac{)",
                 F(Nn, 10, 0), "}{", basis::Ffit(A, 7, 1), "}=", depth_text(x, 7), R"(mm$\\[9pt])"});
      } else {
        rp.book(R"($\sigma_{s0}=f_{y0},\ \sigma_a=f_a$时由力平衡重新求$x$：\\[9pt])");
        rp.book({R"($x=\frac{N-f^,_{y0}A^,_{s0}+f_{y0}A_{s0}}{\alpha_1)", fc_name, R"(b}=\frac{)", F(Nn, 10, 0), "-",
                 F(fyc, 4, 0), R"(\times)", F(As, 7, 1), "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "}{",
                 basis::Ffit(A, 7, 1), "}=", depth_text(x, 7), R"(mm$\\[9pt])"});
      }
    } else if (force(hi) >= 0.0f) {
      // One at its strength, the other elastic: A x^2 + B' x + C' = 0.
      const bool angles_yield = xa >= xs;
      const float B1 = angles_yield ? (fyc + ecu_Es) * As - Nn : 0.9f * (fa + ecu_Ea) * Aa + (fyc - fy) * As - Nn;
      const float C1 = angles_yield ? -0.00264f * Es * As * fh01 : -0.00264f * 185400.0f * Aa * h0;
      if (angles_yield) {
        rp.book(R"($\sigma_a=f_a$,\ $\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}$时由力平衡重新确定系数：\\[9pt])");
        rp.book({"$B=(", F(fyc, 4, 0), "+", F(Es, 9, 0), R"(\times0.0033)\times)", F(As, 7, 1), "-", F(Nn, 10, 0),
                 "=", basis::Ffit(B1, 11, 0), R"($\\[9pt])"});
        rp.book({R"($C=-0.8\times0.0033\times)", F(Es, 9, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(h01, 4),
                 "=", basis::Ffit(C1, 18, 0), R"($\\[9pt])"});
      } else {
        rp.book(R"($\sigma_{s0}=f_{y0}$,\ $\sigma_a=(\frac{0.8h_0}{x}-1)E_a\epsilon_{cu}$时由力平衡重新确定系数：\\[9pt])");
        rp.book({R"($B=0.9\times()", F(fa, 4, 0), "+", F(206000.0f, 9, 0), R"(\times0.0033)\times)", F(Aa, 7, 1),
                 apart ? line({"+", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(As, 7, 1)})
                       : std::string(),
                 "-", F(Nn, 10, 0), "=", basis::Ffit(B1, 11, 0), R"($\\[9pt])"});
        rp.book({R"($C=-0.8\times0.0033\times0.9\times)", F(206000.0f, 9, 0), R"(\times)", F(Aa, 7, 1),
                 R"(\times)", F(h0, 6, 1), "=", basis::Ffit(C1, 18, 0), R"($\\[9pt])"});
      }
      // C' < 0: one positive root, formed without cancellation.
      const float r1 = std::sqrt(B1 * B1 - 4.0f * A * C1);
      x = B1 >= 0.0f ? -2.0f * C1 / (B1 + r1) : (r1 - B1) / (2.0f * A);
    } else if ((0.8f * fh01 / x - 1.0f) * ecu_Es < -fyc) {
      // Both elastic in tension, but the root lies where the bars of the
      // "tension" face are compressed beyond f'y0 (a cover of some 0.43 h
      // and more): there sigma_s0 = -f'y0 and the angles elastic (their
      // sigma_a reaches -f'a only beyond 1.17 h0), A x^2 + B' x + C' = 0.
      const float B3 = 2.0f * fyc * As + 0.9f * (fa + ecu_Ea) * Aa - Nn;
      const float C3 = -0.00264f * 185400.0f * Aa * h0;
      rp.book(R"($\sigma_{s0}=-f^,_{y0}$,\ $\sigma_a=(\frac{0.8h_0}{x}-1)E_a\epsilon_{cu}$时由力平衡重新确定系数：\\[9pt])");
      rp.book({R"($B=2\times)", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), R"(+0.9\times()", F(fa, 4, 0), "+",
               F(206000.0f, 9, 0), R"(\times0.0033)\times)", F(Aa, 7, 1), "-", F(Nn, 10, 0), "=",
               basis::Ffit(B3, 11, 0), R"($\\[9pt])"});
      rp.book({R"($C=-0.8\times0.0033\times0.9\times)", F(206000.0f, 9, 0), R"(\times)", F(Aa, 7, 1),
               R"(\times)", F(h0, 6, 1), "=", basis::Ffit(C3, 18, 0), R"($\\[9pt])"});
      const float r3 = std::sqrt(B3 * B3 - 4.0f * A * C3);
      x = B3 >= 0.0f ? -2.0f * C3 / (B3 + r3) : (r3 - B3) / (2.0f * A);
    }
    // (both elastic: the first root stands) A force of no compression
    // leaves no depth: the line names the branch it leads to, and no stress
    // follows from it.
    const std::string bound = flexure::no_depth_bound(as, As > 0.0f, true);
    if (x < 0.0f)
      rp.book({R"(重新解方程，求得$x)", bound, R"($\\[9pt])"});
    else
      rp.book({R"(重新解方程，求得$x=)", depth_text(x, 7), R"(mm$\\[9pt])"});
    // A root beyond the section (x > h): the force equation has no depth
    // within it, so even the whole section in compression (x = h, GB50010-2010
    // 6.2.17 with the stresses of 6.2.8 at x = h) carries less than N; the
    // column cannot take N at any eccentricity. Said as that branch, with no
    // moment of a zone deeper than the section.
    if (x > fh) {
      const float ss = std::fmax(std::fmin((0.8f * fh01 / fh - 1.0f) * ecu_Es, fy), -fyc);
      const float sa = std::fmax(std::fmin((0.8f * h0 / fh - 1.0f) * ecu_Ea, fa), -fa);
      const float Nuh = (a1 * fc * fb * fh + fyc * As + 0.9f * fa * Aa - ss * As - 0.9f * sa * Aa) / 1000.0f;
      const auto signed_stress = [](float v) {
        return basis::flexure::held_stress_text(v, 7);
      };
      rp.book({"$x=", basis::Ffit(x, 9, 1), R"(mm>h=)", I(h, 4), R"(mm$,\ 截面全部受压,\ 取$x=h$:\\[9pt])"});
      rp.book(std::string(R"($N_u=\alpha_1)") + fc_name +
              R"(bh+f^,_{y0}A^,_{s0}+0.9f^,_aA^,_a-\sigma_{s0}A_{s0}-0.9\sigma_aA_a$\\[9pt])");
      rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4), "+",
               F(fyc, 4, 0), R"(\times)", F(As, 7, 1), R"(+0.9\times)", F(fa, 4, 0), R"(\times)", F(Aa, 7, 1), "-",
               signed_stress(ss), R"(\times)", F(As, 7, 1), R"(-0.9\times)", signed_stress(sa), R"(\times)",
               F(Aa, 7, 1), "=", basis::Ffit(Nuh, 9, 2), R"(kN$\\[9pt])"});
      rp.book({"$N=", basis::Ffit(N, 9, 2), ">N_u=", basis::Ffit(Nuh, 9, 2),
               R"(kN$,\ 轴向压力超过柱全截面受压的承载力,\ 所选角钢不满足承载力要求！\\[9pt])"});
      rp.result({" x=", basis::Ffit(x, 9, 1), "mm>h=", I(h, 4), "mm, 截面全部受压, 取x=h: Nu=", basis::Ffit(Nuh, 9, 2),
                 "kN<N=", basis::Ffit(N, 9, 2), "kN, 所选角钢不满足承载力要求！"});
      return line({"x>h, Nu=", basis::Ffit(Nuh, 1, 2), "kN<N,所选角钢不满足！"});
    }
    if (x > 0.0f)
      s = stresses(x);
    else
      s = Stresses{fy, fa};  // no zone: the tension side strained past yield
    // x < 2a' (GB50010-2010 6.2.17 with 6.2.14, GB50367-2013 9.3.2): the
    // compression bars do not yield; moments about them, N e' against the
    // tension bars at h01 and the tension angles at h0:
    //   N e' <= fy0 As0 (h01 - a') + 0.9 fa Aa (h0 - a'), e' = ei - h/2 + a'.
    // GB50010-2010 6.2.17: the column checked as an axial member across the
    // bending plane as well, the angles of both faces (2 Aa) counted by
    // GB50367-2013 (8.2.1); where it falls short the angles chosen do not
    // hold, whatever the bending plane says. Where the bending plane holds,
    // this check comes before its verdict, so that "所选角钢满足" is said
    // only of angles that hold in both planes; true where it carries N.
    auto across = [&]() -> bool {
      const basis::PerpendicularAxial p =
          basis::perpendicular_axial(rp,
                                     basis::seismic_load(
                                         steel_frame_across_column(b, h, in.lc, in.fcu, fy, fa, existing_concrete(m)),
                                         seismic),
                                     2.0 * As, 2.0 * Aa, 1000.0 * N);
      if (p.carries) return true;
      rp.book(R"(垂直于弯矩作用平面$N_{u\perp}<N$,\ 所选角钢不满足承载力要求！\\[9pt])");
      rp.result(" 垂直于弯矩作用平面Nu⊥<N, 所选角钢不满足承载力要求！");
      return false;
    };
    // The summary where the bending plane does not hold (the plane across
    // checked after its verdict), and where it does (checked before it).
    auto short_in_plane = [&](const std::string& summary) -> std::string {
      return summary + (across() ? ",所选角钢不满足！" : ",Nu⊥<N,所选角钢不满足！");
    };
    const std::string short_across = ",Nu⊥<N,所选角钢不满足！";
    if (branches::below_twice_cover(x, fas, As)) {
      basis::flexure::write_below_twice_cover(rp, x, as);
      const float ep = ei - 0.5f * fh + fas;
      rp.book({R"(偏心距$e^,=e_i-h/2+a^,=)", F(ei, 9, 1), "-", I(h, 4), "/2+", I(as, 3), "=", F(ep, 9, 1),
               R"(mm$\\[9pt])"});
      const float Nep = N * ep / 1000.0f;
      const float Mup = static_cast<float>(branches::moment_about_compression_bars(
                            {{static_cast<double>(fy) * As, fh01}, {0.9 * fa * Aa, h0}}, fas)) /
                        1.0e6f;
      rp.book(R"($M^,_u=f_{y0}A_{s0}(h_{01}-a^,)+\alpha_af_aA_a(h_0-a^,)$\\[9pt])");
      rp.book({R"(\indent$=)", F(fy, 4, 0), R"(\times)", F(As, 9, 1), R"(\times()", I(h01, 4), "-", I(as, 3),
               R"()+0.9\times)", F(fa, 4, 0), R"(\times)", F(Aa, 9, 1), R"(\times()", F(h0, 6, 1), "-",
               I(as, 3), ")=", basis::Ffit(Mup, 9, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" e\"=ei-h/2+a\"=", F(ep, 9, 1), "mm, M\"u=Fy0×As0×(h01-a\")+αa×Fa×Aa×(h0-a\")=",
                 basis::Ffit(Mup, 9, 2), "kN·m"});
      const std::string depth = basis::flexure::below_twice_cover_brief(x, as) + ",";
      if (Mup < Nep) {
        rp.book({"$Ne^,=", F(Nep, 12, 2), ">", basis::Ffit(Mup, 9, 2), R"($,\ 所选角钢不满足承载力要求！\\[9pt])"});
        rp.result({" N×e\"=", F(Nep, 12, 2), "＞", basis::Ffit(Mup, 9, 2), "kN·m, 所选角钢不满足承载力要求！"});
        return short_in_plane(line({depth, "Ne'=", basis::Ffit(Nep, 1, 2), ">", basis::Ffit(Mup, 1, 2)}));
      }
      const std::string summary = line({depth, "Ne'=", basis::Ffit(Nep, 1, 2), "<=", basis::Ffit(Mup, 1, 2)});
      if (!across()) return summary + short_across;
      rp.book({"$Ne^,=", F(Nep, 12, 2), R"(\le)", basis::Ffit(Mup, 9, 2), R"($,\ 所选角钢满足承载力要求！\\[9pt])"});
      rp.result({" N×e\"=", F(Nep, 12, 2), "≤", basis::Ffit(Mup, 9, 2), "kN·m, 所选角钢满足承载力要求！"});
      return summary + ",所选角钢满足！";
    }

    // 3. N e against the capacity about the tension-side angles.
    const float Ne = N * e / 1000.0f;
    rp.book({"$Ne=", F(N, 12, 2), R"(\times)", F(e / 1000.0f, 8, 4), "=", F(Ne, 12, 2), R"(kN\bullet m$\\[9pt])"});
    const float Mu = a1 * fc * fb * x * (h0 - 0.5f * x) + fyc * As * (h0 - fas) - s.sigs0 * As * (fas - aa) +
                     0.9f * fa * Aa * (h0 - aa);
    const float Muk = Mu / 1.0e6f;
    rp.book(std::string(R"($\alpha_1)") + fc_name + R"(bx(h_0-x/2)+f^,_{y0}A^,_{s0}(h_0-a^,_{s0})-)" +
            R"(\sigma_{s0}A_{s0}(a_{s0}-a_a)+\alpha_af^,_aA^,_a(h_0-a^,_a)$\\[9pt])");
    rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", basis::Ffit(x, 6, 1),
             R"(\times()", F(h0, 6, 1), R"(-0.5\times)", basis::Ffit(x, 6, 1), ")+", F(fyc, 4, 0), R"(\times)", F(As, 9, 1),
             R"(\times()", F(h0, 6, 1), "-", I(as, 3), R"()$\\[9pt])"});
    const std::string sig = basis::flexure::held_stress_text(s.sigs0, 7);
    rp.book({R"(\indent$-)", sig, R"(\times)", F(As, 7, 1), R"(\times()", I(as, 3), "-", F(aa, 5, 1),
             R"()+0.9\times)", F(fa, 4, 0), R"(\times)", F(Aa, 9, 1), R"(\times()", F(h0, 6, 1), "-", F(aa, 5, 1),
             R"()$\\[9pt])"});
    rp.book({R"(\indent$=)", F(Muk, 15, 2), R"(kN\bullet m$\\[9pt])"});
    // A compression depth of about 2 h0 and more (an axial force beyond what
    // the section carries) leaves no moment capacity: the check stops naming
    // it rather than comparing N e with it.
    if (!(Muk > 0.0f)) {
      const std::string why = "错误！Mu≤0，轴向压力超过柱的承载力，无法计算！";
      basis::lines::stop_lines(rp, why);
      return why;
    }
    if (Muk < Ne) {
      rp.book({"$Ne=", F(Ne, 12, 2), ">", F(Muk, 15, 2), R"($,\ 所选角钢不满足承载力要求！\\[9pt])"});
      rp.result({" N×e=", F(Ne, 12, 2), "＞", F(Muk, 15, 2), "kN·m, 所选角钢不满足承载力要求！"});
      return short_in_plane(line({"Ne=", F(Ne, 12, 2), ">=", F(Muk, 11, 2)}));
    }
    const std::string summary = line({"Ne=", F(Ne, 12, 2), "<=", F(Muk, 11, 2)});
    if (!across()) return summary + short_across;
    rp.book({"$Ne=", F(Ne, 12, 2), R"(\le)", F(Muk, 15, 2), R"($,\ 所选角钢满足承载力要求！\\[9pt])"});
    rp.result({" N×e=", F(Ne, 12, 2), "≤", F(Muk, 15, 2), "kN·m, 所选角钢满足承载力要求！"});
    return summary + ",所选角钢满足！";
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
