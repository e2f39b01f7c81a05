// BPUTFIGJ and FIGJZ: beam-column joints in the tall frame.
#include <cmath>

#include "preview/bputfig1.h"
#include "preview/figure_test.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

namespace {

class JointTest : public FigureTest {
 protected:
  float k = 0, xl = 0, yb = 0;
  // The figure of each joint type: 901 a strand mesh on a plane joint, 902
  // crossing strands, 903 bonded steel, the others the bare space joint.
  static JointWork work_of(int code) {
    switch (code) {
      case 901: return {.added = JointWork::StrandMesh, .plane = true};
      case 902: return {.added = JointWork::CrossedStrands};
      case 903: return {.added = JointWork::BondedSteel};
      default: return {};
    }
  }
  void draw(int code, int bc, int hc, int bb, int hb, int e0, int one_sided) {
    BPUTFIGJ(work_of(code), bc, hc, bb, hb, e0, one_sided, k, xl, yb);
  }
  // describe() of the operations whose text contains `part`.
  std::vector<std::string> with(const std::string& part) const {
    std::vector<std::string> r;
    for (const auto& d : drawn())
      if (d.find(part) != std::string::npos) r.push_back(d);
    return r;
  }
};

}  // namespace

// Code 901, bc = 400, hc = 500, bb = 250, hb = 600, e0 = 0, beams both sides.
// k = 1000 / (max(800, 500) + 1000) = 0.55556: bc' = 222.22, hc' = 277.78,
// bb' = 138.89, hb' = 333.33.
// Plan: xL = 500 - 138.89 = 361.11, xR = 638.89, yB = 1400 - 111.11 = 1288.89,
// yT = 1511.11; beam faces 1400 -/+ 69.44 = 1330.56, 1469.44.
// Elevation: soffit 620 - 333.33 = 286.67, column foot 500 - 333.33 = 166.67.
TEST_F(JointTest, PlaneJointWithStrandMesh) {
  draw(901, 400, 500, 250, 600, 0, 0);
  EXPECT_NEAR(k, 0.555556f, 1e-6f);
  EXPECT_NEAR(xl, 361.111f, 1e-3f);
  EXPECT_NEAR(yb, 1288.889f, 1e-3f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
      "rect 361.11,1288.89 638.89,1511.11 c110 f0.2.2 w2 s0",
      // beams in plan: 361.11 - 240 = 121.11, 638.89 + 250 = 888.89
      "line 121.11,1330.56 361.11,1330.56 c110 w2 s0",
      "line 121.11,1469.44 361.11,1469.44 c110 w2 s0",
      "line 121.11,1310.56 121.11,1489.44 c110 w2 s0",
      "line 638.89,1330.56 888.89,1330.56 c110 w2 s0",
      "line 638.89,1469.44 888.89,1469.44 c110 w2 s0",
      "line 888.89,1310.56 888.89,1489.44 c110 w2 s0",
      // column in elevation
      "line 331.11,750 668.89,750 c110 w2 s0",
      "line 361.11,750 361.11,166.67 c110 w2 s0",
      "line 638.89,750 638.89,166.67 c110 w2 s0",
      "line 341.11,166.67 658.89,166.67 c110 w2 s0",
      // mesh around the column and along the beams, 10 outside
      "line 351.11,1521.11 648.89,1521.11 c160 w2 s0",
      "line 351.11,1278.89 648.89,1278.89 c160 w2 s0",
      "line 161.11,1479.44 351.11,1479.44 c160 w2 s0",
      "line 351.11,1479.44 351.11,1521.11 c160 w2 s0",
      "line 648.89,1479.44 838.89,1479.44 c160 w2 s0",
      "line 648.89,1479.44 648.89,1521.11 c160 w2 s0",
      "line 648.89,1320.56 838.89,1320.56 c160 w2 s0",
      "line 648.89,1320.56 648.89,1278.89 c160 w2 s0",
      "line 161.11,1320.56 351.11,1320.56 c160 w2 s0",
      "line 351.11,1320.56 351.11,1278.89 c160 w2 s0",
      // horizontal strands at 620 - f x 333.33, f = 0.83 ... 0.15
      "line 161.11,343.33 838.89,343.33 c160 w2 s0",
      "line 161.11,400 838.89,400 c160 w2 s0",
      "line 161.11,456.67 838.89,456.67 c160 w2 s0",
      "line 161.11,513.33 838.89,513.33 c160 w2 s0",
      "line 161.11,570 838.89,570 c160 w2 s0",
      // on the column, steps 0.17 x 333.33 = 56.67: 625 up, 614 - 333.33 down
      "line 361.11,625 638.89,625 c160 w2 s0",
      "line 361.11,681.67 638.89,681.67 c160 w2 s0",
      "line 361.11,738.33 638.89,738.33 c160 w2 s0",
      "line 361.11,280.67 638.89,280.67 c160 w2 s0",
      "line 361.11,224 638.89,224 c160 w2 s0",
      "line 361.11,167.33 638.89,167.33 c160 w2 s0",
      // vertical strands on the beams, 361.11 - 10 - 56.67 i, 638.89 + 10 + 56.67 i
      "line 351.11,620 351.11,286.67 c160 w2 s0",
      "line 294.44,620 294.44,286.67 c160 w2 s0",
      "line 237.78,620 237.78,286.67 c160 w2 s0",
      "line 181.11,620 181.11,286.67 c160 w2 s0",
      "line 124.44,620 124.44,286.67 c160 w2 s0",
      "line 648.89,620 648.89,286.67 c160 w2 s0",
      "line 705.56,620 705.56,286.67 c160 w2 s0",
      "line 762.22,620 762.22,286.67 c160 w2 s0",
      "line 818.89,620 818.89,286.67 c160 w2 s0",
      "line 875.56,620 875.56,286.67 c160 w2 s0",
      // slanting strands, steps 0.17 x 277.78 = 47.22, from 510 - 333.33 = 176.67
      "line 381.11,176.67 371.11,620 c160 w2 s0",
      "line 428.33,176.67 418.33,620 c160 w2 s0",
      "line 475.56,176.67 465.56,620 c160 w2 s0",
      "line 522.78,176.67 512.78,620 c160 w2 s0",
      "line 570,176.67 560,620 c160 w2 s0",
      "line 617.22,176.67 607.22,620 c160 w2 s0",
      // beams in elevation
      "line 121.11,620 361.11,620 c110 w2 s0",
      "line 121.11,286.67 361.11,286.67 c110 w2 s0",
      "line 121.11,650 121.11,256.67 c110 w2 s0",
      "line 638.89,620 888.89,620 c110 w2 s0",
      "line 638.89,286.67 888.89,286.67 c110 w2 s0",
      "line 888.89,650 888.89,256.67 c110 w2 s0",
      // column axis 250 beyond the faces
      "line 111.11,1400 888.89,1400 c32 w1 s3",
      // labels: Hc at 1288.89 - 160 = 1128.89; Bc at 638.89 + 125, over the
      // right beam's face 1469.44 by 67; Hb at 620 - 166.67
      "text 500,1128.89 \"Hc\" c32 a0",
      "text 763.89,1536.44 \"Bc\" c32 a0",
      "text 50,453.33 \"Hb\" c32 a0",
      "text 50,1400 \"Bb\" c32 a0",
  }));
  const auto& s = model().gstate;
  EXPECT_EQ(s.colour, 48);
  EXPECT_EQ(s.fill_style, 1);
  EXPECT_EQ(s.fill_density, 2);
  EXPECT_EQ(s.fill_direction, 1);
  EXPECT_EQ(s.line_style, 0);
  EXPECT_EQ(s.pen_width, 2);
  EXPECT_FLOAT_EQ(s.units[3], 1824.0f);
  // the letters' size left in force
  EXPECT_FLOAT_EQ(s.char_width, 0.02f);
  EXPECT_FLOAT_EQ(s.char_height, 0.04f);
}

