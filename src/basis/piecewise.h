// Piecewise-linear code tables: each row holds on an interval of its argument
// and gives v0 + slope * (x - x0). The first row whose interval holds x is
// taken, in the order of the table, so that a value on a shared end belongs to
// the row the code table assigns it to.
#pragma once
#include <limits>
#include <optional>
#include <span>

namespace qov::basis {

struct Segment {
  float lo;
  bool lo_in;  // lo belongs to the row
  float hi;
  bool hi_in;  // hi belongs to the row
  float x0;    // origin of the straight line
  float v0;    // value at x0
  float slope; // rise per unit of x
};

inline constexpr float kNoBound = std::numeric_limits<float>::infinity();

// Row [lo, hi) starting at its lower end.
constexpr Segment co(float lo, float hi, float v0, float slope) {
  return {lo, true, hi, false, lo, v0, slope};
}
// Row [lo, hi].
constexpr Segment cc(float lo, float hi, float v0, float slope) {
  return {lo, true, hi, true, lo, v0, slope};
}
// Row (lo, hi].
constexpr Segment oc(float lo, float hi, float v0, float slope) {
  return {lo, false, hi, true, lo, v0, slope};
}

// Value of the table at x; empty when no row holds x.
inline std::optional<float> piecewise(std::span<const Segment> table, float x) {
  for (const Segment& s : table) {
    bool above = s.lo_in ? x >= s.lo : x > s.lo;
    bool below = s.hi_in ? x <= s.hi : x < s.hi;
    if (above && below) return s.v0 + s.slope * (x - s.x0);
  }
  return std::nullopt;
}

}  // namespace qov::basis
