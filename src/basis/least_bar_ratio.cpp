#include "basis/least_bar_ratio.h"

namespace qov::basis {

LeastBarRatio compression_bars_least_ratio(int bar_grade, int concrete_grade) {
  LeastBarRatio r;
  // Table 8.5.1 by the grade of the bars: 500 N/mm2 0.50 %, 400 N/mm2
  // 0.55 %, 300 and 335 N/mm2 0.60 % (weaker bars not less).
  r.row = bar_grade >= 500 ? 0.005 : bar_grade >= 400 ? 0.0055 : 0.006;
  // Note 1 of the table: 0.10 % more with concrete of C60 and above.
  r.strong_concrete = concrete_grade >= 60;
  r.ratio = r.row + (r.strong_concrete ? 0.001 : 0.0);
  return r;
}

}  // namespace qov::basis
