// The axial-load ratio of a column lowered by wrapping it with fibre sheet
// (521, GB50608-2020 5.4.4 and 5.5.3).
#pragma once
#include <string>

#include "methods/frp/axial_ratio.h"
#include "platform/report.h"

namespace qov::frp {

// Checks the slenderness against the limit the sheet's rupture strain sets,
// gives the strength fcc of the confined concrete (at most 1.75 fc) and the
// axial-load ratios before (n0) and after (n) the wrapping. A rectangle has
// its faces built out into arcs. Writes the result file, the book and the
// status line; closes the report.
void QOVXWZYB(Report& rp, const std::string& NAME, const AxialRatioInput& in);

}  // namespace qov::frp
