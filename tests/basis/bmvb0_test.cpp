#include <gtest/gtest.h>

#include <algorithm>

#include "basis/bmvb0.h"
#include "platform/fortran.h"
#include "kernel_test.h"

using namespace qov::basis;

// Beam of most cases: b = 250, h0 = 465, C30 (fc = 14.3, ft = 1.43), two legs
// of 8 mm (Asv = 2*50.3 = 100.6) at s = 200, fyv = 270:
// fyv Asv h0 / s = 270*100.6*465/200 = 63151.65 N.

class Bmvb0 : public KernelTest {};

TEST_F(Bmvb0, GeneralLoadLines) {
  float Vcs = 0.0f, V = 0.0f;
  BMVB0(rp, 0, 200, 2, 0, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vcs, V);
  // [V] = 0.25*1.0*14.3*250*465 = 415593.75; Vc = 0.7*1.43*250*465 = 116366.25;
  // Vcs = 116366.25 + 63151.65 = 179517.90.
  EXPECT_NEAR(V, 415593.75f, 0.1f);
  EXPECT_NEAR(Vcs, 179517.90f, 0.1f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0], R"(截面限制条件允许的剪力\\[9pt])");
  EXPECT_EQ(b[1], R"($h_w/b_1=  465/ 250=  1.86\leq4$\\[9pt])");
  EXPECT_EQ(b[2], R"($[V]=0.25\beta_cf_cbh_0=0.25\times1.00\times14.3\times 250\times 465.=      415.59kN$\\[9pt])");
  EXPECT_EQ(b[3], R"($V_c=0.7f_tbh_0=0.7\times1.43\times 250\times 465.=      116.37kN$\\[9pt])");
  EXPECT_EQ(b[4], R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=      116.37+270.\times  100.6\times  465./ 200=      179.52kN$\\[9pt])");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " h0=  465.; hw/b= 465./ 250=   1.86; [V]=0.25βc×Fc×b×h0=       415.6 kN");
  EXPECT_EQ(r[1], " Vc=0.7×Ft×b×h0=  116.4; Vs=       63.15 kN");
  EXPECT_EQ(r[2], " Vb0=Vc+Fyv×Asv×h0/s=      116.37+270.× 100.6× 465./ 200=      179.52kN");
}

TEST_F(Bmvb0, ConcentratedLoadBelowTheLowerLimitShowsTheLimitTaken) {
  float Vcs, V;
  BMVB0(rp, 1, 200, 2, 600, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vcs, V);
  // a/h0 = 600/465 = 1.29 -> lambda = 1.5: Vc = 1.75*1.43*250*465/2.5 = 116366.25.
  EXPECT_NEAR(Vcs, 179517.90f, 0.1f);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[3], R"($\frac{a}{h_0}=\frac{  600}{ 465.}=  1.29\leq1.5$,\ 取$\lambda=1.5$\\[9pt])");
  EXPECT_EQ(b[4], R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{1.50+1}\times1.43\times 250\times 465.= 116.37kN$\\[9pt])");
  EXPECT_EQ(r[1], " λ=   1.50; Vc=1.75×Ft×B×h0/(λ+1)=  116.4 kN");
}

TEST_F(Bmvb0, ShearSpanRatioLimits) {
  // No stirrups, b = 250, h0 = 400: Vcs = Vc = 1.75*1.43*250*400/(lambda + 1)
  // = 250250/(lambda + 1).
  struct Row {
    int a;
    const char* ending;
    float Vc;
  } rows[] = {
      // 600/400 = 1.5 exactly takes the note: 250250/2.5 = 100100.
      // (each held ratio with its bound, "\leq", "\geq")
      {600, R"(=  1.50\leq1.5$,\ 取$\lambda=1.5$\\[9pt])", 100100.0f},
      // 1000/400 = 2.5: 250250/3.5 = 71500.
      {1000, R"(=  2.50$\\[9pt])", 71500.0f},
      // 1200/400 = 3 exactly takes the note: 250250/4 = 62562.5.
      {1200, R"(=  3.00\geq3$,\ 取$\lambda=3$\\[9pt])", 62562.5f},
      // 1400/400 = 3.5 -> 3.
      {1400, R"(=  3.50\geq3$,\ 取$\lambda=3$\\[9pt])", 62562.5f},
  };
  for (const Row& row : rows) {
    float Vcs, V;
    BMVB0(rp, 1, 200, 0, row.a, 0, 50.3f, 250, 400.0f, 30.0f, 270.0f, Vcs, V);
    EXPECT_NEAR(Vcs, row.Vc, 0.05f) << row.a;
    const std::string line = b9()[3];
    EXPECT_EQ(line.substr(line.size() - std::string(row.ending).size()), row.ending) << row.a;
    r8();
  }
}

