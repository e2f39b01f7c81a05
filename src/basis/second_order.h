// Second-order effect of the member's own deflection in an eccentrically
// compressed rectangular column: GB50010-2010 clauses 6.2.3 and 6.2.4 (Cm,
// zeta_c, eta_ns) with the strengthening factor psi of GB50367-2013 clause
// 5.4.3. Lengths in mm, strengths in N/mm2; the axial force of ISDEFL in kN,
// that of the pure pieces in newtons.
#pragma once
#include <initializer_list>
#include <string>
#include "platform/report.h"

namespace qov::basis {

// GB50010-2010 6.2.5: the additional eccentricity ea = max(h/30, 20) mm of a
// section of depth h (mm) in the plane of bending.
float additional_eccentricity(float h);

// The largest end eccentricity e2max (mm) of a column whose section carries
// N at the eccentricity emax (mm), emax = eta e2max + ea (GB50010-2010 6.2.4
// with the additional eccentricity ea of 6.2.5 and the second-order factor
// eta): e2max = (emax - ea)/eta. Below zero (emax < ea: the section cannot
// take N even at the additional eccentricity) the column carries no end
// moment at this N: e2max is taken as 0. Pure: the caller writes the records.
// The records print e2max, and the emax and ea it is worked from, to
// `places` decimals: those that carry it to 0.1 % (one at 50 mm and more,
// four below 0.5 mm; an e2max of 0.42 mm printed "0.4" moved N e2max by
// 5 %). e2max is worked from the numbers its line prints and taken as
// printed: emax and ea to `places`, each factor of eta in F5.3 (eta_ns, or
// Cm and eta_ns where the line divides by both), so that the line adds up
// and N e2max, the largest end moment, is the product of the numbers printed
// ((76.035 - 20.000)/1.2842 = 43.638 had been printed
// "(76.04- 20.00)/1.2842= 43.64" and 3000000 x 43.64 = 130.92 "130.90";
// now (76.04 - 20.00)/1.284 = 43.645, e2max 43.64, M2max 130.92).
struct EndEccentricity {
  float found = 0;  // (emax - ea)/eta from its printed numbers, as printed
  float taken = 0;  // found, 0 when found is below zero
  int places = 1;   // decimals the records print it with
  bool none() const { return found < 0.0f; }
};
// `factors`: those eta is the product of, as the line prints them (none
// where eta is taken as 1).
EndEccentricity largest_end_eccentricity(float emax, float ea, std::initializer_list<float> factors);

// GB50010-2010 6.2.4-4: zeta_c = 0.5 fc A / N, with fc in N/mm2, N in newtons
// and the area A in mm2, of a rectangle as the product b h (multiplied in
// that order). Not held to 1 here.
float zeta_c_of_force(float fc, float b, float h, float N);
inline float zeta_c_of_force(float fc, float A, float N) {
  return zeta_c_of_force(fc, A, 1.0f, N);
}

// zeta_c where no axial force is given, in the eccentricity form of
// GB50010-2002 7.3.10: 0.2 + 2.7 ei/h0 (ei, h0 in mm). Not held to 1 here.
float zeta_c_of_eccentricity(float ei, float h0);

// GB50010-2010 6.2.4-2: Cm = 0.7 + 0.3 Mn/Mm, as found (the limits 0.7 and 1
// are the caller's).
float moment_factor(float ratio);

// The second-order factor of the member's own deflection.
struct OwnDeflection {
  float zeta;    // zeta_c held to at most 1
  float k;       // h0 / (1300 ei)
  float eta_ns;  // 1 + (lc/h)^2 zeta h0 / (1300 ei)
};

// The order in which the single-precision product s^2 zeta h0 / (1300 ei),
// s = lc/h, is rounded: the last digits of a calculation's printed results
// follow it, and each calculation keeps the order it has printed with.
enum class EtaProduct {
  Plain,          // ((s s) zeta) h0 / (1300 ei)
  DepthFirst,     // ((s s) h0) zeta / (1300 ei)
  FactorFirst,    // ((k s) s) zeta, k = h0 / (1300 ei)
  FactorLast,     // ((s s) zeta) k
};

// GB50010-2010 6.2.4-3: eta_ns = 1 + (lc/h)^2 zeta_c / [1300 (M2/N + ea)/h0]
// from zeta_c as found (held to 1 here), the effective length lc, the depth h
// of the section in the plane of bending (the diameter of a circle), the
// effective depth h0 and ei = M2/N + ea, all lengths in mm. Pure: the caller
// writes the records.
OwnDeflection own_deflection(float zeta_c, float lc, float h, float h0, float ei,
                             EtaProduct order = EtaProduct::Plain);

// GB50010-2010 6.2.3: the member's own deflection may be left out only where
// all three hold: the end-moment ratio M1/M2 <= 0.9, the axial-load ratio
// n = N/(fc A) <= 0.9 and the slenderness lc/i <= 34 - 12 M1/M2. N in
// newtons, fc the strength of the axial-load ratio in N/mm2 (in the seismic
// appraisal of an A- or B-class building the older code's axial fca, which
// the book states for that ratio), A the section's area in mm2, lc and i in
// mm. Where no axial force is given (N <= 0: a capacity sought at a given
// eccentricity) the ratio is not known and not tested (`axial` < 0). The
// ratio is that of the combination's own N: a seismic check worked on
// gamma_Ra N (gamma_Ra S <= R, GB50011-2010 5.4.2, gamma_Ra dividing the
// resistance only) passes that force with `load_factor` = gamma_Ra, and the
// ratio is gamma_Ra N/(gamma_Ra fc A) = N/(fc A), the n its gamma_RE was
// chosen by. Pure: the caller writes the records.
struct OwnDeflectionTest {
  float axial = -1;        // N/(fc A) of the combination's own N; below 0 where not tested
  float load_factor = 1;   // gamma_Ra the force tested carries (1: the combination's own)
  float slenderness = 0;   // lc / i
  float limit = 0;         // 34 - 12 M1/M2
  bool moments_over = false;  // M1/M2 > 0.9
  bool axial_over = false;    // N/(fc A) > 0.9
  bool counts = false;        // any of the three asks for the own deflection
};
OwnDeflectionTest own_deflection_test(float ratio, float N, float fc, float A, float lc, float i,
                                      float load_factor = 1.0f);

// The book and result-file lines of the axial-load ratio of that test, where
// M1/M2 <= 0.9 and the ratio was tested: "且轴压比$n=\frac{N}{f_cA}=…\leq 0.9$",
// or "但…>0.9$,\ 考虑自身挠曲二阶效应" with its result-file line. `force`,
// `strength` and `area` name N, fc and A in the book, the `_text` ones in
// the result file. Where the force tested is gamma_Ra N (load_factor not
// 1) the lines state the ratio as gamma_Ra N/(gamma_Ra fc A), the one n of
// the combination's own N. Returns whether the ratio asks for the own
// deflection.
struct AxialRatioNames {
  const char* force = "N";
  const char* strength = "f_c";
  const char* area = "A";
  const char* force_text = "N";
  const char* strength_text = "Fc";
  const char* area_text = "A";
  // The force tested where it is gamma_Ra times the combination's own:
  // nullptr names it gamma_Ra times `force` ("\\gamma_{Ra}N", "γRa·N"); a
  // check's capacity N_u, which is gamma_Ra times the seismic capacity, is
  // named as it is ("N_u", "Nu").
  const char* scaled_force = nullptr;
  const char* scaled_force_text = nullptr;
};
bool write_axial_ratio_test(Report& rp, const AxialRatioNames& names, float N, float fc, float A,
                            const OwnDeflectionTest& t);

// GB50010-2010 6.2.3 in a check at a given eccentricity, where the axial
// force is the capacity sought: the force at the axial-load ratio 0.9,
// 0.9 fc A (N; fc in N/mm2, A in mm2), up to which the own deflection may be
// left out (where M1/M2 and lc/i let it go).
double axial_ratio_limit_force(float fc, double A);

// Which capacity such a check takes where the axial-load ratio alone decides
// the own deflection: `without` the section's capacity with it left out,
// `with` the capacity with it counted (where zeta_c takes the force, at a
// force just above the limit), `limit` the force at the ratio 0.9 (all in
// N). Without: the capacity without the effect is within the ratio (its
// ratio at most 0.9). With: the capacity with the effect lies above the
// limit, where the ratio asks for it. Held: the section carries the limit
// without the effect and less than it with the effect; no force is its own
// capacity on either side of the ratio, every force up to the limit is
// carried without the effect, and the capacity is the limit. Pure.
enum class RatioCapacity { Without, With, Held };
RatioCapacity capacity_by_axial_ratio(double without, double with, double limit);

// The book and result-file lines of a capacity held at the force of the
// ratio 0.9 (RatioCapacity::Held), its three numbers in kN: "不计自身挠曲二
// 阶效应时$N_u=…kN>0.9f_cA=…kN$,\ 计入时$N_u=…kN<0.9f_cA$,\ 轴压比不大于0.9
// 时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条),\ 取$N_u=0.9f_cA=…kN$",
// with fc and A under `names` (the force named N_u, Nu).
void write_capacity_held_at_axial_ratio(Report& rp, const AxialRatioNames& names, double without, double with,
                                        double limit);

// The section whose own deflection GB50010-2010 6.2.3 and 6.2.4 take: one
// section for the test of 6.2.3, for eta_ns and for the design eccentricity.
// Lengths in mm, the area in mm2.
struct SecondOrderSection {
  float h = 0;   // depth in the plane of bending (the diameter of a circle)
  float h0 = 0;  // effective depth
  float i = 0;   // radius of gyration
  float A = 0;   // area of zeta_c = 0.5 fc A / N
  float b = 0;   // a rectangle's width (A = b h, multiplied in that order); 0 otherwise
};

// A rectangle b x h with its bars at a from the tension face: h0 = h - a,
// i = 0.289 h, A = b h.
SecondOrderSection rectangle_section(int a, int b, int h);

// The actions and the strengthening of the second-order steps.
struct SecondOrderActions {
  float N = 0;      // axial force, N; <= 0 takes zeta_c = 0.2 + 2.7 ei/h0
  float e0 = 0;     // initial eccentricity M2/N, mm
  float ratio = 1;  // end-moment ratio Mn/Mm (M1/M2)
  float fc = 0;     // concrete strength of zeta_c, N/mm2
  float axial_fc = 0;  // strength of the axial-load ratio of 6.2.3, N/mm2; 0: fc
  // The force of the axial-load ratio where zeta_c takes none (N <= 0: a
  // check at a given eccentricity tests the ratio at the capacity found with
  // the own deflection left out, named by the method's force), N; 0: N.
  float axial_N = 0;
  float load_factor = 1;  // gamma_Ra where N is gamma_Ra times the combination's own
                          // (a seismic check): the ratio of 6.2.3 is of the own N
  float lc = 0;     // effective length, mm
  float psi = 1;    // GB50367-2013 5.4.3: 1.2 symmetric, 1.3 asymmetric
                    // strengthening; 1 where the member's clause asks none
  int counts = -1;  // -1: by the test of 6.2.3; 0 or 1: the caller's decision
  EtaProduct order = EtaProduct::Plain;
};

// The second-order moment of GB50010-2010 6.2.3 and 6.2.4 composed once:
// M = psi Cm eta_ns M2, the factor not below 1, ei = M/N + ea.
struct SecondOrder {
  bool counts = false;     // 6.2.3 asks for the own deflection
  OwnDeflectionTest test;  // the test of 6.2.3 (made also where the caller decided)
  float ea = 0;            // additional eccentricity (6.2.5), mm
  float slenderness = 0;   // lc / i
  float limit = 0;         // 34 - 12 Mn/Mm
  float Cm_found = 0;      // 0.7 + 0.3 Mn/Mm as found
  float Cm = 1;            // held to 0.7 .. 1 where the effect counts
  float zeta_found = 0;    // zeta_c as found (not held to 1)
  OwnDeflection own{.zeta = 0, .k = 0, .eta_ns = 1};  // eta_ns 1 where it does not count
  float factor = 1;        // psi Cm eta_ns
  float taken = 1;         // factor, not below 1 (1 where the effect does not count)
  float ei = 0;            // taken e0 + ea, mm
};

// Pure: the caller (or write_second_order) writes the records. The test of
// 6.2.3 here (own_deflection_test): the own deflection may be left out where
// Mn/Mm <= 0.9, N/(fc A) <= 0.9 (fc the axial_fc given, else fc; A of the
// section) and lc/i <= 34 - 12 Mn/Mm; a caller that decided sets `counts`.
SecondOrder second_order(const SecondOrderSection& s, const SecondOrderActions& x);

// What the strengthening method sets in the second-order steps.

struct SecondOrderMethod {
  // The axial force as the zeta_c line names it ("N"; "N_{01}" where the
  // force is that of the strut-braced column).
  const char* force = "N";
  // Asymmetric strengthening (method 2) takes psi = 1.3; false where the
  // method needs Cm and eta_ns only and leaves ei to the caller.
  bool asymmetric_psi = true;
  // The section the steps take, named in the book and the result file
  // ("原柱截面"); nullptr leaves the rectangle of the arguments unnamed.
  const char* section = nullptr;
  // -1: the test of 6.2.3 decides (its lines written here); 0 or 1: the
  // caller decided and wrote its test.
  int counts = -1;
  EtaProduct order = EtaProduct::Plain;
  const char* force_text = "N";  // the axial force as the result file names it
  // The strength and the area of zeta_c = 0.5 fc A / N as the book and the
  // result file name them: the section's own concrete "f_c" ("Fc") over
  // "A_c" ("Ac"); a column enlarged on its sides works with the combined
  // fcc over the whole enlarged section ("f_{cc}", "A"); "bh" where the book
  // gives A_c another area and A another quantity (an HPFL column: A_c its
  // section with rounded corners, A the quadratic's first coefficient).
  const char* strength = "f_c";
  const char* strength_text = "Fc";
  const char* area = "A_c";
  const char* area_text = "Ac";
  // The strength of the axial-load ratio N/(fc A) of the test of 6.2.3 where
  // it is not that of zeta_c (an A- or B-class appraisal: the older code's
  // axial fca the book states for the axial ratio), with its names; 0 and
  // nullptr take the strength of zeta_c.
  float axial_fc = 0;
  // gamma_Ra where the steps' N is gamma_Ra times the combination's own (a
  // seismic check, GB50011-2010 5.4.2): the axial-load ratio of 6.2.3 is
  // that of the own N. 1 in static design.
  float load_factor = 1;
  // The force as the ratio's lines name it there (AxialRatioNames).
  const char* scaled_force = nullptr;
  const char* scaled_force_text = nullptr;
  const char* axial_strength = nullptr;
  const char* axial_strength_text = nullptr;
  // The depth of the section in the plane of bending as the eta_ns line
  // names it ("h"; "h_1" where h is the existing column's depth and the
  // steps take the enlarged one).
  const char* depth = "h";
};

// The result-file text of why GB50010-2010 6.2.3 leaves the own deflection
// out, to stand before "不考虑自身挠曲二阶效应": the test's numbers where
// the steps made it ("Mn/Mm=…≤0.9, N/(Fc×A)=…≤0.9, lc/i=…≤34-12(Mn/Mm)=…, ",
// the axial ratio where it was tested, under the names of `how`), the clause
// where the caller decided.
std::string left_out_reason(const SecondOrderMethod& how, float ratio, const SecondOrder& out);

// Design eccentricity ei (mm) of a column b x h (h in the plane of bending,
// a from the tension face to the bar centroid, lc the effective length) under
// the initial eccentricity e0 = M/N and the end-moment ratio Mn/Mm. method 0
// applies no strengthening factor, 1 a symmetric jacket (psi = 1.2), 2 an
// asymmetric strengthening (psi = 1.3, unless the method takes none); N <= 0
// takes zeta_c = 0.2 + 2.7 ei/h0. Writes its steps to the book and a summary
// to the result file. Returns "" or, for a value beyond the column that
// prints it (e0, lc/i, Mn/Mm, eta_ns, ei: a load or a column this method
// does not treat), the stop it wrote to both files, which the caller ends
// its calculation with.
// The same steps for the section `s` and the actions `x` (N in newtons; the
// strengthening factor and the test as `how` and `method` set them: method 0
// and 1 and 2 as ISDEFL's). `out` holds the composition; ei as ISDEFL's.
[[nodiscard]] std::string write_second_order(Report& rp, const SecondOrderMethod& how,
                                             const SecondOrderSection& s, const SecondOrderActions& x,
                                             int method, SecondOrder& out);

[[nodiscard]] std::string ISDEFL(Report& rp, const SecondOrderMethod& how, const int& a, const int& b,
                                 const int& h, const int& lc, const int& method, const float& fc,
                                 const float& e0, const float& ratio, const float& N, float& Cm, float& ei,
                                 float& eta_ns);

}  // namespace qov::basis
