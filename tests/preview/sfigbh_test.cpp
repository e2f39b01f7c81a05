// SFIGBH: hollow-core slab with its edge detail; WAVELINE0: the break line.
#include <algorithm>

#include "preview/canvas.h"
#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

namespace {

class SfigbhTest : public FigureTest {
 protected:
  std::vector<std::string> in_colour(int colour) const {
    std::vector<std::string> r;
    const std::string c = " c" + std::to_string(colour) + " ";
    for (const auto& d : drawn())
      if (d.find(c) != std::string::npos) r.push_back(d);
    return r;
  }
};

}  // namespace

// h = 120, h1 = h2 = 30, b'f = 600, n = 4, a = 20 at scale 1: D = 60,
// G = (600 - 4 x 60)/5 = 72. Slab x 200..800, y 640..760, keys H/3 = 40.
TEST_F(SfigbhTest, SlabWithFourHoles) {
  WinGrFillStyle(1, 2, 1);  // the holes take the fill in force
  SFIGBH(520, 30, 120, 600, 30, 20, 4, 0, 100.0f, 1.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
      "line 160,640 840,640 c223 w2 s0",
      "line 200,760 800,760 c223 w2 s0",
      "line 200,720 200,760 c223 w2 s0",
      "line 200,720 160,680 c223 w2 s0",
      "line 160,640 160,680 c223 w2 s0",
      "line 800,720 800,760 c223 w2 s0",
      "line 800,720 840,680 c223 w2 s0",
      "line 840,640 840,680 c223 w2 s0",
      // holes at 200 + 72 + 30 + 132 i on 760 - 30 - 30
      "circle 302,700 r30 c223 f1.2.1 w2 s0",
      "circle 434,700 r30 c223 f1.2.1 w2 s0",
      "circle 566,700 r30 c223 f1.2.1 w2 s0",
      "circle 698,700 r30 c223 f1.2.1 w2 s0",
      // one bar in each rib, 200 + 36 + 132 i, 20 above the soffit
      "circle 236,660 r12 c32 f3.2.2 w2 s0",
      "circle 368,660 r12 c32 f3.2.2 w2 s0",
      "circle 500,660 r12 c32 f3.2.2 w2 s0",
      "circle 632,660 r12 c32 f3.2.2 w2 s0",
      "circle 764,660 r12 c32 f3.2.2 w2 s0",
      "circle 220,740 r12 c32 f3.2.2 w2 s0",
      "circle 780,740 r12 c32 f3.2.2 w2 s0",
      "int 500,900 600 c32 a0",
      "int 951,701 120 c32 a90",
      // the detail: to 350 + 3 x 72 + 2 x 60 = 686, bottom 450 - 240 = 210,
      // keys 2H/3 = 80; the hole at (350 + 144 + 60, 450 - 60 - 60), radius D
      "line 350,450 686,450 c223 w2 s0",
      "line 270,210 686,210 c223 w2 s0",
      "line 350,450 350,370 c223 w2 s0",
      "line 350,370 270,290 c223 w2 s0",
      "line 270,290 270,210 c223 w2 s0",
      "circle 554,330 r60 c223 f0.2.2 w2 s0",
      // break line up x = 686: m = 120 - 3 = 117 from 210 - 50 = 160
      "line 686,160 686,277 c223 w1 s0",
      "line 686,277 611,307 c223 w1 s0",
      "line 611,307 761,337 c223 w1 s0",
      "line 761,337 686,367 c223 w1 s0",
      "line 686,367 686,484 c223 w1 s0",
      // dimension lines at 450, 450 - 60, 210 + 60, 210 and the stem; h1
      // and h2 beyond them, by their spans: 450 - 30 and 210 + 30
      "line 750,450 860,450 c223 w1 s0",
      "line 750,390 860,390 c223 w1 s0",
      "line 750,270 860,270 c223 w1 s0",
      "line 750,210 860,210 c223 w1 s0",
      "line 850,160 850,500 c223 w1 s0",
      "text 910,420 \"h1\" c32 a90",
      "text 910,240 \"h2\" c32 a90",
      // strips under the second rib from each end: 200 + 108 + 30 .. + 90
      "line 338,620 398,620 c192 w3 s0",
      "line 602,620 662,620 c192 w3 s0",
  }));
  EXPECT_EQ(model().gstate.angle, 0.0f);
  EXPECT_EQ(model().gstate.pen_width, 3);
  EXPECT_FLOAT_EQ(model().gstate.char_width, 0.04f);
  EXPECT_FLOAT_EQ(model().gstate.char_height, 0.09f);
}

// Called again, the holes take the outline fill the first call left.
TEST_F(SfigbhTest, HolesKeepTheFillInForce) {
  SFIGBH(416, 30, 120, 600, 30, 20, 4, 0, 100.0f, 1.0f);
  SFIGBH(416, 30, 120, 600, 30, 20, 4, 0, 100.0f, 1.0f);
  EXPECT_EQ(describe(ops()[8]), "circle 302,700 r30 c223 f0.2.2 w2 s0");
}

