// Type 1203: moment capacity Mu = N e0 of a rectangular column of an
// existing A- or B-class building under a known compression N (older-code
// strengths, f_cm the flexural compressive strength, f'_y = f_y but not
// above 400 N/mm2 (basis::older_code_compression_strength), a = a'):
//   N_b = f_cm b h0 xi_b + f'_y A'_s - f_y A_s, xi_b = 0.8/(1 + f_y/(0.0033 E_s));
//   gamma_Ra N > N_b, small eccentricity:
//     x = h0 (gamma N - f'_y A'_s - 0.8/(xi_b - 0.8) f_y A_s)
//         /(f_cm b h0 - 1/(xi_b - 0.8) f_y A_s),
//     below 2a (only where xi_b h0 < 2a) with A'_s at its plane-section
//     stress where that is below f'_y, x found again with it;
//   otherwise large eccentricity: x = (gamma N - f'_y A'_s + f_y A_s)/(f_cm b);
//   e (about A_s) from the moments, eta e_i = e - h/2 + a (or e' + h/2 - a
//   for x <= 2a), e_i = eta e_i - Delta undoing the moment magnifier,
//   e0 = e_i - e_a, Mu = N e0 (none when e0 < 0). A small-eccentricity
//   depth beyond h: even the whole section in compression carries less than
//   gamma_Ra N, Mu = 0.
#include <algorithm>
#include <cmath>

#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "book/texfig0101.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lines.h"

