// The decimals a quantity is printed to where a line works with it
// (basis::places_for): its own share, a factor's significant digits and the
// line's value, one rule; the values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "basis/cpjfh.h"
#include "basis/output_limits.h"
#include "basis/second_order.h"

namespace {

using qov::basis::places_for;

struct PlacesCase {
  const char* what;
  double v;
  int d;
  double share;     // of the value itself (0: none)
  double per_unit;  // of the line's value, a unit of v
  double value;
  int value_places;
  int places;
};

TEST(PrintPlaces, OneRuleForASharesDigitsAndTheLinesValue) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  const PlacesCase cases[] = {
      // Four significant digits (share 0.0005): 0.010437 at 3 places is 10
      // units, half a unit 5 % of it; 104 at 4 (0.48 %); 1044 at 5 (0.048 %).
      {"a factor to four digits", 0.010437, 3, 0.0005, 0, 0, 0, 5},
      // 0.0125 not held at 3 (0.013), held at 4: "0.0125", not "0.01250".
      {"a factor its places hold", 0.0125, 3, 0.0005, 0, 0, 0, 4},
      // 0.09996 at 4 places prints 0.1000: 1000 units, four digits shown.
      {"a factor rounding up to a place", 0.09996, 3, 0.0005, 0, 0, 0, 4},
      {"a large factor", 2345.678, 0, 0.0005, 0, 0, 0, 0},
      {"a negative factor", -0.010437, 3, 0.0005, 0, 0, 0, 5},
      // e2max to 0.1 %: 0.4213 at 3 places 421 units (0.12 %), at 4 4213.
      {"a share of itself", 0.4213, 1, 0.001, 0, 0, 0, 4},
      // A depth in alpha1 fc b x - ..., 8.6 mm2 an mm, the area 30.0 mm2 to
      // 0.1: a fifth of max(0.1, 0.5 % x 30) is 0.03; half a unit moves it
      // 0.43 at 1 place, 0.043 at 2, 0.0043 at 3.
      {"the line's value", 103.4567, 1, 0, 8.6, 30.0, 1, 3},
      {"the line's value, a held depth", 103.5, 1, 0, 8.6, 30.0, 1, 1},
      {"a zero", 0.0, 1, 0.0005, 8.6, 30.0, 1, 1},
      // 1234.5678 holds seven digits to three places, whatever the line asks.
      {"at most seven digits", 1234.5678, 1, 0, 1e9, 30.0, 1, 3},
      {"a line of no value", 103.4567, 1, 0, 8.6, none, 1, 1},
      {"a line of no value, a factor", 0.010437, 3, 0.0005, 8.6, none, 1, 5},
      // 1/3 to four digits asks 4 places; a line of 100 to 0.01 moved 1e4 a
      // unit (a fifth of 0.5 is 0.1) asks 5 (0.5 at 4, 0.05 at 5): the more.
      {"digits and a line, the line asks more", 1.0 / 3.0, 3, 0.0005, 1e4, 100.0, 2, 5},
      // The same line moved 10 a unit asks 3 (0.005 < 0.1): the digits' 4.
      {"digits and a line, the digits ask more", 1.0 / 3.0, 3, 0.0005, 10.0, 100.0, 2, 4},
  };
  for (const PlacesCase& c : cases)
    EXPECT_EQ(places_for(c.v, c.d, c.share, c.per_unit, c.value, c.value_places), c.places) << c.what;
}

TEST(PrintPlaces, TheEntryPointsReadTheOneRule) {
  using namespace qov::basis;
  // Six digits of rho_te 0.0123456 (psi's difference): 7 places.
  EXPECT_EQ(factor_places(0.0123456, 4, 6), 7);
  EXPECT_EQ(Ffactor(0.010437, 6, 3), " 0.01044");  // F6.3 widened by two places
  EXPECT_EQ(places_in_line(103.4567, 8.6, 30.0, 1, 1), 3);
  EXPECT_EQ(Fline(103.4567, 6, 1, 8.6, 30.0, 1), " 103.457");
  EXPECT_EQ(places_within(0.4213, 1, 0.001), 4);
  EXPECT_EQ(Ffactor_line(1.0 / 3.0, 6, 3, 4, 1e4, 100.0, 2), " 0.33333");
  // The circle's sines to 0.02 % of themselves, from three places: 0.9286
  // (half a unit 0.005 %), 0.024963 (at five places 0.02003 %), 0.851 held.
  EXPECT_EQ(sine_text(0.9286f), " 0.9286");
  EXPECT_EQ(sine_text(0.024963f), " 0.024963");
  EXPECT_EQ(sine_text(0.851f), " 0.851");
  // e2max = (emax - ea)/eta to 0.1 %: (0 - 20)/1 = -20.0, held at one place.
  EXPECT_EQ(largest_end_eccentricity(0.0f, 20.0f, {}).places, 1);
  // Worked from its line's numbers, each factor in F5.3, and taken as
  // printed: (76.035 - 20)/1.2842 = 43.634 to two places (0.1 %), the line
  // "(76.04- 20.00)/1.284=" gives 56.04/1.284 = 43.645, e2max 43.64 (43.63
  // with the factor to five digits and emax in full).
  const EndEccentricity one = largest_end_eccentricity(76.035f, 20.0f, {1.2842f});
  EXPECT_EQ(one.places, 2);
  EXPECT_FLOAT_EQ(one.taken, 43.64f);
  // (23.359 - 20.000)/1.101 = 3.05086: 3.051, to three places.
  const EndEccentricity three = largest_end_eccentricity(23.359f, 20.0f, {1.10131f});
  EXPECT_EQ(three.places, 3);
  EXPECT_FLOAT_EQ(three.taken, 3.051f);
  // Over Cm eta_ns as printed, 0.933 x 1.200 = 1.1196: 80/1.1196 = 71.454,
  // 71.5 (71.4 over 0.93333 x 1.2 = 1.12 in full).
  const EndEccentricity both = largest_end_eccentricity(100.0f, 20.0f, {0.933333f, 1.2f});
  EXPECT_EQ(both.places, 1);
  EXPECT_FLOAT_EQ(both.taken, 71.5f);
}

