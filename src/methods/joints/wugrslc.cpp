// Type 1204: tensile capacity N_u of a rectangular member of an existing A-
// or B-class building under an axial tension N and a moment M about one
// axis (older-code strengths, f_cm the flexural compressive strength,
// a = a'), divided by gamma_Ra with earthquake action:
//   e0 = M/N <= h/2 - a, small eccentric tension: the smaller of
//     f_y A'_s (h0 - a)/e and f_y A_s (h0 - a)/e', e = h/2 - e0 - a,
//     e' = h/2 + e0 - a;
//   otherwise large eccentric tension, e = e0 - h/2 + a, e' = e0 + h/2 - a,
//     xi from the moments about A_s,
//     xi > xi_b:  the zone held at xi_b h0 (never the branch below 2a/h0,
//                 which takes A_s at yield): the smaller of
//                 f_y A_s - f'_y A'_s - f_cm b xi_b h0 and
//                 [f_cm b xi_b h0^2 (1 - xi_b/2) + f'_y A'_s (h0 - a)]/e, with
//                 sigma'_s = E_s 0.0033 (1 - 0.8 a/(xi_b h0)) in place of f'_y
//                 where xi_b h0 < 2a (GB50010-2010 6.2.8-1);
//     xi < 2a/h0: N_u = f_y A_s (h0 - a)/e';
//     xi <= xi_b: N_u = f_y A_s - f'_y A'_s - f_cm b xi h0.
#include <cmath>
#include <string>

#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/polynomial_roots.h"
#include "basis/seismic.h"
#include "book/texfig0101.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lines.h"

