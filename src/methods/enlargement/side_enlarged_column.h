// Steps that the eccentric-column routines of a column enlarged on its sides
// share (types 110, 111 and 112, GB50367-2013 5.4): the derived geometry and
// material values, the book's opening and input block, the coefficients, the
// second-order step, the stress of the far-side bars and the closing.
// Lengths in mm, strengths in N/mm2.
#pragma once
#include <string>
#include <vector>

#include "basis/bars.h"
#include "basis/eccentric_branches.h"
#include "basis/least_bar_ratio.h"
#include "basis/perpendicular_axial.h"
#include "methods/enlargement/column_enlargement.h"
#include "platform/report.h"

namespace qov::enlargement {

// The column as every step reads it.
struct SideEnlargedColumn {
  int d, a, b1, h1, b, h;  // d = d' existing bars, a = a' added bars, to the enlarged faces
  int h0, h01, s;          // h - a, h - d, d - a
  int fcu0, fcu, grade0, grade, lc;
  bool seismic;            // seismic design
  int labc;                // building class 1 A, 2 B, 3 C
  bool fcm;                // fc0 is the older code's flexural strength fcm (seismic A or B)
  float fc0, fc, fcc;      // existing, new and combined concrete
  float fca;               // seismic A or B: the older code's axial fc of the existing concrete (across the bending plane)
  float fcuc;              // combined cube grade
  float alpha1, beta1;
  float fy0, fy;           // existing and added bars in tension
  float fyc0, fyc;         // and in compression, f'y0 and f'y (GB50010-2010 4.2.3: 400 for HRB500)
  float Es0, Es, xib;      // moduli and the balanced depth (110, 111)
  float ecs0, ecs;         // eps_cu Es0 and eps_cu Es of the plane-section stresses (693 HPB300, else 660)
  float k;                 // 0.9, under seismic design 0.85: strength share of the added bars
  float gra = 1.0f;        // gamma_Ra
};

// The combined strength fcc (N/mm2) as the records print it (basis::fcc_text:
// to the last decimal it has, 0.5 (fc0 + 0.9 fc) three, 0.5 (fcm + 0.85 fc)
// four), so that the numbers a record prints give the value it prints.
std::string fcc_text(const SideEnlargedColumn& m);

// The combined strength the axial-load ratio takes (N/mm2): in an A- or
// B-class appraisal f_{cc,a} = 0.5 (fca + 0.85 fc), the existing concrete at
// the older code's axial fca (seismic_factor states it); else fcc.
float axial_ratio_fcc(const SideEnlargedColumn& m);

// Geometry and material steps 1 to 7 (the kernels report grades outside their
// tables); gamma_Ra is left for `seismic_factor`.
SideEnlargedColumn side_enlarged_column(Report& rp, const EccentricColumnInput& in);

// The book head with the type's title and the section drawing.
void open_column_book(Report& rp, const EccentricColumnType& type, const std::string& NAME,
                      const SideEnlargedColumn& m);
// "四、输入信息": the existing column and the strengthening, up to the heading
// "3、荷载和地震设防信息" (the caller writes its load block).
void book_column_input(Report& rp, const EccentricColumnType& type, const SideEnlargedColumn& m,
                       const EccentricColumnInput& in);
// gamma_Ra by DEFGRA for the axial force N (kN), with its tabbing block:
// the ratio N/(f_cc b h) of seismic design after the strength it takes,
// stated, and the book lines `before_ratio` (those stating the N it takes).
void seismic_factor(Report& rp, SideEnlargedColumn& m, float N, const std::vector<std::string>& before_ratio = {});
// Result file: " C..; α1=..; β1=..; Fy= ...; Fc=..; ξb=.." with Fc as given.
void result_column_coefficients(Report& rp, const SideEnlargedColumn& m, float Fc);
// Result file: the older code's fcm of an A- or B-class appraisal
// (" 原混凝土弯曲抗压强度Fcm=..N/mm^2"), the value of the Fcm its lines name;
// nothing otherwise.
void result_older_concrete(Report& rp, const SideEnlargedColumn& m);
// Result file: the combined strength fcc (after result_older_concrete).
void result_fcc(Report& rp, const SideEnlargedColumn& m);
// "五、计算系数" up to "六、计算".
// The depths h0, h01, the areas Ac0, Ac, eps_cu and e_a, stated at the
// head of "六、计算" (called by book_column_coefficients).
void book_column_geometry(Report& rp, const SideEnlargedColumn& m);

void book_column_coefficients(Report& rp, const SideEnlargedColumn& m);
// Book: the coefficients' lines "1、原钢筋..." and "加固用钢筋..." of the
// existing bars (f_y0 in tension, f'_y0 in compression) and the added ones
// (f_y, f'_y), N/mm2; one line "抗拉、抗压强度 f=f'=" where the two are one
// (below HRB500, GB50010-2010 4.2.3).
void book_jacket_bar_strengths(Report& rp, float fy0, float fyc0, float fy, float fyc);
// ISDEFL (symmetric jacket, psi = 1.2) and e = ei + 0.5h - a with its book
// line (and its result-file line when `result_line`); returns e. `stop`
// gets ISDEFL's stop ("" when none; nothing more is written then). The
// book names the axial force of zeta_c `force` ("N_u" where it is the
// capacity sought). `load_factor`: gamma_Ra where N is gamma_Ra times the
// combination's own (seismic design), the axial-load ratio of GB50010-2010
// 6.2.3 being that of the own N.
float eccentricity_e(Report& rp, const SideEnlargedColumn& m, float e0, float ratio, float N,
                     bool result_line, std::string& stop, const char* force = "N", float load_factor = 1.0f);

// Stress of the far-side bars at the depth x (GB50010-2010 6.2.8-1, beta1
// 0.8): sigma_s of the added bars, eps_cu Es of their grade, held to
// -f'y ... fy, sigma_s0 of the existing ones, eps_cu Es0 of theirs (693 for
// HPB300), held to -f'y0 ... fy0; clamp 2 when sigma_s0 was held, else 1
// when sigma_s was, else 0. Writes its lines to the book.
void SIGSANDK(Report& rp, const SideEnlargedColumn& m, const float& x, int& clamp, float& ss, float& ss0);
// The stresses found, in the result file and the book.
void far_side_stress_lines(Report& rp, float ss, float ss0);

// The section by plane sections (GB50010-2010 6.2.1, 6.2.8-1, 6.2.14; the
// equations of GB50367-2013 5.4.2): the four bar layers in the order below,
// the added ones at the share k, beta1 = 0.8 and eps_cu = 0.0033 as in
// (5.4.2-3), (5.4.2-4); areas in mm2.
enum JacketLayer : std::size_t { kNewNear = 0, kOldNear = 1, kOldFar = 2, kNewFar = 3 };
basis::LayeredSection jacket_section(const SideEnlargedColumn& m, double Asp, double Asp0, double As0,
                                     double As);
// The stresses of the four layers at x (N/mm2): the near ones compressive
// positive (sigma'_s, sigma'_s0), the far ones tensile positive.
struct JacketStresses {
  double sc, sc0, ss0, ss;
};
JacketStresses jacket_stresses(const basis::LayeredSection& s, double x);
// Whether the trial depth x of an equation that takes the near layers at
// their strength leaves them there: x >= 2d' (and so >= 2a').
bool near_layers_yield(const SideEnlargedColumn& m, float x);
// Why a trial depth x of the cubic or quartic is found again: a far layer
// beyond its strength (GB50367-2013 5.4.2), the existing near bars deeper
// than x/2 (GB50010-2010 6.2.14), or a zone deeper than the section.
// (NoRoot: the trial equation has no root in its search.)
enum class Again { None, FarBeyond, NearBelowYield, BeyondSection, NoRoot };
Again trial_fails(const SideEnlargedColumn& m, int clamp, float x, bool whole_section);
// The records of a trial depth x found again by plane sections: why, the
// rule of each layer's stress and `equations` (the TeX of "... = 0"), a
// book line each.
void layers_again(Report& rp, const SideEnlargedColumn& m, Again why, float x,
                  const std::vector<std::string>& equations);
// The records of the depth found (the whole section in compression
// where it is) and the four stresses.
void layer_stress_lines(Report& rp, const basis::LayeredDepth& r, const JacketStresses& st);
// The records of the depth the section's equilibrium gives and its four
// stresses; where the trial root stands (`again` false) the line before
// says that the root printed was the search's approximation, refined here.
void depth_found_lines(Report& rp, bool again, const basis::LayeredDepth& r, const JacketStresses& st);

// The force equation of the section at the depth x found, with the numbers
// the records print: the concrete's force Nc = alpha1 fcc b x (N), then
//   `name` = alpha1 fcc b x + k s's A's + s's0 A's0 - ss0 As0 - k ss As
// with Nc's number and the layers' = value (N, kN printed)
// with the four stresses `st` and the areas (mm2) of the four layers; the
// depth under the name `depth` ("x", the depth the record printed last),
// the stresses under their names with the suffix `at` ("u": those at x_u).
void force_equation_lines(Report& rp, const SideEnlargedColumn& m, const char* name, double value, float x,
                          const JacketStresses& st, double Asp, double Asp0, double As0, double As,
                          const char* depth = "x", const char* at = "");

// Where the design needs none of the added bars it designs (`bars`, in the
// result file; `bars_tex` in the book): the capacity of the section without
// them at the load's eccentricity, `u` (GB50010-2010 6.2.17: the depth from
// the moments about the load line, basis::layered_capacity), compared with
// the load N (N): " As=A"s=0时Nu=…kN≥N" and its book line, then the force
// equation at that depth (force_equation_lines, named Nu). Not the force sum
// at the depth of the design's own moment equation, which is no state of
// equilibrium at the load's eccentricity. `own_depth`: the capacity's depth
// is not the depth x the record printed before (a design whose depth came
// from its own moment equation): it is stated first under its own name x_u
// ("xu"), with the layers' stresses there (σ"su, σ"s0u, σs0u, σsu), and the
// force equation names them so: x and the stresses at x keep the one value
// each was printed with.
void capacity_without_bars_lines(Report& rp, const SideEnlargedColumn& m, const char* bars, const char* bars_tex,
                                 const basis::LayeredSection& sec, const basis::LayeredDepth& u, double N,
                                 double Asp0, double As0, double As, bool own_depth = false);

// The least added bars of a face: its two corner bars at the least diameter
// of the new longitudinal bars of an enlarged column, 14 mm (GB50367-2013
// 5.5, detailing of section enlargement), 2 x 0.25 x 3.1416 x 14^2 mm2
// (basis::bar_area_of).
inline constexpr double kFaceBarsLeast = 2.0 * basis::bar_area_of(14.0);

// The largest area of the bars of one face (mm2) the bar fields of these
// columns take, and so the check of a designed section reads. A face asking
// more cannot be built in any section these fields describe: the section is
// too small.
inline constexpr double kFaceBarsMax = 99999.9;
// Where the added bars of a face that a design asks, A (mm2), exceed
// kFaceBarsMax: the book line and the reason the design stops with ("" when
// A is within). `bars`, `bars_tex`: the bars' name in the result file and in
// TeX.
std::string face_bars_beyond(Report& rp, const std::string& bars, const std::string& bars_tex, double A);

// The added bars of a face and the existing ones beside them: their names
// in the summary and the result file and in TeX ("As=A\"s", "A_s=A^,_s";
// "As0", "A_{s0}") and the existing area (mm2); and the other bars of the
// section, which count in the total of all its longitudinal bars: their
// area (mm2), as the result file and TeX write it subtracted ("2As0",
// "(As0+A\"s0+As)") and with its numbers ("2×402.0", "2\times402.0"), and
// the number of faces the added area is designed for (2 where As = A's).
// `held`: the book holds the least area under the bars' name with "取"
// ("按构造配筋,\ 取$A_s=...$"), the name having stated the area designed
// before (116, 117).
struct FaceBars {
  std::string bars, bars_tex, existing_name, existing_tex;
  double existing = 0;
  double others = 0;
  std::string others_name, others_tex, others_numbers, others_numbers_tex;
  int faces = 1;
  bool held = false;
};
// The section a face's least bars are read over, b x h (mm), with the
// name of its depth in the result file and in TeX ("h"; "h1", "h_1" where h
// is the existing depth), the grades of the existing and the added bars and
// of the existing and the new concrete.
struct DetailingSection {
  int b = 0, h = 0;
  int grade0 = 0, grade = 0, fcu0 = 0, fcu = 0;
  const char* h_name = "h";
  const char* h_tex = "h";
};
DetailingSection detailing_section(const SideEnlargedColumn& m);
// The least area of the added bars of a face (mm2): with the existing bars
// of the face at least 0.2 % of b h, all the longitudinal bars of the
// section at least the least ratio of GB50010-2010 8.5.1 by the weaker of
// the bars' grades and the stronger concrete, and at least kFaceBarsLeast.
double face_bars_floor(const DetailingSection& s, const FaceBars& face);
// Its parts, as the summary prints them (mm2): the face's 0.2 % of b h and
// what it leaves after the existing bars of the face, the least total of
// all the bars (by the ratio `least_all`) and the share of a face of what it
// leaves after the other bars, and the floor, the largest of the two shares
// and kFaceBarsLeast.
struct FaceBarsFloor {
  double least_face = 0, by_ratio = 0;
  basis::LeastBarRatio least_all{};
  double all = 0, by_total = 0, floor = 0;
};
FaceBarsFloor face_bars_floor_parts(const DetailingSection& s, const FaceBars& face);
// The designed area of the added bars of a face, A (mm2), held to
// `face_bars_floor`, with its records where it falls below; returns the
// summary with the depth x (mm).
std::string face_bars_summary(Report& rp, const DetailingSection& s, float x, double& A, const FaceBars& face);
std::string face_bars_summary(Report& rp, const SideEnlargedColumn& m, float x, double& A, const FaceBars& face);
// The check of given bars of a face, A (mm2), against the same least area
// (`face_bars_floor` over the section of m, the other bars of `face` counted
// in the total): "" where A holds it; else, after the lines that say so,
// the words the summary adds.
std::string face_bars_short(Report& rp, const SideEnlargedColumn& m, double A, const FaceBars& face);

// The enlarged column as the axial check perpendicular to the bending plane
// reads it (basis::PerpendicularColumn, a concrete jacket): a column
// enlarged on its sides (110-112), its existing concrete at fc0, in A- and
// B-class appraisal at the older code's axial fca (f_{ca}, Fca; the check is
// an axial one); 116/117 fill their own.
using basis::PerpendicularColumn;
PerpendicularColumn perpendicular_column(const SideEnlargedColumn& m);

// GB50010-2010 6.2.17: the axial check perpendicular to the bending plane of
// the designed section (basis::perpendicular_axial: GB50367-2013 5.3.1 with
// the net concrete above 3 % of bars, phi of 6.2.15 by lc/b), the existing
// bars As0_total and the new ones Asp_total (mm2) under N (N), with its
// records; returns the summary: the design's `answer` where the section
// carries N; the answer with the new bars' total area the axial check asks
// where it falls short; and where that area takes all the bars past the
// column's 5 % (GB50010-2010 9.3.1) the verdict alone, since no area then
// answers the column and the answer of the bending plane is not one.
std::string perpendicular_axial_check(Report& rp, const PerpendicularColumn& c, double As0_total,
                                      double Asp_total, double N, const std::string& answer);
std::string perpendicular_axial_check(Report& rp, const SideEnlargedColumn& m, double As0_total,
                                      double Asp_total, double N, const std::string& answer);
// The capacity of that check (N) with its records, the existing bars
// As0_total and the new ones Asp_total (mm2).
double perpendicular_capacity(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total);

// GB50010-2010 9.3.1: all the longitudinal bars of the enlarged column, the
// existing As0_total and the added Asp_total (mm2), at most 5 % of its whole
// section b h (basis::jacket_bar_ratio over b1 h1 and the jacket). For a
// design that answers bars: "" where they are within; else, after the
// ratio's lines, the summary the design stops with.
std::string bars_over_cap(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total);
// For a check of given bars: "" where they are within; else, after the
// ratio's lines, the words the summary adds (the capacity stands).
std::string bars_break_cap(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total);

// The jacket against the least thickness of a new layer on a column
// (GB50367-2013 5.5.1, `thin_layer`): its thinner side, (b - b1)/2 or
// (h - h1)/2 (a side not enlarged has no layer); the words a summary adds.
std::string jacket_too_thin(Report& rp, const SideEnlargedColumn& m);

// The end of a calculation: the summary squeezed into the status line.
void finish_column(Report& rp, const std::string& summary);
// The end of a calculation that failed: its reason in the status line,
// unsqueezed, and in the result file unless a kernel wrote it there already.
void fail_column(Report& rp, const std::string& reason, bool result_line = true);
// The eccentricity e0 = M/N by its name, for a value beyond its column
// (F6.1, mm): a load so eccentric leaves what this method of columns treats.
inline constexpr const char* kE0 = "偏心距e0=M/N";

}  // namespace qov::enlargement
