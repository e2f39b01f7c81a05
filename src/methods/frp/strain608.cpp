#include "methods/frp/strain608.h"

#include <algorithm>

#include <cmath>

#include "basis/crack_width.h"
#include "basis/output_limits.h"
#include "platform/line.h"

namespace qov::frp {

namespace {

constexpr float kEpsCu = 0.0033f;  // ultimate compressive strain of concrete

float fl(int v) { return static_cast<float>(v); }

// eps_i = 0 with its reason.
void no_initial_strain(Report& rp, const char* book_reason, const char* result_reason) {
  rp.book({book_reason, R"(取$\epsilon_i=0.0$\\[9pt])"});
  rp.result({" ", result_reason, "取εi=0.0"});
}

// Sheet stiffness A = Ef Af of the quadratic in the sheet strain.
float stiffness(Report& rp, float Ef, float Af) {
  const float A = Ef * Af;
  rp.book({"$A=E_fA_f=", F(Ef, 9, 0), R"(\times)", basis::Fline(Af, 7, 1, Ef, A, 0), "=", F(A, 12, 0), R"($\\[9pt])"});
  return A;
}

void no_root(Report& rp, int& flag, float& x, float& eps) {
  rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
  rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
  flag = 1;
  x = 0.0f;
  eps = 0.0f;
}

// A*e^2 + B*e + C = 0 divided by A, its larger root, and the depth of the
// compression zone. The equation is (A*e + F)(e + eps_cu + eps_i) = P with
// P = 0.8*eps_cu*fc*w*h, the force of the compression block times the strain
// sum: with A > 0 and P > 0 the radicand is (F/A - eps_cu - eps_i)^2 + 4P/A
// > 0 and the larger root leaves eps_cu + e + eps_i > 0. Without sheet
// stiffness or compression force there is no solution; it is reported as a
// radicand not above 0, as a rounded radicand or strain sum would be.
void solve(Report& rp, int h, float A, float B, float C, float P, float eps_i, int& flag, float& x,
           float& eps) {
  rp.book(R"(化为标准二次方程$A^,\epsilon^2_{fe,m1}+B^,\epsilon_{fe,m1}+C^,=0$\\[9pt])");
  if (!(A > 0.0f) || !(P > 0.0f)) {
    no_root(rp, flag, x, eps);
    return;
  }
  const float b1 = B / A, c1 = C / A;
  const float disc = b1 * b1 - 4.0f * c1;
  if (!(disc > 0.0f)) {
    no_root(rp, flag, x, eps);
    return;
  }
  const float sq = std::sqrt(disc);
  const float e = (-b1 + sq) / 2.0f;
  const float sum = kEpsCu + e + eps_i;
  if (!(sum > 0.0f)) {
    no_root(rp, flag, x, eps);
    return;
  }
  // The normalised coefficients with the digits their root (a strain of
  // the order of 0.01, printed to 0.00001) is found with: seven decimals
  // below 1 (C is of the order of 0.0001), five from 1 on.
  // (four significant digits at least: a C of -0.0000104 at seven decimals
  // keeps three, and 4C decides the root)
  auto digits = [](float v, int w) { return basis::Ffactor(v, w, std::fabs(v) < 1.0f ? 7 : 5); };
  // (the normalised coefficients under names of their own, A' = 1, B' =
  // B / A, C' = C / A: A, B and C keep the values worked out above)
  rp.book({R"($A^,=1,\ B^,=)", digits(b1, 12), R"(,\ C^,=)", digits(c1, 15), R"(,\ \sqrt{(B^,)^2-4C^,}=)",
           digits(sq, 15), R"($\\[9pt])"});
  rp.result({" 解方程A\"=1; B\"=", digits(b1, 11), "; C\"=", digits(c1, 15), "; Sq=", digits(sq, 15)});
  rp.book({R"($\epsilon_{fe,m1}=\frac{-B^,+\sqrt{(B^,)^2-4C^,}}{2}=\frac{-()", digits(b1, 11), R"()+\sqrt{()",
           digits(b1, 11), R"()^2-4\times()", digits(c1, 11), ")}}{2}=", basis::Ffactor(e, 9, 5), R"($\\[9pt])"});
  eps = e;
  x = 0.8f * kEpsCu * fl(h) / sum;
  rp.book({R"($x=\frac{0.8\epsilon_{cu}h}{\epsilon_{cu}+\epsilon_{fe,m1}+\epsilon_i}$)",
           R"($=\frac{0.8\times0.0033\times)", I(h, 4), "}{0.0033+", F(eps, 9, 5), "+",
           F(eps_i, 9, 5), "}=", F(x, 9, 2), R"(mm$\\[9pt])"});
  rp.result({" εfe,m1=", F(eps, 9, 5), ", x=", F(x, 9, 1), "mm"});
}

}  // namespace

void CALEPSI(Report& rp, const int& a, const int& b, const int& b_fp, const int& h, const int& h_fp,
             const int& KNE, const float& As, const float& Ec, const float& Es, const float& ftk,
             const float& Mi, float& eps_i) {
  eps_i = 0.0f;
  if (!(Mi > 0.0f)) {
    no_initial_strain(rp, R"($M_i\leq0$,\ )", "Mi≤0, ");
    return;
  }
  const int h0 = h - a;
  const bool tension_flange = KNE == 1;
  // Effective tension area: half the section, with the flange when it is in
  // tension (negative moment at a T-beam end).
  const float Ate = 0.5f * fl(b) * fl(h) + (tension_flange ? (fl(b_fp) - fl(b)) * fl(h_fp) : 0.0f);
  if (h0 <= 0 || b <= 0 || h_fp < 0 || !(As > 0.0f) || !(Ec > 0.0f) || !(Es > 0.0f) || !(Ate > 0.0f)) {
    no_initial_strain(rp, R"(截面或材料数据无效,\ 不能计算初始应变,\ )",
                      "截面或材料数据无效, 不能计算初始应变, ");
    return;
  }

  // 1. Steel stress under Mi, eta = 0.87 (the caller states it).
  const float ssi = Mi * 1.0e6f / (0.87f * As * fl(h0));
  rp.book({R"($\sigma_{si}=\frac{M_i}{\eta A_sh_0}=\frac{)", basis::Ffit(Mi, 7, 2), R"(\times10^6}{0.87\times)",
           F(As, 7, 1), R"(\times)", I(h0, 4), "}=", F(ssi, 7, 2), R"(N/mm^2$\\[9pt])"});
  rp.result({" σsi=Mi/(η×As×h0)=", basis::Ffit(Mi, 7, 2), "×10^6/(0.87×", F(As, 7, 1), "×", I(h0, 4), ")=",
             F(ssi, 7, 2), "N/mm^2"});

  // 2. Effective tension area.
  if (tension_flange) {
    rp.book({R"($A_{te}=0.5bh+(b_f-b)h_f=0.5\times)", I(b, 4), R"(\times)", I(h, 4), "+(", I(b_fp, 4),
             "-", I(b, 4), R"()\times)", I(h_fp, 4), "=", F(Ate, 9, 0), R"(mm^2$\\[9pt])"});
    rp.result({" Ate=0.5bh+(bf-b)hf=0.5×", I(b, 4), "×", I(h, 4), "+(", I(b_fp, 4), "-", I(b, 4),
               ")×", I(h_fp, 4), "=", F(Ate, 9, 0), "mm^2"});
  } else {
    rp.book({R"($A_{te}=0.5bh=0.5\times)", I(b, 4), R"(\times)", I(h, 4), "=", F(Ate, 9, 0),
             R"(mm^2$\\[9pt])"});
    rp.result({" Ate=0.5bh=0.5×", I(b, 4), "×", I(h, 4), "=", F(Ate, 9, 0), "mm^2"});
  }

  // 3. Reinforcement ratio of the effective tension area, 0.01 at least
  // (GB50010-2010 7.1.2).
  float rte = As / Ate;
  rp.book({R"($\rho_{te}=A_s/A_{te}=)", F(As, 7, 1), "/", F(Ate, 9, 0), "=", F(rte, 9, 5),
           R"($\\[9pt])"});
  rp.result({" ρte=As/Ate=", F(As, 7, 1), "/", F(Ate, 9, 0), "=", F(rte, 9, 5)});
  rte = basis::clamp_effective_ratio(rp, rte, {.result = " ρte<0.01, 取ρte=0.01"});

  // 4. Strain distribution factor of the tension steel, 0.2 .. 1.0.
  constexpr basis::StrainFactorWords kWords{
      .book = {R"($\psi=1.1-0.65\frac{f_{tk}}{\sigma_{si}\rho_{te}}=1.1-0.65\times\frac{@ftk}{@s\times@rte}=@psi$\\[9pt])"},
      .result = {" ψ=1.1-0.65Ftk/{σsi×ρte}=1.1-0.65×@ftk/{@s×@rte}=@psi"}};
  const float psi = basis::write_strain_factor(rp, kWords, {.ftk = ftk, .rte = rte, .ss = ssi},
                                               {.below_book = R"(取$\psi=0.2$\\[9pt])",
                                                .below_result = " 取ψ=0.2",
                                                .above_book = R"(取$\psi=1.0$\\[9pt])",
                                                .above_result = " 取ψ=1.0"});

  // 5. Reinforcement ratio of the web.
  const float rho = As / (fl(b) * fl(h0));
  rp.book({R"(矩形$\rho=A_s/(bh_0)=)", F(rho, 9, 5), R"($\\[9pt])"});
  rp.result({" 矩形ρ=As/(b×h0)=", F(rho, 9, 5)});

  // 6. Modular ratio.
  const float aE = Es / Ec;
  rp.book({R"($\alpha_E=E_s/E_c=)", F(Es, 9, 0), "/", F(Ec, 9, 0), "=", F(aE, 9, 3), R"($\\[9pt])"});
  rp.result({" αE=Es/Ec=", F(Es, 9, 0), "/", F(Ec, 9, 0), "=", F(aE, 9, 3)});

  // 7. Flange ratio gamma'_f of a T section.
  float gf = 0.0f;
  if (b < b_fp) {
    gf = (fl(b_fp) - fl(b)) * fl(h_fp) / (fl(b) * fl(h0));
    rp.book({R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=\frac{()", I(b_fp, 4), "-", I(b, 4),
             R"()\times)", I(h_fp, 3), "}{", I(b, 4), R"(\times)", I(h0, 4), "}=", F(gf, 6, 3),
             R"($\\[9pt])"});
    rp.result({" γ\"f={(b\"f-b)h\"f}/{b×h0}=", basis::Ffit(gf, 5, 3)});
  } else {
    rp.book(R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=0.0$\\[9pt])");
    rp.result(" γ\"f={(b\"f-b)h\"f}/{b×h0}=0.0");
  }

  // 8. Factor zeta of the compression zone.
  const float g = 1.0f + 3.5f * gf;
  const float zeta = g * aE * rho / (0.2f * g + 6.0f * aE * rho);
  rp.book({R"($\zeta=\frac{(1+3.5\gamma^,_f)\alpha_E\rho}{0.2(1+3.5\gamma^,_f)+6\alpha_E\rho}$)",
           R"($=\frac{(1+3.5\times)", basis::Ffit(gf, 5, 3), R"()\times)", F(aE, 5, 3), R"(\times)", F(rho, 7, 5),
           R"(}{0.2\times(1+3.5\times)", basis::Ffit(gf, 5, 3), R"()+6\times)", F(aE, 5, 3), R"(\times)",
           F(rho, 7, 5), "}=", F(zeta, 7, 3), R"($\\[9pt])"});
  rp.result({" ζ={(1+3.5γ\"f)αE×ρ}/{0.2(1+3.5γ\")+6αE×ρ}=", F(zeta, 7, 3)});

  // 9. Strain of the tension steel.
  const float esi = psi * ssi / Es;
  rp.book({R"($\epsilon_{si}=\frac{\psi M_i}{\eta E_sA_sh_0}=\frac{)", F(psi, 6, 3), R"(\times)",
           basis::Ffit(Mi, 7, 2), R"(\times10^6}{0.87\times)", F(Es, 9, 0), R"(\times)", F(As, 7, 1),
           R"(\times)", I(h0, 4), "}=", F(esi, 7, 5), R"($\\[9pt])"});
  rp.result({" εsi={ψ×Mi}/{η×Es×As×h0}={", F(psi, 6, 3), "×", basis::Ffit(Mi, 7, 2), "×10^6}/{0.87×",
             F(Es, 9, 0), "×", F(As, 7, 1), "×", I(h0, 4), "}=", F(esi, 7, 5)});

  // 10. Strain of the compression face.
  const float eci = Mi * 1.0e6f / (zeta * Ec * fl(b) * fl(h0) * fl(h0));
  rp.book({R"($\epsilon_{ci}=\frac{M_i}{\zeta E_cbh^2_0}=\frac{)", basis::Ffit(Mi, 7, 2), R"(\times10^6}{)",
           F(zeta, 7, 3), R"(\times)", F(Ec, 9, 0), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
           "^2}=", F(eci, 7, 5), R"($\\[9pt])"});
  rp.result({" εci={Mi}/{ζ×Ec×b×h0^2}={", basis::Ffit(Mi, 7, 2), "×10^6}/{", F(zeta, 7, 3), "×", F(Ec, 9, 0),
             "×", I(b, 4), "×", I(h0, 4), "^2}=", F(eci, 7, 5)});

  // 11. Strain of the tension face, by plane sections.
  eps_i = fl(h) * (eci + esi) / fl(h0) - eci;
  if (!std::isfinite(eps_i)) eps_i = 0.0f;  // printed as asterisks above
  rp.book({R"($\epsilon_i=\frac{h}{h_0}(\epsilon_{ci}+\epsilon_{si})-\epsilon_{ci}=\frac{)", I(h, 4),
           "}{", I(h0, 4), R"(}\times()", F(eci, 9, 5), "+", F(esi, 9, 5), ")-", F(eci, 9, 5), "=",
           F(eps_i, 7, 5), R"($\\[9pt])"});
  rp.result({" εi=h(εci+εsi)/h0-εci=", F(eps_i, 7, 5)});
}

void CALEPSM2(Report& rp, const int& b, const int& environment, const int& Ld, const float& Bf,
              const float& Ef, const float& ft, const float& tf, float& eps_fem2) {
  // 1. Width factor beta_w; the root has a real value for 0 <= Bf/b <= 2.25.
  float bw = 0.0f;
  if (b > 0 && Bf >= 0.0f && Bf <= 2.25f * fl(b)) {
    const float r = Bf / fl(b);
    bw = std::sqrt((2.25f - r) / (1.25f + r));
    rp.book({R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}=\sqrt{\frac{2.25-)", basis::Ffit(Bf, 6, 2), "/",
             I(b, 4), "}{1.25+", basis::Ffit(Bf, 6, 2), "/", I(b, 4), "}}=", F(bw, 8, 3), R"($\\[9pt])"});
    rp.result({" βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=", F(bw, 8, 3)});
  } else if (b > 0 && Bf > 2.25f * fl(b)) {
    rp.book({R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}$,\ $B_f=)", basis::Ffit(Bf, 6, 2),
             R"(mm>2.25b=2.25\times)", I(b, 4), R"(mm$,\ 根号下小于0,\ 取$\beta_w=0$\\[9pt])"});
    rp.result({" βw: Bf=", basis::Ffit(Bf, 6, 2), "mm>2.25b=2.25×", I(b, 4), "mm, 根号下小于0, 取βw=0"});
  } else {
    rp.book({R"($b=)", I(b, 4), R"(mm,\ B_f=)", basis::Ffit(Bf, 6, 2),
             R"(mm$,\ 不能计算$\beta_w$,\ 取$\beta_w=0$\\[9pt])"});
    rp.result({" b=", I(b, 4), "mm, Bf=", basis::Ffit(Bf, 6, 2), "mm, 不能计算βw, 取βw=0"});
  }

