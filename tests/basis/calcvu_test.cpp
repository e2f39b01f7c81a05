#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basis/calcvu.h"
#include "kernel_test.h"

using namespace qov::basis;

// Column of the cases: b = 400, h = 500, a = 40 (h10 = 460), four legs of 8 mm
// (Asv = 4*50.3 = 201.2) at s = 100, fyv = 270, beta_c = 1.0.
// C30: fc = 14.3, ft = 1.43: ft b h10 = 1.43*400*460 = 263120;
// 0.3 fc A = 0.3*14.3*400*500 = 858000; Vs = 270*201.2*460/100 = 249890.4.
// Older-code C30 for the appraisal: fc = 15.0, 0.3 fc A = 900000.

namespace {

enum Kernel { kStatic, kSeismic, kAppraisal };

struct ColumnCase {
  const char* what;
  Kernel k;
  float lambda1, N;
  float V1, Vcal;
};

const ColumnCase kColumn[] = {
    // [V1] = 0.25*14.3*400*460 = 657800; Vc = 1.75/3*263120 = 153486.67;
    // Vcal = 153486.67 + 0.07*500000 + 249890.4 = 438377.07.
    {"static", kStatic, 2.0f, 500000.0f, 657800.0f, 438377.07f},
    // lambda 0.8 -> 1: 0.875*263120 + 0 + 249890.4 = 480120.4 (N = 0 in compression form).
    {"static, lambda below 1", kStatic, 0.8f, 0.0f, 657800.0f, 480120.4f},
    // lambda 3 kept: 0.4375*263120 + 249890.4 = 365005.4.
    {"static, lambda 3", kStatic, 3.0f, 0.0f, 657800.0f, 365005.4f},
    // lambda 3.5 -> 3.
    {"static, lambda above 3", kStatic, 3.5f, 0.0f, 657800.0f, 365005.4f},
    // N exactly 0.3 fc A counts in full: 153486.67 + 0.07*858000 + 249890.4 = 463437.07.
    {"static, N at 0.3 fc A", kStatic, 2.0f, 858000.0f, 657800.0f, 463437.07f},
    // Above it the term stays at 0.07*858000.
    {"static, N above 0.3 fc A", kStatic, 2.0f, 1.0e6f, 657800.0f, 463437.07f},
    // Tension: 153486.67 - 0.2*200000 + 249890.4 = 363377.07.
    {"static, tension", kStatic, 2.0f, -200000.0f, 657800.0f, 363377.07f},
    // Tension of 760 kN: 153486.67 - 152000 + 249890.4 = 251377.07, above Vs: kept.
    {"static, tension within the concrete term", kStatic, 2.0f, -760000.0f, 657800.0f, 251377.07f},
    // 780 kN: 153486.67 - 156000 + 249890.4 = 247377.07 < Vs: Vs taken (6.3.14).
    {"static, tension beyond the concrete term", kStatic, 2.0f, -780000.0f, 657800.0f, 249890.4f},
    // lambda exactly 2: s = 0.15, [V1] = 0.15*14.3*400*460/0.85 = 464329.41;
    // Vcal = (1.05/3*263120 + 0.056*500000 + 249890.4)/0.85 = (92092 + 28000 + 249890.4)/0.85
    // = 435273.41.
    {"seismic", kSeismic, 2.0f, 500000.0f, 464329.41f, 435273.41f},
    // lambda 2.5 > 2: s = 0.20, [V1] = 0.2*14.3*400*460/0.85 = 619105.88;
    // Vcal = (1.05/3.5*263120 + 28000 + 249890.4)/0.85 = (78936 + 277890.4)/0.85 = 419795.76.
    {"seismic, lambda above 2", kSeismic, 2.5f, 500000.0f, 619105.88f, 419795.76f},
    // lambda 0.8 -> 1: (0.525*263120 + 28000 + 249890.4)/0.85 = 489445.18.
    {"seismic, lambda below 1", kSeismic, 0.8f, 500000.0f, 464329.41f, 489445.18f},
    // Tension: (92092 - 0.2*200000 + 249890.4)/0.85 = 355273.41.
    {"seismic, tension", kSeismic, 2.0f, -200000.0f, 464329.41f, 355273.41f},
    // 3000 kN: (92092 - 600000 + 249890.4)/0.85 < Vs/0.85 = 293988.71, taken (11.4.8).
    {"seismic, large tension", kSeismic, 2.0f, -3.0e6f, 464329.41f, 293988.71f},
    // lambda exactly 2 is a short column: [V1E] = 0.15*15*400*460/0.75 = 552000;
    // Vcal = (0.16*15*400*460/3.5 + 0.056*500000 + 249890.4)/0.75
    // = (126171.43 + 28000 + 249890.4)/0.75 = 538749.10.
    {"appraisal", kAppraisal, 2.0f, 500000.0f, 552000.0f, 538749.10f},
    // lambda 3.5 > 2: [V1E] = 0.2*15*400*460/0.75 = 736000;
    // lambda -> 3: (441600/4.5 + 28000 + 249890.4)/0.75 = 501364.98.
    {"appraisal, lambda above 3", kAppraisal, 3.5f, 500000.0f, 736000.0f, 501364.98f},
    // Tension: (126171.43 - 0.16*200000 + 249890.4)/0.75 = 458749.10.
    {"appraisal, tension", kAppraisal, 2.0f, -200000.0f, 552000.0f, 458749.10f},
    // 3000 kN: (126171.43 - 480000 + 249890.4)/0.75 < Vs/0.75 = 333187.2, taken.
    {"appraisal, large tension", kAppraisal, 2.0f, -3.0e6f, 552000.0f, 333187.2f},
};

}  // namespace

