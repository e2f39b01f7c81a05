// Stirrup check and shear capacity Vu0 of an existing beam (GB50010-2010 6.3
// and 11.3), and the section-limit coefficient of beam shear by hw/b.
// Lengths in mm, forces in N. Records go through the report; the report's status line receives the
// one-line summaries.
#pragma once
#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::basis {

// Section-limit coefficient of GB50010-2010 6.3.1 by r = hw/b: 0.25 for
// r <= 4, 0.025*(14 - r) between 4 and 6, 0.20 from 6; one book record.
float DEFVSCALE(Report& rp, const int& b, const int& hw);

// The design shear a check passes where it has no load (a negative shear).
inline constexpr float kNoDesignShear = -1.0f;

// GB50010-2010 9.2.9-3: a beam's least stirrup ratio 0.24 ft/fyv is asked
// where the design shear V exceeds 0.7 ft b h0 (`Vc`, N); in seismic design
// of every frame beam (11.3.9). A check that has no load (V < 0) does not
// know which holds: the ratio is asked where V would exceed Vc (AboveVc).
enum class StirrupRatioAsked { Asked, NotAsked, AboveVc };
StirrupRatioAsked beam_least_stirrup_ratio_asked(bool seismic, float V, float Vc);

// The names the beam's lines give its symbols: its own (A_sv, f_yv, s, h_0,
// beta_c, V_c, V_cs, [V]) where the beam is the one the caller checks, or the
// existing beam's (existing_shear_names()) where the caller goes on to the
// strengthened beam: the kernel writes either itself.
enum class BeamShearNames { own, existing };

// b, h, t (compression-flange thickness), concrete grade, stirrup grade, a_s,
// stirrup diameter d (7 = 6.5 mm; taken as entered, below_least_beam_stirrup
// reporting one too thin for its depth), n legs, load case (0 general, 1 concentrated load), seismic
// flag, span-to-depth selector (seismic only: 1 above 2.5), bent-up bar grade,
// diameter, count and angle (degrees), a (distance of the concentrated load),
// s (stirrup spacing), V the design shear (N) of a design (kNoDesignShear
// for a check: its least stirrup ratio is said for the loads that ask it) ->
// Vu0, the smaller of the capacity and the section limit (seismic factor
// 0.85); `older` as existing_beam_shear's; `names` the symbols' names. A beam without web reinforcement
// takes its concrete alone: 6.3.3 with beta_h, in seismic design 11.3.4's
// share without beta_h (as BMVB0E).
// A width b <= 0, a flag outside 0 and 1, or stirrups without a positive
// spacing is reported in the three outputs and gives Vu0 = 0.
// Stirrups below the least diameter of a beam deeper than 800 mm (GB50010-
// 2010 9.2.9: 8 mm). An existing beam's shear counts the stirrups it has:
// the shortfall is reported, the entered diameter taken.
bool below_least_beam_stirrup(int h, int n, int d);

void WUGBMVC(Report& rp, const int& b, const int& h, const int& t, const int& grade,
             const int& stirrup_grade, const int& a_s, const int& d, const int& n,
             const int& load_case, const int& kdz, const int& kgb, const int& bent_grade,
             const int& bent_d, const int& bent_n, const int& bent_angle, const int& a,
             const int& s, const float& V, float& Vu0, bool older = false,
             BeamShearNames names = BeamShearNames::own);

// The names the existing beam's lines take where the caller goes on to the
// strengthened beam (BeamShearNames::existing, which WUGBMVC and RCBV103
// write themselves): its depth h_01, its stirrups A_sv0 at f_yv0 spaced s_0,
// beta_c0, and its shares V_c0, V_cs0 and limit [V0], apart from the
// strengthened beam's; as a renaming of the beam's own names.
const SymbolNames& existing_shear_names();

namespace detail {
// The steps shared by WUGBMVC and RCBV103. v103 chooses the texts of RCBV103
// (effective depth h01, limit [V1]) and gamma is the seismic adjustment factor
// (0.85 in WUGBMVC). `older`: the existing concrete of a class A or B
// building in seismic appraisal, taken at the older code's fc and ft (GETFCA,
// GETFTA, beta_c 1.0), the strengths every line of its calculation takes.
// `names`: the symbols under the beam's own names or the existing beam's.
void existing_beam_shear(Report& rp, bool v103, int b, int h, int t, int grade, int stirrup_grade,
                         int a_s, int d, int n, int load_case, int kdz, int kgb, int bent_grade,
                         int bent_d, int bent_n, int bent_angle, int a, int s, float gamma,
                         float V, float& V1, float& Vu0, bool older = false,
                         BeamShearNames names = BeamShearNames::own);
}  // namespace detail

}  // namespace qov::basis