  // 2. Environment factor gamma_ei.
  const float gei = environment == 2 ? 1.2f : environment >= 3 ? 1.4f : 1.0f;

  // 3. Debonding strain.
  const float Eftf = Ef * tf;
  // (gamma_ei stated before the formula divides by it)
  rp.book({R"(环境影响系数$\gamma_{ei}=)", F(gei, 5, 1),
           R"($,\ $\epsilon_{fe,m2}=\frac{(1.1/\sqrt{E_ft_f}-0.2/L_d)\beta_wf_t}{\gamma_{ei}}$\\[9pt])"});
  if (Ld <= 0 || !(Eftf > 0.0f)) {
    eps_fem2 = 0.0f;
    rp.book({R"($E_ft_f=)", F(Eftf, 9, 1), R"(,\ L_d=)", I(Ld, 5),
             R"(mm$,\ 不能计算,\ 取$\epsilon_{fe,m2}=0$\\[9pt])"});
    rp.result({" Ef×tf=", F(Eftf, 9, 1), ", Ld=", I(Ld, 5), "mm, 不能计算, 取εfe,m2=0"});
  } else {
    eps_fem2 = (1.1f / std::sqrt(Eftf) - 0.2f / fl(Ld)) * bw * ft / gei;
    rp.book({R"($=\frac{(1.1/\sqrt{)", F(Ef, 9, 0), R"(\times)", F(tf, 5, 3), "}-0.2/", I(Ld, 5),
             R"()\times)", F(bw, 6, 3), R"(\times)", basis::Fstr(ft, 5, 2), "}{", F(gei, 5, 1), "}=",
             F(eps_fem2, 9, 5), R"($\\[9pt])"});
  }
  rp.result({" εfe,m2=", F(eps_fem2, 9, 5)});
}

