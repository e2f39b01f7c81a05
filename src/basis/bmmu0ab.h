// Flexural capacity Mu0 of the existing beam of an A- or B-class building.
// Lengths in mm, areas in mm2, moments in N*mm. Records go through the report;
// the rectangular case puts its one-line summary into the status line.
#pragma once
#include "basis/bar_names.h"
#include "platform/report.h"

namespace qov::basis {

// GB50023-2009 appendix E (E.0.2-1, E.0.2-2) for an A- or B-class building,
// with the flexural compressive strength fcm of the older code; the moment is
// divided by 0.6375 (class 1, A) or 0.75 (class 2, B). names: the names the
// caller's book gives the existing bars (bar_names.h).
void BMMU0AB(Report& rp, const int& building_class, const int& a_s, const int& a_sp, const int& b,
             const int& h, const int& b_fp, const int& h_fp, const int& grade,
             const int& bar_grade, int& over_flag, const float& As, const float& As_p,
             float& x, float& Mu, BarNames names = BarNames::plain);

}  // namespace qov::basis
