#include "methods/prestress/qov307.h"

#include "basis/concrete_factors.h"
#include "basis/equal_angles.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "methods/prestress/strut_lines.h"
#include "methods/prestress/tie_lines.h"

namespace qov::prestress {

using namespace qov::basis;

void QOV307(Report& rp, const std::string& NAME, const StrutColumn& in) {
  const int b = in.IB, h = in.IH, as = in.IA, h0 = h - as, l0 = in.LC;
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  const float fh0 = static_cast<float>(h0), fl0 = static_cast<float>(l0);
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float xib = CKMAX(static_cast<float>(in.IC0), in.IS0);
  const float alpha1 = alpha_1(in.IC0);

  strut_book_head(rp, 307, NAME, "单侧型钢预应力撑杆加固偏压排架柱复核",
                  book::ColumnFigure::TopAngles, b, h);
  strut_input(rp, in, R"(\>受拉、受压钢筋截面积：\ $A_{s0}=)", true);
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值$ M=)", F(in.XM2, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  const float fy0 = GETFY(in.IS0);
  // The angles' strength by their leg thickness.
  const SteelStrength steel = strut_steel(in);
  const float fpy = steel.f;
  strut_coefficients(rp, fc0, fy0, in.IQH, steel, alpha1);

  int t = 0, flag = 0;
  float Ap1 = 0.0f, ix = 0.0f, z0 = 0.0f;
  WRGTLFPY(rp, in.ISS, t, Ap1, ix, z0, flag);
  if (flag == 1) {
    finish(rp, "错误！调取了不存在的角钢型号！");
    return;
  }

