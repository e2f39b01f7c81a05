// SFIG520: rectangular column wrapped with fibre sheet, by the rule of a
// rectangle; arcs drawn as chains of 24 lines.
#include <cmath>

#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

namespace {

class Sfig520Test : public FigureTest {
 protected:
  bool all_finite() const {
    for (const auto& op : ops()) {
      for (float v : op.x)
        if (!std::isfinite(v)) return false;
      for (float v : op.y)
        if (!std::isfinite(v)) return false;
      if (!std::isfinite(op.radius) || !std::isfinite(op.start) || !std::isfinite(op.sweep)) return false;
    }
    return true;
  }
};

// The wrap of a 400 x 500 section (x 300..700, y 250..750) with r = 30: 20
// outside the faces, from 25 short of the corner radius; corner strokes. It
// takes the pen in force: 3 after the corner strokes of kind 1, else 2.
std::vector<std::string> wrap(int pen) {
  std::vector<std::string> r;
  for (const char* points : {"280,255 280,745", "720,255 720,745", "305,770 695,770", "305,230 695,230",
                             "685,765 715,735", "685,235 715,265", "290,260 310,240", "290,740 310,760"})
    r.push_back(std::string("line ") + points + " c192 w" + std::to_string(pen) + " s2");
  return r;
}

}  // namespace

// The chain of 24 lines of an arc, in colour 160 with pen 2: its ends, and
// every point at the radius from the centre.
void expect_arc(const std::vector<qov::tk::DrawOp>& ops, std::size_t from, float xc, float yc, float r,
                const std::string& first, const std::string& last) {
  ASSERT_GE(ops.size(), from + 24);
  EXPECT_EQ(point(ops[from].x[0], ops[from].y[0]), first);
  EXPECT_EQ(point(ops[from + 23].x[1], ops[from + 23].y[1]), last);
  for (std::size_t i = from; i < from + 24; ++i) {
    EXPECT_EQ(ops[i].kind, DrawKind::Line);
    EXPECT_EQ(ops[i].state.colour, 160);
    EXPECT_NEAR(std::hypot(ops[i].x[1] - xc, ops[i].y[1] - yc), std::fabs(r), 0.01f * std::fabs(r));
    if (i > from) EXPECT_EQ(point(ops[i].x[0], ops[i].y[0]), point(ops[i - 1].x[1], ops[i - 1].y[1]));
  }
}

// Kind 1: straight sides between the corner arcs of radius 30, then the wrap;
// nothing in the background colour, no sector of an arc.
TEST_F(Sfig520Test, RoundedCorners) {
  SFIG520(507, 400, 500, 30, 1);
  const auto d = drawn();
  ASSERT_EQ(d.size(), 4u + 4u * 24u + 8u);
  EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 4), (std::vector<std::string>{
                                                                   "line 300,280 300,720 c160 w2 s0",
                                                                   "line 700,280 700,720 c160 w2 s0",
                                                                   "line 330,750 670,750 c160 w2 s0",
                                                                   "line 330,250 670,250 c160 w2 s0",
                                                               }));
  expect_arc(ops(), 4, 670, 720, 30, "700,720", "670,750");
  expect_arc(ops(), 28, 670, 280, 30, "670,250", "700,280");
  expect_arc(ops(), 52, 330, 280, 30, "300,280", "330,250");
  expect_arc(ops(), 76, 330, 720, 30, "330,750", "300,720");
  EXPECT_EQ(std::vector<std::string>(d.end() - 8, d.end()), wrap(2));
  EXPECT_EQ(model().gstate.pen_width, 2);
  EXPECT_EQ(model().gstate.colour, 160);
  EXPECT_EQ(model().gstate.line_style, 0);
}

