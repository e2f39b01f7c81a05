// Check of an axially loaded column jacketed by a steel tube filled with new
// concrete (calculation type 417, T/CECS1217-2022): the existing column
// alone (GB50010-2010 6.2.15), then the jacketed section as a concrete-filled
// steel tube with its stability factor.
#pragma once
#include <string>

#include "methods/steel/tube_jacket.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. The dialog has refused D1 and l0 below 50 mm,
// a tube that does not clear the column by 50 mm, t outside 4 ... 20 mm, no
// bars, new concrete not a grade above the existing, Q460 and slender tubes.
void QOVC417(Report& rp, const std::string& NAME, const TubeJacketColumn& in);

}  // namespace qov::steel