// Two holes: G = (600 - 120)/3 = 160; the detail to its break, 3 G + 2 D =
// 600, held to 380: s = 0.6333, the slab 380 wide from 310, 76 deep from 662,
// a = 12.67, G = 101.33, D = 38. One strip under the middle rib (500 -/+ 19,
// 20 under the soffit). No holes: G = 600, 3 G = 1800 held to 380: s =
// 0.2111, the slab 25.33 deep from 687.33, one bottom bar at 500, 4.22 above
// the soffit; no rib, no strip. A's0 = 0: no top bars.
TEST_F(SfigbhTest, HoleCounts) {
  SFIGBH(416, 30, 120, 600, 30, 20, 2, 0, 0.0f, 1.0f);
  EXPECT_EQ(in_colour(192), std::vector<std::string>{"line 481,642 519,642 c192 w3 s0"});
  // ribs at 310 + 50.67 + 139.33 i
  EXPECT_EQ(bars(), (std::vector<std::string>{"360.67,674.67", "500,674.67", "639.33,674.67"}));
  EXPECT_EQ(drawn(DrawKind::Circle).size(), 2u + 3u + 1u);

  save("n2");
  SFIGBH(416, 30, 120, 600, 30, 20, 0, 0, 0.0f, 1.0f);
  EXPECT_EQ(bars(), std::vector<std::string>{"500,691.56"});
  EXPECT_TRUE(in_colour(192).empty());
}

// b'f = 1200: s = min(1000/1400, 390/(600 + 120/3)) = 0.609375, so that the
// slab with its keys (H/3 beyond each end) stays clear of the height label;
// the slab line from 500 - 390 = 110 to 890, while the detail and the
// dimension lines keep their places.
TEST_F(SfigbhTest, WideSlabIsScaledTheDetailIsNot) {
  SFIGBH(416, 30, 120, 1200, 30, 20, 8, 0, 0.0f, 1.0f);
  const auto d = drawn();
  // key 120 x 0.609375 / 3 = 24.375; y0 = 700 - 1.5 x 24.375 = 663.44
  EXPECT_EQ(d[0], "line 110,663.44 890,663.44 c223 w2 s0");
  EXPECT_EQ(drawn(DrawKind::Integer)[0], "int 500,900 1200 c32 a0");
  const auto lines = drawn(DrawKind::Line);
  // detail: 350 + (240 + 120) x 0.609375 = 569.38
  EXPECT_EQ(lines[8], "line 350,450 569.38,450 c223 w2 s0");
  EXPECT_EQ(lines[18], "line 750,450 860,450 c223 w1 s0");
}

// Horizontal: m = 200 - 3 = 197 from 100 - 50 = 50; the zig-zag 100 up and
// down in steps of 40; ends 64 beyond x2.
TEST_F(SfigbhTest, BreakLineHorizontal) {
  qov::preview::set_up(223);
  WAVELINE0(100.0f, 300.0f, 500.0f, 300.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "line 50,300 247,300 c223 w2 s0",
                         "line 247,300 287,400 c223 w2 s0",
                         "line 287,400 327,200 c223 w2 s0",
                         "line 327,200 367,300 c223 w2 s0",
                         "line 367,300 564,300 c223 w2 s0",
                     }));
}

// Vertical: m = 100 - 3 = 97 from 100 - 50 = 50; 75 either side in steps of
// 30; ends 34 beyond y2. A slanting segment draws nothing, a point both.
TEST_F(SfigbhTest, BreakLineVerticalSlantAndPoint) {
  qov::preview::set_up(223);
  WAVELINE0(400.0f, 100.0f, 400.0f, 300.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "line 400,50 400,147 c223 w2 s0",
                         "line 400,147 325,177 c223 w2 s0",
                         "line 325,177 475,207 c223 w2 s0",
                         "line 475,207 400,237 c223 w2 s0",
                         "line 400,237 400,334 c223 w2 s0",
                     }));
  save("vertical");
  qov::preview::set_up(223);
  WAVELINE0(100.0f, 100.0f, 300.0f, 300.0f);
  EXPECT_TRUE(ops().empty());
  WAVELINE0(100.0f, 100.0f, 100.0f, 100.0f);
  EXPECT_EQ(ops().size(), 10u);
}

// The default slab of 520, b'f = 1200, h = 180: the slab and its keys end
// short of the turned height label at x = 951 (its half height of text,
// about 40 units, included), and the label says 180.
TEST_F(SfigbhTest, TheHeightLabelStandsClearOfTheSlab) {
  SFIGBH(520, 30, 180, 1200, 30, 20, 8, 0, 100.0f, 1.0f);
  float right = 0;
  bool labelled = false;
  for (const auto& op : ops()) {
    if (op.kind == DrawKind::Line && op.state.colour == 223 && op.y[0] > 550.0f)
      right = std::max({right, op.x[0], op.x[1]});
    if (op.kind == DrawKind::Integer && op.value == 180) labelled = op.x[0] == 951.0f;
  }
  EXPECT_TRUE(labelled);
  EXPECT_LE(right, 951.0f - 40.0f);
}
