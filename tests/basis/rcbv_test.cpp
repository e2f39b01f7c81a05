#include <gtest/gtest.h>

#include <algorithm>

#include "basis/rcbmv.h"
#include "basis/rcbmv103.h"
#include "kernel_test.h"

using namespace qov::basis;

// Beam of most cases: b = 250, h = 505, a_s = 40 (h0 = hw = 465), C30 (fc = 14.3,
// ft = 1.43), stirrup grade 300 (fyv = 270), two legs of 8 mm (Asv = 100.6) at
// s = 200, no bent-up bars (grade 0, 6 mm, none, 45 degrees).
// [V] = 0.25*14.3*250*465 = 415593.75 (hw/b = 1.86 <= 4);
// Vc = 0.7*1.43*250*465 = 116366.25; fyv Asv h0 / s = 270*100.6*465/200 = 63151.65.

namespace {

struct ShearCase {
  const char* what;
  int h, d, n, load_case, kdz, kgb, bent_grade, bent_d, bent_n, a, s, ics;
  int b;
  float Vu0;
  int d_after;
};

const ShearCase kShear[] = {
    // Vcs = 116366.25 + 63151.65 = 179517.90 < [V].
    {"general load", 505, 8, 2, 0, 0, 0, 0, 6, 0, 0, 200, 300, 250, 179517.90f, 8},
    // a/h0 = 930/465 = 2: Vc = 1.05*1.43*250*465/(0.85*3) = 68450.74;
    // Vcs = 68450.74 + 270*100.6*465/(0.85*200) = 142746.79 < [V] = 391147.06.
    {"seismic, concentrated load", 505, 8, 2, 1, 1, 1, 0, 6, 0, 930, 200, 300, 250, 142746.79f,
     8},
    // Seismic general load: Vc = 0.42*1.43*250*465/0.85 = 82140.88; + 74296.06 = 156436.94.
    {"seismic, general load", 505, 8, 2, 0, 1, 1, 0, 6, 0, 0, 200, 300, 250, 156436.94f, 8},
    // 6 mm at 250, grade 235 (fyv = 210): Vs = 210*56.6*465/250 = 22107.96;
    // Vcs = 116366.25 + 22107.96 = 138474.21.
    {"stirrups below the minimum ratio", 505, 6, 2, 0, 0, 0, 0, 6, 0, 0, 250, 235, 250,
     138474.21f, 6},
    // 6.5 mm (code 7, 33.2 mm2): Vs = 270*66.4*465/200 = 41683.2; Vcs = 158049.45.
    {"6.5 mm stirrups", 505, 7, 2, 0, 0, 0, 0, 6, 0, 0, 200, 300, 250, 158049.45f, 7},
    // h = 850, h0 = 810, no web reinforcement: beta_h = (800/810)^(1/4) = 0.996899;
    // Vu = 0.7*0.996899*1.43*250*810 = 202073.96.
    {"no web reinforcement", 850, 6, 0, 0, 0, 0, 0, 6, 0, 0, 200, 300, 250, 202073.96f, 6},
    // The same in seismic design: the concrete's seismic share (GB50010-2010
    // 11.3.4), no beta_h: 0.42*1.43*250*810/0.85 = 121621.5/0.85 = 143084.12.
    {"no web reinforcement, seismic", 850, 6, 0, 0, 1, 0, 0, 6, 0, 0, 200, 300, 250, 143084.12f,
     6},
    // a/h0 = 1620/810 = 2: Vu = 1.75*0.996899*1.43*250*810/3 = 168394.96.
    {"no web reinforcement, concentrated load", 850, 6, 0, 1, 0, 0, 0, 6, 0, 1620, 200, 300, 250,
     168394.96f, 6},
    // h0 = 800: beta_h = 1, Vu = 0.7*1.43*250*800 = 200200.
    {"no web reinforcement, h0 = 800", 840, 6, 0, 0, 0, 0, 0, 6, 0, 0, 200, 300, 250, 200200.0f,
     6},
    // h0 = 2000: beta_h = 0.4^(1/4) = 0.7952707, Vu = 0.7*0.7952707*1.43*250*2000 = 398032.99.
    {"no web reinforcement, h0 = 2000", 2040, 6, 0, 0, 0, 0, 0, 6, 0, 0, 200, 300, 250,
     398032.99f, 6},
    // h = 850 with 6 mm stirrups: raised to 8 mm (Asv = 100.6);
    // Vcs = 0.7*1.43*250*810 + 270*100.6*810/200 = 202702.5 + 110006.1 = 312708.6.
    {"deep beam, 6 mm stirrups raised", 850, 6, 2, 0, 0, 0, 0, 6, 0, 0, 200, 300, 250, 312708.6f,
     8},
    // b = 150, four legs of 10 mm at 100, grade 400 (fyv 360): Vcs = 0.7*1.43*150*465
    // + 360*314*465/100 = 69819.75 + 525636 = 595455.75 > [V] = 0.25*14.3*150*465 = 249356.25.
    {"section limit governs", 505, 10, 4, 0, 0, 0, 0, 6, 0, 0, 100, 400, 150, 249356.25f, 10},
    // Two 20 mm bent-up bars of grade 335 at 45 degrees: Vb = 0.8*300*2*314.16*0.707
    // = 106613.34; Vcs = 116366.25 + 106613.34 + 63151.65 = 286131.24.
    {"bent-up bars", 505, 8, 2, 0, 0, 0, 335, 20, 2, 0, 200, 300, 250, 286131.24f, 8},
};

}  // namespace

