// DBCIRCLE: circular column enlarged by a ring.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using DbcircleTest = FigureTest;

TEST_F(DbcircleTest, ScaleOneWithoutTies) {
  // radii 0.53*400 = 212 and 0.53*600 = 318; label at 500 + 600/2 = 800,
  // under the ring: 500 - 318 - 5 - 55 = 122 (157.33 for the ring of 282.67)
  DBCIRCLE(400, 600, 0);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r212 c110 f1.1.1 w3 s0",
                         "circle 500,500 r318 c192 f0.2.2 w3 s0",
                         "int 800,122 600 c32 a0",
                     }));
}

// D2 = 800: k = 600/900; s1 = 266.67, s2 = 533.33. Disc 0.53 s1 = 141.33,
// outline 0.53 s2 = 282.67; d3 = 0.3305225 s1 = 88.14, g = 0.48316386 s1 =
// 128.84, e = 0.89 g = 114.67, 0.05 s1 = 13.33; hoop 0.46 s1 = 122.67.
TEST_F(DbcircleTest, ScaledWithCrossTies) {
  DBCIRCLE(400, 800, 5);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r141.33 c110 f1.1.1 w3 s0",
                         "circle 500,500 r282.67 c192 f0.2.2 w3 s0",
                         "line 411.86,411.86 588.14,588.14 c160 w3 s0",
                         "line 411.86,588.14 588.14,411.86 c160 w3 s0",
                         "line 371.16,500 500,385.33 c160 w3 s0",
                         "line 371.16,500 500,614.67 c160 w3 s0",
                         "line 500,614.67 614.67,513.33 c160 w3 s0",
                         "line 500,385.33 614.67,513.33 c160 w3 s0",
                         "circle 500,500 r122.67 c160 f0.2.2 w3 s0",
                         "int 766.67,157.33 800 c32 a0",
                     }));
}

TEST_F(DbcircleTest, TieOptions) {
  struct Case {
    int n;
    std::vector<std::string> ties;  // lines and circles in colour 160
  };
  // s1 = 400 at scale 1: d3 = 132.21, d4 = 125.29, hoop 0.46*400 = 184
  const Case cases[] = {
      {1, {}},
      {2, {"circle 500,500 r184 c160 f0.2.2 w3 s0"}},
      {3,
       {"line 367.79,367.79 632.21,632.21 c160 w3 s0", "line 367.79,632.21 632.21,367.79 c160 w3 s0",
        "circle 500,500 r184 c160 f0.2.2 w3 s0"}},
      {4,
       {"line 374.71,374.71 625.29,374.71 c160 w3 s0", "line 374.71,625.29 625.29,625.29 c160 w3 s0",
        "line 374.71,374.71 374.71,625.29 c160 w3 s0", "line 625.29,374.71 625.29,625.29 c160 w3 s0",
        "circle 500,500 r184 c160 f0.2.2 w3 s0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    DBCIRCLE(400, 600, c.n);
    std::vector<std::string> ties;
    for (const auto& op : ops())
      if (op.state.colour == 160) ties.push_back(describe(op));
    EXPECT_EQ(ties, c.ties);
    EXPECT_EQ(drawn().back(), "int 800,122 600 c32 a0");
  }
}
