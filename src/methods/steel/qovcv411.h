// Calculation of types 411 (design) and 412 (check): the shear of a
// rectangular frame column strengthened by flat steel strips bonded around it
// as closed hoops (JGJ116-2009 (6.3.5-3)) over the capacity of the existing
// column (GB50010-2010 6.3.12 to 6.3.14, 11.4.6, 11.4.7; GB50023-2009 for A-
// and B-class buildings).
#pragma once
#include <string>

#include "methods/steel/dlgcv411.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both
// files.
void QOVCV411(Report& rp, const HoopColumnType& type, const std::string& NAME, const HoopColumn& x);

}  // namespace qov::steel