void CAL1EPSM1(Report& rp, const int& /*a_sp*/, const int& b, const int& b_fp, const int& h,
               int& flag, const float& Af, const float& As, const float& As_p,
               const float& Ef, const float& eps_i, const float& fc, const float& fy, float& x,
               float& eps_fem1) {
  flag = 0;
  const float A = stiffness(rp, Ef, Af);
  const float Fs = fy * (As - As_p);
  const float B = A * (kEpsCu + eps_i) + Fs;
  rp.book({R"($B=A(0.0033+\epsilon_i)+f_y(A_s-A^,_s)=)", F(A, 12, 0), R"(\times(0.0033+)",
           basis::Fline(eps_i, 8, 5, A, B, 2), ")+", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(As_p, 7, 1), ")=",
           F(B, 12, 2), R"($\\[9pt])"});
  // Compression width: the flange when it is wider than the web.
  const bool flange = b_fp > b;
  const int w = flange ? b_fp : b;
  const float P = 0.8f * kEpsCu * fc * fl(w) * fl(h);
  const float C = Fs * (kEpsCu + eps_i) - P;
  rp.book(flange ? R"($C=f_y(A_s-A^,_s)(0.0033+\epsilon_i)-0.8\times0.0033f_cb^,_fh$\\[9pt])"
                 : R"($C=f_y(A_s-A^,_s)(0.0033+\epsilon_i)-0.8\times0.0033f_cbh$\\[9pt])");
  // (eps_i to the places B and C, C a difference of forces that cancel, need)
  rp.book({"$=", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(As_p, 7, 1), R"()\times(0.0033+)",
           basis::Fline(eps_i, 7, 4, Fs, C, 2), R"()-0.8\times0.0033\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(w, 4),
           R"(\times)", I(h, 4), "=", F(C, 12, 2), R"($\\[9pt])"});
  solve(rp, h, A, B, C, P, eps_i, flag, x, eps_fem1);
}

