// GB50010-2010 6.2.17, last paragraph: an eccentric compression member is
// checked as an axial member in the plane perpendicular to its bending plane
// as well, N <= 0.9 phi (fc A + f'y A's), phi of table 6.2.15 by l0/b with b
// the side across that plane (of a circular column, phi by l0/d with d its
// diameter, the table's column for a circle). A strengthened column adds to that capacity
// what its own clause for an axial member counts:
//   a concrete jacket with new bars, GB50367-2013 (5.3.1):
//     0.9 phi [fc0 Ac0 + f'y0 A's0 + 0.8 (fc Ac + f'y A's)];
//   an outer-bonded steel frame (angles at the corners), GB50367-2013 (8.2.1):
//     0.9 phi [psi_sc fc0 Ac0 + f'y0 A's0 + alpha_a f'a A'a];
//   prestressed struts of angles, GB50367-2013 (7.4.1):
//     0.9 phi [fc0 Ac0 + f'y0 A's0 + 0.9 f'py A'p];
//   a plate or a fibre sheet bonded to the tension face adds nothing in
//   compression: the existing column alone, 0.9 phi (fc0 Ac0 + f'y0 A's0);
//   a fibre wrap confines the concrete: 0.9 phi (fcc Ac0 + f'y0 A's0), fcc
//   the confined strength the type works (as 514 checks out of its plane);
//   replaced concrete, GB50367-2013 (6.2.1):
//     0.9 phi (fc0 Ac0 + alpha_c fc Azh + f'y0 A's0), Ac0 what is left of
//     the existing concrete, Azh the replaced area (Ac), alpha_c (alpha)
//     0.8 unpropped, 1.0 propped.
// The concrete is taken net of the bars above 3 % of them (GB50010-2010
// 6.2.15); the bars' compressive strength at most 400 N/mm2 (4.2.3).
// Lengths in mm, areas in mm2, strengths in N/mm2, forces in N. The types
// call it where the design or check of the bending plane is done: 110-112,
// 116/117 and 120's ring on a circle (jacket), 403/404 (steel frame), 306/307 (strut), 409, 510/511
// (a face layer), 515 (a wrap), 204/205 (replaced concrete); and, where a
// design would say the existing column needs no strengthening, the existing
// column alone (existing_capacity_across): 116/117, 204, 403, 409, 510, 805
// and 418 on a square column; on a circular column, 418 (a round column in
// its tube), 120 and 514.
// Where that column carries its moment in the bending plane but not N
// across it, 403, 409, 418, 510 and 805 say so by one writer
// (write_in_plane_only).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

enum class AxialAddition {
  Jacket,      // new concrete Ac at fc and new bars A's at f'y, each times 0.8
  SteelFrame,  // psi_sc on the existing concrete, alpha_a f'a A'a of the angles
  Strut,       // 0.9 f'py A'p of the struts' angles
  None,        // nothing added in compression
  Confinement, // a fibre wrap: the existing concrete at its confined strength fcc (fc)
  Replacement, // replaced concrete: Ac at alpha_c fc beside the existing Ac0 at fc0
};

// The existing concrete of the check: by default the axial strength fc0 of
// its grade (GETFC), f_{c0} in the book and Fc0 in the result file, or the
// strength fc the caller's lines give it under their names (f_c, Fc). The
// check is an axial one, so in the seismic appraisal of an A- or B-class
// building (GB50023-2009) it takes the strength of that class's code for
// axial compression, the older code's (GBJ10-89) axial fc of the grade
// (GETFCA), named f_{ca} and Fca (older_axial): never the flexural fcm with
// which the caller works the compression zone in the bending plane. That
// strength is stated in a line of its own right before the check
// (write_older_axial_concrete).
struct ExistingConcrete {
  float fc = 0;                // N/mm2; 0: the axial strength fc0 of the grade
  const char* tex = "f_{c0}";  // its symbol in the book
  const char* text = "Fc0";    // and in the result file
  bool older = false;          // the older code's axial fca, stated before the check
  // Stated already in this calculation (the existing column's check before
  // the strengthened column's): the strength is not stated again.
  bool stated = false;
};
// All the existing bars A_{s0,tot} and all the new bars A'_{s,tot} of a
// jacketed column (mm2; both faces, or all round), stated in the book under
// the names the check of a jacket and the ratio of all the bars substitute
// them by: "全部原纵筋A_{s0,tot}=…mm^2, 全部新增纵筋A'_{s,tot}=…mm^2", with
// the compressive strengths f'y0 and f'y (N/mm2) the check takes them at
// where given (above 0). (The result file, whose reader parts its lines at
// commas, names them in its formulas only.)
void write_bar_totals(Report& rp, double As0_total, double Asp_total, float fyc0 = 0.0f, float fyc = 0.0f);
// The older code's axial compressive strength fca (N/mm2, GETFCA of the
// existing grade), named f_{ca} and Fca.
inline ExistingConcrete older_axial(float fca) { return {fca, "f_{ca}", "Fca", true}; }
// That of a caller in an A- or B-class appraisal (`older`), fca its GETFCA
// value, else the default.
inline ExistingConcrete existing_concrete(bool older, float fca) { return older ? older_axial(fca) : ExistingConcrete{}; }
// The line that states it, in both files (nothing where `concrete` is not
// the older code's):
// " A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=..N/mm^2"
// in the result file, the book's broken after "验算," (at its font it is
// wider than the text).
// The shared check writes it before its own lines; a type with a check of
// its own across the plane (805's HPFL column) before that one.
void write_older_axial_concrete(Report& rp, const ExistingConcrete& concrete);

