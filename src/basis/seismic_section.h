// The seismic check of a normal section: a member under an axial force and a
// bending moment (eccentric compression or tension, a column's flexure).
//
// GB50011-2010 5.4.2 and GB50010-2010 11.1.6 write the seismic check as
//   S <= R / gamma_RE,
// with gamma_RE applied once; in strengthening the factor is gamma_Ra of
// GB50023-2009 and GB50367-2013 (gamma_RE, 0.85 gamma_RE for A-class
// buildings; see basis/seismic.h). The resistance R of a normal section is no
// multiple of its axial force: the moment a column carries depends on the
// axial force it carries with it. R / gamma_RE therefore means that the
// section carries N / gamma_RE and M / gamma_RE together, which is
//   gamma_Ra N <= Nu and gamma_Ra M <= Mu at the same state of the section:
// the axial force and every moment are multiplied by gamma_Ra together, and
// the static calculation of the section at (gamma_Ra N, gamma_Ra M) is the
// seismic answer. The eccentricity e0 = M/N is the same in both. Scaling the
// moment and keeping N, or dividing one part of the capacity only, is not the
// code's check.
//
// Forces in kN, moments in kN*m, eccentricities in mm (the factor is a ratio:
// any consistent units do).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// The actions on a normal section: the axial force N and the end moments Mm
// (the larger) and Mn (the other end; 0 where the type has none).
struct SectionActions {
  float N = 0.0f;
  float Mm = 0.0f;
  float Mn = 0.0f;
};

// The actions the static calculation takes for the seismic check:
// gamma_Ra times each (gra = 1 leaves them as entered: not seismic).
SectionActions seismic_section_actions(float gra, const SectionActions& entered);

// The seismic axial capacity of a section checked at a given eccentricity
// e0 (which gamma_Ra leaves as it is): gamma_Ra N <= Nu, so N <= Nu / gamma_Ra
// with the static Nu at e0 (gra = 1: Nu itself).
float seismic_axial_capacity(float gra, float Nu);

// The factor as the records name it: gamma_Ra of the strengthening codes (by
// the building class), or gamma_RE itself where a type takes no class.
struct SeismicFactorName {
  const char* result;  // "γRa"
  const char* book;    // "\gamma_{Ra}"
};
inline constexpr SeismicFactorName kGammaRa{"γRa", "\\gamma_{Ra}"};
inline constexpr SeismicFactorName kGammaRE{"γRE", "\\gamma_{RE}"};

// Records of the rule, to the result file and the book (the caller places
// them where its calculation takes the actions):
//  - the rule and the axial force: "抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)
//    轴力与弯矩同乘γRa: 取N=γRa×N=...kN";
void write_seismic_axial_force(Report& rp, float gra, float N, float Ns,
                               const SeismicFactorName& g = kGammaRa);
//  - one moment, named as the type names it (`result_name` in the result
//    file, e.g. "Mm"; `book_name` in the book's maths, e.g. "M_m");
void write_seismic_moment(Report& rp, const std::string& result_name, const std::string& book_name,
                          float gra, float M, float Ms, const SeismicFactorName& g = kGammaRa);
//  - the eccentricity that both keep, for a type that takes N and e0.
void write_seismic_eccentricity(Report& rp, float e0);
//  - the closing line: the static formulas follow with these actions.
void write_seismic_static_follows(Report& rp);
//  - a check at a given e0: the static Nu and the seismic NuE = Nu/gamma_Ra (kN);
//    returns the status-line text "NuE=Nu/γRa=...kN".
std::string write_seismic_axial_capacity(Report& rp, float gra, float Nu, float NuE);
//  - a flexural member (no axial force): gamma_Ra M <= Mu, the static Mu and
//    the seismic MuE = Mu/gamma_Ra (kN*m); also the moment a column carries
//    with a given N, found by the static calculation at gamma_Ra N.
//    `names`: the capacity's and the seismic one's names where a type gives
//    them others (the existing column's M_{u1} beside the strengthened M_u).
struct CapacityNames {
  const char* Mu_book = "M_u";
  const char* Mu_result = "Mu";
  const char* MuE_book = "M_{uE}";
  const char* MuE_result = "MuE";
};
void write_seismic_moment_capacity(Report& rp, float gra, float Mu, float MuE,
                                   const SeismicFactorName& g = kGammaRa, const CapacityNames& names = {});

// A type takes the rule through apply_seismic_section_rule below, which
// writes the first records above in their order.
// How a type names its moments in those records: the larger end moment in
// the result file (`Mm_result`, e.g. "Mm", "M2", "M") and in the book's maths
// (`Mm_book`), and the other end moment likewise; a type with one moment
// leaves the second pair null and writes no line of it.
struct SectionMomentNames {
  const char* Mm_result;
  const char* Mm_book;
  const char* Mn_result = nullptr;
  const char* Mn_book = nullptr;
};
inline constexpr SectionMomentNames kEndMoments{"Mm", "M_m", "Mn", "M_n"};

// The rule as a type takes it where its calculation takes the actions:
// gamma_Ra times N and the moments together (seismic_section_actions), the
// records of the axial force, of each moment named and the closing line;
// returns the scaled actions for the static calculation.
SectionActions apply_seismic_section_rule(Report& rp, float gra, const SectionActions& entered,
                                          const SectionMomentNames& names = kEndMoments,
                                          const SeismicFactorName& g = kGammaRa);
// The same for a type that takes N and e0: N scaled, e0 kept, with their
// records and the closing line; returns gamma_Ra N.
float apply_seismic_section_rule_e0(Report& rp, float gra, float N, float e0,
                                    const SeismicFactorName& g = kGammaRa);

}  // namespace qov::basis