void CAL2EPSM1(Report& rp, const int& /*a_sp*/, const int& b, const int& b_fp, const int& h,
               const int& h_fp, int& flag, const float& Af, const float& As,
               const float& As_p, const float& Ef, const float& eps_i, const float& fc,
               const float& fy, float& x, float& eps_fem1) {
  flag = 0;
  const float A = stiffness(rp, Ef, Af);
  // Steel force less the force of the flange overhang.
  const float Fs = fy * (As - As_p) - fc * (fl(b_fp) - fl(b)) * fl(h_fp);
  const float B = A * (kEpsCu + eps_i) + Fs;
  rp.book(R"($B=A(0.0033+\epsilon_i)+f_y(A_s-A^,_s)-f_c(b^,_f-b)h^,_f$\\[9pt])");
  rp.book({"$=", F(A, 12, 0), R"(\times(0.0033+)", basis::Fline(eps_i, 8, 5, A, B, 2), ")+", F(fy, 4, 0), R"(\times()",
           F(As, 7, 1), "-", F(As_p, 7, 1), ")-", basis::Fstr(fc, 4, 1), R"(\times()", I(b_fp, 4), "-",
           I(b, 4), R"()\times)", I(h_fp, 3), "=", F(B, 12, 2), R"($\\[9pt])"});
  const float P = 0.8f * kEpsCu * fc * fl(b) * fl(h);
  const float C = Fs * (kEpsCu + eps_i) - P;
  rp.book(
      R"($C=[f_y(A_s-A^,_s)-f_c(b^,_f-b)h^,_f](0.0033+\epsilon_i)-0.8\times0.0033f_cbh$\\[9pt])");
  rp.book({"$=[", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(As_p, 7, 1), ")-", basis::Fstr(fc, 4, 1),
           R"(\times()", I(b_fp, 4), "-", I(b, 4), R"()\times)", I(h_fp, 3), R"(]\times(0.0033+)",
           basis::Fline(eps_i, 7, 4, Fs, C, 2), R"()-0.8\times0.0033\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
           R"(\times)", I(h, 4), "=", F(C, 12, 2), R"($\\[9pt])"});
  solve(rp, h, A, B, C, P, eps_i, flag, x, eps_fem1);
}

