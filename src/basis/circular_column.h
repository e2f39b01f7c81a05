// Existing circular columns under eccentric compression: the second-order
// effect of the member's own deflection (GB50010-2010 clauses 6.2.3 and
// 6.2.4) and the largest end moment the column carries under N. Lengths in
// mm, strengths in N/mm2, N in kN, moments in kN*m unless said.
#pragma once
#include <string>

#include "basis/second_order.h"
#include "platform/report.h"

namespace qov::basis {

// Second-order factors of a column of area A, height or diameter h, bars at
// a from the face, radius of gyration i and effective length lc under N and
// the end moments Mn (smaller, signed) and Mm (larger). selector 0 writes the
// circular texts, above 0.1 the rectangular ones; the fifth argument is not
// read. Returns eta_ns and CmNs = Cm eta_ns (1 when the effect need not be
// considered; Cm is then not set). Mm = 0 is taken as equal end moments
// (Mn/Mm = 1); N <= 0 is reported and gives eta_ns = CmNs = 1. Returns "" or,
// for a slenderness lc/i, an axial ratio N/(fc A) or an eta_ns beyond the
// column that prints it (a column or a load this method does not treat), the
// stop it wrote to both files, which the caller ends its calculation with.
// `load_factor`: gamma (gamma_RE) where N is gamma times the combination's
// own (a seismic check, GB50011-2010 5.4.2): the axial-load ratio of
// GB50010-2010 6.2.3 is that of the own N, gamma N/(gamma fc A). The lines
// name the existing circle's concrete f_{c1}, its area A_1 and diameter D_1,
// and the force `N_tex` (N, or N_1 for the share of an enlarged column's
// existing circle).
[[nodiscard]] std::string SCPDELTA(Report& rp, const int& a, const float& A, const float& selector,
                                   const int& h, const float& unused, const float& fc, const float& lc,
                                   const float& i, const float& N, const float& Mn, const float& Mm,
                                   float& eta_ns, float& Cm, float& CmNs, float load_factor = 1.0f,
                                   const char* N_tex = "N");

// Largest end moment M2max (N*mm) that an existing circular column of
// diameter D (bars at a from the face, effective length lc, concrete area Ac,
// bar area As) carries under N with the end moments Mn and Mm. As is replaced
// by As (rs/r)/0.86 (r = D/2 in whole mm, rs = r - a), the area that the
// circular-section capacity is then found with. The fourth argument is passed
// on unread. N <= 0 is reported and gives M2max = 0. Returns "" or the stop
// of SCPDELTA, or of an e2 = Mm/N or eta_ns beyond its column.
// `load_factor` as SCPDELTA's. `bars`: the names the caller's book gives
// the bars As as entered (A_{s0} and As0; a book whose input names them A_s,
// "A_s" and "As"); the area taken is A_{s1}, the name the moment formula
// substitutes. `fyc`: the bars' strength in compression where it lies below
// fy (grade 500 at 400, GB50010-2010 4.2.3): the circle's capacity takes the
// bars of its compression zone at it, those of its tension zone at fy
// (RCCPJFH's fyc1); 0 takes them all at fy.
struct BarsNamed {
  const char* tex = "A_{s0}";
  const char* text = "As0";
};
[[nodiscard]] std::string CCIRCFH(Report& rp, const int& a, const int& D, const int& lc, const int& unused,
                                  const float& Ac, float& As, const float& fc, const float& fy,
                                  const float& Mn, const float& Mm, const float& N, float& M2max,
                                  float load_factor = 1.0f, const BarsNamed& bars = {}, float fyc = 0.0f);

// The book's line of the largest end eccentricity e2max = (emax - ea)/(Cm
// eta_ns) (mm), `lead` the words before it: with the factors' numbers where
// Cm eta_ns is above 1, taken as 1 below it (GB50010-2010 6.2.4-1), and
// emax - ea alone where the own deflection is not counted (`counted` false).
// emax, ea and e2max to the places of e2max.
void write_largest_end_eccentricity(Report& rp, const char* lead, float emax, float ea, bool counted, float Cm,
                                    float eta_ns, const EndEccentricity& e2max);
// e2max of such a circle as that line works it: over Cm and eta_ns where
// the own deflection is counted and Cm eta_ns is above 1, else over 1
// (basis::largest_end_eccentricity).
EndEccentricity largest_end_eccentricity(float emax, float ea, bool counted, float Cm, float eta_ns);

// The book's line of the largest end moment M2max = N e2max (N in newtons,
// M2max printed in kN*m), `lead` its words and formula up to the numbers,
// e2max to its places; and the result file's line where `result_lead` (the
// same, in plain text) is given.
void write_largest_end_moment(Report& rp, const char* lead, float N, const EndEccentricity& e2max,
                              const char* result_lead = nullptr);

// The existing circle's quantities under the names the check across its
// bending plane (existing_carries_across of existing_across_circle)
// substitutes, each after the name the caller's lines give it (`fc_tex`,
// `A_tex`, `As_tex`: f_{c1}, A_1, A_s ...), written right before that check:
// "$f_{c0}=f_{c1}=…N/mm^2,\ A_{c0}=A_1=…mm^2,\ f^,_{y0}=…N/mm^2,\ A^,_{s0}=A_s=…mm^2$"
// in the book, " Fc0=…N/mm^2, Ac0=…mm^2, Fy0=…N/mm^2, As0=…mm^2" in the
// result file. `fyc`: the bars' strength in compression (grade 500 at 400,
// bar_compression_strength), the one the check takes.
void write_circle_across_names(Report& rp, const char* fc_tex, float fc, const char* A_tex, double A, float fyc,
                               const char* As_tex, double As);

}  // namespace qov::basis
