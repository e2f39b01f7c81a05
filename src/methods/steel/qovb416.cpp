#include "methods/steel/qovb416.h"

#include <algorithm>
#include <cmath>

#include "basis/bmmu0.h"
#include "basis/fibre_wire_rope.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_increase.h"
#include "basis/tee_zone.h"
#include "basis/flexure_lines.h"
#include "basis/hollow_core.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/next_band_area.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigbh.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

void QOVB416(Report& rp, const int& CODE, const std::string& NAME, const Slab155& in) {
  const int h = in.h, bf = in.bf, a = in.a, ap = in.ap;
  const EquivalentISection eq = equivalent_i_section(h, in.h1, in.h2, bf, in.n);
  const int b = eq.bi, hf = eq.hfi;
  const bool narrowed = b < bf;
  const Materials m = materials(rp, in.fcu, in.bar, in.steel);
  const float a1 = m.alpha1, fc = m.fc0, fy = m.fy0, fsp = m.fsp;
  const float As0 = in.As0, As0p = in.As0p, M0k = in.M0k, M = in.M;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME, "粘钢板加固圆孔板正截面受弯承载力设计");
  book::TEXFIGBH(rp, 416, in.h1, h, bf, in.h2, in.n, As0p, 0);

  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面受压翼缘宽度：\ $b^,_f=)", I(bf, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", Ifit(h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面圆孔上部高度：  \ $h_1=)", I(in.h1, 4), R"(mm$\\)"});
  rp.book({R"(\>截面圆孔下部高度：  \ $h_2=)", I(in.h2, 4), R"(mm$\\)"});
  rp.book({R"(\>圆孔直径：  \ $D=h-h_1-h_2=)", I(eq.D, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.fcu, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.bar), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_{s0}=)", F(As0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_{s0}=)", F(As0p, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用型钢强度等级：  \ )", steel_grade_name(in.steel), R"(\\)"});
  // (no steel on the compression face: its term in the formulas is 0)
  rp.book(R"(\>受压区钢板截面面积：\ $A^,_{sp}=0$\\)");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>加固前原作用弯矩标准值:\ $M_{0k}=)", F(M0k, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>加固后弯矩设计值:\ $ M=)", F(M, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  result_coefficients(rp, m, ExistingSection{b, h, bf, hf, a, ap, 1, in.fcu, in.bar, As0, As0p}, false);
  book_coefficients(rp, m, M0k, "钢板强度设计值", BarNames::existing0);

  auto run = [&]() -> std::string {
    rp.book(R"(六、计算\\)");
    rp.book(R"(0、将圆孔空心板换算成工字形截面\\[9pt])");
    // (the web in whole millimetres, the flange as worked out: what BMMU0
    // takes below)
    CIRCHOLE(rp, a, ap, bf, h, in.n, eq.bR, eq.b, eq.hf, eq.hR, b, eq.hf);
    rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
    book_existing_depth(rp, h, a);
    int web = 0, over = 0, gb608 = 0;
    float x_e = 0, Mu0 = 0;
    {
      // (the existing depth x_0: x is the strengthened section's below)
      NamedReport existing(rp, BarNames::plain, &existing_depth_names());
      BMMU0(existing, false, a, ap, b, h, bf, 0, eq.hf, in.fcu, in.bar, web, over, gb608, As0, As0p, fc, x_e, Mu0,
            BarNames::existing0_fc0);
    }
    const float Mu0k = Mu0 / 1.0e6f;
    if (M0k * 1.0e6f > Mu0) return moment_above_capacity(rp, M0k, Mu0);
    if (Mu0 >= M * 1.0e6f) {
      rp.book(R"(原梁受弯承载力足够，不必加固！\\[9pt])");
      rp.result(" 原梁受弯承载力足够，不必加固！");
      return "原梁受弯承载力足够，不必加固！";
    }

    rp.book(R"(2、计算加固梁受弯承载力\\[9pt])");
    // A beam that carries no moment of its own (Mu0 = 0) would need an
    // increase without bound: beyond the 40 % a bonded plate may give.
    if (Mu0k <= 0.0f) return no_increase_from_nothing(rp);
    const float R = (M - Mu0k) * 100.0f / Mu0k;
    const std::string m_text = basis::flexure_increase_moment(M, 12), mu0_text = basis::flexure_increase_moment(Mu0k, 9);
    rp.result({" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(", m_text, "-", mu0_text, ")/", mu0_text, "}×100%=", basis::Ffit(R, 7, 1), "%"});
    rp.book(R"(弯矩提高系数：\\[9pt])");
    rp.book({R"($\frac{M-M_{u0}}{M_{u0}}\times100\%=\frac{)", m_text, "-", mu0_text, "}{", mu0_text, R"(}\times100\%=)", basis::Ffit(R, 7, 1), R"(\%$)"});
    if (R > 40.1f) {
      rp.book(R"($>40\%$不符合粘钢板加固梁的条件！\\[9pt])");
      rp.result({" 弯矩提高系数", basis::Ffit(R, 6, 1), "%>40%, 不符合粘钢板加固梁条件！"});
      return line({"弯矩提高系数", basis::Ffit(R, 6, 1), "%>40%, 不符合粘钢板加固梁条件！"});
    }
    rp.book(R"($\leq 40\%$\\[9pt])");

    // Depth of the compression zone from moments about the soffit, where
    // the plate has no arm (GB50367-2013 (9.2.3-1)). Each term of the
    // number line is a formula of its own.
    rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-1)\\[5pt])");
    rp.book(R"($M=\alpha_1f_{c0}b^,_fx(h-0.5x)+f^,_{y0}A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a$\\[9pt])");
    rp.book(R"(即\\[9pt])");
    // The bar terms of the values; `lead` opens the compression-bar term (a
    // line break after the first line of values).
    auto bar_terms = [&](int arm_a, int arm_b, const char* lead) {
      if (As0p < 0.1f)
        rp.book("$+0$");
      else
        rp.book({lead, F(fy, 4, 0), R"(\times)", F(As0p, 7, 1), R"(\times()", I(h, 4), "-", I(ap, 3), ")$"});
      rp.book({"$+0-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(arm_a, 4), "-", I(arm_b, 4),
               R"()$\\[9pt])"});
    };
    rp.book({"$", F(M, 7, 2), R"(\times10^6=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bf, 4), "x(",
             I(h, 4), "-0.5x)$"});
    bar_terms(h, h - a, R"(\\[9pt]$+)");
    const int w = narrowed ? bf : b;
    const float A = 0.5f * a1 * fc * static_cast<float>(w);
    const float B = -a1 * fc * static_cast<float>(w) * static_cast<float>(h);
    const float C = M * 1.0e6f - fy * As0p * static_cast<float>(h - ap) + fy * As0 * static_cast<float>(a);
    float x = 0;
    if (!solve_depth(A, B, C, ap, h, x)) return no_real_depth(rp);
    report_depth(rp, A, B, C, x, As0p > 0.01f ? ap : 0);
    // The T section is classed by the root itself: a root within the flange
    // below 2a' is a zone within the flange whatever the bars' depth.
    bool second = false;
    if (narrowed) {
      if (x <= static_cast<float>(hf)) {
        rp.result(" x≤h\"f, 属于第一类T形截面");
        rp.book(R"($x\le h^,_f,\ $属于第一类T形截面\\[9pt])");
      } else {
        second = true;
        rp.result(" x>h\"f, 属于第二类T形截面");
        rp.book(R"($x>h^,_f,\ $属于第二类T形截面,\ 重求$x$\\[9pt])");
        rp.book(R"($M=\alpha_1f_{c0}bx(h-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f(h-h^,_f/2)$\\[9pt])");
        rp.book(R"($+f^,_{y0}A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a$\\[9pt])");
        rp.book(R"(即\\[9pt])");
        rp.book(R"(\begin{small})");
        rp.book({"$", F(M, 7, 2), R"(\times10^6=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
                 "x(", I(h, 4), "-x/2)+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bf - b, 4),
                 R"(\times)", I(hf, 4), R"(\times()", I(h, 4), "-", I(hf, 4), R"(/2)+$\\[9pt])"});
        bar_terms(a, 0, "$+");
        rp.book(R"(\end{small})");
        const float A2 = 0.5f * a1 * fc * static_cast<float>(b);
        const float B2 = -a1 * fc * static_cast<float>(b) * static_cast<float>(h);
        const float C2 = C - static_cast<float>(tee_overhang(a1 * fc, b, bf, hf)) * static_cast<float>(h - hf / 2);
        if (!solve_depth(A2, B2, C2, ap, h, x)) return no_real_depth(rp);
        report_depth(rp, A2, B2, C2, x, As0p > 0.01f ? ap : 0);
      }
    }
    // x < 2a' with compression bars (GB50010-2010 6.2.14 in the form of
    // GB50367-2013 9.2.3): the bars do not yield, the plate's area comes from
    // the moments about them. The strain-lag factor is taken at x = 2a', the
    // zone those moments assume (the concrete's force at the bars), which is
    // also the least strain the plate may be counted on for.
    const bool below = branches::below_twice_cover(x, ap, As0p);
    const float x2a = static_cast<float>(2 * ap);
    if (below) {
      flexure::write_below_twice_cover(rp, x, ap);
      rp.book({R"($\psi_{sp}$按$x=2a^,=)", Ifit(2 * ap, 1), R"(mm$计算\\[9pt])"});
      rp.result({" ψsp按x=2a\"=", Ifit(2 * ap, 1), "mm计算"});
    }
    // A depth at or below 0 without compression bars: the equation leaves
    // nothing for the plate to carry.
    if (!below && !(x > 0.0f)) {
      rp.book(R"(求得的受压区高度$x\leq0$,\ 不能按此式设计受拉区粘钢！\\[9pt])");
      rp.result(" 求得的受压区高度x≤0, 不能按此式设计受拉区粘钢！");
      return "求得的受压区高度x≤0, 不能按此式设计受拉区粘钢！";
    }

    // Relative depth on the existing h0 (GB50367-2013 9.2.3, as 405 takes
    // it; a zone of no depth is no over-reinforcement).
    const float h0x = static_cast<float>(limit_depth(h, a));
    const float xi = x / h0x, xifb = 0.85f * m.xib;
    if (x > 0.0f && xi > xifb) {
      rp.result({" ξ>0.85ξb=", F(xifb, 6, 4), ", 取ξ=", F(xi, 6, 4), ",x=", F(x, 7, 1), "mm"});
      rp.book({R"($\xi=x/h_0=)", F(x, 7, 1), "/", F(h0x, 7, 1), "=", F(xi, 5, 3),
               R"(> \xi_{b,f}=0.85\xi_b=0.85\times)", F(m.xib, 5, 3), "=", F(xifb, 6, 4), R"($\\[9pt])"});
      rp.result(" ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。");
      rp.book(R"($\xi>0.85\xi_b$原截面(接近)超筋不能仅在受拉区粘钢板加固。\\[9pt])");
      return "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。";
    }
    if (x > 0.0f) {
      rp.result({" ξ≤0.85ξb=", F(xifb, 6, 4), ", 满足要求。"});
      rp.book({R"($\xi=x/h_0=)", F(x, 7, 1), "/", F(h0x, 7, 1), "=", F(xi, 5, 3),
               R"(\leq \xi_{fb}=0.85\xi_b=0.85\times)", F(m.xib, 5, 3), "=", F(xifb, 6, 4),
               R"(,\ $满足要求。\\[5pt])"});
    }

    // Initial strain and the strain-lag factor (GB50367-2013 9.2.8, 9.2.9,
    // (9.2.3-3)).
    float eps0 = 0;
    const int h0 = h - a;
    if (M0k <= 0.01f) {
      rp.book(R"(不考虑二次受力影响,\ 取$\epsilon_{sp,0}=0.0$\\[9pt])");
      rp.result(" 不考虑二次受力影响, 取εsp0=0.0");
    } else {
      const LagStrain ls = lag_strain(b, h, h0, As0, M0k, m.Es);
      eps0 = ls.eps0;
      write_lag_strain(rp, ls, b, h, h0, As0, M0k, m.Es, false);
    }
    const float xp = below ? x2a : x;  // the depth of the strain-lag factor
    rp.book(below ? R"($\psi_{sp}=\frac{0.8\epsilon_{cu}h/2a^,-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])"
                  : R"($\psi_{sp}=\frac{0.8\epsilon_{cu}h/x-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])");
    float psi = write_lag_factor(rp, "ψsp", "h", below ? "2a\"" : "x", static_cast<float>(h), xp, eps0, fsp, false);
    book_lag_numbers(rp, R"(\indent$=\frac{0.8\times0.0033\times)", static_cast<float>(h), xp, eps0, fsp,
                     psi > 1.0f ? R"(>1$,\ 取$\psi_{sp}=1.0$\\[5pt])" : R"($\\[9pt])");
    if (psi > 1.0f) psi = 1.0f;
    // A factor of 0 or below: the plate would not reach a tensile stress
    // before the concrete crushes; no area can be designed.
    if (!(psi > 0.0f)) {
      rp.book(R"($\psi_{sp}\leq0$,\ 粘贴的钢材达不到受拉应力,\ 不能仅在受拉区粘钢板加固。\\[9pt])");
      rp.result(" ψsp≤0, 粘贴的钢材达不到受拉应力, 不能仅在受拉区粘钢板加固。");
      return "ψsp≤0, 粘贴的钢材达不到受拉应力, 不能仅在受拉区粘钢板加固。";
    }

    // The plate's area by the branch's equation with the plate at a
    // strength f and its strain-lag factor p at that strength: at fsp of
    // t <= 16 mm, and at the next band's (the factor moves with f).
    const bool flange = !below && narrowed && x > static_cast<float>(hf);
    const int bx = narrowed ? bf : b;
    auto area_with = [&](float p, float f) -> float {
      if (below)
        return static_cast<float>(branches::area_about_compression_bars(
            M * 1.0e6, {{static_cast<double>(fy) * As0, static_cast<double>(h0)}}, static_cast<double>(p) * f, h,
            ap));
      if (flange)
        return (a1 * fc * static_cast<float>(b) * x + a1 * fc * static_cast<float>(bf - b) * static_cast<float>(hf) -
                fy * As0 + fy * As0p) / (p * f);
      return (a1 * fc * static_cast<float>(bx) * x - fy * As0 + fy * As0p) / (p * f);
    };
    const float Asp = area_with(psi, fsp);
    if (below) {
      // Moments about the compression bars (GB50010-2010 6.2.14): the
      // existing bars at h0, the plate at the soffit.
      rp.book(R"(对受压钢筋合力点起矩，得：\\[5pt])");
      rp.book(R"($A_{sp}=\frac{M-f_{y0}A_{s0}(h_0-a^,)}{\psi_{sp}f_{sp}(h-a^,)}$\\[9pt])");
      const float t1 = fy * As0 * static_cast<float>(h0 - ap);
      const float den = psi * fsp * static_cast<float>(h - ap);
      rp.book({R"(\indent$=\frac{)", F(M, 7, 2), R"(\times10^6-)", F(fy, 4, 0), R"(\times)", F(As0, 7, 1),
               R"(\times()", I(h0, 4), "-", I(ap, 4), R"()}{)", F(psi, 7, 3), R"(\times)", F(fsp, 4, 0), R"(\times()",
               I(h, 4), "-", I(ap, 4), R"()}$\\[9pt])"});
      rp.book({R"(\indent$=\frac{)", F(M, 7, 2), R"(\times10^6-)", F(t1 / 1.0e6f, 7, 2), R"(\times10^6}{)",
               F(den, 12, 0), "}=", F(Asp, 7, 2), R"(mm^2$\\[9pt])"});
      rp.result({" Asp=[M-Fy0×As0×(h0-a\")]/[ψsp×Fsp×(h-a\")]=", F(Asp, 7, 1), "mm^2"});
    } else {
      rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-2)\\[5pt])");
      if (flange) {
        rp.book(R"($A_{sp}=\frac{\alpha_1f_{c0}bx+\alpha_1f_{c0}(b^,_f-b)h^,_f-f_{y0}A_{s0}+f^,_{y0}A^,_{s0}+f^,_{sp}A^,_{sp}}{\psi_{sp}f_{sp}}$\\[9pt])");
        // (the depth to the places the area, a difference of forces some
        // hundred times larger, needs)
        rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
                 basis::Fline(x, 7, 1, a1 * fc * b / (psi * fsp), Asp, 2), "+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-", Ifit(b, 3),
                 R"()\times)", Ifit(hf, 3), "-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "}{", F(psi, 7, 3), R"(\times)",
                 F(fsp, 4, 0), R"(}$\\[9pt])"});
        rp.book({R"(\indent$+\frac{)", F(fy, 4, 0), R"(\times)", F(As0p, 7, 1), "}{", F(psi, 7, 3), R"(\times)",
                 F(fsp, 4, 0), R"(}$\\[9pt])"});
        rp.result(" Asp=(α1×fc0×b×x+α1×fc0×(b\"f-b)×h\"f-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)");
      } else {
        rp.book(narrowed
                    ? R"($A_{sp}=\frac{\alpha_1f_{c0}b^,_fx-f_{y0}A_{s0}+f^,_{y0}A^,_{s0}+f^,_{sp}A^,_{sp}}{\psi_{sp}f_{sp}}$\\[9pt])"
                    : R"($A_{sp}=\frac{\alpha_1f_{c0}bx-f_{y0}A_{s0}+f^,_{y0}A^,_{s0}+f^,_{sp}A^,_{sp}}{\psi_{sp}f_{sp}}$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bx, 4), R"(\times)",
                 basis::Fline(x, 7, 1, a1 * fc * bx / (psi * fsp), Asp, 2), "-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "+", F(fy, 4, 0), R"(\times)", F(As0p, 7, 1),
                 "}{", F(psi, 7, 3), R"(\times)", F(fsp, 4, 0), R"(}$\\[9pt])"});
        rp.result(narrowed ? " Asp=(α1×fc0×b\"f×x-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)"
                           : " Asp=(α1×fc0×b×x-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)");
      }
      rp.book({R"(\indent$=)", F(Asp, 7, 2), R"(mm^2$\\[9pt])"});
    }
    (void)second;
    lines::write_next_band_area(rp, in.steel, next_band_area(in.steel, [&](double f) {
                                  const float fn = static_cast<float>(f);
                                  const float p = std::min(1.0f, static_cast<float>(printed_lag_factor(
                                                                     static_cast<float>(h), xp, eps0, fn)));
                                  return p > 0.0f ? area_with(p, fn) : 0.0f;
                                }),
                                "A_{sp2}");  // (its own name: A_sp is the t <= 16 mm plate's)
    // The branch taken leads the summary where it is x < 2a'.
    const std::string branch = below ? flexure::below_twice_cover_brief(x, ap) + "," : std::string();
    rp.result({" ", branch, "Mu0=", F(Mu0k, 7, 1), "kN·m,提高", F(R, 5, 1), "%,受拉钢板Asp=", F(Asp, 7, 1), "mm^2"});
    return line({branch, "Mu0=", F(Mu0k, 7, 1), "kN·m,提高", F(R, 5, 1), "%,受拉钢板Asp=", F(Asp, 7, 1), "mm^2"});
  };
  finish(rp, run(), 1);  // one squeeze: the gap after "Mu0="
}

}  // namespace qov::steel