class Rcbv : public KernelTest {
 protected:
  float wugbmvc(const ShearCase& c, int& d, float V = kNoDesignShear) {
    float Vu0 = -1.0f;
    d = c.d;
    WUGBMVC(rp, c.b, c.h, 0, 30, c.ics, 40, d, c.n, c.load_case, c.kdz, c.kgb, c.bent_grade,
            c.bent_d, c.bent_n, 45, c.a, c.s, V, Vu0);
    return Vu0;
  }
  float wugbmvc(const ShearCase& c, float V = kNoDesignShear) {
    int d;
    return wugbmvc(c, d, V);
  }
};

TEST_F(Rcbv, CapacityOfEachCase) {
  for (const ShearCase& c : kShear) {
    int d;
    EXPECT_NEAR(wugbmvc(c, d), c.Vu0, 1e-5f * c.Vu0) << c.what;
    EXPECT_EQ(d, c.d_after) << c.what;
  }
}

TEST_F(Rcbv, GeneralLoadLines) {
  wugbmvc(kShear[0]);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 12u);
  EXPECT_EQ(b[0], R"(非抗震设计,\ 一般荷载梁\\[9pt])");
  // A_sv = 2 x 50.3 = 100.6 mm^2 and s = 200 mm stated before the ratio substitutes them.
  EXPECT_EQ(b[1], R"(箍筋截面面积$A_{sv}=    100.6mm^2$,\ 间距$s= 200mm$\\[9pt])");
  EXPECT_EQ(b[2], R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{    100.6}{ 250\times 200}=  0.201\%$\\[9pt])");
  EXPECT_EQ(b[3], R"(规定的最小配箍率$\rho_{sv,min}=0.24f_{t0}/f_{yv}=  0.127\%$\\[9pt])");
  EXPECT_EQ(b[4], R"(①剪压比允许的剪力,\ $\beta_c=1.00$,\ $f_{c0}=14.3N/mm^2$\\[9pt])");
  EXPECT_EQ(b[5], R"($h_w/b=  465/ 250=  1.86\leq4$\\[9pt])");
  EXPECT_EQ(b[6], R"($0.25\beta_cf_{c0}bh_0=0.25\times1.00\times14.3\times 250\times 465=      415.59kN$\\[9pt])");
  EXPECT_EQ(b[7], R"(②混凝土、箍筋、弯起筋承担的剪力,\ $f_{t0}=1.43N/mm^2$,\ 无弯起筋,\ $V_b=0$\\[9pt])");
  EXPECT_EQ(b[8], R"($V_c=0.7f_{t0}bh_0=0.7\times1.43\times 250\times 465=   116.37kN$\\[9pt])");
  EXPECT_EQ(b[9], R"($V_{cs}=V_c+V_b+f_{yv}A_{sv}h_0/s$\\[9pt])");
  EXPECT_EQ(b[10], R"($=      116.37+   0.00+270.\times  100.6\times 465/ 200=      179.52kN$\\[9pt])");
  EXPECT_EQ(b[11], R"(③$V_u$取$V_{cs}$和剪压比算出的剪力的较小值，$V_{u0}=      179.52kN$\\[9pt])");
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], " b= 250; h= 505; h0= 465; t=   0; hw= 465; 箍筋直径= 8 mm");
  EXPECT_EQ(r[1], " C30; α1=1.000; Fc= 14.3; 箍筋Fyv=  270.MPa; s= 200 mm");
  EXPECT_EQ(r[3], " 配箍率ρsv=  0.201%；规定的最小配箍率ρsv,min=  0.127%");
  EXPECT_EQ(r[4], " h0=  465.; hw/b=   1.86");
  EXPECT_EQ(r[5], " [V]=0.25βc×Fc0×b×h0=0.25×1.00×14.3× 250× 465=      415.59kN");
  EXPECT_EQ(r[6], " Vc=0.7×Ft0×b×h0=  116.4; Vb=   0.00; Vs=    63.15kN");
  EXPECT_EQ(r[7], " Vcs=Vc+Vb+Fyv×Asv×h0/s=      116.37+   0.00+270.×  100.6× 465/ 200=      179.52kN");
  EXPECT_EQ(statuses(), (Lines{"截面限制条件！[V]=415.6kN", "截面限制条件[V]=415.6kN, Vcs=179.5kN"}));
}

TEST_F(Rcbv, SeismicConcentratedLoadLines) {
  wugbmvc(kShear[1]);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[0], R"(抗震设计,\ 集中力为主,$a=  930mm$\\[9pt])");
  EXPECT_EQ(b[5], R"($0.20\beta_cf_{c0}bh_0/0.85=0.20\times1.00\times14.3\times 250\times 465/0.85=      391.15kN$\\[9pt])");
  EXPECT_EQ(b[7], R"($\lambda=\frac{a}{h_0}=\frac{  930}{ 465}=  2.00$\\[9pt])");
  EXPECT_EQ(b[8], R"($V_c=\frac{1.05}{0.85(\lambda+1.0)}f_{t0}bh_0=\frac{1.05}{0.85\times(2.00+1)}\times1.43\times 250\times 465=    68.45kN$\\[9pt])");
  EXPECT_EQ(b[9], R"($V_{cs}=V_c+f_{yv}A_{sv}h_0/(0.85s)$\\[9pt])");
  EXPECT_EQ(b[10], R"($=       68.45+270.\times  100.6\times 465/(0.85\times 200)=      142.75kN$\\[9pt])");
  EXPECT_EQ(r[4], " 跨高比>2.5; [V]=0.20βc×Fc0×b×h0/0.85=0.20×1.00×14.3× 250× 465/0.85=      391.15kN");
  EXPECT_EQ(r[5], " λ=   2.00; Vc=1.05×Ft0×b×h0/[0.85(λ+1)]=1.05×1.43× 250× 465/[0.85(2.00+1)]=    68.45kN");
  EXPECT_EQ(r[6], " λ=   2.00; Vc=   68.5kN; Vb=   0.00kN");
  EXPECT_EQ(r[7], " Vcs=Vc+Fyv×Asv×h0/(0.85s)=       68.45+270.×  100.6× 465/(0.85× 200)=      142.75kN");
  EXPECT_EQ(statuses().back(), "截面限制条件[V]=391.1kN, Vcs=142.7kN");
}

