// Shared steps of the crack-width and stiffness checks of the strengthening
// groups (GB50010-2010 7.1.2, 7.2.3). Records go through the report.
#pragma once
#include <optional>

#include "platform/report.h"

namespace qov::basis {

// The lines that say psi was taken at a limit: in the book and in the result
// file (nullptr: no line). The defaults are the lines most checks write.
struct StrainFactorLines {
  const char* below_book = R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])";
  const char* below_result = " ψ<0.2, 取 ψ=0.2";
  const char* above_book = R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])";
  const char* above_result = " ψ>1.0, 取 ψ=1.0";
};

// GB50010-2010 (7.1.4-3): the stress (N/mm2) of bars As (mm2) at h0 (mm)
// under the quasi-permanent moment Mq (kN m), sigma_sq = Mq / (0.87 h0 As).
inline float bar_stress_sq(float Mq, float h0, float As) { return Mq * 1.0e6f / (0.87f * h0 * As); }

// The strain non-uniformity factor psi of the tension bars taken within 0.2
// to 1.0 (GB50010-2010 7.1.2-2): below 0.2 it is 0.2, above 1.0 it is 1.0,
// each with its `lines`; within, no line.
float clamp_strain_factor(Report& rp, float psi, const StrainFactorLines& lines = {});

// GB50010-2010 (7.1.2-2): the strain non-uniformity factor of the tension
// bars before it is held to 0.2 .. 1.0 (clamp_strain_factor),
//   psi = 1.1 - 0.65 ftk / (rho_te sigma_s share),
// ftk the concrete's characteristic tensile strength and sigma_s the bars'
// stress (N/mm2: sigma_sq under the quasi-permanent, sigma_sk under the
// characteristic combination), rho_te the bars' ratio of the effective
// tension area; `share` = 1 + 0.415 Af/(As + Af) of bars with a bonded
// sheet of area Af (GB50367-2013 11.2.8-2, GB50608-2020 6.2.8-2), 1 without.
// Bars under no tension (a product of zero or less: no moment) give the
// formula no value: nullopt.
std::optional<float> strain_factor(float ftk, float rte, float ss, float share = 1.0f);

// The factor 1 + 0.415 Af/(As + Af) of bars As with a bonded sheet Af (mm2);
// 1 without a sheet (Af = 0).
float sheet_share(float Af, float As);

// What psi's lines print: ftk, rho_te and the bars' stress, and with a
// sheet its area Af and the bars' As (mm2).
struct StrainFactorOperands {
  float ftk = 0.0f, rte = 0.0f, ss = 0.0f;
  float Af = 0.0f, As = 0.0f;
};

// The words of psi's lines, each the record as it is written with the slots
// the writer fills: @ftk, @rte, @s (the stress), @Af, @As and @psi. A
// formula and its numbers may stand on two records; nullptr: no record.
struct StrainFactorWords {
  const char* book[2] = {nullptr, nullptr};
  const char* result[2] = {nullptr, nullptr};
};

