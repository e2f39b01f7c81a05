#include <gtest/gtest.h>

#include "basis/polynomial_roots.h"
#include "basis_streams.h"

using namespace qov::basis;

namespace {

struct CubicCase {
  const char* what;
  int start, label;
  double A, B, C, D;
  float x;
  double B1, C1, D1;  // the coefficients left in the caller's variables
  Lines book, result;
};

const CubicCase kCubic[] = {
    // x^3 - 1000 = 0 from 0: t = 0.2 i reaches 10.0 at i = 50 with f = 0.
    {"root hit at a step", 0, 0, 1.0, 0.0, 0.0, -1000.0, 10.0f, 0.0, 0.0, -1000.0,
     {R"(规一化得$B/A=     0.0,\ C/A=         0.0,\ D/A=        -1000.0$\\[9pt])",
      R"(求解三次方程得$x=    10.0mm$\\[9pt])"},
     {" 试算第   50步,求解结束x=   10.0mm"}},
    // 2(x - 10.03)(x^2 + 100) = 2x^3 - 20.06x^2 + 200x - 2006: normalised
    // B = -10.03, C = 100, D = -1003. f(10.0) = -0.03*200 = -6 < 0 and
    // f(10.2) = 0.17*204.04 = 34.7 > 0: the sign changes at i = 51, x = 10.2 - 0.1.
    {"sign change between steps", 0, 0, 2.0, -20.06, 200.0, -2006.0, 10.1f, -10.03, 100.0,
     -1003.0,
     {R"(规一化得$B/A=   -10.0,\ C/A=       100.0,\ D/A=        -1003.0$\\[9pt])",
      R"(求解三次方程得$x=    10.1mm$\\[9pt])"},
     {" 试算第   51步(f变号),求解结束x=   10.1mm"}},
    // The same with label 1: the root is named x1.
    {"label 1", 0, 1, 2.0, -20.06, 200.0, -2006.0, 10.1f, -10.03, 100.0, -1003.0,
     {R"(规一化得$B/A=   -10.0,\ C/A=       100.0,\ D/A=        -1003.0$\\[9pt])",
      R"(求解三次方程得$x_1=    10.1mm$\\[9pt])"},
     {" 试算第   51步(f变号),求解结束x1=   10.1mm"}},
    // The root 10 lies below the start 20: no root up to 3020, x = 20 - 2.
    {"root below the start", 20, 0, 1.0, 0.0, 0.0, -1000.0, 18.0f, 0.0, 0.0, -1000.0,
     {R"(规一化得$B/A=     0.0,\ C/A=         0.0,\ D/A=        -1000.0$\\[9pt])",
      R"(求解三次方程失败！\\[9pt])"},
     {" 求解三次方程失败！"}},
    // A root exactly at the start is not found: the first point is 10.2.
    {"root at the start", 10, 0, 1.0, 0.0, 0.0, -1000.0, 8.0f, 0.0, 0.0, -1000.0,
     {R"(规一化得$B/A=     0.0,\ C/A=         0.0,\ D/A=        -1000.0$\\[9pt])",
      R"(求解三次方程失败！\\[9pt])"},
     {" 求解三次方程失败！"}},
};

struct QuarticCase {
  const char* what;
  int start;
  float A, B, C, D, E;
  float x;
  float B1, C1, D1, E1;
  Lines book, result;
};

const QuarticCase kQuartic[] = {
    // x^4 - 10^4 = 0 from 0: t = i reaches 10 at i = 10 with f = 0.
    {"root hit at a step", 0, 1.0f, 0.0f, 0.0f, 0.0f, -10000.0f, 10.0f, 0.0f, 0.0f, 0.0f,
     -10000.0f,
     {R"(规一化得$B/A=     0.0,\ C/A=         0.0,\ D/A=            0.0,\ E/A=            -10000.0$\\[9pt])",
      R"(3、求解四次方程得$x=    10.0mm$\\[9pt])"},
     {" 求解结束x=   10.0mm"}},
    // 2(x - 10.3)(x^3 + 1000) = 2x^4 - 20.6x^3 + 2000x - 20600: normalised
    // B = -10.3, C = 0, D = 1000, E = -10300. f(10) = -0.3*2000 = -600,
    // f(11) = 0.7*2331 = 1631.7: the sign changes at t = 11, x = 11 - 0.5.
    {"sign change between steps", 0, 2.0f, -20.6f, 0.0f, 2000.0f, -20600.0f, 10.5f, -10.3f,
     0.0f, 1000.0f, -10300.0f,
     {R"(规一化得$B/A=   -10.3,\ C/A=         0.0,\ D/A=         1000.0,\ E/A=            -10300.0$\\[9pt])",
      R"(3、求解四次方程得$x=    10.5mm$\\[9pt])"},
     {" 求解结束x=   10.5mm"}},
    // x^4 + 1 = 0 has no real root: the search ends at 5 + 15000 and says so.
    {"no root", 5, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 15005.0f, 0.0f, 0.0f, 0.0f, 1.0f,
     {R"(规一化得$B/A=     0.0,\ C/A=         0.0,\ D/A=            0.0,\ E/A=                 1.0$\\[9pt])",
      R"(3、求解四次方程：至$x= 15005.0mm$未找到根，取$x= 15005.0mm$\\[9pt])"},
     {" 求解四次方程：至x=15005.0mm未找到根"}},
};

}  // namespace

