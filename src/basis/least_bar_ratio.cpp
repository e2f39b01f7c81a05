#include "basis/least_bar_ratio.h"

#include <algorithm>

namespace qov::basis {

LeastBarRatio compression_bars_least_ratio(int bar_grade, int concrete_grade) {
  LeastBarRatio r;
  // Table 8.5.1 by the grade of the bars: 500 N/mm2 0.50 %, 400 N/mm2
  // 0.55 %, 300 and 335 N/mm2 0.60 % (weaker bars not less).
  r.row = bar_grade >= 500 ? 0.005 : bar_grade >= 400 ? 0.0055 : 0.006;
  // Note 1 of the table: 0.10 % more with concrete of C60 and above.
  r.strong_concrete = concrete_grade >= 60;
  r.ratio = r.row + (r.strong_concrete ? 0.001 : 0.0);
  r.grade = bar_grade;
  return r;
}

LeastBarRatio compression_bars_least_ratio(int existing_grade, int new_grade, int concrete_grade) {
  // The weaker grade's row is the larger ratio (the rows fall as the grade
  // rises): bars of two grades are held to the row of the weaker.
  LeastBarRatio r = compression_bars_least_ratio(std::min(existing_grade, new_grade), concrete_grade);
  r.existing = r.row > compression_bars_least_ratio(new_grade, concrete_grade).row;
  if (!r.existing) r.grade = new_grade;  // the new bars' row (the same where the grades share one)
  return r;
}

}  // namespace qov::basis
