#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "basis/cpjfh.h"
#include "kernel_test.h"

using namespace qov::basis;

namespace {

// Column of the cases: D = 500, a1 = 40 (r = 250, rs = 210), C30 fc = 14.3,
// fy = 360, As = 3000 unless stated.
// A1 = 0.25*3.1416*500^2 = 0.7854*250000 = 196350 (as its line prints it);
// P = 14.3*A1 = 2807805; Q = 1080000.
// Resistance at alpha = 0.625: 0.7375402*P + 0.625*Q = 2070869.1 + 675000
// = 2745869.1 (2745.87 kN); fully compressed (alpha = 1): P + Q = 3887805.
struct CircleCase {
  const char* what;
  int D;
  float As, N;   // N in kN
  float alpha;   // expected relative angle (0: not found)
  float M;       // expected moment capacity, kN*m
};

const CircleCase kCircle[] = {
    // Halving on [0.1, 0.625] from 0.625: 0.3625, 0.49375, 0.428125, 0.3953125, 0.41171875,
    // 0.41992188, 0.42402344, 0.42197266, 0.42299805, 0.42248535, 0.4227417, 0.42286987,
    // 0.42293396, 0.422966 where CALZLK = 1000064 is within 200 N of N.
    // sin(pi alpha) = 0.970859, alpha_t = 0.404068, sin(pi alpha_t) = 0.954929;
    // M = (0.667*P*250*0.970859^3 + Q*210*(0.970859 + 0.954929))/3.1416 = 275.407.
    {"alpha below 0.625", 500, 3000.0f, 1000.0f, 0.422966f, 275.4071f},
    // N above 2745.87: halving on [0.625, 1] from 0.8125 ends at alpha = 0.788696;
    // sin = 0.616134, M = (0.667*P*250*0.616134^3 + Q*210*0.616134)/3.1416 = 79.338.
    {"alpha above 0.625", 500, 3000.0f, 3500.0f, 0.788696f, 79.3385f},
    // |2745864 - 2745800| <= 200: alpha = 0.625 at once, alpha_t = 0;
    // M = (0.667*P*250*0.923878^3 + Q*210*0.923878)/3.1416 = 184.220.
    {"alpha 0.625 at once", 500, 3000.0f, 2745.8f, 0.625f, 184.2205f},
    // N above P + Q = 3887.8: not carried.
    {"section too small", 500, 3000.0f, 4500.0f, 0.0f, 0.0f},
    // No bars, N = 10: CALZLK(0.1) = 0.0064511*P = 18113 > N + 200, the solution lies
    // below 0.1 and is found from 0: alpha = 0.0817871 (CALZLK = 9974.5);
    // alpha_t = 1.086426, M = 0.667*P*250*0.254125^3/3.1416 = 2.4458.
    {"little steel, small N", 500, 0.0f, 10.0f, 0.0817871f, 2.4458f},
    // D = 501: r = 250.5 in the moment, A1 = 197135.72; alpha = 0.422485, M = 276.442.
    {"odd diameter", 501, 3000.0f, 1000.0f, 0.4224854f, 276.4425f},
};

}  // namespace

TEST(CALZLK, ClosedFormsAtSimpleAngles) {
  const float P = 1000000.0f, Q = 200000.0f;
  // alpha = 0.5: sin(pi) = 0, alpha_t = 0.25: 0.5 P + 0.25 Q = 550000.
  EXPECT_NEAR(CALZLK(0.5f, P, Q), 550000.0f, 1.0f);
  // alpha = 0.625: 0.7375402 P + 0.625 Q = 862540.2.
  EXPECT_NEAR(CALZLK(0.625f, P, Q), 862540.2f, 1.0f);
  // alpha = 0.25: 0.25 (1 - 1/(pi/2)) P - 0.5 Q = 90845.0 - 100000 = -9155.0.
  EXPECT_NEAR(CALZLK(0.25f, P, Q), -9155.0f, 1.0f);
  // alpha = 1: sin(2 pi) = 0, alpha_t = 0: P + Q.
  EXPECT_NEAR(CALZLK(1.0f, P, Q), 1200000.0f, 1.0f);
  // Just above 0.625 alpha_t is 0: 0.7 (1 - sin(1.4 pi)/(1.4 pi)) P + 0.7 Q
  // = 0.7*1.216236*P + 140000 = 991365.
  EXPECT_NEAR(CALZLK(0.7f, P, Q), 991365.0f, 2.0f);
}

class RCCPJFH_ : public KernelTest {};

