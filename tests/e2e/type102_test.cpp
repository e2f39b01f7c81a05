// Type 102 end to end: the flexural capacity of a beam enlarged on its
// tension side for given added bars (GB50367-2013 5.2). Each case enters the
// beam into dialog 102 (field 1019 holds the added bars), presses "计算" and
// compares the result file, the status line and key book lines with values
// worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C20 fc 9.6, C30 fc 14.3;
// HPB300 fy 270, Es 2.1e5; HRB335 fy 300, Es 2.0e5; HRB400 fy 360, Es 2.0e5.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::beams;

namespace {

const char* const kResult = "增大梁正截面复核.OUT";

struct Beam {
  int b = 200, h01 = 400, h = 500, bf = 600, hf = 80, a = 40, ap = 0;
  int c0 = 30, s0 = 335, ss = 400;
  double Asp0 = 0, As0 = 942, M0k = 50, As = 628;
  bool seismic = false;
  int labc = 3;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(102);
  s.set(1029, "L2").set(1059, x.b).set(1086, x.h01).set(1089, x.h).set(1119, x.bf);
  s.set(1090, x.hf).set(1057, x.a).set(1042, x.ap);
  s.set(1007, x.Asp0).set(1015, x.As0).set(1017, x.M0k).set(1019, x.As);
  s.choose(1035, c13_item(x.c0)).choose(1036, bar_item(x.s0)).choose(1037, bar_item(x.ss));
  s.check(1060, x.seismic).choose(1040, x.labc);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L2", 102);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// T section 200 x h01 400, b'f 600, h'f 80, enlarged to h 500 (a 40, h0 460),
// C30, existing 942 mm2 HRB335, added 628 mm2 HRB400, M0k = 50 kN*m.
//   eps_s0 = 50e6 / (0.85 x 400 x 942 x 2e5) = 0.00078
//   eps_s1 = (1.6 x 460 / 400 - 0.6) x 0.000780574 = 0.00097
//   xi_b = 0.8 / (1 + 0.490909 + 0.000967912 / 0.0033) = 0.8 / 1.784216 = 0.4484
//   N = 300 x 942 + 0.9 x 360 x 628 = 282600 + 203472 = 486072
//   x = 486072 / (14.3 x 600) = 56.65 <= h'f: the zone stays in the flange
//   xi_b0 (HRB335, C30) = 0.8 / (1 + 300 / 660) = 0.550; x / h01 = 0.142: fy0
//   Mu = 282600 x (400 - 28.33) + 203472 x (460 - 28.33) = 105.04e6 + 87.83e6 = 192.9 kN*m
//   x / h0 = 56.65 / 460 = 0.123
TEST(Type102, FlangedBeamWithStrainLag) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " Fy0=300.; F\"y0=300.; Fy=360.MPa, Es0=200000.MPa, Mok=  50.00kN·m; 后配As=   628.00mm^2",
      " 非抗震设计",
      " b=  200mm, h01=  400mm, h=  500mm, a= 40mm, a\"=  0mm, b\"f= 600mm, h\"f= 80mm",
      " 一、原梁承载力",
      " 二、加固梁承载力复核",
      " ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.4484",
      " x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0]/(α1×Fc×b\"f)=   56.7mm",
      " x/h01=   56.7/  400.0=0.142≤ξb0=0.550",
      " 4、计算截面受弯承载力Mu",
      " Mu=Fy0×As0×(h01-0.5x)+αs×Fy×As×(h0-0.5x)",
      " =   192.9kN·m",  // F8.1
      " 加固后x/h0=   56.7/  460.0= 0.123",
  });
  // The formula is followed by its values line and the result, each record whole.
  const auto lines = lines_of(s.file(kResult));
  const auto formula = std::find(lines.begin(), lines.end(), " Mu=Fy0×As0×(h01-0.5x)+αs×Fy×As×(h0-0.5x)");
  ASSERT_LT(formula + 2, lines.end());
  EXPECT_EQ(formula[1], " =300.×    942.0×( 400-  56.7/2)+0.9×360.×  628.0×( 460-  56.7/2)");
  EXPECT_EQ(formula[2], " =   192.9kN·m");
  EXPECT_EQ(r.statuses().back(), "x=56.7mm, 加固后梁Mu=192.9kN·m,x/h0=0.123");
  expect_in_order(s.book("L2", 102), {
      R"({增大截面法加固梁正截面承载力复核                                      }\\)",
      R"(\hspace{4em}\=\ 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}=  50.00kN\bullet m$\\)",
      R"(\>后配受拉钢筋截面积$A_s=    628.0mm^2$\\)",
      R"(二、加固梁承载力复核\\[9pt])",
      R"(由GB50367-2013式(5.2.4-3)\\[7pt])",
      R"(3、计算截面受压区高度$x$\\[7pt])",
      R"($M_u=f_{y0}A_{s0}(h_{01}-x/2)+\alpha_sf_yA_s(h_0-x/2)$\\[9pt])",
      R"($=   192.9kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A flanged beam whose depth passes the limit: b 200, b'f 400, h'f 80, C20,
// existing 1964 mm2 HPB300 (fy0 270, Es0 2.1e5), added 2000 mm2 HRB400, no M0k.
//   xi_b = 0.8 / 1.490909 = 0.537; xi_b h0 = 0.53659 x 460 = 246.83
//   N = 270 x 1964 + 0.9 x 360 x 2000 = 530280 + 648000 = 1178280
//   x = 1178280 / (9.6 x 400) = 306.8 > h'f: x = (1178280 - 9.6 x 200 x 80) / (9.6 x 200)
//     = 1024680 / 1920 = 533.7 with the existing bars at yield
//   x / h01 = 1.334 > 0.576: they do not yield; x found again from the forces
//   with sigma_s0 = 0.0033 x 2.1e5 x (0.8 x 400 / x - 1) = 221760 / x - 693
//   (GB50367-2013 5.2.3, GB50010-2010 6.2.8-1; it took x = 533.7 with the
//   bars at yield and then held sigma_s0 to -270):
//     1920 x + 153600 = 648000 + 1964 (221760 / x - 693)
//     1920 x^2 + 866652 x - 435536640 = 0: x = (-866652 + 2023860) / 3840 = 301.4
//   sigma_s0 = 221760 / 301.36 - 693 = 42.9 MPa
//   x = 301.4 > 246.83: over-reinforced, no capacity.
TEST(Type102, FlangedBeamIsLimitedToTheBalancedDepth) {
  Session s;
  Beam x;
  x.bf = 400, x.c0 = 20, x.s0 = 300, x.As0 = 1964, x.M0k = 0, x.As = 2000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x>h\"f, 重新计算x",
      " x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc×b)=  533.7mm",
      " x/h01=  533.7/  400.0=1.334>ξb0=0.576, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
      "由α1×Fc×[b×x+(b\"f-b)×h\"f]=σs0×As0+αs×Fy×As-F\"y0×A\"s0重新求得x=  301.4mm",
      " x/h01=  301.4/  400.0=0.753>ξb0=0.576",
      " σs0=(0.8×h01/x-1)×0.0033×Es0=(0.8×  400.0/  301.4-1)×0.0033×  210000.=  42.9MPa",
  });
  EXPECT_EQ(lines_of(result).back(), " x>ξb×h0=0.537× 460=   246.83mm, 不满足要求！");
  EXPECT_EQ(r.statuses().back(), "x>ξb×h0=0.537×h0=246.83mm,不满足要求！");
  expect_in_order(s.book("L2", 102), {
      R"($x/h_{01}=  533.7/  400.0=1.334> \xi_{b0}=0.576$,\ 原受拉钢筋未屈服，$\sigma_{s0}$按平截面假定(GB50010-2010式6.2.8-1)，由\\[9pt])",
      R"($\alpha_1f_c[bx+(b^,_f-b)h^,_f]=\sigma_{s0}A_{s0}+\alpha_sf_yA_s-f^,_{y0}A^,_{s0}$\ 重新求得$x=  301.4mm$\\[9pt])",
  });
  expect_typesets(s);
}

