// RCFIG, the preview of type 804: the rectangle inside its new circle, the
// label of the diameter through the rectangle b x (h - 2c). Values by hand.
#include "methods/wire_mortar/rcfig.h"
#include "preview/figure_test.h"

using namespace preview_test;
using qov::tk::DrawKind;

using RcfigTest = FigureTest;

// b 300, h 400, c 30, t 25: S = 300^2 + 340^2 = 205600, r0 = 226.716, R =
// 251.716; scale 1 (h = 400); D0 = 453, labelled "D=453" as one text ending
// where the digits of a 5-column label centred on 500 end: 500 + 2.5 x 60.5
// = 651.25.
TEST_F(RcfigTest, ScaleOneUpTo400) {
  qov::wire_mortar::RCFIG(300, 400, 30, 25);
  EXPECT_EQ(drawn(DrawKind::Circle), (std::vector<std::string>{"circle 500,500 r251.72 c110 f1.1.1 w2 s0"}));
  EXPECT_EQ(drawn(DrawKind::Rectangle), (std::vector<std::string>{"rect 350,300 650,700 c32 f3.1.2 w2 s0"}));
  EXPECT_TRUE(drawn(DrawKind::Integer).empty());
  ASSERT_EQ(drawn(DrawKind::Text).size(), 1u);
  EXPECT_EQ(drawn(DrawKind::Text)[0].rfind("text 651.25,70 \"D=453\"", 0), 0u) << drawn(DrawKind::Text)[0];
  for (const auto& op : ops())
    if (op.kind == DrawKind::Text) EXPECT_EQ(op.state.hjust, 2);  // right-aligned
}

// b 600, h 400, c 30: the cover comes off h although b is the longer side,
// S = 600^2 + 340^2, D0 = 2 x 344.83 = 690 (689.64 rounded).
TEST_F(RcfigTest, CoverOffTheHeightWhateverTheLongerSide) {
  qov::wire_mortar::RCFIG(600, 400, 30, 0);
  ASSERT_EQ(drawn(DrawKind::Text).size(), 1u);
  for (const auto& op : ops())
    if (op.kind == DrawKind::Text) EXPECT_EQ(op.text, "D=690");
}

// h 600: scale 400/700 = 0.5714; b 300 drawn 171.43 wide, h 342.86 high.
TEST_F(RcfigTest, ScaledAbove400) {
  qov::wire_mortar::RCFIG(300, 600, 30, 25);
  EXPECT_EQ(drawn(DrawKind::Rectangle),
            (std::vector<std::string>{"rect 414.29,328.57 585.71,671.43 c32 f3.1.2 w2 s0"}));
}
