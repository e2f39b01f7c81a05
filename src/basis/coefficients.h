// Table coefficients of member checks that write their own book line.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Section-limit coefficient of beam shear (GB50010-2010 6.3.1) by hw/b with
// hw = h0 - t; label 1 shows b_1, 2 shows b_2, others b in the book line.
float FDSCALE(Report& rp, const int& b, const int& h0, const int& t, const int& label);
// Factor eta_r1 of GB50367-2013 table 13.2.3 (wire-rope mesh on the beam sides
// up to hr1) by h/b and hr1/h, written to the result file and the book.
float CALETAR1(Report& rp, const int& b, const int& h, const int& hr1);

}  // namespace qov::basis