// The words of most checks: psi of sigma_sq, formula and numbers on one
// record in the book and in the result file.
inline constexpr StrainFactorWords kStrainFactorSq{
    .book = {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{@ftk}{@rte\times@s}=@psi$\\[9pt])"},
    .result = {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×@ftk/(@rte×@s)=@psi"}};

// psi (strain_factor) with its lines (`words`), then held to 0.2 .. 1.0 with
// the lines `held` (clamp_strain_factor); without a value (bars under no
// tension) no formula line, and psi is 0.2 with the lower limit's lines.
// Every number to the places psi needs: near its lower limit psi is a
// difference of two numbers of about 1.1, so rho_te and the stress print six
// digits at least (basis::Ffactor_line), Af and As the places the share
// needs, psi four decimals.
float write_strain_factor(Report& rp, const StrainFactorWords& words, const StrainFactorOperands& o,
                          const StrainFactorLines& held = {});

// The lines that say the tension bars carry no stress and the stiffness
// takes psi = 1.0 (write_stiffness_strain_factor); nullptr: no line.
struct NoTensionLines {
  const char* book = R"($\sigma_{sq}\leq0$,\ 受拉钢筋未受拉,\ 刚度计算取$\psi=1.0$\\[9pt])";
  const char* result = " σsq≤0, 受拉钢筋未受拉, 刚度计算取ψ=1.0";
};

// psi of the short-term stiffness Bs (GB50010-2010 7.2.3-1, where it stands
// in the denominator 1.15 psi + 0.2 + 6 alpha_E rho/(1 + 3.5 gamma'f)):
// with the bars in tension psi by 7.1.2-2 held to 0.2 .. 1.0, as
// write_strain_factor writes it. 7.1.2's psi needs a tension stress; where
// the bars carry none (sigma_s <= 0 N/mm2: no moment) the stiffness takes
// the upper limit psi = 1.0, the least stiffness and the larger deflection:
// the crack-width checks' 0.2 (write_strain_factor) would make the member
// stiffer, the unsafe side. Without a tension stress it writes the `none`
// lines (no formula line) and returns 1.0.
inline constexpr float kNoTensionStiffnessFactor = 1.0f;
float write_stiffness_strain_factor(Report& rp, const StrainFactorWords& words, const StrainFactorOperands& o,
                                    const StrainFactorLines& held = {}, const NoTensionLines& none = {});

// A tension-bar stress sigma_sk (N/mm2) of zero or less under the
// characteristic load: the bars are not in tension and the member does not
// crack, so there is no crack width to compute (GB50010-2010 7.1.2 is for
// bars in tension). Writes the lines that say so and returns true; false,
// with no line, for a bar in tension.
bool no_crack(Report& rp, float ssk);

// A lever arm z of the bars under the prestressing force and the
// characteristic moment (GB50010-2010 7.1.4-5, GB50608-2020 6.2.7-2:
// z = [0.87 - 0.12 (1 - gamma'f) (h0/e)^2] h0) of zero or less: the force's
// eccentricity e is so small beside h0 that the section is in compression
// under the prestress and the load; the bars are not in tension and the
// member does not crack (the bar-stress formula, which divides by z, does not
// apply). Writes the lines that say so.
void no_lever_arm(Report& rp);

// The ratio kappa_cr = Mcr / Mk of a prestressed member's stiffness taken at
// 1.0 at most (GB50010-2010 7.2.3: a member the characteristic moment does
// not crack has the uncracked stiffness 0.85 Ec I0), with the lines that say
// so when it is lowered.
float clamp_cracking_ratio(Report& rp, float kcr);

// The line that says rho_te was taken at 0.01, in the book and in the result
// file.
struct EffectiveRatioLines {
  const char* book = R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])";
  const char* result = " ρte<0.01, 取 ρte=0.01";
};

// The book line of the checks that space it 5pt.
inline constexpr const char* kEffectiveRatioBook5pt = R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[5pt])";

// The effective reinforcement ratio rho_te of the tension bars taken at 0.01
// at least (GB50010-2010 7.1.2-4), with its `lines` when it is raised.
float clamp_effective_ratio(Report& rp, float rte, const EffectiveRatioLines& lines = {});

// The section height h (mm) of the plasticity factor gamma = (0.7 + 120/h)
// gamma_m of the cracking moment, taken within 400 .. 1600 (GB50010-2010
// 7.2.4), with the line that says so when it is moved.
int plasticity_height(Report& rp, int h);

// The long-term factor theta of a reinforced flexural member (GB50010-2010
// 7.2.5): 1.6 + 0.4 (1 - rho'/rho) = 2.0 - 0.4 rho'/rho, `ratio` = rho'/rho
// of the compression bars to the tension bars; the clause takes 1.6 from
// rho' = rho on, which the caller holds and says.
inline float long_term_theta(float ratio) { return 1.6f + 0.4f * (1.0f - ratio); }

// The long-term stiffness (N mm2) of a prestressed flexural member under the
// characteristic moment Mk with the quasi-permanent part Mq (kN m, Mk > 0):
// B = Mk Bs / (Mq (theta - 1) + Mk) with theta = 2.0 (GB50010-2010 7.2.2-1,
// 7.2.5).
inline constexpr float kPrestressedTheta = 2.0f;
inline float prestressed_long_term_stiffness(float Bs, float Mk, float Mq) {
  return Mk * Bs / (Mq * (kPrestressedTheta - 1.0f) + Mk);
}

// The concrete precompression sigma_pc (N/mm2) at the tendon that the
// shrinkage-and-creep loss sigma_l5 takes: a tensile value is taken as zero
// (GB50010-2010 10.2.5; the loss formula is for a compressive stress), with
// the lines that say so, `tex` and `plain` the symbol in the book and in the
// result file.
float creep_loss_precompression(Report& rp, float spc, const char* tex, const char* plain);

// The book's line of the effective prestress of a plate (GB50367-2013
// 10.6.x with GB50010-2010 10.1.6): Np = (sigma_con - sigma_l) Af -
// sigma_l3 As (N; stresses in N/mm2, areas in mm2). The losses are printed
// to the places Np, printed to 0.01 N, needs (places_in_line): a small Np is the difference of forces of 10^5 N, and sigma_l3 to 0.01
// N/mm2 moves it by 0.005 As (62.61 for 62.614 on 1025 mm2 of bars: 4 N on
// Np = -550 N).
void write_effective_prestress(Report& rp, float scon, float sl, float Af, float sl3, float As, float Np);

}  // namespace qov::basis
