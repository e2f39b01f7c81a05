// Type 809: mid-span deflection of a simply supported rectangular beam whose
// tension face is strengthened with an HPFL layer, under the quasi-permanent
// combination (CECS242-2016 5.6 and 5.7).
//   f1: the existing beam under M0q, long-term stiffness Bl = Bs/theta
//     (GB50010-2010 7.2.3, 7.2.5), theta = 1.6 + 0.4 (1 - rho'/rho);
//   f2: the increment Mq - M0q on the strengthened section: As0 (5.6.1-5),
//     rho1 = As0/((b + 2t) h0), rho_te on (b + 2t)(h + t), sigma_sq on
//     hm0 = h (5.6.2-2), B's = lambda' Es As0 h0^2 / (1.15 psi + 0.2 + 6 aE
//     rho1) with lambda' of table 5.7.3 by M0q/Mu0;
//   f = f1 + f2 = 5 M l0^2 / (48 B) each.
#include "methods/wire_mortar/qovbf809.h"

#include "basis/bars.h"
#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/crack_width.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/wugdefle.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/wire_mortar/hpfl_service.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

float CALALDB(Report& rp, const float& r) {
  if (r <= 0.2f) return 0.55f;
  if (r <= 0.3f) return 0.55f - 0.5f * (r - 0.2f);
  if (r <= 0.7f) return 0.5f - 0.5f * (r - 0.3f);
  rp.book(R"(警告！弯矩比超出CECS242-2016表5.7.3范围！这里取表中最小值0.3了\\[9pt])");
  return 0.3f;
}