TEST_F(Rcbv, SeismicGeneralLoadLines) {
  wugbmvc(kShear[2]);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[0], R"(抗震设计,\ 一般荷载梁,\ 跨高比＞2.5\\[9pt])");
  EXPECT_EQ(b[7], R"($V_c=0.42f_{t0}bh_0/0.85=0.42\times1.43\times 250\times 465/0.85=    82.14kN$\\[9pt])");
  // The stirrups' seismic share as Vcs adds it: 270 x 100.6 x 465 / (0.85 x 200) = 74.30 kN.
  EXPECT_EQ(r[5], " Vc=0.42×Ft0×B×H0/0.85=   82.1; Vs=    74.30kN");
  ShearCase low = kShear[2];
  low.kgb = 0;
  wugbmvc(low);
  EXPECT_EQ(b9()[0], R"(抗震设计,\ 一般荷载梁,\ 跨高比≤2.5\\[9pt])");
  EXPECT_EQ(r8()[4].rfind(" 跨高比≤2.5; [V]=0.15βc×Fc0×b×h0/0.85=0.15×", 0), 0u);
}

// rho = 56.6/(250*250)*100 = 0.091 % < 24*1.43/210 = 0.163 %: GB50010-2010
// 9.2.9-3 asks the least ratio where V > 0.7 ft b h0 = 0.7*1.43*250*465 =
// 116366 N = 116.37 kN. A design at 120 kN is told it falls short, one at
// 110 kN that the ratio is not asked; a check, which has no load, says for
// which loads it falls short. The calculation goes on in each.
TEST_F(Rcbv, StirrupRatioBelowTheMinimumIsSaidForTheLoadsThatAskIt) {
  wugbmvc(kShear[3], 120000.0f);
  Lines b = b9(), r = r8();
  EXPECT_EQ(r[3], " 配箍率ρsv=  0.091%；规定的最小配箍率ρsv,min=  0.163%");
  EXPECT_EQ(r[4], " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！");
  EXPECT_EQ(b[4], R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])");
  EXPECT_EQ(statuses(), (Lines{"配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！",
                               "截面限制条件！[V]=415.6kN",
                               "截面限制条件[V]=415.6kN, Vcs=138.5kN"}));

  wugbmvc(kShear[3], 110000.0f);
  b = b9(), r = r8();
  EXPECT_EQ(r[4], " 配箍率ρsv<ρsv,min, V≤0.7ftbh0=   116.37kN, 不要求最小配箍率(GB50010-2010第9.2.9条)");
  EXPECT_EQ(b[4], R"(配箍率$\rho_{sv}<\rho_{sv,min}$,\ $V\leq0.7f_{t0}bh_0=   116.37kN$,\ 不要求最小配箍率(GB50010-2010第9.2.9条)\\[9pt])");
  EXPECT_EQ(statuses(), (Lines{"截面限制条件！[V]=415.6kN", "截面限制条件[V]=415.6kN, Vcs=138.5kN"}));

  const float Vu0 = wugbmvc(kShear[3]);
  b = b9(), r = r8();
  EXPECT_EQ(r[4], " 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=   116.37kN时不满足规范要求");
  EXPECT_EQ(b[4], R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$(GB50010-2010第9.2.9条),\ $V>0.7f_{t0}bh_0=   116.37kN$时不满足规范要求\\[9pt])");
  EXPECT_EQ(statuses().front(), "V>116.37kN时配箍率ρsv<ρsv,min，不满足规范要求！");
  EXPECT_NEAR(Vu0, 138474.21f, 0.5f);
}

TEST_F(Rcbv, SixAndAHalfMillimetreStirrupsAreNamedSo) {
  wugbmvc(kShear[4]);
  EXPECT_EQ(r8()[0], " b= 250; h= 505; h0= 465; t=   0; hw= 465; 箍筋直径=6.5 mm");
}

TEST_F(Rcbv, WithoutWebReinforcementTheConcreteAloneCarries) {
  wugbmvc(kShear[5]);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 13u);
  EXPECT_EQ(b[2], R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{      0.0}{ 250\times 200}=  0.000\%$\\[9pt])");
  // GB50010-2010 9.2.9-3 asks 0.24 ft/fyv of a beam without stirrups too:
  // rho_sv = 0 < 0.127 %, and a check has no load, so the verdict holds
  // above 0.7 ft b h0 = 0.7 x 1.43 x 250 x 810 = 202 702.5 N.
  EXPECT_EQ(b[4], R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$(GB50010-2010第9.2.9条),\ $V>0.7f_{t0}bh_0=   202.70kN$时不满足规范要求\\[9pt])");
  EXPECT_EQ(b[6], R"($h_w/b=  810/ 250=  3.24\leq4$\\[9pt])");
  EXPECT_EQ(b[8], R"(由GB50010-2010式(6.3.3)\\[9pt])");
  EXPECT_EQ(b[9], R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{ 810})^{1/4}=0.997$\\[9pt])");
  EXPECT_EQ(b[10], R"($V_c=0.7\beta_hf_{t0}bh_0$\\[9pt])");
  EXPECT_EQ(b[11], R"($=0.7\times0.997\times1.43\times 250\times 810=   202.07kN$\\[9pt])");
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], " b= 250; h= 850; h0= 810; t=   0; hw= 810; 箍筋直径= 6 mm");
  EXPECT_EQ(r[4], " 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=   202.70kN时不满足规范要求");
  EXPECT_EQ(r[7], " Vc=0.7×βh×Ft0×b×h0=  202.1; Vb=   0.00; Vs=     0.00kN");
  // [V] = 0.25*14.3*250*810 = 723937.5.
  EXPECT_EQ(statuses(), (Lines{"V>202.70kN时配箍率ρsv<ρsv,min，不满足规范要求！", "截面限制条件！[V]=723.9kN",
                               "截面限制条件[V]=723.9kN, Vu=202.1kN"}));
  // A design load decides it: below 0.7 ft b h0 the ratio is not asked, above it the beam fails it.
  wugbmvc(kShear[5], 200000.0f);
  EXPECT_EQ(r8()[4], " 配箍率ρsv<ρsv,min, V≤0.7ftbh0=   202.70kN, 不要求最小配箍率(GB50010-2010第9.2.9条)");
  b9();
  statuses();
  wugbmvc(kShear[5], 210000.0f);
  EXPECT_EQ(r8()[4], " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！");
  EXPECT_EQ(b9()[4], R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])");
  EXPECT_EQ(statuses().front(), "配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！");

  wugbmvc(kShear[7]);
  const Lines b1 = b9(), r1 = r8();
  EXPECT_EQ(b1[10], R"($\lambda=\frac{a}{h_0}=\frac{ 1620}{ 810}=  2.00$\\[9pt])");
  EXPECT_EQ(b1[11], R"($V_c=\frac{1.75}{\lambda+1.0}\beta_hf_{t0}bh_0=\frac{1.75}{2.00+1}\times0.997\times1.43\times 250\times 810=   168.39kN$\\[9pt])");
  EXPECT_EQ(r1[7], " λ=   2.00; Vc=1.75βh×Ft0×b×h0/(λ+1)=   168.39kN");
}