// Space joints add the transverse beams in plan (bb'/2 = 69.44 about x = 500,
// end lines 30 wider, 100 long) and end-on in the elevation.
TEST_F(JointTest, SpaceJointsDrawTheTransverseBeams) {
  for (int code : {902, 1206}) {
    draw(code, 400, 500, 250, 600, 0, 0);
    save(std::to_string(code));
    SCOPED_TRACE(code);
    const auto d = drawn();
    ASSERT_GE(d.size(), 7u);
    EXPECT_EQ(d[1], "line 430.56,1511.11 430.56,1611.11 c110 w2 s0");
    EXPECT_EQ(d[2], "line 569.44,1511.11 569.44,1611.11 c110 w2 s0");
    EXPECT_EQ(d[3], "line 400.56,1611.11 599.44,1611.11 c110 w2 s0");
    EXPECT_EQ(d[6], "line 400.56,1188.89 599.44,1188.89 c110 w2 s0");
    EXPECT_EQ(drawn(DrawKind::Rectangle)[1], "rect 430.56,620 569.44,286.67 c110 f0.2.2 w2 s0");
  }
  // 1206: the plain joint
  EXPECT_TRUE(with(" c160 ").empty());
}

// Code 902: short strands 100k..200k beside the faces (55.56, 111.11), and the
// broken diagonals from xL - 55.56 = 305.56 to xR + 55.56 = 694.44.
TEST_F(JointTest, CrossingStrands) {
  draw(902, 400, 500, 250, 600, 0, 1);
  EXPECT_EQ(with(" c160 "), (std::vector<std::string>{
                                "line 250,622 305.56,622 c160 w2 s0",
                                // 616 - 333.33
                                "line 250,282.67 305.56,282.67 c160 w2 s0",
                                "line 694.44,622 750,622 c160 w2 s0",
                                "line 694.44,282.67 750,282.67 c160 w2 s0",
                                "line 305.56,620 694.44,286.67 c160 w2 s2",
                                "line 305.56,286.67 694.44,620 c160 w2 s2",
                            }));
}