// A flanged beam whose zone leaves the flange within the limit: the section of
// the first case with 1500 mm2 added and no M0k.
//   xi_b = 0.8 / (1 + 0.9 x 360 / (0.0033 x 2e5)) = 0.537; xi_b h0 = 246.8
//   N = 300 x 942 + 0.9 x 360 x 1500 = 282600 + 486000 = 768600
//   x = 768600 / (14.3 x 600) = 89.6 > h'f 80:
//   x = (768600 - 14.3 x 400 x 80) / (14.3 x 200) = 311000 / 2860 = 108.74
//   x / h01 = 0.272 <= 0.550: fy0
//   Mu = 486000 x (460 - 54.37) + 282600 x (400 - 54.37) + 457600 x (54.37 - 40)
//      = 197.14e6 + 97.67e6 + 6.58e6 = 301.39 kN*m
TEST(Type102, FlangedBeamWhoseZoneReachesTheWeb) {
  Session s;
  Beam x;
  x.M0k = 0, x.As = 1500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x>h\"f, 重新计算x",
      " x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc×b)=  108.7mm",
      " 4、计算截面受弯承载力Mu",
      // (the four terms the value holds, with their numbers: the compression
      // bars' term 0, the flange overhang's 14.3 x 400 x 80 x 14.37 = 6.58e6)
      " Mu=αs×Fy×As(h0-0.5x)+Fy0×As0(h01-0.5x)+F\"y0×A\"s0(0.5x-a\")+α1×Fc×(b\"f-b)×h\"f×(0.5x-0.5h\"f)",
      " =0.9×360.× 1500.0×( 460-0.5× 108.7)+300.×    942.0×( 400-0.5× 108.7)+300.×      0.0×(0.5× 108.7-  0)"
      "+1.00×14.3×( 600- 200)×  80×(0.5× 108.7-0.5×  80)",
      " =   301.39kN·m",  // F9.2
      " 加固后x/h0=  108.7/  460.0= 0.236",
  });
  EXPECT_EQ(r.statuses().back(), "x=108.7mm, 加固后梁Mu=301.4kN·m,x/h0=0.236");
  expect_in_order(s.book("L2", 102), {
      R"($x>h^,_f$\\[9pt])",
      R"(\indent$+\alpha_1f_{c0}(b^,_f-b)h^,_f(0.5x-0.5h^,_f)$\\[9pt])",
      R"(\indent$= 301.39kN\bullet m$\\[9pt])",  // F7.2
  });
  expect_typesets(s);
}

