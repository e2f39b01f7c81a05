// Rectangular column under eccentric compression enlarged on one side
// (GB50367-2013 5.4): code 116 adds a layer with new tension bars on the
// tension side of a column with large eccentricity and designs their area
// As; code 117 adds new concrete and compression bars on the compression
// side and designs A's, the existing tension bars at the stress the strain
// of the enlarged section gives them.
#pragma once
#include <string>

#include "methods/enlargement/one_sided_column.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the book and the summary in the status line, and
// closes the report.
void QOVC0116(Report& rp, const int& CODE, const std::string& NAME,
              const OneSidedColumnInput& in);

}  // namespace qov::enlargement
