// Bar areas, bar counts and bar sizes. Diameters are integers in mm with the
// 6.5 mm bar coded as 7; areas in mm2.
#pragma once
#include <cmath>

#include "platform/report.h"

namespace qov::basis {

// Area of one bar by its diameter (6, 6.5 (7), 8 ... 50 mm), from the
// table of nominal areas (to 0.1 mm2: 153.9 for 14 mm).
float FASGJ(Report& rp, const int& d);

// The area (mm2) of one bar of diameter d (mm) worked from the diameter,
// pi d^2 / 4 with pi as 3.1416 (kBarPi), as the enlarged columns' designs
// that choose bars and their least bars take it (108's proposal and its
// four bars of 14 mm, 4 x 153.94 = 615.8; the side-enlarged columns' two
// of 14 mm a face, 307.9), and the diameter (mm) of n bars that together
// give the area A (mm2), 2 sqrt(A / (n pi)), its inverse.
inline constexpr double kBarPi = 3.1416;
constexpr double bar_area_of(double d) { return 0.25 * d * d * kBarPi; }
inline double bar_diameter_for(double A, double n) { return 2.0 * std::sqrt(A / (n * kBarPi)); }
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