  const float Ap = 2.0f * Ap1;  // the two angles of the strut
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; Fy0=", F(fy0, 4, 0), "MPa; Lo=", I(l0, 7), "mm"});
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(in.AS0, 8, 1), "mm^2"});
  rp.book({R"(两根角钢截面积$A^,_p=)", F(Ap, 7, 0), R"(mm^2$\\[9pt])"});
  rp.book(R"(加固计算\\)");

  float N01 = 0.0f, M01 = 0.0f, e0 = 0.0f;
  std::string status;
  if (!column_loads(rp, in, fpy, Ap, N01, M01, e0, status)) {
    finish(rp, status);
    return;
  }
  rp.book(R"(3、判断是否考虑自身挠曲二阶效应\\[9pt])");

  // The bent-frame column's moment magnifier, GB50010-2010 (B.0.4-2):
  // eta_s = 1 + (l0/h)^2 zeta_c / [1500 (e0 + ea)/h0], ea = max(h/30, 20).
  const float ea = basis::additional_eccentricity(fh);
  const float ic = 0.289f * fh;
  // e_i = e0 + e_a of 10 m and more (F6.1): a load so eccentric leaves what
  // this method of columns treats.
  if (!lines::prints(e0 + ea, 6, 1)) {
    finish(rp, lines::stop_beyond(rp, "偏心距e0=M/N"));
    return;
  }
  rp.book({"$e_a=", F(ea, 6, 1), R"(mm$\\[9pt])"});
  float zeta = basis::zeta_c_of_force(fc0, fb, fh, N01);
  const std::string zeta_line = line({R"($\zeta_c=0.5f_{c0}A_{c0}/N_{01}=0.5\times)", basis::Fstr(fc0, 4, 1), R"(\times)",
                                      F(fb * fh, 9, 0), "/", F(N01, 12, 0), "=", F(zeta, 9, 2)});
  if (zeta > 1.0f) {
    rp.book(zeta_line + R"(>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
    zeta = 1.0f;
  } else {
    rp.book(zeta_line + R"($\\[9pt])");
  }
  // A slenderness l0/i of 1000 and more (F5.1; l0/h is 0.289 of it) is no
  // column this method treats.
  if (!lines::prints(fl0 / ic, 5, 1)) {
    finish(rp, lines::stop_beyond(rp, "长细比lo/i"));
    return;
  }
  rp.result({" 长细比lo/i=", F(fl0 / ic, 5, 1), "; lo/h=", F(fl0 / fh, 5, 1), "; ζc=", F(zeta, 9, 3),
             "; M/N=", F(e0, 7, 1), " mm"});
  rp.book(R"(根据混凝土规范式(B.0.4-2)\\[9pt])");
  rp.book(R"($\eta_{s}=1+\frac{1}{1500(e_0+e_a)/h_0}(\frac{l_0}{h})^2\zeta_c$\\[9pt])");
  rp.result({" ea=", F(ea, 6, 1), "mm; e0+ea=", F(e0 + ea, 6, 1), " mm"});
  const float slender = fl0 / fh;
  const float eta_s = 1.0f + slender * slender * zeta / (1500.0f * (e0 + ea) / fh0);
  // eta_s of 10 and more (F5.3), or e_i = eta_s e0 + e_a of 10 m (F6.1): a
  // column so slender that this method leaves it.
  if (!lines::prints(eta_s, 5, 3) || !lines::prints(eta_s * e0 + ea, 6, 1)) {
    finish(rp, lines::stop_beyond(rp, "偏心距增大系数ηs", R"(偏心距增大系数$\eta_s$)"));
    return;
  }
  rp.book({R"(\indent$=1+\frac{1}{1500\times()", F(e0, 6, 1), "+", F(ea, 6, 1), ")/", I(h0, 4),
           R"(}(\frac{)", I(l0, 7), "}{", I(h, 4), R"(})^2\times)", F(zeta, 5, 3), "=",
           F(eta_s, 5, 3), R"($\\[9pt])"});
  rp.result({" ηs=1+(lo/h)^2ζc×h0/(1500ei)=", F(eta_s, 9, 3)});
  const float ei = eta_s * e0 + ea;
  rp.book({R"($e_i=\eta_se_0+e_a=)", F(eta_s, 5, 3), R"(\times)", F(e0, 7, 2), "+", F(ea, 7, 2),
           "=", F(ei, 7, 2), R"(mm$\\[9pt])"});
  const std::string magnified = line({"ea=", F(ea, 6, 1), "mm; ei=ηs×e0+ea=", F(ei, 6, 1),
                                      "mm; ηs=", F(eta_s, 9, 3)});
  rp.result(" " + magnified);
  rp.status(magnified);
  // e" = ei - h/2 + a's: a deep section in small eccentricity gives metres
  // below zero, printed in full before the check below refuses it.
  rp.result({" 计入ηs后ei=", F(ei, 6, 1), "mm; e\"=", basis::Ffit(ei - 0.5f * fh + as, 7, 2), " mm"});

  // Large eccentricity by the eccentricity first, then by N01 <= N_b
  // (GB50010-2010 6.2.17: x <= xi_b h0 for a symmetric section): the depth
  // decides, ei <= 0.3 h0 only leads the book's first guess.
  const bool large = ei > 0.3f * fh0;
  if (large) {
    rp.book(R"(4、$e_i>0.3h_0$\\[9pt])");
    rp.book(R"(初步判断,\ 考虑自身挠曲二阶效应后，为大偏心受压状态\\[9pt])");
  } else {
    rp.book(R"(4、$e_i\leq 0.3h_0$\\[9pt])");
  }
  const float Nb = balanced_force(rp, alpha1, fc0, b, xib, h0);
  rp.result({" Nb=", F(Nb / 1000.0f, 12, 1), " kN"});
  if (Nb < N01) {
    if (large) {
      rp.book(R"(加固后$N_b<N_{01}$,\ 是小偏心受压状态,\ 此加固方法不适用。\\[9pt])");
      rp.result(" 加固后Nb<N01, 是小偏心受压状态, 此加固方法不适用。");
      // (the status line is plain text: no TeX subscripts)
      finish(rp, "加固后Nb<N01, 是小偏压, 此方法不适用。");
    } else {
      rp.book(R"(考虑（或不考虑）自身挠曲二阶效应后，为小偏心受压状态\\[9pt])");
      rp.book(R"(此加固方法不能用于小偏心受压状态\\[9pt])");
      rp.result(" 此加固方法不能用于小偏心受压状态");
      finish(rp, "此加固方法不能用于小偏心受压状态");
    }
    return;
  }
  rp.book(large ? R"($N_b\ge N_{01}$,\ 确认是大偏心受压状态\\[9pt])"
                : R"($N_b\ge N_{01}$,\ 确认是大偏心受压状态(按$\xi\le\xi_b$判断)\\[9pt])");
  if (!large) rp.result(" Nb≥N01,确认是大偏心受压状态");
  float e = 0.0f, x = 0.0f;
  bool about_bars = false;
  const float As = required_bars(rp, N01, ei, h, as, alpha1, fc0, b, fy0, 10, e, x, about_bars);
  if (about_bars) rp.result({" A\"s=As=N01×e\"/[Fy(h0-a\"s)]=", basis::Ffit(As, 7, 1), "mm^2"});
  write_required_bars_held(rp, As);
  if (!existing_bars_suffice(As, in.AS0)) {
    rp.book(R"($A_s>A_{s0}$,\ 不满足承载力要求！\\[9pt])");
    rp.result(" 算出加固后原柱需要配筋As>As0, 不满足承载力要求！");
    finish(rp, "加固后柱需要As>As0, 不满足要求！");
    return;
  }
  if (!strut_column_carries_across(rp, in, fy0, fpy, Ap)) {
    finish(rp, basis::kStrengthenedShortAcross);
    return;
  }
  write_existing_bars_suffice(rp);

  // The strut's prestress against its control stress.
  const StrutMovementTexts texts{"加固后As≤As0,满足！顶升△L=", "加固后As≤As0,满足!张拉△H=", 5};
  if (!strut_prestress(rp, in, ix, steel, texts, status)) {
    finish(rp, status);
    return;
  }
  finish(rp, status);
}

}  // namespace qov::prestress
