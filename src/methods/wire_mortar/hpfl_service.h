// Steps of the group's beam checks in the serviceability state (HPFL 808,
// 809; PSCM 605): the equivalent tension area of the strengthened HPFL
// section, the effective reinforcement ratio, the strain-distribution factor
// of the bars, the long-term stiffness factor and the mid-span deflection,
// each with its lines in the result file and the book.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::wire_mortar {

// As0 = As + Esm/Es ((h + 0.5d)/h0 Asm + 0.68 Asm1) (CECS242-2016 5.6.1-5);
// d enters h + 0.5d as the integer code (7 for 6.5 mm).
float equivalent_area(float As, float Esm, float Es, int h, int d, int h0, float Asm, float Asm1);

// Book: the formula line of As0; the numbers of its right side as one piece,
// "As+\frac{Esm}{Es}(\frac{h+0.5\times d}{h0}\times Asm+0.68\times Asm1)".
void book_equivalent_area(Report& rp);
std::string equivalent_area_numbers(float As, float Esm, float Es, int h, int d, int h0, float Asm,
                                    float Asm1);

// rho_te = As / (0.5 b1 h1), at least 0.01, with its book and result lines:
// the book line starts with `book_head` (the formula, up to "\frac{"), the
// result line with `result_head`. HPFL: As0 on b1 = b + 2t, h1 = h + t.
float effective_ratio(Report& rp, float As, int b1, int h1, const char* book_head,
                      const char* result_head);
// The book head of the HPFL ratio.
inline constexpr const char* kHpflEffectiveRatioBook =
    R"($\rho_{te}=\frac{A_{s0}}{0.5(b+2t)(h+t)}=\frac{)";

// theta = 1.6 + 0.4 (1 - rho'/rho) (GB50010-2010 7.2.5), with its book and
// result lines. The clause interpolates between rho' = 0 (2.0) and rho' =
// rho (1.6): more compression bars than tension bars take 1.6, with a line
// that says so.
float long_term_factor(Report& rp, float rho_p, float rho);

// The result file's summary of the section of the group's serviceability
// checks (605, 808, 809): the beam's own width b (the formulas that take the
// widened section name it b + 2t), h, a and h0, then `rest` ("; t=  30mm").
void write_section_summary(Report& rp, int b, int h, int a, int h0, const std::string& rest);

// Mid-span deflection of a simply supported beam, 5 M l0^2 / (48 B), in mm:
// M in kN*m, l0 in mm, B in N*mm2.
inline float midspan(float M, float l0, float B) { return 5.0f * M * 1.0e6f * l0 * l0 / (48.0f * B); }

}  // namespace qov::wire_mortar
