// Type 808: maximum crack width of a rectangular beam whose tension face is
// strengthened with an HPFL layer (bars at the soffit and on the sides in
// composite mortar of thickness t), under the quasi-permanent moment.
//   Equivalent tension area As0 = As + Esm/Es ((h + d/2)/h0 Asm + 0.68 Asm1)
//     (CECS242-2016 5.6.1-5); rho_te = As0 / (0.5 (b + 2t)(h + t)) >= 0.01;
//   sigma_sq = Mq / (0.87 h0 As0); psi = 1.1 - 0.65 ftk/(rho_te sigma_sq)
//     within 0.2 .. 1.0 (1.0 under repeated loads);
//   wmax = 1.9 psi sigma_sq/Es (1.9 cs + 0.05 deq/rho_te) (GB50010-2010
//     7.1.2, alpha_cr = 1.9), cs held to 20 .. 65 mm.
#include "methods/wire_mortar/qovbw808.h"

#include "basis/crack_width.h"
#include "basis/bars.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/wire_mortar/hpfl_service.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void QOVBW808(Report& rp, const std::string& NAME, const CrackWidthInput& in) {
  const int b = in.IB, h = in.IH, a = in.IA, t = in.IT, d = in.IDG;
  const bool repeated = in.KZY == 1;

  // 1. Date, effective depth and the cover the formula takes.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const int h0 = h - a;
  const int cs = in.IC < 20 ? 20 : in.IC > 65 ? 65 : in.IC;

  // 2. Book head and the section before and after strengthening.
  book::TEXHEAD2(rp, year, month, day, 808, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)梁的裂缝宽度计算");
  book::TEXZDCFIG(rp, b, h, b + 2 * t, h + 2 * t, 0);
  rp.result(" HPFL梁的裂缝宽度计算");

  // 3. The existing beam and its bars.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>保护层厚度：\ $c_s=)", I(in.IC, 3), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  const float As1 = basis::FASGJ(rp, in.IH1), As2 = basis::FASGJ(rp, in.IH2);
  const float Ad = basis::FASGJ(rp, d);
  rp.book({R"(\>第①种筋直径$d_1=)", I(in.IH1, 2), R"(mm,\ $单根$A_{s1}=)", F(As1, 6, 1),
           R"(mm^2$有)", I(in.IB1, 2), R"(根\\)"});
  rp.book({R"(\>第②种筋直径$d_2=)", I(in.IH2, 2), R"(mm,\ $单根$A_{s2}=)", F(As2, 6, 1),
           R"(mm^2$有)", I(in.IB2, 2), R"(根\\)"});
  const float As = static_cast<float>(in.IB1) * As1 + static_cast<float>(in.IB2) * As2;
  rp.book({R"(\>钢筋截面面积：\ $A_s=)", I(in.IB1, 2), R"(\times)", F(As1, 7, 1), "+",
           I(in.IB2, 2), R"(\times)", F(As2, 7, 1), "=", F(As, 8, 1), R"(mm^2$\\[9pt])"});
  rp.result({" 钢筋截面面积： As=", I(in.IB1, 2), "×", F(As1, 7, 1), "+", I(in.IB2, 2), "×",
             F(As2, 7, 1), "=", F(As, 8, 1), "mm^2"});

  // 4. Equivalent diameter of the three groups of bars (bond coefficient 1).
  const long long n1 = in.IB1, n2 = in.IB2, n3 = in.IBD;
  const long long d1 = in.IH1, d2 = in.IH2, d3 = d;
  const long long num = n1 * d1 * d1 + n2 * d2 * d2 + n3 * d3 * d3;
  const long long den = n1 * d1 + n2 * d2 + n3 * d3;
  rp.book(R"(\>钢筋等效直径：\ $d_{eq}$\\[9pt])");
  // No bar at all leaves d_eq, As0 and the bar stress without a value.
  if (den <= 0) {
    rp.book(R"(\end{tabbing})");
    stop(rp, "错误！梁底没有受拉钢筋，无法计算！");
    return;
  }
  const float deq = static_cast<float>(num) / static_cast<float>(den);
  rp.book({R"($d_{eq}=\frac{\Sigma n_id^2_i}{\Sigma n_iv_id_i}=\frac{)", I(n1, 3), R"(\times)",
           I(d1, 2), "^2+", I(n2, 3), R"(\times)", I(d2, 2), "^2+", I(n3, 3), R"(\times)", I(d3, 2),
           "^2}{", I(n1, 3), R"(\times1\times)", I(d1, 2), "+", I(n2, 3), R"(\times1\times)",
           I(d2, 2), "+", I(n3, 3), R"(\times1\times)", I(d3, 2), "}=", F(deq, 5, 2),
           R"(mm$\\)"});
  rp.result({" deq=(Σni×di^2)/(Σni×vi×di)=", F(deq, 7, 2), "mm"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(d == 7 ? line({R"(\>加固用纵筋直径：\ d=6.5mm\\)"})
                 : line({R"(\>加固用纵筋直径：\ d=)", I(d, 2), R"(mm\\)"}));
  rp.book(R"(\end{tabbing})");

  // 5. Strengthening and loads.
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 聚合物砂浆厚度：  \ t=)", I(t, 3), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>加固后按荷载准永久组合计算的弯矩值$M_q=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // 6. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原纵筋弹性模量$E_{s}=)", F(in.ES, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片的钢筋弹性模量$E_{sm}=)", F(in.EM, 9, 0), R"(N/mm^2$\\)"});
  // The quantities the formulas below substitute, under their names.
  const float ftk = basis::GETFTK(rp, static_cast<float>(in.ICS));
  rp.book({R"(\hspace{2em}2、混凝土抗拉强度标准值$f_{tk}=)", basis::Fstr(ftk, 5, 2), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、原梁有效高度$h_0=h-a=)", I(h, 4), "-", I(a, 3), "=", I(h0, 4), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");

  // 7. Summary of the section.
  if (!repeated) {
    write_section_summary(rp, b, h, a, h0, line({"; c=", F(static_cast<float>(cs), 5, 0), "mm"}));
  } else {
    write_section_summary(rp, b, h, a, h0, line({"; c=", F(static_cast<float>(cs), 5, 0), "mm受重复荷载构件"}));
    rp.book(R"(受重复荷载作用构件裂缝宽度计算,\ 取$\psi=1.0$\\[9pt])");
  }
  if (no_depth(rp, h, a)) return;

  // 8, 9. Strengthening bars and the equivalent tension area.
  const float Asm = static_cast<float>(in.IBD) * Ad, Asm1 = static_cast<float>(in.IBF) * Ad;
  rp.book({"$A_{sm}=", I(in.IBD, 3), R"(\times)", F(Ad, 6, 1), "=", F(Asm, 8, 1), R"(mm^2$\\[9pt])"});
  rp.book({"$A_{sm1}=", I(in.IBF, 3), R"(\times)", F(Ad, 6, 1), "=", F(Asm1, 8, 1),
           R"(mm^2$\\[9pt])"});
  const float As0 = equivalent_area(As, in.EM, in.ES, h, d, h0, Asm, Asm1);
  book_equivalent_area(rp);
  rp.book({"$=", equivalent_area_numbers(As, in.EM, in.ES, h, d, h0, Asm, Asm1), R"($\\[9pt])"});
  rp.book({"$=", basis::Ffit(As0, 7, 1), R"(mm^2$\\[9pt])"});
  rp.result({" As0=", basis::Ffit(As0, 7, 1), "mm^2; t=", I(t, 3), "mm; Mq=", F(in.XM2, 8, 2), "kN·m; Ftk=",
             basis::Fstr(ftk, 4, 2), "MPa"});

  // 10. Effective reinforcement ratio of the strengthened section.
  const float rte = effective_ratio(rp, As0, b + 2 * t, h + t, kHpflEffectiveRatioBook,
                                    " ρte=As0/[0.5(b+2t)×(h+t)]=");

  // 11, 12. Bar stress and the strain-distribution factor.
  const float ssq = in.XM2 * 1.0e6f / (0.87f * static_cast<float>(h0) * As0);
  // A bar stress of 1000 N/mm2 or more, far beyond yield, is beyond the method.
  if (!basis::prints(ssq, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq));
  rp.book({R"($\sigma_{sq}=\frac{M_q}{0.87h_0A_{s0}}=\frac{)", F(in.XM2, 8, 2), R"(\times10^6}{0.87\times)",
           I(h0, 4), R"(\times)", basis::Ffit(As0, 7, 1), "}=", F(ssq, 5, 1), R"(N/mm^2$\\[9pt])"});
  rp.result({" σsq=Mq/(0.87h0×As0)=", F(in.XM2, 8, 2), "×10^6/(0.87×", I(h0, 4), "×", basis::Ffit(As0, 7, 1),
             ")=", F(ssq, 5, 1), "N/mm^2"});
  float psi = 1.0f;
  if (!repeated) {
    psi = basis::write_strain_factor(rp, basis::kStrainFactorSq, {.ftk = ftk, .rte = rte, .ss = ssq});
  } else {
    rp.book(R"($\psi=1.0$\\[9pt])");
    rp.result(" ψ=1");
  }

  // 13, 14. The maximum crack width.
  rp.result({" Es=", F(in.ES, 8, 0), "MPa; Ftk=", basis::Fstr(ftk, 4, 2), "MPa; ψ=", F(psi, 5, 3), "; αcr=",
             F(1.9f, 4, 2)});
  const float wmax =
      1.9f * psi * ssq / in.ES * (1.9f * static_cast<float>(cs) + 0.05f * deq / rte);
  if (!basis::prints(wmax, 6, 4)) return stop(rp, basis::beyond_output("裂缝宽度Wmax/mm", wmax));
  // (alpha_cr of a flexural member, GB50010-2010 table 7.1.2-1, stated; the
  // stress is the sigma_sq worked above)
  rp.book(R"($\alpha_{cr}=1.9$\\[9pt])");
  rp.book({R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{sq}}{E_s}(1.9c_s+)",
           R"(0.05\frac{d_{eq}}{\rho_{te}})$\\[9pt])"});
  // The cover enters held to 20 .. 65 mm (GB50010-2010 7.1.2): the line
  // prints the cover used, and says so where it is not the one entered.
  if (cs != in.IC)
    rp.book({R"(按GB50010-2010\ 7.1.2,\ )", cs == 20 ? R"($c_s<20mm$时)" : R"($c_s>65mm$时)", "取$c_s=", I(cs, 2),
             R"(mm$\\[9pt])"});
  rp.book({R"(\indent$=1.9\times)", F(psi, 5, 3), R"(\times\frac{)", F(ssq, 5, 1), "}{",
           F(in.ES, 9, 0), R"(}(1.9\times)", I(cs, 2), "+", R"(\frac{0.05\times)", F(deq, 5, 2),
           "}{", basis::Ffit(rte, 6, 4), "})=", F(wmax, 6, 4), R"(mm$\\[9pt])"});
  rp.result({" Mq=", F(in.XM2, 7, 2), "kN·m;Wmax=1.9ψσsq(1.9Cs+0.05deq/ρte)/Es=", F(wmax, 9, 4),
             "mm"});

  // 15. Summary.
  finish(rp, line({"Deq=", F(deq, 6, 2), "mm, Wmax=", F(wmax, 9, 4), "mm"}));
}

}  // namespace qov::wire_mortar
