// Depth of concrete to replace in the compression zone of a rectangular beam
// (GB50367-2013 6.2.3), code 206.
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the book and the summary and closes the report; the
// depth found goes into in.IHN (whole millimetres, truncated), 0 when no depth
// carries the moment; unchanged when the existing beam carries it.
void QOV0206(Report& rp, const int& CODE, const std::string& NAME, ReplacedZoneInput& in);

}  // namespace qov::enlargement
