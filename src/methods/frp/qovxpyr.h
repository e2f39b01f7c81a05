// The check of a small-eccentricity rectangular column wrapped with fibre
// sheet (515, GB50608-2020 5.4).
#pragma once
#include <string>

#include "methods/frp/wrapped_columns.h"
#include "platform/report.h"

namespace qov::frp {

// The moment the column carries with N before (Mu1, plain concrete) and
// after the wrapping (Mu, confined concrete), with symmetric bars; in.XMU
// takes the moment N e0 (N*mm) last found. Writes the result file, the book
// and the status line; closes the report.
void QOVXPYR(Report& rp, const std::string& NAME, WrappedRectangleInput& in);

}  // namespace qov::frp