// Kind 2, same section. Width: Lb = 400 - 0.594 x 30 = 382.18, fb = 19.109,
// Rb = (4 fb^2 + Lb^2)/(8 fb) = 965.0, theta = acos(191.09/965.0) = 78.58 deg,
// phi = 4 atan(0.1) = 22.84 deg. Height: Lh = 482.18, Rh = 1217.5, same angles.
// Top centre 750 + 19.11 - 8.91 + 1.85 x 30 x 400/500 - 965.0 = -160.41;
// bottom 250 - 19.11 + 8.91 - 44.4 + 965.0 = 1160.41;
// right xr = 700 + 19.11 - 8.91 - 3 - 1217.5 = -510.31, left
// xl = 300 - 19.11 + 8.91 - 3 + 1217.5 = 1504.31. The top arc runs from
// (500 + 965.0 cos 78.58, -160.41 + 965.0 sin 78.58) = (691.09, 785.49) to
// (308.91, 785.49), 35.5 beyond the top face at its middle; the right one
// from (-510.31 + 1217.5 cos 11.42, 500 - 1217.5 sin 11.42) = (683.09, 258.91).
TEST_F(Sfig520Test, ArchedFaces) {
  SFIG520(507, 400, 500, 30, 2);
  std::vector<std::string> expected = {"rect 300,250 700,750 c110 f0.2.2 w2 s0"};
  const auto wrapped = wrap(2);
  expected.insert(expected.end(), wrapped.begin(), wrapped.end());
  const auto d = drawn();
  ASSERT_EQ(d.size(), 9u + 4u * 24u);
  EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 9), expected);
  expect_arc(ops(), 9, 500, -160.41f, 965.0f, "691.09,785.49", "308.91,785.49");
  expect_arc(ops(), 33, 500, 1160.41f, 965.0f, "308.91,214.51", "691.09,214.51");
  expect_arc(ops(), 57, -510.31f, 500, 1217.5f, "683.09,258.91", "683.09,741.09");
  expect_arc(ops(), 81, 1504.31f, 500, 1217.5f, "310.91,741.09", "310.91,258.91");
  EXPECT_TRUE(drawn(DrawKind::Arc).empty());
  EXPECT_EQ(model().gstate.pen_width, 2);
  EXPECT_EQ(model().gstate.colour, 160);
}

// Kind 0 draws as kind 2; any other kind only the set-up and colour 160.
TEST_F(Sfig520Test, Kinds) {
  SFIG520(507, 400, 500, 30, 2);
  save("kind2");
  const auto two = drawn();
  SFIG520(507, 400, 500, 30, 0);
  save("kind0");
  EXPECT_EQ(drawn(), two);
  for (int kind : {3, -1}) {
    SFIG520(507, 400, 500, 30, kind);
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(model().gstate.colour, 160);
    EXPECT_EQ(model().gstate.fill_style, 0);
  }
}

// A 1200 wide column is drawn at 600/1300 = 0.4615, from x = 500 - 600 x
// 0.4615 = 223.08, y = 500 - 250 x 0.4615 = 384.62; the corner radius 13.85.
TEST_F(Sfig520Test, Scaled) {
  SFIG520(507, 1200, 500, 30, 1);
  EXPECT_EQ(drawn()[0], "line 223.08,398.46 223.08,601.54 c160 w2 s0");
  EXPECT_EQ(drawn()[1], "line 776.92,398.46 776.92,601.54 c160 w2 s0");
}

// A radius beyond a tenth of the shorter side is drawn as that tenth, so
// that no chord vanishes (its arc's radius would be 0/0): a 297 x 501 column
// with r = 500 has its four arcs. A section of no height has none: no top and
// bottom arcs (placed by r b / h), and the sides' chord is 0. What is drawn
// stays finite.
TEST_F(Sfig520Test, FacesWithoutAnArc) {
  struct Case {
    int b, h, r;
    std::size_t arcs;
  };
  const Case cases[] = {
      {297, 501, 500, 4},
      {297, 297, 500, 4},
      {400, 0, 30, 0},
  };
  for (const Case& c : cases) {
    SFIG520(507, c.b, c.h, c.r, 2);
    save(std::to_string(c.b) + "x" + std::to_string(c.h));
    SCOPED_TRACE(c.b * 1000 + c.h);
    EXPECT_TRUE(all_finite());
    EXPECT_EQ(drawn(DrawKind::Line).size(), 8u + 24u * c.arcs);
  }
}
