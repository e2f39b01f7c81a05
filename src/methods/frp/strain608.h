// Strains of a bonded fibre sheet in the flexural check of GB50608-2020
// (section 5.2): the initial strain of the tension face, the sheet strain
// at concrete crushing and the debonding limit. Lengths in mm, areas in mm2,
// strengths and moduli in N/mm2, moments in kN*m; strains dimensionless.
// Every step goes to the book (lines ending "\\[9pt]") and a short form to
// the result file.
#pragma once
#include "platform/report.h"

namespace qov::frp {

// Initial strain eps_i of the tension face under the moment Mi acting when
// the sheet is bonded (cracked section): steel stress,
// crack-spacing factor psi (held to 0.2 .. 1.0), the compression-zone factor
// zeta of the short-term stiffness and the strains of steel and concrete.
// KNE = 1: negative moment at a T-beam end, the flange b'f x h'f in tension
// adds to the effective tension area. Mi <= 0, or a section it cannot
// calculate with (h0 = h - a, b, As, Ec, Es or the tension area not
// positive, h'f negative), gives eps_i = 0 with a line saying so.
void CALEPSI(Report& rp, const int& a, const int& b, const int& b_fp, const int& h, const int& h_fp,
             const int& KNE, const float& As, const float& Ec, const float& Es, const float& ftk,
             const float& Mi, float& eps_i);

// Debonding limit eps_fe,m2 of the sheet strain:
// width factor beta_w of the sheet width Bf on the beam width b, environment
// factor gamma_ei 1.0 / 1.2 / 1.4 for environment 1 / 2 / 3 (1.0 below 1,
// 1.4 above 3), extension length Ld. A sheet wider than 2.25 b (the root of
// beta_w has no real value) takes beta_w = 0; Ld <= 0 or Ef*tf <= 0 gives
// eps_fe,m2 = 0; each with a line saying so.
void CALEPSM2(Report& rp, const int& b, const int& environment, const int& Ld, const float& Bf,
              const float& Ef, const float& ft, const float& tf, float& eps_fem2);

// Sheet strain eps_fe,m1 at concrete crushing (eps_cu = 0.0033) from the
// force equilibrium with the compression block 0.8*eps_cu*h/(eps_cu + eps_fe
// + eps_i) over one width: b'f when b'f > b, else b. The equilibrium is the
// quadratic A*e^2 + B*e + C = 0 with A = Ef*Af (a seismic check takes the
// sheet at its full stiffness: gamma_Ra acts on the capacity, outside this
// equilibrium); eps_fe,m1 is its larger root and x the depth of the compression zone.
// No solution (no real root, no sheet stiffness Ef*Af or no compression
// force fc*w*h): both messages, flag 1, x = eps = 0; otherwise flag 0.
// a' is not used.
void CAL1EPSM1(Report& rp, const int& a_sp, const int& b, const int& b_fp, const int& h,
               int& flag, const float& Af, const float& As, const float& As_p,
               const float& Ef, const float& eps_i, const float& fc, const float& fy, float& x,
               float& eps_fem1);

// As CAL1EPSM1 for a T section whose compression zone reaches below the
// flange: web width b, the overhang (b'f - b)*h'f taken at fc in the force.
void CAL2EPSM1(Report& rp, const int& a_sp, const int& b, const int& b_fp, const int& h,
               const int& h_fp, int& flag, const float& Af, const float& As,
               const float& As_p, const float& Ef, const float& eps_i, const float& fc,
               const float& fy, float& x, float& eps_fem1);

// The factor omega of the compression block (GB50608-2020 5.2.4) held to
// 1.0 at most: a block of more than the concrete's own strength has no
// meaning (the sheet's strain ratio above one means the concrete crushes
// first and the whole block acts). With the lines that say so when held.
float hold_block_factor(Report& rp, float omega);

// The bond length for reference, Ld0 = 200 + ffd tf / ftv (mm, the quotient
// in whole millimetres; GB50608-2020 5.2.6), ftv = 0.4 ft held to
// 0.4 .. 0.7 N/mm2. Ld0 is reported only: the entered Ld is what the
// debonding strain takes. Writes the two book lines and the result line; the
// bond strength prints to the three places 0.4 ft has (ft to two), so the
// line gives its value from its own numbers, and a held ftv prints as held.
int reference_bond_length(Report& rp, float ft, float ffd, float tf);

}  // namespace qov::frp
