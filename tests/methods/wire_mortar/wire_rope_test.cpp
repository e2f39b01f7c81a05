// The wire-rope routines of the prestressed wire-rope types: the rope-area
// table, matched within 0.2 mm (bound included, in single precision) with a
// diameter of no row reported and given no area, and the two selection lists
// with their defaults.
#include <gtest/gtest.h>

#include "methods/wire_mortar/asofgss.h"
#include "methods/wire_mortar/wire_rope_lists.h"
#include "platform/report.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using namespace qov::wire_mortar;

TEST(Asofgss, TableWithinTwoTenthsOfAMillimetre) {
  struct Case {
    float d, area;
  };
  const Case cases[] = {{3.0f, 5.37f},   {3.15f, 5.37f},  {4.5f, 12.08f}, {4.7f, 12.08f},
                        {4.8f, 14.92f},  {5.0f, 14.92f},  {5.5f, 18.06f}, {6.0f, 21.49f},
                        {6.2f, 21.49f},  {6.8f, 29.25f},  {7.0f, 29.25f}};
  for (const Case& c : cases) {
    qov::MemoryReport rp;
    EXPECT_FLOAT_EQ(ASOFGSS(rp, c.d), c.area) << c.d;
    EXPECT_TRUE(rp.result_records().empty()) << c.d;
  }
}

// 3.2 and 2.8 lie a few units of the last place beyond 0.2 from 3.0 in single
// precision; 5.25 is 0.25 from both neighbours; 4.0 and 8.0 are no ropes.
TEST(Asofgss, UnknownDiameterIsReportedWithNoArea) {
  for (float d : {3.2f, 2.8f, 5.25f, 4.0f, 8.0f}) {
    qov::MemoryReport rp;
    EXPECT_EQ(ASOFGSS(rp, d), 0.0f) << d;
    ASSERT_EQ(rp.result_records().size(), 1u) << d;
  }
  qov::MemoryReport rp;
  ASOFGSS(rp, 8.0f);
  EXPECT_EQ(rp.result_records()[0], " ERROR ! in ASOFGSS,d=  8.0");
}

class WireRopeLists : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    WinKitStart();
    WDialogLoad(125);
  }
  void TearDown() override { qov::tk::reset_model(); }
  static int selected(int field) {
    int k = 0;
    WDialogGetMenu(field, k);
    return k;
  }
};

TEST_F(WireRopeLists, StrengthsWithTheirDefault) {
  struct Case {
    int stored, item, read;
  };
  // 1570 and 0 (a fresh pool) are no items: item 1, read back as 1560.
  for (const Case& c : {Case{1560, 1, 1560}, Case{1650, 2, 1650}, Case{1770, 3, 1770},
                        Case{1570, 1, 1560}, Case{0, 1, 1560}}) {
    STCOMGSS(c.stored, 1037, PSWR_ROPE_STRENGTHS);
    EXPECT_EQ(selected(1037), c.item) << c.stored;
    int v = -1;
    GTCOMGSS(1037, PSWR_ROPE_STRENGTHS, v);
    EXPECT_EQ(v, c.read) << c.stored;
  }
}

TEST_F(WireRopeLists, DiametersWithinATenth) {
  struct Case {
    float stored;
    int item;
    float read;
  };
  // 4.45 is within 0.1 of 4.5; 4.4 is 0.1 from it, not less: item 1.
  for (const Case& c : {Case{3.0f, 1, 3.0f}, Case{4.5f, 2, 4.5f}, Case{4.45f, 2, 4.5f},
                        Case{4.4f, 1, 3.0f}, Case{5.5f, 4, 5.5f}, Case{7.0f, 6, 7.0f},
                        Case{9.0f, 1, 3.0f}}) {
    STCMBGD(c.stored, 1040, PSWR_ROPE_DIAMETERS);
    EXPECT_EQ(selected(1040), c.item) << c.stored;
    float v = -1;
    GTCMBGD(1040, PSWR_ROPE_DIAMETERS, v);
    EXPECT_EQ(v, c.read) << c.stored;
  }
}

}  // namespace
