// Type 512 end to end: fibre sheet on the tension face of a large-
// eccentricity tension member, the sheet area by GB50367-2013 10.7.3
// (dialog 119).
//
// Design values: C30 fc 14.3, alpha_1 1.0; HRB400 fy = f'y 360; sheet kind 1
// (carbon I 3400) for an ordinary member ff 2300. Member 300 x 500, a = a' =
// 40 (h0 460), As0 = 1256, A's0 = 628.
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

const char* const kResult = "粘纤维大偏拉设计.OUT";

struct Tie {
  double N = 600.0, M = 300.0;
  bool seismic = false;
};

Outcome calculate(Session& s, const Tie& x) {
  s.open(512);
  s.set(1029, "Z512").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 4).choose(1051, 1).choose(1040, 3);
  s.set(1007, 1256.0).set(1019, 628.0).set(1015, x.N).set(1017, x.M);
  s.check(1103, x.seismic);
  s.calculate();
  return s.run();
}

}  // namespace

// N 600 kN, M 300 kN*m: e0 = 500 > h/2 - a = 210. The existing member
// carries Zu0 = 267.47 kN < 600 (x < 2a': 360 x 1256 x 420 / 710).
//   e = 500 - 250 + 40 = 290
//   M' = 2 (600000 x 250 + 360 x 1256 x 40 - 360 x 628 x 460) / (14.3 x 300 x 500^2)
//      = 2 x 64089600 / 1.0725e9 = 0.11951; x = 500 (1 - sqrt(0.88049)) = 30.8 < 2a' = 80
//   e' = 500 + 250 - 40 = 710
//   Af = (600000 x 710 - 360 x 1256 x 420) / (2300 x 460) = 236092800 / 1058000 = 223.2 mm2
TEST(Type512, CompressionBarsNotYielding) {
  Session s;
  Outcome r = calculate(s, Tie{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 一般构件, 纤维品种编号= 1",
      " 非抗震设计",
      " 既有混凝土C30; Fy0=360.MPa; Lo=   4000mm",
      " 既有纵向钢筋面积As0=  1256.0mm^2, A’s0=   628.0mm^2, 轴心拉力N=   600.00kN, M=   300.00kN·m",
      " 一般构件, 纤维品种编号= 1",
      " 矩形单向偏心受拉构件承载力复核",
      " Ac=  150000. mm^2; N=    600.00 kN",
      " 偏心距e=e0-h/2+a=    500.0- 500/2+  40=    290.0mm",
      " x=   30.8mm<2a\"= 80mm",
      " 依照GB50010-2010第6.2.23条",
      " 偏心距e\"=e0+h/2-a=    500.0+ 500/2-  40=    710.0mm",
      " Af=[Ne″-Fy0×As0×(h0-a″)]/[Ff×(h-a)]",  // plain text: ″, not the TeX prime
      " 大偏心受拉, 需纤维复合材截面积Af=    223.2mm^2",
  });
  EXPECT_EQ(lines_of(result).back(), " 大偏心受拉, 需纤维复合材截面积Af=    223.2mm^2");
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 需纤维复合材截面积Af=223.2mm^2");
  const std::string book = s.book("Z512", 512);
  expect_in_order(book, {
      R"(\>纵向钢筋合力点至砼近边距离：\ $a=a^,= 40mm$\\)",
      R"(\>纵筋强度等级：  \ HRB400\\)",
      R"(\>纵向受拉钢筋截面积： \ $A_{s0}=  1256.0mm^2$\\)",
      R"(\>纵向受压钢筋截面积： \ $A^,_{s0}=   628.0mm^2$\\)",
      R"(\>轴向拉力$N=   600.00kN$\\)",
      R"(\>弯矩设计值$ M=      300.00kN\bullet m$\\)",
      R"(一般构件,\ 纤维品种编号= 1\\[9pt])",
      R"(一、计算原柱拉弯承载力\\[9pt])",
      R"(二、柱拉弯承载力加固设计\\[9pt])",
      R"($e_0=\frac{M}{N}=\frac{      300.00\times10^6}{  600000.}= 500.0mm$\\[9pt])",
      R"($=   30.8mm<2a^,= 80mm$\\[9pt])",
      R"(依照GB50010-2010第6.2.23条\\[9pt])",
      R"(\indent$=\frac{   600000.\times  710.0-360.\times 1256.0\times(  460.0- 40)}{  2300.\times(  500- 40)}=  223.2mm^2$\\[9pt])",
  });
  EXPECT_EQ(book.find("GB500010"), std::string::npos);
  EXPECT_EQ(book.find("压弯"), std::string::npos);
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("Z512", 512);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing concrete has one name in the design's coefficients and in the
// formulas that use it: C30 fc0 = 14.3 N/mm2 (GB50010-2010 table 4.1.4-1),
// f_{c0} in "五、计算系数" as in the depth's formula below it and in the
// existing column's capacity before it.
TEST(Type512, ExistingConcreteNamedAsItsFormulasNameIt) {
  Session s;
  ASSERT_EQ(calculate(s, Tie{}).status, 0);
  const std::string book = s.book("Z512", 512);
  expect_in_order(book, {
      R"(五、计算系数\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=14.3N/mm^2$\\)",
      // (the depth h0 = 500 - 40 = 460 stated before the capacity's
      // formulas substitute it)
      R"(\hspace{2em}3、系数$\alpha_1=1.00$,\ 钢筋合力点至砼近边距离$a_s= 40mm,\ a^,_s= 40mm,\ a^,= 40mm$\\)",
      R"(\hspace{2em}4、相对界限受压区高度$\xi_b=0.518$,\ 截面有效高度$h_0=h-a_s= 500- 40= 460mm$\\)",
      R"(六、计算\\)",
  });
  // (the depth's formula: x = h[1 - sqrt(1 - 2 (...) / (alpha_1 f_{c0} b h^2))])
  EXPECT_NE(book.find(R"(}{\alpha_1f_{c0}bh^2}}]$\\[9pt])"), std::string::npos);
  EXPECT_EQ(book.find(R"(原混凝土抗压强度$f_{c}=)"), std::string::npos);
  // The existing column's capacity names it so too, as its numbers take it:
  //   c = 2 (360 x 1256 x 290 - 360 x 628 x 710) / (1.00 x 14.3 x 300 x 460^2)
  //     = 2 (131126400 - 160516800) / 907764000 = -0.0648
  expect_in_order(book, {
      R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-c},\ c=\frac{2(f_{y0}A_{s0}e-f^,_{y0}A^,_{s0}e^,)}{\alpha_1f_{c0}bh^2_0}$\\[9pt])",
      R"(\indent$c=\frac{2(360.\times 1256.0\times  290.0-360.\times  628.0\times  710.0)}{1.00\times14.3\times 300\times 460^2}=  -0.0648$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"(\alpha_1f_cb)"), std::string::npos);
}

// The other outcomes, each worked by hand:
namespace {

struct Case {
  const char* what;
  Tie tie;
  std::vector<std::string> result;  // in order
  std::string status;
  std::vector<std::string> book;    // in order
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Type512Branch : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Type512Branch, ResultStatusAndBook) {
  const Case& c = GetParam();
  Session s;
  Outcome r = calculate(s, c.tie);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, c.result);
  EXPECT_EQ(lines_of(result).back(), c.result.back());
  EXPECT_EQ(r.statuses().back(), c.status);
  const std::string book = s.book("Z512", 512);
  expect_in_order(book, c.book);
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("Z512", 512);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Type512Branch,
    ::testing::Values(
      // M 600: e0 = 1000, e = 790;
      //   M' = 2 (600000 x 750 + 18086400 - 103996800) / 1.0725e9 = 0.67896, x = 500 (1 - sqrt(0.32105)) = 216.7
      //   Af = (600000 x 790 - 4290 x 216.70 x (460 - 108.35) - 360 x 628 x 420) / (2300 x 40)
      //      = (474000000 - 326904597 - 94953600) / 92000 = 566.8 mm2
      Case{"x at least 2a': moments about the tension bars",
       {600.0, 600.0, false},
       {" x=  216.7mm", " Af=[Ne-α1×fc0×b×x×(h0-x/2)-F\"y0×A\"s0(h0-a\")]/(Ff×a)",
        " 大偏心受拉, 需纤维复合材截面积Af=    566.8mm^2"},
       "大偏心受拉, 需纤维复合材截面积Af=566.8mm^2",
       {R"($=  216.7mm$\\[9pt])", R"($A_f=\frac{Ne-\alpha_1f_{c0}bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,)}{f_fa}$\\[9pt])", R"(\begin{small})",
        R"(\indent$=\frac{   600000.\times  790.0-1.00\times 14.3\times 300\times  216.70\times(  460.0-  216.70/2)-360.\times  628.0\times(  460.0- 40)}{  2300.\times 40}$\\[9pt])",
        R"(\indent$=  566.8mm^2$\\[9pt])"}},
      // Seismic (C class), a member in tension: gamma_Ra = 0.85. gamma_Ra S <= R
      // (GB50011-2010 5.4.2): N 600 and M 600 times 0.85 together, 510 and 510:
      //   e0 = 1000, e = 790 (the existing member carries 156.95 kN < 510)
      //   M' = 2 (510000 x 750 + 18086400 - 103996800) / 1.0725e9 = 0.55308,
      //   x = 500 (1 - sqrt(0.44692)) = 165.7
      //   Af = (510000 x 790 - 4290 x 165.74 x (460 - 82.87) - 94953600) / (2300 x 40)
      //      = (402900000 - 268150000 - 94953600) / 92000 = 432.6 mm2
      Case{"seismic: gamma_Ra on N and M together",
       {600.0, 600.0, true},
       {" 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8500×   600.00=   510.00kN",
        " 偏心距e=e0-h/2+a=   1000.0- 500/2+  40=    790.0mm", " x=  165.7mm",
        " Af=[Ne-α1×fc0×b×x×(h0-x/2)-F\"y0×A\"s0(h0-a\")]/(Ff×a)",
        " 大偏心受拉, 需纤维复合材截面积Af=    432.6mm^2"},
       "大偏心受拉, 需纤维复合材截面积Af=432.6mm^2",
       {R"(取$M=\gamma_{Ra}M=0.8500\times   600.00=   510.00kN\bullet m$\\[9pt])",
        R"($e_0=\frac{M}{N}=\frac{      510.00\times10^6}{  510000.}=1000.0mm$\\[9pt])",
        R"($A_f=\frac{Ne-\alpha_1f_{c0}bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,)}{f_fa}$\\[9pt])",
        R"(\indent$=\frac{   510000.\times  790.0-1.00\times 14.3\times 300\times  165.74\times(  460.0-  165.74/2)-360.\times  628.0\times(  460.0- 40)}{  2300.\times 40}$\\[9pt])"}},
      // N 200, M 20: e0 = 100 <= 210, small-eccentricity capacity of the
      // existing member min(360 x 628 x 420 / 110, 360 x 1256 x 420 / 310) = 612.60 kN.
      Case{"existing member suffices",
       {200.0, 20.0, false},
       {" 原柱拉弯承载力Zu0=      612.60kN≥N=      200.00kN,不必加固！"},
       "Zu0=612.60kN≥N=      200.00kN,不必加固！",
       {R"(原柱拉弯承载力$Z_{u0}=      612.60kN\geq N=      200.00kN,$不必加固！\\)"}},
      // N 900, M 100: e0 = 111.1 <= 210 and Zu0 = 591.41 kN < 900. The
      // existing member's e = 250 - 111.1 - 40 = 98.9 is the one e of the
      // book: the design stops on e0 before any e0 - h/2 + a (-98.9 under
      // the same name before).
      Case{"small-eccentricity tension",
       {900.0, 100.0, false},
       {" e0= 111.1 mm; e=  98.9 mm; e\"= 321.1 mm", " Ac=  150000. mm^2; N=    900.00 kN",
        " e0≤0.5h-a, 小偏心受拉不能用此法加固！"},
       "e0≤0.5h-a, 小偏心受拉不能用此法加固！",
       {R"(小偏拉柱不能用此法加固！\\[9pt])"}},
      // N 2000, M 2000: e0 = 1000, e = 790;
      //   1 - 2 (2000000 x 750 + 18086400 - 103996800) / 1.0725e9 = -1.637
      Case{"negative radicand",
       {2000.0, 2000.0, false},
       {" 根号下小于零(=      -1.637)，求解失败！"},
       "根号下小于零(=-1.637)，求解失败！",
       {R"(根号下小于零(=      -1.637)，求解失败！\\[9pt])"}}));

// Seismic appraisal of a class-B building (GB50023-2009): the existing
// concrete takes the older code's flexural compressive strength fcm = 16.5
// (C30) in the existing member's capacity and in the sheet's design, said
// once ("以下取f_{c0}=f_{cm}") and named f_{cm}, Fcm where the lines substitute
// it (the lines took today's 14.3 before: Af 432.6). gamma_Ra 0.85 (tension):
// N = M = 0.85 x 600 = 510, e0 = 1000, e = 790, e' = 1210.
//   Existing member: c = 2 (360 x 1256 x 790 - 360 x 628 x 1210) / (16.5 x 300 x 460^2)
//     = 167299200 / 1047420000 = 0.1597; xi = 0.0296 < 2a'/h0 = 0.174:
//     Zu0 = 360 x 1256 x 420 / 1210 = 156.95 kN < 510
//   M' = 2 (510000 x 750 + 18086400 - 103996800) / (16.5 x 300 x 500^2)
//      = 593179200 / 1237500000 = 0.47934; x = 500 (1 - sqrt(0.52066)) = 139.21 >= 80
//   Af = (510000 x 790 - 4950 x 139.21 x (460 - 69.61) - 360 x 628 x 420) / (2300 x 40)
//      = (402900000 - 269017000 - 94953600) / 92000 = 423.1 mm2
TEST(Type512, ClassBAppraisalTakesTheOlderCodesFcm) {
  Session s;
  s.open(512);
  s.set(1029, "Z512").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 4).choose(1051, 1).choose(1040, 2);
  s.set(1007, 1256.0).set(1019, 628.0).set(1015, 600.0).set(1017, 600.0);
  s.check(1103, true);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有混凝土C30; Fcm=16.5; Fy0=360.MPa; Lo=   4000mm",
      " C30 Fy0=F\"y0= 360 N/mm^2; Fcm=16.5 N/mm^2; ξb=0.518",
      " 大偏拉e0=  1000.0mm;Nu= 156.95kN＜N不满足。",
      " x=  139.2mm",
      " Af=[Ne-α1×Fcm×b×x×(h0-x/2)-F\"y0×A\"s0(h0-a\")]/(Ff×a)",
      " 大偏心受拉, 需纤维复合材截面积Af=    423.1mm^2",
  });
  EXPECT_EQ(result.find("14.3"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 需纤维复合材截面积Af=423.1mm^2");
  const std::string book = s.book("Z512", 512);
  expect_in_order(book, {
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=16.5N/mm^2$\\[9pt])",
      R"(一、计算原柱拉弯承载力\\[9pt])",
      R"(\indent$c=\frac{2(360.\times 1256.0\times  790.0-360.\times  628.0\times 1210.0)}{1.00\times16.5\times 300\times 460^2}=   0.1597$\\[9pt])",
      R"($A_f=\frac{Ne-\alpha_1f_{cm}bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,)}{f_fa}$\\[9pt])",
      R"(\indent$=\frac{   510000.\times  790.0-1.00\times 16.5\times 300\times  139.21\times(  460.0-  139.21/2)-360.\times  628.0\times(  460.0- 40)}{  2300.\times 40}$\\[9pt])",
  });
  EXPECT_EQ(book.find("14.3"), std::string::npos) << "today's fc in a class-B book";
  EXPECT_EQ(book.find("原混凝土抗压强度"), std::string::npos) << "fcm labelled the axial strength";
  EXPECT_EQ(book.find(R"(\alpha_1f_{c0}bh^2)"), std::string::npos) << "fcm under the name f_{c0}";
  auto tex = s.typeset("Z512", 512);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A member of metres with the bars 3 mm from the faces: the sheet's lever
// about the tension bars is a = 3 mm, so that the area takes the depth's
// every thousandth of a millimetre (alpha1 fc b (h0 - x) / (ff a) =
// 14.3 x 300 x 9335 / 6900 = 5804 mm2 per mm of x). C30, HRB400, sheet kind 1
// (ff 2300); 300 x 9926, a = a' = 3 (h0 9923), As0 = A's0 = 942;
// N = 13583.97 kN, M = 95087.79 kN*m, e0 = 7000.0, e = 7000 - 4963 + 3 = 2040.0:
//   2 [N (e - a) + fy As0 a - f'y A's0 (h - a)] / (alpha1 fc b h^2)
//     = 2 x 24306476490 / 422674292040 = 0.1150128
//   x = 9926 (1 - sqrt(0.8849872)) = 588.239 mm
//   Af = [N e - alpha1 fc b x (h0 - x/2) - f'y A's0 (h0 - a')] / (ff a)
//      = (27711298800 - 24298905857 - 3364070400) / 6900 = 7003.27 mm2
// and the check (513) of 7003.3 mm2 so built: x = 588.242 from its quadratic,
//   Nu = 360 x 942 + 2300 x 7003.3 - 14.3 x 300 x 588.242 - 360 x 942
//      = 13584.03 kN >= N (the check's single-precision quadratic within
//      0.02 kN of it).
TEST(Type512, SheetAreaOfAMemberOfMetresCarriesTheLoadWhenChecked) {
  Session s;
  s.open(512);
  s.set(1029, "Z1").set(1086, 300).set(1089, 9926).set(1057, 3).set(1042, 9999999);
  s.choose(1035, 14).choose(1036, 4).choose(1051, 1);
  s.set(1007, 942.0).set(1019, 942.0);
  s.check(1103, false);
  s.set(1015, 13583.97).set(1017, 95087.79);
  s.calculate();
  Outcome d = s.run();
  ASSERT_EQ(d.status, 0) << d.trace;
  EXPECT_EQ(d.statuses().back(), "大偏心受拉, 需纤维复合材截面积Af=7003.3mm^2");
  Session c;
  c.open(513);
  c.set(1029, "Z1").set(1086, 300).set(1089, 9926).set(1057, 3).set(1042, 9999999);
  c.choose(1035, 14).choose(1036, 4).choose(1051, 1);
  c.set(1007, 942.0).set(1019, 942.0);
  c.check(1103, false);
  c.set(1015, 7000.0).set(1017, 7003.3);
  c.calculate();
  Outcome k = c.run();
  ASSERT_EQ(k.status, 0) << k.trace;
  const std::string st = k.statuses().back();
  const std::string head = "大偏心受拉, 受拉承载力Nu=";
  ASSERT_EQ(st.rfind(head, 0), 0u) << st;
  const double Nu = std::stod(st.substr(head.size()));
  EXPECT_GE(Nu, 13583.97) << st;
  EXPECT_NEAR(Nu, 13584.03, 0.02) << st;
}

// Grade-500 bars (fy0 435): those in compression at f'y0 = 400
// (GB50010-2010 4.2.3), in the existing member's check and in the sheet's
// formulas alike (the formulas took 435 beside the check's 410). N 500,
// M 500: e0 = 1000, e = 790, xi_b = 0.8 / (1 + 435/660) = 0.482.
//   M' = 2 (500000 x 750 + 435 x 1256 x 40 - 400 x 628 x 460) / 1.0725e9
//      = 2 x (375000000 + 21854400 - 115552000) / 1.0725e9 = 0.524573
//   x = 500 (1 - sqrt(0.475427)) = 155.2 (148.5 at 435)
//   Af = (500000 x 790 - 4290 x 155.244 x (460 - 77.622) - 400 x 628 x 420)
//        / (2300 x 40) = (395000000 - 254664000 - 105504000) / 92000
//      = 378.6 mm2 (375.6 at 435)
TEST(Type512, GradeFiveHundredBarsInCompressionAt400) {
  Session s;
  s.open(512);
  s.set(1029, "Z512").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, 5).choose(1051, 1).choose(1040, 3);
  s.set(1007, 1256.0).set(1019, 628.0).set(1015, 500.0).set(1017, 500.0);
  s.check(1103, false);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " C30 Fy0= 435, F\"y0= 400 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482",
      " x=  155.2mm",
      " 大偏心受拉, 需纤维复合材截面积Af=    378.6mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 需纤维复合材截面积Af=378.6mm^2");
  const std::string book = s.book("Z512", 512);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($= 500\times[1-\sqrt{1-2\times\frac{  500000.\times(  790.0- 40)+435.\times 1256.0\times 40-400.\times  628.0\times( 500- 40)}{1.00\times 14.3\times 300\times 500^2}}]$\\[9pt])",
      R"($=  155.2mm$\\[9pt])",
      R"(\indent$=\frac{   500000.\times  790.0-1.00\times 14.3\times 300\times  155.24\times(  460.0-  155.24/2)-400.\times  628.0\times(  460.0- 40)}{  2300.\times 40}$\\[9pt])",
      R"(\indent$=  378.6mm^2$\\[9pt])",
  });
  int named = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, named)) ADD_FAILURE() << f.what << " | " << f.line;
  int substituted = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, substituted))
    ADD_FAILURE() << f.what << " | " << f.line;
  auto tex = s.typeset("Z512", 512);
  EXPECT_TRUE(tex.ok) << tex.message;
}
