// Calculation of types 508 (design) and 509 (check): the shear of a
// rectangular column strengthened with closed hoops of bonded fibre sheet
// (GB50367-2013 10.5.2) over the capacity of the existing column
// (GB50010-2010 6.3.12 to 6.3.14, 11.4.6, 11.4.7; GB50023-2009 for A- and
// B-class buildings).
#pragma once
#include <string>

#include "methods/frp/hoop_shear.h"
#include "platform/report.h"

namespace qov::frp {

// Writes the result file, the book and the status line, and closes both
// files.
void QOVCV506(Report& rp, const HoopShearType& type, const std::string& NAME, const HoopShearInput& in);

}  // namespace qov::frp
