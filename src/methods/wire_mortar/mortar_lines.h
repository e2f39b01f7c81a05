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

// The book's tabbing line of a bar grade: "\>label  \ HRB400\\" (HPB up to
// 300).
std::string grade_line(const char* label, int grade);

}  // namespace qov::wire_mortar
