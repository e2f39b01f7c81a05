// Type 513 end to end: the tensile capacity of a large-eccentricity tension
// member with fibre sheet on its tension face, for a given e0 and Af, by
// GB50367-2013 (10.7.3-1) and (10.7.3-2) (dialog 119).
//
// The member of type 512: C30 fc 14.3, alpha_1 1.0; HRB400 fy = f'y 360,
// xi_b 0.518; sheet kind 1 for an ordinary member ff 2300; 300 x 500,
// a = a' = 40 (h0 460), As0 = 1256, A's0 = 628.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维大偏拉复核.OUT";

// e0 in 1015, Af in 1017, A's0 in 1019.
Outcome check513(Session& s, double e0, double Af, bool seismic) {
  s.open(513).set(1029, "Z513").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 4).choose(1051, 1).choose(1040, 3);
  s.set(1007, 1256.0).set(1019, 628.0).set(1015, e0).set(1017, Af).check(1103, seismic);
  s.calculate();
  return s.run();
}

}  // namespace

// The design of type 512 checked: e0 = 500 with its Af = 223.2.
//   e = 500 - 250 + 40 = 290; A = 14.3 x 300 / 2 = 2145; B = -4290 x (290 + 460) = -3217500
//   C = 360 x 1256 x 290 + 2300 x 223.2 x 250 - 360 x 628 x (420 + 290)
//     = 131126400 + 128340000 - 160516800 = 98949600
//   B' = -1500, C' = 46130.3; x = (1500 - sqrt(1500^2 - 4 x 46130.3)) / 2 = 31.4 < 2a' = 80
//   e' = 500 + 250 - 40 = 710
//   x = (360 x 1256 x (710 - 420) + 2300 x 223.2 x (710 - 460) - 360 x 628 x 710) / (4290 x 710)
//     = 98949600 / 3045900 = 32.5
//   Nu = (360 x 1256 x 420 + 2300 x 223.2 x 460) / 710 = 426052800 / 710 = 600.07 kN >= 600
TEST(Type513, CompressionBarsNotYielding) {
  Session s;
  Outcome r = check513(s, 500.0, 223.2, false);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 一般构件, 纤维品种编号= 1",
      " 既有混凝土C30; Fy0=360.MPa; Lo=   4000mm",
      " 既有纵向钢筋面积As0=  1256.0mm^2, A’s0=   628.0mm^2, 偏心距e0=   500.00mm, Af=   223.20mm^2",
      " 一般构件, 纤维品种编号= 1",
      " Ac=  150000. mm^2",
      " 偏心距e=e0-h/2+a=    500.0- 500/2+  40=    290.0mm",
      " x=[-B1-√(B1^2-4C1)]/2=   31.4mm",
      " x≤ξb×h0=0.518×  460.0=  238.1mm",
      " x＜2a\", 以上的求解方程的在不适合范围，以下重新求x",
      " 偏心距e\"=e0+h/2-a=    500.0+ 500/2-  40=    710.0mm",
      " x={Fy0×As0(e\"-h0+a\")+Ff×Af(e\"-h+a\")-F\"y0×A\"s0×e\"}/{α1×Fc×b×e\"}",
      " x=   32.5mm",
      " Nu=[Fy0×As0(h0-a\")+Ff×Af(h-a\")]/e\"=   600.07kN",
      " 大偏心受拉, 受拉承载力Nu=   600.07kN",
  });
  EXPECT_EQ(lines_of(result).back(), " 大偏心受拉, 受拉承载力Nu=   600.07kN");
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 受拉承载力Nu=600.07kN");
  const std::string book = s.book("Z513", 513);
  expect_in_order(book, {
      R"(\>碳纤维截面积$ A_f= 223.20mm^2$\\)",
      R"(\>偏心距$e_0=   500.00mm$\\)",
      R"(一般构件,\ 纤维品种编号= 1\\[9pt])",
      R"($A=\alpha_1f_cb/2=1.00\times14.3\times 300/2=   2145.0$\\[9pt])",
      R"($B=-\alpha_1f_cb(e+h_0)=-1.00\times14.3\times 300\times(  290.0+ 460)=     -3217500.0$\\[9pt])",
      R"($C=f_{y0}A_{s0}e+f_fA_f(e-a)-f^,_{y0}A^,_{s0}(h_0-a^,+e)$\\[9pt])",
      R"($=  360.\times 1256.0\times  290.00+    2300.\times  223.20\times(    290.0- 40)$\\[9pt])",
      R"($-   360.\times   628.0\times( 460- 40+  290.00)=      98949600.$\\[9pt])",
      R"($x<2a^,$,\ 以上的求解方程的在不适合范围，以下重新求$x$\\[9pt])",
      R"($x=\frac{f_{y0}A_{s0}(e^,-h_0+a^,)+f_fA_f(e^,-h+a^,)-f^,_{y0}A^,_{s0}e^,}{\alpha_1f_cbe^,}$\\[9pt])",
      R"($=[  360.\times 1256.0\times(  460.0- 40)+    2300.\times 223.20\times(  500- 40)]/  710.0$\\[9pt])",
  });
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("Z513", 513);
  EXPECT_TRUE(tex.ok) << tex.message;
}

