// What the mortar-layer beam routines (602, 801) share: the closing of a
// calculation and the stops on input the formulas cannot take.
#pragma once
#include <string>

#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// The end of every path: the summary, squeezed `calls` times by ACOMP, into
// the status line, the book closed with "\end{document}", the report closed.
void finish(Report& rp, const std::string& summary, int calls = 2);

// A stop on input the formulas cannot take: the reason to the book, the
// result file and the status line, then the closing.
void stop(Report& rp, const std::string& reason);

// The increase of a beam's flexural capacity by prestressed wire ropes
// should not exceed 60 % (JGJ/T325-2014 4.2.1-3): the capacity is taken as
// no more than 1.6 Mu0 (in the units of Mu0). The check caps its capacity
// there and the design refuses a moment above it.
inline float rope_increase_cap(float Mu0) { return 1.6f * Mu0; }

// The clause's two lines to the result file and the book, with 1.6 Mu0 in
// kN*m (Mu0 in N*mm): the check takes its capacity there.
void write_rope_increase_cap(Report& rp, float Mu0);
// The clause's first line alone: the design, which refuses a moment above
// 1.6 Mu0 rather than taking a capacity, follows it with its refusal.
void write_rope_increase_clause(Report& rp);

// The book's tabbing line of a bar grade: "\>label  \ HRB400\\" (HPB up to
// 300).
std::string grade_line(const char* label, int grade);

// The existing beam's quantities its flexural capacity (GB50010-2010
// 6.2.10, basis::BMMU0) substitutes, stated under the names its lines use,
// before it: to the book f_c0, alpha_1, alpha_10 and xi_b (strengths in
// N/mm2), the depth h0 and the compression bars' cover a' (mm); to the
// result file Fy, F"y, Fc0, alpha_10 and h0. The caller's coefficient lines
// state f_y and f'_y.
void state_existing_beam(Report& rp, float fy, float fc0, float alpha1, float xib, int h0, int ap);

// The existing beam's depth of compression under its own name, x_0 (x0 in
// the result file), apart from the strengthened section's x: the names
// basis::BMMU0 and BMMU0AB write under for these callers.
extern const basis::SymbolNames kExistingDepth;

}  // namespace qov::wire_mortar
