// Hollow-core slab with circular holes strengthened in flexure by a steel
// plate bonded to its soffit (code 416): design of the plate area by
// GB50367-2013 9.2 on the equivalent I-section of the slab. Static design.
#pragma once
#include <string>

#include "methods/steel/gpdlgs4k.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both
// files.
void QOVB416(Report& rp, const int& CODE, const std::string& NAME, const Slab155& x);

}  // namespace qov::steel
