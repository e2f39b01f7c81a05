// The least longitudinal bars of a compression member (GB50010-2010 8.5.1,
// table 8.5.1), as ratios of the gross section b h (fractions, not %):
// all the longitudinal bars at least 0.50 % where the bars are of the
// 500 N/mm2 grade, 0.55 % of the 400 grade, 0.60 % of the 300 and 335
// grades (the older 235 bars with these), and 0.10 % more where the concrete
// is C60 or stronger; the bars of one face at least 0.20 %. Where the bars of
// one section are of two grades (the existing and the new bars of a
// strengthened column) the table's row is that of the weaker grade, the
// larger ratio: the row holds all the bars, and bars of the weaker grade give
// the section less than the row of the stronger assumes. Values only: the
// records are the caller's.
#pragma once

namespace qov::basis {

// One face of a compression member: at least 0.20 % of b h, whatever the
// bars and the concrete (GB50010-2010 table 8.5.1).
inline constexpr double kFaceBarsLeastRatio = 0.002;

// The least ratio of all the longitudinal bars and how it is made up.
struct LeastBarRatio {
  double row = 0;           // the table's row by the bar grade: 0.005, 0.0055 or 0.006
  bool strong_concrete = false;  // C60 or stronger: 0.001 more
  double ratio = 0;         // row, plus 0.001 for strong concrete
  int grade = 0;            // the bar grade that chose the row (N/mm2)
  bool existing = false;    // that grade is the existing bars', weaker than the new
};

// GB50010-2010 8.5.1: the least ratio of all the longitudinal bars of a
// compression member with bars of `bar_grade` (N/mm2 of the grade's
// characteristic strength: 235, 300, 335, 400, 500) in concrete of cube
// grade `concrete_grade` (C number).
LeastBarRatio compression_bars_least_ratio(int bar_grade, int concrete_grade);

// The same for a strengthened column whose existing bars are of
// `existing_grade` and whose new bars of `new_grade`: the row of the weaker
// grade (`existing` where that is the existing bars'), the concrete the
// stronger of the section's.
LeastBarRatio compression_bars_least_ratio(int existing_grade, int new_grade, int concrete_grade);

}  // namespace qov::basis