// Bars whose strength f'y an axial check holds below the one the book
// states for its eccentric lines (grade 500: 435 -> 400 N/mm2,
// bar_compression_strength, GB50010-2010 4.2.3): the value taken, under
// the name the check substitutes (tex "f^,_{y0}", text "F\"y0"), a line of
// its own before the check's formula, in the book and the result file:
// "取" and the one statement of an axially compressed member's bar strength
// (axial_compression_strength: "取$f^,_{y0}=400.N/mm^2$\ 轴心受压构件
// (GB50010-2010第4.2.3条)").
// Nothing where `held` is not below `stated`.
void write_axial_bar_strength_held(Report& rp, const char* tex, const char* text, float stated, float held);

// The column as the check reads it: its side b across the bending plane
// (l0/b chooses phi; of a circle, `circle`, b is the diameter d and l0/d
// chooses it), the calculation length lc, the existing concrete's
// cube grade (its axial strength fc0 unless `concrete` gives the strength
// the caller works with), the existing bars' fy0, the existing concrete
// Ac0; and what the strengthening adds: a jacket's new concrete Ac at fc
// with its new bars at fy; a steel frame's angles at fy = f'a with alpha =
// alpha_a and psi_sc; a strut's angles at fy = f'py (alpha 0.9).
struct PerpendicularColumn {
  int b = 0, lc = 0, fcu0 = 0;
  ExistingConcrete concrete;
  float fc = 0, fy0 = 0, fy = 0;
  double Ac0 = 0, Ac = 0;
  AxialAddition added = AxialAddition::Jacket;
  float psi_sc = 1.0f, alpha = 0.9f;  // steel frame (8.2.1); alpha also of a strut
  bool circle = false;                 // a circular column of diameter b
  // The names the caller's book gives the existing bars (as BarNames of
  // basis/bar_names.h says them): A'_{s0} at f'_{y0}, or, `plain_bars`,
  // A'_s at f'_y where its input block names them so (a wrapped column,
  // 515; a column of replaced concrete, 204/205; not a jacket, whose new
  // bars are A'_s at f'_y).
  bool plain_bars = false;
  // The load the capacity is compared with, as the caller's lines name it:
  // N, or where a seismic check has scaled the actions (GB50011-2010 5.4.2,
  // the book's "取N=γRa×N") gamma_Ra N (seismic_load).
  const char* load_tex = "N";
  const char* load_text = "N";
};

// The load of that comparison where the seismic check has scaled N by
// gamma_Ra (`seismic`): "\gamma_{Ra}N", "γRa·N" (a check that scales it
// by gamma_RE names that factor: kGammaReLoad); else N.
struct ScaledLoad {
  const char* tex;
  const char* text;
};
inline constexpr ScaledLoad kGammaRaLoad{"\\gamma_{Ra}N", "γRa·N"};
inline constexpr ScaledLoad kGammaReLoad{"\\gamma_{RE}N", "γRE·N"};
inline PerpendicularColumn seismic_load(PerpendicularColumn c, bool seismic, ScaledLoad load = kGammaRaLoad) {
  if (seismic) c.load_tex = load.tex, c.load_text = load.text;
  return c;
}

// What the capacity across the bending plane is compared with where it
// holds, one line in each file, the load's value beside its name:
// " Nu⊥=…kN≥N=…kN" and "$N_{u\perp}=…kN\geq N=…kN$" (`load_text`,
// `load_tex` its names: N, γRa·N, or the capacity Nu in the bending plane
// of a check). Forces in N, printed in kN. The one writer of that line: the
// checks below write it, and a check of a given column that takes the
// smaller capacity (across_capped) too.
void write_across_holds(Report& rp, double Nu_perp, double load, const char* load_tex, const char* load_text);
// A check of a given column takes the smaller of its capacity in the bending
// plane Nu and the one across it Nu_perp (N): where Nu_perp is not below Nu
// the line above against N_u, else " Nu⊥<Nu, 取Nu=Nu⊥=…kN" (and its book
// line). Returns the capacity taken.
double across_capped(Report& rp, double Nu_perp, double Nu);

// psi_sc of an outer-bonded steel frame, GB50367-2013 8.2.1: the frame's
// confinement of the concrete counts 1.1 in a rectangle whose larger side
// is not above 600 mm and not above 1.5 times the smaller, else 1.0.
float steel_frame_confinement(int b, int h);

// The check's value: the capacity Nu (N) with the existing bars As0_total
// and the added area Asp_total (mm2: the new bars, all the angles, the
// struts' angles; 0 where nothing is added), and, where it falls below N,
// the total added area that carries N (`need`, mm2; none for a layer that
// adds nothing, `can_add` false).
struct PerpendicularAxial {
  double Nu = 0;
  bool carries = true;
  bool can_add = true;
  double need = 0;
};

