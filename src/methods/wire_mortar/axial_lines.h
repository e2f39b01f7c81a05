// Steps that the HPFL axial-column checks (803, 804) share: the book's input
// and coefficient blocks, the strength utilisation factor mu of the added
// layer by the stress level of the column before strengthening
// (CECS242-2016 5.5.2), and psi0 of the confinement.
#pragma once
#include <string>
#include "methods/wire_mortar/hpfl_members.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// mu by beta = N0k/N'1k: 1 up to 0.2, 2 (0.7 - beta) below 0.7, 0 from 0.7;
// with its book lines and, with `result_lines`, its result-file lines.
float utilisation_factor(Report& rp, float beta, bool result_lines);

// psi0 by the concrete grade: 2.0 up to C50, 1.7 from C80, linear between.
float confinement_factor(int IC0);
// psi0 as the sigma_r lines print it, to two places: between C50 and C80
// it runs 1.99 ... 1.71, and at one place (C55's 1.95 shown "2.0") the
// line's numbers gave 2.5 % more than its sigma_r.
std::string confinement_factor_text(float psi0);

// What the two input echoes name apart: the tabbing label of the existing
// bars' grade, the symbol of the force before strengthening and that of the
// mesh hoops' strength.
struct AxialEchoTexts {
  const char* bar_label;  // R"(\>钢筋强度等级：  \ )" (803), R"(\>纵筋强度等级：  \ )" (804)
  const char* force;      // "N_{0k}" (803), "N_0" (804)
  const char* hoop;       // "f_{yh}" (803), "f_y" (804)
};

// The end of both: Nu = 0.9 [N1 + phi (N2 + N3)], at most 1.3 N'1 (N), with
// its lines, the result and the summary; the book closed. N1 carries the
// stability factor phi of the column already; phi reduces the layer's
// shares N2 and N3 as well (a line says so when phi < 1). The sum is
// written with its own value and, where 1.3 N'1 holds it, the held one
// after it; with mu = 0 the lines say that the layer adds nothing (Nu = N'1).
void finish_axial_capacity(Report& rp, float N1, float N2, float N3, float N1p, float phi, float mu);

// Book: the existing column's block from its effective length on, the
// strengthening and load blocks and the coefficients, up to "六、计算\\"
// (the caller writes the section's lines before it).
void book_axial_input(Report& rp, const AxialMemberInput& in, float fy, float fye, float fyh,
                      float fc, float fmc, const AxialEchoTexts& texts);

// Input beyond what the records print (b and h I4; c, r, sh and tm I3; A's
// and A'se F7.1): the calculation stops with the value named (true).
bool stop_on_unprintable_input(Report& rp, const AxialMemberInput& in);

// A computed value `v` that its record Fw.d cannot print: the calculation
// stops with the value named (true).
bool stop_unless_prints(Report& rp, const char* what, float v, int w, int d);

// The capacities before strengthening beyond what their records print (N'1
// F7.1 kN, N'1k F8.2 kN, from sections of metres) or a stress level beta
// beyond F5.3 (a force of ten times the capacity): the calculation stops
// with the value named (true).
bool stop_on_unprintable_capacity(Report& rp, float N1p, float N1k, float beta);

// The existing column's axial capacity before strengthening, design N'1 and
// characteristic N'1k (N), and its share N1 = phi (fc A + f'y A's) in the
// strengthened column (CECS242-2016 5.5.2-2): one rule for the concrete in
// all three, GB50010-2010 6.2.15, the section A (mm2) less the bars A's (mm2)
// only where they are above 3 % of it (basis::jacketed_bar_ratio, the rule of
// the jacketed columns). So N'1 = 0.9 N1: a layer that adds nothing (mu = 0)
// gives the existing capacity back. `net` says which concrete.
struct ExistingAxial {
  float N1p = 0, N1k = 0, N1 = 0;
  float concrete = 0;  // A, or A - A's above 3 %, mm2
  double ratio = 0;    // A's / A
  bool net = false;
};
ExistingAxial existing_axial(float phi, float fc, float fck, float A, float fy, float fyk, float As);

// The section A_c (mm2) of the existing column of 803 and 804
// (existing_axial_area) with its lines: the rectangle b x h with its
// corners rounded to r, or the circle of diameter h (b = 0).
float write_column_area(Report& rp, int b, int h, int r);

// N1 = phi (fc A_c + f'y A's), or phi [fc (A_c - A's) + f'y A's] as `e.net`
// says, with its lines in the book and the result file.
void write_existing_share(Report& rp, const ExistingAxial& e, float phi, float fc, float A, float fy, float As);

// The book lines of 0.9 phi (f A + f'y A's), the axial capacity of a column
// of one section (GB50010-2010 6.2.15; `net`: the bars taken out of the
// concrete above 3 %): `formula`, the formula's line as the caller names its
// quantities (nullptr: written from `head` and the symbols of its
// strengths), then its numbers as the caller prints them and `value` with
// its unit. An empty `phi`: phi = 1 (a short column), 0.9 alone.
struct AxialLineNumbers {
  std::string phi, f, A, fy, As;
};
struct AxialLineNames {
  const char* formula;  // the whole formula line, or nullptr
  const char* head;
  const char* f;
  const char* fy;
};
void book_axial_of_one_section(Report& rp, const AxialLineNames& names, const AxialLineNumbers& n, bool net,
                               const std::string& value);

// Book: the formula line of N'1 (`characteristic` false) or N'1k and its
// numbers, the gross or the net concrete as `c.net` says; `f` the concrete
// strength, `fy` the text of the bars' strength, N the capacity (N).
void book_existing_axial(Report& rp, const ExistingAxial& c, bool characteristic, float phi, float f, float A,
                         const std::string& fy, float As, float N);

// The existing column's capacities in the book and the result (803, 804):
// false, the calculation stopped, where they or the stress level `beta` do
// not print; else the net concrete's line where the bars are above 3 %, and
// N'1 and N'1k (book_existing_axial) under their headings, the second as
// the caller writes it. `grade` the bars' grade (their f'yk).
bool book_existing_capacities(Report& rp, const ExistingAxial& cap, float beta, float phi, float fc, float fck,
                              float A, float fy, int grade, float As, const char* characteristic_heading);

}  // namespace qov::wire_mortar
