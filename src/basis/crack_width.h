// Shared steps of the crack-width checks of the strengthening groups
// (GB50010-2010 7.1.2). Records go through the report.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// The strain non-uniformity factor psi of the tension bars taken within 0.2
// to 1.0 (GB50010-2010 7.1.2-2): below 0.2 it is 0.2, above 1.0 it is 1.0,
// each with its line in the book and the result file; within, no line.
float clamp_strain_factor(Report& rp, float psi);

}  // namespace qov::basis