namespace {

struct Case {
  const char* what;
  double e0, Af;
  bool seismic;
  std::vector<std::string> result;  // in order
  std::string status;
  std::vector<std::string> book;    // in order
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Type513Branch : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Type513Branch, ResultStatusAndBook) {
  const Case& c = GetParam();
  Session s;
  Outcome r = check513(s, c.e0, c.Af, c.seismic);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, c.result);
  EXPECT_EQ(lines_of(result).back(), c.result.back());
  EXPECT_EQ(r.statuses().back(), c.status);
  const std::string book = s.book("Z513", 513);
  expect_in_order(book, c.book);
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("Z513", 513);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Type513Branch,
    ::testing::Values(
      // e0 1000, Af 500: e = 790; B' = -2 (790 + 460) = -2500
      //   C = 360 x 1256 x 790 + 2300 x 500 x 750 - 360 x 628 x 1210 = 946149600, C' = 441095.4
      //   x = (2500 - sqrt(6250000 - 1764381.5)) / 2 = 191.0, 80 <= x <= 238.1
      //   Nu = 360 x 1256 + 2300 x 500 - 4290 x 191.04 - 360 x 628 = 452160 + 1150000 - 819545 - 226080 = 556.54 kN
      Case{"x at least 2a': force balance", 1000.0, 500.0, false,
       {" x=[-B1-√(B1^2-4C1)]/2=  191.0mm", " x≤ξb×h0=0.518×  460.0=  238.1mm",
        " Nu=Fy0×As0+Ff×Af-α1×Fc×b×x-F\"y0×A\"s0", " 大偏心受拉, 受拉承载力Nu=   556.54kN"},
       "大偏心受拉, 受拉承载力Nu=556.54kN",
       {R"($x>a^,$,\ 有一侧纵筋受压,\ 即为大偏心受拉。\\[9pt])", R"($x$代入GB50367-2013式(10.7.3-1)得\\[9pt])",
        R"($N_u=f_{y0}A_{s0}+f_fA_f-\alpha_1f_c b x-f^,_{y0}A^,_{s0}$\\[9pt])",
        R"($=  360.\times 1256.0+    2300.\times 500.00-1.00\times 14.3\times 300\times  191.0-360.\times  628.0$\\[9pt])"}},
      // Seismic (C class), tension: gamma_Ra = 0.85. gamma_Ra N <= Nu at the
      // entered e0 (GB50011-2010 5.4.2): e0 = 1000 stays, the static check
      // of the case above (x = 191.0, Nu = 556.54 kN, the sheet at its full
      // strength), then NuE = 556.54 / 0.85 = 654.75 kN.
      Case{"seismic: the static capacity over gamma_Ra", 1000.0, 500.0, true,
       {" 偏心距e0=M/N=  1000.00mm不变",
        " 偏心距e=e0-h/2+a=   1000.0- 500/2+  40=    790.0mm", " x=[-B1-√(B1^2-4C1)]/2=  191.0mm",
        " Nu=Fy0×As0+Ff×Af-α1×Fc×b×x-F\"y0×A\"s0", " 大偏心受拉, 受拉承载力Nu=   556.54kN",
        " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   556.54/0.8500=   654.75kN"},
       "大偏心受拉, NuE=Nu/γRa=654.75kN",
       {R"(\>偏心距$e_{0E}=  1000.00mm$\\)",
        R"(偏心距$e_0=M/N=  1000.00mm$不变\\[9pt])",
        R"($C=f_{y0}A_{s0}e+f_fA_f(e-a)-f^,_{y0}A^,_{s0}(h_0-a^,+e)$\\[9pt])",
        R"($N_u=f_{y0}A_{s0}+f_fA_f-\alpha_1f_c b x-f^,_{y0}A^,_{s0}$\\[9pt])",
        R"(抗震设计,\ 按$\gamma_{Ra}N\leq N_u$(GB50011-2010\ 5.4.2):\ $N_{uE}=N_u/\gamma_{Ra}=   556.54/0.8500=   654.75kN$\\[9pt])"}},
      // Af 800: C = 357206400 + 2300 x 800 x 750 - 273556800 = 1463649600, C' = 682354.1
      //   x = (2500 - sqrt(6250000 - 2729416.5)) / 2 = 311.8 > 238.1
      Case{"x above xi_b h0", 1000.0, 800.0, false,
       {" x=[-B1-√(B1^2-4C1)]/2=  311.8mm", " X＞ξb×h0=0.518×  460.0=  238.1mm不符合要求"},
       "X＞ξb×h0=0.518×  460.0=238.1mm不符合要求",
       {R"($x>\xi_bh_0=0.518\times  460.0=  238.1mm$不符合要求\\[9pt])"}},
      // e0E 220 > h/2 - a = 210 passes the dialog and gamma_Ra leaves it as
      // entered: a large eccentricity (it was 0.85 x 220 = 187, small, under
      // the eccentricity scaled by gamma_Ra). Af 100: e = 10, e' = 430; the
      // depth x = -125.1 < 2a': moments about the compression bars,
      //   Nu = [360 x 1256 x 420 + 2300 x 100 x 460] / 430 = 687.69 kN,
      //   NuE = 687.69 / 0.85 = 809.05 kN.
      Case{"seismic e0 kept as entered", 220.0, 100.0, true,
       {" 偏心距e0=M/N=   220.00mm不变", " 偏心距e\"=e0+h/2-a=    220.0+ 500/2-  40=    430.0mm",
        " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   687.69/0.8500=   809.05kN"},
       "大偏心受拉, NuE=Nu/γRa=809.05kN",
       {R"(偏心距$e_0=M/N=   220.00mm$不变\\[9pt])"}}));

