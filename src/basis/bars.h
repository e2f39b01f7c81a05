// Bar areas, bar counts and bar sizes. Diameters are integers in mm with the
// 6.5 mm bar coded as 7; areas in mm2.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Area of one bar by its diameter (6, 6.5 (7), 8 ... 50 mm).
float FASGJ(Report& rp, const int& d);
// Whether FASGJ has the diameter d in its table.
bool bar_in_table(const int& d);
// Area of a two-leg stirrup, both legs, by its diameter (6 ... 16 mm; 0 -> 1.0).
// n is the column number shown in the error line only.
float GETAS2G(Report& rp, const int& n, const int& d);
// Number of stirrup legs (the hoop counted) in the joint core of a circular
// column of diameter D (mm).
int JCFZSOFGZ(const float& D);
// Total number of longitudinal bars around a b x h section from the packed
// size code 1000*b + h/10 (mm, integer division).
int KFDND1(const int& code);
// Smallest diameter of the bar table whose one-bar area reaches A (mm2).
int IFINDSD(Report& rp, const float& A);
// Number of bars on the bar circle of a circular column of diameter D with
// cover c to the bar centres (about 200 mm apart, at least 6).
int IFDNBAR(const int& D, const float& c);
// Diameter d for n bars that each must provide a1 from the 11-entry tables
// dtab/atab; n and a1 grow/shrink (two more bars at a time) until one fits.
// Ad = n * area of the chosen bar.
void FDASD1T(int& n, float& a1, int& d, float& Ad, const int dtab[11], const float atab[11]);

}  // namespace qov::basis
