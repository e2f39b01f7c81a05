// Shear strengthening of a beam with bonded fibre strips or U-wraps: 505 by
// GB50367-2013 10.3.3, 506 by GB50608-2020 5.3.5.
#pragma once
#include <string>

#include "methods/frp/strip_shear.h"
#include "platform/report.h"

namespace qov::frp {

// Checks whether the beam needs and admits strengthening (the existing
// beam's stirrup capacity, the section limit, its shear capacity Vb0, the
// shear at strengthening) and gives the sheet area per spacing Af/sf
// (mm2/mm). Writes the result file, the book and the status line; closes
// the report.
void QOVBV503(Report& rp, const StripShearType& type, const std::string& NAME,
              const StripShearInput& in);

}  // namespace qov::frp
