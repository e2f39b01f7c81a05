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
#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::basis {

// GB50010-2010 6.3.1 and 6.3.4: Vcs = Vc + fyv Asv h0 / s and the section
// limit [V] = coefficient * beta_c fc b h0 (coefficient by hw/b, hw = h0 - h'f).
// Without stirrups (n = 0) Vc takes beta_h (6.3.3, existing_beam_beta_h): the
// capacity a strengthening adds to (GB50367-2013 9.3.3-1 steel hoops,
// 10.3.3-1 fibre sheets, 13.3.3-1 wire-rope mesh, V <= Vb0 + its share) is
// the existing beam's before strengthening. `span` names the shear span a
// in the book's lambda = a/h0 (the caller's name for it, where "a" is
// another quantity of its book).
void BMVB0(Report& rp, const int& load_case, const int& s, const int& n, const int& a,
           const int& h_fp, const float& Asv1, const int& b, const float& h0, const float& grade,
           const float& fyv, float& Vcs, float& V, const char* span = "a");

// GB50010-2010 11.3.3 and 11.3.4 (gamma_RE = 0.85); no beta_h (see
// existing_beam_beta_h).
void BMVB0E(Report& rp, const int& load_case, const int& s, const int& n, const int& kgb,
            const int& a, const float& Asv1, const int& b, const float& h0, const float& grade,
            const float& fyv, float& Vb0, float& V);

// The names BMVB0E's shares take where the existing beam's seismic capacity
// (WUGBMVC, its V_c and V_s carrying 1/gamma_RE) is stated before it: the
// shares Vb0 sums before gamma_Ra, V_{c0} in the book, Vc0 and Vs0 in the
// result file (for a basis::NamedReport round BMVB0E).
const SymbolNames& seismic_beam_share_names();

// GB50023-2009 E.0.3-1: the seismic shear capacity of an existing beam of an
// A- or B-class building under general load, Vb0 = (0.056 fc b h0 + 1.2
// fyv Asv h0/s)/gamma_Ra, in N (fc, fyv in N/mm2; b, h0 and the spacing s
// in mm; Asv the area of all the legs of one set, mm2). Pure: the caller
// writes the records.
float appraisal_uniform_beam_shear(float fc, float b, float h0, float fyv, float Asv, int s, float gamma_ra);

// Appraisal of A- and B-class buildings (GB50023-2009 E.0.3-1 under general
// load, E.0.3-2 under a concentrated one, each cited in the book) with the
// caller's fc and seismic adjustment factor gamma_Ra; kgb as in BMVB0E picks
// the section limit's 0.20 or 0.15.
void BMVB0EAB(Report& rp, const int& load_case, const int& s, const int& n, const int& kgb,
              const int& a, const float& Asv1, const int& b, const float& h0, const float& fc,
              const float& fyv, const float& gamma_ra, float& Vb0, float& V);

// The existing beam of an A- or B-class building in seismic appraisal: the
// one capacity its book states, in the section on the existing member, by
// the appraisal's own forms (GB50023-2009 E.0.3, BMVB0EAB: the section limit
// [V] and Vb0 = (concrete + stirrups)/gamma_Ra, N), and Vu0 = min(Vb0, [V])
// with its line in the book and the result file. A strengthening's design
// reads these numbers for its "不必加固" and its existing share Vb0, never a
// second form of GB50010's (11.3.4): one quantity, one value. Returns Vu0.
float appraisal_beam_capacity(Report& rp, int load_case, int s, int n, int kgb, int a, float Asv1, int b,
                              float h0, float fc, float fyv, float gamma_ra, float& Vb0, float& V);

// The line of a strengthening's section that takes the existing beam's
// share Vb0 (N) as the section on the existing member stated it, with no
// second formula: "加固前梁的抗剪承载力同原构件：$V_{b0}=...kN$".
void write_existing_beam_share_kept(Report& rp, float Vb0);

