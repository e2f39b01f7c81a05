// The area of structural steel a design sizes before its thickness is chosen
// (GB50017-2017 table 4.4.1). The design works at the strength of the
// thinnest band, t <= 16 mm, and names that band; an element of the next
// band, 16 < t <= 40 mm, is weaker, and the same equations give the area it
// asks: the engineer who picks a thicker plate or angle has its area.
// Areas in mm2, strengths in N/mm2.
#pragma once
#include <functional>

#include "basis/materials.h"
#include "platform/report.h"

namespace qov::basis {

// The next band's strength of a steel class (1 ... 5, Q235 ... Q460) and the
// area `area_at` gives at it: `area_at(f)` re-runs the design's own
// equations with the steel at the strength f (an area simply proportional to
// 1/f, or one whose depth, strain-lag factor ... move with f); an area of 0
// or below is none.
struct NextBandArea {
  SteelStrength strength;
  double A = 0;
};
NextBandArea next_band_area(int steel_class, const std::function<double(double f)>& area_at);

namespace lines {
// Its records, after the area the design gives at t <= 16 mm, to the result
// file and the book (`tex` the area's symbol, e.g. "A_{sp}", "A_a=A^,_a"):
//   " 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积  886.4mm^2"
//   "钢材厚$16<t\leq40$mm(Q235,\ $f=205N/mm^2$)时所需$A_{sp}=  886.4mm^2$\\[9pt]"
// nothing where the area is none.
void write_next_band_area(Report& rp, int steel_class, const NextBandArea& a, const char* tex);
}  // namespace lines

}  // namespace qov::basis
