// Type 804: a rectangular column wrapped into a circle of radius R = R' + tm
// with an HPFL layer, R' the radius of the circle through the points of the
// long faces c from their ends (CECS242-2016 5.5.2):
//   Nu = 0.9 [N1 + phi (N2 + N3)] <= 1.3 N'1 with
//   N1 = phi (fc Ac + f'y A's), Ac = bh - (4 - pi) r^2 less A's above 3 %;
//   N2 = k mu [f'ye A'se + fmc (pi R^2 - bh - A'se)], k = 0.3;
//   N3 = 4 mu sigma_r A for l0/(2R) <= 12, Ke = 1, rho_t = 2 As1/(sh R);
//   N'1, N'1k the existing column's by GB50010-2010 6.2.15, on the same
//   concrete as N1.
#include "methods/wire_mortar/qovc804.h"

#include <cmath>

#include "basis/bars.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texrcfig.h"
#include "methods/wire_mortar/axial_lines.h"
#include "methods/wire_mortar/hpfl_column.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void QOVC804(Report& rp, const std::string& NAME, const AxialMemberInput& in) {
  const int b = in.IB, h = in.IH, tm = in.IT, c = in.IC, r = in.IRS, sh = in.ISH, l0 = in.LH0;

  // 1. Date, materials; book head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const int bmin = b <= h ? b : h;
  // (the existing bars and the mesh's longitudinal bars of the axially
  // compressed column at f'y and f'ye, grade 500 held at 400 N/mm2:
  // GB50010-2010 4.2.3; the hoops in tension at fyh)
  const float fy = basis::bar_compression_strength(basis::GETFY(in.IS0));
  const float fye = basis::bar_compression_strength(basis::GETFY(in.ISS)), fyh = basis::GETFY(in.JSS);
  const float fcu = static_cast<float>(in.IC0);
  const float fc = basis::GETFC(rp, fcu);
  const float fmc = basis::GETFC(rp, static_cast<float>(in.ICS));
  const float fck = basis::GETFCK(rp, fcu);
  const float As1 = basis::FASGJ(rp, in.IDG);
  const float psi0 = confinement_factor(in.IC0);
  book::TEXHEAD2(rp, year, month, day, 804, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)轴压矩形柱扩大成圆柱柱正截面承载力复核");
  if (stop_on_unprintable_input(rp, in)) return;
  book::TEXRCFIG(rp, b, h, c, tm);

  // 2, 3. Input and coefficients.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>柱截面高度： \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>圆角半径：\ $r=)", I(r, 4), R"(mm$\\)"});
  rp.book({R"(\>纵筋保护层厚度：\ $c=)", I(c, 3), R"(mm$\\)"});
  book_axial_input(rp, in, fy, fye, fyh, fc, fmc, {R"(\>纵筋强度等级：  \ )", "N_{0k}", "f_y"});
  rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; 圆角半径r=", I(r, 3), "mm"});
  rp.result({" 钢筋抗压强度设计值 F\"y=", F(fy, 5, 0), " N/mm^2; Fc=", basis::Fstr(fc, 4, 1), "N/mm^2; A\"s=",
             F(in.AS0, 7, 1), "mm^2"});

  // 4. Stress level and the utilisation factor.
  rp.book(R"(1、计算加固层材料强度利用系数\\[9pt])");
  const float lambda = static_cast<float>(l0) / static_cast<float>(bmin);
  if (stop_unless_prints(rp, "长细比l0/b", lambda, 6, 1)) return;
  // phi worked with as every line prints it, to four places rounded down
  // (basis::phi_as_printed): N'1, N'1k, N1 and Nu from the phi they show.
  const float phi = basis::phi_as_printed(basis::GETRPHI(rp, 1, 1, lambda));
  rp.book({R"(原柱长细比$l_0/b=)", I(l0, 7), "/", I(bmin, 4), "=", F(lambda, 6, 1), R"($,\ 稳定系数$\varphi=)",
           basis::Ffactor(phi, 7, 4), R"($\\[9pt])"});
  rp.result({" 加固前长细比lo/b=", F(lambda, 7, 2), " 稳定系数φ=", basis::Ffactor(phi, 7, 4)});
  // The section with its rounded corners; N'1, N'1k and N1 on one concrete
  // (GB50010-2010 6.2.15, the bars taken out only above 3 % of it).
  // A corner radius past half the smaller side leaves no section to round.
  if (!basis::corner_radius_fits(b, h, r)) {
    stop(rp, basis::corner_radius_past_half(r));
    return;
  }
  const float A = write_column_area(rp, b, h, r);
  // The bars would fill the section: no concrete to count.
  if (!(A - in.AS0 > 0.0f)) {
    stop(rp, "错误！原柱混凝土截面面积扣除纵筋后Ac-A's≤0，无法计算！");
    return;
  }
  const ExistingAxial cap = existing_axial(phi, fc, fck, A, fy, static_cast<float>(in.IS0), in.AS0);
  const float N1p = cap.N1p, N1k = cap.N1k;
  const float beta = 1000.0f * in.ZL / N1k;
  if (!book_existing_capacities(rp, cap, beta, phi, fc, fck, A, fy, in.IS0, in.AS0,
                                R"(加固前受压构件轴向承载力标准值\\)"))
    return;
  rp.book({R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N^,_{1k}=)", F(in.ZL, 9, 2), "/",
           F(N1k / 1000.0f, 9, 2), "=", hpfl_beta_text(beta, 5, 3, 3), R"($\\[9pt])"});
  const float mu = utilisation_factor(rp, beta, false);
  rp.result({" 加固层材料强度利用系数μ=", basis::Ffactor(mu, 5, 3)});

  // 5. N1 of the existing column on the same concrete as N'1.
  rp.book(R"(2、计算$N_1$\\[9pt])");
  write_existing_share(rp, cap, phi, fc, A, fy, in.AS0);
  const float N1 = cap.N1;

  // 6. The circle round the rectangle and N2 of the mesh and the mortar.
  rp.book(R"(3、计算$N_2$\\[9pt])");
  rp.book(R"(矩形截面外截圆半径\\)");
  const int L = h >= b ? h : b, S = h >= b ? b : h;
  const float R1 = circle_through_long_faces(b, h, c);
  // (the formula names the long side, whose faces the circle passes
  // through, and the short side as they are substituted)
  rp.book({h >= b ? R"($R^,=0.5\sqrt{(h-2c)^2+b^2}=0.5\times\sqrt{()" : R"($R^,=0.5\sqrt{(b-2c)^2+h^2}=0.5\times\sqrt{()",
           I(L, 4), R"(-2\times)", I(c, 3), ")^2+",
           I(S, 4), "^2}=", F(R1, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" 矩形截面外截圆直径D=", F(2.0f * R1, 7, 1), "mm, 外截圆周长=", F(6.28f * R1, 10, 0),
             "mm"});
  const float R = R1 + static_cast<float>(tm);
  rp.book({R"(方柱或矩形截面柱加固成圆柱后的半径$R=R^,+t_m=)", F(R1, 7, 1), "+", I(tm, 3), "=",
           F(R, 7, 1), R"(mm$\\[9pt])"});
  const float N2 = kHpflLayerShare * mu * (fye * in.ASE + fmc * wrap_mortar_area(R, b, h, in.ASE));
  rp.book(R"($N_2=k\mu [f^,_{ye}A^,_{se}+f_{mc}(3.14R^2-bh-A^,_{se})]$\\[9pt])");
  rp.book({R"($=0.3\times)", basis::Ffactor(mu, 5, 3), R"(\times[)", F(fye, 4, 0), R"(\times)", F(in.ASE, 7, 1),
           "+", basis::Fstr(fmc, 4, 1), R"(\times(3.14\times)", F(R, 7, 1), "^2-", I(b, 4), R"(\times)",
           I(h, 4), "-", F(in.ASE, 7, 1), R"()]$\\[9pt])"});
  rp.book({"$=", F(N2 / 1000.0f, 11, 2), R"(kN$\\[9pt])"});
  rp.result({" N2=k×μ×(F\"ye×A\"se+Fmc×(3.14×R^2-b×h-A\"se))=", F(N2 / 1000.0f, 11, 2), "kN"});

  // 7. N3 of the confinement by the hoops, only for a short column.
  rp.book(R"(4、计算$N_3$\\[9pt])");
  const float lambda2 = static_cast<float>(l0) / (2.0f * R);
  // The ratio to the places that show it beside its limit (12.03 > 12, not "12.0").
  const int p1 = basis::places_apart(lambda2, 12.0, 1), p2 = basis::places_apart(lambda2, 12.0, 2);
  rp.result({" 加固后长细比lo/d=", F(lambda2, 5 + p2, p2)});
  const std::string head = line({R"(加固后柱长细比$\frac{l_0}{2R}=\frac{)", I(l0, 6), R"(}{2\times)",
                                 F(R, 6, 1), "}=", F(lambda2, 5 + p1, p1), "$"});
  float N3 = 0.0f;
  if (hpfl_confinement_counts(lambda2, true)) {
    rp.book({head, R"($\leq 12$,\ 可以考虑横向网筋的约束作用\\[9pt])"});
    rp.book(R"(径向有效约束率$K_e=1$\\)");
    // The hoop ratio divides by the spacing.
    if (sh <= 0) {
      stop(rp, line({"错误！横向网筋间距sh=", I(sh, 4), "mm，无法计算！"}));
      return;
    }
    const float rho = 2.0f * As1 / (static_cast<float>(sh) * R);
    rp.book({R"(单根箍筋截面积$A_{s1}=)", F(As1, 8, 1), R"(mm^2$\\[9pt])"});
    rp.book({R"($\rho_t=\frac{2A_{s1}}{S_hR}=\frac{2\times)", F(As1, 8, 1), "}{", I(sh, 3), R"(\times)",
             F(R, 7, 1), "}=", basis::Ffactor(rho, 6, 4), R"($\\[9pt])"});
    const float sr = 0.5f * psi0 * fyh * static_cast<float>(bmin) * rho /
                     static_cast<float>(static_cast<long long>(b) + h);
    if (stop_unless_prints(rp, "σr/(N/mm^2)", sr, 5, 2)) return;
    rp.book(R"($\sigma_r=\frac{1}{2(b+h)}K_e\psi_0f_{yh}b\rho_t$\\[9pt])");
    rp.book({R"(\indent$=\frac{1.00\times)", confinement_factor_text(psi0), R"(\times)", F(fyh, 4, 0), R"(\times)",
             I(bmin, 4), R"(\times)", basis::Ffactor(rho, 6, 4), R"(}{2\times()", I(b, 4), "+", I(h, 4), ")}=",
             basis::Ffactor(sr, 5, 2), R"(N/mm^2$\\[9pt])"});
    N3 = 4.0f * mu * sr * static_cast<float>(static_cast<long long>(b) * h);
    const long long Abh = static_cast<long long>(b) * h;
    rp.book({R"($A=bh=)", I(b, 4), R"(\times)", I(h, 4), "=", I(Abh, 9), R"(mm^2$\\[9pt])"});
    rp.result({" σr=", basis::Ffactor(sr, 5, 3), "N/mm^2; A=bh=", I(b, 4), "×", I(h, 4), "=", I(Abh, 9), "mm^2"});
    rp.book({R"($N_3=4\mu\sigma_rA=4\times)", basis::Ffactor(mu, 5, 3), R"(\times)", basis::Ffactor(sr, 5, 2), R"(\times)", I(b, 4),
             R"(\times)", I(h, 4), "=", F(N3 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    // sigma_r of 10 N/mm2 and more (hoops at a few mm) in the columns it needs.
    rp.result({" N3=4μ×σr×A=4×", basis::Ffactor(mu, 5, 3), "×", basis::Ffactor(sr, 5, 3), "×", I(b, 4), "×", I(h, 4), "=",
               F(N3 / 1000.0f, 9, 2), "kN"});
  } else {
    rp.book({head, R"($> 12$,\ 不能考虑横向网筋的约束作用,\ $N_3=0$\\)"});
    rp.result(" 长细比>12, 不能考虑横向网筋的约束作用, N3=0kN");
  }

  // 8-10. The strengthened column, at most 1.3 N'1; result and summary.
  rp.result({" N1=", F(N1 / 1000.0f, 9, 2), "kN, N2=", F(N2 / 1000.0f, 9, 2), "kN, N3=",
             F(N3 / 1000.0f, 9, 2), "kN"});
  finish_axial_capacity(rp, N1, N2, N3, N1p, phi, mu);
}

}  // namespace qov::wire_mortar
