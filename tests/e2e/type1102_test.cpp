// Type 1102 end to end: the flexural check of a beam strengthened with
// prestressed high-strength wire ropes (JGJ/T325-2014 4.2.5), entered into
// dialog 124 as a user would; the book's lines are compared with values
// worked out by hand, and the book is typeset.
#include <gtest/gtest.h>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// The dialog's beam (250 x 500, a 40: h0 460; existing concrete fc0 8.64,
// HPB300 fy 270; no ropes) with As = 2 mm2: a depth of a quarter of a mm,
// printed in Mu's line to the places that line needs.
//   x = 270 x 2 / (1.00 x 8.64 x 250) = 540 / 2160 = 0.25 mm
//   Mu = 2160 x 0.25 x (460 - 0.125) = 540 x 459.875 = 248332 N mm = 0.25 kN m
//   Mu moves 2160 x 459.75 = 0.993 kN m a mm of x: shown "0.3" the line's
//   numbers gave 0.30 kN m; 0.25 is held at two places.
TEST(Type1102, AShallowDepthIsPrintedToThePlacesMuNeeds) {
  Session s;
  s.open(1102).set(1029, "L1102").set(1007, 2.0).calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.book("L1102", 1102), {
      R"($M_u=\alpha_1f_{c0}bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])",
      R"(\indent$=1.00\times 8.64\times 250\times    0.25\times(  460.0-   0.25/2)+270.\times    0.0\times(  460.0-  0)$\\[9pt])",
      R"(\indent$=     0.25kN\bullet m$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "x=0.3mm,Mu=0.25kN·m");
  auto tex = s.typeset("L1102", 1102);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A T section (b'f 600, h 600) in C50 (fc0 23.1) with As = 21.42 mm2 of
// HRB400 (fy 360) and ropes both sides and bottom (fr 1204.1, Ar 96.64):
//   x = (360 x 21.42 + 1204.1 x 96.64)/(1.00 x 23.1 x 600)
//     = (7711.9 + 116362)/13860 = 8.952 mm, within the flange;
//   Mu = 13860 x 8.952 x (562.3 - 4.476) = 69.21 kN m; the depth printed
//   "9.0" inside Mu's line gave 13860 x 9.0 x 557.8 = 69.58: it is printed
//   to the places the moment needs, 8.95.
TEST(Type1102, TSectionMomentTakesTheDepthToThePlacesItNeeds) {
  Session s;
  const Outcome r = s.run_script(
      "open 1102\nset 1029 L1102T\nchoose 1035 24\nchoose 1036 5\ncheck 1060 0\nchoose 1037 3\nchoose 1040 2\n"
      "set 1090 300\nset 1120 600\nset 1042 40\nset 1057 0\nset 1059 600\nset 1121 100\nset 1015 0\n"
      "set 1086 4\nset 1089 2\nset 1119 50\nchoose 1035 18\nchoose 1036 4\nset 1007 21.421999\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  // (f'_y, a_s = a_0 = 40, a'_s = 0 and alpha_1 = 1.00 (C50) stated before
  // the formulas take them; the ropes' centroid with the one f_r)
  expect_in_order(s.book("L1102T", 1102), {
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"($a_s= 40mm$,\ $a^,_s=  0mm$,\ $\alpha_1=1.00$\\[9pt])",
      R"(受拉钢筋合力点至梁底$a_0= 40mm$\\[9pt])",
      R"($a=\frac{f_yA_sa_0+f_rA_{rc}a_c+f_rA_{rd}\times0}{f_yA_s+f_rA_{rc}+f_rA_{rd}}$\\[9pt])",
      R"($M_u=\alpha_1f_{c0}b^,_fx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])",
      R"(\indent$=1.00\times23.1\times 600\times    8.95\times(  562.3-   8.95/2)+360.\times    0.0\times(  562.3-  0)$\\[9pt])",
      R"(\indent$=    69.21kN\bullet m$\\[9pt])",
  });
}
