// Beam shear strengthening by section enlargement in the tension zone with
// U-stirrups welded to the existing stirrups, check (calculation type 105):
// the shear capacity is the smaller of the section limit of the strengthened
// section and the resistance of GB50367-2013 (5.3.2-1), static or seismic.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::enlargement {

// Lengths in mm. IDG is the existing stirrup diameter (7 stands for 6.5 mm);
// the existing-beam kernel raises it to 8 for a beam deeper than 800 mm. ISS is
// not used. Streams 8 and 9 must be open; both are closed on return, and the
// summary goes to the status line 1025.
void QOVBV105(Report& rp, const std::string& NAME, const int& IB, const int& IH0, const int& IH01,
              const int& IC0, const int& ICS, const int& IS0, const int& ISS, const int& IT,
              int& IDG, const int& JS, const int& JZS, const int& JIZONG, const int& KDZ,
              const int& KGB, const int& LABC, const int& LDIS);

}  // namespace qov::enlargement
