// Short-term stiffness of existing beams, GB50010-2010 7.1.2 (psi, sigma_sq,
// rho_te) and 7.2.3 (Bs).
#include "basis/wugdefle.h"

#include <string>

#include "basis/crack_width.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"

namespace qov::basis {

using lines::F;
using lines::I;

void no_compression_flange_lines(Report& rp, bool inverted_t) {
  if (inverted_t) {
    rp.book(R"(倒T形截面,\ 无受压翼缘,\ $\gamma^,_f=0$\\[9pt])");
    rp.result(" 倒T形截面,无受压翼缘,受压翼缘截面面积与腹板有效面积的比值γ\"f=0");
  } else {
    rp.book(R"(矩形截面$\gamma^,_f=0$\\[9pt])");
    rp.result(" 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0");
  }
}

void DEFLE(Report& rp, const int& b, const int& h, const int& a_s, const int& grade,
           const float& As, const float& As_p, const float& bf, const float& hf, const float& bf_p,
           const float& hf_p, const float& Es, const float& unused, const float& Mq, float& rho,
           float& rho_p, float& Bs, const char* moment, const char* book_moment) {
  if (b <= 0 || As <= 0.0f) {
    if (b <= 0) lines::fault_width(rp, b);
    else lines::fault(rp, "错误！受拉钢筋面积As=0，无法计算！");
    rho = rho_p = Bs = 0.0f;
    return;
  }
  // 1.
  const float fcu = static_cast<float>(grade);
  const float ftk = GETFTK(rp, fcu);
  const float Ec = GETEC(rp, fcu);
  const float aE = Es / Ec;
  const int h0 = h - a_s;
  // Bars of many times the section (input beyond any beam) give ratios
  // printed in full.
  rho = As / (b * h0);
  rho_p = As_p / (b * h0);
  rp.book({R"($h_0=h-a=)", I(h, 4), "-", I(a_s, 3), "=", I(h0, 4), R"(mm$\\[9pt])"});
  rp.book({R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{)", F(As, 7, 1), "}{", I(b, 4), R"(\times)",
           I(h0, 4), "}=", Ffit(rho, 7, 5), R"($\\[9pt])"});
  rp.book({R"(受压钢筋配筋率$\rho^,=\frac{A^,_s}{bh_0}=\frac{)", F(As_p, 7, 1), "}{", I(b, 4), R"(\times)",
           I(h0, 4), "}=", Ffit(rho_p, 7, 5), R"($\\[9pt])"});

  // 2. Effective tension area: half the section and the tension flange.
  float rte;
  if (bf < b) {
    rte = As / (0.5f * b * h);
    rp.book({R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)", F(As, 7, 1), R"(}{0.5\times)", I(b, 4),
             R"(\times)", I(h, 4), "}=", Ffit(rte, 7, 5), R"($\\[9pt])"});
  } else {
    rte = As / (0.5f * b * h + (bf - b) * hf);
    rp.book({R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)", F(As, 9, 1), R"(}{0.5\times)",
             I(b, 4), R"(\times)", I(h, 4), "+(", F(bf, 6, 1), "-", I(b, 4), R"()\times)",
             F(hf, 5, 1), "}=", Ffit(rte, 7, 5), R"($\\[9pt])"});
  }
  rp.result({" 纵筋配筋率ρ=", Ffit(rho, 8, 5), "; ρ\"=", Ffit(rho_p, 8, 5), "; ρte=", Ffit(rte, 8, 5)});
  // 0.01 at least (GB50010-2010 7.1.2).
  rte = clamp_effective_ratio(rp, rte, {.result = " ρte<0.01, 取ρte=0.01"});

  // 3. Bar stress under the quasi-permanent moment.
  // A caller stops on a stress beyond the F5.1 that prints it (far beyond
  // yield) before it calls this.
  const float ssq = bar_stress_sq(Mq, static_cast<float>(h0), As);
  rp.book({R"($\sigma_{sq}=\frac{)", book_moment, R"(}{0.87h_0A_s}=\frac{)", F(Mq, 8, 2), R"(\times10^6}{0.87\times)",
           I(h0, 4), R"(\times)", F(As, 7, 1), "}=", F(ssq, 6, 1), R"(N/mm^2$\\[9pt])"});

  // 4. Strain-distribution coefficient, 0.2 <= psi <= 1.0, in the book
  // before it is held (the result file prints it in the moment's line).
  // Without a moment the bar stress is 0 and the stiffness takes psi = 1.0
  // (write_stiffness_strain_factor).
  constexpr StrainFactorWords kBookOnly{.book = {kStrainFactorSq.book[0]}};
  const float psi = write_stiffness_strain_factor(rp, kBookOnly, {.ftk = ftk, .rte = rte, .ss = ssq},
                                                  {.below_result = nullptr, .above_result = nullptr},
                                                  {.result = nullptr});
  rp.result({" ", moment, "=", F(Mq, 8, 2), "kN·m; σsq=", F(ssq, 9, 2), "MPa; ψ=", F(psi, 9, 4)});

  // 5. Compression flange: gamma'f with h'f not above 0.2 h0; a flange of
  // many times the web in full.
  float gf = 0.0f;
  // (a compression flange no wider than the web adds nothing)
  if (bf_p <= b) {
    no_compression_flange_lines(rp, bf > b);
  } else {
    if (hf_p > 0.2f * h0) {
      gf = 0.2f * (bf_p - b) / b;
      rp.book({R"(由于$h^,_f>0.2h_0,\ \gamma^,_f=\frac{0.2h_0(b^,_f-b)}{bh_0}=\frac{0.2()",
               F(bf_p, 6, 1), "-", I(b, 4), ")}{", I(b, 4), "}=", Ffit(gf, 5, 3), R"($\\[9pt])"});
    } else {
      gf = hf_p * (bf_p - b) / (b * h0);
      if (gf == 0.0f) gf = 0.0f;  // a flange of no depth: no negative zero in the lines
      rp.book({R"($\gamma^,_f=\frac{h^,_f(b^,_f-b)}{bh_0}=\frac{)", F(hf_p, 6, 1), R"(\times()",
               F(bf_p, 6, 1), "-", I(b, 4), ")}{", I(b, 4), R"(\times)", I(h0, 4), "}=",
               Ffit(gf, 5, 3), R"($\\[9pt])"});
    }
    rp.result({" 有受压翼缘截面γ\"f=", F(gf, 7, 3)});
  }

  // 6. Short-term stiffness (7.2.3-1).
  const float D = 1.15f * psi + 0.2f + 6.0f * aE * rho / (1.0f + 3.5f * gf);
  Bs = Es * As * h0 * h0 / D;
  rp.book({R"($E_c=)", F(Ec, 7, 0), R"(N/mm^2$,\ $\alpha_E=\frac{E_s}{E_c}=\frac{)", F(Es, 7, 0), "}{", F(Ec, 7, 0),
           "}=", F(aE, 4, 2), R"($\\[9pt])"});
  rp.result({" 短期刚度分母=", F(D, 11, 4)});
  rp.result({" 短期刚度Bs=", qov::Ew(Bs, 11, 4), "N·mm^2"});
  rp.book({R"(短期刚度$B_s=\frac{E_sA_sh^2_0}{1.15\psi+0.2+\frac{6\alpha_E\rho})"
           R"({1+3.5\gamma^,_f}}=\frac{)",
           F(Es, 7, 0), R"(\times)", F(As, 9, 1), R"(\times)", I(h0, 4), R"(^2}{1.15\times)",
           F(psi, 5, 3), R"(+0.2+\frac{6\times)", F(aE, 4, 2), R"(\times)", Ffit(rho, 6, 4),
           R"(}{1+3.5\times)", Ffit(gf, 5, 3), "}}=", F(Bs / 1.0e12f, 12, 3),
           R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
}

}  // namespace qov::basis