float hold_block_factor(Report& rp, float omega) {
  if (!(omega > 1.0f)) return omega;
  rp.book(R"($\omega>1.0$,\ 取$\omega=1.0$\\[9pt])");
  rp.result(" ω>1.0, 取ω=1.0");
  return 1.0f;
}

int reference_bond_length(Report& rp, float ft, float ffd, float tf) {
  const float raw = 0.4f * ft;
  const float ftv = std::clamp(raw, 0.4f, 0.7f);
  const bool held = ftv != raw;
  const std::string given = basis::Ffit(raw, 5, 3), used = basis::Ffit(ftv, 5, 3);
  rp.book({R"($L_d$预先计算,\ $f_{tv}=0.4f_t=0.4\times)", basis::Fstr(ft, 4, 2), "=", given,
           held ? line({raw > ftv ? ">" : "<", used, R"(N/mm^2$,\ 取$f_{tv}=)", used}) : std::string(),
           R"(N/mm^2$\\)"});
  // ffd to two places here (the input block prints it to one): the quotient
  // is truncated, and 2300 / 1.5 = 1533.33 printed 1533.3 gave a length 1 mm
  // short of the one printed.
  // The quotient in whole millimetres; the fields keep it far below the
  // integer range for the sheets and plates the dialogs take (ffd of a few
  // thousand N/mm2, tf < 10^4, ftv >= 0.4); held there all the same.
  const float q = ffd * tf / ftv;
  const int Ld0 = 200 + static_cast<int>(q < 2.0e9f ? q : 2.0e9f);
  rp.book({R"($L_{d0}=200+f_{fd}t_f/f_{tv}=200+)", basis::Ffit(ffd, 8, 2), R"(\times)", F(tf, 5, 3), "/", used, "=",
           I(Ld0, 7), R"(mm$\\[9pt])"});
  // (the result file states what its formula substitutes)
  rp.result({" 预先计算, Ffd=", basis::Ffit(ffd, 8, 2), "MPa, Tf=", F(tf, 5, 3), "mm, Ftv=", used, "MPa"});
  rp.result({" 预先计算, Ld0=200+Ffd×Tf/Ftv=200+", basis::Ffit(ffd, 8, 2), "×", F(tf, 5, 3), "/", used, "=", I(Ld0, 7),
             "mm"});
  return Ld0;
}

}  // namespace qov::frp
