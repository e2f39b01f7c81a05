// Type 809: mid-span deflection of a simply supported beam strengthened with
// a high-performance ferrocement laminate (HPFL).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// lambda' of CECS242-2016 table 5.7.3 by the moment ratio r = M0q/Mu0: 0.55
// up to 0.2, falling to 0.5 at 0.3 and to 0.3 at 0.7; above 0.7 the book
// says that the ratio lies beyond the table and 0.3 is taken.
float CALALDB(Report& rp, const float& r);

void QOVBF809(Report& rp, const std::string& NAME, const DeflectionInput& in);

}  // namespace qov::wire_mortar