// Af 3000: C' = 2451584.9 and B'^2 - 4 C' = 6250000 - 9806339.6 < 0: no depth
// of the compression zone balances the moments; the check stops with the
// radicand instead of printing NaN.
TEST(Type513, NegativeRadicandStops) {
  Session s;
  Outcome r = check513(s, 1000.0, 3000.0, false);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  const std::string last = lines_of(result).back();
  EXPECT_EQ(last.rfind(" 根号下小于零(=-3556", 0), 0u) << result;
  EXPECT_NE(last.find(")，求解失败！"), std::string::npos) << last;
  EXPECT_EQ(r.statuses().back().rfind("根号下小于零(=-3556", 0), 0u) << r.statuses().back();
  EXPECT_EQ(result.find("NaN"), std::string::npos);
  EXPECT_EQ(result.find("nan"), std::string::npos);
  auto tex = s.typeset("Z513", 513);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic appraisal of a class-B building (GB50023-2009): the existing
// concrete at the older code's flexural compressive strength fcm = 16.5
// (C30) in the depth of the compression zone and in Nu. e0 1000, Af 500
// (the force-balance case above at fc 14.3: x 191.0, Nu 556.54):
//   A = 16.5 x 300 / 2 = 2475; B = -4950 x (790 + 460) = -6187500; B' = -2500
//   C = 946149600 (no concrete in it), C' = 946149600 / 2475 = 382282.7
//   x = (2500 - sqrt(6250000 - 1529130.7)) / 2 = (2500 - 2172.76) / 2 = 163.6, 80 <= x <= 238.1
//   Nu = 452160 + 1150000 - 4950 x 163.622 - 226080 = 566.15 kN
//   NuE = 566.15 / 0.85 = 666.06 kN (gamma_Ra 0.85 of a tension member)
TEST(Type513, ClassBAppraisalTakesTheOlderCodesFcm) {
  Session s;
  s.open(513).set(1029, "Z513").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 4).choose(1051, 1).choose(1040, 2);
  s.set(1007, 1256.0).set(1019, 628.0).set(1015, 1000.0).set(1017, 500.0).check(1103, true);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有混凝土C30; Fcm=16.5; Fy0=360.MPa; Lo=   4000mm",
      " x=[-B1-√(B1^2-4C1)]/2=  163.6mm",
      " x≤ξb×h0=0.518×  460.0=  238.1mm",
      " Nu=Fy0×As0+Ff×Af-α1×Fcm×b×x-F\"y0×A\"s0",
      " 大偏心受拉, 受拉承载力Nu=   566.15kN",
      " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   566.15/0.8500=   666.06kN",
  });
  EXPECT_EQ(result.find("14.3"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, NuE=Nu/γRa=666.06kN");
  const std::string book = s.book("Z513", 513);
  expect_in_order(book, {
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      R"(抗震A类或B类建筑,\ 以下取$f_c=f_{cm}=16.5N/mm^2$\\[9pt])",
      R"($A=\alpha_1f_{cm}b/2=1.00\times16.5\times 300/2=   2475.0$\\[9pt])",
      R"($B=-\alpha_1f_{cm}b(e+h_0)=-1.00\times16.5\times 300\times(  790.0+ 460)=     -6187500.0$\\[9pt])",
      R"($x=[-B_1-\sqrt{B^2_1-4\times C_1}]/2=  163.6mm$\\[9pt])",
      R"($N_u=f_{y0}A_{s0}+f_fA_f-\alpha_1f_{cm} b x-f^,_{y0}A^,_{s0}$\\[9pt])",
      R"($=  360.\times 1256.0+    2300.\times 500.00-1.00\times 16.5\times 300\times  163.6-360.\times  628.0$\\[9pt])",
  });
  EXPECT_EQ(book.find("14.3"), std::string::npos) << "today's fc in a class-B book";
  EXPECT_EQ(book.find("原混凝土抗压强度"), std::string::npos) << "fcm labelled the axial strength";
  auto tex = s.typeset("Z513", 513);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A member of metres wide, 9999 x 500 (a = a' = 40, h0 460), As0 = A's0 =
// 942, e0 500, with the sheets its design 512 asks at N 36626.36 kN, Af =
// 25124.4 mm2: the check prints the area in full where it stopped at the
// 9999.99 its records gave it, and gives the capacity.
//   e = 290; A = 14.3 x 9999 / 2 = 71492.85; B' = -(290 + 460) x 2 = -1500
//   C = 360 x 942 x 290 + 2300 x 25124.4 x 250 - 360 x 942 x 710
//     = 98344800 + 14446530000 - 240775200 = 14304099600; C' = C/A = 200077.35
//   x = (1500 - sqrt(1500^2 - 4 x 200077.35)) / 2 = (1500 - 1204.031) / 2 = 147.98
//     (80 <= x <= 0.518 x 460 = 238.1)
//   Nu = 360 x 942 + 2300 x 25124.4 - 14.3 x 9999 x 147.98 - 360 x 942
//      = 57786120 - 21159667 = 36626.45 kN
TEST(Type513, SheetAreaOfAMemberOfMetresInFull) {
  Session s;
  s.open(513).set(1029, "Z513").set(1086, 9999).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 4).choose(1051, 1).choose(1040, 3);
  s.set(1007, 942.0).set(1019, 942.0).set(1015, 500.0).set(1017, 25124.4).check(1103, false);
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有纵向钢筋面积As0=   942.0mm^2, A’s0=   942.0mm^2, 偏心距e0=   500.00mm, Af= 25124.40mm^2",
      " x=[-B1-√(B1^2-4C1)]/2=  148.0mm",
      " 大偏心受拉, 受拉承载力Nu= 36626.45kN",
  });
  EXPECT_EQ(result.find("超出输出范围"), std::string::npos) << result;
  auto tex = s.typeset("Z513", 513);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The grade-500 design of type 512 checked (e0 1000, Af 378.6): the bars
// A's0 in compression at f'y0 = 400 (GB50010-2010 4.2.3), fy0 435 in
// tension; e = 790.
//   A = 2145, B = -4290 x 1250 = -5362500; B1 = -2500
//   C = 435 x 1256 x 790 + 2300 x 378.6 x 750 - 400 x 628 x 1210
//     = 431624400 + 653085000 - 303952000 = 780757400; C1 = 363989.5
//   x = (2500 - sqrt(2500^2 - 4 x 363990.6)) / 2 = 155.2 (149.6 at 435)
//   Nu = 435 x 1256 + 2300 x 378.6 - 4290 x 155.235 - 400 x 628
//      = 546360 + 870780 - 665958 - 251200 = 499982 N: the design's 500 kN
//        (502.23 kN at 435, above the N it was designed for)
TEST(Type513, GradeFiveHundredBarsInCompressionAt400) {
  Session s;
  s.open(513).set(1029, "Z513").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 5).choose(1051, 1).choose(1040, 3);
  s.set(1007, 1256.0).set(1019, 628.0).set(1015, 1000.0).set(1017, 378.6).check(1103, false);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 受拉承载力Nu=499.98kN");
  const std::string book = s.book("Z513", 513);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($-   400.\times   628.0\times( 460- 40+  790.00)=     780757376.$\\[9pt])",
      R"($x=[-B_1-\sqrt{B^2_1-4\times C_1}]/2=  155.2mm$\\[9pt])",
      R"($=  435.\times 1256.0+    2300.\times 378.60-1.00\times 14.3\times 300\times  155.2-400.\times  628.0$\\[9pt])",
  });
  int named = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, named)) ADD_FAILURE() << f.what << " | " << f.line;
  int substituted = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, substituted))
    ADD_FAILURE() << f.what << " | " << f.line;
  auto tex = s.typeset("Z513", 513);
  EXPECT_TRUE(tex.ok) << tex.message;
}