TEST_F(Bmvb0, FlangeReducesTheWebHeightAndHighGradesReduceBetaC) {
  float Vcs, V;
  BMVB0(rp, 0, 200, 2, 0, 100, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vcs, V);
  // hw = 465 - 100 = 365, hw/b = 1.46.
  EXPECT_EQ(b9()[1], R"($h_w/b_1=  365/ 250=  1.46\leq4$\\[9pt])");
  EXPECT_EQ(r8()[0], " h0=  465.; hw/b= 365./ 250=   1.46; [V]=0.25βc×Fc×b×h0=       415.6 kN");

  BMVB0(rp, 0, 200, 2, 0, 0, 50.3f, 250, 465.0f, 80.0f, 270.0f, Vcs, V);
  // C80: beta_c = 1 - 30*0.00667 = 0.7999, fc = 35.9:
  // [V] = 0.25*0.7999*35.9*250*465 = 834570.7.
  EXPECT_NEAR(V, 834570.7f, 0.5f);
  EXPECT_EQ(b9()[2], R"($[V]=0.25\beta_cf_cbh_0=0.25\times0.80\times35.9\times 250\times 465.=      834.57kN$\\[9pt])");
}

TEST_F(Bmvb0, SeismicConcentratedLoadPrintsTheRatioBeforeItsLimit) {
  float Vb0 = 0.0f, V = 0.0f;
  BMVB0E(rp, 1, 200, 2, 1, 1674, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vb0, V);
  // [V] = 0.20*14.3*250*465/0.85 = 391147.06; a/h0 = 1674/465 = 3.6 -> 3:
  // Vc = 1.05*1.43*250*465/4 = 43637.34; Vb0 = (43637.34 + 63151.65)/0.85 = 125634.11.
  EXPECT_NEAR(V, 391147.06f, 0.1f);
  EXPECT_NEAR(Vb0, 125634.11f, 0.1f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], R"($[V]=0.20\beta_cf_cbh_0/0.85=0.20\times1.00\times14.3\times 250.\times 465./0.85=   391.15kN$\\[9pt])");
  EXPECT_EQ(b[1], R"($\frac{a}{h_0}=\frac{ 1674}{ 465.}=  3.60\geq3$,\ 取$\lambda=3$\\[9pt])");
  EXPECT_EQ(b[2], R"($V_c=\frac{1.05}{\lambda+1.0}f_tbh_0=\frac{1.05}{3.00+1}\times1.43\times 250.\times 465.=  43.64$\\[9pt])");
  EXPECT_EQ(b[3], R"($V_{b0}=\frac{1}{\gamma_{Ra}}(V_c+f_{yv}A_{sv}h_0/s)=\frac{1}{0.85}(  43.64+270.\times100.6\times 465./ 200)= 125.63kN$\\[9pt])");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " h0=  465.; h0/b=   1.86; [V]=0.20βc×Fc×b×h0/0.85=    391.1 kN");
  EXPECT_EQ(r[1], " λ=   3.60; Vc=   43.6 kN");
  EXPECT_EQ(r[2], " γRa=0.85; Vb0=(Vc+Fyv×Asv×h0/s)/γRa=(  43.64+270.×100.6× 465./ 200)/0.85= 125.63kN");
}

