// FIGTZ: section enlarged on one side.
#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using FigtzTest = FigureTest;

// Code 119, 250 x 100 (h1 + d), d = 50, no compression bars: x 375..625,
// y 450..550. The top edge in two halves and three points at (500, 550);
// width label at 450 - 50 - 200 = 200; hf = 0 and c <= 200 put the height
// label at 500 + 200; bars 45 inside; the existing section ends at 550 - 50.
TEST_F(FigtzTest, CompressionFaceDeepened) {
  FIGTZ(OneFaceWork{}, 2, 250, 100, 0, 0, 50, 0, 0.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "line 500,550 500,550 c160 w2 s0",
                         "line 500,550 500,550 c160 w2 s0",
                         "line 500,550 625,550 c160 w2 s0",
                         "line 625,550 625,450 c160 w2 s0",
                         "line 375,450 625,450 c160 w2 s0",
                         "line 375,550 375,450 c160 w2 s0",
                         "line 375,550 500,550 c160 w2 s0",
                         "line 500,550 500,550 c160 w2 s0",
                         "int 500,200 250 c32 a0",
                         "int 850,700 100 c32 a90",
                         "circle 420,495 r12 c32 f3.2.2 w2 s0",
                         "circle 580,495 r12 c32 f3.2.2 w2 s0",
                         "line 375,500 625,500 c110 w2 s0",
                     }));
  EXPECT_EQ(model().gstate.colour, 110);
}

// Code 101, web 250, flange 900 x 100, h = 500: w = 900 > 800 but
// s = 1000/(900 + 100) = 1. Flange 50..950 down to 650, within the height
// label's 151 of the middle (500 + 151 = 651): the label stands at the
// middle of the web under it, (250 + 650)/2 = 450; the width label at 70;
// rows at 295, 705 (A's0 > 0.1) and 750 - 440 + 45 = 355; the line at 310.
TEST_F(FigtzTest, TBeamDeepenedAtTheTensionFace) {
  FIGTZ(OneFaceWork{false, true}, 2, 250, 500, 900, 100, 440, 0, 300.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "line 50,750 950,750 c160 w2 s0",
                         "line 950,750 950,650 c160 w2 s0",
                         "line 950,650 625,650 c160 w2 s0",
                         "line 625,650 625,250 c160 w2 s0",
                         "line 375,250 625,250 c160 w2 s0",
                         "line 375,650 375,250 c160 w2 s0",
                         "line 375,650 50,650 c160 w2 s0",
                         "line 50,650 50,750 c160 w2 s0",
                         "int 500,70 250 c32 a0",
                         "int 850,450 500 c32 a90",
                         "circle 420,295 r12 c32 f3.2.2 w2 s0",
                         "circle 580,295 r12 c32 f3.2.2 w2 s0",
                         "circle 420,705 r12 c32 f3.2.2 w2 s0",
                         "circle 580,705 r12 c32 f3.2.2 w2 s0",
                         "circle 420,355 r12 c32 f3.2.2 w2 s0",
                         "circle 580,355 r12 c32 f3.2.2 w2 s0",
                         "line 375,310 625,310 c110 w2 s0",
                     }));
}

// Columns 116/117, k = 4, 400 x 500: rows of four at x = 345, 500 - 100 + 45,
// 500 + 100 - 45, 655; rows 250 + 45 - 10 = 285, 750 - 45 = 705, then the
// existing section's row: 116 from the top (750 - 450 + 45), 117 from the
// bottom (250 + 150 - 45); the line where it ends.
TEST_F(FigtzTest, ColumnRowsOfFour) {
  struct Case {
    int code;
    OneFaceWork work;
    int c;
    const char* row3;
    const char* line;
  };
  const Case cases[] = {
      {116, OneFaceWork{}, 450, "345", "line 300,300 700,300 c110 w2 s0"},
      {117, OneFaceWork{true}, 150, "355", "line 300,400 700,400 c110 w2 s0"},
  };
  for (const Case& c : cases) {
    FIGTZ(c.work, 4, 400, 500, 0, 0, c.c, 0, 1.0f);
    save(std::to_string(c.code));
    SCOPED_TRACE(c.code);
    std::vector<std::string> expected;
    add_grid(expected, {345, 445, 555, 655}, {285, 705, std::stof(c.row3)});
    EXPECT_EQ(bars(), expected);
    EXPECT_EQ(drawn().back(), c.line);
  }
  // rows drawn row by row, left to right
  EXPECT_EQ(describe(ops()[10]), "circle 345,285 r12 c32 f3.2.2 w2 s0");
  EXPECT_EQ(describe(ops()[13]), "circle 655,285 r12 c32 f3.2.2 w2 s0");
}

// h = 1100: s = 1000/1200 = 0.83333 held to 720/1100 = 0.65455 (720 high,
// clear of the width label), p = 45 x 0.65455 = 29.45; 261.82 x 720 from
// (369.09, 140). k = 0 leaves the bars out; the label falls to 70.
TEST_F(FigtzTest, ScaledWithoutBars) {
  FIGTZ(OneFaceWork{}, 0, 400, 1100, 0, 0, 900, 0, 1.0f);
  EXPECT_TRUE(bars().empty());
  const auto d = drawn();
  ASSERT_EQ(d.size(), 11u);
  EXPECT_EQ(d[4], "line 369.09,140 630.91,140 c160 w2 s0");
  EXPECT_EQ(d[8], "int 500,70 400 c32 a0");
  // c > 200: the height label at the middle
  EXPECT_EQ(d[9], "int 850,500 1100 c32 a90");
  // the existing section ends 900 x 0.65455 = 589.09 below the top 860
  EXPECT_EQ(d[10], "line 369.09,270.91 630.91,270.91 c110 w2 s0");
  save("116");
  FIGTZ(OneFaceWork{}, 2, 400, 1100, 0, 0, 100, 0, 1.0f);
  // two rows of two: 140 + 29.45 = 169.45 and 860 - 29.45 = 830.55, at
  // 369.09 + 29.45 = 398.55 and 630.91 - 29.45 = 601.45
  std::vector<std::string> expected;
  add_grid(expected, {398.55f, 601.45f}, {169.45f, 830.55f});
  EXPECT_EQ(bars(), expected);
}
