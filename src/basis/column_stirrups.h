// Stirrups of rectangular columns: legs per layer, diameter and spacing limits
// of the detailing rules (GB50010-2010 9.3.2, 11.4.12, 11.4.18), the
// densified zone by the characteristic value lambda_v (11.4.17), the length
// of one stirrup layer and the volumetric ratio of the core; the largest
// stirrup spacing of beams (table 9.2.9). Lengths in mm, diameters in whole
// mm (7 = 6.5 mm), strengths in N/mm2.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Stirrup legs of one layer along a side: 2 up to 251, 3 up to 405, 4 up to
// 610, 5 up to 810, 6 up to 1010, 7 up to 1210, 8 above.
int JFZSOFGZ(const float& side);

// Densified zone (11.4.12): initial stirrup diameter d and largest spacing
// smax by the seismic grade, the longitudinal-bar diameter dbar and the
// section b x h: grade 1 10 mm and min(6 dbar, 100); grade 2 8 mm and
// min(8 dbar, 100); grade 3 8 mm (6 mm when b and h are both below 400) and
// min(8 dbar, 150), 100 for kind 1; grade 4 6 mm and min(8 dbar, 150), 8 mm
// and 100 for kind 1 or less; other grades min(15 dbar, 400) with 6, 8 (dbar
// above 24) or 10 mm (above 40). An indicator above 3 asks for at least 8 mm
// and at most min(10 dbar, 200). smax never exceeds the shorter side.
void SMAXDENR(const int& kind, const int& grade, const int& dbar, const float& b, const float& h,
              const float& indicator, int& d, float& smax);

// The largest stirrup spacing of a column by its section (9.3.2): 400 mm and
// the shorter side, whichever is less (the limit of 15 dbar apart). Hoops
// added for shear (bonded strips, 411) keep it as well.
int column_stirrup_spacing_limit(const float& b, const float& h);

// The largest stirrup spacing of a beam (GB50010-2010 table 9.2.9) by its
// depth h (mm) and whether the shear V exceeds 0.7 ft b h0 (`above`):
// h <= 300: 150 (above) or 200; h <= 500: 200 or 300; h <= 800: 250 or 350;
// deeper: 300 or 400. Hoops bonded round a beam for shear (strips, 407) keep
// it as well.
int beam_stirrup_spacing_limit(const float& h, bool above);

// Both rows of table 9.2.9 for a beam of depth h (mm): the largest spacing
// where V <= 0.7 ft b h0 and where V exceeds it, and that shear Vc = 0.7 ft
// b h0 (N) which separates them. A check of hoops at a given spacing has no
// load: it judges the spacing against both rows and names Vc.
struct BeamStirrupRows {
  float Vc = 0;
  int at_most_Vc = 0;
  int above_Vc = 0;
};
BeamStirrupRows beam_stirrup_rows(const float& h, float ft, float b, float h0);

// Non-seismic stirrups (9.3.2): spacing s at most 400, the shorter side and
// 15 dbar (10 dbar and 200 with an indicator above 3); d at least 6 (8), and
// at least a quarter of dbar.
void SMAXR5(const int& dbar, const float& b, const float& h, const float& indicator, int& d,
            int& s);

// Largest spacing outside the densified zone (11.4.18): min(2 s, 15 dbar for
// grades above 2, else 10 dbar); an indicator above 3 asks for at least 8 mm
// and at most min(10 dbar, 200).
void SMAXRND(const int& grade, const int& dbar, int& d, const float& indicator, const float& s,
             float& smax);

// Densified zone by 11.4.17 (ordinary and composite hoops): lambda_v from the
// table by the seismic grade and the axial-compression ratio n (0.02 more for
// a frame-supporting column, sw >= 20), the least volumetric ratio rho_min
// (0.8, 0.6, 0.4, 0.4 % by grade; 1.2 % for a short column, short_col = 1;
// 1.5 % for sw >= 20), raised to lambda_v fc/fyv (fc at least 16.7), and
// the spacing L A1/(Acor rho_min) of the core (a - 60)(c - 60) for the
// diameter d_in, the next size (6, 8, 10, 12) taken while it falls below
// 80; at most 100, lambda_v and rho_min then being those of 100. Steps to
// the book. fyv below 210 is reported and taken as 210.
void PVMINR1(Report& rp, const int& grade, const int& sw, const int& d_in, int& d_out,
             const int& short_col, const float& fc, const float& fyv, const float& n,
             const float& a, const float& c, float& lambda_v, float& rho_min, float& s);

// Length of one stirrup layer (hoop and inner ties) of a rectangular column,
// a the shorter and c the longer side.
float FNDCL(const float& a, const float& c);

// Volumetric ratio (fraction) of stirrups of diameter d at spacing s in a
// column a x c (a <= c) whose core lies `cover` inside each face; k is not
// read; two lines to the result file. A core of no size or a spacing <= 0
// gives 0.
void CALRSV(Report& rp, const int& k, const int& d, const float& a, const float& c,
            const float& cover, const float& s, float& rho_v);

// Layer length L and core area Acor of a column b x h by kind: 1 rectangular
// with inner ties (FNDCL), 3 circular of diameter b, 15 (and by default) the
// bare hoop of a 30 mm cover; any other kind is reported in the result file
// and keeps the defaults. k is not read.
void RCALCLA0(Report& rp, const int& kind, const int& k, const float& b, const float& h, float& L,
              float& Acor);

// Volumetric ratio in per cent, 100 A1 L/(Acor s), with L and Acor of
// RCALCLA0; 0 for a core of no size or a spacing <= 0.
void RCALPSV(Report& rp, const int& kind, const int& k, const float& A1, const float& s,
             const float& b, const float& h, float& rho_v);

}  // namespace qov::basis