TEST_F(Bmvb0, SeismicGeneralLoadWithLowSpanToDepthRatio) {
  float Vb0, V;
  BMVB0E(rp, 0, 200, 2, 0, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vb0, V);
  // [V] = 0.15*14.3*250*465/0.85 = 293360.29; Vc = 0.42*1.43*250*465 = 69819.75;
  // Vb0 = (69819.75 + 63151.65)/0.85 = 156436.94.
  EXPECT_NEAR(V, 293360.29f, 0.1f);
  EXPECT_NEAR(Vb0, 156436.94f, 0.1f);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[1], R"($V_c=0.42f_tbh_0=0.42\times1.43\times 250.\times 465.=  69.82kN$\\[9pt])");
  EXPECT_EQ(r[1], " Vc=0.42×Ft×b×h0=   69.8; Vs=  63.15 kN");
}

TEST_F(Bmvb0, AppraisalGeneralLoad) {
  float Vb0, V;
  // fc = 15.0 (older code, C30), gamma_Ra = 0.75, b = 250, h0 = 500.
  BMVB0EAB(rp, 0, 200, 2, 1, 0, 50.3f, 250, 500.0f, 15.0f, 270.0f, 0.75f, Vb0, V);
  // [V] = 0.2*15*250*500/0.75 = 500000;
  // Vb0 = (0.056*15*250*500 + 1.2*270*100.6*500/200)/0.75 = (105000 + 81486)/0.75 = 248648.
  EXPECT_NEAR(V, 500000.0f, 0.1f);
  EXPECT_NEAR(Vb0, 248648.0f, 0.1f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], R"(跨高比$>2.5$,\ $[V]=0.2f_cbh_0/\gamma_{Ra}=0.2\times15.0\times 250.\times 500./0.7500= 500.00kN$\\[9pt])");
  EXPECT_EQ(b[1], R"(由《建筑抗震鉴定标准》GB50023-2009式(E.0.3-1)\\[9pt])");
  EXPECT_EQ(b[2], R"($V_{b0}=\frac{1}{\gamma_{Ra}}(0.056f_cbh_0+1.2f_{yv}\frac{A_{sv}}{s}h_0)$\\[9pt])");
  EXPECT_EQ(b[3], R"($=\frac{1}{0.7500}(0.056\times15.0\times 250.\times 500.+1.2\times270.\times\frac{  100.6}{200}\times 500.)= 248.65kN$\\[9pt])");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " h0=  500.; h0/b=   2.00; 跨高比＞2.5; [V]=0.2fcbh0/0.7500=    500.0 kN");
  EXPECT_EQ(r[1], " Vb0=(0.056×Fc×b×h0+1.2Fyv×Asv×h0/s)/γRa");
  EXPECT_EQ(r[2], " =(0.056×15.0× 250× 500.+1.2×270.×100.6× 500./200)/0.7500= 248.65 kN");
}

// The existing beam of an A- or B-class building has one capacity: the
// appraisal's Vb0 and [V] (GB50023-2009 E.0.3), and Vu0 the lesser of them.
TEST_F(Bmvb0, AppraisalCapacityIsTheLesserOfVb0AndTheLimit) {
  struct Case {
    const char* what;
    int s, n, kgb;
    float Vb0, V, Vu0;
    const char* book;
    const char* result;
  };
  // fc 15.0, gamma_Ra 0.75, b 250, h0 500, fyv 270, 8 mm legs (50.3).
  const Case cases[] = {
      // 2 legs at 200: Vb0 = (105000 + 81486)/0.75 = 248648 < [V] = 0.2 x 15 x
      // 250 x 500/0.75 = 500000.
      {"the concrete and stirrups govern", 200, 2, 1, 248648.0f, 500000.0f, 248648.0f,
       R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=      248.65kN$\\[9pt])",
       " Vu0取Vb0和[V]的较小值，Vu0=      248.65kN"},
      // 4 legs at 50: Vb0 = (105000 + 1.2 x 270 x 201.2 x 500/50)/0.75 =
      // (105000 + 651888)/0.75 = 1009184 > [V] = 0.15 x 15 x 250 x 500/0.75 = 375000.
      {"the section limit governs", 50, 4, 0, 1009184.0f, 375000.0f, 375000.0f,
       R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=      375.00kN$\\[9pt])",
       " Vu0取Vb0和[V]的较小值，Vu0=      375.00kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float Vb0 = 0, V = 0;
    const float Vu0 = appraisal_beam_capacity(rp, 0, c.s, c.n, c.kgb, 0, 50.3f, 250, 500.0f, 15.0f, 270.0f, 0.75f,
                                              Vb0, V);
    EXPECT_NEAR(Vb0, c.Vb0, 0.5f);
    EXPECT_NEAR(V, c.V, 0.1f);
    EXPECT_NEAR(Vu0, c.Vu0, 0.5f);
    EXPECT_EQ(b9().back(), c.book);
    EXPECT_EQ(r8().back(), c.result);
  }
}