// That check with its records: the capacity in the result file
// (" 垂直于弯矩作用平面: l0/b=...; φ=...; Nu⊥=0.9φ[...]=...kN", phi to the
// four places it is worked with, rounded down: basis::phi_as_printed) and
// the book
// (the clause, the formula, its numbers and value) and, where it falls
// short, the line that says what the plane asks (" Nu⊥<N, 垂直于弯矩作用
// 平面需新增纵筋总面积A"s,tot=...mm^2", "...需角钢总面积A"a,req=...",
// "...需撑杆角钢总面积A"p=...", or "...承载力不足, 不能用此法加固！").
PerpendicularAxial perpendicular_axial(Report& rp, const PerpendicularColumn& c, double As0_total, double Asp_total,
                                       double N);
// The same where the capacity Nu (N) of this column is written already (the
// existing column's, which the strengthening has not added to): only what
// the plane asks where Nu falls below N, with its line.
PerpendicularAxial perpendicular_axial_written(Report& rp, const PerpendicularColumn& c, double As0_total,
                                               double Nu, double N);
// The verdict of a check whose strengthened column falls short of N across
// its bending plane, where nothing the type adds can answer it (306/307's
// struts, 515's wrap): one text in every summary that says it.
inline constexpr const char* kStrengthenedShortAcross = "加固后Nu⊥<N, 不满足要求！";
// The capacity alone (N), with its records (a check that takes the smaller
// of its own capacity and this one).
double perpendicular_capacity(Report& rp, const PerpendicularColumn& c, double As0_total, double Asp_total);

// The existing column b x h alone (nothing added) across its bending plane,
// lc its calculation length, its bars at fy0, its concrete as the caller
// takes it (a type adds its strengthening to it).
PerpendicularColumn existing_across_column(int b, int h, int lc, int fcu0, float fy0,
                                           const ExistingConcrete& concrete = {});
// The existing circular column of diameter D alone: its section `area`
// (mm2) as the type's own calculation takes it (0.7854 D^2 in 120, 418 and
// 514), phi by l0/d; "l0/d=" in its lines.
PerpendicularColumn existing_across_circle(int D, int lc, int fcu0, float fy0, double area);
// The capacity (N) of an existing column c (existing_across_column or
// existing_across_circle) with all its bars As0_total, with the records of
// perpendicular_capacity.
double existing_capacity_across(Report& rp, const PerpendicularColumn& c, double As0_total);
// That of the rectangle b x h, As0_total the bars of both faces.
double existing_capacity_across(Report& rp, int b, int h, int lc, int fcu0, float fy0, double As0_total,
                                const ExistingConcrete& concrete = {});
// Whether it carries N (N). A design of an eccentric column says "不必加固"
// (or "原构件承载力足够", "不需要加固") only where this holds as well.
bool existing_carries_across(Report& rp, const PerpendicularColumn& c, double As0_total, double N);
bool existing_carries_across(Report& rp, int b, int h, int lc, int fcu0, float fy0, double As0_total, double N,
                             const ExistingConcrete& concrete = {});

// The words of a design whose existing column carries its moment in the
// bending plane (Mu0 >= M) but not N across it (existing_carries_across
// false): the capacity's and the moment's symbols in the book (TeX) and the
// result file, and what the design says (需要加固, or 不能用此法加固 where its
// layer adds nothing across the plane); `fit_book`: Mu0 in the book in the
// places it needs from seven (F12.2 otherwise, as in the result file).
struct InPlaneOnlyWords {
  const char* Mu_tex = "M_{u0}";
  const char* Mu = "Mu0";
  const char* M_tex = "M";
  const char* M = "M";
  const char* verdict = "需要加固！";
  bool fit_book = false;
};
// That pair of lines in both files, Mu0 and M in kN m:
// "原柱压弯承载力Mu0=...kN·m≥M=...kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！".
void write_in_plane_only(Report& rp, float Mu0, float M, const InPlaneOnlyWords& w = {});
// The existing column short in the bending plane, Mu0 < M (kN m), the pair
// of lines that opens the strengthening with the comparison it rests on:
// "原柱压弯承载力Mu0=...kN·m＜M=...kN·m,需要加固！" (403, 409, 510, 805).
void write_in_plane_short(Report& rp, float Mu0, float M, const InPlaneOnlyWords& w = {});

namespace lines {
// The numbers of the capacity of a jacketed column, GB50367-2013 (5.3.1),
// under the formula the caller writes: phi (to the four places it is
// worked with), the existing concrete Ac0 at fc0 with its bars A's0 at f'y0,
// the new concrete Ac at 0.8 fc with the new bars A's at 0.8 f'y; `net`:
// each concrete less the bars it holds (GB50010-2010 6.2.15). Two book
// lines, the value's line is the caller's.
void book_jacketed_axial_numbers(Report& rp, double phi, double fc0, double Ac0, double fy0, double As0, double fc,
                                 double Ac, double fy, double Asp, bool net);
}  // namespace lines

}  // namespace qov::basis
