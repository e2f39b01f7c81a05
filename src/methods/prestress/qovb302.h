// Design of a sagging tie of ordinary bars under a beam for flexure
// (calculation type 302): the existing capacity, the compression depth of the
// strengthened section about the tie, the moment the tie must add, the tie
// area estimated by GB50367-2013 (7.3.1-1) and the bar diameter.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// ISS is the grade of the tie bars, KS their number (the dialog stores 2)
// and LH0 the span it prints (1000). Writes the result file and the book,
// puts the summary into the status line and closes both files.
void QOVB302(Report& rp, const int& CODE, const std::string& NAME, const SaggingTieBeam& in);

}  // namespace qov::prestress
