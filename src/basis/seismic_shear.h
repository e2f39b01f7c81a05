// The seismic adjustment of the shear capacity of a strengthened member.
//
// GB50011-2010 5.4.2 checks a section under earthquake action as
// S <= R / gamma_RE, with R the whole capacity of the section. A
// strengthened member has one section: the existing member's concrete and
// stirrups and the added material (sheet, strips, mesh, jacket) make one R,
// and that R is divided once by one factor. The strengthening codes keep
// the rule: GB50367-2013 checks a strengthened member under the seismic
// combination by GB50011, the added material's share part of R; GB50023-2009
// and JGJ116-2009 (3.0.3) divide the capacity of a strengthened member of an
// existing building by gamma_Ra (gamma_RE, 0.85 gamma_RE for an A-class
// building).
// So the existing part and the added part are divided alike, and a design
// type and its check type use the same factor:
//   design: the added part must carry gamma (V - V0), V0 the existing
//           part already divided by gamma;
//   check:  Vu = V0 + Va / gamma, Va the added part as its formula gives it.
// gamma = 1 without earthquake action. Forces in any one unit (N or kN).
#pragma once

namespace qov::basis {

// The share the added material must carry under the design shear V when the
// existing part, already divided by gamma, is V0.
float seismic_added_share(float V, float V0, float gamma);

// The capacity of the strengthened member: the existing part V0 (already
// divided by gamma) and the added part Va divided by the same gamma.
float seismic_strengthened_capacity(float V0, float Va, float gamma);

}  // namespace qov::basis