TEST_F(Bmvb0, AppraisalShortSpanTakesPointFifteen) {
  float Vb0, V;
  // Span-to-depth ratio not above 2.5 (kgb = 0): [V] = 0.15*15*250*500/0.75 = 375000;
  // the capacity is that of the run above, 248648.
  BMVB0EAB(rp, 0, 200, 2, 0, 0, 50.3f, 250, 500.0f, 15.0f, 270.0f, 0.75f, Vb0, V);
  EXPECT_NEAR(V, 375000.0f, 0.1f);
  EXPECT_NEAR(Vb0, 248648.0f, 0.1f);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[0], R"(跨高比$\leq2.5$,\ $[V]=0.15f_cbh_0/\gamma_{Ra}=0.15\times15.0\times 250.\times 500./0.7500= 375.00kN$\\[9pt])");
  EXPECT_EQ(r[0], " h0=  500.; h0/b=   2.00; 跨高比≤2.5; [V]=0.15fcbh0/0.7500=    375.0 kN");
}

TEST_F(Bmvb0, AppraisalConcentratedLoadHoldsLambdaAtOnePointFour) {
  float Vb0, V;
  BMVB0EAB(rp, 1, 200, 2, 1, 700, 50.3f, 250, 500.0f, 15.0f, 270.0f, 0.75f, Vb0, V);
  // a/h0 = 1.4 exactly takes the note; Vc = 0.16*15*250*500/(1.4 + 1.5) = 103448.28;
  // Vb0 = (103448.28 + 270*100.6*500/200)/0.75 = (103448.28 + 67905)/0.75 = 228471.03.
  EXPECT_NEAR(Vb0, 228471.03f, 0.1f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[1], R"(由《建筑抗震鉴定标准》GB50023-2009式(E.0.3-2)\\[9pt])");
  EXPECT_EQ(b[2], R"($\frac{a}{h_0}=\frac{  700}{ 500.}=  1.40\leq1.4$,\ 取$\lambda=1.4$\\[9pt])");
  EXPECT_EQ(b[3], R"($V_c=\frac{0.16}{\lambda+1.5}f_cbh_0=\frac{0.16}{1.40+1.5}\times15.0\times 250.\times 500.= 103.45kN$\\[9pt])");
  EXPECT_EQ(b[4], R"($V_{b0}=\frac{1}{\gamma_{Ra}}(V_c+f_{yv}A_{sv}h_0/s)=\frac{1}{0.7500}( 103.45+270.\times100.6\times  500./ 200)= 228.47kN$\\[9pt])");
  EXPECT_EQ(r[1], " λ=   1.40; Vc=  103.4 kN");
  EXPECT_EQ(r[2], " Vb0=(Vc+Fyv×Asv×h0/s)/γRa=( 103.45+270.×100.6× 500./ 200)/0.7500= 228.47kN");
}

TEST_F(Bmvb0, NoStirrupsLeaveTheConcreteAlone) {
  float Vcs, V;
  // n = 0 with no spacing given: Vcs = Vc = 116366.25, no division by s.
  BMVB0(rp, 0, 0, 0, 0, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vcs, V);
  EXPECT_NEAR(Vcs, 116366.25f, 0.05f);
  float Vb0;
  // Seismic: (0.42*1.43*250*465)/0.85 = 82140.88.
  BMVB0E(rp, 0, 200, 0, 1, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vb0, V);
  EXPECT_NEAR(Vb0, 82140.88f, 0.05f);
}