// The stirrups' share of a beam's shear capacity, GB50010-2010 6.3.4-2:
// fyv Asv h0 / s, in N, of stirrups of strength fyv (N/mm2) whose legs of
// one set have the area Asv (mm2), at the spacing s (mm), over the depth h0
// (mm); a seismic share takes it over gamma (gamma_RE or the appraisal's
// gamma_Ra, 11.3.4), fyv Asv h0 / (gamma s). Nought without a spacing.
float stirrup_shear(float fyv, float Asv, float h0, int s, float gamma = 1.0f);

// The same from the legs: n legs of Asv1 (mm2) each. The product is formed
// (fyv n) Asv1, as the types that give legs and one leg's area have always
// formed it: fyv (n Asv1) differs from it in the last bit for 3 or 6 legs.
float stirrup_shear_by_legs(float fyv, int n, float Asv1, float h0, int s);

// beta_h of GB50010-2010 (6.3.3), the depth factor of the concrete share of a
// member without web reinforcement: (800/h0)^(1/4), h0 taken 800 mm below
// 800 and 2000 mm above 2000 (1.0 .. 0.795).
float beta_h(float h0);

// The depth factor the existing beam's concrete share takes: beta_h for a
// beam without stirrups (n = 0 legs), whose capacity is that of its concrete
// alone, taken by analogy with GB50010-2010 6.3.3 (whose letter covers
// slab-type members under general load); 1 with stirrups (6.3.4 has no
// beta_h).
// A concentrated-load dominated beam without stirrups takes beta_h on its
// 1.75/(lambda+1): 6.3.3 gives no coefficient of its own for such a member,
// and the size effect of a web without reinforcement is the same whatever the
// load (WUGBMVC takes its Vu0 so). The seismic kernels take none, as their
// formulas have none (WUGBMVC and RCBV103 in seismic design likewise: their
// beam without web reinforcement takes 11.3.4's share of the concrete): 11.3.4 (whose 0.42/0.85 = 0.494 and 1.05/0.85 = 1.235
// lie below 0.7 x 0.795 = 0.557 and 1.75 x 0.795 = 1.391, the static shares
// with the least beta_h) and the appraisal's of GB50023-2009.
float existing_beam_beta_h(int n, float h0);

// The lines of a beam without stirrups whose depth factor is below 1: "原梁
// 无箍筋" with the clause it follows (参照 6.3.3) in the book and the result file, and the book's
// beta_h line of WUGBMVC (h0 in mm as printed). Nothing where beta_h is 1.
void write_existing_beam_beta_h(Report& rp, int h0, float bh);

// The book line of beta_h (GB50010-2010 6.3.3): (800/h0)^(1/4) with h0 as
// printed; at 2000, (800/2000)^(1/4); above 2000 the line says first that
// 2000 mm is taken for h0; at h0 <= 800 mm beta_h is taken 1.
void write_beta_h(Report& rp, int h0, float bh);

// Reduction factor psi_vb of bonded steel-plate hoops by hoop kind (1 anchored
// closed hoop, 2 U-hoop anchored by adhesive or a plate, 3 plain U-hoop) and
// shear-span ratio (a/h0 for load case 1, 3 otherwise). psi is left unchanged
// for another kind.
void DFPSIVB(const int& load_case, const int& kind, const int& a, const float& h0, float& psi);

// Vb0 = Vc + fyv n Asv1 h0 / s by GB50010-2010 (0.7 ft b h0, or 1.75/(lambda+1)
// ft b h0 under a concentrated load; times beta_h without stirrups, as BMVB0),
// without section limit or seismic factor. `t` is not used.
void BMVB00(Report& rp, const int& load_case, const int& s, const int& n, const int& a,
            const int& t, const float& Asv1, const int& b, const int& h0, const float& grade,
            const float& fyv, float& Vb0);

}  // namespace qov::basis
