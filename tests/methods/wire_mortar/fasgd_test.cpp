// Area of one strand of a steel-wire mesh: the strand table matched within
// 0.1 mm, and a diameter of no row reported with an area of 0 (the caller
// stops on it) in place of an undefined value.
#include <gtest/gtest.h>

#include "methods/wire_mortar/fasgd.h"
#include "methods/wire_mortar/qovb602.h"
#include "platform/report.h"
#include "toolkit/model.h"

TEST(Fasgd, TableWithinATenthOfAMillimetre) {
  struct Case {
    float d, area;
  };
  const Case cases[] = {{3.0f, 3.94f},  {3.05f, 3.94f}, {2.95f, 3.94f}, {3.1f, 3.94f},
                        {3.2f, 4.71f},  {3.6f, 6.16f},  {4.0f, 7.45f},  {4.2f, 7.79f},
                        {4.5f, 9.62f},  {6.0f, 28.27f}, {8.0f, 50.27f}, {10.0f, 78.54f}};
  for (const Case& c : cases) {
    qov::MemoryReport rp;
    EXPECT_FLOAT_EQ(qov::wire_mortar::FASGD(rp, c.d), c.area) << c.d;
    EXPECT_TRUE(rp.result_records().empty()) << c.d;
  }
}

TEST(Fasgd, UnknownDiameterIsReportedWithNoArea) {
  qov::tk::reset_model();
  qov::MemoryReport rp;
  EXPECT_EQ(qov::wire_mortar::FASGD(rp, 5.0f), 0.0f);
  ASSERT_EQ(rp.result_records().size(), 1u);
  EXPECT_EQ(rp.result_records()[0], " ERROR ! in FASGD,dg=  5.0");
  qov::tk::reset_model();
}

// The wire-rope modulus follows the rope's strength band: 1000, 1050 and
// 1100 N/mm2 ropes 1.1e5, 1200 and 1670 N/mm2 ropes 1.2e5 (never the 2.0e5
// of bar steel).
TEST(WireRopeModulus, ByStrength) {
  using qov::wire_mortar::wire_rope_modulus;
  EXPECT_EQ(wire_rope_modulus(1000), 110000.0f);
  EXPECT_EQ(wire_rope_modulus(1050), 110000.0f);
  EXPECT_EQ(wire_rope_modulus(1100), 110000.0f);
  EXPECT_EQ(wire_rope_modulus(1200), 120000.0f);
  EXPECT_EQ(wire_rope_modulus(1670), 120000.0f);
}
