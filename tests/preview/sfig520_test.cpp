// SFIG520: rectangular column wrapped with fibre sheet, unscaled.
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

// Kind 1: straight sides between the corner arcs of radius 30, strokes in the
// background colour over the arcs' radii, then the wrap.
TEST_F(Sfig520Test, RoundedCorners) {
  SFIG520(507, 400, 500, 30, 1);
  std::vector<std::string> expected = {
      "line 300,280 300,720 c160 w2 s0",
      "line 700,280 700,720 c160 w2 s0",
      "line 330,750 670,750 c160 w2 s0",
      "line 330,250 670,250 c160 w2 s0",
      "arc 670,720 r30 a0+90 c160 w2 s0",
      "arc 670,280 r30 a270+90 c160 w2 s0",
      "arc 330,280 r30 a180+90 c160 w2 s0",
      "arc 330,720 r30 a90+90 c160 w2 s0",
      "line 670,719 698,719 c0 w3 s0",
      "line 670,720 670,750 c0 w3 s0",
      "line 670,280 698,280 c0 w3 s0",
      "line 670,280 670,250 c0 w3 s0",
      "line 302,280 330,280 c0 w3 s0",
      "line 330,280 330,252 c0 w3 s0",
      "line 302,720 330,720 c0 w3 s0",
      "line 330,720 330,748 c0 w3 s0",
  };
  const auto wrapped = wrap(3);
  expected.insert(expected.end(), wrapped.begin(), wrapped.end());
  EXPECT_EQ(drawn(), expected);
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
// xl = 300 - 19.11 + 8.91 - 3 + 1217.5 = 1504.31.
TEST_F(Sfig520Test, ArchedFaces) {
  SFIG520(507, 400, 500, 30, 2);
  std::vector<std::string> expected = {"rect 300,250 700,750 c110 f0.2.2 w2 s0"};
  const auto wrapped = wrap(2);
  expected.insert(expected.end(), wrapped.begin(), wrapped.end());
  const std::vector<std::string> arcs = {
      "arc 500,-160.41 r965 a78.58+22.84 c160 w2 s0",
      // strokes from 750 + 45 - 965.0 = -170.0 to 700 - 8.91 and 300 + 8.91 - 8
      "line 500,-170 691.09,741.09 c0 w6 s0",
      "line 500,-170 300.91,741.09 c0 w6 s0",
      "arc 500,1160.41 r965 a258.58+22.84 c160 w2 s0",
      "line 500,1170 308.91,258.91 c0 w6 s0",
      "line 500,1170 686.09,258.91 c0 w6 s0",
      "arc -510.31,500 r1217.5 a-11.42+22.84 c160 w2 s0",
      // to xr + Rh = 707.2 at 250 + 8.91 + 5 and 750 - 8.91 - 6
      "line -510.31,500 707.2,263.91 c0 w6 s0",
      "line -510.31,500 707.2,735.09 c0 w6 s0",
      "arc 1504.31,500 r1217.5 a168.58+22.84 c160 w2 s0",
      "line 1504.31,500 286.8,263.91 c0 w6 s0",
      "line 1504.31,500 286.8,735.09 c0 w6 s0",
  };
  expected.insert(expected.end(), arcs.begin(), arcs.end());
  EXPECT_EQ(drawn(), expected);
  // the left arc's strokes leave the thick pen in force
  EXPECT_EQ(model().gstate.pen_width, 6);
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

// One unit per millimetre: a 1200 wide column starts at x = -100.
TEST_F(Sfig520Test, NoScaling) {
  SFIG520(507, 1200, 500, 30, 1);
  EXPECT_EQ(drawn()[0], "line -100,280 -100,720 c160 w2 s0");
  EXPECT_EQ(drawn()[1], "line 1100,280 1100,720 c160 w2 s0");
}

// A face whose chord vanishes, 297 = 0.594 x 500, has no arc (its radius
// would be 0/0); a section of no height has no top and bottom arcs (their
// centres are placed by r b / h). What is drawn stays finite.
TEST_F(Sfig520Test, FacesWithoutAnArc) {
  struct Case {
    int b, h, r;
    std::vector<std::string> arcs;
  };
  const Case cases[] = {
      // the width's chord vanishes; the sides keep theirs: Lh = 501 - 297 = 204,
      // Rh = 2.525 x 204 = 515.1, xr = 648.5 + 0 - 148.5 - 50 - 515.1 = -65.1,
      // xl = 351.5 - 0 + 148.5 - 50 + 515.1 = 965.1
      {297, 501, 500, {"arc -65.1,500 r515.1 a-11.42+22.84 c160 w2 s0",
                       "arc 965.1,500 r515.1 a168.58+22.84 c160 w2 s0"}},
      {297, 297, 500, {}},
      // no height: only the side arcs, on the chord -17.82 (Rh = 2.525 x -17.82 =
      // -45.0): xr = 700 + 19.11 - 8.91 - 3 + 45.0 = 752.19,
      // xl = 300 - 19.11 + 8.91 - 3 - 45.0 = 241.81
      {400, 0, 30, {"arc 752.19,500 r-45 a-11.42+22.84 c160 w2 s0",
                    "arc 241.81,500 r-45 a168.58+22.84 c160 w2 s0"}},
  };
  for (const Case& c : cases) {
    SFIG520(507, c.b, c.h, c.r, 2);
    save(std::to_string(c.b) + "x" + std::to_string(c.h));
    SCOPED_TRACE(c.b * 1000 + c.h);
    EXPECT_TRUE(all_finite());
    EXPECT_EQ(drawn(DrawKind::Arc), c.arcs);
    EXPECT_EQ(drawn(DrawKind::Line).size(), 8u + 2u * c.arcs.size());
  }
}