// A shear span beyond 1.5 .. 3 (GB50010-2010 6.3.4): the result line gives
// a/h0 and then the lambda Vu is worked with.
TEST_F(Rcbv, TheResultLineGivesTheHeldShearSpanRatio) {
  // No web reinforcement, a = 810: a/h0 = 1.00, lambda = 1.5;
  //   Vu = 1.75/2.5 x 0.996899 x 1.43 x 250 x 810 = 0.7 x 0.996899 x 289575 = 202.07 kN.
  ShearCase c = kShear[7];
  c.a = 810;
  wugbmvc(c);
  EXPECT_EQ(r8()[7], " a/h0=  810/ 810=   1.00, λ=   1.50; Vc=1.75βh×Ft0×b×h0/(λ+1)=   202.07kN");
  // Stirrups, seismic, a = 2000: a/h0 = 4.30, lambda = 3;
  //   Vc = 1.05 x 1.43 x 250 x 465 / (0.85 x 4) = 174549.4 / 3.4 = 51.3 kN.
  c = kShear[1];
  c.a = 2000;
  wugbmvc(c);
  // The held lambda stands on a line of its own before the Vc line, which
  // it would carry past the result box.
  const Lines r = r8();
  EXPECT_EQ(r[5], " a/h0= 2000/ 465=   4.30, λ=   3.00");
  EXPECT_EQ(r[6], " Vc=1.05×Ft0×b×h0/[0.85(λ+1)]=1.05×1.43× 250× 465/[0.85(3.00+1)]=    51.34kN");
  EXPECT_EQ(r[7], " a/h0= 2000/ 465=   4.30, λ=   3.00; Vc=   51.3kN; Vb=   0.00kN");
}

TEST_F(Rcbv, DepthFactorLinesAtTheirBounds) {
  // h0 = 800: beta_h taken 1, stated before the concrete's share substitutes it
  wugbmvc(kShear[8]);
  {
    const Lines b = b9();
    const auto held = std::find(b.begin(), b.end(), R"($h_0= 800mm\leq800mm$,\ 取$\beta_h=1.000$\\[9pt])");
    const auto vu = std::find(b.begin(), b.end(), R"($V_c=0.7\beta_hf_{t0}bh_0$\\[9pt])");
    EXPECT_TRUE(held < vu && vu != b.end());
  }
  r8();
  wugbmvc(kShear[9]);  // h0 = 2000
  EXPECT_EQ(b9()[9], R"($\beta_h=(\frac{800}{2000})^{1/4}=0.795$\\[9pt])");
  r8();
  // h = 2540, h0 = 2500 held at 2000: beta_h = 0.4^(1/4) = 0.795, and the line
  // says so; Vu = 0.7*0.7952707*1.43*250*2500 = 497541.2 (the full h0).
  ShearCase deep = kShear[9];
  deep.h = 2540;
  EXPECT_NEAR(wugbmvc(deep), 497541.2f, 0.5f);
  EXPECT_EQ(b9()[9], R"($h_0=2500mm>2000mm$,\ 以2000mm代$h_0$计算$\beta_h=(\frac{800}{2000})^{1/4}=0.795$\\[9pt])");
}

TEST_F(Rcbv, DeepBeamStirrupsAreRaisedToEightMillimetres) {
  int d;
  wugbmvc(kShear[10], d);
  EXPECT_EQ(d, 8);
  const Lines r = r8();
  EXPECT_EQ(r[0], " 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！程序改设为8mm了。");
  EXPECT_EQ(r[1], " b= 250; h= 850; h0= 810; t=   0; hw= 810; 箍筋直径= 8 mm");
}

TEST_F(Rcbv, BentUpBarLines) {
  wugbmvc(kShear[12]);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[8], R"($V_b=0.8f_{yv}A_{sb}sin\alpha=0.8\times300.\times2\times    314.2\times0.707=   106.61kN$\\[9pt])");
  EXPECT_EQ(r[6], " 2根弯起筋; 直径=20mm; Asb=    628.3mm^2; 弯起筋Fyv=  300.MPa; 弯起角度=45°");
  EXPECT_EQ(b[11], R"($=      116.37+ 106.61+270.\times  100.6\times 465/ 200=      286.13kN$\\[9pt])");
}