class Calcvu : public KernelTest {
 protected:
  void run(Kernel k, float lambda1, float N, float& V1, float& Vcal, int s = 100, int b = 400) {
    switch (k) {
      case kStatic:
        CALCVU(rp, 40, b, 500, 8, s, 4, 1840, 1.0f, lambda1, 14.3f, 1.43f, 270.0f, N, V1, Vcal);
        break;
      case kSeismic:
        CALCVUE(rp, 40, b, 500, 8, s, 4, 1840, 1.0f, lambda1, 14.3f, 1.43f, 270.0f, N, V1, Vcal);
        break;
      case kAppraisal:
        CALCVUEAB(rp, 40, b, 500, 8, s, 4, 1840, 1.0f, lambda1, 15.0f, 270.0f, N, 0.75f, V1, Vcal);
        break;
    }
  }
};

TEST_F(Calcvu, LimitAndCapacityOfEachCase) {
  for (const ColumnCase& c : kColumn) {
    float V1 = -1.0f, Vcal = -1.0f;
    run(c.k, c.lambda1, c.N, V1, Vcal);
    EXPECT_NEAR(V1, c.V1, 2e-6f * c.V1) << c.what;
    EXPECT_NEAR(Vcal, c.Vcal, 2e-6f * c.Vcal) << c.what;
  }
}

TEST_F(Calcvu, StaticLines) {
  float V1, Vcal;
  run(kStatic, 2.0f, 500000.0f, V1, Vcal);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b[0], R"(1、计算静载下柱斜截面受剪尺寸限制条件,\ $b_1= 400mm$,\ $h_{10}=h-a= 460mm$,\ $\beta_c=1.00$\\[9pt])");
  EXPECT_EQ(b[1], R"($[V_1]=0.25\beta_cf_cbh_{10}=0.25\times1.00\times14.3\times 400\times 460=       657.8kN$\\[9pt])");
  EXPECT_EQ(b[2], R"(2、计算受剪承载力\\[9pt])");
  EXPECT_EQ(b[3], R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  1840}{2\times 460}=  2.00$\\[9pt])");
  EXPECT_EQ(b[4], R"($0.3f_cA_1=0.3\times14.3\times 400\times 500=  858000.N$\\[9pt])");
  EXPECT_EQ(b[5], R"($V_{cal}=\frac{1.75}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10}+0.07N$\\[9pt])");
  EXPECT_EQ(b[6], R"(\indent$=\frac{1.75}{2.00+1}\times1.43\times 400\times 460+270.\times\frac{  201.2}{ 100}\times 460+0.07\times     500000.$\\[9pt])");
  EXPECT_EQ(b[7], R"(\indent$=   438.38kN$\\[9pt])");
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0], " 1、计算静载下柱斜截面受剪尺寸限制条件, βc=1.00, fc=14.3MPa, b= 400mm, h10=h-a= 460mm");
  EXPECT_EQ(r[1], " [V1]=0.25βc×fc×b×h10=0.25×1.00×14.3× 400.× 460.=    657800.0N");
  EXPECT_EQ(r[2], " 2、计算受剪承载力");
  // N/(fc A) = 500000/(14.3*200000) = 0.175.
  EXPECT_EQ(r[3], " N/(FcA)= 0.175; Ft×b×h10y=       263120.0");
  EXPECT_EQ(r[4], " 柱净高Hn＝  1840mm; λy＝0.5Hn/h10=   2.00");
  EXPECT_EQ(r[5], " Vc=   153.49kN, Vn=    35.00kN, Vs=   249.89kN, Vcal=Vc+Vn+Vs=   153.49+    35.00+   249.89=   438.38kN");
  EXPECT_EQ(status(), " [Vy]=       657.8 kN");
}

