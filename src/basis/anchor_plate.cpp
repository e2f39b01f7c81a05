#include "basis/anchor_plate.h"

#include <cmath>

namespace qov::basis {

std::vector<float> group_ordinates(int lines, int per_line, int spacing) {
  std::vector<float> y;
  if (lines < 1 || per_line < 1) return y;
  for (int j = 0; j < lines; ++j) {
    const float yj = (0.5f * static_cast<float>(lines - 1) - static_cast<float>(j)) *
                     static_cast<float>(spacing);
    for (int r = 0; r < per_line; ++r) y.push_back(yj);
  }
  return y;
}

namespace {

float sum_of_squares(const std::vector<float>& y, float origin) {
  float sum = 0.0f;
  for (float yi : y) sum += (yi - origin) * (yi - origin);
  return sum;
}

}  // namespace

PlateTension plate_tension(const std::vector<float>& y, float N, float M) {
  PlateTension t;
  if (y.empty()) return t;
  const float nf = static_cast<float>(y.size());
  t.sum_y2 = sum_of_squares(y, 0.0f);
  if (!(t.sum_y2 > 0.0f)) {
    // No lever across the group: the force shared evenly.
    t.least = t.Nh = N / nf;
    return t;
  }
  const float y1 = y.front(), yn = y.back();
  t.least = N / nf - M * y1 / t.sum_y2;
  // A round-off below nought at the boundary (e = y_1 of a pair, where both
  // formulas give the same N_h) counts as nought: no "-0.00" and no turning.
  if (t.least < 0.0f && t.least > -1e-6f * std::fabs(N / nf)) t.least = 0.0f;
  if (t.least >= 0.0f) {
    t.Nh = N / nf + M * y1 / t.sum_y2;  // (F.1.2-1)
    return t;
  }
  // (F.1.2-2): the plate turns about the last anchor.
  t.all_in_tension = false;
  t.sum_y2_last = sum_of_squares(y, yn);
  t.lever = std::fabs(yn);
  t.y1_last = y1 - yn;
  t.Nh = (M + N * t.lever) * t.y1_last / t.sum_y2_last;
  return t;
}

float most_loaded_share(const std::vector<float>& y, float e) {
  return plate_tension(y, 1.0f, e).Nh;  // (no anchors: plate_tension's Nh 0)
}

}  // namespace qov::basis