namespace qov::joints {

bool GTETADT(Report& rp, int a, int b, int h, int l0, float fc, float N, float& delta, float gamma) {
  const int h0 = h - a;
  const float n1 = 1000.0f * N;
  float zeta1 = basis::zeta_c_of_force(fc, static_cast<float>(b), static_cast<float>(h), n1);
  // (the force zeta_1 takes: gamma_Ra N, with both its numbers, where
  // earthquake action scales it)
  const std::string force = gamma > 0.0f ? line({F(gamma, 6, 4), R"(\times)", basis::Fline(n1 / gamma, 12, 0, zeta1 / n1 * gamma, zeta1, 3)})
                                         : basis::Fline(n1, 12, 0, zeta1 / n1, zeta1, 3);
  rp.book({R"($\zeta_1=\frac{0.5f_cbh}{)", gamma > 0.0f ? R"(\gamma_{Ra}N)" : "N", R"(}=\frac{0.5\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
           R"(\times)", I(h, 4), "}{", force, "}=", basis::Ffit(zeta1, 9, 3),
           R"($\\[9pt])"});
  if (zeta1 > 1.0f) {
    zeta1 = 1.0f;
    rp.book(R"(取\ $\zeta_1=1$\\[9pt])");
  }
  const float r = static_cast<float>(l0) / static_cast<float>(h);
  float zeta2 = 1.0f;
  if (r < 15.0f) {
    rp.book({R"($\ l_0/h=)", F(r, 7, 1), R"($小于15,\ 取\ $\zeta_2=1$\\[9pt])"});
  } else {
    zeta2 = 1.15f - 0.01f * r;
    // l0/h of 115 and more drives zeta2 to zero and below: the magnifier
    // would fall to 1 and below and the capacity rise with the slenderness.
    // A column that slender is beyond the formula (GB50010-2002 7.3.10).
    if (!(zeta2 > 0.0f)) {
      const std::string why = "长细比l0/h=" + basis::Ffit(r, 5, 1) + "≥115, ζ2=1.15-0.01l0/h=" +
                              basis::Ffit(zeta2, 6, 3) + "≤0, 柱过于细长, 超出公式适用范围，无法计算！";
      rp.result(" " + why);
      rp.book({R"($l_0/h=)", basis::Ffit(r, 5, 1), R"(\geq115$,\ $\zeta_2=1.15-0.01l_0/h=)", basis::Ffit(zeta2, 6, 3),
               R"(\leq0$,\ 柱过于细长,\ 超出公式适用范围，无法计算！\\[9pt])"});
      rp.status(why);
      rp.book(R"(\end{document})");
      rp.close();
      return false;
    }
    rp.book({R"($\zeta_2=1.15-0.01\frac{l_0}{h}=1.15-0.01\times\frac{)", I(l0, 6), "}{", I(h, 4),
             "}=", F(zeta2, 5, 3), R"($\\[9pt])"});
  }
  // (l0/h)^2 zeta2 = (l0/h)^2 (1.15 - 0.01 l0/h) is largest at l0/h = 230/3
  // and falls beyond it: there it is held at that largest value, so that no
  // capacity rises with the slenderness.
  constexpr float kPeakRatio = 230.0f / 3.0f;
  if (r > kPeakRatio) {
    const float peak = kPeakRatio * kPeakRatio * (1.15f - 0.01f * kPeakRatio);
    delta = peak * zeta1 * static_cast<float>(h0) / 1400.0f;
    rp.book({R"($l_0/h>230/3$,\ $(\frac{l_0}{h})^2\zeta_2$取其最大值$(\frac{230}{3})^2\times(1.15-\frac{2.3}{3})=)",
             F(peak, 7, 1), R"($,\ 不随长细比减小\\[9pt])"});
    rp.book({R"($\eta=1+\frac{1}{1400e_i/h_0}[(\frac{l_0}{h})^2\zeta_2]_{max}\zeta_1=1+\frac{1}{1400e_i/)", I(h0, 4),
             R"(}\times)", F(peak, 7, 1), R"(\times)", F(zeta1, 5, 3), "=1+", basis::Ffit(delta, 7, 1),
             R"(/e_i$\\[9pt])"});
    return true;
  }
  delta = r * r * zeta1 * zeta2 * static_cast<float>(h0) / 1400.0f;
  rp.book({R"($\eta=1+\frac{1}{1400e_i/h_0}(\frac{l_0}{h})^2)",
           R"(\zeta_1\zeta_2=1+\frac{1}{1400e_i/)", I(h0, 4), R"(}(\frac{)", I(l0, 5), "}{",
           I(h, 4), R"(})^2\times)", F(zeta1, 5, 3), R"(\times)", F(zeta2, 5, 3), "=1+",
           basis::Ffit(delta, 7, 1), R"(/e_i$\\[9pt])"});
  return true;
}

namespace {

// The older code's plane-section constants (GBJ10-89): the block's depth
// 0.8 of the neutral axis's, the ultimate strain 0.0033.
constexpr float kOlderBeta1 = 0.8f;
constexpr float kOlderEpsCu = 0.0033f;

// Small eccentricity with the compression bars below yield (x < 2a'): the
// depth x (mm) that balances N (N) with A's at its plane-section stress
// (GB50010-2010 6.2.8-1 with the older code's constants),
//   N = fcm b x + Es eps_cu (1 - beta1 a'/x) A's - fy (x/h0 - 0.8)/(xi_b - 0.8) As,
// times x the quadratic qa x^2 + qb x + qc = 0, its positive root:
//   qa = fcm b - fy As/[(xi_b - 0.8) h0], qb = Es eps_cu A's + 0.8 fy As/(xi_b - 0.8) - N,
//   qc = -Es eps_cu beta1 a' A's.
// Lengths in mm, strengths in N/mm2, areas in mm2.
struct PlaneSectionDepth {
  float qa, qb, qc, x;
};
PlaneSectionDepth small_eccentricity_depth_below_2a(float N, float fcm, float b, float h0, float a, float fy,
                                                    float Es, float xib, float As, float Asp) {
  const double k = 1.0 / (static_cast<double>(xib) - 0.8);
  const double E = static_cast<double>(Es) * kOlderEpsCu;
  const double qa = static_cast<double>(fcm) * b - fy * static_cast<double>(As) * k / h0;
  const double qb = E * Asp + 0.8 * fy * static_cast<double>(As) * k - N;
  const double qc = -E * kOlderBeta1 * a * Asp;
  const double x = (-qb + std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
  return {static_cast<float>(qa), static_cast<float>(qb), static_cast<float>(qc), static_cast<float>(x)};
}

}  // namespace

float older_code_xib(float fy) {
  return basis::balanced_height(0.8f, fy, older_code_Es(fy), 0.0033f);
}

void WUGENM(Report& rp, const AppraisalType& type, const std::string& NAME,
            const EccentricForceInput& in) {
  const bool seismic = in.KDZ == 1;
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const float a = static_cast<float>(in.IA);
  const float fy = static_cast<float>(in.ISS);
  const float fyp = basis::older_code_compression_strength(fy);
  // (where f'y is fy the lines keep their one fy for both layers)
  const bool one_fy = fyp == fy;
  const float As = in.AS, Asp = in.ASB, N = in.N, n1 = 1000.0f * N;

  // 1. Strengths and coefficients; the first line.
  const float grade = static_cast<float>(in.ICS);
  const float fc = basis::GETFCA(rp, grade), fcm = basis::GETFCMA(rp, grade);
  const float xib = older_code_xib(fy);
  const float ea = basis::additional_eccentricity(h);
  const float ratio = n1 / (fc * b * h);
  float gamma = 1.0f;
  if (seismic) {
    const bool a_class = in.LABC == 1;
    gamma = basis::column_gamma_re(ratio) < 0.80f ? basis::gamma_ra_flexure(a_class) : basis::gamma_ra(a_class, 0.80f);
  }
  rp.result({" b=", F(b, 6, 0), "; h=", F(h, 6, 0), "; a=", I(in.IA, 3), "mm; C", I(in.ICS, 2),
             "; Fy=", basis::Ffit(fy, 4, 0), one_fy ? "" : "MPa; F\"y=" + basis::Ffit(fyp, 4, 0), "MPa; As=",
             F(As, 7, 1), "; A\"s=", F(Asp, 7, 1), "mm^2"});

  // 2, 3. Book head, the section, input and coefficients.
  book_head(rp, type, NAME);
  book::TEXFIG0101(rp, book::LayerFigure::TopLayer, 8, in.IB, in.IH, 0, 0, 1, 1.0);
  book_section(rp, in.IB, in.IH);
  rp.book({R"(\>柱纵筋合力点至砼近边距离\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱受拉侧或受压力较小侧纵筋截面积$As =)", F(As, 9, 1), R"(mm^2$\\)"});
  rp.book({R"(\>柱受压力较大侧纵筋截面积$A^,s =)", F(Asp, 9, 1), R"(mm^2$\\)"});
  rp.book({R"(\>柱计算长度$l_0=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度设计值：\ $f_{y}=)", I(in.ISS, 4), R"(N/mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 轴向压力：\ $N=)", F(N, 12, 2), R"(kN$\\)"});
  book_seismic_line(rp, seismic, in.LABC, gamma);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\[9pt])");
  rp.book({R"(\hspace{2em}1、原纵筋抗拉强度$f_{y}=)", basis::Ffit(fy, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}原纵筋抗压强度$f^,_{y}=)", basis::Ffit(fyp, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、混凝土弯曲抗压强度$f_{cm}=)", basis::Fstr(fcm, 4, 1), R"(N/mm^2$\\)"});
  // The axial strength the factor zeta_1 takes and xi_b, under their names.
  rp.book({R"(\hspace{3.5em}混凝土轴心抗压强度$f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$,\ 界限相对受压区高度$\xi_b=)",
           F(xib, 5, 3), R"($\\)"});
  rp.result({" Fcm=", basis::Fstr(fcm, 4, 1), "MPa; F\"y=", basis::Ffit(fyp, 4, 0), "MPa; ξb=", F(xib, 5, 3),
             seismic ? "; γRa=" + basis::Ffit(gamma, 6, 4) : std::string()});

