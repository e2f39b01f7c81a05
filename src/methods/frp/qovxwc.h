// The check of an eccentrically loaded circular column wrapped with fibre
// sheet (514, GB50010-2010 and GB50608-2020 5.4).
#pragma once
#include <string>

#include "methods/frp/wrapped_columns.h"
#include "platform/report.h"

namespace qov::frp {

// Whether the existing column carries the end moment Mm with N (second-order
// effect of GB50010-2010 6.2.4), and if not whether the wrapped column does
// (GB50608-2020 5.4.4 and 5.4.14), then the wrapped column's axial capacity
// out of plane. A seismic check multiplies in.XM by gamma_RE. Writes the
// result file, the book and the status line; closes the report.
void QOVXWC(Report& rp, const std::string& NAME, WrappedCircleInput& in);

}  // namespace qov::frp
