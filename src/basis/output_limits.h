// Values computed from accepted input that a record cannot print: such a
// value means that the input lies beyond what the method treats, and the
// calculation stops with a message that names the value.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/fortran.h"

namespace qov::basis {

// Whether `v` prints in Fw.d (Iw) without asterisks.
inline bool prints(double v, int w, int d) { return Fw(v, w, d).find('*') == std::string::npos; }
inline bool prints(long long v, int w) { return Iw(v, w).find('*') == std::string::npos; }

// Fw.d (Iw) widened to the columns the value needs: what prints in w
// columns prints as Fw.d does, a larger value in full instead of asterisks.
// For values that engineers meet beyond the width a record gives them.
inline std::string Ffit(double v, int w, int d) {
  std::string s = Fw(v, w, d);
  if (s.find('*') == std::string::npos) return s;
  while (s.find('*') != std::string::npos && w < 40) s = Fw(v, ++w, d);
  // (a value widened into the columns it needs shows the 0 before its
  // point, as Fw.d shows it where it has the room: "0.5", not ".5")
  const std::size_t lead = s.find_first_not_of(" -");
  if (lead != std::string::npos && s[lead] == '.') s = Fw(v, ++w, d);
  return s;
}
inline std::string Ifit(long long v, int w) {
  std::string s = Iw(v, w);
  while (s.find('*') != std::string::npos && w < 40) s = Iw(v, ++w);
  return s;
}

// The decimals that show a value on its side of a limit it is compared with:
// `d`, or more (up to six) while the two read alike at d places. A ratio
// 2801/350 = 8.0029 refused against 8 reads "8.00>8" at two places and
// "8.003>8" at three.
inline int places_apart(double v, double limit, int d) {
  while (d < 6 && v != limit && Fw(v, 30, d) == Fw(limit, 30, d)) ++d;
  return d;
}

// A sum (or any value of several operands) judged against a limit, and its
// operands, printed to the places the verdict needs: the sum to the places
// that show its side of the limit (places_apart from `d`), the operands to
// `d` places or more (up to six) until what they give as printed,
// `of_printed(places)`, lies on the side of the limit the sum lies on and
// reads the sum within one unit of its last place. "(0.707)^2+(0.707)^2=1.000
// 不满足" gave 0.9997 from its own numbers; at four places the operands
// 0.7070 and 0.7075 give 1.0004, the sum printed "1.0004" (GB50367-2013
// 16.3.12, 0.7070^2 + 0.7075^2 = 1.00041 > 1). The sum is judged as printed
// to six places at most: `judged_sum` rounds it there, so that a sum one
// rounding above the limit (0.6^2 + 0.8^2 in single precision) is never
// printed "1.000000" and judged above it.
struct VerdictPlaces {
  int sum = 0;       // decimals of the sum
  int operands = 0;  // decimals of its operands
};
inline double judged_sum(double sum) {
  return std::round(sum * 1e6) / 1e6;
}
template <class OfPrinted>
VerdictPlaces verdict_places(double sum, double limit, int d, const OfPrinted& of_printed) {
  const double s = judged_sum(sum);
  VerdictPlaces p{places_apart(s, limit, d), d};
  for (; p.operands < 6; ++p.operands) {
    const double q = of_printed(p.operands);
    const bool side = (q > limit) == (s > limit);
    if (side && std::abs(q - s) <= std::pow(10.0, -p.sum)) break;
  }
  return p;
}

// Whether d decimals hold `v` as it is (0, 0.4, 1.000).
inline bool held_at(double v, int d) {
  const double scale = std::pow(10.0, d);
  return std::abs(std::round(v * scale) / scale - v) <= 1e-6 * std::abs(v);
}

// The decimals a quantity `v` is printed to where a line works with it: `d`,
// or more while half a unit of the last place
//  (a) exceeds `share` of the value as printed there (0: none asked) - a
//      factor to n significant digits asks 0.5 x 10^(1-n) of itself, and at
//      four it is within 0.05 % of what is worked with: sigma_r 0.0104
//      printed "0.010" puts N3 = 4 mu sigma_r b h 4 % off; or
//  (b) moves the value of the line it is printed into, `value`, printed to
//      `value_places` decimals and moved `per_unit` a unit of `v`, by more
//      than a fifth of what a reader allows that value: one unit of its last
//      printed place or 0.5 % of it, the larger (the fifth leaves room for
//      the value's own rounding and the line's other rounded numbers; a line
//      of no finite value, a quotient by nothing, asks nothing). A depth x
//      in alpha_1 fc b x - fy0 As0 + f'y0 A's0, a difference of forces some
//      hundred times the area it leaves, moves that area by
//      alpha_1 fc b / (0.9 fy) = 8.6 mm2 a mm (b = 235 mm, C25, HRB400): at
//      0.1 mm the printed numbers give 30.4 mm2 where 30.0 is printed; at
//      0.001 mm they give it.
// A value its places hold (0, 0.4, 1.000, a sigma_r of 0.0644 at four
// places, not "0.06440") gains none, and none goes beyond the seven digits
// a single-precision value holds (nine decimals at most).
// The value is worked with all its decimals, never as printed: a depth
// rounded down would ask less steel than the balance needs.
inline int places_for(double v, int d, double share, double per_unit = 0.0, double value = 0.0,
                      int value_places = 0) {
  if (!std::isfinite(v) || v == 0.0) return d;
  const double m = std::abs(v);
  const bool line = std::isfinite(per_unit) && std::isfinite(value);
  const double allowed = std::max(std::pow(10.0, -value_places), 0.005 * std::abs(value));
  const int most = std::min(9, 6 - static_cast<int>(std::floor(std::log10(m))));
  for (; d < most && !held_at(m, d); ++d) {
    // (in units of the last place: half of one against the printed value's)
    const bool own = share > 0.0 && 0.5 > share * std::round(m * std::pow(10.0, d));
    const bool moves = line && 0.5 * std::pow(10.0, -d) * std::abs(per_unit) > 0.2 * allowed;
    if (!own && !moves) break;
  }
  return d;
}

// The one rule read three ways: for the line a quantity is printed into
// (b), for a share of itself (a), for a factor's `digits` significant
// digits (a).
inline int places_in_line(double v, double per_unit, double value, int value_places, int d) {
  return places_for(v, d, 0.0, per_unit, value, value_places);
}
inline int places_within(double v, int d, double share) { return places_for(v, d, share); }
inline double digits_share(int digits) { return 0.5 * std::pow(10.0, 1 - digits); }
inline int factor_places(double v, int d, int digits = 4) { return places_for(v, d, digits_share(digits)); }

// A quantity in Fw.d printed to `places` decimals (places_for), the field
// widened by the decimals added.
inline std::string Fplaces(double v, int w, int d, int places) { return Ffit(v, w + (places - d), places); }

// A quantity `v` in Fw.d, or to the more places the line it is printed into
// needs (places_in_line: the line's value `value`, printed to `value_places`
// decimals, moves `per_unit` a unit of `v`).
inline std::string Fline(double v, int w, int d, double per_unit, double value, int value_places) {
  return Fplaces(v, w, d, places_in_line(v, per_unit, value, value_places, d));
}

// A factor worked out from others and multiplied into a force (a utilisation
// mu = 2 (0.7 - beta), a confinement ratio Ke = Ae/Ac, a hoop ratio rho_t, a
// lateral stress sigma_r, a ratio rho'/rho), as every line that uses it
// prints it: in Fw.d, or to `digits` significant digits (factor_places), the
// field widened by the decimals added. A factor in a difference that cancels
// (psi = 1.1 - 0.65 ftk / (rho_te sigma_sq) near 0) asks six. Values that d
// places hold (1.000, 2.00, 0.0100) print as they always have.
inline std::string Ffactor(double v, int w, int d, int digits = 4) {
  return Fplaces(v, w, d, factor_places(v, d, digits));
}

// A factor in Fw.d to its `digits` significant digits or the more places the
// line it is printed into needs, whichever asks more (places_for, (a) and
// (b) together).
inline std::string Ffactor_line(double v, int w, int d, int digits, double per_unit, double value,
                                int value_places) {
  return Fplaces(v, w, d, places_for(v, d, digits_share(digits), per_unit, value, value_places));
}

// The decimals an angle is printed to where a line takes its tangent, sine
// or cosine: `d`, or more while the tangent, the sine or the cosine of the
// angle as printed lies more than 0.05 % from that of the angle (a tenth of
// the 0.5 % a reader allows the line's value, the rest left to its other
// rounded numbers), four significant digits at least (factor_places), nine
// decimals at most. `to_radians`: 1 for an angle in radians, pi/180 in
// degrees. A crack at 0.0260 rad printed "0.03" gives tan 0.03 = 0.0300, 15 %
// above tan 0.0260; a 45.0 degree strut needs no more than its one place.
inline int trig_places(double angle, double to_radians, int d) {
  if (!std::isfinite(angle) || angle == 0.0) return d;
  d = factor_places(angle, d, 4);
  auto close = [](double u, double v) { return std::abs(u - v) <= 5e-4 * std::abs(v); };
  for (; d < 9; ++d) {
    const double scale = std::pow(10.0, d);
    const double a = angle * to_radians, p = std::round(angle * scale) / scale * to_radians;
    if (close(std::tan(p), std::tan(a)) && close(std::sin(p), std::sin(a)) && close(std::cos(p), std::cos(a))) break;
  }
  return d;
}

// An angle in Fw.d, or to the places trig_places asks, the field widened by
// the decimals added: in radians (Fangle) or degrees (Fdegrees).
inline std::string Fangle(double radians, int w, int d) { return Fplaces(radians, w, d, trig_places(radians, 1.0, d)); }
inline std::string Fdegrees(double degrees, int w, int d) {
  return Fplaces(degrees, w, d, trig_places(degrees, std::acos(-1.0) / 180.0, d));
}

// The value a record prints in d decimals, read back: `v` rounded to d
// places (as Fw.d rounds it), or rounded up to them (`up`), the side a
// demand is taken on where the value is carried on as printed.
inline double printed(double v, int d, bool up = false) {
  const double scale = std::pow(10.0, d);
  // (a float already on the grid, 0.2130001, stays on it)
  const double k = v * scale;
  return (up ? std::ceil(k - 1e-6) : std::round(k)) / scale;
}

// A material strength (N/mm2) as every record prints it: in Fw.d where d
// decimals hold it, else to the last decimal it has, up to four, the field
// widened by the decimals added. A strength is worked with all its decimals:
// a concrete between two rows of a strength table is interpolated (C23: fc =
// 9.6 + 0.46 x 3 = 10.98, ft = 1.10 + 0.034 x 3 = 1.202; the older code's
// C21 fc = 10 + 0.3333), and a strength worked from others has the decimals
// of its formula (0.5 (fc0 + 0.9 fc) three, 0.5 (fcm + 0.85 fc) four); to
// fewer places the numbers a line prints would not give the value it prints
// (10.98 printed 11.0 moves a quotient with 16.7 - fc0 by 2 %). The
// strengths of the tables' rows print as they always have (14.3 in F4.1).
inline std::string Fstr(double v, int w, int d) {
  int k = d;
  for (; k < 4; ++k) {
    const double scale = std::pow(10.0, k);
    if (std::abs(std::round(v * scale) / scale - v) < 1e-5 * std::max(1.0, std::abs(v))) break;
  }
  return Ffit(v, w + (k - d), k);
}

// The combined strength fcc of new and existing concrete, or a confined fcc
// (N/mm2), as every record prints it: Fstr with two places at least.
inline std::string fcc_text(float fcc) { return Fstr(fcc, 5, 2); }

// The largest sizes of a member this program takes, as the fields of its
// checks hold them: an effective depth of four digits (mm, I4) and an area
// of bars or steel (mm2, F8.2). A design that asks more than these for a
// member answers what no check of it takes: no member the method treats.
inline constexpr double kLargestDepth = 9999.0;
inline constexpr double kLargestArea = 99999.99;

// Whether a design's answer `v` lies within the largest `largest` of its
// kind (kLargestDepth, kLargestArea).
inline bool within_members(double v, double largest) { return v <= largest; }

// "错误！轴压比n=21737.4，超出输出范围，无法计算！": the value with six
// significant digits, without an exponent below 10^9.
inline std::string beyond_output(std::string_view what, double v) {
  char buf[48];
  const double m = v < 0 ? -v : v;
  // 0/0 from degenerate input has no value to name.
  if (m != m) return "错误！" + std::string(what) + "不定，超出输出范围，无法计算！";
  if (m >= 1e9) {
    std::snprintf(buf, sizeof buf, "%.6g", v);
  } else {
    int decimals = 5;
    for (double top = 10; top <= m && decimals > 0; top *= 10) --decimals;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    // No trailing zeros after the point (28.0800 -> 28.08, 300.000 -> 300).
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
    return "错误！" + std::string(what) + "=" + s + "，超出输出范围，无法计算！";
  }
  return "错误！" + std::string(what) + "=" + buf + "，超出输出范围，无法计算！";
}

}  // namespace qov::basis
