// Hot-rolled equal-leg angles (GB/T 706) of the struts and corner angles of
// external prestressing and steel jacketing, numbered 1 ... 84 in the order
// of the selection list of angle sections (L50x5 ... L220x26).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// Angle k: thickness t (mm), area A of one angle (mm2), radius of gyration
// ix about the axis parallel to a leg (mm) and centroid distance z0 from the
// back of a leg (mm); flag 0. Writes the angle's line to the book
// and the result file. Any other k is reported in both files
// and gives t = 0, A = ix = z0 = 1.0 and flag 1.
void WRGTLFPY(Report& rp, const int& k, int& t, float& A, float& ix, float& z0, int& flag);

// The leg thickness t (mm) of angle k, the thickness its steel's strength
// goes by; 0 for a number outside the table. Writes nothing.
int equal_angle_thickness(int k);

// The selection list of the sections ("  L50×5" ... "L220×26"), 8 columns
// each, right-aligned, in the order of their numbers.
const std::string& equal_angle_list();

}  // namespace qov::basis