// e0 = 100: e0' = 55.56 moves the plan beams to 1386.11..1525 and draws the
// beam axis in colour 192, which the labels keep.
TEST_F(JointTest, EccentricBeams) {
  draw(901, 400, 500, 250, 600, 100, 0);
  const auto d = drawn();
  EXPECT_EQ(d[1], "line 121.11,1386.11 361.11,1386.11 c110 w2 s0");
  EXPECT_EQ(d[2], "line 121.11,1525 361.11,1525 c110 w2 s0");
  EXPECT_EQ(with(" w1 s3"), (std::vector<std::string>{
                                "line 111.11,1400 888.89,1400 c32 w1 s3",
                                "line 111.11,1455.56 888.89,1455.56 c192 w1 s3",
                            }));
  EXPECT_EQ(drawn(DrawKind::Text), (std::vector<std::string>{
                                       "text 500,1128.89 \"Hc\" c192 a0",
                                       "text 763.89,1592 \"Bc\" c192 a0",
                                       "text 50,453.33 \"Hb\" c192 a0",
                                       "text 50,1455.56 \"Bb\" c192 a0",
                                   }));
}

// One beam: the right beam in colour 0 (its elevation lines from xR + 1), the
// plan mesh closed on the column's right face, strands stopping at xR and no
// vertical strands on the right.
TEST_F(JointTest, BeamOnOneSideOnly) {
  draw(901, 400, 500, 250, 600, 0, 1);
  EXPECT_EQ(with(" c0 "), (std::vector<std::string>{
                              "line 638.89,1330.56 888.89,1330.56 c0 w2 s0",
                              "line 638.89,1469.44 888.89,1469.44 c0 w2 s0",
                              "line 888.89,1310.56 888.89,1489.44 c0 w2 s0",
                              "line 639.89,620 888.89,620 c0 w2 s0",
                              "line 639.89,286.67 888.89,286.67 c0 w2 s0",
                              "line 888.89,650 888.89,256.67 c0 w2 s0",
                          }));
  const auto mesh = with(" c160 ");
  ASSERT_EQ(mesh.size(), 2u + 5u + 5u + 6u + 5u + 6u);
  EXPECT_EQ(mesh[4], "line 648.89,1278.89 648.89,1521.11 c160 w2 s0");
  EXPECT_EQ(mesh[7], "line 161.11,343.33 638.89,343.33 c160 w2 s0");
  EXPECT_EQ(mesh[22], "line 124.44,620 124.44,286.67 c160 w2 s0");
  EXPECT_EQ(mesh[23], "line 381.11,176.67 371.11,620 c160 w2 s0");
}

