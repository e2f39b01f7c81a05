// Type 803: axial compression capacity of a column (rectangular with rounded
// corners, or circular) strengthened with an HPFL layer, CECS242-2016 5.5.2:
//   Nu = 0.9 [N1 + phi (N2 + N3)] <= 1.3 N'1 with
//   N1 = phi (fc Ac + f'y A's)                        (5.5.2-2)
//   N2 = k mu (f'ye A'se + fmc Am)                    (5.5.2-3, 5.5.2-4), k = 0.3
//   N3 = 4 mu sigma_r A, the confinement of the hoops  (5.5.2-6), only for
//        l0/(b + 2tm) <= 14 (rectangle) or l0/(D + 2tm) <= 12 (circle);
//   mu by the stress level beta = N0k/N'1k of the column before strengthening,
//   N'1 and N'1k its axial capacity by GB50010-2010 6.2.15; N'1, N'1k and N1
//   on one concrete, the section with its rounded corners less the bars
//   only above 3 % of it.
#include "methods/wire_mortar/qovc803.h"

#include "basis/bars.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/wire_mortar/axial_lines.h"
#include "methods/wire_mortar/hpfl_column.h"
#include "methods/wire_mortar/hpfl_lines.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void QOVC803(Report& rp, const std::string& NAME, const AxialMemberInput& in) {
  const int b = in.IB, h = in.IH, tm = in.IT, r = in.IRS, sh = in.ISH, l0 = in.LH0;
  const bool circle = b == 0;
  const int D = h;

  // 1. Date and materials; the mortar grade is looked up as a concrete grade.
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
  const float As1 = basis::FASGJ(rp, in.IDG);
  const float fck = basis::GETFCK(rp, fcu);

  // 2. Book head and the section before and after strengthening.
  book::TEXHEAD2(rp, year, month, day, 803, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)轴压构件正截面承载力");
  if (stop_on_unprintable_input(rp, in)) return;
  book::TEXZDCFIG(rp, b, h, b + 2 * tm, h + 2 * tm, 0);

  // 3, 4. Input and coefficients.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (!circle) {
    rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
    rp.book({R"(\>柱截面高度： \ $h=)", I(h, 4), R"(mm$\\)"});
    rp.book({R"(\>圆角半径：\ $r=)", I(r, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 圆柱截面直径$d=)", I(D, 5), R"(mm$\\)"});
  }
  book_axial_input(rp, in, fy, fye, fyh, fc, fmc, {R"(\>钢筋强度等级：  \ )", "N_{0k}", "f_{yh}"});

  // 5. Summary of the section.
  if (!circle)
    rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; 圆角半径r=", I(r, 3), "mm"});
  else
    rp.result({" 柱圆截面直径D=", I(D, 5), "mm; 圆角半径无用"});
  rp.result({" 钢筋抗压强度设计值 F\"y=", F(fy, 5, 0), " N/mm^2; Fc=", basis::Fstr(fc, 4, 1), "N/mm^2; A\"s=",
             F(in.AS0, 7, 1), "mm^2; N0k=", basis::Ffit(in.ZL, 7, 2), "kN"});
  rp.book(R"(\indent\heiti【解】\songti\\[9pt])");
  rp.book(R"(1、计算加固层材料强度利用系数\\[9pt])");

  // 6. Stability factor of the existing column.
  const int side = circle ? D : bmin;
  const float lambda = static_cast<float>(l0) / static_cast<float>(side);
  if (stop_unless_prints(rp, "长细比l0/b", lambda, 6, 1)) return;
  // phi worked with as every line prints it, to four places rounded down
  // (basis::phi_as_printed): N'1, N'1k, N1 and Nu from the phi they show.
  const float phi =
      basis::phi_as_printed(circle ? basis::GETPHIC(rp, lambda) : basis::GETRPHI(rp, 1, 1, lambda));
  rp.book({circle ? R"(原柱长细比$l_0/d=)" : R"(原柱长细比$l_0/b=)", I(l0, 7), "/", I(side, 4), "=",
           F(lambda, 6, 1), R"($,\ 稳定系数$\varphi=)", basis::Ffactor(phi, 7, 4), R"($\\[9pt])"});
  rp.result({circle ? " 加固前长细比lo/d=" : " 加固前长细比lo/b=", F(lambda, 7, 2), " 稳定系数φ=",
             basis::Ffactor(phi, 7, 4)});

  // 7. The section, and the design and characteristic capacity of the
  // existing column (GB50010-2010 6.2.15, the bars taken out of the concrete
  // above 3 % of it); the same concrete as its share N1 below.
  // A corner radius past half the smaller side leaves no section to round.
  if (!circle && !basis::corner_radius_fits(b, D, r)) {
    stop(rp, basis::corner_radius_past_half(r));
    return;
  }
  const float A = write_column_area(rp, circle ? 0 : b, D, r);
  // The bars would fill the section: no concrete to confine or to count.
  if (!(A - in.AS0 > 0.0f)) {
    stop(rp, "错误！原柱混凝土截面面积扣除纵筋后Ac-A's≤0，无法计算！");
    return;
  }
  const ExistingAxial cap = existing_axial(phi, fc, fck, A, fy, static_cast<float>(in.IS0), in.AS0);
  const float N1p = cap.N1p, N1k = cap.N1k;
  const float beta = 1000.0f * in.ZL / N1k;
  if (!book_existing_capacities(rp, cap, beta, phi, fc, fck, A, fy, in.IS0, in.AS0,
                                R"(加固前受压构件轴向承载力标准值\\[9pt])"))
    return;
  rp.result({cap.net ? " N\"1k=0.9φ[Fck×(Ac-A\"s)+F\"yk×A\"s]=" : " N\"1k=0.9φ(Fck×Ac+F\"yk×A\"s)=",
             F(N1k / 1000.0f, 8, 2), "kN"});

  // 8, 9. Stress level before strengthening and the utilisation factor.
  const std::string ratio =
      line({F(in.ZL, 9, 2), "/", F(N1k / 1000.0f, 9, 2), "=", hpfl_beta_text(beta, 5, 3, 3)});
  rp.book({R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N^,_{1k}=)", ratio, R"($\\[9pt])"});
  rp.result({" 柱第一次受力的应力水平指标β=N0k/N\"1k=", ratio});
  const float mu = utilisation_factor(rp, beta, true);

  // 10. N1 of the existing column on the same concrete as N'1.
  rp.book(R"(2、计算$N_1$\\[9pt])");
  write_existing_share(rp, cap, phi, fc, A, fy, in.AS0);
  const float N1 = cap.N1;

  // 11. N2 of the mesh and the mortar, k = 0.3.
  rp.book(R"(3、计算$N_2$\\[9pt])");
  float N2;
  if (!circle) {
    rp.book(R"(据CECS242-2016公式(5.5.2-4)\\[9pt])");
    rp.book(R"($N_2=k\mu (f^,_{ye}A^,_{se}+f_{mc}[2t_m(b+h)-A^,_{se}])$\\[9pt])");
    const float Am = 2.0f * static_cast<float>(tm) * static_cast<float>(static_cast<long long>(b) + h);
    N2 = kHpflLayerShare * mu * (fye * in.ASE + fmc * (Am - in.ASE));
    rp.book({R"($=0.3\times)", basis::Ffactor(mu, 5, 3), R"(\times()", F(fye, 4, 0), R"(\times)", F(in.ASE, 7, 1),
             "+", basis::Fstr(fmc, 4, 1), R"(\times[2\times)", I(tm, 3), R"(\times()", I(b, 4), "+", I(h, 4),
             ")-", F(in.ASE, 7, 1), R"(])$\\[9pt])"});
    rp.book({"$=", basis::Ffit(N2 / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    rp.result({" N2=k×μ×F\"ye×A\"se+Fmc×[2×tm×(b+h)-A\"se]=", basis::Ffit(N2 / 1000.0f, 7, 2), "kN"});
  } else {
    rp.book(R"(据CECS242-2016公式(5.5.2-3)\\)");
    rp.book(R"($N_2=k\mu [f^,_{ye}A^,_{se}+f_{mc}(\pi Dt_m-A^,_{se})]$\\[9pt])");
    const float Am = 3.14f * static_cast<float>(D) * static_cast<float>(tm);
    N2 = kHpflLayerShare * mu * (fye * in.ASE + fmc * (Am - in.ASE));
    rp.book({R"($=0.3\times)", basis::Ffactor(mu, 5, 3), R"(\times[)", F(fye, 4, 0), R"(\times)", F(in.ASE, 7, 1),
             "+", basis::Fstr(fmc, 4, 1), R"(\times(3.14\times)", I(D, 4), R"(\times)", I(tm, 3), "-",
             F(in.ASE, 7, 1), ")]=", F(N2 / 1000.0f, 11, 2), R"(kN$\\[9pt])"});
    rp.result({" N2=k×μ×[F\"ye×A\"se+Fmc×(π×D×tm-A\"se)]=", F(N2 / 1000.0f, 11, 2), "kN"});
  }

  // 12. N3 of the confinement by the hoops, only for a short column.
  rp.book(R"(4、计算$N_3$\\[9pt])");
  const float psi0 = confinement_factor(in.IC0);
  const int across = static_cast<int>(static_cast<long long>(side) + 2LL * tm);
  const float lambda1 = static_cast<float>(l0) / static_cast<float>(across);
  // The ratio to the places that show it beside its limit (12.03 > 12, not "12.0").
  const double limit = circle ? 12.0 : 14.0;
  const int p1 = basis::places_apart(lambda1, limit, 1), p2 = basis::places_apart(lambda1, limit, 2);
  std::string head;
  if (!circle) {
    rp.result({" 加固后长细比l0/b=", F(lambda1, 5 + p2, p2)});
    head = line({R"(加固后柱长细比$\frac{l_0}{b+2t_m}=\frac{)", I(l0, 6), "}{", I(bmin, 4),
                 R"(+2\times)", I(tm, 3), "}=", F(lambda1, 5 + p1, p1), "$"});
  } else {
    head = line({R"(加固后柱长细比$\frac{l_0}{D+2t_m}=\frac{)", I(l0, 6), "}{", I(D, 4),
                 R"(+2\times)", I(tm, 3), "}=", F(lambda1, 5 + p1, p1), "$"});
    rp.result({" 加固后柱长细比l0/(D+2tm)=", I(l0, 6), "/(", I(D, 4), "+2×", I(tm, 3), ")=",
               F(lambda1, 5 + p1, p1)});
  }
  float N3 = 0.0f;
  if (hpfl_confinement_counts(lambda1, circle)) {
    rp.book({head, circle ? R"($\leq 12$,\ 可以考虑横向网筋的约束作用\\[9pt])"
                          : R"($\leq 14$,\ 可以考虑横向网筋的约束作用\\[9pt])"});
    // The hoop ratio divides by the spacing.
    if (sh <= 0) {
      stop(rp, line({"错误！横向网筋间距sh=", I(sh, 4), "mm，无法计算！"}));
      return;
    }
    if (!circle) {
      rp.book(R"(有效约束面积\\[9pt])");
      // (CECS242-2016 5.5.3-3, the areas of the eccentric columns 805/806
      // with the bars A's of all the faces: the confinement counts the
      // concrete between the bars, A_c - A's, whatever their ratio. The
      // parabolic arcs between the corners that the hoops leave unconfined
      // cover the whole of a section so elongated: no area is confined,
      // Ke = 0 and the hoops add nothing, N3 = 0.)
      const HpflConfinedAreas areas = hpfl_confined_areas(b, h, r, 0.5f * in.AS0);
      write_hpfl_confined_area(rp, b, h, r, areas, kHpflAxialConfinement);
      if (areas.confined()) {
        write_hpfl_ke(rp, areas, kHpflAxialConfinement);
        const float Ke = areas.Ke();
        const float rho = 2.0f * As1 * static_cast<float>(static_cast<long long>(b) + h) /
                          static_cast<float>(static_cast<long long>(sh) * b * h);
        rp.book({R"(单根箍筋截面积$A_{s1}=)", F(As1, 7, 1), R"(mm^2$\\[9pt])"});
        rp.book({R"($\rho_t=\frac{2A_{s1}}{S_hbh}(b+h)=\frac{2\times)", F(As1, 7, 1), "}{", I(sh, 3),
                 R"(\times)", I(b, 4), R"(\times)", I(h, 4), "}(", I(b, 4), "+", I(h, 4), ")=",
                 basis::Ffactor(rho, 6, 4), R"($\\[9pt])"});
        const float sr = Ke * psi0 * fyh * static_cast<float>(bmin) * rho /
                         (2.0f * static_cast<float>(static_cast<long long>(b) + h));
        if (stop_unless_prints(rp, "约束应力/MPa", sr, 5, 3)) return;
        rp.book(R"($\sigma_r=\frac{1}{2(b+h)}K_e\psi_0f_{yh}b\rho_t$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", basis::Ffactor(Ke, 5, 2), R"(\times)", confinement_factor_text(psi0), R"(\times)",
                 F(fyh, 4, 0), R"(\times)", I(bmin, 4), R"(\times)", basis::Ffactor(rho, 6, 4), R"(}{2\times()",
                 I(b, 4), "+", I(h, 4), ")}=", basis::Ffactor(sr, 6, 3), R"(N/mm^2$\\[9pt])"});
        N3 = 4.0f * mu * sr * static_cast<float>(static_cast<long long>(b) * h);  // A = b h as written
        const long long Abh = static_cast<long long>(b) * h;
        rp.book({R"($A=bh=)", I(b, 4), R"(\times)", I(h, 4), "=", I(Abh, 9), R"(mm^2$\\[9pt])"});
        rp.result({" σr=", basis::Ffactor(sr, 6, 3), "N/mm^2; A=bh=", I(b, 4), "×", I(h, 4), "=", I(Abh, 9), "mm^2"});
        rp.book({R"($N_3=4\mu\sigma_rA=4\times)", basis::Ffactor(mu, 5, 3), R"(\times)", basis::Ffactor(sr, 6, 3), R"(\times)",
                 I(b, 4), R"(\times)", I(h, 4), "=", F(N3 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
        rp.result({" N3=4μσr×A=4×", basis::Ffactor(mu, 5, 3), "×", basis::Ffactor(sr, 5, 3), "×", I(b, 4), "×", I(h, 4), "=",
                   F(N3 / 1000.0f, 9, 2), "kN"});
      }
    } else {
      rp.book(R"(径向有效约束率$K_e=1$\\[9pt])");
      const float rho = 4.0f * As1 / static_cast<float>(static_cast<long long>(sh) * D);
      rp.book({R"(单根箍筋截面积$A_{s1}=)", F(As1, 7, 1), R"(mm^2$\\[9pt])"});
      rp.book({R"($\rho_t=\frac{4A_{s1}}{S_hd}=\frac{4\times)", F(As1, 7, 1), "}{", I(sh, 3),
               R"(\times)", I(D, 4), "}=", basis::Ffactor(rho, 7, 5), R"($\\[9pt])"});
      rp.result({" ρt=(4As1)/(Sh×d)=(4×", F(As1, 7, 1), ")/(", I(sh, 3), "×", I(D, 4), ")=",
                 basis::Ffactor(rho, 7, 5)});
      const float sr = 0.25f * psi0 * fyh * rho;
      if (stop_unless_prints(rp, "约束应力/MPa", sr, 5, 3)) return;
      rp.book({R"($\sigma_r=\frac{1}{4}K_e\psi_0f_{yh}\rho_t=\frac{1}{4})", R"(\times1\times)",
               confinement_factor_text(psi0), R"(\times)", F(fyh, 4, 0), R"(\times)", basis::Ffactor(rho, 7, 5), "=", basis::Ffactor(sr, 5, 3),
               R"(N/mm^2$\\[9pt])"});
      rp.result({" σr=0.25×Ke×ψ0×Fyh×ρt=0.25×1×", confinement_factor_text(psi0), "×", F(fyh, 4, 0), "×",
                 basis::Ffactor(rho, 7, 5), "=", basis::Ffactor(sr, 5, 3)});
      rp.book(R"(据CECS242-2016公式(5.5.2-6)\\)");
      rp.book(R"($N_3=4\mu\sigma_rA=4\mu\sigma_r\pi D^2/4=\mu\sigma_r\pi D^2$\\[9pt])");
      N3 = mu * sr * 3.1416f * static_cast<float>(D) * static_cast<float>(D);
      rp.book({"$=", basis::Ffactor(mu, 5, 3), R"(\times)", basis::Ffactor(sr, 5, 3), R"(\times3.1416\times)", I(D, 4), "^2=",
               F(N3 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" N3=4μ×σr×A=μ×σr×π×D^2=", basis::Ffactor(mu, 5, 3), "×", basis::Ffactor(sr, 5, 3), "×3.1416×", I(D, 4), "^2=",
                 F(N3 / 1000.0f, 9, 2), "kN"});
    }
  } else {
    rp.book({head, circle ? R"($> 12$,\ 不能考虑横向网筋的约束作用,\ $N_3=0$\\[9pt])"
                          : R"($> 14$,\ 不能考虑横向网筋的约束作用,\ $N_3=0$\\[9pt])"});
    rp.result(circle ? " 长细比>12, 不能考虑横向网筋的约束作用, N3=0kN"
                     : " 长细比>14, 不能考虑横向网筋的约束作用, N3=0kN");
  }

  // 13, 14. The strengthened column, at most 1.3 N'1; result and summary.
  finish_axial_capacity(rp, N1, N2, N3, N1p, phi, mu);
}

}  // namespace qov::wire_mortar
