// SFIG520: rectangular column wrapped with fibre sheet, by the rule of a
// rectangle; arcs drawn as chains of 24 lines, the sheet round arched faces
// as dashes along its path.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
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

// Kind 2, same section: each face built out into an arc on the chord between
// the points c = 0.297 x 30 = 8.91 inside the corners both ways, rising a
// twentieth of the chord. Width: Lb = 400 - 0.594 x 30 = 382.18, fb = 19.109,
// Rb = (4 fb^2 + Lb^2)/(8 fb) = 965.02, the arc spans 4 atan(0.1) = 22.84 deg.
// Height: Lh = 482.18, fh = 24.109, Rh = 1217.52, the same span. The top
// arc's centre 750 - 8.91 + 19.109 - 965.02 = -204.82 below the middle; the
// bottom's 250 + 8.91 - 19.109 + 965.02 = 1204.82; the left's x = 300 + 8.91
// - 24.109 + 1217.52 = 1502.32, the right's 700 - 8.91 + 24.109 - 1217.52 =
// -502.32. They meet at (691.09, 741.09), (308.91, 741.09), (308.91, 258.91)
// and (691.09, 258.91), counter-clockwise from the top's right end; the top
// rises to 741.09 + 19.11 = 760.20 at its middle. The sheet before them.
TEST_F(Sfig520Test, ArchedFaces) {
  SFIG520(507, 400, 500, 30, 2);
  const auto d = drawn();
  ASSERT_GT(d.size(), 1u + 4u * 24u);
  EXPECT_EQ(d[0], "rect 300,250 700,750 c110 f0.2.2 w2 s0");
  const std::size_t arcs = ops().size() - 4 * 24;
  expect_arc(ops(), arcs, 500, -204.82f, 965.02f, "691.09,741.09", "308.91,741.09");
  expect_arc(ops(), arcs + 24, 1502.32f, 500, 1217.52f, "308.91,741.09", "308.91,258.91");
  expect_arc(ops(), arcs + 48, 500, 1204.82f, 965.02f, "308.91,258.91", "691.09,258.91");
  expect_arc(ops(), arcs + 72, -502.32f, 500, 1217.52f, "691.09,258.91", "691.09,741.09");
  EXPECT_EQ(point(ops()[arcs + 12].x[0], ops()[arcs + 12].y[0]), "500,760.2");
  for (std::size_t i = 1; i < arcs; ++i) {
    EXPECT_EQ(ops()[i].kind, DrawKind::Line);
    EXPECT_EQ(ops()[i].state.colour, 192);
  }
  EXPECT_TRUE(drawn(DrawKind::Arc).empty());
  EXPECT_EQ(model().gstate.pen_width, 2);
  EXPECT_EQ(model().gstate.colour, 160);
  EXPECT_EQ(model().gstate.line_style, 0);
}

namespace {

using Point = std::pair<float, float>;

float distance_to_segment(Point p, Point a, Point b) {
  const float dx = b.first - a.first, dy = b.second - a.second;
  const float l2 = dx * dx + dy * dy;
  float t = l2 > 0 ? ((p.first - a.first) * dx + (p.second - a.second) * dy) / l2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.first - a.first - t * dx, p.second - a.second - t * dy);
}

// Whether p lies inside the closed polygon `ring`.
bool inside(Point p, const std::vector<Point>& ring) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point a = ring[i], b = ring[j];
    if ((a.second > p.second) != (b.second > p.second) &&
        p.first < (b.first - a.first) * (p.second - a.second) / (b.second - a.second) + a.first)
      in = !in;
  }
  return in;
}

}  // namespace

