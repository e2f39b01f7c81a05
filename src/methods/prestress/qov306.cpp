#include "methods/prestress/qov306.h"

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

void QOV306(Report& rp, const std::string& NAME, const StrutColumn& in) {
  const int b = in.IB, h = in.IH, as = in.IA, h0 = h - as, l0 = in.LC;
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float xib = CKMAX(static_cast<float>(in.IC0), in.IS0);
  const float ratio = in.XM1 / in.XM2;  // Mn/Mm; the dialog keeps Mm above 0
  const float alpha1 = alpha_1(in.IC0);

  strut_book_head(rp, 306, NAME, "单侧型钢预应力撑杆加固偏心受压柱设计",
                  book::ColumnFigure::TopAngles, b, h);
  strut_input(rp, in, R"(\>受拉、受压钢筋截面积：\ $A_{s0}=)", true);
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值$ M_m=)", F(in.XM2, 12, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>弯矩设计值$ M_n=)", F(in.XM1, 12, 2), R"(kN\bullet m$\\)"});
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
    finish_as_written(rp, "错误！调取了不存在的角钢型号！");
    return;
  }

  rp.book(R"(六、计算\\)");
  const float Ap = 2.0f * Ap1;  // the two angles of the strut
  rp.book({R"(两根角钢截面积$A^,_p=)", F(Ap, 7, 0), R"(mm^2$,\ 强度$f^,_{py}=)", F(fpy, 4, 0),
           R"(MPa$\\[9pt])"});
  rp.book(R"(加固计算\\[9pt])");
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; Fy0=", F(fy0, 4, 0), "MPa; Lo=", I(l0, 7), "mm"});
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(in.AS0, 8, 1), "mm^2"});

  float N01 = 0.0f, M01 = 0.0f, e0 = 0.0f;
  std::string status;
  if (!column_loads(rp, in, fpy, Ap, N01, M01, e0, status, "M_m")) {
    finish_as_written(rp, status);
    return;
  }

  // GB50010-2010 6.2.3, 6.2.4: the column's own deflection under N01.
  rp.book(R"(3、判断是否考虑自身挠曲二阶效应\\[9pt])");
  float Cm = 0.0f, ei = 0.0f, eta_ns = 0.0f;
  // (zeta_c of the existing concrete f_{c0} over its section A_{c0}, the
  // names the book gives them)
  const SecondOrderMethod method{.force = "N_{01}", .force_text = "N01", .strength = "f_{c0}",
                                 .strength_text = "Fc0", .area = "A_{c0}", .area_text = "Ac0"};
  if (const std::string stop = ISDEFL(rp, method, as, b, h, l0, 0, fc0, e0, ratio,
                                      N01 / 1000.0f, Cm, ei, eta_ns);
      !stop.empty()) {
    finish_as_written(rp, stop);
    return;
  }

  // Large eccentricity by the eccentricity first, then by N01 <= N_b
  // (GB50010-2010 6.2.17: x <= xi_b h0 for a symmetric section).
  const bool large = ei > 0.3f * static_cast<float>(h0);
  if (large) {
    rp.book(R"(4、$e_i>0.3h_0$\\[9pt])");
    rp.book(R"(初步判断,\ 考虑自身挠曲二阶效应后，为大偏心受压状态\\[9pt])");
  } else {
    rp.book(R"(4、$e_i\leq 0.3h_0$\\[9pt])");
  }
  const float Nb = balanced_force(rp, alpha1, fc0, b, xib, h0);
  rp.result({" Nb=", F(Nb / 1000.0f, large ? 12 : 8, 1), "kN"});
  if (Nb < N01) {
    if (large) {
      rp.book(R"(加固后$N_b<N_{01}$,\ 是小偏心受压状态,\ 此加固方法不适用。\\[9pt])");
      rp.result(" 加固后Nb<N01, 是小偏心受压状态, 此加固方法不适用。");
      // (the status line is plain text: no TeX subscripts)
      finish_as_written(rp, "加固后Nb<N01, 是小偏压, 此方法不适用。");
    } else {
      rp.book(R"(考虑（或不考虑）自身挠曲二阶效应后，为小偏心受压状态\\[9pt])");
      rp.book(R"(此加固方法不能用于小偏心受压状态\\[9pt])");
      rp.result(" 此加固方法不能用于小偏心受压状态");
      finish_as_written(rp, "此加固方法不能用于小偏心受压状态");
    }
    return;
  }
  rp.book(large ? R"($N_b\ge N_{01}$,\ 确定是大偏心受压状态\\[9pt])"
                : R"($N_b\ge N_{01}$,\ 确认是大偏心受压状态\\[9pt])");
  rp.result(large ? " Nb≥N01,确定是大偏心受压状态" : " Nb≥N01,确认是大偏心受压状态");

  float e = 0.0f, x = 0.0f;
  bool about_bars = false;
  const float As = required_bars(rp, N01, ei, h, as, alpha1, fc0, b, fy0, large ? 10 : 11, e, x, about_bars);
  rp.result({" e=ei+0.5h-a\"s=", F(ei, 7, 1), "+0.5×", I(h, 4),
             "-", I(as, 3), "=", F(e, 7, 1), "mm"});
  rp.result({" x=N01/(α1×Fc0×b)=", F(N01, 10, 0), "/(", F(alpha1, 4, 2), "×", basis::Fstr(fc0, 4, 1), "×",
             I(b, 4), ")=", F(x, 7, 1), "mm"});
  if (about_bars)
    rp.result({" A\"s=As=N01×e\"/[Fy(h0-a\"s)]=", basis::Ffit(As, 7, 1), "mm^2"});
  else
    rp.result({" A\"s=As=[N01×e-α1×Fc0×b×x×(h0-0.5x)]/[F\"y0(h0-a\"s)]=", basis::Ffit(As, 7, 1), "mm^2"});
  write_required_bars_held(rp, As);
  if (!existing_bars_suffice(As, in.AS0)) {
    rp.book(R"($A_s>A_{s0}$,\ 不满足承载力要求！\\[9pt])");
    rp.result(" 算出加固后原柱需要配筋As>As0, 不满足承载力要求！");
    finish_as_written(rp, "加固后柱需要As>As0, 不满足要求！");
    return;
  }
  if (!strut_column_carries_across(rp, in, fy0, fpy, Ap)) {
    finish_as_written(rp, basis::kStrengthenedShortAcross);
    return;
  }
  write_existing_bars_suffice(rp);

  // The strut's prestress against its control stress. The bars' verdict
  // goes into the status line before the summary only when the strut passes
  // too: a strut stressed beyond its control stress leaves the one verdict
  // that it does not.
  const StrutMovementTexts texts{"加固后As≤As0,满足！顶升量△L=", "加固后As≤As0,满足！张拉△H=", 6};
  if (!strut_prestress(rp, in, ix, steel, texts, status)) {
    finish_as_written(rp, status);
    return;
  }
  if (As <= 0.0f)
    rp.status(large ? "加角钢后As≤0,按构造配筋,满足要求！" : "加角钢后算出As≤0,按构造配筋,满足承载力要求！");
  else
    rp.status(large ? line({"加角钢后As=", F(As, 7, 1), "≤As0=", F(in.AS0, 7, 1), "mm^2,满足要求！"})
                    : line({"加角钢后算出As=", F(As, 7, 1), "≤As0=", F(in.AS0, 7, 1),
                            "mm^2,满足承载力要求！"}));
  finish_as_written(rp, lines::squeezed(status, 2));
}

}  // namespace qov::prestress
