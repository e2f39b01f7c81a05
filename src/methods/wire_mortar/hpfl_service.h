// Steps of the HPFL beam checks (808, 809) in the serviceability state: the
// equivalent tension area of the strengthened section, its effective
// reinforcement ratio and the strain-distribution factor of the bars, each
// with its lines in the result file and the book.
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

// rho_te = As0 / (0.5 b1 h1) with b1 = b + 2t, h1 = h + t, at least 0.01,
// with its book and result lines (the result line starts with `result_head`).
float effective_ratio(Report& rp, float As0, int b1, int h1, const char* result_head);

// psi = 1.1 - 0.65 ftk/(rho_te sigma_sq) within 0.2 .. 1.0 (GB50010-2010
// 7.1.2-2), with its book and result lines. Without a bar stress (sigma_sq
// = 0, no moment) the quotient has no value: psi is 0.2 with its clamp lines.
float strain_factor(Report& rp, float ftk, float rte, float ssq);

}  // namespace qov::wire_mortar