// Code 903: the angles in plan (pen 5), the battens broken (pen 1), steel in
// the elevation; 20k = 11.11, 70k = 38.89, 100k = 55.56.
TEST_F(JointTest, BondedSteel) {
  draw(903, 400, 500, 250, 600, 0, 0);
  const auto steel = with(" c160 ");
  ASSERT_EQ(steel.size(), 8u + 8u + 6u);
  EXPECT_EQ(steel[0], "line 350.11,1520.11 396.11,1520.11 c160 w5 s0");
  EXPECT_EQ(steel[1], "line 352.11,1520.11 352.11,1491.11 c160 w5 s0");
  EXPECT_EQ(steel[7], "line 647.89,1282.89 647.89,1323.89 c160 w5 s0");
  EXPECT_EQ(steel[8], "line 350.11,1536.11 653.89,1536.11 c160 w1 s2");
  EXPECT_EQ(steel[15], "line 668.89,1277.89 668.89,1522.11 c160 w1 s2");
  EXPECT_EQ(steel.back(), "rect 365.22,396.67 627.78,386.67 c160 f0.2.2 w1 s2");
  EXPECT_EQ(drawn(DrawKind::Rectangle), (std::vector<std::string>{
      "rect 361.11,1288.89 638.89,1511.11 c110 f0.2.2 w2 s0",
      "rect 430.56,620 569.44,286.67 c110 f0.2.2 w2 s0",
      // 361.11 - 7; 286.67 - 55.56; 361.11 + (277.78 - 138.89)/2 - 7; 620 + 55.56
      "rect 354.11,231.11 423.56,675.56 c160 f0.2.2 w1 s0",
      // 361.11 + (277.78 + 138.89)/2 + 6; 638.89 + 6
      "rect 575.44,231.11 644.89,675.56 c160 f0.2.2 w1 s0",
      // 354.11 + 11.11; 638.89 - 11.11; 286.67 - 38.89; 286.67 - 5
      "rect 365.22,247.78 627.78,281.67 c160 f0.2.2 w1 s0",
      "rect 365.22,625 627.78,658.89 c160 f0.2.2 w1 s0",
      // 620 - 0.33 x 333.33 = 510, 610 - 110 = 500; 620 - 223.33, 610 - 223.33
      "rect 365.22,510 627.78,500 c160 f0.2.2 w1 s2",
      "rect 365.22,396.67 627.78,386.67 c160 f0.2.2 w1 s2",
  }));
  EXPECT_EQ(model().gstate.pen_width, 1);
}

// bc = 0: the fixed picture; k = 400 / (500 + 1000), xL = 500, yB = 1400.
TEST_F(JointTest, CircularColumnPicture) {
  draw(1206, 0, 500, 250, 600, 100, 1);
  EXPECT_NEAR(k, 400.0f / 1500.0f, 1e-6f);
  EXPECT_EQ(xl, 500.0f);
  EXPECT_EQ(yb, 1400.0f);
  const auto d = drawn();
  ASSERT_EQ(d.size(), 1u + 6u + 6u + 4u + 1u + 6u + 6u + 1u + 2u);
  EXPECT_EQ(d[0], "circle 500,750 r250 c110 f0.2.2 w2 s0");
  EXPECT_EQ(bars(), (std::vector<std::string>{"327,700", "327,800", "500,650", "500,850", "673,700",
                                              "673,800"}));
  EXPECT_EQ(d[1], "circle 500,650 r12 c32 f0.2.2 w2 s0");
  EXPECT_EQ(d[17], "rect 375,380 625,220 c110 f0.2.2 w2 s0");
  EXPECT_EQ(d[24], "line 710,815 900,815 c0 w2 s0");  // one-sided: the right beam absent
  // no second axis whatever e0
  EXPECT_EQ(with(" s3"), std::vector<std::string>{"line 150,750 850,750 c32 w2 s3"});
  EXPECT_EQ(drawn(DrawKind::Text), (std::vector<std::string>{"text 50,300 \"Hb\" c32 a0",
                                                            "text 50,750 \"Bb\" c32 a0"}));
}

