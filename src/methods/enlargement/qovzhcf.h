// Axially compressed column whose damaged outer concrete is cut out on all
// sides to a depth t and replaced by stronger concrete, the bars staying in
// place (GB50367-2013 6.3.1: N <= 0.9 phi (fc0 Ac0 + alpha_c fc Azh + f'y0
// A's0), alpha_c 0.8 not propped, 1.0 propped during the work): the replaced
// area and thickness for N (code 201), the grade for a given thickness (202)
// and the capacity (203).
#pragma once
#include <string>

#include "methods/enlargement/axial_column.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the book and the summary in the status line, and
// closes the report. The thickness t is the input's IB (202, 203).
void QOVZHCF(Report& rp, const int& CODE, const std::string& NAME, const AxialColumnInput& in);

}  // namespace qov::enlargement
