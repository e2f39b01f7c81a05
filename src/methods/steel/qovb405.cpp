#include "methods/steel/qovb405.h"

#include <algorithm>

#include <cmath>

#include "basis/flexure_branches.h"
#include "basis/flexure_increase.h"
#include "basis/kernel_lines.h"
#include "basis/bmmu0.h"
#include "basis/fibre_wire_rope.h"
#include "basis/materials.h"
#include "basis/next_band_area.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/tee_zone.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

void QOV0405(Report& rp, const int& CODE, const std::string& NAME, const Beam110& x_in) {
  const Beam110& in = x_in;
  const int b = in.b, h = in.h, bf = in.bf, hf = in.hf, a = in.a, ap = in.ap, aa = in.aa;
  const bool angles = aa > 0, tee = b < bf, seismic = in.seismic == 1, older = seismic && in.labc < 3;
  Materials m = materials(rp, in.fcu, in.bar, in.steel);
  // A- and B-class buildings in seismic design: the existing concrete at the
  // older code's flexural strength fcm (GB50023-2009 appendix E) in every
  // line, the existing beam's and the plate's; Fcm in the result file.
  if (older) m.fc0 = GETFCMA(rp, static_cast<float>(in.fcu));
  const float a1 = m.alpha1, fc0 = m.fc0, fy0 = m.fy0, fsp = m.fsp;
  const float As0 = in.As0, As0p = in.As0p, Aspp = in.Aspp, M0k = in.M0k;
  float M = in.M;
  const ExistingSection sec{b, h, bf, hf, a, ap, in.rows, in.fcu, in.bar, As0, As0p};

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME, "粘钢板加固梁正截面受弯承载力设计");
  int scratch = a;
  book::TEXFIGPC(rp, angles ? 413 : 405, b, h, bf, hf, 0, scratch, 0, As0p, Aspp);

  rp.book(R"(四、输入信息\\)");
  book_existing_section(rp, sec);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用型钢强度等级：  \ )", steel_grade_name(in.steel), R"(\\)"});
  rp.book({R"(\>梁底角钢重心至梁底距离：\ $a_a=)", I(aa, 3), R"(mm$,\ (受拉区是钢板应输入0)\\)"});
  rp.book({R"(\>梁顶配置受压型钢或角钢截面面积：\ $A^,_{sp}=)", F(Aspp, 7, 2), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  float gra = 1.0f;
  DEFMGRA(rp, in.seismic, in.labc, 1, gra);
  rp.book({R"(\>加固前原作用弯矩标准值:\ $M_{0k}=)", F(M0k, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>加固后弯矩设计值:\ $ M=)", F(M, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  // The strength of the steel on the tension face by its shape: angles
  // where their centroid is given, else a plate.
  book_coefficients(rp, m, M0k, angles ? "角钢强度设计值" : "钢板强度设计值", BarNames::existing0,
                    older);
  rp.book(R"(六、计算\\)");
  result_dimensions(rp, sec);
  result_coefficients(rp, m, sec, older);
  if (seismic) rp.result({" γRa=", F(gra, 6, 4)});  // (the factor the seismic lines divide by)

  auto run = [&]() -> std::string {
    // 1. The existing beam (GB50010-2010 6.2.10, 6.2.11).
    rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
    book_existing_depth(rp, h, a);
    int web = 0, over = 0, gb608 = 0;
    float x0 = 0, Mu0 = 0;
    const float hf_real = static_cast<float>(hf);
    {
      // (the existing depth x_0: x is the strengthened section's below)
      NamedReport existing(rp, BarNames::plain, &existing_depth_names());
      BMMU0(existing, false, a, ap, b, h, bf, 0, hf_real, in.fcu, in.bar, web, over, gb608, As0, As0p, fc0,
            x0, Mu0, older ? BarNames::existing0_fcm : BarNames::existing0_fc0);
    }
    const float Mu0k = Mu0 / 1.0e6f;
    if (M0k * 1.0e6f > Mu0) return moment_above_capacity(rp, M0k, Mu0);
    float available = Mu0;
    if (seismic) {
      available = Mu0 / gra;
      rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", Ffit(Mu0k, 8, 2), "/",
               F(gra, 6, 4), "=", Ffit(available / 1.0e6f, 8, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", Ffit(Mu0k, 8, 2), "/", F(gra, 6, 4), "=",
                 Ffit(available / 1.0e6f, 8, 2), "kN·m"});
    }

    // 2. The strengthened beam.
    rp.book(R"(2、计算加固梁受弯承载力\\[9pt])");
    if (M * 1.0e6f <= available) {
      if (seismic) {
        const float v = available / 1.0e6f;
        rp.book({R"(原梁能承担弯矩$M_{u0E}=)", F(v, 9, 2), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
        rp.result({" 原梁能承担弯矩 Mu0E=", F(v, 9, 2), "kN·m>作用弯矩，不必加固！"});
        return line({"原梁能承担弯矩 Mu0E=", F(v, 9, 2), "kN·m>作用弯矩，不必加固！"});
      }
      rp.book({R"(原梁能承担弯矩$M_{u0}=)", F(Mu0k, 9, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
      rp.result({" 原梁能承担弯矩 Mu0=", F(Mu0k, 9, 1), "kN·m>作用弯矩，不必加固！"});
      return line({"原梁能承担弯矩 Mu0=", F(Mu0k, 9, 1), "kN·m>作用弯矩，不必加固！"});
    }
    if (seismic) {
      const float Mg = gra * M;
      rp.book({R"(抗震设计,\ 以下的$M$代表的是$\gamma_{Ra}M=)", F(gra, 6, 4), R"(\times)", F(M, 8, 2),
               "=", F(Mg, 8, 2), R"(kN\bullet m$\\[9pt])"});
      M = Mg;
    }
    // Moment increase, limited to 40 % without steel on the compression face
    // (M <= 1.4 Mu0, GB50367-2013 9.2.1, the cap the check puts on the
    // capacity, so that a plate designed here is given back by its check);
    // a beam that carries no moment of its own needs one without bound (with
    // steel on the compression face no limit applies and there is no ratio
    // to give).
    if (Mu0k <= 0.0f && Aspp <= 0.01f) return no_increase_from_nothing(rp);
    const float R = Mu0k > 0.0f ? (M - Mu0k) * 100.0f / Mu0k : 0.0f;
    if (Mu0k > 0.0f) {
      const int d = Aspp > 0.01f ? 1 : basis::flexure_increase_decimals(M, Mu0k);
      const std::string m_text = basis::flexure_increase_moment(M, 12), mu0_text = basis::flexure_increase_moment(Mu0k, 9);
      rp.result({" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(", m_text, "-", mu0_text, ")/", mu0_text, "}×100%=", basis::Ffit(R, 7, d),
                 "%"});
      rp.book(R"(弯矩提高系数：\\[9pt])");
      const std::string fraction = line({R"($\frac{M-M_{u0}}{M_{u0}}\times100\%=\frac{)", m_text, "-", mu0_text,
                                         "}{", mu0_text, R"(}\times100\%=)", basis::Ffit(R, 7, d), R"(\%$)"});
      // (two records: a formula may not follow another one directly)
      if (Aspp > 0.01f) {
        rp.book(fraction + R"(\\[9pt])");
      } else if (!basis::flexure_increase_within_limit(M, Mu0k)) {
        rp.book(fraction);
        rp.book(R"($>40\%$不符合粘钢板加固梁的条件！\\[9pt])");
        rp.result({" 弯矩提高系数", basis::Ffit(R, 6, d), "%>40%, 不符合粘钢板加固梁条件！"});
        return line({"弯矩提高系数", basis::Ffit(R, 6, d), "%>40%, 不符合粘钢板加固梁条件！"});
      } else {
        rp.book(fraction);
        rp.book(R"($\leq 40\%$\\[9pt])");
      }
    }

    // 3. Depth of the compression zone from the moment equation about the
    // tension steel, GB50367-2013 (9.2.3-1): a plate on the soffit (arm h)
    // or angles a_a above it (arm h_a = h - a_a; h_0 is the existing bars').
    rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-1)\\[5pt])");
    const int hd = angles ? h - aa : h;
    const int bc = tee ? bf : b;
    if (angles) rp.book({R"($h_a=h-a_a=)", I(h, 4), "-", I(aa, 3), "=", I(hd, 4), R"(mm$\\[9pt])"});
    const char* H = angles ? "h_a" : "h";
    const std::string bx = tee ? std::string("b^,_fx(") + H + "-0.5x)" : std::string("bx(") + H + "-x/2)";
    const std::string tail = std::string(R"(+f^,_{y0}A^,_{s0}()") + H + R"(-a^,)+)" +
                             "f^,_{sp}A^,_{sp}" + H +
                             (angles ? "-f_{y0}A_{s0}(a-a_a)" : "-f_{y0}A_{s0}a");
    rp.book(std::string(seismic ? R"($\gamma_{Ra}M=)" : "$M=") + R"(\alpha_1f_{c0})" + bx + tail +
            R"($\\[9pt])");
    rp.book(R"(即\\[9pt])");
    // The numbers of the equation: the A's0 term only from 0.1 mm2, the A'sp
    // term only from 0.1 mm2.
    auto numbers = [&](int width, const std::string& flange) {
      std::string s = line({"$", basis::Ffit(M, 7, 2), R"(\times10^6=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1),
                            R"(\times)", I(width, 4), "x(", I(hd, 4), "-0.5x)"});
      s += flange;
      if (As0p >= 0.1f)
        append(s, {"+", F(fy0, 4, 0), R"(\times)", F(As0p, 7, 1), R"(\times()", I(hd, 4), "-",
                   I(ap, 3), ")"});
      else
        s += "+0";
      if (Aspp >= 0.1f) {
        s += "+";
        append(s, {F(fsp, 4, 0), R"(\times)", F(Aspp, 7, 1), R"(\times)", I(hd, 4)});
      }
      append(s, {"-", F(fy0, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times)", I(a - aa, 4),
                 R"($\\[9pt])"});
      rp.book(s);
    };
    numbers(bc, "");
    const float A = 0.5f * a1 * fc0 * static_cast<float>(bc);
    const float B = -a1 * fc0 * static_cast<float>(bc) * static_cast<float>(hd);
    const float C = M * 1.0e6f - fy0 * As0p * static_cast<float>(hd - ap) -
                    fsp * Aspp * static_cast<float>(hd) + fy0 * As0 * static_cast<float>(a - aa);
    float x = 0;
    if (!solve_depth(A, B, C, ap, h, x)) return no_real_depth(rp);
    report_depth(rp, A, B, C, x, ap > 0 ? ap : 0);

    float x_solved = x;
    bool second_type = false;
    if (tee) {
      if (x <= static_cast<float>(hf)) {
        rp.result(" x≤h\"f, 属于第一类T形截面");
        rp.book(R"($x\le h^,_f,\ $属于第一类T形截面\\[9pt])");
      } else {
        second_type = true;
        rp.result(" x>h\"f, 属于第二类T形截面");
        rp.book(R"($x>h^,_f,\ $属于第二类T形截面,\ 重求$x$\\[9pt])");
        // The overhanging flange takes its arm from the same point as the
        // web: the tension steel (h for a plate, h - a_a for angles).
        const int arm = hd - hf / 2;
        rp.book(std::string(seismic ? R"($\gamma_{Ra}M=)" : "$M=") + R"(\alpha_1f_{c0}bx()" + H +
                R"(-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f()" + H + R"(-h^,_f/2)$\\[9pt])");
        rp.book("$" + tail.substr(0) + R"($\\[9pt])");
        rp.book(R"(即\\[9pt])");
        rp.book(R"(\begin{small})");
        numbers(b, line({"+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bf - b, 4),
                         R"(\times)", I(hf, 4), R"(\times()", I(hd, 4), "-", I(hf, 4), "/2)"}));
        rp.book(R"(\end{small})");
        const float A2 = 0.5f * a1 * fc0 * static_cast<float>(b);
        const float B2 = -a1 * fc0 * static_cast<float>(b) * static_cast<float>(hd);
        const float C2 = C - static_cast<float>(tee_overhang(a1 * fc0, b, bf, hf)) * static_cast<float>(arm);
        if (!solve_depth(A2, B2, C2, ap, h, x)) return no_real_depth(rp);
        report_depth(rp, A2, B2, C2, x, ap > 0 ? ap : 0);
        x_solved = x;
        if (ap > 0 && x < static_cast<float>(2 * ap)) x = static_cast<float>(2 * ap);
      }
    }
    if (!second_type && ap > 0 && x < static_cast<float>(2 * ap)) {
      x = static_cast<float>(2 * ap);
      rp.book({R"($x<2a^,$取$x=2a^,=)", Ifit(2 * ap, 3), R"(mm$\\[5pt])"});
    }
    // A compression zone that does not reach into the section: the equation
    // has no depth the plate could be designed for.
    if (!(x > 0.0f)) {
      rp.book(R"(求得的受压区高度$x\leq0$,\ 受压区钢材已足够，不能按此式设计受拉区粘钢！\\[9pt])");
      rp.result(" 求得的受压区高度x≤0, 不能按此式设计受拉区粘钢！");
      return "求得的受压区高度x≤0, 不能按此式设计受拉区粘钢！";
    }

    // 4. Relative depth against 0.85 xi_b (GB50367-2013 9.2.3).
    const float h0x = static_cast<float>(limit_depth(h, a));
    const float xi = x / h0x, xifb = 0.85f * m.xib;
    if (xi > xifb) {
      rp.book({R"($\xi=x/h_0=)", Ffit(x, 7, 1), "/", F(h0x, 7, 1), "=", Ffit(xi, 5, 3),
               R"(> \xi_{b,f}=0.85\xi_b=0.85\times)", F(m.xib, 5, 3), "=", F(xifb, 6, 4),
               R"($\\[9pt])"});
      rp.book(R"($\xi>0.85\xi_b$原截面(接近)超筋不能仅在受拉区粘钢板加固。\\[9pt])");
      rp.result({" ξ>0.85ξb=", F(xifb, 6, 4), ", 取ξ=", Ffit(xi, 6, 4), ",x=", Ffit(x, 7, 1), "mm"});
      rp.result(" ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。");
      return "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。";
    }
    rp.result({" ξ≤0.85ξb=", F(xifb, 6, 4), ", 满足要求。"});
    rp.book({R"($\xi=x/h_0=)", Ffit(x, 7, 1), "/", F(h0x, 7, 1), "=", Ffit(xi, 5, 3),
             R"(\leq \xi_{fb}=0.85\xi_b=0.85\times)", F(m.xib, 5, 3), "=", F(xifb, 6, 4),
             R"(,\ $满足要求。\\[5pt])"});

    // 5. Strain lag of the bonded steel, GB50367-2013 (9.2.3-3), with the
    // initial strain of 9.2.8 under the moment acting when it is bonded.
    float psi = 1.0f;
    float eps0 = 0.0f, hpsi = 0.0f;  // (kept for the next band's factor)
    if (M0k <= 0.01f) {
      rp.book(R"(不考虑二次受力影响,\ 取$\psi_{sp}=1.0$\\[9pt])");
      rp.result(" 不考虑二次受力影响, 取ψsp=1.0");
    } else {
      const LagStrain ls = lag_strain(b, h, h - a, As0, M0k, m.Es);
      eps0 = ls.eps0;
      write_lag_strain(rp, ls, b, h, h - a, As0, M0k, m.Es, false);
      // The depth of the bonded steel: the soffit h, or the angles' centroid
      // h - a_a.
      hpsi = static_cast<float>(angles ? h - aa : h);
      rp.book(std::string(R"($\psi_{sp}=\frac{0.8\epsilon_{cu})") + H +
              R"(/x-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])");
      psi = write_lag_factor(rp, "ψsp", angles ? "(h-aa)" : "h", "x", hpsi, x, eps0, fsp, false);
      book_lag_numbers(rp, R"(\indent$=\frac{0.8\times0.0033\times)", hpsi, x, eps0, fsp, R"($\\[9pt])");
      if (psi > 1.0f) {
        psi = 1.0f;
        rp.book(R"($\psi_{sp}>1$,\ 取$\psi_{sp}=1.0$\\[5pt])");
      }
      // A factor of 0 or below: the bonded steel would not reach a tensile
      // stress before the concrete crushes; no area can be designed.
      if (!(psi > 0.0f)) {
        rp.book(R"($\psi_{sp}\leq0$,\ 粘贴的钢材达不到受拉应力,\ 不能仅在受拉区粘钢板加固。\\[9pt])");
        rp.result(" ψsp≤0, 粘贴的钢材达不到受拉应力, 不能仅在受拉区粘钢板加固。");
        return "ψsp≤0, 粘贴的钢材达不到受拉应力, 不能仅在受拉区粘钢板加固。";
      }
    }

    // 6. Area of the bonded steel. The same equations at the strength f of
    // the tension steel (and of the compression steel given), with its own
    // lag factor: the area of a thicker band.
    const bool by_force = x_solved >= static_cast<float>(2 * ap) || (As0p <= 0.01f && Aspp <= 0.02f);
    auto area_at = [&](float f) -> float {
      float p = 1.0f;
      if (M0k > 0.01f) p = std::min(1.0f, static_cast<float>(printed_lag_factor(hpsi, x, eps0, f)));
      if (!(p > 0.0f)) return 0.0f;
      if (by_force) {
        const bool flange = tee && x > static_cast<float>(hf);
        float Cc = a1 * fc0 * static_cast<float>(tee && !flange ? bf : b) * x;
        if (flange) Cc += static_cast<float>(tee_overhang(a1 * fc0, b, bf, hf));
        return (Cc - fy0 * As0 + fy0 * As0p + f * Aspp) / (p * f);
      }
      return static_cast<float>(branches::area_about_compression_bars(
          M * 1.0e6, {{static_cast<double>(fy0) * As0, static_cast<double>(h - a)}, {-static_cast<double>(f) * Aspp, 0.0}},
          static_cast<double>(p) * f, h - aa, ap));
    };
    float Asp = 0;
    // The seismic factor is in M (gamma_Ra M <= Mu, GB50011-2010 5.4.2), not
    // on the steel.
    if (by_force) {
      // Force equilibrium, GB50367-2013 (9.2.3-2).
      rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-2)\\[5pt])");
      const bool flange = tee && x > static_cast<float>(hf);
      const float bx_ = static_cast<float>(tee && !flange ? bf : b);
      float Cc = a1 * fc0 * bx_ * x;
      if (flange) Cc += static_cast<float>(tee_overhang(a1 * fc0, b, bf, hf));
      Asp = (Cc - fy0 * As0 + fy0 * As0p + fsp * Aspp) / (psi * fsp);
      const std::string web = tee && !flange ? "b^,_fx" : "bx";
      rp.book(std::string(R"($A_{sp}=\frac{\alpha_1f_{c0})") + web +
              (flange ? R"(+\alpha_1f_{c0}(b^,_f-b)h^,_f)" : "") +
              R"(-f_{y0}A_{s0}+f^,_{y0}A^,_{s0}+f^,_{sp}A^,_{sp}}{\psi_{sp}f_{sp}}$\\[9pt])");
      std::string s = line({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)",
                            I(static_cast<int>(bx_), 4), R"(\times)",
                            // (the depth to the places the area, a difference of forces
                            // some hundred times larger, needs)
                            basis::Fline(x, 7, 1, a1 * fc0 * bx_ / (psi * fsp), Asp, 2)});
      if (flange)
        append(s, {"+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4),
                   R"()\times)", I(hf, 4)});
      append(s, {"-", F(fy0, 4, 0), R"(\times)", F(As0, 7, 1), "+", F(fy0, 4, 0), R"(\times)",
                 F(As0p, 7, 1), "+"});
      append(s, {F(fsp, 4, 0), R"(\times)", F(Aspp, 7, 1), "}{"});
      append(s, {Ffit(psi, 7, 3), R"(\times)", F(fsp, 4, 0), R"(}$\\[9pt])"});
      rp.book(s);
      rp.book({R"(\indent$=)", Ffit(Asp, 7, 2), R"(mm^2$\\[9pt])"});
      const std::string wr = tee && !flange ? "b\"f" : "b";
      const std::string fcr = older ? "Fcm" : "fc0";
      rp.result(" Asp=(α1×" + fcr + "×" + wr + "×x" + (flange ? "+α1×" + fcr + "×(b\"f-b)×h\"f" : "") +
                "-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)");
    } else {
      // Moments about the compression bars (x < 2a').
      rp.book(R"(对受压钢筋合力点起矩，得：\\[5pt])");
      // GB50010-2010 6.2.14: the existing bars at h - a, the compression-face
      // steel a' above the bars (a compression force at the face), the
      // bonded steel at h - a_a.
      const float den = psi * fsp * static_cast<float>(h - aa - ap);
      Asp = static_cast<float>(branches::area_about_compression_bars(
          M * 1.0e6, {{static_cast<double>(fy0) * As0, static_cast<double>(h - a)}, {-static_cast<double>(fsp) * Aspp, 0.0}},
          static_cast<double>(psi) * fsp, h - aa, ap));
      // (in seismic design M is already gamma_Ra M, as the book said above:
      // the formula names M, whose number it substitutes)
      rp.book(R"($A_{sp}=\frac{M-f_{y0}A_{s0}(h_{01}-a^,)-f^,_{sp}A^,_{sp}a^,}{\psi_{sp}f_{sp}(h-a_a-a^,)}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", Ffit(M, 7, 2), R"(\times10^6-)", F(fy0, 4, 0), R"(\times)",
               F(As0, 7, 1), R"(\times()", I(h - a, 4), "-", I(ap, 3), ")-", F(fsp, 6, 1),
               R"(\times)", F(Aspp, 7, 1), R"(\times)", I(ap, 3), "}{", F(psi, 7, 3), R"(\times)",
               F(fsp, 4, 0), R"(\times()", I(h - aa, 4), "-", I(ap, 3), R"()}$\\[9pt])"});
      rp.book({R"(\indent$=\frac{)", Ffit(M, 7, 2), "-",
               Ffit(fy0 * As0 * static_cast<float>(h - a - ap) / 1.0e6f, 7, 2), "-",
               Ffit(fsp * Aspp * static_cast<float>(ap) / 1.0e6f, 7, 2), R"(}{)", F(den / 1.0e6f, 9, 5),
               "}=", Ffit(Asp, 7, 2), R"(mm^2$\\[9pt])"});
      rp.result({" Asp=[M-Fy0×As0×(h01-a\")-Fsp×A\"sp×a\"]/[ψsp×Fsp×(h-aa-a\")]=",
                 Ffit(Asp, 7, 1), "mm^2"});
    }
    // No tension steel needed by the equilibrium (the compression steel and
    // the existing bars carry M): not a design area, as 409 and 410 say.
    if (Asp <= 0.0f) {
      rp.book(R"(计算所需粘钢截面积$A_{sp}\leq0$,\ 按构造粘贴钢板。\\[9pt])");
      rp.result(" 计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。");
      if (Mu0k <= 0.0f) return "Mu0=0, 计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。";
      return line({"Mu0=", Ffit(Mu0k, 7, 1), "kN·m,提高", Ffit(R, 5, 1), "%,计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。"});
    }
    // The strength taken is that of t <= 16 mm; a thicker element asks more.
    lines::write_next_band_area(rp, in.steel, next_band_area(in.steel, [&](double f) { return area_at(static_cast<float>(f)); }),
                                "A_{sp}");
    if (Mu0k <= 0.0f) {  // no ratio to a capacity of nothing
      rp.result({" Mu0=0, 受拉钢板或角钢Asp=", Ffit(Asp, 7, 1), "mm^2"});
      return line({"Mu0=0, 受拉钢板或角钢Asp=", Ffit(Asp, 7, 1), "mm^2"});
    }
    rp.result({" Mu0=", Ffit(Mu0k, 7, 1), "kN·m,提高", Ffit(R, 5, 1), "%,受拉钢板或角钢Asp=", Ffit(Asp, 7, 1),
               "mm^2"});
    return line({"Mu0=", Ffit(Mu0k, 7, 1), "kN·m,提高", Ffit(R, 5, 1), "%,受拉钢板或角钢Asp=", Ffit(Asp, 7, 1),
                  "mm^2"});
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
