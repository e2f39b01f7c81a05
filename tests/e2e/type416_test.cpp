// Type 416 end to end: design of the steel plate bonded to the soffit of a
// hollow-core slab (GB50367-2013 9.2) on its equivalent I-section, entered
// into dialog 155 as a user would. Each case compares the result file, the
// status line and key book lines with values worked out by hand; every book
// is typeset.
//
// Design values: C30 fc 14.3; HPB300 fy 270; HRB400 fy 360, Es 2.0e5; Q235
// fsp 215, Esp 206000; xi_b C30/HRB400 0.5176, C30/HPB300 0.576.
#include <gtest/gtest.h>

#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "圆孔楼板粘钢加固.OUT";

Outcome calculate(Session& s, const Slab& x) {
  s.open(416);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 416);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// The slab the dialog offers at its first opening (b'f 1200, h 180, h1 = h2
// = 25, eight holes, a 20, C30, 400 mm2 HPB300, M 20, no moment at bonding):
// "计算" without an edit designs it.
//   D = 180 - 50 = 130; hR = 0.866 x 130 = 112.6; bR = 0.907 x 130 = 117.9
//   b = 1200 - 8 x 117.91 = 256.7 (256); h'f = 25 + 65 - 56.29 = 33.7 (33)
//   Mu0 (x = 270 x 400 / (14.3 x 1200) = 6.29 in the flange)
//       = 108000 x (160 - 3.15) = 16.94 kN*m; R = (20 - 16.94) / 16.94 = 18.1 %
//   A = 0.5 x 14.3 x 1200 = 8580; B = -14.3 x 1200 x 180 = -3088800
//   C = 20e6 + 270 x 400 x 20 = 22160000; x = 7.32 <= h'f: first type
//   xi = 7.32 / 180 = 0.041 <= 0.85 x 0.576 = 0.4896
//   psi = (0.00264 x 180 / 7.32 - 0.0033) / (215 / 206000)
//       = (0.064918 - 0.0033) / 0.00104369 = 59.039 -> 1 (from the depth to
//       0.01 mm it is printed with: 7.3 would give 59.21)
//   Asp = (14.3 x 1200 x 7.323 - 108000) / 215 = 82.2 mm2
TEST(Type416, TheFirstOpeningsSlabIsDesigned) {
  Session s;
  s.open(416).set(1029, "B1").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 非抗震设计",
      " 矩形孔高hR=0.866D=112.6mm, 矩形孔宽bR=0.907D=117.9mm",
      " 工字形截面尺寸b= 256.7mm, 取整b=256mm, h=  180mm, b\"f= 1200mm, h\"f= 33.7mm, a= 20mm, a\"=  0mm",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(       20.00-    16.94)/    16.94}×100%=   18.1%",
      " A=  8580.0, B=  -3088800.0, C=     22160000., x=     7.3mm",
      " x≤h\"f, 属于第一类T形截面",
      " ξ≤0.85ξb=0.4896, 满足要求。",
      " ψsp=(0.8×0.0033×h/x-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 180.0/    7.32-0.0033-0.00000000)/(215./ "
      "206000.)=  59.039",
      " ψsp>1, 取ψsp=1",
      " Asp=(α1×fc0×b\"f×x-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)",
      " Mu0=   16.9kN·m,提高 18.1%,受拉钢板Asp=   82.2mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Mu0=16.9kN·m,提高 18.1%,受拉钢板Asp=   82.2mm^2");
  expect_in_order(s.book("B1", 416), {
      R"({粘钢板加固圆孔板正截面受弯承载力设计                                  }\\)",
      R"(\>圆孔直径：  \ $D=h-h_1-h_2= 130mm$\\)",
      R"(0、将圆孔空心板换算成工字形截面\\[9pt])",
      R"(圆孔个数$n= 8$,\ 截面等效腹板宽度：\ $b=b^,_f-nb_R=1200- 8\times117.9= 256.7mm$,\ 取整$b=256mm$\\[9pt])",
      R"($  20.00\times10^6=1.00\times14.3\times1200x( 180-0.5x)$)",
      R"($+0$)",
      R"($+0-270.\times  400.0\times( 180- 160)$\\[9pt])",
      R"(\indent$=\frac{0.8\times0.0033\times 180.0/    7.32-0.0033-   0.0000\times10^{-4}}{215./ 206000.}= 59.0387>1$,\ 取$\psi_{sp}=1.0$\\[5pt])",
      R"(\indent$=  82.17mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "B1");
}

// A slab whose compression zone goes below the flange of the equivalent
// I-section, with a moment at bonding: b'f 600, h 250, h1 = h2 = 30, two
// holes, a 25 (h0 225), 1256 mm2 HRB400, M0k 40, M 105.
//   D = 190; hR = 164.5; bR = 172.3; b = 600 - 344.66 = 255.3 (255);
//   h'f = 30 + 95 - 82.27 = 42.7 (42)
//   Mu0 = 3646.5 x 66.19 x (225 - 33.1) + 14.3 x 345 x 42.73 x (225 - 21.4)
//       = 89.24 kN*m; R = (105 - 89.24) / 89.24 = 17.7 %
//   A = 4290, B = -2145000, C = 105e6 + 360 x 1256 x 25 = 116304000, x = 61.9 > 42
//   A = 0.5 x 14.3 x 255 = 1823.2; B = -911625;
//   C = 116304000 - 14.3 x 345 x 42 x (250 - 21) = 68853600; x = 92.7
//   xi = 92.7 / 225 = 0.412 <= 0.4400 (on h0, GB50367-2013 9.2.3: M 110 gives
//   x = 101.7, 0.452 on h0, over-reinforced); rho = 1256 / (0.5 x 255 x 250)
//   = 0.039404 -> alpha_sp 1.2470 (to four places)
//   eps0 = 1.2470 x 40e6 / (2e5 x 1256 x 225) = 49.88e6 / 56520e6 = 0.00088252
//   psi = (0.00264 x 250 / 92.72 - 0.0033 - 0.00088252) / (215 / 206000)
//       = (0.0071182 - 0.0041825) / 0.00104369 = 2.813 -> 1
//   Asp = (14.3 x 255 x 92.72 + 14.3 x 345 x 42 - 360 x 1256) / 215 = 433.32 mm2
TEST(Type416, SecondTypeSectionWithAMomentAtBonding) {
  Session s;
  Slab x;
  x.bf = 600, x.h = 250, x.h1 = 30, x.h2 = 30, x.n = 2, x.a = 25, x.As0 = 1256, x.bar = 400;
  x.M0k = 40, x.M = 105;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A=  4290.0, B=  -2145000.0, C=    116304000., x=    61.9mm",
      " x>h\"f, 属于第二类T形截面",
      " A=  1823.2, B=   -911625.0, C=     68853600., x=    92.7mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " εsp0=αsp×M0k/(Es×As0×h0)=0.00088252",
      " ψsp=(0.8×0.0033×h/x-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 250.0/   92.72-0.0033-0.00088252)/(215./ "
      "206000.)=   2.813",
      " ψsp>1, 取ψsp=1",
      " Asp=(α1×fc0×b×x+α1×fc0×(b\"f-b)×h\"f-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)",
      " Mu0=   89.2kN·m,提高 17.7%,受拉钢板Asp=  433.3mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Mu0=89.2kN·m,提高 17.7%,受拉钢板Asp=  433.3mm^2");
  expect_in_order(s.book("B1", 416), {
      R"(\hspace{2em}3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm),\ 考虑二次受力影响\\)",
      R"($ 105.00\times10^6=1.00\times14.3\times 255x( 250-x/2)+1.00\times14.3\times 345\times  42\times( 250-  42/2)+$\\[9pt])",
      R"($\rho_{te}=\frac{A_{s0}}{0.5bh}=\frac{ 1256.0}{0.5\times 255\times 250}=0.039404$,\ 查GB50367-2013表9.2.9，得$\alpha_{sp}=1.2470$\\[9pt])",
      R"(\indent$=\frac{1.2470\times  40.00\times10^6}{ 200000.\times 1256.0\times 225}=   8.8252\times10^{-4}$\\[9pt])",
      R"(\indent$=\frac{0.8\times0.0033\times 250.0/   92.72-0.0033-   8.8252\times10^{-4}}{215./ 206000.}=  2.8128>1$,\ 取$\psi_{sp}=1.0$\\[5pt])",
      R"(\indent$= 433.32mm^2$\\[9pt])",
  });
  expect_typesets(s, "B1");
}