TEST_F(Calcvu, StaticTensionAndLambdaEndings) {
  float V1, Vcal;
  run(kStatic, 2.0f, -200000.0f, V1, Vcal);
  Lines b = b9();
  EXPECT_EQ(b[5], R"($V_{cal}=\frac{1.75}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10}-0.2N$\\[9pt])");
  EXPECT_EQ(b[6], R"(\indent$=\frac{1.75}{2.00+1}\times1.43\times 400\times 460+270.\times\frac{  201.2}{ 100}\times 460-0.2\times     200000.$\\[9pt])");
  EXPECT_EQ(r8().back(), " Vc=   153.49kN, Vn=   -40.00kN, Vs=   249.89kN, Vcal=Vc+Vn+Vs=   153.49+(-40.00)+   249.89=   363.38kN");

  run(kStatic, 0.8f, 0.0f, V1, Vcal);
  b = b9();
  EXPECT_EQ(b[3], R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  1840}{2\times 460}=  0.80<1$,\ 取$\lambda_1=1$\\[9pt])");
  EXPECT_EQ(b[6].substr(0, 26), R"(\indent$=\frac{1.75}{1.00+)");
  run(kStatic, 3.5f, 0.0f, V1, Vcal);
  EXPECT_EQ(b9()[3], R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  1840}{2\times 460}=  3.50>3$,\ 取$\lambda_1=3$\\[9pt])");
  run(kStatic, 3.0f, 0.0f, V1, Vcal);
  EXPECT_EQ(b9()[3], R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  1840}{2\times 460}=  3.00$\\[9pt])");
}

// Vs = 249.89 kN is above 0.36 ft b h10 = 0.36 x 263120 = 94723.2: the
// bound alone, no shortfall of the stirrups.
TEST_F(Calcvu, TensionBeyondTheConcreteTermTakesTheStirrupsTerm) {
  float V1, Vcal;
  run(kStatic, 2.0f, -780000.0f, V1, Vcal);
  Lines r = r8();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[5], " Vc=   153.49kN, Vn=  -156.00kN, Vs=   249.89kN, Vcal=Vc+Vn+Vs=   153.49+(-156.00)+   249.89=   247.38kN");
  EXPECT_EQ(r[6], " Vcal＜Fyv×Asv/s×h10, 按GB50010-2010第6.3.14条取Vcal=Fyv×Asv/s×h10=   249.89kN");
  EXPECT_EQ(b9().back(),
            R"($V_{cal}<f_{yv}\frac{A_{sv}}{s}h_{10}$,\ 按GB50010-2010第6.3.14条取$V_{cal}=f_{yv}\frac{A_{sv}}{s}h_{10}=   249.89kN$\\[9pt])");

  run(kStatic, 2.0f, -760000.0f, V1, Vcal);
  r = r8();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[5], " Vc=   153.49kN, Vn=  -152.00kN, Vs=   249.89kN, Vcal=Vc+Vn+Vs=   153.49+(-152.00)+   249.89=   251.38kN");
  EXPECT_EQ(b9().back(), R"(\indent$=   251.38kN$\\[9pt])");
}

TEST_F(Calcvu, SeismicLines) {
  float V1, Vcal;
  run(kSeismic, 2.0f, 500000.0f, V1, Vcal);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[0], R"(1、计算地震下柱斜截面受剪尺寸限制条件,\ $b_1= 400mm$,\ $h_{10}=h-a= 460mm$,\ $\beta_c=1.00$,\ $\gamma_{RE}=0.85$\\[9pt])");
  EXPECT_EQ(b[1], R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  1840}{2\times 460}=  2.00$\\[9pt])");
  EXPECT_EQ(b[2], R"($[V_1]=0.15\beta_cf_cb_1h_{10}/\gamma_{RE}=0.15\times1.00\times14.3\times 400\times 460/0.85=    464.3kN$\\[9pt])");
  EXPECT_EQ(b[3], R"(2、确定加固前柱的受剪承载力\\[9pt])");
  EXPECT_EQ(b[4], R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  1840}{2\times 460}=  2.00$\\[9pt])");
  EXPECT_EQ(b[6], R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10}+0.056N]$\\[9pt])");
  EXPECT_EQ(b[7], R"(\indent$=\frac{1}{0.85}[\frac{1.05}{2.00+1}\times1.43\times 400\times 460+270.\times\frac{  201.2}{ 100}\times 460+0.056\times     500000.]$\\[9pt])");
  EXPECT_EQ(b[8], R"(\indent$=   435.27kN$\\[9pt])");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], " 1、计算地震下柱斜截面受剪尺寸限制条件, βc=1.00, Fc=14.3MPa, b1= 400mm, h10=h-a= 460mm, γRE=0.85");
  EXPECT_EQ(r[1], " [V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×14.3× 400.× 460./0.85=    464329.4N");
  EXPECT_EQ(r[2], " 2、确定加固前柱的受剪承载力");
  EXPECT_EQ(r[3], " Vc=    92.09kN, Vn=    28.00kN, Vs=   249.89kN, γRE=0.85, Vcal=(Vc+Vn+Vs)/γRE=(    92.09+    28.00+   249.89)/0.85=   435.27kN");
  EXPECT_EQ(status(), " 截面限制条件! [Vy]=    464.3 kN");
}

