// What the mortar-layer beam routines (602, 801) share: the closing of a
// calculation and the stops on input the formulas cannot take.
#pragma once
#include <string>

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

}  // namespace qov::wire_mortar
