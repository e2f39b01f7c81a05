#include <gtest/gtest.h>

#include "basis/unbonded_tendon.h"

using qov::basis::TendonDesignStress;
using qov::basis::unbonded_tendon_design_stress;

namespace {

struct Case {
  const char* what;
  float sigma_pe, fptk, fpy;
  float increment, sum, value;
  bool held;
};

// sigma_p = sigma_pe + Delta sigma_p (GB50367-2013 7.2.3), held to f_py.
const Case kCases[] = {
    // Strand 1860 at 0.60: 1116.0 + 100 = 1216.0 <= 1320.
    {"strand below f_py", 1116.0f, 1860.0f, 1320.0f, 100.0f, 1216.0f, 1216.0f, false},
    // Strand 1860 at 0.70: 1302.0 + 100 = 1402.0 > 1320, held at 1320.
    {"strand held to f_py", 1302.0f, 1860.0f, 1320.0f, 100.0f, 1402.0f, 1320.0f, true},
    // Threaded bar 1080 at 0.80 (base 930): 744.0 + 100 = 844.0 > 770.
    {"threaded bar held to f_py", 744.0f, 1080.0f, 770.0f, 100.0f, 844.0f, 770.0f, true},
    // An ordinary HRB400 tie at 0.6 x 400 = 240: 240 + 50 = 290 <= 360.
    {"ordinary bar takes 50", 240.0f, 400.0f, 360.0f, 50.0f, 290.0f, 290.0f, false},
    // f_ptk 700 itself is no prestressing steel: 50.
    {"700 takes 50", 300.0f, 700.0f, 600.0f, 50.0f, 350.0f, 350.0f, false},
    // Without a design strength nothing is held.
    {"no f_py holds nothing", 1116.0f, 1860.0f, 0.0f, 100.0f, 1216.0f, 1216.0f, false},
};

TEST(UnbondedTendon, DesignStressIsTheEffectivePrestressWithItsIncrementHeldToFpy) {
  for (const Case& c : kCases) {
    const TendonDesignStress s = unbonded_tendon_design_stress(c.sigma_pe, c.fptk, c.fpy);
    EXPECT_FLOAT_EQ(s.increment, c.increment) << c.what;
    EXPECT_FLOAT_EQ(s.sum, c.sum) << c.what;
    EXPECT_FLOAT_EQ(s.value, c.value) << c.what;
    EXPECT_EQ(s.held, c.held) << c.what;
  }
}

}  // namespace
