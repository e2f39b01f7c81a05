// Seismic adjustment factor gamma_Ra of strengthening design: gamma_RE, taken
// as 0.85 gamma_RE for A-class buildings (follow-up service life 30 years),
// gamma_RE itself for B (40 years) and C (50 years). Building class 1 A, 2 B,
// 3 C; seismic flag 1 seismic, 0 not (gamma_Ra then left unchanged).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// Columns under axial force N (kN) by the axial-compression ratio n = N /
// (fc b h); `fc_symbol` names the strength in the ratio's book line: the
// section's concrete "f_c", the combined "f_{cc}" of a column enlarged on
// its sides, the existing "f_{c0}" of a column whose existing section
// carries the force. `area_symbol` names the section b h there: "A", or "bh"
// where the book gives A another quantity or states no A before the ratio.
void DEFGRA(Report& rp, const int& kdz, const int& labc, const float& b, const float& h,
            const float& fc, const float& N, float& gra, const char* fc_symbol = "f_c",
            const char* area_symbol = "A");
// The strength of that ratio. The ratio is an axial quantity: in the
// seismic appraisal of an A- or B-class building (GB50023-2009), whose
// existing concrete is worked by the older code (GBJ10-89), it takes that
// code's axial strength fca of the grade (GETFCA), named f_{ca} in the book
// and Fca in the result file, stated in the book before the ratio
// ("轴压比取原规范轴心抗压强度$f_{ca}=..N/mm^2$"): not the flexural fcm, which
// works only a compression zone in bending and would give a ratio about a
// tenth low, and gamma_RE 0.75 where 0.80 holds. Else (class C, or no
// seismic design) the caller's strength fc under its own names, nothing
// written. `older` an A- or B-class appraisal, `fca` its GETFCA value.
struct RatioStrength {
  float fc = 0;          // N/mm2
  const char* tex = "";  // its symbol in the book
  const char* text = ""; // and in the result file
};
RatioStrength axial_ratio_strength(Report& rp, bool older, float fca, float fc, const char* tex,
                                   const char* text = "Fc");
// gamma_RE of a column in eccentric compression by its axial-compression
// ratio n (GB50011-2010 table 5.4.2): 0.75 below 0.15, 0.80 from 0.15 on.
float column_gamma_re(float n);
// The gamma_RE a column takes where the user enters one (type 403): the
// entered value where it is no smaller than the ratio's (a larger gamma_RE
// asks a larger capacity: the safe side), else the ratio's value (a smaller
// one would understate the action the code asks to be carried).
float entered_column_gamma_re(float entered, float n);
// As DEFGRA with the gamma_RE entered by the user (type 403), checked against
// the ratio: gamma_RE taken by entered_column_gamma_re, gamma_Ra of it by the
// building class (0.85 gamma_RE in A class), and the class line states the
// gamma_RE and gamma_Ra taken; an entered value that does not match the ratio
// gets a line saying which value is taken and why, and the request to check
// it. `fc_text` the strength's name in the result file ("Fc", "Fcm" beside the
// book's "f_{cm}").
void DEFGRA403(Report& rp, const int& kdz, const int& labc, const float& b, const float& h,
               const float& fc, const float& N, const float& gre, float& gra, const char* fc_symbol = "f_c",
               const char* fc_text = "Fc");
// A column checked at a given eccentricity: its axial force is the capacity
// sought, N = NuE = Nu / gamma_Ra (GB50011-2010 5.4.2), and gamma_RE goes by
// the axial ratio n = NuE / (fc A) of that force (0.75 below 0.15, 0.80 from
// 0.15): NuE and gamma_RE are found together. gamma_RE 0.80 holds where the
// NuE it gives has n >= 0.15, 0.75 where the NuE it gives has n < 0.15;
// where neither holds (0.80 gives a ratio below 0.15, 0.75 one of 0.15 or
// more), every force below the ratio 0.15 passes with 0.75 and none from it
// with 0.80: the capacity is the force at the ratio 0.15, 0.15 fc A. Nu and
// NuE in kN, fc in N/mm2, A (the gross section b h) in mm2; labc the building
// class as DEFGRA takes it (gamma_Ra = 0.85 gamma_RE for A class).
struct CapacityRatioTrial {
  float gre = 0.0f;  // gamma_RE tried
  float gra = 0.0f;  // its gamma_Ra
  float NuE = 0.0f;  // Nu / gamma_Ra, kN
  float n = 0.0f;    // NuE / (fc A)
  bool holds = false;
};
struct CapacityRatioFactor {
  CapacityRatioTrial at080;       // gamma_RE 0.80, always tried first
  CapacityRatioTrial at075;       // gamma_RE 0.75, tried where 0.80 does not hold
  bool at_limit = false;          // neither holds: NuE = 0.15 fc A
  float gra = 0.0f;               // gamma_Ra taken (of the trial that holds)
  float NuE = 0.0f;               // the seismic capacity, kN
};
CapacityRatioFactor seismic_factor_at_capacity(int labc, float Nu, float fc, float A);
// Its records: the building class where DEFGRA writes its line (gamma_RE
// left to the ratio, found below), and the trials with the capacity after
// the static Nu; the latter returns the status-line text "NuE=...kN".
// `fc_symbol` and `fc_text` name the strength fc in the ratio's lines, in
// the book and in the result file (and the summary), as the caller's lines
// name the value it passes: "f_c", "fc" of the section's concrete; "Fcm" in
// the result file where that is the older code's fcm of an A- or B-class
// appraisal (GB50023-2009).
void write_seismic_class_ratio_below(Report& rp, int labc);
std::string write_seismic_capacity_by_ratio(Report& rp, const CapacityRatioFactor& f, float Nu, float fc, float A,
                                            const char* fc_symbol = "f_c", const char* fc_text = "fc");

// gamma_Ra of the appraisal (GB50023-2009): 0.85 gamma_RE for an A-class
// building (`a_class`), gamma_RE for a B-class one.
float gamma_ra(bool a_class, float gamma_re);
// gamma_Ra by the building class alone, of a member's shear and of axial
// tension, gamma_RE 0.85 (0.85 x 0.85 = 0.7225 for A class, 0.85), and of
// flexure and of an axial ratio below 0.15, gamma_RE 0.75 (0.6375 for A
// class, 0.75).
float gamma_ra_shear(bool a_class);
float gamma_ra_flexure(bool a_class);

// Flexure (gamma_RE 0.75); book line only when print > 0.
void DEFMGRA(Report& rp, const int& kdz, const int& labc, const int& print, float& gra);
// Shear (gamma_RE 0.85).
void DEFVGRA(Report& rp, const int& kdz, const int& labc, float& gra);

}  // namespace qov::basis
