#include "methods/frp/qovdefle.h"

#include "basis/crack_width.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/wugdefle.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/head5012.h"
#include "platform/line.h"

namespace qov::frp {

namespace {

float fl(int v) { return static_cast<float>(v); }

// psi = 1.1 - 0.65 ftk / (rho_te sigma_sq) of the stiffness, held to 0.2 ..
// 1.0 with its lines (no steel stress: 1.0); the result file prints its value
// alone.
float stiffness_psi(Report& rp, float ftk, float rte, float ssq) {
  constexpr basis::StrainFactorWords kWords{.book = {basis::kStrainFactorSq.book[0]},
                                            .result = {" ψ=1.1-0.65Ftk/(ρte×σsq)=@psi"}};
  return basis::write_stiffness_strain_factor(rp, kWords, {.ftk = ftk, .rte = rte, .ss = ssq},
                                    {.below_result = " ψ<0.2, 取ψ=0.2", .above_result = " ψ>1.0, 取ψ=1.0"});
}

// Bs = Es As h0^2 / (1.15 psi + 0.2 + 6 alpha_E rho / (1 + 3.5 gamma'_f)); an
// equivalent area As of 10000 mm2 and more (bars and sheet) in full.
// `area` names the tension area the caller substitutes: A_s of the existing
// bars, A_se of the bars and the sheet.
float short_term(Report& rp, float Es, float As, int h0, float psi, float aE, float rho, float gf,
                 const char* area = "A_s") {
  const float den = 1.15f * psi + 0.2f + 6.0f * aE * rho / (1.0f + 3.5f * gf);
  const float Bs = Es * As * fl(h0) * fl(h0) / den;
  rp.result({" 短期刚度分母=", F(den, 11, 4)});
  rp.result({" 短期刚度Bs=", E(Bs, 11, 4), "N·mm^2"});
  rp.book({R"(短期刚度$B_s=\frac{E_s)", area, R"(h^2_0}{1.15\psi+0.2+\frac{6\alpha\rho})", R"({1+3.5\gamma^,_f}}=\frac{)",
           F(Es, 7, 0), R"(\times)", basis::Ffit(As, 6, 1), R"(\times)", I(h0, 4), R"(^2}{1.15\times)", F(psi, 5, 3),
           R"(+0.2+\frac{6\times)", basis::Ffit(aE, 4, 2), R"(\times)", F(rho, 6, 4), R"(}{1+3.5\times)",
           basis::Ffit(gf, 5, 3),
           "}}=", F(Bs / 1.0e12f, 12, 3), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  return Bs;
}

// theta = 1.6 + 0.4 (1 - rho'/rho), GB50010-2010 7.2.5: 2.0 without
// compression bars, 1.6 from rho' = rho on (more compression bars do not
// lower it further: the formula would, to a negative stiffness); times 1.2
// for an inverted T beam.
float long_term(Report& rp, float rho, float rhop, bool inverted_t) {
  float theta = basis::long_term_theta(rhop / rho);
  // (the ratios to the places theta needs: a small rho moves rho'/rho much)
  rp.book({R"($\theta=1.6+0.4(1-\frac{\rho^,}{\rho})=1.6+0.4(1-\frac{)", basis::Fline(rhop, 6, 4, 0.4f / rho, theta, 3),
           "}{", basis::Fline(rho, 6, 4, 0.4f * rhop / (rho * rho), theta, 3), "})=", F(theta, 5, 3), R"($\\[9pt])"});
  // (the ratio with its operands to the places its three places need)
  rp.result({" ρ\"/ρ=", basis::Ffactor_line(rhop, 6, 4, 4, 1.0f / rho, rhop / rho, 3), "/",
             basis::Ffactor_line(rho, 6, 4, 4, rhop / (rho * rho), rhop / rho, 3), "=", F(rhop / rho, 6, 3), " θ=",
             F(theta, 5, 3)});
  if (theta < 1.6f) {
    theta = 1.6f;
    rp.book(R"($\rho^,>\rho$,\ 取$\theta=1.6$\\[9pt])");
    rp.result(" ρ\">ρ, 取θ=1.6");
  }
  if (inverted_t) {
    theta *= 1.2f;
    rp.result({" 倒T形梁,θ增加20%, θ=", F(theta, 9, 3)});
    rp.book({R"(倒T形梁,\ $\theta$增加20\%,\ $\theta=)", F(theta, 5, 3), R"($\\[9pt])"});
  }
  return theta;
}

}  // namespace

BeamStiffness DEFLEXW(Report& rp, int b, int h, int a, int fcu, float As, float Asp, int bf, float hf,
                      int bfc, float hfc, float Es, float Mq1) {
  BeamStiffness s;
  // 1. Ratios.
  const float ftk = basis::GETFTK(rp, fl(fcu)), Ec = basis::GETEC(rp, fl(fcu));
  const int h0 = h - a;
  s.rho = As / (fl(b) * fl(h0));
  s.rhop = Asp / (fl(b) * fl(h0));
  rp.book({R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{)", F(As, 7, 1), "}{", I(b, 4), R"(\times)", I(h0, 4), "}=",
           F(s.rho, 7, 5), R"($\\[9pt])"});
  rp.book({R"(配筋率$\rho^,=\frac{A^,_s}{bh_0}=\frac{)", F(Asp, 7, 1), "}{", I(b, 4), R"(\times)", I(h0, 4),
           "}=", F(s.rhop, 7, 5), R"($\\[9pt])"});
  s.aE = Es / Ec;
  // 2. Effective tension area, with the tension flange when it is there.
  const float Ate = bf < b ? 0.5f * fl(b) * fl(h) : 0.5f * fl(b) * fl(h) + (fl(bf) - fl(b)) * hf;
  float rte = As / Ate;
  rp.result({" 纵筋配筋率ρ=", basis::Ffactor(s.rho, 8, 5), "; ρ\"=", basis::Ffactor(s.rhop, 8, 5), "; ρte=", F(rte, 8, 5)});
  // (rho_te stated before the strain factor psi substitutes it)
  rp.book({bf < b ? R"(有效受拉混凝土截面面积$A_{te}=0.5bh=)" : R"(有效受拉混凝土截面面积$A_{te}=0.5bh+(b_f-b)h_f=)",
           basis::Ffit(Ate, 9, 0), R"(mm^2,\ \rho_{te}=\frac{A_s}{A_{te}}=\frac{)", F(As, 7, 1), "}{", basis::Ffit(Ate, 9, 0),
           "}=", F(rte, 8, 5), R"($\\[9pt])"});
  rte = basis::clamp_effective_ratio(rp, rte, {.result = " ρte<0.01, 取ρte=0.01"});
  // 3. Bar stress.
  const float ssq = Mq1 * 1.0e6f / (0.87f * fl(h0) * As);
  rp.result({" σsq=Mq1/(0.87h0×As)=", F(Mq1, 8, 2), "×10^6/(0.87×", I(h0, 4), "×", F(As, 7, 1), ")=",
             F(ssq, 5, 1), "N/mm^2"});
  rp.book({R"($\sigma_{sq}=\frac{M_{q1}}{0.87h_0A_s}=\frac{)", F(Mq1, 8, 2), R"(\times10^6}{0.87\times)",
           I(h0, 4), R"(\times)", F(As, 7, 1), "}=", F(ssq, 7, 1), R"(N/mm^2$\\[9pt])"});
  // 4. Strain distribution factor.
  const float psi = stiffness_psi(rp, ftk, rte, ssq);
  // 5. Compression flange: h'f at most 0.2 h0 counts (a flange no wider than
  // the web adds nothing).
  if (bfc > b) {
    const float r = hfc / fl(h0);
    rp.book({R"($h^,_f/h_0=)", F(hfc, 6, 1), "/", I(h0, 4), "=", F(r, 5, 3), R"($\\[9pt])"});
    const float over = fl(bfc) - fl(b);
    if (r <= 0.2f) {
      s.gf = over * hfc / (fl(b) * fl(h0));
    } else {
      rp.book(R"($h^,_f/h_0>0.2$,\ 取$h^,_f=0.2h_0$\\[9pt])");
      s.gf = 0.2f * over / fl(b);
    }
    // (gamma'_f stated under its name before the stiffness substitutes it)
    rp.book({R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=)", F(s.gf, 7, 3), R"($\\[9pt])"});
    rp.result({" 有受压翼缘截面γ\"f=", F(s.gf, 7, 3)});
  } else {
    s.gf = 0.0f;
    basis::no_compression_flange_lines(rp, bf > b);
  }
  // 6. Short-term stiffness.
  s.Bs = short_term(rp, Es, As, h0, psi, s.aE, s.rho, s.gf);
  return s;
}

void QOVDEFLE(Report& rp, const std::string& NAME, const BeamServiceInput& in) {
  const int b = in.IB, h = in.IH, a = in.IC, fcu = in.ICS, l0 = in.IA, bf = in.IBF, bfc = in.KBF;
  const float As = in.DEQ, Asp = in.AS, hf = in.HF, hfc = in.HFB, Es = in.ES, tf = in.TF;
  const float Mq1 = in.Mq, Mq2 = in.Mq2;
  const int h0 = h - a;
  const float ftk = basis::GETFTK(rp, fl(fcu)), Ec = basis::GETEC(rp, fl(fcu));

  // 1. Input.
  rp.result({" b=", I(b, 4), "; h=", I(h, 5), "; bf=", I(bf, 4), "; hf=", F(hf, 5, 1), "; b\"f=", I(bfc, 4),
             "; h\"f=", F(hfc, 5, 1), "mm"});
  rp.result({" Lo=", I(l0, 7), "mm; C", I(fcu, 2), "; h0=", I(h0, 5), "mm; As=", F(As, 7, 1), "; A\"s=",
             F(Asp, 7, 1), "mm^2"});
  rp.result({" Ftk=", basis::Fstr(ftk, 5, 2), "MPa; Ec=", F(Ec, 8, 0), "; Es=", F(Es, 8, 0), "MPa"});
  // (the moments the stresses substitute, under their names)
  rp.result({" Mq1=", F(Mq1, 8, 2), "kN·m; Mq2=", F(Mq2, 8, 2), "kN·m"});

  // 2. Head, input and coefficients.
  FrpBookInput book{.a = a, .b = b, .h = h, .bf1 = bf, .hf1 = static_cast<int>(hf), .bf2 = bfc,
                    .hf2 = static_cast<int>(hfc), .concrete = fcu, .kind = in.ISS, .rows = 0,
                    .building_class = 3, .As = As, .Asp = Asp, .M1 = Mq1, .M2 = Mq2,
                    .Bf = fl(in.JBF), .tf = tf};
  FrpMaterials mat;
  mat.Es = Es;
  HEAD5012(rp, 504, NAME, book, mat);
  const float Ef = mat.Ef;
  const bool inverted_t = bfc == 0 && hfc < 0.1f && hf > 0.01f && bf > b;
  // Bar stresses of 1000 N/mm2 or more, far beyond yield, or a long-term
  // factor theta beyond its F5.3 are beyond the method (and its records).
  {
    const float Ase = As + Ef / Es * fl(in.JBF) * tf;
    const float factor = inverted_t ? 1.2f : 1.0f;
    const struct {
      const char* what;
      float value;
      int w, d;
    } checked[] = {
        {"钢筋应力σsq", Mq1 * 1.0e6f / (0.87f * fl(h0) * As), 5, 1},
        {"钢筋应力σsq", (Mq2 - Mq1) * 1.0e6f / (0.87f * fl(h0) * Ase), 5, 1},
        {"ρ'/ρ", Asp / As, 6, 3},
        {"θ", factor * basis::long_term_theta(Asp / As), 5, 3},
        {"θ", factor * basis::long_term_theta(Asp / Ase), 5, 3},
    };
    for (const auto& c : checked)
      if (!basis::prints(c.value, c.w, c.d)) return stop(rp, basis::beyond_output(c.what, c.value));
  }

  // 3.-6. The existing beam under Mq1.
  rp.book(R"(梁加固前挠度计算\\[9pt])");
  rp.result(" 梁加固前挠度计算");
  // (what the stiffness and the deflection substitute: h0 = h - a, l0, f_tk
  // and alpha = Es / Ec of GB50010-2010 7.2.3)
  rp.book({"$h_0=h-a=", I(h, 5), "-", I(a, 4), "=", I(h0, 5), R"(mm,\ l_0=)", I(l0, 6), R"(mm,\ f_{tk}=)",
           basis::Fstr(ftk, 5, 2), R"(N/mm^2$\\[9pt])"});
  rp.book({R"($E_c=)", F(Ec, 8, 0), R"(N/mm^2,\ \alpha=E_s/E_c=)", F(Es, 8, 0), "/", F(Ec, 8, 0), "=", basis::Ffit(Es / Ec, 4, 2), R"($\\[9pt])"});
  const BeamStiffness s = DEFLEXW(rp, b, h, a, fcu, As, Asp, bf, hf, bfc, hfc, Es, Mq1);
  float theta = long_term(rp, s.rho, s.rhop, inverted_t);
  float B = s.Bs / theta;
  rp.book({R"(原梁长期刚度$B=B_s/\theta=)", F(B / 1.0e12f, 11, 3), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度B=(短期刚度/θ)=", F(B / 1.0e12f, 12, 3), "×10^12N·mm^2"});
  const float L2 = fl(l0) * fl(l0);
  const float f1 = 5.0f * Mq1 * 1.0e6f * L2 / (48.0f * B);
  if (!basis::prints(f1, 7, 2)) return stop(rp, basis::beyond_output("挠度f1/mm", f1));
  rp.book(R"(加固前简支梁跨中挠度\\[9pt])");
  rp.book({R"($f_1=\frac{5M_{q1}l^2_0}{48B}=\frac{5\times)", F(Mq1, 7, 2), R"(\times10^6\times)", I(l0, 6),
           R"(^2}{48\times)", F(B / 1.0e12f, 12, 3), R"(\times10^{12}}=)", F(f1, 11, 3), R"(mm;\ f_1=l_0/)",
           basis::Ffit(fl(l0) / f1, 6, 1), R"($\\[9pt])"});
  rp.result({" 加固前简支梁跨中挠度F1=5Mq×Lo×Lo/(48B)=", F(f1, 7, 2), "mm; F1=Lo/", basis::Ffit(fl(l0) / f1, 9, 1)});

  // 7. The strengthened beam under Mq2 - Mq1: the sheet as steel.
  // (the strengthened section's rho, sigma_sq, psi, Bs and theta are worked
  // out again: a second pass of the same names)
  rp.book(R"(梁加固后挠度重新计算\\[9pt])");
  rp.result(" 梁加固后挠度重新计算");
  const float Af = fl(in.JBF) * tf;
  const float Ase = As + Ef / Es * Af;
  rp.book({R"(换算受拉钢筋截面面积：$A_{se}=A_s+\frac{E_f}{E_s}A_f=)", F(As, 7, 1), R"(+\frac{)", F(Ef, 9, 0),
           "}{", F(Es, 9, 0), R"(}\times)", basis::Ffit(Af, 7, 2), "=", basis::Ffit(Ase, 8, 2), R"(mm^2$\\[9pt])"});
  rp.result({" 换算受拉钢筋截面面积：Ase=As+Af×Ef/Es=", basis::Ffit(Ase, 8, 2), "mm^2"});
  const float rho = Ase / (fl(b) * fl(h0));
  rp.book({R"($\rho=\frac{A_{se}}{bh_0}=\frac{)", F(Ase, 8, 2), "}{", I(b, 4), R"(\times)", I(h0, 4), "}=",
           F(rho, 7, 5), R"($\\[9pt])"});
  rp.result({" ρ=Ase/(b×h0)=", F(rho, 7, 5)});
  const float rhop = Asp / (fl(b) * fl(h0));
  const float Ate = bf < b ? 0.5f * fl(b) * fl(h) : 0.5f * fl(b) * fl(h) + (fl(bf) - fl(b)) * hf;
  // rho_te of the equivalent steel, 0.01 at least as before strengthening
  // (GB50010-2010 7.1.2).
  float rte = Ase / Ate;
  rp.book({R"($\rho_{te}=\frac{A_{se}}{A_{te}}=)", F(rte, 7, 5), R"($\\[9pt])"});
  rp.result({" ρte=Ase/Ate=", F(rte, 7, 5)});
  rte = basis::clamp_effective_ratio(rp, rte, {.result = " ρte<0.01, 取ρte=0.01"});
  const float dM = Mq2 - Mq1;
  const float ssq = dM * 1.0e6f / (0.87f * fl(h0) * Ase);
  rp.book({R"($\sigma_{sq}=\frac{M_{q2}-M_{q1}}{0.87h_0A_{se}}=\frac{()", F(Mq2, 8, 2), "-", F(Mq1, 7, 2),
           R"()\times10^6}{0.87\times)", I(h0, 4), R"(\times)", F(Ase, 8, 2), "}=", F(ssq, 7, 1),
           R"(N/mm^2$\\[9pt])"});
  rp.result({" σsq=(Mq2-Mq1)/(0.87h0×Ase)=", F(ssq, 5, 1), "N/mm^2"});
  const float psi = stiffness_psi(rp, ftk, rte, ssq);
  const float Bs = short_term(rp, Es, Ase, h0, psi, s.aE, rho, s.gf, "A_{se}");
  theta = long_term(rp, rho, rhop, inverted_t);
  B = Bs / theta;
  rp.book({R"(加固后长期刚度$B=B_s/\theta=)", F(B / 1.0e12f, 11, 3), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度B=(短期刚度/θ)=", F(B / 1.0e12f, 12, 3), "×10^12N·mm^2"});
  const float f2 = 5.0f * dM * 1.0e6f * L2 / (48.0f * B);
  rp.book(R"(加固后由新增荷载引起的简支梁跨中挠度\\[9pt])");
  rp.book({R"($f_2=\frac{5(M_{q2}-M_{q1})l^2_0}{48B}=\frac{5\times()", F(Mq2, 8, 2), "-", F(Mq1, 7, 2),
           R"()\times10^6\times)", I(l0, 6), R"(^2}{48\times)", F(B / 1.0e12f, 12, 3), R"(\times10^{12}}=)",
           F(f2, 11, 3), R"(mm$\\[9pt])"});
  if (!basis::prints(f2, 7, 2)) return stop(rp, basis::beyond_output("挠度f2/mm", f2));
  const float fmax = f1 + f2;
  if (!basis::prints(fmax, 7, 2)) return stop(rp, basis::beyond_output("挠度fmax/mm", fmax));
  rp.book({R"(总挠度$f_{max}=f_2+f_1=)", F(f2, 11, 3), "+", F(f1, 11, 3), "=", F(fmax, 11, 3),
           R"(mm;\ l_0/)", basis::Ffit(fl(l0) / fmax, 6, 1), R"($\\[9pt])"});
  rp.result({" 加固后由新增荷载引起的简支梁跨中挠度F2=5(Mq2-Mq1)×Lo×Lo/(48B)=", F(f2, 7, 2), "mm; Fmax=Lo/",
             basis::Ffit(fl(l0) / fmax, 9, 1)});

  // 8. Summary.
  finish_book(rp, line({"加固后简支梁跨中总挠度f=", F(fmax, 7, 2), "mm"}), 1);
}

}  // namespace qov::frp
