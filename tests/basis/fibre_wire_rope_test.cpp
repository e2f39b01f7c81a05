#include <gtest/gtest.h>

#include "basis/fibre_wire_rope.h"
#include "basis_streams.h"

using namespace qov::basis;

class FibreSheet : public BasisStreams {};

TEST_F(FibreSheet, EachKindAndImportance) {
  struct Case {
    int kind, importance, importance_after;
    float Ef, eps_f, ffk, ff;
    const char* book1;
    const char* book2;
    const char* result;
  };
  const Case cases[] = {
      {1, 1, 1, 230000, 0.007f, 3400, 1600,
       R"(\hspace{4em}\=\ 纤维品种1:碳纤维高强I级3400(重要构件),\ 设计值$f_f=1600.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=  230000.MPa$\\)",
       " 纤维品种1:碳纤维高强I级3400, 重要构件, 设计值Ff=1600.MPa"},
      {2, 0, 0, 200000, 0.01f, 3000, 2000,
       R"(\hspace{4em}\=\ 纤维品种2:碳纤维高强II级3000(一般构件),\ 设计值$f_f=2000.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=  200000.MPa$\\)",
       " 纤维品种2:碳纤维高强II级3000, 一般构件, 设计值Ff=2000.MPa"},
      // Carbon grade III has no design strength for an important member.
      {3, 1, 1, 180000, 0.007f, 1800, 0,
       R"(\hspace{4em}\=\ 纤维品种3:碳纤维高强III级1800(重要构件),\ 设计值$f_f=   0.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=  180000.MPa$\\)",
       " 纤维品种3:碳纤维高强III级1800, 重要构件, 设计值Ff=   0.MPa"},
      // Importance 5 is an important member, and the argument becomes 1.
      {4, 5, 1, 110000, 0.008f, 2100, 960,
       R"(\hspace{4em}\=\ 纤维品种4:芳纶纤维高强I级2100(重要构件),\ 设计值$f_f= 960.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=  110000.MPa$\\)",
       " 纤维品种4:芳纶纤维高强I级2100, 重要构件, 设计值Ff= 960.MPa"},
      // Importance -1 is an ordinary member, and the argument becomes 0.
      {5, -1, 0, 80000, 0.01f, 1800, 1000,
       R"(\hspace{4em}\=\ 纤维品种5:芳纶纤维高强II级1800(一般构件),\ 设计值$f_f=1000.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=   80000.MPa$\\)",
       " 纤维品种5:芳纶纤维高强II级1800, 一般构件, 设计值Ff=1000.MPa"},
      {6, 1, 1, 70000, 0.007f, 2200, 350,
       R"(\hspace{4em}\=\ 纤维品种6:玻璃纤维高强2200(重要构件),\ 设计值$f_f= 350.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=   70000.MPa$\\)",
       " 纤维品种6:玻璃纤维高强2200, 重要构件, 设计值Ff= 350.MPa"},
      {7, 0, 0, 50000, 0.01f, 1500, 700,
       R"(\hspace{4em}\=\ 纤维品种7:玻璃纤维无碱或耐碱1500(一般构件),\ 设计值$f_f= 700.MPa$\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=   50000.MPa$\\)",
       " 纤维品种7:玻璃纤维无碱或耐碱1500, 一般构件, 设计值Ff= 700.MPa"},
      // An unknown kind sets nothing (the caller's values stay) and the
      // modulus line shows the caller's Ef.
      {8, 1, 1, 12345, -1, -1, -1, R"(\hspace{4em}\=\ 纤维品种编号JSS=    8有错！\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=   12345.MPa$\\)", " 纤维品种编号JSS=    8有错！"},
      {0, 0, 0, 12345, -1, -1, -1, R"(\hspace{4em}\=\ 纤维品种编号JSS=    0有错！\\)",
       R"(\>纤维材料的弹性模量：\ $E_f=   12345.MPa$\\)", " 纤维品种编号JSS=    0有错！"},
  };
  for (const Case& c : cases) {
    int importance = c.importance;
    float Ef = 12345, eps = -1, ffk = -1, ff = -1;
    WRITEFB(rp, c.kind, importance, Ef, eps, ffk, ff);
    EXPECT_EQ(importance, c.importance_after) << c.kind;
    EXPECT_EQ(Ef, c.Ef) << c.kind;
    EXPECT_EQ(eps, c.eps_f) << c.kind;
    EXPECT_EQ(ffk, c.ffk) << c.kind;
    EXPECT_EQ(ff, c.ff) << c.kind;
    EXPECT_EQ(b9(), (Lines{c.book1, c.book2})) << c.kind;
    EXPECT_EQ(r8(), Lines{c.result}) << c.kind;
  }
}

