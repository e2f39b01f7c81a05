// Calculation routine of code 204: the depth of the concrete to replace on
// the compression side of a rectangular column under eccentric compression
// (GB50367-2013 6.2, GB50010-2010 6.2), static design.
#pragma once
#include <string>

#include "methods/enlargement/replaced_column.h"
#include "platform/report.h"

namespace qov::enlargement {

void QOVEN204(Report& rp, const std::string& NAME, const ReplacedColumnInput& in);

}  // namespace qov::enlargement