// The concrete of a beam without stirrups by GB50010-2010 (6.3.3): beta_h =
// (800/h0)^(1/4) with h0 held to 800 .. 2000, in BMVB0 and BMVB00 alike, under
// a general or a concentrated load; stirrups (6.3.4) and the seismic share
// (11.3.4) take none. b = 250, C30 (ft 1.43).
TEST_F(Bmvb0, BeamWithoutStirrupsTakesBetaH) {
  struct Row {
    int load_case, n, h0;
    float Vb0;  // N
    const char* beta_h_line;  // "" where beta_h is 1: no line
  } rows[] = {
      // h0 800: beta_h 1, 0.7 x 1.43 x 250 x 800 = 200200.
      {0, 0, 800, 200200.0f, ""},
      // h0 1465: beta_h = 0.546075^(1/4) = 0.859633,
      // 0.7 x 0.859633 x 1.43 x 250 x 1465 = 315155.4.
      {0, 0, 1465, 315155.4f, R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1465})^{1/4}=0.860$\\[9pt])"},
      // Load at a = 4395, lambda 3: 1.75/4 x 0.859633 x 1.43 x 250 x 1465 = 196972.1.
      {1, 0, 1465, 196972.1f, R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1465})^{1/4}=0.860$\\[9pt])"},
      // h0 2500 held at 2000: beta_h = 0.4^(1/4) = 0.795271,
      // 0.7 x 0.795271 x 1.43 x 250 x 2500 = 497541.2.
      {0, 0, 2500, 497541.2f,
       R"($h_0=2500mm>2000mm$,\ 以2000mm代$h_0$计算$\beta_h=(\frac{800}{2000})^{1/4}=0.795$\\[9pt])"},
      // Two legs at 200: 0.7 x 1.43 x 250 x 1465 + 270 x 100.6 x 1465 / 200
      // = 366616.25 + 198961.65 = 565577.9, no beta_h.
      {0, 2, 1465, 565577.9f, ""},
  };
  for (const Row& row : rows) {
    const std::string line = row.beta_h_line;
    const int a = 3 * row.h0;
    float Vb0 = 0.0f, V = 0.0f;
    BMVB0(rp, row.load_case, 200, row.n, a, 0, 50.3f, 250, static_cast<float>(row.h0), 30.0f, 270.0f, Vb0, V);
    EXPECT_NEAR(Vb0, row.Vb0, 0.5f) << row.h0;
    Lines b = b9();
    EXPECT_EQ(std::count(b.begin(), b.end(), line), line.empty() ? 0 : 1) << row.h0;
    r8();
    Vb0 = 0.0f;
    BMVB00(rp, row.load_case, 200, row.n, a, 0, 50.3f, 250, row.h0, 30.0f, 270.0f, Vb0);
    EXPECT_NEAR(Vb0, row.Vb0, 0.5f) << row.h0;
    b = b9();
    EXPECT_EQ(std::count(b.begin(), b.end(), line), line.empty() ? 0 : 1) << row.h0;
    r8();
  }
  // Seismic, h0 1465 without stirrups: 0.42 x 1.43 x 250 x 1465 / 0.85 = 258788.0.
  float Vb0 = 0.0f, V = 0.0f;
  BMVB0E(rp, 0, 200, 0, 1, 0, 50.3f, 250, 1465.0f, 30.0f, 270.0f, Vb0, V);
  EXPECT_NEAR(Vb0, 258788.0f, 0.5f);
}

