// Lines of the result file and the calculation book that the HPFL eccentric
// column routines (805, 806) share, and their first-loading step.
#pragma once
#include <string>

#include "basis/second_order.h"
#include "methods/wire_mortar/hpfl_column.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// Book: "四、输入信息" and the block "1、原构件信息" (b, h, a = a', lc,
// concrete, the bar-grade line `grade`, then `area` followed by As0).
void book_hpfl_column(Report& rp, const HpflColumnInput& in, const std::string& grade,
                      const char* area);

// Book, tabbing lines of the strengthening: the chamfer radius r, whether
// the member's own second-order effect is considered (KZY), the mortar
// thickness t.
std::string radius_line(int r);
const char* deflection_line(int KZY);
std::string mortar_line(int t);

// The section A_c = b h - (4 - pi) r^2 of the existing column with its
// corners rounded to r (basis::chamfered_column_area), with its book line.
float hpfl_column_area(Report& rp, const HpflColumnInput& in);

// How a type words the confinement of its chamfered section (CECS242-2016
// 5.5.3): `bars` the TeX of the bars the confined concrete leaves out of
// A_c ("(A_s+A^,_s)" where As0 a face stands on two faces, 805/806;
// "A^,_s" where A's is all the bars, 803); Ae in `ae_width` columns (F.0);
// `ke_clause` the book line before Ke (none: nullptr), `ke_name` the words
// before it, Ke in F`ke_width`.`ke_places`; what a section with no confined
// core takes, `none_tex` in the book and `none_text` in the result file
// ("取$K_e=0$" and "取Ke=0" where Ke enters the confined strength, 805/806;
// "$N_3=0$" and "N3=0kN" where the confinement's share drops out whole, 803).
struct HpflConfinementWords {
  const char* bars;
  int ae_width;
  const char* ke_clause;
  const char* ke_name;
  int ke_width, ke_places;
  const char* none_tex;
  const char* none_text;
};
inline constexpr HpflConfinementWords kHpflEccentricConfinement805 = {
    "(A_s+A^,_s)", 11, R"(按照CECS242-2016公式(5.5.3-2)得\\[9pt])", "有效约束率", 6, 3, "取$K_e=0$", "取Ke=0"};
inline constexpr HpflConfinementWords kHpflEccentricConfinement806 = {
    "(A_s+A^,_s)", 9, nullptr, "径向有效约束率", 5, 2, "取$K_e=0$", "取Ke=0"};
inline constexpr HpflConfinementWords kHpflAxialConfinement = {
    "A^,_s", 9, nullptr, "径向有效约束率", 5, 2, "$N_3=0$", "N3=0kN"};

// CECS242-2016 5.5.3-3: the effectively confined area
// Ae = A_c - bars - [(b - 2r)^2 + (h - 2r)^2] / 3 (mm2) of the b x h section
// with corners rounded to r (mm), its formula and numbers in the book; where
// it is none (Ae <= 0) the line that says so and what the section takes
// instead (`w.none_*`), in the book and the result file. The one line that
// says a section has no confined core.
void write_hpfl_confined_area(Report& rp, int b, int h, int r, const HpflConfinedAreas& areas,
                              const HpflConfinementWords& w);

// CECS242-2016 5.5.3-2: Ke = Ae / (A_c - bars), its clause line (where the
// type gives one) and its numbers, in the book, where a core is confined;
// nothing where none is (the Ae line has said Ke = 0).
void write_hpfl_ke(Report& rp, const HpflConfinedAreas& areas, const HpflConfinementWords& w);

// "1、原柱轴心受压承载力标准值": N1k = 0.9 phi (fck A_c + fyk (As + A's))
// on the section A_c (hpfl_column_area), the bars taken out above 3 % of it,
// with phi by lc / min(b, h), the stress level beta = Nok / N1k of the first
// loading (805: Nok is ASB; 806: ZL) and the strength utilisation factor mu
// of the layer (CECS242-2016 5.5.1), which it returns. 805 writes beta and
// mu to the result file and mu with two decimals, 806 with three.
float hpfl_stress_level(Report& rp, const HpflColumnInput& in, const HpflColumnType& type,
                        float fck);

// The lines that say the member's own second-order effect is counted
// although the box leaves it out (GB50010-2010 6.2.3 asks for it): to the
// book and the result file.
void write_own_effect_required(Report& rp);

// The second-order steps of 805 and 806 (basis::write_second_order): the
// existing section b x h, named; the caller has decided that the effect
// counts; no strengthening factor psi. `force` names the axial force of
// zeta_c in the book ("N"; "N_u" where the check finds it with Nu),
// `force_text` in the result file; the section area of zeta_c named A (A_c
// is the section with its rounded corners in these books).
basis::SecondOrderMethod hpfl_second_order_method(const char* force = "N", const char* force_text = "N");

// GB50010-2010 6.2.17: perpendicular to the bending plane the eccentric
// column is an axial member, phi by lc/b: its capacity by CECS242-2016 5.5.2
// (hpfl_axial_capacity), N1 and N'1 on one concrete (existing_axial: the
// section Ac = bh - (4 - pi) r^2, less the bars of both faces above 3 %), the longitudinal mesh of both faces (A'se a face;
// the mortar's own share left out: its strength is no input of 805/806) and
// the confinement 4 mu sigma_r b h of the transverse mesh in a short column
// (lc / (min(b, h) + 2t) <= 14; sigma_r in N/mm2, 0 where the transverse mesh
// is by detailing). The values (phi by GETRPHI, which writes a line beyond
// its table), then the records. The existing concrete at fc (N/mm2), named
// fc_tex in N1 and N'1: f_c, or in A- and B-class appraisal the older code's
// axial f_{ca} (the check is an axial one; the caller states it,
// basis::write_older_axial_concrete).
struct HpflPerpendicular {
  float fc, fy, fye, mu, As0, Ase, sigma_r;
  const char* fc_tex = "f_c";
};
struct HpflPerpendicularCapacity {
  float ratio_b = 0, phi = 0, Ac = 0, N1 = 0, N1p = 0, N2 = 0, N3 = 0;
  // The existing bars' f'y and the mesh's f'ye as the axial check takes
  // them: held at 400 N/mm2 (grade 500, GB50010-2010 4.2.3).
  float fy = 0, fye = 0;
  bool net = false;         // the bars taken out of Ac (above 3 %)
  int side = 0;             // min(b, h) + 2t, mm
  float slender = 0;        // lc / side
  HpflAxial axial;          // Nu_perp (N)
  // The longitudinal mesh a face (mm2) that carries N (N) perpendicular to
  // the bending plane with the rest as it is; NaN above 1.3 N'1, which no
  // mesh reaches, and where mu = 0 (no mesh adds to N2): the caller says
  // both before it asks.
  float mesh_for(float N, const HpflPerpendicular& p) const;
  // N (N) above 1.3 N'1: the cap of CECS242-2016 5.5.2-1 depends on the
  // existing column alone, so no mesh carries N across the bending plane.
  bool beyond_cap(float N) const { return N > 1.3f * N1p; }
};
HpflPerpendicularCapacity hpfl_perpendicular(Report& rp, const HpflColumnInput& in, const HpflPerpendicular& p);
void write_hpfl_perpendicular(Report& rp, const HpflColumnInput& in, const HpflPerpendicular& p,
                              const HpflPerpendicularCapacity& c);

}  // namespace qov::wire_mortar
