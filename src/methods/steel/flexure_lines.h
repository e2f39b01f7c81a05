// Lines that the bonded-steel flexure calculations (405, 406, 413, 416)
// share: design values of the materials, the input block of the existing
// beam, and the end of every calculation. Lengths in mm, areas in mm2,
// strengths in N/mm2.
#pragma once
#include <string>

#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::steel {

// Design values of a beam and its bonded steel (GB50010-2010 4.1, 4.2, 6.2.6;
// GB50017 for the steel).
struct Materials {
  float fc0 = 0;     // concrete compressive strength
  float fy0 = 0;     // bars, tension and compression
  float Es = 0;      // bars' modulus
  float xib = 0;     // relative balanced depth
  float fsp = 0;     // bonded steel
  float alpha1 = 1;  // equivalent stress block factor
  std::string fsp_band;  // the book's grade and thickness band after fsp
};
constexpr float kEsp = 206000.0f;  // modulus of the bonded steel
// `t` the thickness of the bonded steel (plate, or an angle's leg) when the
// beam is checked with a given section: fsp then by that thickness
// (GB50017-2017 table 4.4.1) and the book names its band. A design (t = 0),
// whose steel is still to be chosen, takes the row of t <= 16 and names it
// (basis::steel_strength_with_note); the area for the next band, 16 < t <=
// 40, the design works out itself after its own (basis::next_band_area).
Materials materials(Report& rp, int fcu, int bar, int steel, float t = 0);

// The book's "1、原构件信息" block of a beam (tabbing environment).
struct ExistingSection {
  int b, h, bf, hf, a, ap, rows, fcu, bar;
  float As0, As0p;
};
void book_existing_section(Report& rp, const ExistingSection& s);
// " b=  250mm, h=  600mm, b"f=    0mm, h"f=    0mm, a= 40mm, a"=  0mm, h0=  560mm"
// (the existing depth h0 the capacity's limit ξb×h0 substitutes)
void result_dimensions(Report& rp, const ExistingSection& s);
// The strengths and factors the result file's formulas substitute, each
// under its own name: " α1=1.00; α10=1.00; Fc0=14.3; Fy0= 360.; F"y0=
// 360.MPa; As0= 1473.0; A"s0=   0.0mm^2" and " Fsp= 215.; F"sp= 215.;
// Esp=206000MPa; εcu=0.0033" (Fcm for Fc0 where `older`).
void result_coefficients(Report& rp, const Materials& m, const ExistingSection& s, bool older);
// "五、计算系数": fc0, the bars' f_y0 and f'_y0 under the names the caller's
// book gives the existing bars (BarNames::existing0), the steel's f_sp and
// f'_sp after `steel_words` ("钢板强度设计值"), with or without secondary load
// where `secondary`, alpha_1 (and alpha_10, the existing section's lines'
// name for it), E_sp and eps_cu. `older`: the seismic
// appraisal of an A- or B-class building (GB50023-2009), m.fc0 the older
// code's fcm, which every line of the calculation takes: said before the
// block as f_{c0} = f_{cm} (unless not `say_older`: a book that never
// names f_{c0}) and named f_{cm} in it.
void book_coefficients(Report& rp, const Materials& m, float M0k, const char* steel_words, basis::BarNames names,
                       bool older = false, bool secondary = true, bool say_older = true);

// The names the existing section's capacity (basis::BMMU0) gives its depth
// and relative depth in a book whose x and xi are the strengthened
// section's: x_0 and xi_0 (x0, ξ0 in the result file). For a NamedReport
// over the caller's report.
const basis::SymbolNames& existing_depth_names();
// The same in a book whose x_0 is the strengthened section's first trial
// depth (406, 413: the depth at psi_sp = 1): the existing zone x_{01} and
// xi_{01} (x01, ξ01), the subscript of the existing depth h_{01}.
const basis::SymbolNames& existing_depth_names_beside_trial();