TEST_F(Bmvb0, InputTheFormulasCannotTakeIsReportedWithZeroResults) {
  struct Row {
    int load_case, s, n, b, kgb;
    const char* reason;
  } rows[] = {
      {2, 200, 2, 250, 1, "错误！荷载情况JIZONG=2，应为0或1，无法计算！"},
      {0, 0, 2, 250, 1, "错误！箍筋间距s=0mm，无法计算箍筋承担的剪力！"},
      {0, 200, 2, 0, 1, "错误！截面宽度b=0mm，无法计算！"},
  };
  for (const Row& row : rows) {
    const std::string reason = row.reason;
    float Vcs = 1.0f, V = 1.0f;
    BMVB0(rp, row.load_case, row.s, row.n, 0, 0, 50.3f, row.b, 465.0f, 30.0f, 270.0f, Vcs, V);
    EXPECT_EQ(Vcs, 0.0f) << reason;
    EXPECT_EQ(V, 0.0f) << reason;
    EXPECT_EQ(r8(), Lines{" " + reason});
    EXPECT_EQ(b9(), Lines{reason + R"(\\[9pt])"});
    EXPECT_EQ(status(), reason);

    float Vb0 = 1.0f;
    V = 1.0f;
    BMVB0E(rp, row.load_case, row.s, row.n, row.kgb, 0, 50.3f, row.b, 465.0f, 30.0f, 270.0f, Vb0,
           V);
    EXPECT_EQ(Vb0, 0.0f) << reason;
    EXPECT_EQ(V, 0.0f) << reason;
    EXPECT_EQ(r8(), Lines{" " + reason});
    b9();

    Vb0 = V = 1.0f;
    BMVB0EAB(rp, row.load_case, row.s, row.n, 1, 0, 50.3f, row.b, 500.0f, 15.0f, 270.0f, 0.75f, Vb0,
             V);
    EXPECT_EQ(Vb0, 0.0f) << reason;
    EXPECT_EQ(V, 0.0f) << reason;
    EXPECT_EQ(b9(), Lines{reason + R"(\\[9pt])"});
    r8();

    Vb0 = 1.0f;
    BMVB00(rp, row.load_case, row.s, row.n, 0, 0, 50.3f, row.b, 465, 30.0f, 270.0f, Vb0);
    EXPECT_EQ(Vb0, 0.0f) << reason;
    EXPECT_EQ(r8(), Lines{" " + reason});
    b9();
  }
  float Vb0 = 1.0f, V = 1.0f;
  BMVB0E(rp, 0, 200, 2, 2, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vb0, V);
  EXPECT_EQ(Vb0, 0.0f);
  EXPECT_EQ(status(), "错误！跨高比标志KGB=2，应为0或1，无法计算！");
}

TEST_F(Bmvb0, StirrupCapacityWithoutSectionLimit) {
  float Vb0 = 0.0f;
  BMVB00(rp, 0, 200, 2, 0, 0, 50.3f, 250, 465, 30.0f, 270.0f, Vb0);
  // Vc = 0.7*1.43*250*465 = 116366.25; Vb0 = 116366.25 + 63151.65 = 179517.90.
  EXPECT_NEAR(Vb0, 179517.90f, 0.1f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0], R"($V_c=0.7f_tbh_0=0.7\times1.43\times 250\times  465= 116.37kN$\\[9pt])");
  EXPECT_EQ(b[1], R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=      116.37+270.\times  100.6\times  465/ 200=      179.52kN$\\[9pt])");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], " Vc=0.7×Ft×b×h0=  116.4; Vs=  63.15 kN");
  EXPECT_EQ(r[1], " Vb0=Vc+Fyv×Asv×h0/s=      116.37+270.× 100.6× 465/ 200=      179.52kN");
}

TEST_F(Bmvb0, StirrupCapacityUnderAConcentratedLoad) {
  // No stirrups (n = 0: Vb0 = Vc), b = 250, h0 = 400: Vc = 250250/(lambda + 1).
  // A ratio held to its bound is written a/h0 (lambda is the value taken),
  // held with the bound itself ("\leq", "\geq").
  struct Row {
    int a;
    const char* start;
    const char* ending;
    float Vc;
  } rows[] = {
      // Exactly 1.5 takes the note, Vc = 0.7 ft b h0 = 100100.
      {600, "$", R"(=  1.50\leq1.5$,\ 取$\lambda=1.5$\\[9pt])", 100100.0f},
      {1000, R"($\lambda=)", R"(=  2.50$\\[9pt])", 71500.0f},
      // Exactly 3 takes the note, Vc = 0.4375 ft b h0 = 62562.5.
      {1200, "$", R"(=  3.00\geq3$,\ 取$\lambda=3$\\[9pt])", 62562.5f},
  };
  for (const Row& row : rows) {
    float Vb0;
    BMVB00(rp, 1, 200, 0, row.a, 0, 50.3f, 250, 400, 30.0f, 270.0f, Vb0);
    EXPECT_NEAR(Vb0, row.Vc, 0.05f) << row.a;
    const Lines b = b9();
    EXPECT_EQ(b[0], row.start + std::string(R"(\frac{a}{h_0}=\frac{)") + qov::Iw(row.a, 5) + "}{ 400}" + row.ending);
    r8();
  }
  float Vb0;
  BMVB00(rp, 1, 200, 0, 600, 0, 50.3f, 250, 400, 30.0f, 270.0f, Vb0);
  EXPECT_EQ(b9()[1], R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{1.50+1}\times1.43\times 250\times 400= 100.10kN$\\[9pt])");
  EXPECT_EQ(r8()[0], " λ=   1.50; Vc=  100.1 kN");
}