TEST_F(RCCPJFH_, AngleMomentAndEccentricityOfEachCase) {
  for (const CircleCase& c : kCircle) {
    float e = -1.0f;
    RCCPJFH(rp, 40, c.D, 0, 14.3f, 360.0f, c.N, c.As, e);
    // e = M/N in mm.
    EXPECT_NEAR(e, c.M * 1000.0f / c.N, 2e-4f * e + 1e-4f) << c.what;
    const Lines r = r8();
    b9();
    if (c.alpha > 0.0f) {
      char expected[16];
      std::snprintf(expected, sizeof expected, " α=%6.4f", c.alpha);
      EXPECT_EQ(r.back(), expected) << c.what;
    }
  }
}

TEST_F(RCCPJFH_, LinesBelowThe625Angle) {
  float e;
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 1000.0f, 3000.0f, e);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 12u);
  EXPECT_EQ(b[0], R"($A_1=0.25\pi D_{1}^2=0.25\times3.1416\times  500^2=     196350.mm^2$\\[9pt])");
  // e_max = M/N = 275.41e6/1.0e6 = 275.41 mm, stated for the end eccentricity
  // worked from it.
  EXPECT_EQ(b[11], R"($e_{max}=M/N=   275.41\times10^6/    1000000.=   275.41mm$\\[9pt])");
  EXPECT_EQ(b[1], R"($\alpha_1A_1f_{c1}= 1.00\times     196350.\times 14.3=    2807805.N$\\[9pt])");
  EXPECT_EQ(b[2], R"($f_{y1}A_{s1}= 360.\times   3000.0=    1080000.N$\\[9pt])");
  EXPECT_EQ(b[3], R"(设$\alpha=0.625$则$N_k=\alpha\alpha_{11}f_{c1}A_1(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_{y1}A_{s1}=  2745.87kN\geq N$\\[9pt])");
  EXPECT_EQ(b[4], R"(抗力与作用力  1000.00$kN$相差不到$200N,\ \alpha= 0.4230$\\[9pt])");
  EXPECT_EQ(b[5].substr(0, 43), R"(求解得$\alpha=    0.4230,\ N_R=    10000)");
  EXPECT_EQ(b[6], R"($\pi\alpha= 1.329,\ sin\pi\alpha= 0.9709,\ \alpha_{t1}=1.25-2\alpha= 0.404,\ sin\pi\alpha_{t1}= 0.9549$\\[9pt])");
  // The factors the moment formula substitutes, stated under its names
  // before it: r1 = 500/2 = 250, rs1 = 250 - 40 = 210, As1 as taken.
  EXPECT_EQ(b[7], R"($\alpha_1=1.00,\ r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s1}=   3000.0mm^2$\\[9pt])");
  EXPECT_EQ(b[8], R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+f_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha+sin\pi\alpha_{t1}}{\pi}$\\[9pt])");
  EXPECT_EQ(b[9], R"($=(0.667\times1.00\times14.30\times     196350.\times 250\times 0.9709^3+ 360.\times   3000.0\times 210\times[ 0.9709+( 0.9549)])/3.1416$\\[9pt])");
  EXPECT_EQ(b[10], R"($=      275.41kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], " A=0.25πD^2=0.25×3.1416×  500^2=     196350.mm^2");
  EXPECT_EQ(r[1], " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2745.87kN≥N");
  EXPECT_EQ(r[2], " 迭代至抗力与作用力  1000.00kN相差不到200N, α= 0.4230");
  EXPECT_EQ(r[3].substr(0, 37), " 求解得α=    0.4230, Nr=    10000");
  EXPECT_EQ(r[4], " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π");
  EXPECT_EQ(r[5], " =(0.667×1.00×14.30×     196350.× 250× 0.9709^3+ 360.×   3000.0× 210×[ 0.9709+( 0.9549)])/3.1416");
  EXPECT_EQ(r[6], " M=      275.41kN·m");
  EXPECT_EQ(r[7], " α=0.4230");
}

