// Existing rectangular members with bars on both faces under an axial force
// and a moment about one axis (GB50010-2010 6.2.3 to 6.2.5, 6.2.17, 6.2.23).
// Lengths in mm, areas in mm2, concrete grade as its cube-strength number,
// bar grade as its yield class. Records go through the report; the one-line
// summary goes to the report's status line.
#pragma once
#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::basis {

// The squash load of a rectangular section (N): alpha1 fc b h + fy (As + A's),
// the largest compression it carries at any eccentricity (the whole section
// at the stress block's strength and every bar yielding). fc the concrete's
// strength (N/mm2; a confined fcc with its alpha1), lengths in mm, areas in mm2.
inline float squash_load(float alpha1, float fc, float b, float h, float fy, float As, float As_p) {
  return alpha1 * fc * b * h + fy * (As + As_p);
}

// Eccentric compression, symmetric bars (As = A's): for the axial force N
// (kN) the eccentricity the section carries and its moment M = N e0, and, when
// the member's own second-order effect counts (flag 1), the largest end moment
// Mm0 with M = Cm eta_ns Mm0. e0 in: the design eccentricity M/N (mm); out:
// the eccentricity the section carries. capacity (N*mm): M for flag 0, the
// smaller of Mm0 and M for flag 1. kdz seismic flag, labc building class
// (1 A, 2 B, 3 C; seismic A and B take the older-code fcm), lc the calculated
// length, ratio = Mn/Mm.
// A width b <= 0, a flag kdz other than 0 and 1, or N <= 0 is reported in
// both files and the status line and gives flag 0, e0 = 0 and capacity 0.
// An N above the squash load gives capacity 0 and leaves e0 as given.
// `names`: the names the caller's book gives the existing bars (bar_names.h);
// `symbols`: those it gives the section's other quantities where its own
// lines name something else h_0 or e_0 (the depth to the existing bars, the
// eccentricity the section carries).
// `gra`: under seismic design the gamma_Ra the caller's N (gamma_Ra times
// the combination's own) carries; the axial-load ratio of GB50010-2010
// 6.2.3 is that of the combination's own force, gamma_Ra N/(gamma_Ra fc A).
void RCENM(Report& rp, const int& a_s, const int& b, const int& h, const int& grade,
           const int& bar_grade, const int& kdz, const float& As, const float& As_p, float& e0,
           const float& N, const int& labc, const int& lc, const float& ratio, int& flag,
           float& capacity, BarNames names = BarNames::plain, const SymbolNames& symbols = {},
           float gra = 1.0f);

// Eccentric tension (GB50010-2010 6.2.23): the tension capacity Nu (N) of
// the section under M (kN*m) and the tension N (kN, positive). As: bars of
// the face nearer to N. fc (N/mm2): the existing concrete's strength as the
// caller takes it (today's fc, or the older code's fcm of an A- or B-class
// appraisal, its lines then under BarNames::existing0_fcm). A seismic check calls it at gamma_Ra N and gamma_Ra M
// (basis/seismic_section.h): the kernel itself is static. N <= 0 is reported
// in the result file and the status line and leaves Nu as it was; a width
// b <= 0 is reported in both files and the status line and gives Nu = 0.
void RCRSLC(Report& rp, const int& a_s, const int& b, const int& h, const int& grade,
            const int& bar_grade, const float& fc, const float& As, const float& As_p, const float& M, const float& N,
            float& Nu, BarNames names = BarNames::plain);

}  // namespace qov::basis