TEST_F(Rcbv, GradeBetweenTheClassesTakesTheStrengthOfTheClassBelow) {
  // Stirrups of grade 250 are taken as HPB235: fyv = 210, Vs = 210*100.6*465/200
  // = 49117.95, Vcs = 116366.25 + 49117.95 = 165484.20 (not 270 of HPB300).
  ShearCase c = kShear[0];
  c.ics = 250;
  EXPECT_NEAR(wugbmvc(c), 165484.20f, 1e-5f * 165484.20f);
  EXPECT_EQ(r8()[1], " C30; α1=1.000; Fc= 14.3; 箍筋Fyv=  210.MPa; s= 200 mm");
  b9();
  // Grade 350 as HRB335: fyv = 300, Vs = 300*100.6*465/200 = 70167.0,
  // Vcs = 116366.25 + 70167.0 = 186533.25 (not 360).
  c.ics = 350;
  EXPECT_NEAR(wugbmvc(c), 186533.25f, 1e-5f * 186533.25f);
  EXPECT_EQ(r8()[1], " C30; α1=1.000; Fc= 14.3; 箍筋Fyv=  300.MPa; s= 200 mm");
  b9();
  // Bent-up bars of grade 250 as HPB235: fyb = 210,
  // Vb = 0.8*210*2*314.16*0.707 = 74629.34, Vcs = 116366.25 + 74629.34 + 63151.65
  // = 254147.24 (not 270).
  c = kShear[12];
  c.bent_grade = 250;
  EXPECT_NEAR(wugbmvc(c), 254147.24f, 1e-5f * 254147.24f);
  EXPECT_EQ(r8()[6], " 2根弯起筋; 直径=20mm; Asb=    628.3mm^2; 弯起筋Fyv=  210.MPa; 弯起角度=45°");
}

TEST_F(Rcbv, SectionLimitCoefficientByWebHeightRatio) {
  struct Row {
    int b, hw;
    float coefficient;
    const char* line;
  } rows[] = {
      {250, 465, 0.25f, R"($h_w/b=  465/ 250=  1.86\leq4$\\[9pt])"},
      {100, 400, 0.25f, R"($h_w/b=  400/ 100=  4.00\leq4$\\[9pt])"},
      // 0.025*(14 - 5) = 0.225.
      {100, 500, 0.225f, R"($4< h_w/b=  500/ 100=  5.00<6$\\[9pt])"},
      {100, 600, 0.2f, R"($h_w/b=  600/ 100=  6.00\geq6$\\[9pt])"},
      {100, 700, 0.2f, R"($h_w/b=  700/ 100=  7.00\geq6$\\[9pt])"},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(DEFVSCALE(rp, row.b, row.hw), row.coefficient, 1e-6f) << row.hw;
    EXPECT_EQ(b9(), Lines{row.line});
  }
  EXPECT_EQ(DEFVSCALE(rp, 0, 500), 0.25f);
  EXPECT_EQ(b9(), Lines{R"(错误！截面宽度b=0mm，无法计算！\\[9pt])"});
  EXPECT_EQ(r8(), Lines{" 错误！截面宽度b=0mm，无法计算！"});
}

TEST_F(Rcbv, InputTheFormulasCannotTakeIsReportedWithZeroResults) {
  struct Row {
    int b, load_case, kdz, kgb, n, s;
    const char* reason;
  } rows[] = {
      {0, 0, 0, 0, 2, 200, "错误！截面宽度b=0mm，无法计算！"},
      {250, 2, 0, 0, 2, 200, "错误！荷载情况JIZONG=2，应为0或1，无法计算！"},
      {250, 0, 3, 0, 2, 200, "错误！抗震标志KDZ=3，应为0或1，无法计算！"},
      {250, 0, 1, 2, 2, 200, "错误！跨高比标志KGB=2，应为0或1，无法计算！"},
      {250, 0, 0, 0, 2, 0, "错误！箍筋间距s=0mm，无法计算箍筋承担的剪力！"},
  };
  for (const Row& row : rows) {
    const std::string reason = row.reason;
    int d = 8;
    float Vu0 = 1.0f;
    WUGBMVC(rp, row.b, 505, 0, 30, 300, 40, d, row.n, row.load_case, row.kdz, row.kgb, 0, 6, 0, 45,
            0, row.s, kNoDesignShear, Vu0);
    EXPECT_EQ(Vu0, 0.0f) << reason;
    EXPECT_EQ(r8(), Lines{" " + reason});
    EXPECT_EQ(b9(), Lines{reason + R"(\\[9pt])"});
    EXPECT_EQ(status(), reason);

    float V1 = 1.0f;
    Vu0 = 1.0f;
    RCBV103(rp,
            {.b = row.b,
             .h = 505,
             .t = 0,
             .grade = 30,
             .stirrup_grade = 300,
             .a_s = 40,
             .n = row.n,
             .load_case = row.load_case,
             .kdz = row.kdz,
             .kgb = row.kgb,
             .bent_grade = 0,
             .bent_d = 6,
             .bent_n = 0,
             .bent_angle = 45,
             .a = 0,
             .s = row.s},
            d, 0.75f, V1, Vu0);
    EXPECT_EQ(Vu0, 0.0f) << reason;
    EXPECT_EQ(V1, 0.0f) << reason;
    EXPECT_EQ(r8(), Lines{" " + reason});
    b9();
  }
  // Without stirrups the spacing plays no part: the concrete alone, 202073.96 (h = 850).
  int d = 6;
  float Vu0 = 0.0f;
  WUGBMVC(rp, 250, 850, 0, 30, 300, 40, d, 0, 0, 0, 0, 0, 6, 0, 45, 0, 0, kNoDesignShear, Vu0);
  EXPECT_NEAR(Vu0, 202073.96f, 0.5f);
}

