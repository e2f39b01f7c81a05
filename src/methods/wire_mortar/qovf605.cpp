// Type 605: mid-span deflection of a simply supported beam whose tension side
// is strengthened with a pre-tensioned wire-rope mesh in polymer mortar
// (GB50367-2013 13.2.8).
//   f1: the existing beam under M0k (after unloading), long-term stiffness
//     Bl = Bs/theta (GB50010-2010 7.2.3, 7.2.5), theta = 1.6 + 0.4 (1 -
//     rho'/rho), 1.6 when rho' exceeds rho;
//   f2: the increment Mq - M0k on the strengthened section, the mesh turned
//     into bars As = As0 + (Erw/Es) Arw at the resultant y above the soffit,
//     h'0 = h + t - y;
//   f = f1 + f2 = 5 M l0^2 / (48 B) each.
#include "methods/wire_mortar/qovf605.h"

#include <algorithm>

#include "basis/crack_width.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "basis/wugdefle.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/wire_mortar/fasgd.h"
#include "methods/wire_mortar/hpfl_service.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

float f(long long v) { return static_cast<float>(v); }

}  // namespace

void QOVF605(Report& rp, const std::string& NAME, const MeshDeflectionInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, t = in.IT, s = in.KS;
  const int m = in.MH, n = in.JS;
  const float As0 = in.AS, Asp = in.ASB, M0k = in.XM0, Mq = in.XMK, Erw = in.ERW;
  const float l0 = f(in.LH0);

  // 1. Date, effective depth and the materials.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const int h0 = h - a;
  const float fcu = f(in.ICS);
  const float ftk = basis::GETFTK(rp, fcu);
  const float Ec = basis::GETEC(rp, fcu);
  const float fy = basis::GETFY(in.IS0);

  // 2. Book head and the section with its mesh (the side mesh no higher
  // than the beam).
  book::TEXHEAD2(rp, year, month, day, 605, book::Standards::Strengthening, NAME,
                 "钢丝绳网片-聚合物砂浆加固(PSCM)梁的挠度计算");
  int scratch = 0;
  book::TEXFIGPC(rp, 801, b, h, bf, hf, 0, scratch, std::min(s * m, h), Asp, 0.0f);
  rp.result(" PSCM加固梁的挠度计算");

  // 3.-5. Input.
  basis::book_tee_section(rp, b, h, bf, hf);
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(As0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>纵向钢筋强度等级：\ )", I(in.IS0, 4), R"(\\)"});
  rp.book({R"(\>简支梁跨度 \ $l_0=)", I(in.LH0, 6), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float frw = 0;
  basis::GETFFS60(in.ISS, frw);
  rp.book({R"(\hspace{4em}\=\ 复合砂浆厚度：  \ t=)", I(t, 3), R"(mm\\)"});
  rp.book({R"(\>钢丝绳网钢丝强度)", F(frw, 5, 0), R"(MPa\\)"});
  rp.result({" 钢丝绳网钢丝强度", F(frw, 5, 0), "MPa"});
  rp.book({R"(\>钢筋网片的钢筋直径：  \ $d=)", F(in.DG, 5, 1), R"(mm$\\)"});
  rp.book({R"(\>梁底钢筋网片的网筋根数：  \ )", I(n, 3), R"(根\\)"});
  rp.book({R"(\>钢筋网片的钢筋间距（梁侧）：  \ )", I(s, 3), R"(mm\\)"});
  rp.book({R"(\>梁一侧面钢绞线根数：=)", I(m, 3), R"(\\)"});
  const float A1 = FASGD(rp, in.DG);
  const float Es = basis::GETES(in.IS0);
  rp.book({R"(\>加固用纵筋根数：梁底)", I(n, 2), R"(根；\ 单梁侧)", I(m, 2), R"(根\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>加固前卸载后标准组合计算的弯矩值$M_{0k}=)", F(M0k, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>按荷载准永久组合计算的弯矩值$M_{q}=)", F(Mq, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // 6. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原纵筋弹性模量$E_{s}=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、混凝土弹性模量$E_{c}=)", F(Ec, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、钢筋网片的钢筋弹性模量$E_{rw}=)", F(Erw, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}4、混凝土抗拉强度标准值\ $f_{tk}=)", basis::Fstr(ftk, 5, 2), R"(N/mm^2$\\)"});
  // The quantities the strengthened section's formulas substitute
  // (GB50367-2013 13.2.8), under the names they use.
  rp.book({R"(\hspace{2em}5、原纵筋抗拉强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ 钢丝绳抗拉强度$f_{rw}=)", F(frw, 5, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}6、梁侧每侧钢丝绳根数$m=)", I(m, 3), R"($,\ 间距$s=)", I(s, 3), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");
  const float Arw0 = f(n) * A1, Arw1 = 2.0f * f(m) * A1;
  const float aE = Es / Ec;
  // A widened section of 10000 mm and more in full.
  // The web the formulas take (the mortar on its sides is not counted).
  write_section_summary(rp, b, h, a, h0, line({"; t=", I(t, 3), "mm"}));
  rp.result({" As=", F(As0, 7, 1), ", A\"s=", F(Asp, 8, 1), "mm^2"});
  rp.result({" Mq=", F(Mq, 8, 2), "kN·m; Ftk=", basis::Fstr(ftk, 4, 2), "MPa"});
  // Tension bars at or above the top leave no effective depth.
  if (h0 <= 0) {
    stop(rp, "受拉钢筋合力点至砼近边距离a不小于梁高h, 无法计算！");
    return;
  }

  // 7.-9. The existing beam under M0k.
  rp.book(R"(1、计算加固前梁短期刚度\\[9pt])");
  float rho = 0, rho_p = 0, Bs0 = 0;
  // A bar stress of 1000 N/mm2 and more, far beyond yield, is beyond the
  // method (before or after strengthening); so is a deflection of 100 m.
  if (b > 0 && As0 > 0.0f) {
    const float ssq0 = basis::bar_stress_sq(M0k, f(h0), As0);
    if (!basis::prints(ssq0, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq0));
  }
  basis::DEFLE(rp, b, h, a, in.ICS, As0, Asp, 0.0f, 0.0f, f(bf), f(hf), Es, l0, M0k, rho, rho_p,
               Bs0, "M0k", "M_{0k}");
  rp.book(R"(2、计算加固前梁长期刚度\\[9pt])");
  const float theta0 = long_term_factor(rp, rho_p, rho);
  const float Bl0 = Bs0 / theta0;
  rp.book({R"(长期刚度$B_l=B_s/\theta=)", F(Bl0 / 1.0e12f, 11, 3), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度Bl=(短期刚度/θ)=", basis::Ffit(Bl0 / 1.0e12f, 9, 3), "×10^12N·mm^2"});
  rp.book(R"(3、加固前简支梁跨中挠度\\[9pt])");
  const float f1 = midspan(M0k, l0, Bl0);
  // Without M0k there is no deflection to compare the span with.
  const bool ratio1 = f1 > 0.0f;
  if (!basis::prints(f1, 9, 3)) return stop(rp, basis::beyond_output("挠度f1/mm", f1));
  rp.book({R"($f_1=\frac{5M_{0k}l^2_0}{48B_l}=\frac{5\times)", F(M0k, 7, 2), R"(\times10^6\times)",
           F(l0, 6, 0), R"(^2}{48\times)", F(Bl0 / 1.0e12f, 12, 3), R"(\times10^{12}}=)", F(f1, 12, 3),
           ratio1 ? line({R"(mm;\ f_{max}=l_0/)", basis::Ffit(l0 / f1, 9, 1), R"($\\[9pt])"})
                  : std::string(R"(mm$\\[9pt])")});
  rp.result({" 加固前简支梁跨中挠度f1=5M0k×Lo×Lo/(48B)=", F(f1, 9, 3),
             ratio1 ? line({"mm; Fmax=Lo/", basis::Ffit(l0 / f1, 9, 1)}) : std::string("mm")});

  // 10. The mesh as bars.
  // (the stiffness of the strengthened section is worked anew: its rho,
  // rho_te, sigma_sq, psi, gamma'_f, Bs, theta and Bl by the same clauses)
  rp.book(R"(4、按加固后截面重新计算梁刚度和跨中挠度\\[9pt])");
  rp.result(" 按加固后截面重新计算梁刚度和跨中挠度");
  rp.book(R"(按GB50367-2013第13.2.8节\\[9pt])");
  rp.book({R"(梁底$A_{rw0}=)", I(n, 3), R"(\times)", F(A1, 6, 2), "=", F(Arw0, 8, 1), R"(mm^2,\ )"});
  rp.book({R"($梁侧$A_{rw1}=)", I(2LL * m, 3), R"(\times)", F(A1, 6, 2), "=", F(Arw1, 8, 1),
           R"(mm^2$\\[9pt])"});
  const float Arw = Arw0 + Arw1;
  rp.book({R"(新增纵向受拉钢丝绳网片截面面积$A_{rw}=A_{rw0}+A_{rw1}=)", F(Arw, 8, 1),
           R"(mm^2$\\[9pt])"});
  // The equivalent area of many bars (100000 mm2 and more) in full.
  const float As = As0 + Arw * Erw / Es;
  rp.book({R"(原纵筋截面积$A_{s0}=)", F(As0, 7, 1), R"(mm^2$\\[9pt])"});
  rp.book({R"($A_s=A_{s0}+\frac{E_{rw}}{E_s}A_{rw}=)", F(As0, 7, 1), R"(+\frac{)", F(Erw, 9, 0),
           "}{", F(Es, 9, 0), R"(}\times)", F(Arw, 7, 1), "=", basis::Ffit(As, 7, 1), R"(mm^2$\\[9pt])"});

  // 11. Resultant of bars and mesh above the soffit, and the effective depth.
  const float y = (f(a + t) * fy * As0 + 0.5f * f(t) * frw * Arw0 +
                   (0.5f * f(t) + 0.5f * f(m + 1LL) * f(s)) * frw * Arw1) /
                  (fy * As0 + frw * Arw);
  rp.book({R"(钢筋重心至梁底距离$y=\frac{(a+t)f_yA_{s0}+tf_{rw}A_{rw0}/2+)",
           R"([t+(m+1)s]f_{rw}A_{rw1}/2}{f_yA_{s0}+f_{rw}A_{rw}}$\\[9pt])"});
  // Its numbers, the areas to the hundredths they are summed with.
  rp.book({R"(\indent$=\frac{)", I(a + t, 4), R"(\times)", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "+",
           I(t, 3), R"(\times)", F(frw, 5, 0), R"(\times)", basis::Ffit(Arw0, 8, 2), "/2+(", I(t, 3), "+",
           I(m + 1LL, 3), R"(\times)", I(s, 3), R"()\times)", F(frw, 5, 0), R"(\times)", basis::Ffit(Arw1, 8, 2),
           "/2}{", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "+", F(frw, 5, 0), R"(\times)", basis::Ffit(Arw, 8, 2),
           "}=", F(y, 7, 1), R"(mm$\\[9pt])"});
  // A deep beam with its layer (10000 mm and more) in full.
  const float h1 = f(h + t) - y;
  rp.book({R"(加固截面有效高度$h_0=h+t-y=)", I(h, 4), "+", I(t, 3), "-", F(y, 7, 1), "=",
           F(h1, 8, 1), R"(mm$\\[9pt])"});
  rp.result({" y=", F(y, 7, 1), "mm; 加固后As=", basis::Ffit(As, 7, 1), "mm^2; h0=h+t-y=", I(h, 4), "+", I(t, 3), "-", F(y, 7, 1), "=",
             F(h1, 8, 1), "mm"});
  // Side wires spread above the top leave no effective depth.
  if (!(h1 > 0.0f)) {
    stop(rp, "钢筋网片重心不低于加固截面顶面, 有效高度h0不大于0, 无法计算！");
    return;
  }

  // 12. Reinforcement ratios of the strengthened section.
  const float rho1 = As / (f(b) * h1);
  rp.book({R"($\rho=\frac{A_{s}}{bh_0}=\frac{)", basis::Ffit(As, 7, 1), "}{", I(b, 4), R"(\times)", basis::Ffit(h1, 6, 1),
           "}=", basis::Ffit(rho1, 7, 4), R"($\\[9pt])"});
  const float rte = effective_ratio(rp, As, b, h + t,
                                    R"($\rho_{te}=\frac{A_s}{0.5b(h+t)}=\frac{)",
                                    " ρte=As/[0.5b(h+t)]=");

  // 13.-14. Bar stress under Mq and the strain coefficient, 0.2 <= psi <= 1.0.
  const float ssq = basis::bar_stress_sq(Mq, h1, As);
  if (!basis::prints(ssq, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq));
  rp.book({R"($\sigma_{sq}=\frac{M_q}{0.87h_{0}A_{s}}=\frac{)", F(Mq, 8, 2), R"(\times10^6}{0.87\times)",
           basis::Ffit(h1, 6, 1), R"(\times)", basis::Ffit(As, 7, 1), "}=", F(ssq, 5, 1), R"(N/mm^2$\\[9pt])"});
  rp.result({" σsq=Mq/(0.87h0×As)=", F(Mq, 8, 2), "×10^6/(0.87×", basis::Ffit(h1, 6, 1), "×", basis::Ffit(As, 7, 1),
             ")=", F(ssq, 5, 1), "N/mm^2"});
  // Without Mq the bar stress is 0: the stiffness takes psi = 1.0.
  const float psi = basis::write_stiffness_strain_factor(rp, basis::kStrainFactorSq, {.ftk = ftk, .rte = rte, .ss = ssq});

  // 15. The compression flange: narrower than b + 2t counts as a rectangle.
  float gf = 0.0f;
  if (bf < b + 2LL * t) {
    rp.book(R"(矩形截面$\gamma^,_f=0$\\[9pt])");
    rp.result(" 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0");
  } else {
    if (f(hf) > 0.2f * h1) {
      gf = 0.2f * f(bf - b) / f(b);
      rp.book({R"(由于$h^,_f>0.2h_0,\ \gamma^,_f=\frac{0.2h_0(b^,_f-b)}{bh_0}=\frac{0.2()", I(bf, 4),
               "-", I(b, 4), ")}{", I(b, 4), "}=", basis::Ffit(gf, 5, 3), R"($\\[9pt])"});
    } else {
      gf = f(hf) * f(bf - b) / (f(b) * h1);
      rp.book({R"($\gamma^,_f=\frac{h^,_f(b^,_f-b)}{bh_0}=\frac{)", I(hf, 4), R"(\times()", I(bf, 4),
               "-", I(b, 4), ")}{", I(b, 4), R"(\times)", basis::Ffit(h1, 6, 1), "}=", basis::Ffit(gf, 5, 3),
               R"($\\[9pt])"});
    }
    rp.result({" 有受压翼缘截面γ\"f=", F(gf, 7, 3)});
  }
  rp.result({" Es=", F(Es, 8, 0), "MPa; Ftk=", basis::Fstr(ftk, 4, 2), "MPa; ψ=", F(psi, 5, 3), "; αcr=",
             F(1.9f, 4, 2)});

  // 17. Short-term stiffness of the strengthened section.
  const float D = 1.15f * psi + 0.2f + 6.0f * aE * rho1 / (1.0f + 3.5f * gf);
  const float Bs = Es * As * h1 * h1 / D;
  rp.result({" 短期刚度分母=", F(D, 11, 4)});
  rp.result({" 短期刚度Bs=", qov::Ew(Bs, 11, 4), "N·mm^2"});
  rp.book({R"(加固后短期刚度$B_s=\frac{E_sA_sh^2_0}{1.15\psi)",
           R"(+0.2+\frac{6\alpha_E\rho}{1+3.5\gamma^,_f}}$\\[9pt])"});
  rp.book({R"($B_s=\frac{)", F(Es, 7, 0), R"(\times)", basis::Ffit(As, 6, 1), R"(\times)", basis::Ffit(h1, 6, 1),
           R"(^2}{1.15\times)", F(psi, 5, 3), R"(+0.2+\frac{6\times)", F(aE, 4, 2), R"(\times)",
           basis::Ffit(rho1, 6, 4), R"(}{1+3.5\times)", basis::Ffit(gf, 5, 3), "}}=", F(Bs / 1.0e12f, 12, 3),
           R"(\times10^{12}N\bullet mm^2$\\[9pt])"});

  // 18. Long-term stiffness after strengthening.
  const float theta1 = long_term_factor(rp, rho_p, rho1);
  const float Bl = Bs / theta1;
  rp.book({R"(长期刚度$B_l=B_s/\theta=)", F(Bl / 1.0e12f, 11, 3), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度Bl=Bs/θ=", F(Bl / 1.0e12f, 11, 3), "×10^12N·mm^2"});

  // 19.-20. Deflection under the increment, and the total.
  const float f2 = midspan(Mq - M0k, l0, Bl);
  if (!basis::prints(f2, 9, 3)) return stop(rp, basis::beyond_output("挠度f2/mm", f2));
  if (!basis::prints(f1 + f2, 9, 3)) return stop(rp, basis::beyond_output("总挠度f/mm", f1 + f2));
  rp.book({R"($f_2=\frac{5(M_q-M_{0k})l^2_0}{48B_l}=\frac{5\times()", F(Mq, 7, 2), "-", F(M0k, 7, 2),
           R"()\times10^6\times)", F(l0, 6, 0), R"(^2}{48\times)", F(Bl / 1.0e12f, 12, 3),
           R"(\times10^{12}}=)", F(f2, 9, 3), R"(mm$\\[9pt])"});
  rp.result({" 加固后简支梁跨中挠度f2=5(Mq-Mok)×Lo×Lo/(48B)=", F(f2, 9, 3), "mm"});
  const float fmax = f1 + f2;
  rp.book({R"(总挠度$f=f_1+f_2=)", F(f1, 9, 3), "+", F(f2, 9, 3), "=", F(fmax, 9, 3), R"(mm$\\[9pt])"});
  rp.result({" 总挠度f=f1+f2=", F(f1, 9, 3), "+", F(f2, 9, 3), "=", F(fmax, 9, 3), "mm"});

  // 21. The status line; the book closed.
  finish(rp, line({"总挠度Fmax=", F(fmax, 9, 3), "mm"}), 1);
}

}  // namespace qov::wire_mortar
