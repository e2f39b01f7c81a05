// Flexural check of a beam (rectangular, or T with a compression flange) whose
// compression-zone concrete is replaced to a depth hn (GB50367-2013 6.2), code
// 207.
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the book and the summary and closes the report.
void QOVZHBM(Report& rp, const std::string& NAME, const ReplacedZoneInput& in);

}  // namespace qov::enlargement