TEST(Dfpsivb, HoopKindAndShearSpan) {
  struct Row {
    int load_case, kind, a;
    float h0, psi;
  } rows[] = {
      {1, 1, 600, 400.0f, 0.68f},   // lambda = 1.5: kind 1 at 1.5
      {0, 2, 600, 400.0f, 0.92f},   // general load: lambda = 3, kind 2 at 3
      {1, 3, 900, 400.0f, 0.715f},  // lambda = 2.25: 0.58 + 0.75/1.5*(0.85 - 0.58)
      {1, 1, 1600, 400.0f, 1.0f},   // lambda = 4 -> the value at 3
      {1, 2, 400, 400.0f, 0.63f},   // lambda = 1 -> the value at 1.5
  };
  for (const Row& row : rows) {
    float psi = -1.0f;
    DFPSIVB(row.load_case, row.kind, row.a, row.h0, psi);
    EXPECT_NEAR(psi, row.psi, 1e-6f) << row.kind << " " << row.a;
  }
  float psi = 0.5f;
  DFPSIVB(1, 4, 600, 400.0f, psi);
  EXPECT_EQ(psi, 0.5f);
}

// The stirrups' share fyv Asv h0 / s (GB50010-2010 6.3.4-2).
TEST(StirrupShear, ByAreaAndByLegs) {
  // 270 x 100.6 x 465 / 200 = 63151.65 N; seismic over 0.85: 74296.06 N.
  EXPECT_NEAR(stirrup_shear(270.0f, 100.6f, 465.0f, 200), 63151.65f, 0.01f);
  EXPECT_NEAR(stirrup_shear(270.0f, 100.6f, 465.0f, 200, 0.85f), 74296.06f, 0.01f);
  // No spacing, no share.
  EXPECT_EQ(stirrup_shear(270.0f, 100.6f, 465.0f, 0), 0.0f);
  // Three legs of 8 mm: 210 x 150.9 x 465 / 200 = 31689 x 465 / 200 = 73676.93 N, formed
  // (210 x 3) x 50.3 as the types that give legs always formed it.
  EXPECT_NEAR(stirrup_shear_by_legs(210.0f, 3, 50.3f, 465.0f, 200), 73676.93f, 0.01f);
  volatile float fyv = 210.0f;  // kept from folding at compile time
  EXPECT_EQ(stirrup_shear_by_legs(fyv, 3, 50.3f, 465.0f, 200), fyv * 3 * 50.3f * 465.0f / 200);
}

// GB50023-2009 E.0.3-1, the appraisal's capacity of an existing beam under
// general load: (0.056 fc b h0 + 1.2 fyv Asv h0/s)/gamma_Ra. C30 (14.3),
// 250 x 465, two legs of 8 mm (100.6) of 270 at 200, B class (gamma_Ra
// 0.85): 0.056 x 14.3 x 250 x 465 = 93093.0, 1.2 x 270 x 100.6 x 465/200 =
// 75781.98, (93093.0 + 75781.98)/0.85 = 198676.4 N; A class (0.7225):
// 233737.0 N.
TEST(AppraisalUniformBeamShear, HandValues) {
  EXPECT_NEAR(appraisal_uniform_beam_shear(14.3f, 250.0f, 465.0f, 270.0f, 100.6f, 200, 0.85f), 198676.4f, 0.1f);
  EXPECT_NEAR(appraisal_uniform_beam_shear(14.3f, 250.0f, 465.0f, 270.0f, 100.6f, 200, 0.7225f), 233737.0f, 0.1f);
}
