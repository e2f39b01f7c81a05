#include "methods/frp/qovc505.h"

#include <algorithm>
#include <cmath>

#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "book/texzdcfig.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/finish_book.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kClause = "据《混凝土结构加固设计规范》GB50367-2013第10.4.2条";

void echo_input(Report& rp, const ConfinedColumnInput& in, bool circle, float fy, float fc0) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (circle) {
    rp.book({R"(\hspace{4em}\=\ 柱截面直径：\ $D=)", I(in.IH, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
    rp.book({R"(\>柱截面高度： \ $h=)", I(in.IH, 4), R"(mm$\\)"});
    rp.book({R"(\>圆角半径：\ $r=)", I(in.IRS, 4), R"(mm$\\)"});
  }
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  // (the bars in compression, under the name the ratio and the capacity give them)
  rp.book({R"(\>纵筋截面面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 纤维复合材弹性模量：\ $E_f=)", I(in.IEF, 8), R"(N/mm^2$\\)"});
  rp.book({R"(\>纤维复合材有效拉应变：\ $\epsilon_{fe}=)", F(in.EPSF, 7, 4), R"($\\)"});
  rp.book({R"(\>纤维复合材单层厚度：\ $t_{f}=)", F(in.TF, 7, 3), R"(mm$\\)"});
  rp.book({R"(\>纤维复合材层数：\ $n_{f}=)", I(in.NH, 2), R"($\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 静力作用\\)");
  rp.book(std::abs(in.EPSF - 0.0035f) <= 0.0005f ? R"(\>重要结构构件\\)" : R"(\>一般结构构件\\)");
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗压强度$f^,_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
}

// A stop: its reason in the book, the result file and the status line.
void stop(Report& rp, const std::string& book, const std::string& result, const std::string& brief) {
  rp.book(book + R"(\\[9pt])");
  rp.result(result);
  finish_book(rp, brief, 3);
}

}  // namespace

void QOVC505(Report& rp, const std::string& NAME, const ConfinedColumnInput& in) {
  const int b = in.IB, h = in.IH, r = in.IRS, nf = in.NH;
  const bool circle = b == 0;
  // The slenderness takes the diameter, or the shorter side of a rectangle.
  const int D = circle ? h : std::min(b, h);
  const float tf = in.TF, As = in.ASB, Ef = static_cast<float>(in.IEF), eps = in.EPSF;

  // 1. Materials.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float fy = GETFY(in.ISS);
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float bc = in.IC0 <= 50 ? 1.0f : 1.0f - 0.00667f * static_cast<float>(in.IC0 - 50);

  // 2. Head, figure and input.
  book::TEXHEAD2(rp, year, month, day, 507, book::Standards::Strengthening, NAME,
                 gb_pad("粘纤维复合材法加固轴压柱正截面承载力复核", 70));
  if (circle)
    book::TEXZDCFIG(rp, 0, h, 0, h, 0);
  else
    book::TEXFIGCG(rp, book::ColumnFigure::FibreWrap, 8, b, h);
  echo_input(rp, in, circle, fy, fc0);
  if (circle)
    rp.result({" 柱截面直径：D=", I(h, 4), "mm"});
  else
    rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; 圆角半径r=", I(r, 3), "mm"});
  rp.result({" 钢筋抗压强度设计值 Fy=", F(fy, 5, 0), " N/mm^2"});
  // (what the ratios and the confining stress substitute, under their names
  // there: the bars, the wrap and the strength factor beta of the concrete)
  rp.result({" A\"s=", F(As, 7, 1), "mm^2; Ef=", I(in.IEF, 8), "N/mm^2, εf=", F(eps, 7, 4), ", tf=", F(tf, 5, 3),
             "mm, nf=", I(nf, 2), "; β=", F(bc, 4, 2)});

  // A corner radius past half the rectangle's smaller side leaves no section
  // to round (the core's area and k_c take b - 2r and h - 2r).
  if (!circle && !basis::corner_radius_fits(b, h, r)) {
    const std::string why = basis::corner_radius_past_half(r, "圆角半径");
    stop(rp, why, " " + why, why);
    return;
  }

  // 3. GB50367-2013 10.4.2: slenderness, and for a rectangle its long side
  // and the ratio of its sides.
  rp.book(R"(1、判断构件长细比和截面高、高宽比条件\\[9pt])");
  const float lambda = static_cast<float>(in.LH0) / static_cast<float>(D);
  if (!prints(lambda, 6, 1)) return stop(rp, beyond_output("长细比l0/" + std::string(circle ? "D" : "b"), lambda));
  const char* side = circle ? "D" : "b";
  // Printed to the places that show it beside its limit (14.03 > 14, not "14.0").
  const int places = basis::places_apart(lambda, circle ? 12.0 : 14.0, 1);
  const std::string ratio = basis::Ffit(lambda, 5 + places, places);
  rp.result({" 长细比l0/", side, "=", I(in.LH0, 7), "/", I(D, 4), "=", ratio});
  rp.book({"长细比$l_0/", side, "=", I(in.LH0, 7), "/", I(D, 4), "=", ratio, R"($\\[9pt])"});
  const int longer = std::max(b, h);
  const bool allowed = circle ? lambda <= 12.0f
                              : lambda <= 14.0f && longer <= 600 &&
                                    static_cast<float>(longer) / static_cast<float>(D) <= 1.5f;
  if (!allowed) {
    rp.book({kClause, R"(,\ 不能进行环向约束加固\\[9pt])"});
    rp.result({" ", kClause, ", 不能进行环向约束加固"});
    finish_book(rp, " 据《砼加固规范》GB50367-2013第10.4.2条, 不能进行环向约束加固", 3);
    return;
  }
  rp.book({kClause, R"(,\ 可进行环向约束加固\\[9pt])"});

  // 4. GB50367-2013 (10.4.3-2): sigma_l = 0.5 beta_c k_c rho_f E_f eps_fe.
  rp.book(R"(2、承载力验算\\[9pt])");
  rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(10.4.3-2)\\[9pt])");
  rp.book(R"($\sigma_l=0.5\beta_ck_c\rho_fE_f\epsilon_{fe}$\\[9pt])");
  rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(10.4.4-1)\\[9pt])");

  // 5. Confined core, bar ratio and the shape factor k_c (10.4.4).
  float Acor = 0, rhos = 0, kc = 0;
  if (circle) {
    Acor = 0.7854f * static_cast<float>(D) * static_cast<float>(D);
    rhos = As / Acor;
    kc = 0.95f;
    rp.book({R"($A_{cor}=0.25\pi D^2=0.25\pi \times)", I(D, 4), "^2=", F(Acor, 11, 0), R"(mm^2$\\[9pt])"});
    rp.book({R"($\rho_s=\frac{A^,_s}{0.25\pi D^2}=\frac{)", F(As, 7, 1), R"(}{0.25\pi \times)", I(D, 4),
             "^2}=", F(rhos, 6, 4), R"($\\[9pt])"});
    rp.book(R"($k_c=0.95$\\[9pt])");
    rp.result({" Acor=0.25πD^2=0.25π×", I(D, 4), "^2=", F(Acor, 11, 0), "mm^2"});
    rp.result({" ρs=A\"s/(0.25πD^2)=", F(As, 7, 1), "/(0.25×3.1416×", I(D, 4), "^2)=", F(rhos, 6, 4)});
    rp.result(" kc=0.95");
  } else {
    const float bh = static_cast<float>(static_cast<long long>(b) * h);
    Acor = basis::chamfered_column_area(b, h, r);
    rhos = As / bh;
    rp.book({R"($A_{cor}=bh-(4-\pi)r^2=)", I(b, 5), R"(\times)", I(h, 5), R"(-(4-\pi)\times)", I(r, 3), "^2=",
             F(Acor, 11, 0), R"(mm^2$\\[9pt])"});
    rp.book({R"($\rho_s=\frac{A^,_s}{bh}=\frac{)", F(As, 7, 1), "}{", I(b, 5), R"(\times)", I(h, 5), "}=",
             F(rhos, 6, 4), R"($\\[9pt])"});
    rp.result({" Acor=b×h-(4-π)r^2=", I(b, 5), "×", I(h, 5), "-(4-π)×", I(r, 3), "^2=", F(Acor, 11, 0),
               "mm^2"});
    rp.result({" ρs=A\"s/(b×h)=", F(As, 7, 1), "/(", I(b, 4), "×", I(h, 4), ")=", F(rhos, 6, 4)});
    // The core left inside the rounded corners and outside the bars must
    // be positive for the factor to mean anything.
    const float den = 3.0f * Acor * (1.0f - rhos);
    if (!(den > 0.0f)) {
      stop(rp, R"(圆角半径或纵筋面积过大，$A_{cor}(1-\rho_s)\leq 0$，无法计算！)",
           " 圆角半径或纵筋面积过大，Acor×(1-ρs)≤0，无法计算！", "圆角半径或纵筋面积过大，无法计算！");
      return;
    }
    const float sb = static_cast<float>(b - 2 * r), sh = static_cast<float>(h - 2 * r);
    kc = 1.0f - (sb * sb + sh * sh) / den;
    // A corner radius beyond half the side leaves a core too small for the
    // shape factor to mean anything: kc of -1 and below is beyond the method.
    if (!prints(kc, 5, 3)) return stop(rp, beyond_output("kc", kc));
    rp.book(R"($k_c=1-\frac{(b-2r)^2+(h-2r)^2}{3A_{cor}(1-\rho_s)}$\\[9pt])");
    rp.book({R"($k_c=1-\frac{()", I(b, 4), R"(-2\times)", Ifit(r, 2), ")^2+(", I(h, 4), R"(-2\times)", Ifit(r, 2),
             R"()^2}{3\times)", F(Acor, 11, 0), R"(\times(1-)", F(rhos, 6, 4), ")}=", F(kc, 5, 3),
             R"($\\[9pt])"});
    rp.result(" kc=1-[(b-2r)^2+(h-2r)^2]/[3Acor×(1-ρs)]");
    rp.result({" =1-[(", I(b, 4), "-2×", Ifit(r, 2), ")^2+(", I(h, 4), "-2×", Ifit(r, 2), ")^2]/[3×", F(Acor, 11, 0),
               "×(1-", F(rhos, 6, 4), ")]=", F(kc, 5, 3)});
  }
  rp.book(R"(绕丝围束内原柱截面混凝土面积\\[9pt])");

  // 6. Volume ratio of the wrap (10.4.4-2, 10.4.4-3).
  const float rhof = circle ? 4.0f * static_cast<float>(nf) * tf / static_cast<float>(D)
                            : 2.0f * static_cast<float>(nf) * tf * static_cast<float>(b + h) / Acor;
  // A ratio of 100 % and more (several thick layers on a small column) is
  // beyond the method: it stops before the ratio's lines.
  if (!prints(100.0f * rhof, 6, 3)) return stop(rp, beyond_output("ρf/%", 100.0f * rhof));
  if (circle) {
    rp.book({R"($\rho_f=\frac{4n_ft_f}{D}=\frac{4\times)", I(nf, 2), R"(\times)", F(tf, 5, 3), "}{", I(D, 4),
             "}=", F(100.0f * rhof, 6, 3), R"(\%$\\[9pt])"});
    rp.result({" ρf=4nf×tf/D=4×", I(nf, 2), "×", F(tf, 5, 3), "/", I(D, 4), "=", F(100.0f * rhof, 6, 3), "%"});
  } else {
    rp.book({R"($\rho_f=\frac{2n_ft_f(b+h)}{A_{cor}}=\frac{2\times)", I(nf, 2), R"(\times)", F(tf, 5, 3),
             R"(\times()", I(b, 3), "+", I(h, 3), ")}{", F(Acor, 11, 0), "}=", F(100.0f * rhof, 6, 3),
             R"(\%$\\[9pt])"});
    rp.result({" ρf=2nf×tf(b+h)/Acor=2×", I(nf, 2), "×", F(tf, 5, 3), "×(", I(b, 4), "+", I(h, 4), ")/",
               F(Acor, 11, 0), "=", F(100.0f * rhof, 6, 3), "%"});
  }

  // 7. Confining stress and capacity (sigma_l of 10 N/mm2 and more from
  // several layers on a small column printed in the columns it needs).
  const float sigma = 0.5f * bc * kc * rhof * Ef * eps;
  rp.result({" σl=0.5β×kc×ρf×Ef×εf=0.5×", F(bc, 4, 2), "×", F(kc, 5, 3), "×", F(rhof, 7, 5), "×",
             I(in.IEF, 8), "×", F(eps, 7, 4), "=", Ffit(sigma, 5, 3), "N/mm^2"});
  rp.book({R"($\sigma_l=0.5\times)", F(bc, 4, 2), R"(\times)", F(kc, 5, 3), R"(\times)", F(rhof, 7, 5),
           R"(\times)", I(in.IEF, 8), R"(\times)", F(eps, 7, 4), "=", Ffit(sigma, 5, 3), R"(N/mm^2$\\[9pt])"});
  const float Nu = 0.9f * ((fc0 + 4.0f * sigma) * Acor + fy * As) / 1000.0f;
  if (!prints(Nu, 9, 2)) return stop(rp, beyond_output("Nu/kN", Nu));
  rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(10.4.3-1)\\[9pt])");
  // (the bars as the input block and the coefficients name them, A'_s at f'_y)
  rp.book(R"($N\le 0.9[(f_{c0}+4\sigma_l)A_{cor}+f^,_yA^,_s]$\\[9pt])");
  rp.result({" N=0.9[(Fc0+4σl)Acor+F\"y×A\"s]=", F(Nu, 9, 2), "kN"});
  rp.book({R"(\indent$=0.9\times[()", basis::Fstr(fc0, 4, 1), R"(+4\times)", Ffit(sigma, 6, 3), R"()\times)", F(Acor, 11, 0),
           "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "]=", F(Nu, 9, 2), R"(kN$\\[9pt])"});
  rp.result({" ρf=", F(100.0f * rhof, 6, 3), "%, σl=", Ffit(sigma, 5, 3), ", Nu=", F(Nu, 9, 2), "kN"});
  finish_book(rp, line({"ρf=", F(100.0f * rhof, 6, 3), "%, σl=", Ffit(sigma, 5, 3), ", Nu=", F(Nu, 9, 2), "kN"}),
                  3);
}

}  // namespace qov::frp
