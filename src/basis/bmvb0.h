// Shear capacity of existing beams: concrete and stirrups, with the section
// limit, in non-seismic design, seismic design of a C-class building and the
// seismic appraisal of A- and B-class buildings. Forces in N, lengths in mm,
// strengths in N/mm2. Records go through the report.
// Load case: 0 general load, 1 concentrated load dominant (a: distance of the
// load from the support). kgb: 1 span-to-depth ratio above 2.5, 0 otherwise.
// A load case or selector outside 0 and 1, a width b <= 0, or stirrups (n > 0)
// without a positive spacing s is reported in the result file, the book and
// the status line, and the kernel returns zero capacities.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// GB50010-2010 6.3.1 and 6.3.4: Vcs = Vc + fyv Asv h0 / s and the section
// limit [V] = coefficient * beta_c fc b h0 (coefficient by hw/b, hw = h0 - h'f).
void BMVB0(Report& rp, const int& load_case, const int& s, const int& n, const int& a,
           const int& h_fp, const float& Asv1, const int& b, const float& h0, const float& grade,
           const float& fyv, float& Vcs, float& V);

// GB50010-2010 11.3.3 and 11.3.4 (gamma_RE = 0.85).
void BMVB0E(Report& rp, const int& load_case, const int& s, const int& n, const int& kgb,
            const int& a, const float& Asv1, const int& b, const float& h0, const float& grade,
            const float& fyv, float& Vb0, float& V);

// Appraisal of A- and B-class buildings (GB50023-2009) with the caller's fc and
// seismic adjustment factor gamma_Ra; kgb as in BMVB0E picks the section
// limit's 0.20 or 0.15.
void BMVB0EAB(Report& rp, const int& load_case, const int& s, const int& n, const int& kgb,
              const int& a, const float& Asv1, const int& b, const float& h0, const float& fc,
              const float& fyv, const float& gamma_ra, float& Vb0, float& V);

// Vb0 of the strengthened beam's V <= Vb0 + V_added (GB50367-2013 9.3.3-1
// steel hoops, 10.3.3-1 fibre sheets, 13.3.3-1 wire-rope mesh) is the
// existing beam's shear capacity before strengthening. The shares above take
// the concrete by GB50010-2010 (6.3.4), 0.7 ft b h0 without beta_h; a beam
// without web reinforcement (n = 0 legs) has its capacity by (6.3.3), with
// beta_h = (800/h0)^(1/4) for h0 above 800 mm: Vu0 (WUGBMVC), the lower.
// Returns the existing capacity the strengthening adds to: Vu0 where the
// beam has no stirrups and Vu0 lies below the share Vb0, Vb0 otherwise. N.
float existing_beam_capacity(int n, float Vb0, float Vu0);

// The same, with one result and one book line where Vu0 is taken
// ("V_{b0}取原构件受剪承载力V_{u0}=...kN").
float take_existing_beam_capacity(Report& rp, int n, float Vb0, float Vu0);

// Reduction factor psi_vb of bonded steel-plate hoops by hoop kind (1 anchored
// closed hoop, 2 U-hoop anchored by adhesive or a plate, 3 plain U-hoop) and
// shear-span ratio (a/h0 for load case 1, 3 otherwise). psi is left unchanged
// for another kind.
void DFPSIVB(const int& load_case, const int& kind, const int& a, const float& h0, float& psi);

// Vb0 = Vc + fyv n Asv1 h0 / s by GB50010-2010 (0.7 ft b h0, or 1.75/(lambda+1)
// ft b h0 under a concentrated load), without section limit or seismic factor.
// `t` is not used.
void BMVB00(Report& rp, const int& load_case, const int& s, const int& n, const int& a,
            const int& t, const float& Asv1, const int& b, const int& h0, const float& grade,
            const float& fyv, float& Vb0);

}  // namespace qov::basis
