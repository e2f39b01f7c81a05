// Book and result-file lines that the flexure kernels of existing beams
// (BMMU0 by GB50010-2010, BMMU0AB by GB50023-2009) share. Lengths in mm,
// areas in mm2, strengths in N/mm2, moments in N*mm. Records go through the report.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis::flexure {

// The depth x of a T section found with the flange's width, the book's end
// of its line and the section's class: x below nought (`bound_book`, the
// bound it is printed as, "\leq0"), x within h'f: the first class; beyond
// h'f the second (true), the depth to be found again.
bool write_tee_class(Report& rp, float x, int hf, const std::string& bound_book);

// x within xi_b h0 = xb: "$x\leq\xi_bh_0=...$" to the book and the result file.
void write_x_within_limit(Report& rp, float xib, int h0, float xb);
// x beyond xi_b h0 = xb, taken as xb: to the book and the result file.
void write_x_held_to_limit(Report& rp, float xib, int h0, float xb);

// The compression zone of a flange b'f wide (GB50010-2010 6.2.11-1, the
// flange at the compression face): "$x=\frac{f_y(A_s-A^,_s)}{...}$" to the
// book; fc is the concrete strength the kernel works with, named `fc_name`
// (f_{c0}, or f_{cm} at the older code's strength). A root below zero (the
// compression bars at a's outweigh the tension) ends with the branch.
void write_x_flange(Report& rp, float fy, float As, float As_p, float alpha1, float fc, int b_fp,
                    float x, int a_sp, const char* fc_name = "f_{c0}");

// The end of a line that works out a depth x (mm): "=" and `shown` (x as the
// line prints it, with its unit) where x is not below zero; a root below
// zero is no depth, and the line ends with `branch`, the bound of the branch
// it leads to, instead ("<2a\"=80mm").
std::string depth_or_branch(float x, const std::string& shown, const std::string& branch);
// That bound for x < 2a's (GB50010-2010 6.2.14): "<2a\"=80mm" as the result
// file writes it, "<2a^,=80mm" as the book (in math mode) does.
std::string twice_cover_bound(int a_sp);
std::string twice_cover_bound_book(int a_sp);
// The bound a depth line ends with where its root is below zero: where the
// root leads to the branch x < 2a's (`to_branch`: compression bars at a's
// that take the moments) that branch's bound (twice_cover_bound), else no
// zone at all, "≤0" ("\leq0" in the book, `book`, in math mode).
std::string no_depth_bound(int a_sp, bool to_branch, bool book);
// The whole end of such a line: "=" and `shown` (depth_or_branch), or that
// bound.
std::string depth_end(float x, const std::string& shown, int a_sp, bool to_branch, bool book);

// Eccentric tension of large eccentricity (GB50010-2010 6.2.23-3 and -4):
// xi = (1 + e/h0) - sqrt((1 + e/h0)^2 - c). Where c exceeds (1 + e/h0)^2 the
// bars As are too strong for any depth of the compression zone to balance
// the moments; the root is imaginary and the zone is taken at xi_b. The
// book's line that says so in place of a value of xi (in full, with its
// line end) and the result file's words after the eccentricities.
std::string tension_root_not_real_book(float xib);
std::string tension_root_not_real_result();

// The numbers of the web term alpha_1 fc b x (h0 - 0.5x) of a T section as the
// book shows them, "\indent$=...\times(h0-0.5\times x)"; the caller closes
// the line.
std::string web_term_numbers(float alpha1, float fc, int b, float x, int h0);

// x against 2a's in a T section: "且$x\geq 2a^,_s=...$" or "且$x<2a^,_s=...$"
// to the book.
void write_x_against_2a(Report& rp, bool at_least, int a_sp);

// Mu = fy As (h0 - a's) of compression bars that do not yield (x < 2a's), to
// the book; fy and As stand in fields `fy_width` and `as_width` wide.
void write_mu_tension_only(Report& rp, float fy, float As, int h0, int a_sp, float Mu, int fy_width,
                           int as_width);