namespace qov::joints {

void WUGRSLC(Report& rp, const AppraisalType& type, const std::string& NAME,
             const EccentricForceInput& in) {
  const bool seismic = in.KDZ == 1;
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const float a = static_cast<float>(in.IA);
  const float fy = static_cast<float>(in.ISS);
  const float As = in.AS, Asp = in.ASB, N = in.N, M = in.M;
  const int ih0 = in.IH - in.IA;
  const float h0 = static_cast<float>(ih0);

  // 1. The first lines.
  rp.result(" 矩形单向偏心受拉构件承载力复核");
  rp.result({" N=", F(N, 8, 2), " kN; M=", F(M, 8, 2), "kN·m; As=", F(As, 7, 1), "; A\"s=",
             F(Asp, 7, 1), " mm^2"});
  rp.result({" b=", F(b, 5, 0), "mm; a=a\"=", F(a, 4, 0), "mm; h=", F(h, 6, 0), "mm; h0=",
             F(h0, 6, 0), "mm"});

  // 2, 3. Book head, the section, input and gamma_Ra.
  book_head(rp, type, NAME);
  book::TEXFIG0101(rp, book::LayerFigure::TopLayer, 8, in.IB, in.IH, 0, 0, 1, 1.0);
  const float gamma = !seismic ? 1.0f : basis::gamma_ra_shear(in.LABC == 1);
  book_section(rp, in.IB, in.IH);
  rp.book({R"(\>柱纵筋合力点至砼近边距离\ $a=a^,_s=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱受拉侧或受压力较小侧纵筋截面积$As =)", F(As, 9, 1), R"(mm^2$\\)"});
  rp.book({R"(\>柱受压力较大侧纵筋截面积$A^,s =)", F(Asp, 9, 1), R"(mm^2$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度设计值：\ $f_{y}=)", I(in.ISS, 4), R"(N/mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 轴向拉力：\ $N=)", F(N, 12, 2), R"(kN$\\)"});
  rp.book({R"(\>所受弯矩,\ $M=)", F(M, 6, 2), R"(kN\bullet m$\\)"});
  book_seismic_line(rp, seismic, in.LABC, gamma);
  rp.book(R"(\end{tabbing})");
  if (seismic)
    rp.result({" 抗震设计：", A(in.LABC == 1 ? "A类建筑" : "B类建筑", 7), ", γRa=",
               F(gamma, 7, 4)});

  // 4. Strengths and coefficients.
  const float grade = static_cast<float>(in.ICS);
  const float fcm = basis::GETFCMA(rp, grade);
  const float xib = basis::CKMAX(grade, in.ISS);
  const float fyp = basis::older_code_compression_strength(fy);
  // (f'y stated apart from fy where the two differ: the 1000 N/mm2 wire
  // in compression at 400, as RCRSLC writes it)
  const std::string fyp_text = fyp != fy ? line({", F\"y=", I(static_cast<int>(fyp), 4)}) : std::string();
  rp.result({" C", I(in.ICS, 2), "; Fy=", I(in.ISS, 4), fyp_text, " N/mm^2; Fcm=", basis::Fstr(fcm, 4, 1),
             " N/mm^2; ξb=", F(xib, 5, 3)});
  rp.book(R"(五、计算系数\\[9pt])");
  rp.book({R"(\hspace{2em}1、原纵筋抗拉强度$f_{y}=)", basis::Ffit(fy, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原纵筋抗压强度$f^,_{y}=)", basis::Ffit(fyp, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、混凝土弯曲抗压强度$f_{cm}=)", basis::Fstr(fcm, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\[9pt])");

  // 5. Eccentricity.
  if (N <= 0.0f) {
    rp.result(" 受拉复核，拉力应填正数！");
    rp.status("受拉复核，拉力应填正数！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  // The dialog keeps a below h/2; input from elsewhere that leaves no lever
  // gives no capacity.
  if (ih0 <= in.IA || in.IB < 1) {
    basis::lines::fault(rp, "错误！截面有效高度或钢筋位置有误，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float e0 = 1000.0f * M / N;
  // The bars' distances and the effective depth under the names the
  // formulas below take.
  rp.book({R"($a_s=)", I(in.IA, 3), R"(mm$,\ $a^,_s=)", I(in.IA, 3), R"(mm$,\ $h_0=h-a_s=)", I(in.IH, 5), "-", I(in.IA, 3), "=", I(ih0, 4),
           R"(mm$\\[9pt])"});
  rp.book(R"(①求偏心距\\[9pt])");
  // (N in the two places it is entered with: a force of 0.03 kN is no 0.0)
  rp.book({R"($e_0=\frac{M}{N}=\frac{)", basis::Fline(M, 12, 2, 1.0e3f / N, e0, 1), R"(\times10^3}{)", basis::Fline(N, 7, 2, e0 / N, e0, 1), "}=",
           basis::Ffit(e0, 7, 1), R"(mm$\\[9pt])"});
  const int half = in.IH / 2 - in.IA;
  const std::string g = seismic ? line({F(gamma, 6, 4), R"(\times)"}) : "";
  const float lever = h0 - a;
  std::string text;
  // The verdict of either branch: the capacity against the tension N (kN),
  // to the book; true when it suffices.
  auto verdict = [&](float nu_kn) {
    const bool ok = nu_kn >= N;
    if (!ok)
      rp.book(R"($N_u\leq N$,\ 不满足强度要求。\\[9pt])");
    else if (nu_kn > N)
      rp.book(R"($N_u>N$,\ 满足强度要求。\\[9pt])");
    else
      rp.book(R"($N_u=N$,\ 满足强度要求。\\[9pt])");
    return ok;
  };
  if (e0 <= 0.5f * h - a) {
    // 6. Small eccentric tension.
    const float e = 0.5f * h - e0 - a, ep = 0.5f * h + e0 - a;
    const float nu1 = fy * As * lever / (gamma * ep);
    // At e0 = h/2 - a the force acts at A_s: the first capacity has no
    // bound and the second governs.
    const float nua = e > 0.0f ? fy * Asp * lever / (gamma * e) : nu1;
    const float nu = nua < nu1 ? nua : nu1;
    rp.book({R"($e_0\leq 0.5(h_0-a^,_s)=0.5\times()", I(ih0, 4), "-", I(in.IA, 3), ")=", I(half, 4),
             R"(mm$属于小偏心受拉\\[9pt])"});
    rp.book(R"(②计算配筋\\[9pt])");
    rp.book({R"($e=h/2-e_0-a_s=0.5\times)", I(in.IH, 5), "-", basis::Ffit(e0, 7, 1), "-", I(in.IA, 3), "=",
             basis::Ffit(e, 6, 1), R"(mm$\\[9pt])"});
    rp.book({R"($e^,=h/2+e_0-a_s=0.5\times)", I(in.IH, 5), "+", basis::Ffit(e0, 7, 1), "-", I(in.IA, 3),
             "=", basis::Ffit(ep, 6, 1), R"(mm$\\[9pt])"});
    if (e > 0.0f)
      rp.book({seismic ? R"($N_{u2}=\frac{f_yA^,_s(h_0-a_s)}{\gamma_{Ra}e}=\frac{)"
                       : R"($N_{u2}=\frac{f_yA^,_s(h_0-a_s)}{e}=\frac{)",
               basis::Ffit(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", I(ih0, 4), "-", I(in.IA, 3),
               ")}{", g, basis::Ffit(e, 7, 1), "}=", basis::Ffit(nua / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    else
      rp.book(R"($e=0$,\ 由$N_{u1}$控制\\[9pt])");
    rp.book({seismic ? R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{\gamma_{Ra}e^,}=\frac{)"
                     : R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e^,}=\frac{)",
             basis::Ffit(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(ih0, 4), "-", I(in.IA, 3),
             ")}{", g, basis::Ffit(ep, 7, 1), "}=", basis::Ffit(nu1 / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    rp.book({R"(取两者较小者，得$N_u=)", basis::Ffit(nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    const bool ok = verdict(nu / 1000.0f);
    rp.result({" e0=", basis::Ffit(e0, 6, 1), " mm; e=", basis::Ffit(e, 6, 1), " mm; e\"=", basis::Ffit(ep, 6, 1), " mm"});
    // (the two conditions' forces under names of their own, N_{u2} about
    // the bars A_s and N_{u1} about A'_s, as RCRSLC names them: N_u is the
    // smaller, taken)
    rp.result({" Nu2=", basis::Ffit(nua, 9, 1), " Nu1=", basis::Ffit(nu1, 9, 1), "N, 取小者"});
    rp.result({" 小偏心受拉e0=", basis::Ffit(e0, 8, 1), " mm; 取Nu=", basis::Ffit(nu / 1000.0f, 7, 2),
               ok ? "kN, 满足强度要求。" : "kN, 不满足强度要求。"});
    text = line({"小偏心受拉e0=", basis::Ffit(e0, 8, 1), " mm; Nu=", basis::Ffit(nu / 1000.0f, 7, 2),
                 ok ? "kN,满足要求。" : "kN,不满足要求。"});
  } else {
    // 7. Large eccentric tension.
    const float e = e0 - 0.5f * h + a, ep = e0 + 0.5f * h - a;
    const float k = 1.0f + e / h0;
    // c = 2 (fy As e - f'y A's e') / (fcm b h0^2), xi = k - sqrt(k^2 - c)
    const float c = 2.0f * (fy * As * e - fyp * Asp * ep) / (fcm * b * h0 * h0);
    // (the root without the cancellation of k - sqrt(k^2 - c), which loses a
    // small xi's digits, basis/polynomial_roots.h)
    const double root = basis::smaller_root(k, c);
    const bool real = !std::isnan(root);
    const float xi = real ? static_cast<float>(root) : 0.0f;
    rp.book({R"($e_0>0.5(h_0-a^,_s)=0.5\times()", I(ih0, 4), "-", I(in.IA, 3), ")=", I(half, 4),
             R"(mm$属于大偏心受拉\\[9pt])"});
    rp.book(R"(②计算配筋\\[9pt])");
    rp.book({R"($e=e_0-h/2+a_s=)", basis::Ffit(e0, 7, 1), R"(-0.5\times)", I(in.IH, 5), "+", I(in.IA, 3),
             "=", basis::Ffit(e, 6, 1), R"(mm$\\[9pt])"});
    rp.book({R"($e^,=e_0+h/2-a^,_s=)", basis::Ffit(e0, 7, 1), R"(+0.5\times)", I(in.IH, 5), "-",
             I(in.IA, 3), "=", basis::Ffit(ep, 6, 1), R"(mm$\\[9pt])"});
    // The fraction under the root worked on a line of its own (as c): the
    // root with the fraction's numbers in it ran off the page where e is
    // long.
    // (c below zero substituted in brackets)
    const std::string c_text = c < 0 ? "(" + basis::Ffit(c, 9, 4) + ")" : basis::Ffit(c, 9, 4);
    rp.book(R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-c},\ )"
            R"(c=\frac{2(f_yA_se-f^,_yA^,_se^,)}{f_{cm}bh^2_0}$\\[9pt])");
    rp.book({R"(\indent$c=\frac{2()", basis::Ffit(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", basis::Ffit(e, 7, 1),
             "-", basis::Ffit(fyp, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times)", basis::Ffit(ep, 7, 1), ")}{",
             basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4), "^2}=", basis::Ffit(c, 9, 4), R"($\\[9pt])"});
    rp.book({R"(\indent$\xi=(1+\frac{)", basis::Ffit(e, 7, 1), "}{", I(ih0, 4), R"(})-\sqrt{(1+\frac{)",
             basis::Ffit(e, 7, 1), "}{", I(ih0, 4), "})^2-", c_text, R"(}$\\[9pt])"});
    const float two_a = 2.0f * a / h0;
    const std::string head = g.empty() ? "$N_u=" : R"($N_u=()";
    const std::string tail = g.empty() ? "" : line({")/", F(gamma, 6, 4)});
    float nu = 0;
    // A zone beyond the balanced depth is held there whatever 2a/h0 is.
    const bool held = !real || xi > xib;
    std::string sigma_line;  // the compression bars' stress of a held zone below 2a
    std::string sigma_factors;  // (and the line of Es, eps_cu and beta_1 before it)
    std::string xi_text;     // xi as the capacity's line prints it (empty: not printed there)
    if (!held && xi < two_a) {
      nu = fy * As * lever / (gamma * ep);
      // A root below zero is no depth: the line says the branch it leads to.
      rp.book({R"(\indent$)", basis::flexure::depth_or_branch(xi, Fw(xi, 7, 3), ""),
               R"(<\frac{2a^,_s}{h_0}=\frac{2\times)", I(in.IA, 3),
               "}{", I(ih0, 4), "}=", F(two_a, 7, 3), R"($\\[9pt])"});
      rp.book({seismic ? R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{\gamma_{Ra}e^,}=\frac{)"
                       : R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{)",
               basis::Ffit(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(ih0, 4), "-", I(in.IA, 3),
               ")}{", g, basis::Ffit(ep, 7, 1), "}=", basis::Ffit(nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    } else if (!held) {
      nu = (fy * As - fyp * Asp - fcm * b * xi * h0) / gamma;
      // xi in a difference of large forces: printed to the places that give
      // Nu as printed (a unit of Nu's 0.01 kN or 0.5 % of it; the concrete's
      // term moves fcm b h0 / gamma a unit of xi), here and where it is stated.
      xi_text = basis::Fline(xi, 5, 3, fcm * b * h0 / (gamma * 1000.0f), nu / 1000.0f, 2);
      rp.book({R"(\indent$=)", xi_text, R"(\geq\frac{2a^,_s}{h_0}=\frac{2\times)",
               I(in.IA, 3), "}{", I(ih0, 4), "}=", F(two_a, 7, 3), R"($,\ 且$\leq\xi_b=)",
               F(xib, 5, 3), R"($\\[9pt])"});
      rp.book({seismic ? R"($N_u=(f_yA_s-f^,_yA^,_s-f_{cm}b\xi h_0)/\gamma_{Ra}=()"
                       : R"($N_u=f_yA_s-f^,_yA^,_s-f_{cm}b\xi h_0=)",
               basis::Ffit(fy, 4, 0), R"(\times)", F(As, 7, 1), "-", basis::Ffit(fyp, 4, 0), R"(\times)",
               F(Asp, 7, 1), "-", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
               xi_text, R"(\times)", I(ih0, 4), tail, "=", basis::Ffit(nu / 1000.0f, 8, 2),
               R"(kN$\\[9pt])"});
    } else {
      // Beyond the balanced depth (or no depth balances the moments, the
      // radicand below 0): the compression zone is taken at xi_b; the second
      // capacity is that of the moments about A_s, a force like the first.
      // Held at xi_b h0 < 2a, the compression bars take their plane-section
      // stress (the older code's beta_1 0.8 and eps_cu 0.0033), not f'_y.
      const float xb = xib * h0;
      const bool plane = xb < 2.0f * a;
      const float Es = older_code_Es(fy);
      const float sigma_c =
          static_cast<float>(basis::branches::held_zone_compression_stress(xb, a, 0.8, 0.0033, Es, fy, fyp));
      const float na = (fy * As - sigma_c * Asp - fcm * b * xib * h0) / gamma;
      const float nu1 =
          (fcm * b * xib * h0 * h0 * (1.0f - 0.5f * xib) + sigma_c * Asp * lever) / (gamma * e);
      nu = na < nu1 ? na : nu1;
      if (real)
        rp.book({R"(\indent$=)", F(xi, 7, 3), R"(>\xi_b=)", F(xib, 5, 3), R"($\\[9pt])"});
      else
        rp.book(basis::flexure::tension_root_not_real_book(xib));
      // sigma'_s as printed (a tension in brackets).
      const std::string sig_term = basis::flexure::held_stress_text(sigma_c);
      if (plane) {
        // (the older code's beta_1 0.8 and eps_cu 0.0033; the result line is
        // written after the eccentricities)
        const basis::flexure::HeldDepthNames names{"ξb×h0", R"(\xi_bh_0)", "(ξb×h0)", R"(\xi_bh_0)"};
        basis::flexure::write_held_bar_stress_book(rp, names, xb, in.IA, 0.8f, 0.0033f, Es, sigma_c);
        sigma_factors = basis::flexure::held_bar_stress_factors_result(0.8f, 0.0033f, Es);
        sigma_line = basis::flexure::held_bar_stress_result(names, xb, in.IA, 0.8f, 0.0033f, Es, sigma_c);
      }
      // (the force of the sum of forces named N_{u2}, apart from N_{u1} of
      // the moments and from N_u, the smaller taken)
      rp.book({plane ? (seismic ? R"($N_{u2}=(f_yA_s-\sigma^,_sA^,_s-f_{cm}b\xi_bh_0)/\gamma_{Ra}=()"
                                : R"($N_{u2}=f_yA_s-\sigma^,_sA^,_s-f_{cm}b\xi_bh_0=)")
               : seismic ? R"($N_{u2}=(f_yA_s-f^,_yA^,_s-f_{cm}b\xi_bh_0)/\gamma_{Ra}=()"
                         : R"($N_{u2}=f_yA_s-f^,_yA^,_s-f_{cm}b\xi_bh_0=)",
               basis::Ffit(fy, 4, 0), R"(\times)", F(As, 7, 1), "-", plane ? sig_term : basis::Ffit(fyp, 4, 0), R"(\times)",
               F(Asp, 7, 1), "-", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
               F(xib, 5, 3), R"(\times)", I(ih0, 4), tail, "=", basis::Ffit(na / 1000.0f, 8, 2),
               R"(kN$\\[9pt])"});
      // (the numbers over two lines: as one fraction they run off the page)
      rp.book(plane ? (seismic ? R"($N_{u1}=\frac{f_{cm}b\xi_bh^2_0(1-0.5\xi_b)+\sigma^,_sA^,_s(h_0-a^,_s)}{\gamma_{Ra}e}$\\[9pt])"
                               : R"($N_{u1}=\frac{f_{cm}b\xi_bh^2_0(1-0.5\xi_b)+\sigma^,_sA^,_s(h_0-a^,_s)}{e}$\\[9pt])")
              : seismic ? R"($N_{u1}=\frac{f_{cm}b\xi_bh^2_0(1-0.5\xi_b)+f^,_yA^,_s(h_0-a^,_s)}{\gamma_{Ra}e}$\\[9pt])"
                        : R"($N_{u1}=\frac{f_{cm}b\xi_bh^2_0(1-0.5\xi_b)+f^,_yA^,_s(h_0-a^,_s)}{e}$\\[9pt])");
      rp.book({R"(\indent$=[)", basis::Fstr(fcm, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", F(xib, 5, 3), R"(\times)",
               I(ih0, 4), R"(^2(1-0.5\times)", F(xib, 5, 3), R"()$\\[9pt])"});
      rp.book({R"(\indent$+)", plane ? sig_term : basis::Ffit(fyp, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()",
               I(ih0, 4), "-", I(in.IA, 3), ")]/", g.empty() ? basis::Ffit(e, 7, 1) : "(" + g + basis::Ffit(e, 7, 1) + ")",
               "=", basis::Ffit(nu1 / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
      rp.book({R"(取两者较小者，得$N_u=)", basis::Ffit(nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    }
    const bool ok = verdict(nu / 1000.0f);
    rp.result({" e0=", basis::Ffit(e0, 6, 1), " mm; e=", basis::Ffit(e, 6, 1), " mm; e\"=", basis::Ffit(ep, 6, 1),
               !real       ? " mm," + basis::flexure::tension_root_not_real_result()
               : xi < 0.0f ? " mm,ξ<2a\"/h0=" + Fw(two_a, 5, 3)
                           : " mm,ξ=" + (xi_text.empty() ? basis::Ffit(xi, 5, 3) : xi_text)});
    if (!sigma_line.empty()) {
      rp.result(sigma_factors);
      rp.result(sigma_line);
    }
    rp.result({" 大偏心受拉e0=", basis::Ffit(e0, 8, 1), " mm; Nu=", basis::Ffit(nu / 1000.0f, 7, 2),
               ok ? "kN, 满足强度要求。" : "kN, 不满足强度要求。"});
    text = line({"大偏心受拉e0=", basis::Ffit(e0, 8, 1), " mm; Nu=", basis::Ffit(nu / 1000.0f, 7, 2),
                 ok ? "kN,满足要求。" : "kN,不满足要求。"});
  }

  // 8. Status line and close.
  basis::lines::squeezed_status(rp, text, 2);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
