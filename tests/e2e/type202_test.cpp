// Type 202 end to end: the grade of the concrete that replaces a band of
// given thickness t on all sides of an axially compressed column
// (GB50367-2013 6.3.1), dialog 137. Each case enters the column, presses
// "计算" and compares the result file, the status line and key book lines with
// values worked out by hand; every book is typeset.
//
// The column: 300 x 400 of C20 (fc0 9.6), l0 3000 (phi 0.98), A's0 1256 HRB335
// (f'y0 300), t = 50, not propped (alpha_c 0.8):
//   Azh = 2 x 50 x (300 + 400 - 100) = 60000; Ac0 = 200 x 300 = 60000
//   Nu0 = 1348.40 kN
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

const char* const kResult = "置换法轴压柱求CS.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 202, "Z4", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z4", 202);
  EXPECT_TRUE(tex.ok) << tex.message;
}

Column band() {
  Column x;
  x.b = 50, x.ss = 0;
  return x;
}

}  // namespace

// N 1600: fc = (1814059 - 376800 - 9.6 x 60000) / (0.8 x 60000) = 861259 /
// 48000 = 17.94 N/mm2 (a strength, in MPa): C35 gives 16.7, C40 19.1 -> C40.
TEST(Type202, GradeOfTheReplacement) {
  Session s;
  Column x = band();
  x.N = 1600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 既有混凝土C20; 置换混凝土的厚度t=  50mm; Fy0=300.MPa; Lo=   3000mm;αc=0.8",
      " 2、计算加固柱所需的置换混凝土截面积",
      " A0=  120000.mm^2; Azh=   60000. mm^2; N=   1600.00 kN",
      " L0/b=  10.00; φ= 0.9800",
      " Fc=[N/(0.9φ)-Fc0×Ac0-Fy0×As0]/(αc×Azh)=    17.94MPa",
      " 取用C40混凝土,设计值为19.1MPa",
  });
  EXPECT_EQ(r.statuses().back(), "φ=0.980;Fc=17.94MPa,取用C40");
  expect_in_order(s.book("Z4", 202), {
      R"({置换混凝土法轴压柱设计(求置换混凝土强度等级)                          }\\)",
      R"(\>置换混凝土的厚度：t=  50mm\\)",
      R"(\hspace{4em}\=\ 置换混凝土的强度利用系数, \ $\alpha_c=0.8$\\)",
      R"(置换混凝土面积$A_{zh}=2t(b+h-2t)=   60000.mm^2$\\[9pt])",
      R"(既有混凝土面积$A_{c0}=(b-2t)(h-2t)=   60000.mm^2$\\[9pt])",
      // (the existing bars A'_{s0} at f'_{y0} as the input and the
      // coefficients name them, the terms in the order of the numbers:
      // 9.6 x 60000, then 300 x 1256)
      R"($f_c=\frac{\frac{N}{0.9\varphi}-f_{c0}A_{c0}-f^,_{y0}A^,_{s0}}{\alpha_cA_{zh}}$\\[9pt])",
      R"(\indent$=\frac{\frac{    1600000.}{0.9\times0.9800}- 9.6\times   60000.-300.\times      1256.0}{0.8\times   60000.}=    17.94MPa$\\[9pt])",
      R"(取用C40混凝土,设计值为19.1MPa)",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// N 3000: fc = (3401361 - 376800 - 576000) / 48000 = 51.0 > 35.9 (C80).
TEST(Type202, RequiredStrengthAboveC80) {
  Session s;
  Column x = band();
  x.N = 3000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 求出的置换混凝土强度太高( 100.)说明置换面积偏小");
  EXPECT_EQ(r.statuses().back(), "求出的置换混凝土强度太高(＞C80)");
  expect_in_order(s.book("Z4", 202), {R"(求出的置换混凝土强度太高( 100.)说明置换面积偏小\\[9pt])"});
  expect_typesets(s);
}

// GB50010-2010 6.2.15 in GB50367-2013 6.3.1: above 3 % of bars over 120000
// (3600 mm2) the concrete is net of them, out of the band where the strength
// found is above the core's. t 50, propped (alpha_c 1.0), N 2300: Nd =
// 2.3e6 / 0.882 = 2607710; Azh = Ac0 = 60000.
//   A's0 4000 (3.33 %): fc = (2607710 - 9.6 x 60000 - 300 x 4000) / (60000 -
//     4000) = 831710 / 56000 = 14.85 >= 9.6 -> C35 (16.7); 13.86 with the
//     whole band would take C30 (14.3), whose capacity by 203 is 2272.74 kN
//     < 2300
//   A's0 3500 (2.92 %), unchanged: fc = 981710 / 60000 = 16.36 -> C35
TEST(Type202, NetOfBarsAboveThreePerCent) {
  const struct {
    double As0;
    const char* ratio;  // nullptr: below 3 %
    const char* fc;
    const char* status;
  } rows[] = {
      {4000.0, " 全部纵筋配筋率ρ=As0/A0=4000.0/120000=3.33% 大于 3%, 截面积扣除钢筋面积再算",
       " Fc=[N/(0.9φ)-Fc0×Ac0-Fy0×As0]/(αc×(Azh-As0))=    14.85MPa", "φ=0.980;Fc=14.85MPa,取用C35"},
      {3500.0, nullptr, " Fc=[N/(0.9φ)-Fc0×Ac0-Fy0×As0]/(αc×Azh)=    16.36MPa", "φ=0.980;Fc=16.36MPa,取用C35"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "A's0 " << row.As0);
    Session s;
    Column x = band();
    x.ss = 1, x.N = 2300, x.As0 = row.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    const auto at = result.find(" 2、计算加固柱所需的置换混凝土截面积");
    ASSERT_NE(at, std::string::npos) << result;
    EXPECT_EQ(result.find("全部纵筋配筋率", at) != std::string::npos, row.ratio != nullptr) << result;
    if (row.ratio) expect_in_order(result.substr(at), {row.ratio});
    expect_in_order(result, {row.fc});
    EXPECT_EQ(r.statuses().back(), row.status);
    // (4000: the bars out of the band, 60000 - 4000 = 56000)
    if (row.ratio)
      expect_in_order(s.book("Z4", 202), {
          R"($f_c=\frac{\frac{N}{0.9\varphi}-f_{c0}A_{c0}-f^,_{y0}A^,_{s0}}{\alpha_c(A_{zh}-A^,_{s0})}$\\[9pt])",
          R"(\indent$=\frac{\frac{    2300000.}{0.9\times0.9800}- 9.6\times   60000.-300.\times      4000.0}{1.0\times(   60000.-   4000.0)}=    14.85MPa$\\[9pt])",
      });
    expect_typesets(s);
  }
}