TEST_F(Calcvu, SeismicTensionShowsTheTensionTermInItsNumbers) {
  float V1, Vcal;
  run(kSeismic, 2.0f, -200000.0f, V1, Vcal);
  const Lines b = b9();
  EXPECT_EQ(b[6], R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10}-0.2N]$\\[9pt])");
  EXPECT_EQ(b[7], R"(\indent$=\frac{1}{0.85}[\frac{1.05}{2.00+1}\times1.43\times 400\times 460+270.\times\frac{  201.2}{ 100}\times 460-0.2\times     200000.]$\\[9pt])");
  EXPECT_EQ(r8().back(), " Vc=    92.09kN, Vn=   -40.00kN, Vs=   249.89kN, γRE=0.85, Vcal=(Vc+Vn+Vs)/γRE=(    92.09+(-40.00)+   249.89)/0.85=   355.27kN");

  run(kAppraisal, 2.0f, -200000.0f, V1, Vcal);
  const Lines ab = b9();  // one line more: the short column's limit coefficient
  EXPECT_EQ(ab[7], R"($V_{cal}=\frac{1}{\gamma_{Ra}}[\frac{0.16}{\lambda_1+1.5}f_cbh_0+f_{yv}\frac{A_{sv}}{s}h_0-0.16N]$\\[9pt])");
  EXPECT_EQ(ab[8], R"(\indent$=\frac{1}{0.7500}[\frac{0.16}{2.00+1.5}\times15.0\times 400\times 460+270.\times\frac{  201.2}{ 100}\times 460-0.16\times     200000.]$\\[9pt])");
}

TEST_F(Calcvu, AppraisalLines) {
  float V1, Vcal;
  // lambda 2 is not above 2: the short column's 0.15 (GB50023-2009, as
  // GB50010-2010 11.4.6), [V1E] = 0.15*15*400*460/0.75 = 552000 N.
  run(kAppraisal, 2.0f, 500000.0f, V1, Vcal);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 10u);
  EXPECT_EQ(b[2], R"($\lambda= 2.000\leq2$,\ 短柱截面限制系数取0.15\\[9pt])");
  EXPECT_EQ(b[3], R"($[V_{1E}]=0.15\beta_cf_cb_1h_{10}/\gamma_{Ra}=0.15\times1.00\times15.0\times 400\times 460/0.7500=  552.0kN$\\[9pt])");
  EXPECT_EQ(b[6], R"($0.3f_cA=0.3\times15.0\times 400\times 500=  900000.N$\\[9pt])");
  EXPECT_EQ(b[7], R"($V_{cal}=\frac{1}{\gamma_{Ra}}[\frac{0.16}{\lambda_1+1.5}f_cbh_0+f_{yv}\frac{A_{sv}}{s}h_0+0.056N]$\\[9pt])");
  EXPECT_EQ(b[8], R"(\indent$=\frac{1}{0.7500}[\frac{0.16}{2.00+1.5}\times15.0\times 400\times 460+270.\times\frac{  201.2}{ 100}\times 460+0.056\times     500000.]$\\[9pt])");
  EXPECT_EQ(b[9], R"(\indent$=   538.75kN$\\[9pt])");
  EXPECT_EQ(r[1], " λ=Hn/(2h0)= 2.000≤2, 短柱截面限制系数取0.15");
  EXPECT_EQ(r[2], " [Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×15.0× 400.× 460./ 0.7500=    552000.0N");
  EXPECT_EQ(r[4], " Vc=   126.17kN, Vn=    28.00kN, Vs=   249.89kN, γRa= 0.7500, Vcal=(Vc+Vn+Vs)/γRa=(   126.17+    28.00+   249.89)/ 0.7500=   538.75kN");
  EXPECT_EQ(status(), " 截面限制条件! [Vy]= 552.0 kN");

  // lambda 2.01 is above 2: 0.2, [V1E] = 0.2*15*400*460/0.75 = 736000 N.
  run(kAppraisal, 2.01f, 500000.0f, V1, Vcal);
  const Lines b2 = b9(), r2 = r8();
  EXPECT_EQ(b2[2], R"($\lambda= 2.010>2$,\ 截面限制系数取0.2\\[9pt])");
  EXPECT_EQ(b2[3], R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=0.2\times1.00\times15.0\times 400\times 460/0.7500=  736.0kN$\\[9pt])");
  EXPECT_EQ(r2[1], " λ=Hn/(2h0)= 2.010＞2, 截面限制系数取0.2");
  EXPECT_EQ(r2[2], " [Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×15.0× 400.× 460./ 0.7500=    736000.0N");
  EXPECT_EQ(V1, 736000.0f);
}

