// Type 201 end to end: the area and thickness of concrete replaced on all
// sides of an axially compressed column for N (GB50367-2013 6.3.1: N <=
// 0.9 phi (fc0 Ac0 + alpha_c fc Azh + f'y0 A's0)), dialog 137. Each case
// enters the column, presses "计算" and compares the result file, the status
// line and key book lines with values worked out by hand; every book is
// typeset.
//
// The column: 300 x 400 of C20 (fc0 9.6), l0 3000 (l0/b = 10, phi 0.98),
// A's0 1256 HRB335 (f'y0 300); replacement C30 (fc 14.3).
//   Nu0 = 0.9 x 0.98 x (9.6 x 120000 + 300 x 1256) / 1000 = 1348.40 kN
#include <gtest/gtest.h>

#include <string>

#include "e2e/axial_column_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::axial;

namespace {

const char* const kResult = "置换法轴压柱求Ac.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 201, "Z3", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z3", 201);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Propped (alpha_c 1.0), N 1600: k = 14.3 - 9.6 = 4.7;
//   Nd = 1.6e6 / (0.9 x 0.98) = 1814059; Azh = (1814059 - 376800 - 1152000)
//   / 4.7 = 60693.4; T = (700 - sqrt(700^2 - 4 x 60693.4)) / 4 = 50.7 -> 51
TEST(Type201, ThicknessOfTheReplacedBand) {
  Session s;
  Column x;
  x.ss = 1, x.N = 1600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const auto lines = lines_of(s.file(kResult));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], " 既有纵向钢筋面积A’s0=  1256.0mm^2, 轴心压力N=  1600.00kN");
  EXPECT_EQ(lines[1], " 既有混凝土C20; 后浇混凝土C30; Fy0=300.MPa; Lo=   3000mm;αc=1.0");
  EXPECT_EQ(lines[2], " 既有纵向钢筋面积A’s0=  1256.0mm^2, 轴心压力N=  1600.00kN");
  expect_in_order(s.file(kResult), {
      " 2、计算加固柱所需的置换混凝土截面积",
      " A0=  120000. mm^2; N=   1600.00 kN",
      " L0/b=  10.00; φ= 0.9800",
      " Azh=[N/(0.9φ)-Fy0×As0-Fc0×A0]/(αcFc-Fc0)",
      " =[    1600000./(0.9×0.9800)-300.×      1256.0- 9.6× 120000.]/(1.0×14.3- 9.6)",
      " =[   1814059.-    376800.-   1152000.]/ 4.70=       60693.4mm^2",
      " 置换混凝土厚度Tzh= 51mm",
  });
  EXPECT_EQ(r.statuses().back(), "置换Azh=60693.mm^2;置换厚 51mm");
  expect_in_order(s.book("Z3", 201), {
      R"({置换混凝土法轴压柱设计(求置换混凝土厚度)                              }\\)",
      R"(\>混凝土强度等级：\ C20\\)",
      R"(\hspace{4em}\=\ 加固用混凝土强度等级：\ C30\\)",
      R"(\>置换混凝土的强度利用系数, \ $\alpha_c=1.0$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"(长细比$l_0/b=   3000/ 300=   10.00,\ \varphi=0.9800$\\[9pt])",
      // (the existing bars named as the input's A'_{s0} and the
      // coefficients' f'_{y0}: 300 x 1256 = 376800)
      R"($A_{zh}=\frac{\frac{N}{0.9\varphi}-f^,_{y0}A^,_{s0}-f_{c0}A_0}{\alpha_cf_c-f_{c0}}$\\[9pt])",
      R"(\indent$=\frac{      1814059.-    376800.-   1152000.}{ 4.70}=        60693.mm^2$\\[9pt])",
      R"($T_{zh}=\frac{b+h-\sqrt{(b+h)^2-4A_{zh}}}{4}=\frac{ 700-\sqrt{ 700^2-4\times      60693.}}{4}=   50.7mm$\\[9pt])",
      R"(取置换厚$T_{zh}= 51mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Not propped (alpha_c 0.8): k = 11.44 - 9.6 = 1.84, Azh = 285259 / 1.84 =
// 155032 and 4 Azh = 620128 > 700^2: no band can give it.
TEST(Type201, ReplacedAreaTooLarge) {
  Session s;
  Column x;
  x.ss = 0, x.N = 1600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 置换面积过大，需要增大截面或强度等级才能承受作用的荷载！");
  EXPECT_EQ(r.statuses().back(), "根号下值<0,置换面积过大，需增大截面或强度！");
  expect_in_order(s.book("Z3", 201), {
      R"(置换面积过大，需要增大截面或强度等级才能承受作用的荷载！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Propped, N 1845.6: Nd = 1845600 / 0.882 = 2092517; Azh = (2092517 -
// 376800 - 1152000) / 4.7 = 119939.8 (below A0 = 120000, so the root is
// real): T = (700 - sqrt(700^2 - 4 x 119939.8)) / 4 = (700 - 101.2) / 4 =
// 149.7 -> 150, half the width 300: a band of 150 mm leaves no existing core
// and the check (203) refuses it, so the area is too large. N 1844.6 asks
// Azh = (2091383 - 1528800) / 4.7 = 119698.6, T = (700 - 105.9) / 4 = 148.5
// -> 149, which leaves a core 2 x 102 and is answered.
TEST(Type201, ABandLeavingNoCoreIsTooLarge) {
  Session s;
  Column x;
  x.ss = 1, x.N = 1845.6;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 置换面积过大，需要增大截面或强度等级才能承受作用的荷载！");
  EXPECT_EQ(r.statuses().back(), "置换面积过大，需增大截面或强度！");
  expect_in_order(s.book("Z3", 201), {
      R"(\indent$=\frac{      2092517.-    376800.-   1152000.}{ 4.70}=       119940.mm^2$\\[9pt])",
      R"(置换面积过大，需要增大截面或强度等级才能承受作用的荷载！\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(s.book("Z3", 201).find("置换厚"), std::string::npos);
  expect_typesets(s);

  x.N = 1844.6;
  r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 置换混凝土厚度Tzh=149mm");
}

// C25 not propped: 0.8 x 11.9 = 9.52 <= 9.6 + 0.001: the replacement is no
// stronger in use; the reason stands in the book too.
TEST(Type201, ReplacementNoStrongerInUse) {
  Session s;
  Column x;
  x.ss = 0, x.cs = 25, x.N = 1600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 用于置换的混凝土强度等级偏低，或支撑措施不当！");
  EXPECT_EQ(r.statuses().back(), "用于置换的混凝土强度等级偏低，或支撑措施不当！");
  expect_in_order(s.book("Z3", 201), {
      R"(用于置换的混凝土强度等级偏低，或支撑措施不当！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// N 1300 <= Nu0 1348.40: nothing to replace.
TEST(Type201, ExistingColumnSuffices) {
  Session s;
  Column x;
  x.ss = 1, x.N = 1300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Nu0=1348.40kN≥N=1300.00kN,不必加固！");
}

// A circle D 400 (b1 = 0), propped, N 1700: l0/D = 7.5, phi = 1 - 0.013333 x
// 0.5 = 0.99333; A0 = 125664; Nu0 = 0.894 x (9.6 x 125664 + 376800) / 1000 =
// 1415.36 < 1700. The band is worked with phi as printed (four places,
// down), 0.9933:
//   Nd = 1.7e6 / (0.9 x 0.9933) = 1901630; Azh = (1901630 - 376800 -
//   1206374) / 4.7 = 67756.5; q = 4 Azh / 3.1416 = 86270.0;
//   T = (400 - sqrt(160000 - 86270.0)) / 2 = 64.2 -> 65, the formula under
//   the diameter's stated name D_0
TEST(Type201, CircularColumn) {
  Session s;
  Column x;
  x.b1 = 0, x.h1 = 400, x.ss = 1, x.N = 1700;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 置换混凝土厚度Tzh= 65mm");
  EXPECT_EQ(r.statuses().back(), "置换Azh=67756.mm^2;置换厚 65mm");
  expect_in_order(s.book("Z3", 201), {
      R"(\hspace{4em}\=\ 圆柱截面直径：\ $D_0= 400mm$\\)",
      R"(原柱截面积$A_{0}=0.25\times3.1416\times    400^2=    125664.0mm^2$\\[9pt])",
      R"(长细比$l_0/d=   3000/ 400=    7.50,\ \varphi=0.9933$\\[9pt])",
      R"($T_{zh}=\frac{D_0-\sqrt{D_0^2-4A_{zh}/\pi}}{2}=\frac{ 400-\sqrt{ 400^2-4\times      67756./3.1416}}{2}=   64.2mm$\\[9pt])",
  });
  expect_typesets(s);
}

// GB50010-2010 6.2.15 in GB50367-2013 6.3.1: above 3 % of bars over the
// whole section 300 x 400 = 120000 (3600 mm2) the concrete is net of them,
// out of the band here (14.3 > 9.6): alpha_c fc A's0 more to carry.
// Propped C30, N 2300: Nd = 2.3e6 / 0.882 = 2607709.8; k = 4.7.
//   A's0 4000 (3.33 %): Azh = (2607710 - 300 x 4000 + 14.3 x 4000 - 9.6 x
//     120000) / 4.7 = 312909.8 / 4.7 = 66576.5 (54406.3 with the whole band);
//     T = (700 - sqrt(700^2 - 4 x 66576.5)) / 4 = 56.8 -> 57. 203 at t = 57:
//     Azh 66804, Ac0 53196, Nu = 0.882 x (14.3 x 62804 + 9.6 x 53196 +
//     1200000) = 2300.94 kN >= 2300.
//   A's0 3500 (2.92 %), unchanged: Azh = (2607710 - 1050000 - 1152000) / 4.7
//     = 86321.2; T = (700 - sqrt(490000 - 345285)) / 4 = 79.9 -> 80
TEST(Type201, NetOfBarsAboveThreePerCent) {
  const struct {
    double As0;
    const char* ratio;  // nullptr: below 3 %
    const char* Azh;
    const char* status;
  } rows[] = {
      {4000.0, " 全部纵筋配筋率ρ=As0/A0=4000.0/120000=3.33% 大于 3%, 截面积扣除钢筋面积再算",
       " =[   2607710.-   1200000.+     57200.-   1152000.]/ 4.70=       66576.5mm^2", "置换Azh=66577.mm^2;置换厚 57mm"},
      {3500.0, nullptr, " =[   2607710.-   1050000.-   1152000.]/ 4.70=       86321.2mm^2", "置换Azh=86321.mm^2;置换厚 80mm"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "A's0 " << row.As0);
    Session s;
    Column x;
    x.ss = 1, x.N = 2300, x.As0 = row.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    const auto band = result.find(" 2、计算加固柱所需的置换混凝土截面积");
    ASSERT_NE(band, std::string::npos) << result;
    EXPECT_EQ(result.find("全部纵筋配筋率", band) != std::string::npos, row.ratio != nullptr) << result;
    if (row.ratio) expect_in_order(result.substr(band), {row.ratio, " Azh=[N/(0.9φ)-Fy0×As0+αcFc×As0-Fc0×A0]/(αcFc-Fc0)"});
    expect_in_order(result, {row.Azh});
    EXPECT_EQ(r.statuses().back(), row.status);
    // (the bars out of the band: 1.0 x 14.3 x A'_{s0} 4000 = 57200 back)
    if (row.ratio)
      expect_in_order(s.book("Z3", 201), {
          R"(\>纵筋截面面积：\ $A^,_{s0}=      4000.0mm^2$\\)",
          R"(\hspace{2em}1、原钢筋抗压强度$f^,_{y0}=300.N/mm^2$\\)",
          R"($A_{zh}=\frac{\frac{N}{0.9\varphi}-f^,_{y0}A^,_{s0}+\alpha_cf_cA^,_{s0}-f_{c0}A_0}{\alpha_cf_c-f_{c0}}$\\[9pt])",
      });
    expect_typesets(s);
  }
}

// The divisor alpha_c fc - fc0 printed to the hundredths its product has:
// C30 existing (fc0 14.3), C40 replaced (fc 19.1) without props (alpha_c
// 0.8): k = 0.8 x 19.1 - 14.3 = 15.28 - 14.3 = 0.98 (one place, "1.0", put
// the line 2 % off its sum). N 1900, phi 0.98:
//   Nd = 1.9e6/(0.9 x 0.98) = 2154195; Azh = (2154195 - 300 x 1256
//   - 14.3 x 120000)/0.98 = (2154195 - 376800 - 1716000)/0.98 = 61395/0.98
//   = 62648 mm2 (62647.9 in the program's single precision, where 0.98 is
//   15.28 - 14.3 to a millionth); T = (700 - sqrt(700^2 - 4 x 62648))/4 = (700 - 489.3)/4
//   = 52.7 -> 53 mm.
TEST(Type201, DivisorPrintedToItsHundredths) {
  Session s;
  Column x;
  x.c0 = 30, x.cs = 40, x.ss = 0, x.N = 1900;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " =[    1900000./(0.9×0.9800)-300.×      1256.0-14.3× 120000.]/(0.8×19.1-14.3)",
      " =[   2154195.-    376800.-   1716000.]/ 0.98=       62647.9mm^2",
      " 置换混凝土厚度Tzh= 53mm",
  });
  expect_in_order(s.book("Z3", 201), {
      R"(\indent$=\frac{      2154195.-    376800.-   1716000.}{ 0.98}=        62648.mm^2$\\[9pt])",
  });
}
