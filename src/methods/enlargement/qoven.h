// Calculation routine of code 205: the axial capacity, at a given
// eccentricity, of a rectangular column whose concrete on the compression
// side is replaced to the depth hn (GB50367-2013 6.2.2, GB50010-2010 6.2),
// static design: the existing column, then the strengthened one.
#pragma once
#include <string>

#include "methods/enlargement/replaced_column.h"
#include "platform/report.h"

namespace qov::enlargement {

// `in` as dialog 128 stores it: ZL the eccentricity e0 (mm), XM2 Mn/Mm.
void QOVEN(Report& rp, const std::string& NAME, const ReplacedColumnInput& in);

}  // namespace qov::enlargement