// Arched faces of sections of every shape (a radius beyond a tenth of the
// shorter side is drawn as that tenth; full size up to 600 mm, else 600 /
// (larger side + 100)): the four arcs run round the section as one closed
// line, meeting 0.297 fr inside the corners both ways; the sheet runs outside
// them all round, the gap g = 20 + 1.4142 x 0.297 fr from them everywhere and
// at least 20 from the section's corners, in dashes that leave no side bare;
// everything within the picture.
TEST_F(Sfig520Test, ArchedFacesCloseAndTheSheetRunsRoundThemAtOneGap) {
  struct Case {
    int b, h, r;
    float scale, fr;  // drawn: units per mm, corner radius
  };
  const Case cases[] = {
      {400, 500, 30, 1.0f, 30.0f},    {1200, 500, 200, 600.0f / 1300.0f, 23.08f},
      {300, 300, 0, 1.0f, 0.0f},      {250, 900, 60, 0.6f, 15.0f},
      {297, 501, 500, 1.0f, 29.7f},   {600, 600, 1000, 1.0f, 60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.b) + "x" + std::to_string(c.h) + " r" + std::to_string(c.r));
    SFIG520(507, c.b, c.h, c.r, 2);
    save(std::to_string(c.b) + "x" + std::to_string(c.h) + "r" + std::to_string(c.r));
    EXPECT_TRUE(all_finite());
    const float fb = c.scale * c.b, fh = c.scale * c.h, inset = 0.297f * c.fr;
    const float x0 = 500 - fb / 2, x1 = 500 + fb / 2, y0 = 500 - fh / 2, y1 = 500 + fh / 2;
    const float g = 20.0f + 1.4142f * inset;
    std::vector<Point> outline, sheet;
    for (const auto& op : ops()) {
      if (op.kind != DrawKind::Line) continue;
      for (int e = 0; e < 2; ++e) {
        EXPECT_GE(op.x[e], 0.0f);
        EXPECT_LE(op.x[e], 1000.0f);
        EXPECT_GE(op.y[e], 0.0f);
        EXPECT_LE(op.y[e], 1000.0f);
      }
      if (op.state.colour == 160) {
        // One closed line: each piece starts where the one before ended.
        if (!outline.empty()) {
          EXPECT_NEAR(op.x[0], outline.back().first, 0.01f);
          EXPECT_NEAR(op.y[0], outline.back().second, 0.01f);
        }
        outline.emplace_back(op.x[1], op.y[1]);
      } else if (op.state.colour == 192) {
        sheet.emplace_back(op.x[0], op.y[0]);
        sheet.emplace_back(op.x[1], op.y[1]);
      }
    }
    ASSERT_EQ(outline.size(), 4u * 24u);
    // Closed, and through the four points inside the corners.
    const auto& start = ops()[ops().size() - 96];
    EXPECT_NEAR(outline.back().first, start.x[0], 0.02f);
    EXPECT_NEAR(outline.back().second, start.y[0], 0.02f);
    for (std::size_t k : {23u, 47u, 71u, 95u}) {
      const Point m = outline[k];
      const float cx = m.first < 500 ? x0 + inset : x1 - inset, cy = m.second < 500 ? y0 + inset : y1 - inset;
      EXPECT_NEAR(m.first, cx, 0.05f);
      EXPECT_NEAR(m.second, cy, 0.05f);
    }
    // The sheet: outside the arcs, the gap g from them, clear of the
    // section's corners; dashes in every direction round the middle.
    ASSERT_FALSE(sheet.empty());
    std::vector<bool> directions(36, false);
    for (const Point& p : sheet) {
      float nearest = 1e9f;
      for (std::size_t i = 0; i < outline.size(); ++i)
        nearest = std::min(nearest, distance_to_segment(p, outline[i], outline[(i + 1) % outline.size()]));
      EXPECT_NEAR(nearest, g, 0.5f) << point(p.first, p.second);
      EXPECT_FALSE(inside(p, outline)) << point(p.first, p.second);
      for (float cx : {x0, x1})
        for (float cy : {y0, y1}) EXPECT_GE(std::hypot(p.first - cx, p.second - cy), 19.9f);
      const float angle = std::atan2(p.second - 500, p.first - 500) * 180.0f / 3.14159265f + 180.0f;
      directions[std::min(35, static_cast<int>(angle / 10.0f))] = true;
    }
    for (std::size_t k = 0; k < directions.size(); ++k) EXPECT_TRUE(directions[k]) << "no sheet at " << 10 * k - 180 << " deg";
  }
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
// with r = 500 has its four arcs. A section of no height or no width has
// none, nor a sheet round them. What is drawn stays finite.
TEST_F(Sfig520Test, FacesWithoutAnArc) {
  struct Case {
    int b, h, r;
    std::size_t arcs;
  };
  const Case cases[] = {
      {297, 501, 500, 4},
      {297, 297, 500, 4},
      {400, 0, 30, 0},
      {0, 400, 30, 0},
  };
  for (const Case& c : cases) {
    SFIG520(507, c.b, c.h, c.r, 2);
    save(std::to_string(c.b) + "x" + std::to_string(c.h));
    SCOPED_TRACE(c.b * 1000 + c.h);
    EXPECT_TRUE(all_finite());
    std::size_t arc_lines = 0, sheet_lines = 0;
    for (const auto& op : ops()) {
      if (op.kind != DrawKind::Line) continue;
      if (op.state.colour == 160) ++arc_lines;
      else if (op.state.colour == 192) ++sheet_lines;
    }
    EXPECT_EQ(arc_lines, 24u * c.arcs);
    EXPECT_EQ(sheet_lines > 0, c.arcs > 0);
  }
}
