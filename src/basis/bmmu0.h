// Flexural capacity Mu0 of an existing beam section.
// Lengths in mm, areas in mm2, strengths in N/mm2, moments in N*mm.
// Records go through the report; the rectangular case puts its one-line summary
// into the report's status line.
#pragma once
#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::basis {

// GB50010-2010 6.2.10, 6.2.11 and 6.2.14: rectangular section (b'f <= b), T
// section with the flange at the compression face (u = 0), or with the flange
// lowered by u below it. With `fibre_limit` (a beam to be strengthened with
// fibre sheets) a compression zone deeper than 0.8*xi_b*h0 stops the
// calculation (GB50608-2020 5.2.3): gb50608_flag is then 2 (rectangular) or 1
// (T section) and Mu is not written.
// names: the names the caller's book gives the existing bars (bar_names.h);
// under existing0_fcm or plain_fcm the caller passes the older code's f_cm of
// an A- or B-class building in seismic appraisal, and the lines cite the
// capacity as GB50023-2009's (E.0.2-2) and (E.0.2-1), which it then is.
// web_flag: 1 when the compression zone of a T section (u = 0) reaches below
// the flange; over_flag: 1 when x was limited to xi_b*h0.
void BMMU0(Report& rp, const bool& fibre_limit, const int& a_s, const int& a_sp, const int& b,
           const int& h, const int& b_fp, const int& u, const float& h_fp, const int& grade,
           const int& bar_grade, int& web_flag, int& over_flag, int& gb50608_flag, const float& As,
           const float& As_p, const float& fc, float& x, float& Mu, BarNames names = BarNames::plain);

// Whether BMMU0 writes the section's limits " αsmax=...; ξb=..." to the
// result file: for a rectangle (b'f <= b) of some width. A caller that states
// them for every section writes its own line only where this is false.
bool mu0_states_limits(int b, int b_fp);

// A flexural capacity of the existing beam below zero (a' beyond h0 with the
// compression bars' lever h0 - a' negative, or compression bars of a zone held
// at xi_b h0 pulled by a plane-section stress below zero, GB50010-2010 6.2.8)
// is no capacity: Mu (N*mm) is held at 0, with its line in the book and the
// result file, right after the equation that gave it. Returns whether it held.
// Every method of the existing beam's capacity (BMMU0, BMMU0AB) holds by it.
bool hold_negative_mu0(Report& rp, float& Mu);

// The names BMMU0's lines take where the caller goes on to a strengthened
// section of its own (given to a NamedReport around the call): the existing
// section's effective depth h_{01}, its zone x_0 and relative zone xi_0 with
// the limit xi_{b0}, the compression bars' cover a' as the caller states it;
// h_0, x, xi, xi_b and a'_s stay the strengthened section's.
const SymbolNames& existing_beam_names();
// The same where the strengthened section keeps the existing one's depth h_0
// and limit xi_b (a tie, a layer that adds no depth): only the existing
// zone is renamed, x_0 and xi_0, and the compression bars' cover a'.
const SymbolNames& existing_zone_names();

// The same under the names of a member of one concrete (a sheet or plate
// bonded to the beam): the existing zone x_0 beside the strengthened x, the
// concrete f_c and stress block alpha_1 the head states, the compression
// bars at a'.
const SymbolNames& one_concrete_existing_names();

}  // namespace qov::basis
