// Steps that the HPFL axial-column checks (803, 804) share: the strength
// utilisation factor mu of the added layer by the stress level of the column
// before strengthening (CECS242-2016 5.5.2), and psi0 of the confinement.
#pragma once
#include "platform/report.h"

namespace qov::wire_mortar {

// mu by beta = N0k/N'1k: 1 up to 0.2, 2 (0.7 - beta) below 0.7, 0 from 0.7;
// with its book lines and, with `result_lines`, its result-file lines.
float utilisation_factor(Report& rp, float beta, bool result_lines);

// psi0 by the concrete grade: 2.0 up to C50, 1.7 from C80, linear between.
float confinement_factor(int IC0);

}  // namespace qov::wire_mortar