// A sum judged against a limit: the sum to the places that show its side,
// the operands to the places that give it there (GB50367-2013 16.3.12,
// beta_N^2 + beta_V^2 <= 1).
TEST(PrintPlaces, SumJudgedAgainstALimitAndItsOperands) {
  using qov::basis::printed;
  using qov::basis::verdict_places;
  auto squares = [](double a, double b) {
    return [a, b](int d) { return std::pow(printed(a, d), 2.0) + std::pow(printed(b, d), 2.0); };
  };
  // 0.707^2 + 0.7075^2 = 1.00041: "1.0004" from 0.7070 and 0.7075 (at three
  // places 0.707 and 0.707 give 0.99970, below 1).
  const double s1 = 0.707 * 0.707 + 0.7075 * 0.7075;
  const qov::basis::VerdictPlaces p1 = verdict_places(s1, 1.0, 3, squares(0.707, 0.7075));
  EXPECT_EQ(p1.sum, 4);
  EXPECT_EQ(p1.operands, 4);
  // 0.5^2 + 0.5^2 = 0.5: three places for both.
  const qov::basis::VerdictPlaces p2 = verdict_places(0.5, 1.0, 3, squares(0.5, 0.5));
  EXPECT_EQ(p2.sum, 3);
  EXPECT_EQ(p2.operands, 3);
  // A sum one rounding above 1 is judged as 1 (six places at most).
  EXPECT_EQ(qov::basis::judged_sum(1.0000000001), 1.0);
}

}  // namespace

// An angle a line takes the tangent, sine or cosine of: to the places that
// keep the three within 0.05 % of the angle's own, four significant digits
// at least (basis::trig_places, Fangle, Fdegrees).
TEST(PrintPlaces, AnAngleToThePlacesItsTangentSineAndCosineNeed) {
  const double deg = std::acos(-1.0) / 180.0;
  struct AngleCase {
    const char* what;
    double angle, to_radians;
    int d, places;
    const char* text;  // in F6.2 (radians) or F5.1 (degrees), widened
  };
  const AngleCase cases[] = {
      // atan(196/7549) = 0.025958: "0.03" puts tan 15.6 % high; 0.02596
      // (four digits): tan 0.025966, 0.01 % from 0.025964.
      {"415's crack at a small angle", 0.025958, 1.0, 2, 5, "  0.02596"},
      // 0.51836 rad: four digits 0.5184, its tangent 0.008 % off.
      {"415's crack at 29.7 degrees", 0.51836, 1.0, 2, 4, "  0.5184"},
      // 24.2277 deg: 24.23 (sin 0.41040 against 0.41036, 0.009 %).
      {"304's tie at atan(450/1000)", 24.2277, deg, 1, 2, " 24.23"},
      // Held at their places: as they always printed.
      {"a strut at 45 degrees", 45.0, deg, 1, 1, " 45.0"},
      {"1.5 rad", 1.5, 1.0, 2, 2, "  1.50"},
      // 1.5308 rad, near a right angle: cos 0.0400 moves 0.1 % a unit of
      // the fourth place; four digits hold it.
      {"near a right angle", 1.5308, 1.0, 2, 4, "  1.5308"},
  };
  for (const AngleCase& c : cases) {
    EXPECT_EQ(qov::basis::trig_places(c.angle, c.to_radians, c.d), c.places) << c.what;
    EXPECT_EQ(c.to_radians == 1.0 ? qov::basis::Fangle(c.angle, 6, 2) : qov::basis::Fdegrees(c.angle, 5, 1), c.text)
        << c.what;
  }
}