class StrainLagFactor : public BasisStreams {};

TEST_F(StrainLagFactor, TableOfRatios) {
  struct Case {
    int curve;
    float rho, alpha;
  };
  const Case cases[] = {
      {1, 0.005f, 0.70f},   // below 0.007: first value
      {1, 0.007f, 0.70f},
      {1, 0.0085f, 0.80f},  // 0.70 + 0.20*0.0015/0.003
      {1, 0.02f, 1.15f},
      {1, 0.05f, 1.275f},   // 1.25 + 0.05*0.01/0.02
      {1, 0.06f, 1.30f},
      {1, 0.08f, 1.30f},    // above 0.06: last value
      {2, 0.001f, 0.75f},
      {2, 0.015f, 1.125f},  // 1.00 + 0.25*0.005/0.01
      {2, 0.035f, 1.325f},  // 1.30 + 0.05*0.005/0.01
      {2, 0.10f, 1.40f},
      {3, 0.025f, 1.275f},  // any curve other than 1 takes the second row: 1.25 + 0.025
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CALALFF(c.curve, c.rho), c.alpha, 2e-6f) << c.curve << " " << c.rho;
  EXPECT_TRUE(b9().empty());
  EXPECT_TRUE(r8().empty());
}

class WireRopeStrength : public BasisStreams {};

TEST_F(WireRopeStrength, EachCodeAndForm) {
  struct Case {
    int code, form;
    float fu;
    const char* book;
    const char* result;
  };
  const Case cases[] = {
      {1, 1, 1000, R"(\hspace{4em}\=\ 钢丝绳网片环形箍,\ 钢丝强度1000.MPa\\)", " 钢丝绳网片环形箍, 钢丝强度1000.MPa"},
      {2, 2, 1050, R"(\hspace{4em}\=\ 钢丝绳网片U形箍,\ 钢丝强度1050.MPa\\)", " 钢丝绳网片U形箍, 钢丝强度1050.MPa"},
      {3, 1, 1100, R"(\hspace{4em}\=\ 钢丝绳网片环形箍,\ 钢丝强度1100.MPa\\)", " 钢丝绳网片环形箍, 钢丝强度1100.MPa"},
      {4, 0, 1200, R"(\hspace{4em}\=\ 钢丝绳网片U形箍,\ 钢丝强度1200.MPa\\)", " 钢丝绳网片U形箍, 钢丝强度1200.MPa"},
      {5, 1, 1670, R"(\hspace{4em}\=\ 钢丝绳网片环形箍,\ 钢丝强度1670.MPa\\)", " 钢丝绳网片环形箍, 钢丝强度1670.MPa"},
      {0, 1, 1000, R"(\hspace{4em}\=\ 钢丝绳网片环形箍,\ 钢丝强度1000.MPa\\)", " 钢丝绳网片环形箍, 钢丝强度1000.MPa"},
      {6, 3, 1000, R"(\hspace{4em}\=\ 钢丝绳网片U形箍,\ 钢丝强度1000.MPa\\)", " 钢丝绳网片U形箍, 钢丝强度1000.MPa"},
  };
  for (const Case& c : cases) {
    float fu = -1;
    WRT6034(rp, 30, 300, c.code, fu, c.form);
    EXPECT_EQ(fu, c.fu) << c.code;
    EXPECT_EQ(b9(), Lines{c.book}) << c.code;
    EXPECT_EQ(r8(), Lines{c.result}) << c.code;
  }
}