// A strengthened section held at x = 0.85 xi_b h0 (over-reinforced) whose
// capacity Mu (N*mm) comes out no more than the existing Mu0: the
// strengthening does not raise the capacity. The outcome in both files (Mu
// named in the book); returns the summary. `top_steel`: steel bonded on the
// compression face as well.
std::string over_reinforced_after(Report& rp, float Mu, float Mu0, bool top_steel);

// The branch x < 2a's (GB50010-2010 6.2.14) taken: to the book and the
// result file. A zone of no positive depth (the compression bars alone
// outweigh the tension) is named by the bound alone, never by a negative x.
void write_below_twice_cover(Report& rp, float x, int a_sp);
// The same branch for the status line: "x=52.4<2a'=80mm" or "x<2a'=80mm";
// in a book's line (`book`, math mode) "x=52.4<2a^,=80mm".
std::string below_twice_cover_brief(float x, int a_sp, bool book = false);

// A zone held at its limit x shallower than 2a's: the compression bars at
// their plane-section stress sp (branches::held_zone_compression_stress),
// with its numbers, to the result file and the book (" xn=ξb×h0<2a\"=220mm,
// 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): σ\"s=Es×εcu×(1-β1×a\"/xn)=...",
// after a line that states what it substitutes, " Es=200000.N/mm^2, εcu=
// 0.00330, β1=0.80", in the book and the result file alike).
// `held` names the held depth ("xn=ξb×h0", book "x_n=\xi_bh_0"), `x` its
// symbol ("xn", book "x_n"). The line states the relation the depth has to
// 2a's: a depth found with the plane-section stress may lie at or beyond it
// (" x≥2a\"=492mm, ..."), and the line says so rather than "<".
struct HeldDepthNames {
  const char* held_result;
  const char* held_book;
  const char* x_result;
  const char* x_book;
};
void write_held_bar_stress(Report& rp, const HeldDepthNames& names, float x, int a_sp, float beta1, float eps_cu,
                           float Es, float sp);
// Its result-file line alone (for a caller that writes it later), and its
// book lines alone.
std::string held_bar_stress_result(const HeldDepthNames& names, float x, int a_sp, float beta1, float eps_cu,
                                   float Es, float sp);
// The result-file line that states Es, εcu and β1 before it.
std::string held_bar_stress_factors_result(float beta1, float eps_cu, float Es);
void write_held_bar_stress_book(Report& rp, const HeldDepthNames& names, float x, int a_sp, float beta1,
                                float eps_cu, float Es, float sp);

// The compression bars' stress (N/mm2) in a zone held at its limit x, of a
// concrete of grade `grade` and bars of grade `bar_grade` (fy = f'y): f'y
// without compression bars (A's not above 0.01 mm2) or where x is not below
// 2a's; else their plane-section stress (branches::held_zone_compression_stress,
// GB50010-2010 6.2.8-1 in 6.2.10) with its line (write_held_bar_stress).
float held_bar_stress(Report& rp, const HeldDepthNames& names, float x, int a_sp, float As_p, float grade,
                      int bar_grade, float fy);

// The compression bars' plane-section stress (N/mm2) as a formula's numbers
// print it: "312.4", bracketed below zero ("(-85.2)"), in a field `w` wide
// with `d` decimals (widened where the value needs it).
std::string held_stress_text(double sp, int w = 6, int d = 1);

// The branch x beyond its limit `limit` (mm; `name` the limit as the clause
// writes it, "0.85ξb×h0" in the result file, `book_name` in TeX), the zone
// held there with the tension steel below yield: to the book and the result file.
void write_depth_held(Report& rp, float x, float limit, const std::string& name,
                      const std::string& book_name, const std::string& clause);

}  // namespace qov::basis::flexure
