#include <gtest/gtest.h>

#include "basis/hollow_core.h"
#include "basis_streams.h"

using namespace qov::basis;

namespace {

struct Case {
  const char* what;
  int a, a_p, bf_p, h, n;
  float bR, b, hf_p, hR;
  Lines book, result;
};

const char* kRule = R"(根据截面积不变、截面惯性矩不变的原则，先将圆孔转换成矩形孔。\\[9pt])";
const char* kEquations =
    R"(矩形孔宽度为$b_R$，高度为$h_R$，则$\pi D^2/4=b_Rh_R,\ \pi D^4/64=b_Rh_R^3/12$\\[9pt])";
const char* kRuleResult = " 根据截面积不变、截面惯性矩不变的原则，将圆孔转换成矩形孔。";

const Case kCases[] = {
    // Slab 1200 x 120 with eight holes of D = 80, top cover h1 = 25:
    // hR = 0.866*80 = 69.28, bR = 0.907*80 = 72.56, b = 1200 - 8*72.56 = 619.52,
    // h'f = 25 + (80 - 69.28)/2 = 30.36 (the rectangle is centred in the hole,
    // so its top lies (D - hR)/2 below the top of the hole).
    {"eight holes of 80 mm", 20, 15, 1200, 120, 8, 72.56f, 619.52f, 30.36f, 69.28f,
     {kRule, kEquations,
      R"(可解得：$h_R=0.866D= 69.3mm,\ b_R=0.907D= 72.6mm$\\[9pt])",
      R"(圆孔个数$n= 8$,\ 截面等效腹板宽度：\ $b=b^,_f-nb_R=1200- 8\times 72.6= 619.5mm$\\[9pt])",
      R"(截面受压翼缘高度：\ $h^,_f=h_1+(D-h_R)/2= 30.4mm$\\[9pt])"},
     {kRuleResult, " 矩形孔高hR=0.866D= 69.3mm, 矩形孔宽bR=0.907D= 72.6mm",
      " 工字形截面尺寸b= 619.5mm, h=  120mm, b\"f= 1200mm, h\"f= 30.4mm, a= 20mm, a\"= 15mm"}},
    // The values are written as they come, whether they agree or not.
    {"values taken as given", 25, 30, 600, 180, 3, 50.0f, 999.9f, 0.0f, 10.0f,
     {kRule, kEquations,
      R"(可解得：$h_R=0.866D= 10.0mm,\ b_R=0.907D= 50.0mm$\\[9pt])",
      R"(圆孔个数$n= 3$,\ 截面等效腹板宽度：\ $b=b^,_f-nb_R= 600- 3\times 50.0= 999.9mm$\\[9pt])",
      R"(截面受压翼缘高度：\ $h^,_f=h_1+(D-h_R)/2=  0.0mm$\\[9pt])"},
     {kRuleResult, " 矩形孔高hR=0.866D= 10.0mm, 矩形孔宽bR=0.907D= 50.0mm",
      " 工字形截面尺寸b= 999.9mm, h=  180mm, b\"f=  600mm, h\"f=  0.0mm, a= 25mm, a\"= 30mm"}},
};

}  // namespace

class HollowCore : public BasisStreams {};

TEST_F(HollowCore, EachCase) {
  for (const Case& c : kCases) {
    CIRCHOLE(rp, c.a, c.a_p, c.bf_p, c.h, c.n, c.bR, c.b, c.hf_p, c.hR);
    EXPECT_EQ(b9(), c.book) << c.what;
    EXPECT_EQ(r8(), c.result) << c.what;
  }
}

// The section itself, with D halved in whole millimetres:
//   h 120, h1 25, h2 15: D = 80, hR = 69.28, bR = 72.56,
//     b = 1200 - 8 x 72.56 = 619.52 (619), h'f = 25 + 40 - 34.64 = 30.36 (30);
//   h 180, h1 25, h2 24: D = 131, D/2 = 65, hR = 113.446,
//     h'f = 25 + 65 - 56.723 = 33.277 (33), b = 600 - 3 x 118.817 = 243.55 (243).
TEST(EquivalentISection, CentredRectangularHoles) {
  const EquivalentISection a = equivalent_i_section(120, 25, 15, 1200, 8);
  EXPECT_EQ(a.D, 80);
  EXPECT_NEAR(a.hR, 69.28f, 1e-3f);
  EXPECT_NEAR(a.bR, 72.56f, 1e-3f);
  EXPECT_NEAR(a.b, 619.52f, 1e-2f);
  EXPECT_NEAR(a.hf, 30.36f, 1e-3f);
  EXPECT_EQ(a.bi, 619);
  EXPECT_EQ(a.hfi, 30);
  const EquivalentISection b = equivalent_i_section(180, 25, 24, 600, 3);
  EXPECT_EQ(b.D, 131);
  EXPECT_NEAR(b.hf, 33.277f, 1e-3f);
  EXPECT_EQ(b.hfi, 33);
  EXPECT_EQ(b.bi, 243);
  // A hole of 3 mm right under the top face: 0 + 1 - 1.299 < 0, no flange.
  const EquivalentISection c = equivalent_i_section(60, 0, 57, 100, 1);
  EXPECT_EQ(c.hf, 0.0f);
  EXPECT_EQ(c.hfi, 0);
}