// ---- RCBV103: gamma_Ra of the caller and the texts of h01 and [V1] ----------

TEST_F(Rcbv, RcbvSeismicWithGammaRa) {
  int d = 8;
  float V1 = 0.0f, Vu0 = 0.0f;
  RCBV103(rp,
          {.b = 250,
           .h = 505,
           .t = 0,
           .grade = 30,
           .stirrup_grade = 300,
           .a_s = 40,
           .n = 2,
           .load_case = 1,
           .kdz = 1,
           .kgb = 1,
           .bent_grade = 0,
           .bent_d = 6,
           .bent_n = 0,
           .bent_angle = 45,
           .a = 930,
           .s = 200},
          d, 0.75f, V1, Vu0);
  // [V1] = 0.20*14.3*250*465/0.75 = 443300; Vc = 1.05*1.43*250*465/(0.75*3) = 77577.5;
  // Vcs = 77577.5 + 270*100.6*465/(0.75*200) = 77577.5 + 84202.2 = 161779.7.
  EXPECT_NEAR(V1, 443300.0f, 0.1f);
  EXPECT_NEAR(Vu0, 161779.7f, 0.1f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 12u);
  EXPECT_EQ(b[5], R"($[V_{1E}]=0.20\beta_cf_{c0}bh_0/\gamma_{Ra}=0.20\times1.00\times14.3\times 250\times 465/0.7500=      443.30kN$\\[9pt])");
  EXPECT_EQ(b[7], R"($\lambda=\frac{a}{h_{01}}=\frac{  930}{ 465}=  2.00$\\[9pt])");
  EXPECT_EQ(b[8], R"($V_c=\frac{1.05}{\gamma_{Ra}(\lambda+1.0)}f_{t0}bh_{01}=\frac{1.05}{\gamma_{Ra}\times(2.00+1)}\times1.43\times 250\times 465=    77.58kN$\\[9pt])");
  EXPECT_EQ(b[9], R"($V_{cs}=V_c+f_{yv}A_{sv}h_{01}/(\gamma_{Ra}s)$\\[9pt])");
  EXPECT_EQ(b[10], R"($=       77.58+270.\times  100.6\times 465/(0.7500\times 200)=      161.78kN$\\[9pt])");
  ASSERT_EQ(r.size(), 9u);
  // The existing beam's depth stated once, as h01, and f_c0 once, on the
  // line of what the formulas substitute.
  EXPECT_EQ(r[0], " b= 250; h= 505; h01= 465; t=   0; hw= 465; 箍筋直径= 8 mm");
  EXPECT_EQ(r[1], " C30; α1=1.000; 箍筋Fyv=  270.MPa; s= 200 mm");
  EXPECT_EQ(r[2], " βc=1.00; Fc0= 14.3; Ft0=1.43MPa; Asv=  100.6mm^2");
  EXPECT_EQ(r[4], " [V1]=0.20βc×Fc0×b×h01/γRa=0.20×1.00×14.3× 250× 465/0.7500=      443.30kN");
  EXPECT_EQ(r[5], " 跨高比>2.5; [V1]=0.20βc×Fc0×b×h01/γRa=0.20×1.00×14.3× 250× 465/0.7500=      443.30kN");
  EXPECT_EQ(r[6], " λ=   2.00; Vc=1.05×Ft0×b×h01/[0.7500(λ+1)]=1.05×1.43× 250× 465/[0.7500(2.00+1)]=    77.58kN");
  EXPECT_EQ(r[7], " λ=   2.00; Vc=   77.6kN; Vb=   0.00kN");
  EXPECT_EQ(r[8], " Vcs=Vc+Fyv×Asv×h01/(0.7500×s)=       77.58+270.×  100.6× 465/(0.7500× 200)=      161.78kN");
  EXPECT_EQ(statuses(), (Lines{"截面限制条件！[V1]=443.3kN", "截面限制条件[V1]=443.3kN, Vcs=161.8kN"}));

  // General load: Vc = 0.42*1.43*250*465/0.75 = 93093; Vcs = 93093 + 84202.2 = 177295.2.
  RCBV103(rp,
          {.b = 250,
           .h = 505,
           .t = 0,
           .grade = 30,
           .stirrup_grade = 300,
           .a_s = 40,
           .n = 2,
           .load_case = 0,
           .kdz = 1,
           .kgb = 1,
           .bent_grade = 0,
           .bent_d = 6,
           .bent_n = 0,
           .bent_angle = 45,
           .a = 0,
           .s = 200},
          d, 0.75f, V1, Vu0);
  EXPECT_NEAR(Vu0, 177295.2f, 0.1f);
  EXPECT_EQ(b9()[7], R"($V_c=0.42f_{t0}bh_{01}/\gamma_{Ra}=0.42\times1.43\times 250\times 465/0.7500=    93.09kN$\\[9pt])");
  // Vs as Vcs adds it: 63151.65 / 0.75 = 84.20 kN.
  EXPECT_EQ(r8()[6], " Vc=0.42×Ft0×B×H01/γRa=   93.1; Vs=    84.20kN");
}

