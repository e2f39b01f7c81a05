// The new annular ring of an enlarged circular column (code 120) designed as
// an annular section under eccentric compression (GB50010-2010 Appendix
// E.0.3): the second-order factor of the ring, the compression-zone angle
// ratio alpha and the bars around the ring.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::enlargement {

// Second-order factors of the ring (GB50010-2010 6.2.3, 6.2.4): ring area A,
// outer diameter D (bars at a from the face), fc, lc and radius of gyration i
// (mm), N (kN), the end moments Mn and Mm (kN*m). The third and fifth
// arguments are not read. eta_ns and CmNs = Cm eta_ns (at least 1) are 1
// when the effect need not be considered; Cm is then not set. Returns "" or,
// for an axial ratio, e0 or eta_ns beyond the column that prints it, the stop
// it wrote to both files. `load_factor`: gamma_RE where N is the share of
// gamma_RE times the combination's force (a seismic design): the axial-load
// ratio of GB50010-2010 6.2.3 is that of the own share, gamma_RE N/(0.9
// gamma_RE fc A).
[[nodiscard]] std::string RCPDELTA(Report& rp, const int& a, const float& A, const int& D1, const int& D,
                                   const float& lci, const float& fc, const float& lc, const float& i,
                                   const float& N, const float& Mn, const float& Mm, float& eta_ns,
                                   float& Cm, float& CmNs, float load_factor = 1.0f);

// The axial ratio n1 at the angle ratio alpha that the moment relation of an
// annular section gives at e = ei/rs, with s1 eliminated; three book lines.
// kappa = (r1 + r2) / (2 rs): the concrete's resultant at the ring's mean
// radius, bars at rs (GB50010-2010 (E.0.3-2) over alpha1 fc A rs).
float GETRN1(Report& rp, const float& alpha, const float& e, const float& kappa);

// What the ring is designed for and with.
struct Ring {
  int D1, D2, a, lc;     // mm
  float fc, alpha1, fy;  // new concrete and bars, N/mm2
  float A;               // ring area, mm2
  float N2;              // axial force of the ring, kN
  float Mr;              // moment of the ring, N*mm
  float Mn;              // smaller end moment, kN*m
  float N, M;            // the column's N (kN) and design moment (kN*m)
  float PJLMIN;          // target minimum reinforcement ratio, per cent
  // The existing circle D1, for the enlarged column's axial check across
  // its bending plane: its area A1 (mm2), concrete grade, bars' fy0 (N/mm2)
  // and all its bars As0 (mm2).
  float A1 = 0;
  int fcu0 = 0;
  float fy0 = 0, As0 = 0;
  // gamma_RE where N2 is a share of gamma_RE N (seismic design), else 1.
  float load_factor = 1;
};

// The ring's second-order factor, alpha, s1 and its bars, written to both
// files, and the enlarged column with those bars checked across its bending
// plane (GB50010-2010 6.2.17 with GB50367-2013 (5.3.1), phi by lc/D2);
// returns the summary of the status line (unsqueezed), with what that
// plane asks where it falls short, or the stop where all the bars, asked or
// proposed, pass 5 % of the enlarged section (GB50010-2010 9.3.1).
std::string design_ring(Report& rp, const Ring& r);

}  // namespace qov::enlargement
