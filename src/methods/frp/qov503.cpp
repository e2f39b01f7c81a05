#include "methods/frp/qov503.h"

#include <algorithm>

#include "basis/crack_width.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/head5012.h"
#include "platform/line.h"

namespace qov::frp {

namespace {

float fl(int v) { return static_cast<float>(v); }

// The lines of psi held to 0.2 .. 1.0.
constexpr basis::StrainFactorLines kHeld{.below_result = " ψ<0.2, 取ψ=0.2",
                                         .above_book = R"($\psi>1.0$,\ 取$\psi=1$\\[9pt])",
                                         .above_result = " ψ>1.0, 取ψ=1.0"};

// psi of the bars with the sheet: the formula and its numbers on two records.
constexpr basis::StrainFactorWords kWithSheet{
    .book = {R"($\psi=1.1-\frac{0.65f_{tk}}{\rho_{te}\sigma_{sq}[1+0.415A_f/(A_s+A_f)]}$\\[9pt])",
             R"(\indent$=1.1-\frac{0.65\times@ftk}{@rte\times@s\times[1+0.415\times@Af/(@As+@Af)]}=@psi$\\[9pt])"},
    .result = {" ψ=1.1-0.65Ftk/{ρte×σsq×[1+0.415×Af/(As+Af)]}",
               " =1.1-0.65×@ftk/{@rte×@s×[1+0.415×@Af/(@As+@Af)]}=@psi"}};

}  // namespace

void QOV503(Report& rp, const std::string& NAME, const BeamServiceInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, a = in.IA, cs = in.IC;
  const float As = in.AS, deq = in.DEQ, Es = in.ES, Mq = in.Mq;
  float tf = in.TF;
  const int h0 = h - a;
  const float hf = in.HF;
  // The flange counts in the tension area only when it is wider than the web
  // (a thickness entered without a width is left out).
  const float hft = bf > b ? hf : 0.0f;
  const float Ate = 0.5f * fl(b) * fl(h) + (fl(bf) - fl(b)) * hft;

  // 1. Input, head and coefficients.
  rp.result({" b=", F(fl(b), 5, 0), "; h=", I(h, 4), "; bf=", I(bf, 4), "; hf=", F(hf, 5, 1), "; a=",
             basis::Ifit(a, 2), "; h0=", F(fl(h0), 5, 0), "; c=", I(cs, 3), "mm"});
  FrpBookInput book{.a = a, .b = b, .h = h, .bf1 = bf, .hf1 = static_cast<int>(hf), .hf1_mm = hf, .cs = cs,
                    .concrete = in.ICS, .kind = in.ISS, .rows = 1, .building_class = 3,
                    .As = As, .M1 = Mq, .Bf = fl(in.JBF), .tf = tf};
  FrpMaterials mat;
  mat.Es = Es;
  HEAD5012(rp, 503, NAME, book, mat);
  const float Ef = mat.Ef;
  const float ftk = basis::GETFTK(rp, fl(in.ICS));
  // (f_tk and alpha_cr stated before the lines substitute them)
  rp.result({" 混凝土C", I(in.ICS, 2), ", Es=", F(Es, 8, 0), "MPa, As=", basis::Ffit(As, 6, 1), "mm^2, 弯矩Mq=",
             F(Mq, 9, 2), "kN·m, Ftk=", basis::Fstr(ftk, 6, 2), "MPa, αcr=1.9"});
  // The cover in the crack-width formula is held to 20 .. 65 mm
  // (GB50010-2010 7.1.2): a held cover is said, then taken.
  const int csu = std::clamp(cs, 20, 65);
  if (csu != cs) {
    const char* side = cs < csu ? "<" : ">";
    // (the clause before the value held: a bracket after it is no part of it)
    rp.book({"$c_s=", basis::Ifit(cs, 1), "mm", side, basis::Ifit(csu, 1), R"(mm$,\ 按GB50010-2010第7.1.2条取$c_s=)",
             basis::Ifit(csu, 1), R"(mm$\\[9pt])"});
    rp.result({" cs=", basis::Ifit(cs, 1), "mm", side, basis::Ifit(csu, 1), "mm, 取cs=", basis::Ifit(csu, 1), "mm"});
  }

  // Before strengthening.
  rp.book(R"(原梁截面（未加固前）裂缝宽度计算：\\[9pt])");
  // GB50010-2010 7.1.2: alpha_cr = 1.9 of a flexural member; h0 = h - a.
  rp.book({"$h_0=h-a=", I(h, 4), "-", I(a, 3), "=", I(h0, 4), R"(mm,\ f_{tk}=)", basis::Fstr(ftk, 6, 2),
           R"(N/mm^2,\ \alpha_{cr}=1.9,\ d_{eq}=)", F(deq, 5, 1), R"(mm$\\[9pt])"});
  // 2. Reinforcement ratio of the effective tension area, at least 0.01.
  float rte = As / Ate;
  rp.book({R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)", F(As, 7, 1), R"(}{0.5\times)", I(b, 4),
           R"(\times)", I(h, 4), "+(", I(bf, 4), "-", I(b, 4), R"()\times)", F(hft, 5, 1), R"(}=\frac{)",
           F(As, 7, 1), "}{", F(Ate, 10, 1), "}=", basis::Ffit(rte, 7, 5), R"($\\[9pt])"});
  rp.result({" ρte=As/[0.5bh+(bf-b)hf]=", F(As, 7, 1), "/[0.5×", I(b, 4), "×", I(h, 4), "+(", I(bf, 4),
             "-", I(b, 4), ")×", F(hft, 5, 1), "]=", basis::Ffit(rte, 7, 5)});
  rte = basis::clamp_effective_ratio(rp, rte, {.result = " 取ρte=0.01"});
  const float rte0 = rte;
  // (the strengthened section's line names no ratio: its rho_te is worked
  // out after it, and the one of the existing section is not its)
  auto bars_line = [&](bool ratio = true) {
    if (ratio) rp.result({" As=", F(As, 7, 1), "mm^2; deq=", F(deq, 6, 2), "mm; ρte=", F(rte0, 9, 4)});
    else rp.result({" As=", F(As, 7, 1), "mm^2; deq=", F(deq, 6, 2), "mm"});
  };
  // 3. Steel stress.
  float ssq = Mq * 1.0e6f / (0.87f * fl(h0) * As);
  // A bar stress of 1000 N/mm2 or more lies far beyond yield: no crack width
  // the method gives (and none its F5.1 prints).
  if (!basis::prints(ssq, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq));
  rp.book({R"($\sigma_{sq}=\frac{M_q}{0.87h_0A_s}=\frac{)", F(Mq, 8, 2), R"(\times10^6}{0.87\times)",
           I(h0, 4), R"(\times)", F(As, 7, 1), "}=", F(ssq, 7, 1), R"(N/mm^2$\\[9pt])"});
  bars_line();
  rp.result({" σsq=Mq/(0.87h0×As)=", F(Mq, 9, 2), "×10^6/(0.87×", I(h0, 4), "×", F(As, 7, 1), ")=",
             F(ssq, 5, 1), "N/mm^2"});
  // 4. Strain distribution factor of the bars.
  // A bar stress near zero gives a large negative psi, printed in full and
  // then held to 0.2.
  float psi = basis::write_strain_factor(rp, basis::kStrainFactorSq, {.ftk = ftk, .rte = rte, .ss = ssq}, kHeld);
  rp.result({" Es=", F(Es, 8, 0), "MPa; Ftk=", basis::Fstr(ftk, 6, 2), "MPa; αcr=1.9"});
  // 5. Maximum crack width.
  const float w0 = 1.9f * psi * (ssq / Es) * (1.9f * fl(csu) + 0.08f * deq / rte);
  rp.book(R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{sq}}{E_s}(1.9c_s+0.08\frac{d_{eq}}{\rho_{te}})$\\[9pt])");
  rp.book({R"(\indent$=1.9\times)", F(psi, 5, 3), R"(\times\frac{)", F(ssq, 7, 1), "}{", F(Es, 9, 0),
           R"(}\times(1.9\times)", I(csu, 2), R"(+0.08\times\frac{)", F(deq, 5, 1), "}{", basis::Ffit(rte, 7, 5),
           "})=", F(w0, 9, 4), R"(mm$\\[9pt])"});
  rp.result(" Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es");
  rp.result({" =1.9×", F(psi, 9, 4), "×", F(ssq, 6, 1), "×(1.9×", I(csu, 3), "+0.08×", F(deq, 5, 2), "/",
             basis::Ffit(rte, 7, 5), ")/", F(Es, 7, 0), "=", F(w0, 9, 4), "mm"});

  // After strengthening.
  // (the strengthened section works sigma_sq, rho_te, psi and w_max out
  // again: a second pass of the same names)
  rp.book(R"(梁截面（加固后）裂缝宽度重新计算：\\[9pt])");
  rp.result(" 梁截面（加固后）裂缝宽度重新计算：");
  // 6. Sheet area.
  float Af = fl(in.JBF) * tf;
  rp.book({R"($A_f=B_ft_f=)", I(in.JBF, 5), R"(\times)", F(tf, 7, 3), "=", F(Af, 8, 2), R"(mm^2,\ E_f=)",
           F(Ef, 9, 0), R"(MPa$\\[9pt])"});
  rp.result({" Af=", F(Af, 8, 2), "mm^2"});
  // 7. Relief of the bar stress by the sheet.
  const float bef = 1.08f * (1.0f + 1.15f * fl(a) / fl(h0)) * Ef * Af / (Es * As);
  if (!basis::prints(bef, 6, 3)) return stop(rp, basis::beyond_output("βf", bef));
  rp.book({R"($\beta_f=1.08\times(1+1.15\times\frac{a}{h_0})\times\frac{E_fA_f}{E_sA_s})",
           R"(=1.08\times(1+1.15\times\frac{)", I(a, 3), "}{", F(fl(h0), 6, 0), R"(})\times\frac{)",
           F(Ef, 9, 0), R"(\times)", F(Af, 8, 2), "}{", F(Es, 9, 0), R"(\times)", F(As, 7, 1), "}=",
           F(bef, 6, 3), R"($\\[9pt])"});
  // 8. Bar stress with the sheet.
  ssq = Mq * 1.0e6f / (0.87f * fl(h0) * (1.0f + bef) * As);
  if (!basis::prints(ssq, 5, 1)) return stop(rp, basis::beyond_output("钢筋应力σsq", ssq));
  rp.book({R"($\sigma_{sq}=\frac{M_q}{0.87h_0(1+\beta_f)A_s}=)", R"(\frac{)", F(Mq, 8, 2),
           R"(\times10^6}{0.87\times)", I(h0, 4), R"(\times(1+)", F(bef, 6, 3), R"()\times)", F(As, 7, 1),
           "}=", F(ssq, 7, 1), R"(N/mm^2$\\[9pt])"});
  bars_line(false);
  rp.result({" βf=", F(bef, 6, 3)});
  rp.result({" σsq=Mq/[0.87h0(1+βf)As]=", F(Mq, 9, 2), "×10^6/[0.87×", I(h0, 4), "×(1+", F(bef, 6, 3),
             ")×", F(As, 7, 1), "]=", F(ssq, 5, 1), "N/mm^2"});
  // 9. A sheet less stiff than 210000 N/mm2 counts with its area and
  // thickness reduced in proportion.
  if (Ef < 210000.0f) {
    Af = Af * Ef / 210000.0f;
    tf = tf * Ef / 210000.0f;
    rp.book({R"($E_f<210000MPa$,\ 取$A_f=A_f\times E_f/210000=)", F(Af, 8, 2),
             R"(mm^2,\ t_f=t_f\times E_f/210000=)", F(tf, 7, 3), R"(mm$\\[9pt])"});
  }
  // 10. Reinforcement ratio with the sheet, 0.01 at least as before
  // strengthening (GB50010-2010 7.1.2).
  rte = (As + Af) / Ate;
  rp.book({R"($\rho_{te}=\frac{A_s+A_f}{0.5bh+(b_f-b)h_f}=)", R"(\frac{)", F(As, 7, 1), "+", F(Af, 8, 2),
           R"(}{0.5\times)", I(b, 4), R"(\times)", I(h, 4), "+(", I(bf, 4), "-", I(b, 4), R"()\times)",
           F(hft, 5, 1), R"(}=\frac{)", basis::Ffit(As + Af, 7, 1), "}{", F(Ate, 10, 1), "}=", basis::Ffit(rte, 7, 5),
           R"($\\[9pt])"});
  rp.result({" ρte=(As+Af)/[0.5bh+(bf-b)hf]=", F(As + Af, 9, 2), "/[0.5×", I(b, 4), "×", I(h, 4), "+(",
             I(bf, 4), "-", I(b, 4), ")×", F(hft, 5, 1), "]=", basis::Ffit(rte, 7, 5)});
  rte = basis::clamp_effective_ratio(rp, rte, {.result = " 取ρte=0.01"});
  // 11. Strain distribution factor with the sheet.
  psi = basis::write_strain_factor(rp, kWithSheet, {.ftk = ftk, .rte = rte, .ss = ssq, .Af = Af, .As = As}, kHeld);
  // 12. Reduction of the crack width by the sheet.
  const float beta = Af / (As + Af) * ((0.35f * Af / As + 0.05f) * deq / tf - 1.0f);
  if (!basis::prints(beta, 6, 3)) return stop(rp, basis::beyond_output("β", beta));
  rp.book({R"($\beta=\frac{A_f}{A_s+A_f}[(0.35\frac{A_f}{A_s}+0.05)\frac{d_{eq}}{t_f}-1])",
           R"(=\frac{)", F(Af, 8, 2), "}{", basis::Ffit(As + Af, 8, 2), R"(}[(0.35\times\frac{)", F(Af, 8, 2), "}{",
           F(As, 8, 1), R"(}+0.05)\times\frac{)", F(deq, 6, 2), "}{", F(tf, 6, 3), "}-1]=", F(beta, 6, 3),
           R"($\\[9pt])"});
  // The width is divided by 1 + beta, which must stay positive.
  if (!(1.0f + beta > 0.0f)) {
    const std::string text = line({"1+β=", F(1.0f + beta, 6, 3), "≤0, 不能计算加固后的裂缝宽度！"});
    rp.book({"$1+\\beta=", F(1.0f + beta, 6, 3), R"(\leq0$,\ 不能计算加固后的裂缝宽度！\\[9pt])"});
    rp.result(" " + text);
    finish_book(rp, text, 1);
    return;
  }
  // 13. Maximum crack width with the sheet.
  const float w = 1.9f * psi * (ssq / Es) * (1.9f * fl(csu) + 0.08f * deq / rte) / (1.0f + beta);
  rp.book(
      R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{sq}}{E_s}(1.9c_s+0.08\frac{d_{eq}}{\rho_{te}})\frac{1}{1+\beta}$\\[9pt])");
  rp.book({R"(\indent$=1.9\times)", F(psi, 5, 3), R"(\times\frac{)", F(ssq, 7, 1), "}{", F(Es, 9, 0),
           R"(}\times(1.9\times)", I(csu, 2), R"(+0.08\times\frac{)", F(deq, 5, 1), "}{", basis::Ffit(rte, 7, 5),
           R"(})\times\frac{1}{1+)", F(beta, 6, 3), "}=", F(w, 9, 4), R"(mm$\\[9pt])"});
  if (!basis::prints(w, 9, 4)) return stop(rp, basis::beyond_output("裂缝宽度Wmax", w));
  rp.result(" Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/[Es×(1+β)]");
  rp.result({" =1.9×", F(psi, 9, 4), "×", F(ssq, 6, 1), "×(1.9×", I(csu, 3), "+0.08×", F(deq, 5, 2), "/",
             basis::Ffit(rte, 7, 5), ")/[", F(Es, 7, 0), "×(1+", F(beta, 6, 3), ")]=", F(w, 9, 4), "mm"});

  // 14. Summary.
  finish_book(rp, line({"输出Wmax=", F(w, 9, 4), " mm"}), 1);
}

}  // namespace qov::frp
