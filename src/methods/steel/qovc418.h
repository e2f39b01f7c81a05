// Check of an eccentrically compressed column jacketed by a steel tube
// filled with new concrete (calculation type 418, T/CECS1217-2022): the
// existing column alone under N and Mm, then the jacketed section's axial
// and bending capacities, the N/Nu - M/Mu interaction (4.3.1) and the
// stability in and out of the plane of bending (4.3.5, 4.3.6).
#pragma once
#include <string>

#include "methods/steel/tube_jacket.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. The dialog has refused what it refuses for 417
// and N or Mm not above 0 and |Mn| above Mm.
void QOVC418(Report& rp, const std::string& NAME, const TubeJacketColumn& in);

}  // namespace qov::steel