TEST_F(Rcbv, RcbvNonSeismicReturnsTheLimitToo) {
  int d = 8;
  float V1 = 0.0f, Vu0 = 0.0f;
  RCBV103(rp,
          {.b = 250,
           .h = 505,
           .t = 0,
           .grade = 30,
           .stirrup_grade = 300,
           .a_s = 40,
           .n = 2,
           .load_case = 0,
           .kdz = 0,
           .kgb = 0,
           .bent_grade = 0,
           .bent_d = 6,
           .bent_n = 0,
           .bent_angle = 45,
           .a = 0,
           .s = 200},
          d, 0.75f, V1, Vu0);
  EXPECT_NEAR(V1, 415593.75f, 0.1f);
  EXPECT_NEAR(Vu0, 179517.90f, 0.1f);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[6], R"($[V_1]=0.25\beta_cf_{c0}bh_0=0.25\times1.00\times14.3\times 250\times 465=      415.59kN$\\[9pt])");
  EXPECT_EQ(b[8], R"($V_c=0.7f_{t0}bh_{01}=0.7\times1.43\times 250\times 465=   116.37kN$\\[9pt])");
  EXPECT_EQ(b[9], R"($V_{cs}=V_c+V_b+f_{yv}A_{sv}h_{01}/s$\\[9pt])");
  EXPECT_EQ(r[5], " [V1]=0.25βc×Fc0×b×h01=0.25×1.00×14.3× 250× 465=      415.59kN");
  EXPECT_EQ(r[6], " Vc=0.7×Ft0×b×h01=  116.4; Vb=   0.00; Vs=    63.15kN");
  EXPECT_EQ(r[7], " Vcs=Vc+Vb+Fyv×Asv×h01/s=      116.37+   0.00+270.×  100.6× 465/ 200=      179.52kN");
  EXPECT_EQ(statuses(), (Lines{"截面限制条件！[V1]=415.6kN", "截面限制条件[V1]=415.6kN, Vcs=179.5kN"}));

  // No web reinforcement: the texts of h01 and [V1].
  d = 6;
  RCBV103(rp,
          {.b = 250,
           .h = 850,
           .t = 0,
           .grade = 30,
           .stirrup_grade = 300,
           .a_s = 40,
           .n = 0,
           .load_case = 1,
           .kdz = 0,
           .kgb = 0,
           .bent_grade = 0,
           .bent_d = 6,
           .bent_n = 0,
           .bent_angle = 45,
           .a = 1620,
           .s = 200},
          d, 0.75f, V1, Vu0);
  const Lines b1 = b9(), r1 = r8();
  EXPECT_EQ(b1[11], R"($V_c=\frac{1.75}{\lambda+1.0}\beta_hf_{t0}bh_{01}=\frac{1.75}{2.00+1}\times0.997\times1.43\times 250\times 810=   168.39kN$\\[9pt])");
  EXPECT_EQ(r1[7], " λ=   2.00; Vc=1.75βh×Ft0×b×h01/(λ+1)=   168.39kN");
  EXPECT_EQ(statuses().back(), "截面限制条件[V1]=723.9kN, Vu=168.4kN");
}

// A beam without web reinforcement in seismic design takes the concrete's
// seismic share of GB50010-2010 11.3.4, without beta_h, as BMVB0E does; not
// the static 0.7 beta_h ft b h0. h = 850, h0 = 810, b = 250, C30 (ft 1.43).
TEST_F(Rcbv, SeismicBeamWithoutWebReinforcementTakesTheSeismicShare) {
  wugbmvc(kShear[6]);  // general load, kgb 0
  // 0.42*1.43*250*810/0.85 = 143084.12; [V] = 0.15*14.3*250*810/0.85 = 511014.7.
  const Lines b = b9(), r = r8();
  // Seismic design asks the least ratio of every frame beam (11.3.9): rho_sv = 0 fails it.
  EXPECT_EQ(b[4], R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])");
  EXPECT_EQ(b[7], R"(由GB50010-2010式(11.3.4)\\[9pt])");
  EXPECT_EQ(b[8], R"($V_c=0.42f_{t0}bh_0/0.85=0.42\times1.43\times 250\times 810/0.85=   143.08kN$\\[9pt])");
  for (const std::string& line : b) EXPECT_EQ(line.find(R"(\beta_h)"), std::string::npos) << line;
  EXPECT_EQ(r.back(), " Vc=0.42×Ft0×b×h0/0.85=  143.1kN");

  // RCBV103, concentrated load at 1620 (lambda = 1620/810 = 2), gamma_Ra 0.75:
  // 1.05*1.43*250*810/(0.75*3) = 304053.75/2.25 = 135135.0, which the float
  // product leaves a hair below (135134.99): 135.13 kN to two places.
  int d = 6;
  float V1 = 0.0f, Vu0 = 0.0f;
  RCBV103(rp,
          {.b = 250, .h = 850, .grade = 30, .stirrup_grade = 300, .a_s = 40, .n = 0,
           .load_case = 1, .kdz = 1, .kgb = 1, .bent_d = 6, .bent_angle = 45, .a = 1620,
           .s = 200},
          d, 0.75f, V1, Vu0);
  EXPECT_NEAR(Vu0, 135135.0f, 0.5f);
  const Lines b1 = b9(), r1 = r8();
  EXPECT_EQ(b1[8], R"($\lambda=\frac{a}{h_{01}}=\frac{ 1620}{ 810}=  2.00$\\[9pt])");
  EXPECT_EQ(b1[9], R"($V_c=\frac{1.05}{\gamma_{Ra}(\lambda+1.0)}f_{t0}bh_{01}=\frac{1.05}{0.7500\times(2.00+1)}\times1.43\times 250\times 810=   135.13kN$\\[9pt])");
  EXPECT_EQ(r1.back(), " λ=   2.00; Vc=1.05×Ft0×b×h01/[γRa(λ+1)]=   135.13kN");
}

// ---- the existing beam's names, written by the kernel itself -----------------

