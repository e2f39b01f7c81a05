// Second-order effect of the member's own deflection in an eccentrically
// compressed rectangular column: GB50010-2010 clauses 6.2.3 and 6.2.4 (Cm,
// zeta_c, eta_ns) with the strengthening factor psi of GB50367-2013 clause
// 5.4.3. Lengths in mm, strengths in N/mm2, the axial force in kN.
#pragma once
#include <string>
#include "platform/report.h"

namespace qov::basis {

// What the strengthening method sets in the second-order steps.
struct SecondOrderMethod {
  // The axial force as the zeta_c line names it ("N"; "N_{01}" where the
  // force is that of the strut-braced column).
  const char* force = "N";
  // Asymmetric strengthening (method 2) takes psi = 1.3; false where the
  // method needs Cm and eta_ns only and leaves ei to the caller.
  bool asymmetric_psi = true;
};

// Design eccentricity ei (mm) of a column b x h (h in the plane of bending,
// a from the tension face to the bar centroid, lc the effective length) under
// the initial eccentricity e0 = M/N and the end-moment ratio Mn/Mm. method 0
// applies no strengthening factor, 1 a symmetric jacket (psi = 1.2), 2 an
// asymmetric strengthening (psi = 1.3, unless the method takes none); N <= 0
// takes zeta_c = 0.2 + 2.7 ei/h0. Writes its steps to the book and a summary
// to the result file. Returns "" or, for a value beyond the column that
// prints it (e0, lc/i, Mn/Mm, eta_ns, ei: a load or a column this method
// does not treat), the stop it wrote to both files, which the caller ends
// its calculation with.
[[nodiscard]] std::string ISDEFL(Report& rp, const SecondOrderMethod& how, const int& a, const int& b,
                                 const int& h, const int& lc, const int& method, const float& fc,
                                 const float& e0, const float& ratio, const float& N, float& Cm, float& ei,
                                 float& eta_ns);

}  // namespace qov::basis
