// The design stress of an external unbonded tendon at the ultimate state,
// the one stress of both the design of a sagging tie (301) and its check
// (303): GB50367-2013 7.2.3 takes sigma_p = sigma_pe + Delta sigma_p in
// the force equation (7.2.3-2) and the moment equation (7.2.3-1) alike.
// Stresses in N/mm2. Values only: the records are the caller's.
#pragma once

namespace qov::basis {

struct TendonDesignStress {
  float increment = 0;  // Delta sigma_p: 100 for prestressing steel, 50 for ordinary bars
  float sum = 0;        // sigma_pe + Delta sigma_p
  float value = 0;      // the design stress: the sum, held to f_py
  bool held = false;    // the sum above f_py
};

// sigma_p = sigma_pe + Delta sigma_p (GB50367-2013 7.2.3), Delta sigma_p =
// 100 N/mm2 for a tendon of prestressing steel (f_ptk above 700 N/mm2) and
// 50 for a tie of ordinary bars; held to the design strength f_py (an
// unbonded tendon at the ultimate state reaches at most f_py, GB50010-2010
// 10.1; T/CECS 1111-2022 5.2.1 takes the tie so). An f_py not above 0 holds
// nothing.
TendonDesignStress unbonded_tendon_design_stress(float sigma_pe, float fptk, float fpy);

}  // namespace qov::basis