// The depth x of the compression zone from A x^2 + B x + C = 0: the smaller
// root, the larger when the smaller lies below 2a', the smaller again when
// the larger exceeds h. False when the discriminant is not above 0.
bool solve_depth(float A, float B, float C, int ap, int h, float& x);
// The coefficients and the root in the book and the result file. A root
// below zero is no depth: the lines end with the branch it leads to, x < 2a'
// where the caller raises the depth to 2a' (`raised_ap` the cover a' of the
// compression bars, mm; 0 where none raise it), else x <= 0.
void report_depth(Report& rp, float A, float B, float C, float x, int raised_ap);
// The effective depth h0 of the limit x <= 0.85 xi_b h0 (GB50367-2013
// 9.2.3, mm): that of the section before strengthening, to the existing bars
// (h - a), whether a plate or angles are bonded below them. The design (405)
// and its checks (406, 413) hold the depth against the same h0.
int limit_depth(int h, int a);
// That depth stated in the book before the existing section's capacity:
// "原梁截面有效高度$h_0=h-a= 600- 40= 560mm$,\ $h_{01}=h_0= 560mm$", under
// both names the lines give it (h_0 in the existing section's capacity and
// the limit of the zone, h_{01} beside the bonded steel's depth).
void book_existing_depth(Report& rp, int h, int a);
// The strain-lag factor of the bonded steel (GB50367-2013 9.2.3-3) at a
// depth x (mm), as it comes out (the callers hold it to 0 ... 1 and say so):
//   psi_sp = (0.8 eps_cu hs / x - eps_cu - eps0) / (fsp / Esp),
// eps_cu = 0.0033, hs the depth of the bonded steel (mm), eps0 its lag
// strain from the load before strengthening, fsp its strength (N/mm2).
// (worked in double: the lines print it to four places, a digit the float
// it is kept in may miss)
inline double lag_factor_exact(double hs, double x, double eps0, double fsp) {
  return (0.00264 * hs / x - 0.0033 - eps0) / (fsp / static_cast<double>(kEsp));
}
inline float lag_factor(float hs, float x, float eps0, float fsp) {
  return static_cast<float>(lag_factor_exact(hs, x, eps0, fsp));
}
// The lag strain of the bonded steel under the moment M0k (kN*m) acting
// when it is bonded, GB50367-2013 (9.2.8):
//   eps_sp0 = alpha_sp M0k / (Es As0 h0),
// alpha_sp of table 9.2.9 read at rho_te = As0 / (0.5 b h) (CALALFF) and
// taken to the four places it is printed with;
// Es (N/mm2), As0 the existing tension bars (mm2), h0 = h - a (mm).
struct LagStrain {
  float rho = 0;     // rho_te
  float alpha = 0;   // alpha_sp
  float eps0 = 0;    // eps_sp0
};
LagStrain lag_strain(int b, int h, int h0, float As0, float M0k, float Es);
// That strain in the book (the ratio, the table's factor to four places
// and the formula with its numbers; h - a named h_{01} where `h01`, where
// the book's h_0 is the depth of angles, else h_0) and its value in the
// result file.
void write_lag_strain(Report& rp, const LagStrain& s, int b, int h, int h0, float As0, float M0k, float Es,
                      bool h01);
// The strain-lag factor at the depth x as the lines print it
// (printed_lag_factor: worked from hs to 0.1 mm, x to 0.01 mm and eps0 to
// 10^-8, the numbers they show; at a shallow zone a depth rounded to 0.1 mm
// would move it in the second place), written with those numbers and
// returned as it comes out of them. The result file:
//   " ψsp0=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 590.8/
//    206.06-0.0033-0.00000000)/(215./ 206000.)=   4.091"
// `name` the factor's name (ψsp, ψsp0), `hs_name` and `x_name` those of the
// depth of the bonded steel and of the zone as the caller uses them ("h",
// "(h-aa)"; "x", "x0", "2a\""); then, where it is held, " ψsp0>1, 取ψsp=1.0"
// (" ψsp>1, 取ψsp=1") and, with `held_at_zero`, " ψsp0<0, 取ψsp=0"
// (" ψsp<0, 取ψsp=0"; the callers that stop at or below 0 say so
// themselves). The book's number line comes from book_lag_numbers, with the
// same numbers.
double printed_lag_factor(float hs, float x, float eps0, float fsp);
float write_lag_factor(Report& rp, const std::string& name, const std::string& hs_name, const std::string& x_name,
                       float hs, float x, float eps0, float fsp, bool held_at_zero);
// The book's number line of that factor: `opening` (up to the first number,
// e.g. "\indent$=\frac{0.8\times0.0033\times"), then
// "hs/x-0.0033-eps0}{fsp/Esp}=", the factor as it comes out and `tail` (a
// clamp and the end of the line), with the numbers the result file prints.
void book_lag_numbers(Report& rp, const std::string& opening, float hs, float x, float eps0, float fsp,
                      const std::string& tail);
// The depth of a beam whose bonded steel lags (GB50367-2013 9.2.3-2 with the
// factor psi_sp of 9.2.3-3): the root of
//   F(x) = C(x) + K - psi(x) T,
//   psi(x) = (0.8 eps_cu hs / x - eps_cu - eps0) / (fsp / Esp) held to 0 ... 1,
// C(x) the concrete zone of the section (a T's flange by GB50010-2010 6.2.11),
// K = f'y0 A's0 + f'sp A'sp - fy0 As0 and T = fsp Asp (N), hs the depth of the
// bonded steel (mm). F rises with x, so the root is found by halving; where
// F(2a') >= 0 it lies below 2a' (`below`, the branch x < 2a' of
// GB50010-2010 6.2.14) and psi is that of 2a', the least the steel takes
// there. For the depths the iteration of 406 and 413 cannot settle.
struct LagDepth {
  float x = 0;         // mm, the root (at or above 2a')
  float psi = 1;       // psi_sp at x, or at 2a' below it
  bool below = false;  // the root lies below 2a'
};
LagDepth lag_depth(double K, double T, double a1fc, int b, int bf, int hf, float hs, float eps0, float fsp,
                   float x2a);