// bc = 1, hc = 100: k = min(1000 / (100 + 1000), 450 / hb = 600) = 0.75 and
// bc' = 0.75 < 1; the axis reaches 850 + 0.75, and yB = 1400 - 0.375.
TEST_F(JointTest, WidthBelowOneUnitGivesTheCircularPicture) {
  draw(901, 1, 100, 250, 600, 0, 0);
  EXPECT_NEAR(k, 0.75f, 1e-6f);
  EXPECT_NEAR(yb, 1399.625f, 1e-3f);
  EXPECT_EQ(drawn()[0], "circle 500,750 r250 c110 f0.2.2 w2 s0");
  EXPECT_EQ(with(" s3"), std::vector<std::string>{"line 150,750 850.75,750 c32 w2 s3"});
  EXPECT_TRUE(with(" c160 ").empty());
}

using FigjzTest = JointTest;

// bc = 400, hc = 500, b1 = 600, h1 = 700, bb = 250, hb = 600: k = 0.55556;
// h1'/2 = 194.44, b1'/2 = 166.67, bb'/2 = 69.44, hc'/2 = 138.89,
// bc'/2 = 111.11, hb' = 333.33.
TEST_F(FigjzTest, AddedConcreteAroundTheColumn) {
  draw(904, 400, 500, 250, 600, 0, 0);
  const auto joint = drawn();
  FIGJZ(400, 500, 600, 700, 250, 600, 0, 0);
  const auto d = drawn();
  ASSERT_EQ(d.size(), joint.size() + 6u);
  EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + joint.size()), joint);
  EXPECT_EQ(std::vector<std::string>(d.begin() + joint.size(), d.end()), (std::vector<std::string>{
      "poly 305.56,1566.67 430.56,1566.67 430.56,1511.11 361.11,1511.11 361.11,1469.44 305.56,1469.44 "
      "c160 f2.2.1 w2 s0",
      "poly 569.44,1566.67 694.44,1566.67 694.44,1469.44 638.89,1469.44 638.89,1511.11 569.44,1511.11 "
      "c160 f2.2.1 w2 s0",
      "poly 305.56,1330.56 361.11,1330.56 361.11,1288.89 430.56,1288.89 430.56,1233.33 305.56,1233.33 "
      "c160 f2.2.1 w2 s0",
      "poly 638.89,1330.56 694.44,1330.56 694.44,1233.33 569.44,1233.33 569.44,1288.89 638.89,1288.89 "
      "c160 f2.2.1 w2 s0",
      // 540 - 333.33; 497 - 69.44, 503 + 69.44, 617 - 333.33
      "rect 305.56,700 694.44,206.67 c160 f0.2.2 w2 s0",
      "rect 427.56,623 572.44,283.67 c160 f0.2.2 w2 s0",
  }));
  EXPECT_EQ(model().gstate.colour, 48);
}

// e0 = 100 raises the side edges (the beam faces) by 55.56; the upper and
// lower edges stay.
TEST_F(FigjzTest, EccentricBeamsMoveOnlyTheSideEdges) {
  FIGJZ(400, 500, 600, 700, 250, 600, 100, 0);
  const auto polys = drawn(DrawKind::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  EXPECT_EQ(polys[0],
            "poly 305.56,1566.67 430.56,1566.67 430.56,1511.11 361.11,1511.11 361.11,1525 305.56,1525 "
            "c160 f2.2.1 w2 s0");
  EXPECT_EQ(polys[3],
            "poly 638.89,1386.11 694.44,1386.11 694.44,1233.33 569.44,1233.33 569.44,1288.89 "
            "638.89,1288.89 c160 f2.2.1 w2 s0");
}

TEST_F(FigjzTest, OneSidedChangesOnlyThePlainJoint) {
  FIGJZ(400, 500, 600, 700, 250, 600, 0, 0);
  save("both");
  const auto both = drawn(DrawKind::Polygon);
  FIGJZ(400, 500, 600, 700, 250, 600, 0, 1);
  EXPECT_EQ(drawn(DrawKind::Polygon), both);
  EXPECT_EQ(with(" c0 ").size(), 6u);
}
