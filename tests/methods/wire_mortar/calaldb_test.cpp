// lambda' of CECS242-2016 table 5.7.3 by the moment ratio M0q/Mu0: the ends
// of its segments, continuous across them, and the warning in the book only
// beyond 0.7.
#include <gtest/gtest.h>

#include "methods/wire_mortar/qovbf809.h"
#include "platform/report.h"

TEST(Calaldb, SegmentsAndTheWarningBeyondTheTable) {
  struct Case {
    float r, lambda;
    bool warned;
  };
  const Case cases[] = {{0.0f, 0.55f, false}, {0.2f, 0.55f, false}, {0.25f, 0.525f, false},
                        {0.3f, 0.5f, false},  {0.5f, 0.4f, false},  {0.7f, 0.3f, false},
                        {0.71f, 0.3f, true},  {2.0f, 0.3f, true}};
  for (const Case& c : cases) {
    qov::MemoryReport rp;
    EXPECT_NEAR(qov::wire_mortar::CALALDB(rp, c.r), c.lambda, 1e-6f) << c.r;
    EXPECT_EQ(rp.book_records().size(), c.warned ? 1u : 0u) << c.r;
    EXPECT_TRUE(rp.result_records().empty()) << c.r;
  }
}