TEST_F(RCCPJFH_, LinesAboveThe625Angle) {
  float e;
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 3500.0f, 3000.0f, e);
  const Lines b = b9(), r = r8();
  // The resistance at 0.625 is below N, and the line says so.
  EXPECT_EQ(b[3], R"(设$\alpha=0.625$则$N_k=\alpha\alpha_{11}f_{c1}A_1(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_{y1}A_{s1}=  2745.87kN<N$\\[9pt])");
  EXPECT_EQ(r[1], " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2745.87kN＜N");
  EXPECT_EQ(b[4], R"(抗力与作用力相差不到$200N,\ \alpha= 0.7887$\\[9pt])");
  EXPECT_EQ(r[2], " 迭代至抗力与作用力相差不到200N, α= 0.7887");
  // pi alpha = 3.1416*0.788696 = 2.478.
  EXPECT_EQ(b[6], R"($\pi\alpha= 2.478,\ sin\pi\alpha= 0.6161,\ \alpha_{t1}=0$\\[9pt])");
  EXPECT_EQ(b[7], R"($\alpha_1=1.00,\ r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s1}=   3000.0mm^2$\\[9pt])");
  EXPECT_EQ(b[8], R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+f_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha}{\pi}$\\[9pt])");
  EXPECT_EQ(b[9], R"($=[0.667\times1.00\times14.30\times     196350.\times 250\times 0.6161^3+ 360.\times   3000.0\times 210\times 0.6161]/3.1416$\\[9pt])");
  EXPECT_EQ(b[10], R"($=       79.34kN\bullet m$\\[9pt])");
  EXPECT_EQ(r[4], " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π");
  EXPECT_EQ(r[5], " =(0.667×1.00×14.30×     196350.× 250× 0.6161^3+ 360.×   3000.0× 210× 0.6161)/3.1416");
  EXPECT_EQ(r[6], " M=       79.34kN·m");
}

TEST_F(RCCPJFH_, SectionThatCannotCarryNGivesZero) {
  float e = -1.0f;
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 4500.0f, 3000.0f, e);
  EXPECT_EQ(e, 0.0f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[4], R"(抗力$N_R=  3887.80kN$＜作用力,\ $\alpha= 1.0000$\\[9pt])");
  EXPECT_EQ(b[5], R"(圆柱截面太小，承载力不足！\\[9pt])");
  // (the eccentricity the end eccentricity is worked from, stated: none)
  EXPECT_EQ(b[6], R"($e_{max}=0$\\[9pt])");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2], " 圆柱截面太小，承载力不足！");
}

TEST_F(RCCPJFH_, OddDiameterShowsTheHalfItTakes) {
  float e;
  RCCPJFH(rp, 40, 501, 0, 14.3f, 360.0f, 1000.0f, 3000.0f, e);
  const Lines r = r8();
  // A1 = 0.25*3.1415926*501^2 = 197135.7; M takes r = 250.5, rs = 210.5 and
  // the line shows them so (shown 250 and 210, its numbers gave 0.2 % less).
  EXPECT_EQ(r[0], " A=0.25πD^2=0.25×3.1416×  501^2=     197136.mm^2");
  EXPECT_EQ(r[6], " M=      276.44kN·m");
  EXPECT_NE(r[5].find("× 250.5×"), std::string::npos) << r[5];
  EXPECT_NE(r[5].find("× 210.5×"), std::string::npos) << r[5];
}

TEST_F(RCCPJFH_, SolutionBelowTheLowestAngleIsFound) {
  // Without bars and with N = 10 kN the search from 0.1 could never end.
  float e = -1.0f;
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 10.0f, 0.0f, e);
  // e = 2.4458e6/10000 = 244.58 mm.
  EXPECT_NEAR(e, 244.58f, 0.05f);
  const Lines r = r8();
  EXPECT_EQ(r[2], " 迭代至抗力与作用力    10.00kN相差不到200N, α= 0.0818");
}

TEST_F(RCCPJFH_, AxialForceNotPositiveIsReported) {
  float e = -1.0f;
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 0.0f, 3000.0f, e);
  EXPECT_EQ(e, 0.0f);
  EXPECT_EQ(r8(), Lines{" 错误！轴向压力N应大于0，无法计算！"});
  EXPECT_EQ(b9(), Lines{R"(错误！轴向压力N应大于0，无法计算！\\[9pt])"});
  EXPECT_EQ(status(), "错误！轴向压力N应大于0，无法计算！");
  float M = -1.0f;
  RCCPJDD(rp, 40, 500, 196349.5f, 3000.0f, 14.3f, 360.0f, -5.0f, M);
  EXPECT_EQ(M, 0.0f);
}

TEST_F(RCCPJFH_, DirectCallInNewtons) {
  // RCCPJDD takes N in newtons and writes from the resistance line on.
  float M = -1.0f;
  RCCPJDD(rp, 40, 500, 196349.54f, 3000.0f, 14.3f, 360.0f, 1.0e6f, M);
  EXPECT_NEAR(M / 1.0e6f, 275.4071f, 0.02f);
  const Lines b = b9();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b[1], R"(抗力与作用力  1000.00$kN$相差不到$200N,\ \alpha= 0.4230$\\[9pt])");
}