TEST_F(Calcvu, ZeroWidthOrSpacingIsReportedWithZeroResults) {
  for (Kernel k : {kStatic, kSeismic, kAppraisal}) {
    float V1 = 1.0f, Vcal = 1.0f;
    run(k, 2.0f, 500000.0f, V1, Vcal, 0);
    EXPECT_EQ(V1, 0.0f);
    EXPECT_EQ(Vcal, 0.0f);
    EXPECT_EQ(r8(), Lines{" 错误！箍筋间距s=0mm，无法计算箍筋承担的剪力！"});
    EXPECT_EQ(b9(), Lines{R"(错误！箍筋间距s=0mm，无法计算箍筋承担的剪力！\\[9pt])"});
    EXPECT_EQ(status(), "错误！箍筋间距s=0mm，无法计算箍筋承担的剪力！");

    run(k, 2.0f, 500000.0f, V1, Vcal, 100, 0);
    EXPECT_EQ(Vcal, 0.0f);
    EXPECT_EQ(r8(), Lines{" 错误！截面宽度b=0mm，无法计算！"});
    b9();
  }
}

// GB50010-2010 6.3.12 (11.4.7 and the appraisal alike): the axial
// compression counts up to 0.3 fc A, and the book says so where N exceeds
// it, before the formula that takes the held value; within it, or under
// tension, nothing is said. Static and seismic 0.3 fc A_1 = 0.3 x 14.3 x
// 400 x 500 = 858 000 N; the appraisal's 0.3 fc A = 0.3 x 15.0 x 400 x 500
// = 900 000 N.
TEST_F(Calcvu, AxialForceAboveThreeTenthsFcAIsSaidHeld) {
  struct Row {
    Kernel k;
    float N;
    const char* book;  // "" where nothing is said
    const char* result;
  } rows[] = {
      {kStatic, 1.0e6f, R"($N=1000.00kN>0.3f_cA_1=858.00kN$,\ 取$N=858.00kN$\\[9pt])",
       " N=1000.00kN>0.3fcA1=858.00kN, 取N=858.00kN"},
      {kSeismic, 1.0e6f, R"($N=1000.00kN>0.3f_cA_1=858.00kN$,\ 取$N=858.00kN$\\[9pt])",
       " N=1000.00kN>0.3fcA1=858.00kN, 取N=858.00kN"},
      {kAppraisal, 1.0e6f, R"($N=1000.00kN>0.3f_cA=900.00kN$,\ 取$N=900.00kN$\\[9pt])",
       " N=1000.00kN>0.3fcA=900.00kN, 取N=900.00kN"},
      {kStatic, 858000.0f, "", ""},
      {kStatic, -2.0e6f, "", ""},
  };
  for (const Row& row : rows) {
    float V1 = 0, Vcal = 0;
    run(row.k, 2.0f, row.N, V1, Vcal);
    const Lines b = b9(), r = r8();
    int at = -1, formula = -1;
    for (int i = 0; i < static_cast<int>(b.size()); ++i) {
      if (b[i].rfind("$N=", 0) == 0) at = i;
      if (b[i].find("$V_{cal}=") != std::string::npos && formula < 0) formula = i;
    }
    if (*row.book) {
      ASSERT_GE(at, 0) << row.N;
      EXPECT_EQ(b[at], row.book);
      EXPECT_LT(at, formula);
      EXPECT_NE(std::find(r.begin(), r.end(), row.result), r.end()) << row.result;
    } else {
      EXPECT_EQ(at, -1) << row.N << " " << b[at < 0 ? 0 : at];
    }
  }
}