void QOVBF809(Report& rp, const std::string& NAME, const DeflectionInput& in) {
  const int b = in.IB, h = in.IH, a = in.IA, t = in.IT, d = in.IDG;
  const int b1 = b + 2 * t;
  const float l0 = static_cast<float>(in.LH0);

  // 1. Date, effective depth and the concrete.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const int h0 = h - a;
  const float fcu = static_cast<float>(in.ICS);
  const float fc = basis::GETFC(rp, fcu);
  const float ftk = basis::GETFTK(rp, fcu);
  const float Ec = basis::GETEC(rp, fcu);

  // 2. Book head and the section before and after strengthening.
  book::TEXHEAD2(rp, year, month, day, 809, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)梁的挠度计算");
  book::TEXZDCFIG(rp, b, h, b1, h + 2 * t, 0);
  rp.result(" HPFL加固梁的挠度计算");

  // 3-5. Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>简支梁跨度 \ $l_0=)", I(in.LH0, 6), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 复合砂浆强度等级： \ M)", I(in.MC, 2), R"(\\)"});
  rp.book({R"(\>复合砂浆厚度：  \ t=)", I(t, 3), R"(mm\\)"});
  rp.book(d == 7 ? line({R"(\>加固用纵筋直径： \ d=6.5mm\\)"})
                 : line({R"(\>加固用纵筋直径： \ d=)", I(d, 2), R"(mm\\)"}));
  rp.book({R"(\>加固用纵筋根数：梁底)", I(in.IBD, 2), R"(根；\ 梁侧)", I(in.IBF, 2), R"(根\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>加固前按荷载准永久组合计算的弯矩值$M_{0q}=)", F(in.XM1, 9, 2),
           R"(kN\bullet m$\\)"});
  rp.book({R"(\>加固后按荷载准永久组合计算的弯矩值$M_q=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // 6. Coefficients.
  const float Ad = basis::FASGJ(rp, d);
  const float Es = basis::GETES(in.ISS), Esm = basis::GETES(in.JSS);
  const float Asm = static_cast<float>(in.IBD) * Ad, Asm1 = static_cast<float>(in.IBF) * Ad;
  const float aE = Es / Ec;
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原纵筋弹性模量$E_{s}=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、钢筋网片的钢筋弹性模量$E_{sm}=)", F(Esm, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、混凝土抗拉强度标准值\ $f_{tk}=)", basis::Fstr(ftk, 5, 2), R"(N/mm^2$\\)"});
  // The existing beam's quantities its capacity substitutes.
  const float fy = basis::GETFY(in.ISS);
  rp.book({R"(\hspace{2em}4、原纵筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  state_existing_beam(rp, fy, fc, basis::alpha_1(in.ICS), basis::CKMAX(fcu, in.ISS), h0, in.IAB);
  rp.book(R"(六、计算\\)");

  // 7. Summary of the section.
  // A widened section of 10000 mm and more, and the equivalent area of many
  // bars, in full.
  write_section_summary(rp, b, h, a, h0, line({"; t=", I(t, 3), "mm"}));
  rp.result({" As=", F(in.AS, 7, 1), ", A\"s=", F(in.ASB, 8, 1), "mm^2"});
  rp.result({" M0q=", F(in.XM1, 8, 2), "kN·m; Mq=", F(in.XM2, 8, 2), "kN·m; Ftk=", basis::Fstr(ftk, 4, 2), "MPa"});
  rp.book({"$A_{sm}=", I(in.IBD, 3), R"(\times)", F(Ad, 7, 1), "=", F(Asm, 8, 1), R"(mm^2,\ )"});
  rp.book({"A_{sm1}=", I(in.IBF, 3), R"(\times)", F(Ad, 7, 1), "=", F(Asm1, 8, 1),
           R"(mm^2$\\[9pt])"});
  if (no_depth(rp, h, a)) return;

  // 8. Capacity of the existing beam.
  rp.book(R"(1、确定原梁承载力\\[9pt])");
  int web = 0, over = 0, gb = 0;
  float x = 0, Mu0 = 0;
  {
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExistingDepth);
    basis::BMMU0(existing, false, a, in.IAB, b, h, 0, 0, 0.0f, in.ICS, in.ISS, web, over, gb, in.AS,
                 in.ASB, fc, x, Mu0);
  }
  rp.book({R"(原梁承载力$M_{u0}=)", F(Mu0 / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
  // The moment ratio divides by Mu0.
  if (Mu0 <= 0.0f) {
    stop(rp, "错误！原梁承载力Mu0≤0，无法计算！");
    return;
  }

  // 9. Stiffness of the existing beam.
  rp.book(R"(2、计算原梁刚度\\[9pt])");
  float rho = 0, rho_p = 0, Bs = 0;
  // A bar stress of 1000 N/mm2 and more, far beyond yield, is beyond the
  // method (before or after strengthening); so is a deflection of 100 m.
  if (b > 0 && in.AS > 0.0f) {
    const float ssq0 = basis::bar_stress_sq(in.XM1, static_cast<float>(h0), in.AS);
    if (!basis::prints(ssq0, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq0));
  }
  basis::DEFLE(rp, b, h, a, in.ICS, in.AS, in.ASB, 0.0f, 0.0f, 0.0f, 0.0f, Es, l0, in.XM1, rho,
               rho_p, Bs, "M0q", "M_{0q}");
  // The deflection divides by the stiffness.
  if (Bs <= 0.0f || rho <= 0.0f) {
    stop(rp, "错误！原梁短期刚度Bs≤0，无法计算！");
    return;
  }
  const float theta = long_term_factor(rp, rho_p, rho);
  const float Bl = Bs / theta;
  rp.book({R"(长期刚度$B_l=B_s/\theta=)", F(Bl / 1.0e12f, 11, 3),
           R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度Bl=(短期刚度/θ)=", basis::Ffit(Bl / 1.0e12f, 9, 3), "×10^12N·mm^2"});

  // 10. Deflection before strengthening; without a moment or a span it is 0
  // and l0/f1 has no value.
  rp.book(R"(3、加固前简支梁跨中挠度\\[9pt])");
  const float f1 = midspan(in.XM1, l0, Bl);
  if (!basis::prints(f1, 9, 3)) return stop(rp, basis::beyond_output("挠度f1/mm", f1));
  const std::string f1_book =
      line({R"($f_1=\frac{5M_{0q}l^2_0}{48B_l}=\frac{5\times)", F(in.XM1, 7, 2),
            R"(\times10^6\times)", F(l0, 6, 0), R"(^2}{48\times)", F(Bl / 1.0e12f, 12, 3),
            R"(\times10^{12}}=)", F(f1, 9, 3), "mm"});
  const std::string f1_result = line({" 加固前简支梁跨中挠度f1=5M0q×Lo×Lo/(48B)=", F(f1, 9, 3), "mm"});
  if (f1 > 0.0f) {
    rp.book({f1_book, R"(;\ f_{max}=l_0/)", basis::Ffit(l0 / f1, 9, 1), R"($\\[9pt])"});
    rp.result({f1_result, "; Fmax=Lo/", basis::Ffit(l0 / f1, 9, 1)});
  } else {
    rp.book({f1_book, R"($\\[9pt])"});
    rp.result(f1_result);
  }

  // 11. Stiffness factor lambda' of the strengthened section.
  // (the stiffness of the strengthened section is worked anew: its rho,
  // rho_te, sigma_sq, psi, Bs, theta by the same clauses)
  rp.book(R"(4、按加固后截面重新计算梁刚度和跨中挠度\\[9pt])");
  rp.result(" 按加固后截面重新计算梁刚度和跨中挠度");
  // The capacity of a large beam (10^5 kN m and more) in full.
  const float r = in.XM1 * 1.0e6f / Mu0;
  // "卸" in the book: the song face of the book has no glyph for its variant 缷.
  if (r <= 0.7f)
    rp.book({R"($\frac{M_{0q}}{M_{u0}}=\frac{)", F(in.XM1, 7, 2), "}{", basis::Ffit(Mu0 / 1.0e6f, 7, 1),
             "}=", F(r, 5, 3), R"(\leq 0.7$,\ 可不卸载进行加固！\\[9pt])"});
  const float lam = CALALDB(rp, r);
  rp.book({R"(查CECS242-2016表(5.7.3)得$\lambda^,=)", F(lam, 6, 3), R"($\\[9pt])"});

  // 12-14. Equivalent tension area and the ratios of the strengthened section.
  rp.book(R"(按CECS242-2016式(5.6.1-5)\\[9pt])");
  const float As0 = equivalent_area(in.AS, Esm, Es, h, d, h0, Asm, Asm1);
  book_equivalent_area(rp);
  rp.book({R"(\indent$=)", equivalent_area_numbers(in.AS, Esm, Es, h, d, h0, Asm, Asm1), "=",
           basis::Ffit(As0, 7, 1), R"(mm^2$\\[9pt])"});
  rp.result({" As0=", basis::Ffit(As0, 7, 1), "mm^2"});
  const float rho1 = As0 / (static_cast<float>(b1) * static_cast<float>(h0));
  rp.book({R"($\rho=\frac{A_{s0}}{(b+2t)h_0}=\frac{)", basis::Ffit(As0, 7, 1), "}{", basis::Ifit(b1, 4), R"(\times)",
           I(h0, 4), "}=", basis::Ffit(rho1, 7, 4), R"($\\[9pt])"});
  const float rte =
      effective_ratio(rp, As0, b1, h + t, kHpflEffectiveRatioBook, " ρte=As0/[0.5(b+2t)(h+t)]=");

  // 15, 16. Bar stress under the increment and psi.
  rp.book(R"(按CECS242-2016式(5.6.2-2)\\[9pt])");
  const float hm0 = static_cast<float>(h);
  rp.book({R"($h_{m0}=h=)", I(h, 4), "=", F(hm0, 8, 1), R"(mm$\\[9pt])"});
  rp.result({" hm0=h=", F(hm0, 8, 1), "mm"});
  const float dM = in.XM2 - in.XM1;
  const float ssq = basis::bar_stress_sq(dM, hm0, As0);
  if (!basis::prints(ssq, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq));
  rp.book({R"($\sigma_{sq}=\frac{M_q-M_{0q}}{0.87h_{m0}A_{s0}}=\frac{()", F(in.XM2, 8, 2), "-",
           F(in.XM1, 8, 2), R"()\times10^6}{0.87\times)", F(hm0, 11, 1), R"(\times)", basis::Ffit(As0, 7, 1),
           "}=", F(ssq, 5, 1), R"(N/mm^2$\\[9pt])"});
  rp.result({" σsq=(Mq-M0q)/(0.87hm0×As0)=(", F(in.XM2, 8, 2), "-", F(in.XM1, 8, 2), ")×10^6/(0.87×",
             F(hm0, 8, 1), "×", basis::Ffit(As0, 7, 1), ")=", F(ssq, 5, 1), "N/mm^2"});
  // (without an increment the bar stress is 0: the stiffness takes psi = 1.0)
  const float psi = basis::write_stiffness_strain_factor(rp, basis::kStrainFactorSq, {.ftk = ftk, .rte = rte, .ss = ssq});
  rp.result({" Es=", F(Es, 8, 0), "MPa; Ftk=", basis::Fstr(ftk, 4, 2), "MPa;ψ=", F(psi, 5, 3), ";αcr=",
             F(1.9f, 4, 2)});

  // 17. Short-term stiffness of the strengthened section.
  const float D = 1.15f * psi + 0.2f + 6.0f * aE * rho1;
  const float top = lam * Es * As0 * static_cast<float>(h0) * static_cast<float>(h0);
  const float Bs1 = top / D;
  rp.result({" 短期刚度分母=", F(D, 11, 4)});
  rp.result({" 短期刚度Bs=", E(Bs1, 11, 4), "N·mm^2"});
  rp.book({R"(加固后短期刚度$B^,_s=\frac{\lambda^,E_sA_{s0}h^2_0})",
           R"({1.15\psi+0.2+\frac{6\alpha_E\rho}{1+3.5\gamma^,_f}}$\\[9pt])"});
  rp.book({R"($B^,_s=\frac{)", F(lam, 5, 3), R"(\times)", F(Es, 7, 0), R"(\times)", F(As0, 9, 1),
           R"(\times)", I(h0, 4), R"(^2}{1.15\times)", F(psi, 5, 3), R"(+0.2+6\times)",
           F(aE, 4, 2), R"(\times)", basis::Ffit(rho1, 6, 4), R"(}$\\[9pt])"});
  rp.book({R"(\indent$=\frac{)", F(top / 1.0e12f, 12, 3), R"(\times10^{12}}{)", basis::Ffit(D, 7, 4), "}=",
           F(Bs1 / 1.0e12f, 12, 3), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});

  // 18. Long-term stiffness: rho' of the existing section with rho1.
  const float theta1 = long_term_factor(rp, rho_p, rho1);
  const float Bl1 = Bs1 / theta1;
  rp.book({R"(长期刚度$B^,_l=B^,_s/\theta=)", F(Bl1 / 1.0e12f, 11, 3),
           R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度Bl=(短期刚度/θ)=", F(Bl1 / 1.0e12f, 12, 3), "×10^12N·mm^2"});

  // 19, 20. Deflection of the increment and the total.
  const float f2 = midspan(dM, l0, Bl1);
  if (!basis::prints(f2, 9, 3)) return stop(rp, basis::beyond_output("挠度f2/mm", f2));
  if (!basis::prints(f1 + f2, 9, 3)) return stop(rp, basis::beyond_output("总挠度f/mm", f1 + f2));
  rp.book({R"($f_2=\frac{5(M_q-M_{0q})l^2_0}{48B^,_l}=\frac{5\times)", F(dM, 9, 2),
           R"(\times10^6\times)", F(l0, 6, 0), R"(^2}{48\times)", F(Bl1 / 1.0e12f, 18, 3),
           R"(\times10^{12}}=)", F(f2, 9, 3), R"(mm$\\[9pt])"});
  rp.result({" 加固后简支梁跨中挠度f2=5(Mq-Mq0)×Lo×Lo/(48B)=", F(f2, 9, 3), "mm"});
  const float f = f1 + f2;
  rp.book({R"(总挠度$f=f_1+f_2=)", F(f1, 9, 3), "+", F(f2, 9, 3), "=", F(f, 9, 3), R"(mm$\\[9pt])"});
  rp.result({" 总挠度f=f1+f2=", F(f1, 9, 3), "+", F(f2, 9, 3), "=", F(f, 9, 3), "mm"});

  // 21. Summary.
  finish(rp, line({"总挠度f=", F(f, 9, 3), "mm"}), 1);
}

}  // namespace qov::wire_mortar
