// The ductility of a column raised by strips of fibre sheet: 516 by
// GB50367-2013 (10.8.2-2), 517 by GB50608-2020 (5.5.2-2).
#pragma once
#include <string>

#include "methods/frp/column_ductility.h"
#include "platform/report.h"

namespace qov::frp {

// 516: the existing volumetric hoop ratio, the ratio the strips must add and
// the largest centre spacing sf of strips of width bf (GB50367-2013 10.8.2).
// Writes the result file, the book and the status line; closes the report.
void QOVCP514(Report& rp, const std::string& NAME, const ColumnDuctilityInput& in);

// 517: the same ratios and the largest clear spacing sf of strips of width
// wf (GB50608-2020 5.5.2), the effective strain from table 5.5.2 and the
// wrapped perimeter of rounded corners or arc-shaped faces.
void QOVCP516(Report& rp, const std::string& NAME, const ColumnDuctilityInput& in);

}  // namespace qov::frp