// Rectangular, seismic class A (gamma_Ra 0.6375; the existing concrete at
// the older code's flexural strength in every in-plane line, GB50023-2009
// appendix E): b 250, h01 450, h 550 (a 40, h0 510), C25 (older code fcm
// 13.5), existing 1017 mm2 HRB400 (fy0 360), added 509 mm2 HRB400, no M0k.
//   xi_b = 0.537; N = 360 x 1017 + 0.9 x 360 x 509 = 366120 + 164916 = 531036
//   x = 531036 / (13.5 x 250) = 157.3; xi_b0 (HRB400, C25) = 0.8 / (1 + 360 / 660) = 0.518,
//   x / h01 = 0.350: fy0
//   Mu = [0.9 x 360 x 509 x (510 - 78.67) + 366120 x (450 - 78.67)] / 0.6375
//      = (71.13e6 + 135.95e6) / 0.6375 = 324.8 kN*m
//   (the older axial fc 12.5 here, fcm 13.5 in the existing beam's lines,
//   gave x 169.9 and 319.6)
TEST(Type102, SeismicClassADividesByGammaRa) {
  Session s;
  Beam x;
  x.b = 250, x.h01 = 450, x.h = 550, x.bf = 0, x.hf = 0, x.c0 = 25, x.s0 = 400;
  x.As0 = 1017, x.M0k = 0, x.As = 509, x.seismic = true, x.labc = 1;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计：A类建筑, γRa= 0.6375",
      " 既有混凝土C25,Fcm= 13.5,α10=1.00,既有钢筋:As0= 1017.0mm^2; A\"s0=    0.0mm^2",
      " x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)=  157.3mm",
      " x/h01=  157.3/  450.0=0.350≤ξb0=0.518",
  });
  EXPECT_EQ(r.statuses().back(), "x=157.3mm, 加固后梁Mu=324.8kN·m,x/h0=0.309");
  expect_in_order(s.book("L2", 102), {R"(\hspace{2em} 2、混凝土抗压强度$f_{cm}=13.5N/mm^2$,\ $f_c=13.5N/mm^2$\\)"});
  expect_typesets(s);
}