// The stops on the first opening's slab (Mu0 16.94): M 16 is carried as it
// is; M 24 asks for (24 - 16.94) / 16.94 = 41.7 % > 40.1 %.
TEST(Type416, StopsWriteTheirReason) {
  struct Case {
    double M;
    const char* status;
  };
  const Case cases[] = {
      {16.0, "原梁受弯承载力足够，不必加固！"},
      {24.0, "弯矩提高系数  41.7%>40%, 不符合粘钢板加固梁条件！"},
  };
  for (const Case& c : cases) {
    Session s;
    Slab x;
    x.M = c.M;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status);
    EXPECT_EQ(lines_of(s.file(kResult)).back(), " " + std::string(c.status));
    expect_typesets(s, "B1");
  }
}

// Compression bars of the slab (A's0 200 at a' 20): their term of the
// moment equation's values starts a new line ("\\[9pt]$+"), as the term of
// the second-type section's values does not.
TEST(Type416, CompressionBarTermOfTheValuesStartsItsLine) {
  Session s;
  s.open(416).set(1029, "B1").set(1015, 200).set(1057, 20).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("B1", 416), {
      R"($  20.00\times10^6=1.00\times14.3\times1200x( 180-0.5x)$)",
      R"(\\[9pt]$+270.\times  200.0\times( 180- 20)$)",
      R"($+0-270.\times  400.0\times( 180- 160)$\\[9pt])",
  });
  expect_typesets(s, "B1");
}