// The root lag_depth found and its factor, in the book and the result file;
// the book says the root lies at or above 2a' where `above_twice_cover`.
void write_lag_depth(Report& rp, const LagDepth& d, bool above_twice_cover);
// The compression bars in the capacity of a zone `held` at 0.85 xi_b h0
// (GB50367-2013 9.2.3-3): f'y0, or where that zone is shallower than 2a'
// their plane-section stress (GB50010-2010 6.2.8-1 in 6.2.10, concrete of
// grade C`fcu`), with its line to the result file and the book. `text` the
// stress as the capacity's number line prints it (bracketed where
// negative), `book` its symbol there.
struct CompressionBars {
  float stress = 0;
  std::string text;
  const char* book = "f^,_{y0}";
};
CompressionBars compression_bars(Report& rp, bool held, float x, int ap, float As0p, int fcu, float Es, float fy0);
// The force equation of the depth of the compression zone, GB50367-2013
// (9.2.3-2) (a T's flange by GB50010-2010 6.2.11), as the result files of
// the checks (406, 413) write it after "x0=" or "x=":
//   (ψsp×Fsp×Asp+Fy0×As0-F"y0×A"s0-F"sp×A"sp)/(α1×Fc0×B)
// A zone below the flange of a T (`tee`, `web`) takes the overhang off after
// the existing bars' force, "-α1×Fc0×(B"f-B)h"f"; a zone within the flange
// is as wide as it, "(α1×Fc0×B"f)". `fc` the existing concrete's name in
// the caller's result file (Fc0, or Fcm where it works with the older code's).
std::string depth_equation(bool tee, bool web, const std::string& fc);
// The same equation in the book, its terms in the same order, the factor
// named `psi` (e.g. "\psi_{sp}", "\psi_{sp2}"), the existing concrete
// `fc` (f_{c0}, or f_{cm} where the book works with the older code's):
//   \frac{psi f_{sp}A_{sp}+f_{y0}A_{s0}[-\alpha_1f_{c0}(b^,_f-b)h^,_f]
//         -f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{c0}b}  (b^,_f within the flange)
// The lines that substitute it follow this order (depth_terms).
std::string depth_equation_book(bool tee, bool web, const std::string& psi, const std::string& fc = "f_{c0}");
// The terms of that equation in its order, each as the caller prints it:
// the bonded steel's, the existing tension bars', the overhang's (empty
// where the zone takes none), the compression bars' and the compression
// plate's; joined "a+b-c-d-e".
std::string depth_terms(const std::string& steel, const std::string& bars, const std::string& overhang,
                        const std::string& compression_bars, const std::string& compression_plate);
// x < 2a' (GB50010-2010 6.2.14 in the form of GB50367-2013 9.2.3): the
// capacity by moments about the compression bars in the book, the formula
// and its numbers in its own order, the value once (kN*m):
//   M_u = f_{y0}A_{s0}(h_{01}-a') + psi_sp f_sp A_sp (h-a_a-a') + f'_sp A'_sp a'
// `Mu` (N*mm) as the caller worked it; `aa` the angles' centroid above the
// soffit as the caller prints it (0 for a plate).
struct AboutBarsLine {
  float fy0, As0;
  int h, a, ap;
  float psi, fsp, Asp;
  std::string aa;
  float Aspp, Mu;
};
void book_moment_about_bars(Report& rp, const AboutBarsLine& l);
// A discriminant not above 0: the reason in both files; returns the summary.
std::string no_real_depth(Report& rp);
// M0k above the existing capacity Mu0 (N*mm): the reason in both files;
// returns the summary.
std::string moment_above_capacity(Report& rp, float M0k, float Mu0);
// An existing beam that carries no moment (Mu0 = 0): bonded steel, which may
// raise the capacity by 40 % at most, cannot give it one. The outcome in both
// files; returns the summary.
std::string no_increase_from_nothing(Report& rp);
// Extension length of the bonded steel beyond its theoretical cut-off,
// GB50367-2013 (9.2.5): lsp = 200 + fsp t / fbd with fbd = 0.5 ft held to
// 0.5 ... 0.8 N/mm2; t the plate or leg thickness (mm). Returns lsp (mm).
float extension_length(Report& rp, int fcu, float fsp, int t);

// The summary squeezed `calls` times by ACOMP into the status line, the end
// of the book, both files closed.
void finish(Report& rp, const std::string& summary, int calls);

}  // namespace qov::steel
