// Calculation routine of codes 113, 114 and 121: shear of a column enlarged
// on all sides by a reinforced-concrete jacket with new two-leg stirrups
// (GB50367-2013 5.4, GB50010-2010 6.3 and 11.4): the existing column, the
// section limit of the enlarged one, then the stirrups the jacket needs
// (113) or the capacity of the strengthened column (114 rectangular, 121
// circular).
#pragma once
#include <string>

#include "methods/enlargement/column_shear.h"
#include "platform/report.h"

namespace qov::enlargement {

void QOVCV113(Report& rp, const ColumnShearType& type, const std::string& NAME,
              const ColumnShearInput& in);

}  // namespace qov::enlargement
