// Records of the shear section limits (basis/shear_limits.h): the branch a
// limit takes and its value, to the result file, the book and the status
// line, as the column kernels write them. Forces in N (the book and the
// status line in kN), lengths in mm, strengths in N/mm2.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis::lines {

// A section-limit coefficient as the records print it and the limit uses it
// (basis/shear_limits.h): 0.25, 0.20 and 0.15 to two places, one interpolated
// by hw/b to four ("0.2145").
std::string limit_coefficient_text(float k);

// The section limit of a column with every factor it applies among its
// numbers, [V] = k βc fc b h0 (/ gamma) = V: to the result file in N and to the
// book in kN (GB50010-2010 6.3.1 static, 11.4.6 seismic; GB50023-2009 in the
// appraisal). The caller gives the formula up to the first number
// (`result_lead` " [V1]=0.25βc×fc×b×h10=", `book_lead`
// "$[V_1]=0.25\beta_cf_cbh_{10}="), the coefficient k as printed, b and h0 as
// it prints them, gamma as printed ("" without one) and the width of the
// book's value; the status line stays the caller's.
struct ColumnLimitLine {
  std::string result_lead;
  std::string book_lead;
  std::string k;
  std::string b_result, h0_result;
  std::string b_book, h0_book;
  std::string gamma_result, gamma_book;
  int book_width;
};
void write_column_limit(Report& rp, const ColumnLimitLine& line, float beta_c, float fc, float V);

// The limit as the caller's book writes it: the formula with its symbols up
// to the first number, for k = 0.20 (`lead_020`, e.g.
// "$[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=") and k = 0.15
// (`lead_015`), and the numbers b and h0 as it prints them.
struct LimitSection {
  const char* lead_020;
  const char* lead_015;
  std::string b;
  std::string h0;
};

// The seismic limit of a column in the appraisal of A- and B-class
// buildings (GB50023-2009), [V] = k fc b h0 / gamma_Ra with k of
// seismic_column_limit_coefficient: the shear span against 2 and the
// coefficient taken ("λ=Hn/(2h0)=2.500＞2, 截面限制系数取0.2", or 0.15 for a
// short column), the limit V (N) with its numbers (write_column_limit), and
// the status line. `lambda` the column's Hn/(2 h0), `k` the coefficient,
// `gamma` gamma_Ra.
void write_appraisal_column_limit(Report& rp, float lambda, float k, float beta_c, float fc, float b,
                                  float h0, float gamma, float V, const LimitSection& book);

// The existing column's shear capacity V_u0, the smaller of its section
// limit Vy and its calculated capacity Vcal (both N, from the column kernels
// CALCVU, CALCVUE, CALCVUEAB): said under the name the strengthened column's
// lines take it by (V_u0, not the V_u of the strengthened column), to the
// result file and the book. Returns V_u0 in kN.
// `limit` is the name the limit's own line gave it (ExistingColumnLimit).
struct LimitName {
  const char* tex;    // book, in math mode: "[V_1]"
  const char* plain;  // result file: "[V1]"
};
float write_existing_column_capacity(Report& rp, float Vy, float Vcal, const LimitName& limit);

// The result file's line of a column kernel's capacity: its three terms
// stated under their names, the concrete's Vc, the axial force's Vn (below
// nought under tension) and the stirrups' Vs, then their sum " Vcal=Vc+Vn+
// Vs=...=...kN" (static) or, where the sum is divided by a factor, the
// factor stated and the division, " γRE=0.85, Vcal=(Vc+Vn+Vs)/γRE=(...)/
// 0.85=...kN" (`divisor` "γRE" or "γRa", `gamma` its value; nullptr for
// none). Forces in N, printed in kN.
void write_column_capacity_terms(Report& rp, float Vc, float Vn, float Vs, float Vcal, const char* divisor,
                                 float gamma);

// GB50010-2010 6.3.12 and 11.4.7: the axial compression N of a column's
// shear capacity counts up to 0.3 fc A. Where N exceeds it, the line that
// says so before the formula takes it: "N=...kN>0.3f_cA=...kN, 取N=...kN"
// (`name_tex`: the product as the line above names it, "0.3f_cA_1";
// `name_plain` in the result file); nothing where N is within it or a
// tension. N and Nmax in N.
void write_axial_force_held(Report& rp, float N, float Nmax, const char* name_tex, const char* name_plain);

// The name of the existing column's section limit as the column kernels'
// lines give it (CALCVU, CALCVUE: [V_1]; CALCVUEAB, the appraisal of an A- or
// B-class building: [V_{1E}] in the book, [Vy] in the result file), for the
// lines that take it after them.
LimitName existing_column_limit(bool appraisal);

// Hoops closed round a beam (bonded strips, wire-rope hoops) keep the
// beam's largest stirrup spacing, GB50010-2010 table 9.2.9, by the depth h
// (mm) and by V (N) against 0.7 ft b h0: returns the spacing taken, `s` or
// that largest spacing where `s` exceeds it, and then says the hold
// (" sa>smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=
// 141.39kN), 取sa= 250.0mm") with the caller's symbols of the spacing: the
// book's (`book`, "s_a") and the result file's (`plain`, "sa"; `plain_max`,
// "smax").
struct HoopSymbols {
  const char* book;
  const char* plain;
  const char* plain_max;
};
float hold_to_beam_stirrup_spacing(Report& rp, float s, int h, float V, float ft, float b, float h0,
                                   const HoopSymbols& sym);

// The same table for the check of such hoops at a given spacing `s`: the
// check has no load, so it does not key the row on a shear of its own; it
// judges `s` against both rows (basis::beam_stirrup_rows) and names the load
// that separates them. `Vu` (N), the capacity the check finds: the beam
// carries no load above it, so where Vu <= 0.7 ft b h0 only the first row
// can hold. Where `s` keeps both rows nothing is written (smax 0); where it
// keeps the first only, the line " sa= 350.0mm≤smax=350mm(GB50010-2010表
// 9.2.9构造要求, h= 700mm, V≤0.7ftbh0=196.70kN时); V>196.70kN时smax=250mm,
// 不满足构造要求" (conditional, smax the second row's); where it keeps
// neither, " sa= 400.0mm>smax=350mm(GB50010-2010表9.2.9构造要求, h= 700mm),
// 不满足构造要求" (smax the first row's). The caller's verdict says which.
struct SpacingJudgement {
  int smax = 0;              // 0: kept
  bool conditional = false;  // broken only where V > Vc
  float Vc = 0;              // 0.7 ft b h0, N
};
SpacingJudgement judge_beam_stirrup_spacing(Report& rp, float s, int h, float Vu, float ft, float b, float h0,
                                            const HoopSymbols& sym);

// Hoops closed round a column (bonded strips) keep its largest stirrup
// spacing min(400, b, h) (GB50010-2010 9.3.2, column_stirrup_spacing_limit):
// the design's spacing `s` held to it, said where it is (" sa>smax=
// min(400,b,h)=400mm(GB50010-2010第9.3.2条构造要求), 取sa= 400.0mm"); the
// check's spacing tested against it: 0 where kept, else the limit, after
// the line that says so (" sa= 500.0mm>smax=min(400,b,h)=400mm(GB50010-2010
// 第9.3.2条构造要求), 不满足构造要求").
float hold_to_column_stirrup_spacing(Report& rp, float s, float b, float h, const HoopSymbols& sym);
int column_stirrup_spacing_broken(Report& rp, float s, float b, float h, const HoopSymbols& sym);

}  // namespace qov::basis::lines
