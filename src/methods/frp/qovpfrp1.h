// Flexural design of a beam strengthened with a prestressed fibre plate on
// its soffit by GB50367-2013 chapter 11: the plate area.
#pragma once
#include <string>

#include "methods/frp/beam_flexure.h"
#include "platform/report.h"

namespace qov::frp {

// Checks whether the existing beam carries M, finds the depth of the
// compression zone from the moment about the plate, checks it against
// 0.85 xi_b and gives the plate area Af (11.2.4-2), or Afe from the moment
// about the compression bars. Uses IA, IAB, IB, IH, IBF, IHF, ICS, IS0, ISS
// (plate kind), KZY, KDZ, LABC, AS, ASB and XM2 (replaced by gamma_Ra*M in
// seismic design). Writes the result file, the book and the status line;
// closes the report.
void QOVPFRP1(Report& rp, const int& CODE, const std::string& NAME, BeamFlexureInput& in);

}  // namespace qov::frp