// A zone past the limit depth and shallower than 2a' is refused by the limit
// (GB50367-2013 5.2.3), never taken about the compression bars with every
// tension bar at yield (6.2.14), which such a zone does not give. Rectangle
// b 200, h01 250 enlarged to h 300 (a 40, h0 260), a' 60 (2a' 120), C30
// (fc 14.3), existing 1256 mm2 HRB335 below and 402 mm2 above, added 226 mm2
// HRB400, M0k = 60 kN*m:
//   eps_s0 = 60e6 / (0.85 x 250 x 1256 x 2e5) = 0.0011240
//   eps_s1 = (1.6 x 260 / 250 - 0.6) x 0.0011240 = 1.064 x 0.0011240 = 0.0011960
//   xi_b = 0.8 / (1 + 0.490909 + 0.0011960 / 0.0033) = 0.8 / 1.853321 = 0.4317
//   xi_b h0 = 0.431658 x 260 = 112.23
//   N = 300 x 1256 + 0.9 x 360 x 226 - 300 x 402 = 376800 + 73224 - 120600 = 329424
//   x = 329424 / (14.3 x 200) = 115.2: x / h01 = 0.461 <= xi_b0 0.550 (fy0)
//   x = 115.2 > xi_b h0 = 112.23: refused. (The branch below 2a' it took
//   before gave Mu = 376800 x (250 - 60) + 73224 x (260 - 60) = 86.24 kN*m.)
// (xi_b 0.4317 to the places the limit's 0.01 mm need: 0.432 x 260 =
// 112.32 where 0.4317 x 260 = 112.24 gives the printed 112.23)
TEST(Type102, ZoneBeyondTheLimitAndBelowTwiceCoverIsRefused) {
  Session s;
  Beam x;
  x.h01 = 250, x.h = 300, x.bf = 0, x.hf = 0, x.ap = 60, x.Asp0 = 402, x.As0 = 1256, x.M0k = 60, x.As = 226;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.4317",
      " x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)=  115.2mm",
      " x/h01=  115.2/  250.0=0.461≤ξb0=0.550",
  });
  EXPECT_EQ(lines_of(result).back(), " x>ξb×h0=0.4317× 260=   112.23mm, 不满足要求！");
  EXPECT_EQ(result.find("对受压钢筋合力点取矩"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x>ξb×h0=0.4317×h0=112.23mm,不满足要求！");
  expect_typesets(s);
}

// The book's moment of a rectangular beam is printed in kN·m, the unit of
// its numbers (N·mm / 10^6). Rectangle b 250, h01 520 enlarged to h 580
// (a 40, h0 540), a' 40, C25 (fc 11.9), existing 1600 mm2 HRB400 below and
// 400 mm2 above, added 160 mm2 HRB400, no M0k (eps_s1 = 0):
//   x = (360 x 1600 + 0.9 x 360 x 160 - 360 x 400) / (11.9 x 250)
//     = (576000 + 51840 - 144000) / 2975 = 162.6 > 2a' = 80
//   x / h01 = 0.313 <= 0.518; xi_b = 0.8 / (1 + 360 / 660) = 0.518, x / h0 = 0.301
//   Mu = 51840 x (540 - 81.32) + 576000 x (520 - 81.32) + 144000 x (81.32 - 40)
//      = 23.78e6 + 252.68e6 + 5.95e6 = 282.41e6 N·mm = 282.41 kN·m
TEST(Type102, RectangularBeamPrintsItsMomentInKilonewtonMetres) {
  Session s;
  Beam x;
  x.b = 250, x.h01 = 520, x.h = 580, x.bf = 0, x.hf = 0, x.ap = 40, x.c0 = 25, x.s0 = 400;
  x.Asp0 = 400, x.As0 = 1600, x.M0k = 0, x.As = 160;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L2", 102), {
      R"($M_u=0.9f_yA_s(h_0-x/2)+f_{y0}A_{s0}(h_{01}-x/2)+f^,_{y0}A^,_{s0}(x/2-a^,)$\\[9pt])",
      R"(\indent$=0.9\times360.\times  160.0\times( 540- 162.6/2)+360.\times   1600.0\times( 520- 162.6/2)$\\[9pt])",
      R"(\indent$+360.\times    400.0\times(  162.6/2- 40)=      282.41kN\bullet m$\\[9pt])",
  });
  expect_typesets(s);
}

// A member of the whole range: the initial strain of the new bars, eps_s1
// = 1.96242, puts xi_b far below its usual half:
//   xi_b = 0.8/(1 + 0.9 x 435/(0.0033 x 200000) + 1.96242/0.0033)
//        = 0.8/(1 + 0.59318 + 594.67) = 0.8/596.27 = 0.0013417
//   xi_b h0 = 0.0013417 x 9917 = 13.305 mm (13.31)
// At the three places it had, "0.001 x 9917 = 13.31" gives 9.92 (34 % off);
// xi_b is printed to the places the limit's line needs (0.001342 x 9917 =
// 13.308), in its own statement as well: one value under one name.
TEST(Type102, ASmallBalancedDepthFactorIsPrintedToThePlacesItsLimitNeeds) {
  Session s;
  const Outcome r = s.run_script(
      "open 102\nset 1029 M1\nchoose 1037 5\nchoose 1040 3\nchoose 1035 5\ncheck 1060 0\nchoose 1036 2\n"
      "set 1057 82\nset 1042 2\nset 1119 701\nset 1089 9999\nset 1019 173.7\nset 1059 238\nset 1090 89\n"
      "set 1086 1075\nset 1015 37210.3\nset 1007 63923.8\nset 1017 989538.5\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.001342"});
  expect_in_order(s.book("M1", 102), {
      R"($\xi_b=\frac{0.8}{1+\frac{0.9f_y}{0.0033E_s}+\frac{\epsilon_{s1}}{0.0033}}=\frac{0.8}{1+\frac{0.9\times435.}{0.0033\times 200000.}+\frac{ 1.96242}{0.0033}}=0.001342$\\[9pt])",
      R"($x\leq \xi_bh_0=0.001342\times9917=  13.31mm$,\ 满足要求！\\[9pt])",
  });
  const auto tex = s.typeset("M1", 102);
  EXPECT_TRUE(tex.ok) << tex.message;
}