// Where the caller goes on to a strengthened beam, the kernel writes the
// existing beam's names (A_sv0, f_yv0, s_0, h_01, beta_c0, V_c0, V_cs0, [V0])
// itself: every record, book and result file, and every status, is what its
// own names renamed by existing_shear_names() give, on every path: RCBV103 and
// WUGBMVC, static and seismic (both span-to-depth classes), general and
// concentrated load (lambda held at 1.5, inside, held at 3), stirrups, none
// (a depth factor below 1 at h0 = 810, 2000 and above), stirrups below the
// least ratio for each load that asks it or not, bent-up bars, the diameter
// raised to 8 mm, hw/b in each band of the section limit, the older code's
// concrete, and the faults.
TEST(RcbvNames, TheExistingBeamsNamesAreItsOwnRenamed) {
  struct Web {
    int n, d, s, bent_n, stirrup_grade;
  };
  const Web webs[] = {{2, 8, 200, 0, 300}, {0, 6, 0, 0, 300}, {2, 6, 250, 0, 235}, {2, 8, 200, 2, 300}};
  struct Section {
    int b, h;
  };
  // (hw/b: 1.86, 5.2, 7.7; h0 810 with the 8 mm rule, 2000, 2060)
  const Section sections[] = {{250, 505}, {100, 560}, {60, 505}, {250, 850}, {250, 2040}, {250, 2100}};
  const float shears[] = {kNoDesignShear, 30000.0f, 400000.0f};
  const int spans[] = {300, 930, 2500};
  int renamed = 0, cases = 0;
  struct Out {
    int d;
    float V1 = 0, Vu0 = 0;
  };
  const auto run = [](qov::Report& rp, bool v103, const ExistingBeamShear& m, int d, BeamShearNames names) {
    Out out{d};
    if (v103) RCBV103(rp, m, out.d, 0.75f, out.V1, out.Vu0, names);
    else
      WUGBMVC(rp, m.b, m.h, m.t, m.grade, m.stirrup_grade, m.a_s, out.d, m.n, m.load_case, m.kdz, m.kgb,
              m.bent_grade, m.bent_d, m.bent_n, m.bent_angle, m.a, m.s, m.V, out.Vu0, m.older, names);
    return out;
  };
  const auto same = [&](bool v103, const ExistingBeamShear& m, int d, const std::string& what) {
    qov::MemoryReport own, existing, plain;
    Out o;
    {
      NamedReport named(own, BarNames::plain, &existing_shear_names());
      o = run(named, v103, m, d, BeamShearNames::own);
    }
    const Out e = run(existing, v103, m, d, BeamShearNames::existing);
    run(plain, v103, m, d, BeamShearNames::own);
    ++cases;
    EXPECT_EQ(existing.book_records(), own.book_records()) << what;
    EXPECT_EQ(existing.result_records(), own.result_records()) << what;
    EXPECT_EQ(existing.statuses, own.statuses) << what;
    EXPECT_EQ(e.d, o.d) << what;
    EXPECT_EQ(e.Vu0, o.Vu0) << what;
    EXPECT_EQ(e.V1, o.V1) << what;
    // (the names were written: the beam's own lines read otherwise)
    if (plain.book_records() != existing.book_records() && plain.result_records() != existing.result_records())
      ++renamed;
  };
  for (const bool v103 : {false, true})
    for (const int kdz : {0, 1})
      for (const int kgb : {0, 1})
        for (const int load_case : {0, 1})
          for (const Web& w : webs)
            for (const Section& sec : sections)
              for (const float V : shears)
                for (const int a : spans) {
                  if (load_case == 0 && a != spans[0]) continue;  // (the span plays no part)
                  const ExistingBeamShear m{.b = sec.b, .h = sec.h, .t = 0, .grade = 30,
                                            .stirrup_grade = w.stirrup_grade, .a_s = 40, .n = w.n,
                                            .load_case = load_case, .kdz = kdz, .kgb = kgb,
                                            .bent_grade = w.bent_n > 0 ? 335 : 0, .bent_d = w.bent_n > 0 ? 20 : 6,
                                            .bent_n = w.bent_n, .bent_angle = 45, .a = a, .s = w.s, .V = V};
                  same(v103, m, w.d,
                       (v103 ? "RCBV103" : "WUGBMVC") + std::string(" kdz ") + std::to_string(kdz) + " kgb " +
                           std::to_string(kgb) + " load " + std::to_string(load_case) + " n " +
                           std::to_string(w.n) + " bent " + std::to_string(w.bent_n) + " b " +
                           std::to_string(sec.b) + " h " + std::to_string(sec.h) + " V " + std::to_string(V) +
                           " a " + std::to_string(a));
                }
  // The older code's concrete (a class A or B building in seismic appraisal),
  // a flanged section, and the faults: a width of nought, flags outside 0 and
  // 1, stirrups without a spacing.
  for (const bool v103 : {false, true}) {
    same(v103, {.b = 250, .h = 505, .t = 100, .grade = 25, .stirrup_grade = 300, .a_s = 40, .n = 2, .s = 200,
                .older = true},
         8, "older, flanged");
    same(v103, {.b = 0, .h = 505, .grade = 30, .stirrup_grade = 300, .a_s = 40, .n = 2, .s = 200}, 8, "b = 0");
    same(v103, {.b = 250, .h = 505, .grade = 30, .stirrup_grade = 300, .a_s = 40, .n = 2, .load_case = 2, .s = 200},
         8, "load case 2");
    same(v103, {.b = 250, .h = 505, .grade = 30, .stirrup_grade = 300, .a_s = 40, .n = 2, .kdz = 2, .s = 200}, 8,
         "kdz 2");
    same(v103, {.b = 250, .h = 505, .grade = 30, .stirrup_grade = 300, .a_s = 40, .n = 2, .kdz = 1, .kgb = 2, .s = 200},
         8, "kgb 2");
    same(v103, {.b = 250, .h = 505, .grade = 30, .stirrup_grade = 300, .a_s = 40, .n = 2, .s = 0}, 8, "s = 0");
  }
  EXPECT_EQ(cases, 2 * 2 * 2 * (1 + 3) * 4 * 6 * 3 + 12);
  // (every case but the faults without a named symbol: b = 0 and the flags)
  EXPECT_EQ(renamed, cases - 8);
}
