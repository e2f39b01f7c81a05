// Longitudinal reinforcement ratio and volumetric stirrup ratio of a
// rectangular column enlarged on all sides (code 115; GB50010-2010 6.6.3,
// 11.4.17), the existing and the new hoops together.
#pragma once
#include <string>

#include "methods/enlargement/column_enlargement.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the calculation book and the summary of the status
// line, and closes the report.
void CHARA(Report& rp, const std::string& NAME, const ColumnRatioInput& in);

}  // namespace qov::enlargement
