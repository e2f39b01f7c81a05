#include "methods/prestress/qovb302.h"

#include <algorithm>
#include <cmath>

#include "basis/kernel_lines.h"
#include "basis/bars.h"
#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "methods/prestress/tie_lines.h"

namespace qov::prestress {

using namespace qov::basis;

void QOVB302(Report& rp, const int& CODE, const std::string& NAME, const SaggingTieBeam& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap2 = in.IAB;
  const int ap = in.IAP, n = in.KS;
  const float As = in.AS, Asp = in.ASB, M2 = in.XM2;
  const float fcu = static_cast<float>(in.IC0);
  const float fc = GETFC(rp, fcu);
  const float fy = GETFY(in.IS0);
  const int h0 = h - a;
  const int hp = h + ap;
  const float fpy = GETFY(in.ISS);
  const float a1 = alpha_1(in.IC0);
  const float hff = static_cast<float>(hf);
  const float M6 = 1.0e6f;

  book_head(rp, CODE, NAME, "普通钢筋下撑式拉杆预应力加固梁正截面承载力设计", b, h, bf, hf, 0, a,
            ap, Asp);
  // h up to 9999 and a_p up to 1000 mm: a tendon depth beyond the I4 that
  // prints it is no beam this method treats.
  if (!prints(static_cast<long long>(hp), 4)) return stop(rp, beyond_output("预应力钢筋重心至梁顶的距离hp", hp));

  basis::book_tee_section(rp, b, h, bf, hf);
  book_grades(rp, in.IC0, in.IS0);
  {
    // (the existing bars as every line below names them, A_s0 and A'_s0)
    basis::NamedReport named(rp, basis::BarNames::existing0);
    book_bars(named, As, Asp, a, ap2);
  }
  rp.book({R"(\>梁计算跨度：\ $l_0=)", I(in.LH0, 5), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用钢筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book({R"(\>预应力钢筋根数：\ $n=)", I(n, 2), R"($\\)"});
  rp.book({R"(\>预应力钢筋重心至梁底的距离：\ $a_p=)", I(ap, 4), R"(mm$\\)"});
  rp.book({R"(\>预应力钢筋重心至梁顶的距离：\ $h_p=h+a_p=)", I(hp, 6), R"(mm$\\)"});
  rp.book({R"(\>预应力控制应力程度：\ )", F(in.SSP, 5, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  book_non_seismic(rp);
  rp.book({R"(\>加固后弯矩设计值:\ $ M=)", F(M2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\)");
  // (each strength and factor under the name the lines substitute)
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$,\ 受压区混凝土矩形应力图系数$\alpha_{10}=)",
           F(a1, 4, 2), R"($,\ $\alpha_1=)", F(a1, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_{y0}=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}=)", F(fpy, 5, 0), R"(N/mm^2$,\ 强度标准值$f_{ptk}=)",
           I(in.ISS, 4), R"(N/mm^2$\\)"});
  rp.result({" b=", I(b, 5), "mm, h0=", I(h0, 5), "mm, hp=", I(hp, 5), "mm, a\"=", I(ap2, 3), "mm; As0=", F(As, 7, 1),
             "; A\"s0=", F(Asp, 7, 1), "mm^2; Fy0=", F(fy, 4, 0), "; F\"y0=", F(fy, 4, 0), "; Fc0=", basis::Fstr(fc, 4, 1),
             "MPa; α10=", F(a1, 4, 2), "; α1=", F(a1, 4, 2), "; M=", F(M2, 9, 2), "kN·m"});

  // The existing beam.
  rp.book(R"(六、计算\\)");
  rp.book(R"(原梁承载力\\[9pt])");
  rp.book({"$h_0=h-a_s=", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  const float asmax = ALFSMAX(fcu, in.IS0);
  const float xib = CKMAX(fcu, in.IS0);
  // (the limits' line once: the existing beam's capacity writes it for a
  // rectangle)
  if (!basis::mu0_states_limits(b, bf)) rp.result({" αsmax=", F(asmax, 6, 3), "; ξb=", F(xib, 6, 3)});
  int web = 0, over = 0, gb = 0;
  float x0 = 0.0f, Mu0 = 0.0f;
  const int u0 = 0;
  {
    // (the existing zone x_0 apart from the strengthened beam's x, the bars
    // and the concrete under the existing member's names)
    basis::NamedReport named(rp, basis::BarNames::plain, &basis::existing_zone_names());
    BMMU0(named, false, a, ap2, b, h, bf, u0, hff, in.IC0, in.IS0, web, over, gb, As, Asp, fc, x0, Mu0,
          basis::BarNames::existing0_fc0);
  }
  if (over > 0) {
    rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
    rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    finish(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    return;
  }
  const float M = M2 * M6;
  if (M > 2.5f * Mu0) {
    rp.book({"M＞2.5×Mu0=2.5×", F(Mu0 / M6, 9, 2), R"(kN·m，不宜用此法提高梁的受弯承载力。\\[9pt])"});
    rp.result({" M＞2.5×Mu0=2.5×", F(Mu0 / M6, 9, 2), "kN·m，不宜用此法提高梁的受弯承载力"});
  }

  if (hp <= 0) {
    // The tie at or above the beam top has no lever arm about the top face.
    const char* why = "预应力钢筋重心不在梁顶以下，不能计算！";
    rp.book(line({why, R"(\\[9pt])"}));
    rp.result(line({" ", why}));
    finish(rp, why);
    return;
  }
  const char* const kRoot = "根号下小于0,不能求解！可能是作用弯矩太大。";
  auto no_root = [&] {
    rp.book(line({kRoot, R"(\\[9pt])"}));
    rp.result(line({" ", kRoot}));
    finish(rp, kRoot);
  };
  // x = hp [1 - sqrt(R)] of a compression zone `w` wide (the first-class T
  // and the rectangle).
  const float Ms = fy * Asp * static_cast<float>(hp - ap2);
  const float Mt = fy * As * static_cast<float>(hp - h0);
  auto radicand = [&](int w) {
    return 1.0f - 2.0f * (M - Ms + Mt) / (a1 * fc * w * static_cast<float>(hp) * hp);
  };
  // The end of a line that works out the depth: a root below zero is no
  // depth, the line names the branch x < 2a' it leads to (as the summary does).
  // Without compression bars a root below zero is said as "<=0": the zone
  // is taken at nought below.
  const bool top_bars = Asp > 0.01f;
  auto depth_end = [&](float x, bool book) {
    return basis::flexure::depth_end(x, line({F(x, 7, 1), "mm"}), ap2, top_bars, book);
  };
  auto book_x = [&](int w, float x) {
    rp.book({"$x=", I(hp, 4), R"(\times[1-$\\[9pt])"});
    rp.book({R"($\sqrt{1-\frac{2[)", basis::Ffit(M2, w == bf ? 12 : 7, 2), R"(\times10^6-)", F(fy, 4, 0),
             R"(\times)", F(Asp, 7, 1), R"(\times()", I(hp, 4), "-", I(ap2, 4), ")+", F(fy, 4, 0),
             R"(\times)", F(As, 7, 1), R"(\times()", I(hp, 4), "-", I(h0, 4), ")]}{", F(a1, 4, 2),
             R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(w, 4), R"(\times)", I(hp, 4), R"(^2}}]$\\[9pt])"});
    rp.book({"$", depth_end(x, true), R"($\\[9pt])"});
  };
  const char* const kEstimate = R"(据GB50367-2013式(7.3.1-1)估算预应力筋的截面积\\[9pt])";

  float x = 0.0f, dM = 0.0f;
  const bool flanged = b < bf;
  bool second_class = false;
  if (flanged) {
    // The kind follows from the depth equation itself (GB50010-2010 6.2.11,
    // with the moments about the tie the depth is found from): the zone of
    // the first kind, a rectangle b'f wide, ending within the flange. A
    // test of the flange's moment alone would leave out the bars' terms
    // and call a zone deeper than h'f the first kind.
    rp.book(R"(先按第1类T形梁(宽度为$b^,_f$的矩形截面)求$x$,\ 以$x$与$h^,_f$判断T形梁类别(GB50010-2010第6.2.11条)\\[9pt])");
    rp.book(R"($x=h_p[1-\sqrt{1-\frac{2[M-f^,_{y0}A^,_{s0}(h_p-a^,)+f_{y0}A_{s0}(h_p-h_0)]}{\alpha_1f_{c0}b^,_fh_p^2}}]$\\[9pt])");
    const float R = radicand(bf);
    // No root over b'f: no zone of the whole depth hp carries M, the
    // second kind's narrower web none either.
    if (R <= 0.0f) {
      no_root();
      return;
    }
    x = static_cast<float>(hp) * (1.0f - std::sqrt(R));
    book_x(bf, x);
    if (x <= hff) {
      rp.book({R"($x\leq h^,_f=)", I(hf, 3), R"(mm$,\ 属第1类T形梁\\[9pt])"});
      rp.result({" x≤h\"f=", I(hf, 3), "mm, 属第1类T形梁"});
    } else {
      second_class = true;
      rp.book({R"($x>h^,_f=)", I(hf, 3), R"(mm$,\ 属第2类T形梁,\ 重新求$x$\\[9pt])"});
      // (the pass that finds x again on a line of its own, after the value
      // it sets aside)
      rp.result({" x=", F(x, 7, 1), "mm>h\"f=", I(hf, 3), "mm, 属第2类T形梁"});
      rp.result(" 重新求x");
      rp.book(R"(\begin{small})");
      rp.book(R"($x=h_p[1-\sqrt{1-\frac{2[M-\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-0.5h^,_f)-f^,_{y0}A^,_{s0}(h_p-a^,)+f_{y0}A_{s0}(h_p-h_0)]}{\alpha_1f_{c0}bh_p^2}}]$\\[9pt])");
      const float Mfl = a1 * fc * (bf - b) * hff * (hp - hff / 2.0f);
      rp.book(R"(其中$\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-0.5h^,_f)$\\[9pt])");
      rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), "(", I(bf, 4), "-", I(b, 4),
               R"()\times)", I(hf, 3), R"(\times()", I(hp, 4), "-", I(hf, 3), "/2)=", basis::Ffit(Mfl, 12, 0),
               R"($\\[9pt])"});
      rp.result(" 其中α1×Fc0×(b\"f-b)×h\"f×(hp-0.5h\"f)");
      rp.result({" =", F(a1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×(", I(bf, 4), "-", I(b, 4), ")×", I(hf, 3),
                 "×(", I(hp, 4), "-", I(hf, 3), "/2)=", basis::Ffit(Mfl, 12, 0)});
      rp.book({R"($f^,_{y0}A^,_{s0}(h_p-a^,)=)", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()",
               I(hp, 4), "-", I(ap2, 4), ")=", basis::Ffit(Ms, 12, 1), R"($\\[9pt])"});
      const float R2 = 1.0f - 2.0f * (M - Mfl - Ms + Mt) / (a1 * fc * b * static_cast<float>(hp) * hp);
      if (R2 <= 0.0f) {
        rp.book(R"(\end{small})");
        no_root();
        return;
      }
      x = static_cast<float>(hp) * (1.0f - std::sqrt(R2));
      rp.book({"$x=", I(hp, 4), R"(\times[1-$\\[9pt])"});
      rp.book({R"($\sqrt{1-\frac{2[)", basis::Ffit(M2, 7, 2), R"(\times10^6-)", basis::Ffit(Mfl, 12, 0), "-", basis::Ffit(Ms, 12, 1),
               "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(hp, 4), "-", I(h0, 4),
               ")]}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
               I(hp, 4), R"(^2}}]$\\[9pt])"});
      rp.book(R"(\end{small})");
      rp.book({"$", depth_end(x, true), R"($\\[9pt])"});
    }
  } else {
    rp.book(R"($x=h_p[1-\sqrt{1-\frac{2[M-f^,_{y0}A^,_{s0}(h_p-a^,)+f_{y0}A_{s0}(h_p-h_0)]}{\alpha_1f_{c0}bh_p^2}}]$\\[9pt])");
    const float R = radicand(b);
    if (R <= 0.0f) {
      no_root();
      return;
    }
    x = static_cast<float>(hp) * (1.0f - std::sqrt(R));
    book_x(b, x);
  }

  {
    const float xlim = 0.85f * xib * h0;
    const float two_a = 2.0f * ap2;
    // The depth is tested against its limit first: a zone beyond
    // 0.85 xi_b h0 is refused even below 2a' (the branch about the
    // compression bars takes the bars at full strength, which such a zone
    // does not give; 303 holds it there).
    const NoZone none = no_zone(x, Asp, M, Mu0);
    if (about_compression_bars(x, ap2, Asp, xlim)) {
      // The compression bars do not yield: x is taken as 2a', the moment of
      // the existing bars about the compression bars (GB50010-2010 6.2.14).
      if (flanged) {
        // (a root below zero is no depth: said as the branch it leads to)
        if (x < 0.0f) {
          rp.result({" 算出的x", depth_end(x, false), ", 取x=2a\"=", F(two_a, 7, 2), "mm"});
          rp.book({"算出的$x", depth_end(x, true), R"(,\ $取$x=2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
        } else {
          rp.result({" 算出的x=", basis::Ffit(x, 6, 1), "mm, 取x=2a\"=", F(two_a, 7, 2), "mm"});
          rp.book({"算出的$x=", basis::Ffit(x, 6, 1), R"(mm,\ $取$x=2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
        }
      } else {
        rp.book({R"($x<2a^,=)", I(2 * ap2, 3), R"(mm$\\[9pt])"});
        rp.result({" x", x < 0.0f ? std::string() : "=" + basis::Ffit(x, 5, 1), "<2a\"=", I(2 * ap2, 3), "mm"});
        rp.book({R"(取$x=2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
      }
      x = two_a;
    } else if (none != NoZone::None) {
      // No compression bars and no zone: up to Mu0 the zone is taken at
      // nought (y'0 = 0) and the beam needs no tie; above it the tie lies
      // above the existing zone's resultant.
      if (none == NoZone::TieAboveZone) {
        rp.book(line({"$x", depth_end(x, true), "$,\\ ", kTieAboveZone, R"(\\[9pt])"}));
        rp.result(line({" x=hp×(1-√R)", depth_end(x, false), ", ", kTieAboveZone}));
        finish(rp, kTieAboveZone);
        return;
      }
      rp.book(R"($x\leq0$,\ 取$x=0$\\[9pt])");
      rp.result(" x=hp×(1-√R)≤0, 取x=0");
      x = 0.0f;
    } else if (x > xlim) {
      rp.book({R"($x>0.85\xi_bh_0=0.85\times)", F(xib, 5, 3), R"(\times)", I(h0, 4), "mm=",
               F(xlim, 6, 1), R"(mm$\\[9pt])"});
      rp.book({"算得$x=", F(x, 6, 1), R"(mm,\ $不符合要求，不能用此法加固\\[9pt])"});
      rp.result({" 算得x=", F(x, 6, 1), "mm,不符合要求，不能用此法加固"});
      finish(rp, line({"算得x=", F(x, 6, 1), "mm>0.85ξb,不符合要求，不能用此法加固"}));
      return;
    } else {
      rp.book({R"($x\leq0.85\xi_bh_0=0.85\times)", F(xib, 5, 3), R"(\times)", I(h0, 4), "mm=",
               F(xlim, 6, 1), R"(mm$\\[9pt])"});
      rp.result({" x=", F(x, 6, 1), " mm; ξ=", F(x / static_cast<float>(h0), 5, 3)});
    }
    // The existing bars' moment about the same point, y'0 = 0.5 x, in both
    // kinds: at x = h'f the two kinds have the same depth and give the same
    // tie, which then grows with M across the boundary.
    const float y0 = 0.5f * x;
    if (!second_class)
      rp.book({R"(求受压区形心至截面上边缘的距离$y^,_0=0.5x=)", F(y0, 7, 1), R"(mm$\\[9pt])"});
    else
      rp.book({R"(与第1类T形梁取同一力矩点,\ $y^,_0=0.5x=)", F(y0, 7, 1), R"(mm$\\[9pt])"});
    rp.result({" y'0=0.5x=", F(y0, 7, 1), "mm"});
    rp.book(R"($\Delta M=M-f_{y0}A_{s0}(h_0-y^,_0)$\\[9pt])");
    dM = M - fy * As * (static_cast<float>(h0) - y0);
    // (y'0 to the places the difference of moments needs)
    const std::string y0_text = basis::Fline(y0, 7, 1, fy * As / M6, dM / M6, 2);
    rp.book({R"(\indent$=)", F(M2, 12, 2), R"(\times10^6-)", F(fy, 4, 0), R"(\times)", F(As, 7, 1),
             R"(\times()", I(h0, 4), "-", y0_text, ")=", F(dM / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
    // (a difference of moments of a deep beam with large bars, down to
    // -fy As0 h0 = -435 x 99999 x 10998 N mm, in the columns it needs)
    rp.result({" △M=M-Fy0×As0×(h0-y'0)=", F(M2, 9, 2), "-", F(fy, 4, 0), "×", F(As, 7, 1), "×(", I(h0, 4), "-",
               y0_text, ")/10^6=", basis::Ffit(dM / M6, 9, 2), "kN·m"});
    rp.book(kEstimate);
  }

  if (M <= Mu0) {
    rp.book({R"(原梁能承担弯矩$M_u=)", F(Mu0 / M6, 12, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩 Mu0=", F(Mu0 / M6, 12, 1), "kN·m>作用弯矩，不必加固！"});
    finish(rp, line({"原梁能承担弯矩 Mu=", F(Mu0 / M6, 12, 1), "kN·m>作用弯矩，不必加固！"}));
    return;
  }

  // GB50367-2013 (7.3.1-1) with eta = 0.8 and h02 = hp.
  const float Ap_est = dM / (fpy * 0.8f * static_cast<float>(hp));
  rp.book({R"($A_{p,est}=\frac{\Delta M}{f_{py}\eta h_{02}}=\frac{)", F(dM / M6, 12, 2), R"(\times10^6}{)",
           F(fpy, 5, 0), R"(\times0.8\times)", I(hp, 4), "}=", basis::Ffit(Ap_est, 7, 1), R"(mm^2$\\[9pt])"});
  // The area for a moment of tens of thousands of kN m in full.
  rp.result({" 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=", basis::Ffit(Ap_est, 9, 2), "mm^2"});
  const float dN = fpy * Ap_est;
  // (the tie force of a beam metres deep and wide in the columns it needs)
  rp.book({R"($\Delta N=f_{py}A_{p,est}=)", F(fpy, 5, 0), R"(\times)", basis::Ffit(Ap_est, 12, 2), "=",
           basis::Ffit(dN, 11, 0), R"(N$\\[9pt])"});
  const float scon = in.SSP * static_cast<float>(in.ISS);
  rp.book({R"($\sigma_{con}=)", F(in.SSP, 4, 2), "f_{ptk}=", F(in.SSP, 4, 2), R"(\times)", I(in.ISS, 4),
           "=", F(scon, 6, 1), R"(N/mm^2$\\[9pt])"});
  const float b1fpy = 0.8f * fpy;
  rp.book({R"($\beta_1f_{py}=0.8\times)", F(fpy, 4, 0), "=", F(b1fpy, 9, 1), R"(N/mm^2$\\[9pt])"});
  const float scmin = std::min(scon, b1fpy);
  rp.book({R"($\sigma_{c,min}=min(\sigma_{con},\ \beta_1f_{py})=)", F(scmin, 7, 2), R"(N/mm^2$\\[9pt])"});
  const float sl = 0.05f * scon;
  rp.book({R"($\sigma_l=\sigma_{l4}=0.05\sigma_{con}=0.05\times)", F(scon, 6, 1), "=", F(sl, 6, 2),
           R"(N/mm^2$\\[9pt])"});
  const float Apt = dN / (scmin - sl);
  rp.book({R"($A_{pt}=\frac{\Delta N}{\sigma_{c,min}-\sigma_l}=\frac{)", basis::Ffit(dN, 9, 0), "}{", F(scmin, 6, 2),
           "-", F(sl, 6, 2), "}=", basis::Ffit(Apt, 7, 1), R"(mm^2$\\[9pt])"});
  const int nb = n > 0 ? n : 2;
  const int d = IFINDSD(rp, Apt / static_cast<float>(nb));
  if (d <= 40) {
    const float Ap_sel = static_cast<float>(nb * bar_area_of(d));
    // The bar sign in math mode: the book's text fonts have no phi.
    rp.book({R"(可配2$\phi$)", I(d, 2), R"(mm钢筋,\ $A_p=)", F(Ap_sel, 9, 1), R"(mm^2$\\[9pt])"});
    rp.result({" 可配2φ", I(d, 2), "mm钢筋, Ap=", F(Ap_sel, 9, 1), "mm^2"});
    // (a root below zero, or any depth below 2a', is held at 2a' above: the
    // summary gives the depth taken, never the root)
    const std::string depth = line({"x=", F(x, 7, 1)});
    finish(rp, line({depth, "mm,Ap=", F(Apt, 9, 1), "mm^2,可配2φ", I(d, 2), ",Ap=", F(Ap_sel, 9, 1), "mm^2"}));
  } else {
    // No pair of bars up to 40 mm carries the force: the area is answered
    // and the engineer told what lowers it (a deeper tie lengthens the
    // lever hp; a higher grade raises sigma_c,min up to 0.8 fpy) or what
    // carries it instead.
    const char* const kNoPair = "两根直径40mm的钢筋不足，可加大拉杆至梁底的距离ap、提高拉杆钢筋强度等级，或改用预应力钢绞线拉杆";
    rp.book({R"(所需钢筋面积,\ $A_p=)", F(Apt, 9, 1), R"(mm^2$\\[9pt])"});
    rp.book(line({kNoPair, R"(\\[9pt])"}));
    rp.result({" 所需钢筋面积, Ap=", F(Apt, 9, 1), "mm^2"});
    rp.result(line({" ", kNoPair}));
    finish(rp, line({"所需钢筋面积,Ap=", F(Apt, 9, 1), "mm^2,两根直径40mm的钢筋不足"}));
  }
}

}  // namespace qov::prestress