class PolynomialRoots : public BasisStreams {};

TEST_F(PolynomialRoots, Cubic) {
  for (const CubicCase& c : kCubic) {
    double A = c.A, B = c.B, C = c.C, D = c.D;
    float x = -99.0f;
    WYQ3(rp, c.start, c.label, A, B, C, D, x);
    EXPECT_FLOAT_EQ(x, c.x) << c.what;
    EXPECT_EQ(A, c.A) << c.what;
    EXPECT_DOUBLE_EQ(B, c.B1) << c.what;
    EXPECT_DOUBLE_EQ(C, c.C1) << c.what;
    EXPECT_DOUBLE_EQ(D, c.D1) << c.what;
    EXPECT_EQ(b9(), c.book) << c.what;
    EXPECT_EQ(r8(), c.result) << c.what;
  }
}

TEST_F(PolynomialRoots, Quartic) {
  for (const QuarticCase& c : kQuartic) {
    float A = c.A, B = c.B, C = c.C, D = c.D, E = c.E;
    float x = -99.0f;
    WYQ4(rp, c.start, 0, A, B, C, D, E, x);
    EXPECT_FLOAT_EQ(x, c.x) << c.what;
    EXPECT_EQ(A, c.A) << c.what;
    EXPECT_FLOAT_EQ(B, c.B1) << c.what;
    EXPECT_FLOAT_EQ(C, c.C1) << c.what;
    EXPECT_FLOAT_EQ(D, c.D1) << c.what;
    EXPECT_FLOAT_EQ(E, c.E1) << c.what;
    EXPECT_EQ(b9(), c.book) << c.what;
    EXPECT_EQ(r8(), c.result) << c.what;
  }
}

// The smaller root of x^2 - 2 k x + c = 0 without the cancellation:
//   k 201.28038, c 32.105134: k - sqrt(k^2 - c) = 0.0797681 (in double; in
//   single precision k - sqrt(k^2 - c) is off by some 5e-6);
//   k 3, c 5: 3 - 2 = 1; k 3, c -7: 3 - 4 = -1 (c below zero, a root below
//   zero); k 1, c 2: no real root.
TEST(SmallerRoot, WithoutTheCancellation) {
  EXPECT_NEAR(smaller_root(201.28038, 32.105134), 0.0797681, 5e-8);
  EXPECT_DOUBLE_EQ(smaller_root(3.0, 5.0), 1.0);
  EXPECT_DOUBLE_EQ(smaller_root(3.0, -7.0), -1.0);
  EXPECT_TRUE(std::isnan(smaller_root(1.0, 2.0)));
  const float kf = 201.28038f, cf = 32.105134f;
  EXPECT_GT(std::abs((kf - std::sqrt(kf * kf - cf)) - 0.0797681f), 1e-6f);  // the loss it avoids
}