  // 4. h0, e_a, the end moments.
  const int ih0 = in.IH - in.IA;
  const float h0 = static_cast<float>(ih0);
  rp.book(R"(六、计算\\[9pt])");
  rp.book({"$a_s=", I(in.IA, 3), R"(mm$,\ $a^,_s=)", I(in.IA, 3), "mm$,\\ $h_0=h-a_s=", I(in.IH, 5), "-", I(in.IA, 3), "=", I(ih0, 5), R"(mm$\\[9pt])"});
  rp.book({R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", I(in.IH, 4), R"(}{30},\ 20\}=)",
           F(ea, 7, 1), R"(mm$\\[9pt])"});
  if (in.M > 0.9f) rp.book(R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
  rp.result({" Lc=", I(in.LH0, 7), "mm; N=", F(N, 8, 2), " kN; ea=", F(ea, 8, 2), " mm"});
  // The dialog keeps a below h/2 and N, l0 above 0; input from elsewhere that
  // leaves no lever, no force or no length gives no capacity.
  if (ih0 <= in.IA || n1 <= 0.0f || in.LH0 < 1 || in.IB < 1) {
    basis::lines::fault(rp, "错误！截面、轴力或计算长度有误，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }

  // 5. Balanced axial force.
  const float nb = fcm * b * h0 * xib + fyp * Asp - fy * As;
  rp.book(R"(①判断大小偏压\\[9pt])");
  // (xi_b to the places Nb, a difference of large forces, needs: fcm b h0
  // a unit of it)
  const std::string xib_nb = basis::Fline(xib, 5, 3, fcm * b * h0 / 1000.0f, nb / 1000.0f, 2);
  const std::string bars_book = one_fy ? basis::Ffit(fy, 4, 0) + R"(\times()" + Fw(Asp, 7, 1) + "-" + Fw(As, 7, 1) + ")"
                                       : basis::Ffit(fyp, 4, 0) + R"(\times)" + Fw(Asp, 7, 1) + "-" +
                                             basis::Ffit(fy, 4, 0) + R"(\times)" + Fw(As, 7, 1);
  const std::string bars_result = one_fy ? basis::Ffit(fy, 4, 0) + "×(" + Fw(Asp, 7, 1) + "-" + Fw(As, 7, 1) + ")"
                                         : basis::Ffit(fyp, 4, 0) + "×" + Fw(Asp, 7, 1) + "-" +
                                               basis::Ffit(fy, 4, 0) + "×" + Fw(As, 7, 1);
  rp.book(one_fy ? R"($N_b=f_{cm}bh_0\xi_b+f_y(A^,_s-A_s)$\\[9pt])" : R"($N_b=f_{cm}bh_0\xi_b+f^,_yA^,_s-f_yA_s$\\[9pt])");
  rp.book({R"(\indent$=)", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4),
           R"(\times)", xib_nb, "+", bars_book, "=", F(nb / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result(one_fy ? " Nb=Fcm×b×h0×ξb+Fy×(A\"s-As)=" : " Nb=Fcm×b×h0×ξb+F\"y×A\"s-Fy×As=");
  rp.result({" =", basis::Fstr(fcm, 4, 1), "×", I(in.IB, 4), "×", I(ih0, 4), "×", xib_nb, "+", bars_result, "=",
             F(nb / 1000.0f, 12, 2), "kN"});

  const float gn = gamma * n1;
  const bool small = gn > nb;
  float eta_ei = 0, delta = 0;
  const std::string e_den = seismic ? R"({\gamma_{Ra}N}$\\[9pt])" : R"({N}$\\[9pt])";
  // gamma_Ra N as a line substitutes it: the factor and the force it names
  // (N alone without seismic design), in the book's and the file's signs.
  auto gn_of = [&](const char* times, int w) {
    return seismic ? line({F(gamma, 6, 4), times, F(n1, w, 1)}) : line({F(gn, w, 0)});
  };
  if (small) {
    // 7. Small eccentricity.
    const float k = 1.0f / (xib - 0.8f);
    float x = h0 * (gn - fyp * Asp - 0.8f * fy * As * k) / (fcm * b * h0 - fy * As * k);
    rp.book(seismic ? R"($\gamma_{Ra}N>N_b$,\ 是小偏心受压。\\[9pt])"
                    : R"($N>N_b$,\ 是小偏心受压。\\[9pt])");
    rp.book(R"(②计算截面受压区高度\\[9pt])");
    rp.book(seismic ? R"($x=(\frac{\gamma_{Ra}N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})"
                    : R"($x=(\frac{N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})");
    rp.book(R"({f_{cm}bh_0-\frac{1}{\xi_b-0.8}f_yA_s})h_0$\\[9pt])");
    const std::string g = seismic ? line({F(gamma, 6, 4), R"(\times)"}) : "";
    rp.book({R"(\indent$=(\frac{)", g, F(n1, 12, 1), "-", basis::Ffit(fyp, 4, 0), R"(\times)", F(Asp, 7, 1),
             R"(-\frac{0.8}{)", F(xib, 5, 3), R"(-0.8}\times)", basis::Ffit(fy, 4, 0), R"(\times)",
             F(As, 7, 1), "}{", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4),
             R"(-\frac{1}{)", F(xib, 5, 3), R"(-0.8}\times)", basis::Ffit(fy, 4, 0), R"(\times)",
             F(As, 7, 1), R"(})\times)", I(ih0, 4), "=", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
    // A depth below 2a' (possible only where xi_b h0 < 2a', h0 < 3.6a'): the
    // compression bars short of f'y take their plane-section stress
    // (GB50010-2010 6.2.8-1 with the older code's beta1 0.8, eps_cu 0.0033),
    // and the depth is found again with it; where that stress reaches f'y
    // the depth stands.
    float fyc = fyp;
    const float Es = older_code_Es(fy);
    if (Asp > 0.0f && x < 2.0f * a) {
      const float at_x = static_cast<float>(basis::branches::held_zone_compression_stress(
          x, a, kOlderBeta1, kOlderEpsCu, Es, fy, fyp));
      if (at_x < fyp) {
        const PlaneSectionDepth d = small_eccentricity_depth_below_2a(gn, fcm, b, h0, a, fy, Es, xib, As, Asp);
        // (each depth to the places that show its side of 2a': 119.98 is not
        // "120.0" beside "<2a'=120")
        const float twice = 2.0f * a;
        const std::string x0 = basis::Ffit(x, 6 + basis::places_apart(x, twice, 1), basis::places_apart(x, twice, 1));
        const std::string two_a = basis::Ifit(2 * in.IA, 3);
        const int pr = basis::places_apart(d.x, twice, 1);
        const std::string root = basis::Ffit(d.x, 6 + pr, pr);
        // (the depth found first, then the pass that finds it again on its
        // own line: x takes a second value from there)
        rp.result({" x=", x0, "mm<2a\"=", two_a, "mm, 受压钢筋未达屈服"});
        rp.result(" 按平截面假定(GB50010-2010第6.2.8条)重求x:");
        rp.result(" N=Fcm×b×x+Es×εcu×(1-β1×a\"/x)×A\"s-Fy×(x/h0-0.8)/(ξb-0.8)×As, 即A×x^2+B×x+C=0:");
        rp.result({" A=Fcm×b-Fy×As/[(ξb-0.8)h0]=", basis::Ffit(d.qa, 9, 2), ", B=Es×εcu×A\"s+0.8Fy×As/(ξb-0.8)-N=",
                   basis::Ffit(d.qb, 12, 0), ", C=-Es×εcu×β1×a\"×A\"s=", basis::Ffit(d.qc, 14, 0)});
        rp.result({" x=[-B+√(B^2-4AC)]/(2A)=", root, "mm"});
        rp.book({"$x=", x0, "mm<2a^,=", two_a, R"(mm$,\ 受压钢筋未达屈服\\[9pt])"});
        rp.book(R"(按平截面假定(GB50010-2010第6.2.8条)重求$x$:\\[9pt])");
        rp.book(seismic ? R"($\gamma_{Ra}N=f_{cm}bx+E_s\varepsilon_{cu}(1-\beta_1a^,/x)A^,_s-\frac{f_y}{\xi_b-0.8}(\frac{x}{h_0}-0.8)A_s$,\ 即$Ax^2+Bx+C=0$\\[9pt])"
                        : R"($N=f_{cm}bx+E_s\varepsilon_{cu}(1-\beta_1a^,/x)A^,_s-\frac{f_y}{\xi_b-0.8}(\frac{x}{h_0}-0.8)A_s$,\ 即$Ax^2+Bx+C=0$\\[9pt])");
        rp.book({R"($A=f_{cm}b-\frac{f_yA_s}{(\xi_b-0.8)h_0}=)", basis::Ffit(d.qa, 9, 2), R"($\\[9pt])"});
        rp.book({R"($B=E_s\varepsilon_{cu}A^,_s+\frac{0.8f_yA_s}{\xi_b-0.8}-)", seismic ? R"(\gamma_{Ra}N=)" : "N=",
                 basis::Ffit(d.qb, 12, 0), R"($\\[9pt])"});
        rp.book({R"($C=-E_s\varepsilon_{cu}\beta_1a^,A^,_s=)", basis::Ffit(d.qc, 14, 0), R"($\\[9pt])"});
        rp.book({R"($x=\frac{-B+\sqrt{B^2-4AC}}{2A}=)", root, R"(mm$\\[9pt])"});
        // The bars keep the stress their strain gives at the depth found with
        // it, on either side of 2a' (never raised to f'y above it).
        x = d.x;
        fyc = static_cast<float>(basis::branches::compression_bar_stress_at(x, a, kOlderBeta1, kOlderEpsCu, Es, fy, fyp));
        basis::flexure::write_held_bar_stress(rp, {"x", "x", "x", "x"}, x, in.IA, kOlderBeta1, kOlderEpsCu, Es, fyc);
      }
    }
    // A depth beyond the section (x > h): the force equation, which rises
    // with x, has no root within it, so even the whole section in
    // compression (x = h, sigma_s = fy (h/h0 - 0.8)/(xi_b - 0.8) held to
    // -f'y ... fy) carries less than N. The column cannot take N at any
    // eccentricity: Mu = 0, said as that branch, with no moment of a zone
    // deeper than the section (whose lever h0 - x/2 is below zero).
    if (x > h) {
      const float raw = fy * (h / h0 - 0.8f) * k;
      const float sig = std::clamp(raw, -fyp, fy);
      const float nu = fcm * b * h + fyp * Asp - sig * As;
      const auto bracket = [](float v) {
        return basis::flexure::held_stress_text(v, 7);
      };
      rp.book({"$x=", basis::Ffit(x, 7, 1), "mm>h=", I(in.IH, 4), R"(mm$,\ 截面全部受压,\ 取$x=h$:\\[9pt])"});
      rp.book({R"($\sigma_s=\frac{f_y}{\xi_b-0.8}(\frac{h}{h_0}-0.8)=\frac{)", basis::Ffit(fy, 4, 0), "}{",
               F(xib, 5, 3), R"(-0.8}\times(\frac{)", I(in.IH, 4), "}{", I(ih0, 4), "}-0.8)=", basis::Ffit(raw, 7, 1),
               raw < -fyp ? line({R"(N/mm^2<-f^,_y$,\ 取$\sigma_s=-f^,_y=)", basis::Ffit(sig, 5, 0), R"(N/mm^2$\\[9pt])"})
                         : std::string(R"(N/mm^2$\\[9pt])")});
      rp.book(R"($N_u=f_{cm}bh+f^,_yA^,_s-\sigma_sA_s$\\[9pt])");
      rp.book({R"(\indent$=)", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(in.IH, 4), "+",
               basis::Ffit(fyp, 4, 0), R"(\times)", F(Asp, 7, 1), "-", bracket(sig), R"(\times)", F(As, 7, 1), "=",
               basis::Ffit(nu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.book({seismic ? R"($\gamma_{Ra}N=)" : "$N=", basis::Ffit(gn / 1000.0f, 9, 2), ">N_u=",
               basis::Ffit(nu / 1000.0f, 9, 2), R"(kN$,\ 柱全截面受压也不能承受此轴力，取$M_u=0$\\[9pt])"});
      rp.result({" x=", basis::Ffit(x, 7, 1), "mm>h=", I(in.IH, 4), "mm, 截面全部受压, 取x=h: σs=",
                 basis::Ffit(sig, 7, 1), "N/mm^2, Nu=Fcm×b×h+F\"y×A\"s-σs×As=", basis::Ffit(nu / 1000.0f, 9, 2),
                 "kN"});
      rp.result({seismic ? " γRa×N=" : " N=", basis::Ffit(gn / 1000.0f, 9, 2), ">Nu=", basis::Ffit(nu / 1000.0f, 9, 2),
                 "kN, 柱全截面受压也不能承受此轴力，取Mu=0"});
      basis::lines::squeezed_status(
          rp, line({"小偏心受压,x>h,Nu=", basis::Ffit(nu / 1000.0f, 1, 2), seismic ? "kN<γRaN, Mu=0 kN·m" : "kN<N, Mu=0 kN·m"}),
          1);
      rp.book(R"(\end{document})");
      rp.close();
      return;
    }
    const bool plane = fyc != fyp;
    const float e = (fcm * b * x * (h0 - 0.5f * x) + fyc * Asp * (h0 - a)) / gn;
    eta_ei = e - h / 2.0f + a;
    rp.book(R"(③计算偏心距$e_0$\\[9pt])");
    rp.book({plane ? R"($e=\frac{f_{cm}bx(h_0-0.5x)+\sigma^,_sA^,_s(h_0-a^,_s)})"
                   : R"($e=\frac{f_{cm}bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)})",
             e_den});
    const std::string fyc_text =
        !plane ? basis::Ffit(fyp, 4, 0) : basis::flexure::held_stress_text(fyc);
    rp.book({R"(\indent$=\frac{)", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", basis::Ffit(x, 7, 1),
             R"(\times()", I(ih0, 4), R"(-0.5\times)", basis::Ffit(x, 7, 1), ")+", fyc_text, R"(\times)",
             F(Asp, 7, 1), R"(\times()", I(ih0, 4), "-", I(in.IA, 3), ")}{", g, F(n1, 9, 0),
             R"(}$\\[9pt])"});
    rp.book({R"(\indent$=)", basis::Ffit(e, 10, 1), R"(mm$\\[9pt])"});
    rp.book({R"($\eta e_i=e-h/2+a_s=)", basis::Ffit(e, 7, 1), "-", I(in.IH, 4), "/2+", I(in.IA, 3), "=",
             basis::Ffit(eta_ei, 7, 1), R"(mm$\\[9pt])"});
    if (!GTETADT(rp, in.IA, in.IB, in.IH, in.LH0, fc, gamma * N, delta, seismic ? gamma : 0.0f)) return;
  } else {
    // 8. Large eccentricity.
    const float x = (gn - fyp * Asp + fy * As) / (fcm * b);
    rp.book(seismic ? R"($\gamma_{Ra}N\leq N_b$,\ 是大偏心受压。\\[9pt])"
                    : R"($N\leq N_b$,\ 是大偏心受压。\\[9pt])");
    rp.book(R"(②计算截面受压区高度\\[9pt])");
    rp.book(seismic ? R"($x=\frac{\gamma_{Ra}N-f^,_yA^,_s+f_yA_s}{f_{cm}b}=\frac{)"
                    : R"($x=\frac{N-f^,_yA^,_s+f_yA_s}{f_{cm}b}=\frac{)");
    // A root below zero is no depth: the line ends with the branch x < 2a'
    // it leads to.
    using basis::flexure::depth_or_branch;
    rp.book({gn_of(R"(\times)", 12), one_fy ? "+" + basis::Ffit(fy, 4, 0) + R"(\times()" + Fw(As, 7, 1) + "-" + Fw(Asp, 7, 1) + ")"
                                  : "-" + basis::Ffit(fyp, 4, 0) + R"(\times)" + Fw(Asp, 7, 1) + "+" +
                                        basis::Ffit(fy, 4, 0) + R"(\times)" + Fw(As, 7, 1),
             "}{",
             basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), "}",
             depth_or_branch(x, basis::Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound_book(in.IA)),
             R"($\\[9pt])"});
    // The numerator in parentheses: the numbers give the value.
    rp.result({seismic ? " x=(γRa×N-F\"y×A\"s+Fy×As)/(Fcm×b)=(" : " x=(N-F\"y×A\"s+Fy×As)/(Fcm×b)=(",
               gn_of("×", 12),
               one_fy ? "+" + basis::Ffit(fy, 4, 0) + "×(" + Fw(As, 7, 1) + "-" + Fw(Asp, 7, 1) + ")"
                      : "-" + basis::Ffit(fyp, 4, 0) + "×" + Fw(Asp, 7, 1) + "+" + basis::Ffit(fy, 4, 0) + "×" + Fw(As, 7, 1),
               ")/(",
               basis::Fstr(fcm, 4, 1), "×", I(in.IB, 4), ")",
               depth_or_branch(x, basis::Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound(in.IA))});
    // The branch, as the book states it (x <= xi_b h0 follows from N <= N_b).
    rp.result({" x≤ξb×h0=", F(xib, 5, 3), "×", I(ih0, 4), "=", F(xib * h0, 6, 1),
               x > 2.0f * a ? "mm, 且x>2a\"=" : "mm, 且x≤2a\"=", basis::Ffit(2.0f * a, 4, 0), "mm"});
    const std::string bound = line({R"($x\leq \xi_bh_0=)", F(xib, 5, 3), R"(\times)", I(ih0, 4),
                                    "=", F(xib * h0, 6, 1), R"(mm$,\ 且)"});
    if (x > 2.0f * a) {
      const float e = (fcm * b * x * (h0 - 0.5f * x) + fyp * Asp * (h0 - a)) / gn;
      eta_ei = e - h / 2.0f + a;
      rp.book({bound, R"($x>2a^,_s=)", basis::Ffit(2.0f * a, 4, 0), R"(mm$\\[9pt])"});
      rp.book(R"(③计算偏心距$e_0$\\[9pt])");
      rp.book({R"($e=\frac{f_{cm}bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)})", e_den});
      rp.book({R"(\indent$=\frac{)", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
               basis::Ffit(x, 6, 1), R"(\times()", I(ih0, 4), R"(-0.5\times)", basis::Ffit(x, 6, 1), ")+",
               basis::Ffit(fyp, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", I(ih0, 4), "-", I(in.IA, 3),
               ")}{", gn_of(R"(\times)", 9), R"(}$\\[9pt])"});
      rp.book({R"(\indent$=)", basis::Ffit(e, 10, 1), R"(mm$\\[9pt])"});
      rp.book({R"($\eta e_i=e-h/2+a_s=)", basis::Ffit(e, 7, 1), "-", I(in.IH, 4), "/2+", I(in.IA, 3), "=",
               basis::Ffit(eta_ei, 7, 1), R"(mm$\\[9pt])"});
      rp.result({seismic ? " e=[Fcm×b×x(h0-0.5x)+F\"y×A\"s(h0-a\"s)]/(γRa×N)="
                         : " e=[Fcm×b×x(h0-0.5x)+F\"y×A\"s(h0-a\"s)]/N=",
                 basis::Ffit(e, 10, 1), "mm"});
    } else {
      const float ep = fy * As * (h0 - a) / gn;
      eta_ei = ep + h / 2.0f - a;
      rp.book({bound, R"($x\leq 2a^,_s=)", basis::Ffit(2.0f * a, 4, 0), R"(mm$\\[9pt])"});
      rp.book(R"(③计算偏心距$e^,$\\[9pt])");
      rp.book({seismic ? R"($e^,=\frac{f_yA_s(h_0-a^,_s)}{\gamma_{Ra}N}=\frac{)"
                       : R"($e^,=\frac{f_yA_s(h_0-a^,_s)}{N}=\frac{)",
               basis::Ffit(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(ih0, 4), "-", I(in.IA, 3),
               ")}{", gn_of(R"(\times)", 9), "}=", basis::Ffit(ep, 10, 1), R"(mm$\\[9pt])"});
      rp.book({R"($\eta e_i=e^,+h/2-a_s=)", basis::Ffit(ep, 10, 1), "+", I(in.IH, 4), "/2-", I(in.IA, 3),
               "=", basis::Ffit(eta_ei, 10, 1), R"(mm$\\[9pt])"});
    }
    if (!GTETADT(rp, in.IA, in.IB, in.IH, in.LH0, fc, gamma * N, delta, seismic ? gamma : 0.0f)) return;
  }

  // 9. Closing steps for both cases.
  const float ei = eta_ei - delta;
  const float e0 = ei - ea;
  rp.book({R"($e_i=\eta e_i-)", basis::Ffit(delta, 7, 1), "=", basis::Ffit(ei, 7, 1), R"(mm$\\[9pt])"});
  rp.book({"$e_0=e_i-e_a=", basis::Ffit(ei, 7, 1), "-", F(ea, 6, 1), "=", basis::Ffit(e0, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" ei=η×ei-", basis::Ffit(delta, 7, 1), "=", basis::Ffit(ei, 7, 1), "mm"});
  rp.result({" e0=ei-ea=", basis::Ffit(ei, 7, 1), "-", F(ea, 6, 1), "=", basis::Ffit(e0, 7, 1), "mm"});
  // An eccentricity within ea (ei < ea; ei below zero bends the column the
  // other way) leaves the section no end moment to carry at this N: Mu = 0,
  // and the column is better checked as an axial one.
  rp.book(R"(④计算弯矩\\[9pt])");
  float m = 0.0f;
  if (e0 < 0.0f) {
    rp.book(R"($e_0<0$,\ 截面在此轴力下不能承担弯矩，取$M_u=0$，建议按轴压计算\\[9pt])");
    rp.result(" e0<0, 截面在此轴力下不能承担弯矩，取Mu=0，建议按轴压计算");
  } else {
    m = n1 * e0;
    // (e0 to the places the moment needs)
    const std::string e0_text = basis::Fline(e0, 9, 1, n1, m, 0);
    rp.book({"$M=Ne_0=", F(n1, 9, 0), R"(\times)", e0_text, "=", F(m, 15, 0), "=",
             F(m / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" N×e0=", F(n1, 9, 0), "×", e0_text, "=", F(m, 15, 0), "=",
               F(m / 1.0e6f, 12, 2), "kN·m"});
  }

  // 10, 11. Conclusion into the status line.
  std::string text;
  if (e0 >= 0.0f)
    text = line({small ? "小偏心受压Mu=" : "大偏心受压Mu=", basis::Ffit(m / 1.0e6f, 8, 2), "kN·m"});
  else
    text = small ? "小偏心受压,Mu=0 kN·m, 建议按轴压计算" : "大偏心受压,Mu=0 kN·m, 建议按轴压计算";
  basis::lines::squeezed_status(rp, text, 1);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
