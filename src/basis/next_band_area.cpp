#include "basis/next_band_area.h"

#include <cmath>
#include <functional>
#include <string>

#include "basis/output_limits.h"

namespace qov::basis {

NextBandArea next_band_area(int steel_class, const std::function<double(double f)>& area_at) {
  NextBandArea a;
  a.strength = next_band_strength(steel_class);
  a.A = area_at(static_cast<double>(a.strength.f));
  if (!(a.A > 0.0) || !std::isfinite(a.A)) a.A = 0.0;
  return a;
}

namespace lines {

void write_next_band_area(Report& rp, int steel_class, const NextBandArea& a, const char* tex) {
  if (!(a.A > 0.0)) return;
  const std::string f = std::to_string(std::lround(a.strength.f));
  const float A = static_cast<float>(a.A);
  rp.result({" 钢材厚", steel_band_text(a.strength.band), "时(", steel_grade_name(steel_class), ", f=", f,
             "N/mm^2): 所需面积", Ffit(A, 7, 1), "mm^2"});
  // (the area under the condition of its band, "...时所需A_sp=": the
  // design's own A_sp above stays the one at t <= 16 mm)
  rp.book({"钢材厚", steel_band_tex(a.strength.band), "(", steel_grade_name(steel_class), R"(,\ $f=)", f,
           R"(N/mm^2$)时所需$)", tex, "=", Ffit(A, 7, 1), R"(mm^2$\\[9pt])"});
}

}  // namespace lines

}  // namespace qov::basis
