// Beam shear strengthening by a reinforced-concrete jacket on three sides
// (bottom and both sides) whose new stirrups are anchored in the top of the
// beam and slab (GB50367-2013 5.3): calculation types 106 (design: the new
// stirrups Asv2/s2 for the shear force V) and 107 (check: the capacity Vu for
// the given Asv2/s2).
#pragma once
#include <string>

#include "methods/enlargement/beam_shear.h"
#include "platform/report.h"

namespace qov::enlargement {

// CODE 106 or 107 and its row of the group's table, the input of dialog 106 (units there). V: for
// a design (106) the shear force in kN, for a check (107) the new stirrups Asv2/s2 in mm2/mm; it is
// not changed. The report's files are closed on
// return, and the summary goes to its status line.
void QOVB107(Report& rp, const int& CODE, const BeamShearType& type, const std::string& NAME,
             const BeamShearInput& in);

}  // namespace qov::enlargement
