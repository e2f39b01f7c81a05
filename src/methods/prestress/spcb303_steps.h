// The steps of the type-303 check (SPCB303) and the working values they pass
// on. Each step writes its lines and returns false when the check ends there
// (its summary then stands in `brief`).
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

struct Check303 {
  SaggingTieBeam in;  // the dialog's values; MGH and L2 are replaced on the way
  // Materials (N/mm2) and coefficients.
  float fc = 0, fy0 = 0, Ep = 0, fpy = 0, fptk = 0, Es = 0, Ec = 0, aE = 0, a1 = 0;
  float xib = 0;
  // Lengths (mm): h0 = h - a; hp, tendon below the top; mp, anchorage above
  // the soffit; l1, inclined part's projection; l3, half the horizontal part.
  int h0 = 0, hp = 0, mp = 0, l1 = 0, l3 = 0;
  // The existing beam (N*mm) and the transformed section: A0 (m2), I0 (m4),
  // y0 (mm above the soffit), EcI0 (kN*m2).
  float Mu0 = 0, A0 = 0, I0 = 0, y0 = 0, EcI0 = 0;
  // Tie stresses (N/mm2): control, effective, design.
  float scon = 0, spe = 0, spu = 0;
  // One strut: the tie's inclination (rad).
  float alpha = 0;
  // Step 5: lever arm ep and e1 = y0 - mp (mm), increments (kN).
  float ep = 0, e1 = 0, dNq = 0, dNp = 0;
  // Step 6: the tie stress in service (sigma_pe with the added loads'
  // increments) and its force N (N), the force of the camber in step 8.
  float sigma = 0, N = 0;
  // Step 7: the tie force at the ultimate state, sigma_pu Ap (N), the force
  // step 4 counts.
  float Npu = 0;
  std::string brief;  // the summary of the status line
};

// Step 4: flexural capacity of the strengthened beam.
bool flexural_capacity(Report& rp, Check303& c);
// Step 5: lever arm and tie force increments.
bool tie_increments(Report& rp, Check303& c);
// Step 6: tie stress against the control stress.
bool tie_stress(Report& rp, Check303& c);
// Step 7: the mid-span section under the tie force.
bool section_check(Report& rp, Check303& c);
// Step 8: deflection; sets the final summary.
void deflection(Report& rp, Check303& c);

}  // namespace qov::prestress
