#include <gtest/gtest.h>

#include <string>

#include "basis/rcenm.h"
#include "kernel_test.h"

using namespace qov::basis;

namespace {

bool starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
bool ends(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Column of the compression cases: b = 400, h = 500, a_s = 40 (h0 = 460), C30
// (fc = 14.3, alpha1 = 1.0), HRB400 (fy = 360), As = A's = 1256 (fy As = 452160).
// xi_b = 0.8/(1 + 360/(200000*0.0033)) = 8.8/17 = 0.517647;
// Nb = 14.3*400*460*0.517647 = 1362032.9 N. ea = max(500/30, 20) = 20;
// i = 0.289*500 = 144.5.
struct CompressionCase {
  const char* what;
  int kdz, labc;
  float N, ratio;
  int lc;
  int flag;          // expected second-order flag
  float capacity;    // expected, kN*m
  float e0;          // expected eccentricity carried, mm
};

const CompressionCase kCompression[] = {
    // Large: x = 800000/(14.3*400) = 139.860 > 2a = 80;
    // e = (800000*(460 - 69.930) + 452160*420)/800000 = 627.4539;
    // e0 = 627.4539 + 40 - 250 - 20 = 397.4539; M = 317.963 kN*m.
    // lc/i = 3000/144.5 = 20.76 <= 34 - 12*0.5 = 28: flag 0, capacity M.
    {"large, no second-order effect", 0, 3, 800.0f, 0.5f, 3000, 0, 317.9631f, 397.4539f},
    // lc/i = 4046/144.5 = 28 exactly = 34 - 6: flag 0.
    {"slenderness at the limit", 0, 3, 800.0f, 0.5f, 4046, 0, 317.9631f, 397.4539f},
    // Mn/Mm = 0.9 goes to the slenderness test: 20.76 <= 34 - 10.8.
    {"ratio exactly 0.9", 0, 3, 800.0f, 0.9f, 3000, 0, 317.9631f, 397.4539f},
    // Mn/Mm = 1 > 0.9: flag 1. Cm = 1.0, zeta_c = 0.5*14.3*400*500/800000 = 1.7875 -> 1.
    // A = 1300/800000 = 0.001625; B = 1300*(20 - 397.4539) + 460*(6000/500)^2 = -424450.1;
    // C = -1300*20*317963144 = -8.26704e12; Sq = sqrt(B^2 - 4AC) = 483625.54;
    // Mm0 = (483625.54 + 424450.1)/0.00325 = 279.408 kN*m < M.
    {"large, second-order effect", 0, 3, 800.0f, 1.0f, 6000, 1, 279.4079f, 397.4539f},
    // Mn/Mm = 0: lc/i = 5000/144.5 = 34.60 > 34, flag 1, Cm = 0.7.
    // A = 910/800000 = 0.0011375; B = 1300*(14 - 397.4539) + 0.7*460*100 = -466290.1;
    // Sq = sqrt(B^2 + 4*0.0011375*8.26704e12) = 505016.34;
    // Mm0 = (505016.34 + 466290.1)/0.002275 = 426.948 kN*m > M: capacity M.
    {"Cm eta_ns below 1 keeps M", 0, 3, 800.0f, 0.0f, 5000, 1, 317.9631f, 397.4539f},
    // x = 400000/5720 = 69.930 <= 80: e' = 452160*420/400000 = 474.768;
    // ei = 474.768 + 250 - 40 = 684.768, e0 = 664.768, M = 265.907 kN*m.
    {"large, x <= 2a's", 0, 3, 400.0f, 0.5f, 3000, 0, 265.9072f, 664.768f},
    // Small: 0.8/(xi_b - 0.8) = -17/6; fy As/(xi_b - 0.8) = -1601400;
    // x = (2000000 - 452160 + 1281120)*460/(2631200 + 1601400) = 307.4521;
    // e = (5720*307.4521*(460 - 153.7260) + 452160*420)/2000000 = 364.2643;
    // ei = 154.2643 >= 20: e0 = 134.2643, M = 268.529 kN*m.
    {"small", 0, 3, 2000.0f, 0.5f, 3000, 0, 268.5285f, 134.2643f},
    // x = 4328960*460/4232600 = 470.4724; e = 227.0770; ei = 17.077 < ea: e0 = 0.
    // N/(fc b h) = 3500000/(14.3*200000) = 1.224 > 0.9: flag 1 (GB50010-2010
    // 6.2.3), the capacity 0 all the same.
    {"small, ei below ea", 0, 3, 3500.0f, 0.5f, 3000, 1, 0.0f, 0.0f},
    // Above the squash load N0 = 14.3*400*500 + 360*2512 = 3764320 N: the
    // equations would give x = 633.4928 > h and a reverse-bending e0 of 48.2
    // (241 kN*m at 5000 kN); the column carries no moment, e0 stays as given.
    // (N/(fc b h) = 5000000/2860000 = 1.748 > 0.9: flag 1 by 6.2.3)
    {"small, above the squash load", 0, 3, 5000.0f, 0.5f, 3000, 1, 0.0f, 300.0f},
    // Seismic, A class: fc = fcm = 16.5. x = 800000/6600 = 121.2121;
    // e = 460 - 60.6061 + 189907200/800000 = 636.7779; e0 = 406.7779; M = 325.422 kN*m.
    {"seismic, A class takes fcm", 1, 1, 800.0f, 0.5f, 3000, 0, 325.4224f, 406.7779f},
    // Seismic, C class: fc = 14.3, as the first case.
    {"seismic, C class takes fc", 1, 3, 800.0f, 0.5f, 3000, 0, 317.9631f, 397.4539f},
};

}  // namespace

class RCENM_ : public KernelTest {
 protected:
  void run(const CompressionCase& c, int& flag, float& cap, float& e0,
           BarNames names = BarNames::plain) {
    e0 = 300.0f;
    RCENM(rp, 40, 400, 500, 30, 400, c.kdz, 1256.0f, 1256.0f, e0, c.N, c.labc, c.lc, c.ratio, flag,
          cap, names);
  }
};

TEST_F(RCENM_, CapacityFlagAndEccentricityOfEachCase) {
  for (const CompressionCase& c : kCompression) {
    int flag = -1;
    float cap = -1.0f, e0;
    run(c, flag, cap, e0);
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_NEAR(cap / 1.0e6f, c.capacity, 2e-5f * c.capacity + 1e-4f) << c.what;
    EXPECT_NEAR(e0, c.e0, 2e-5f * c.e0 + 1e-3f) << c.what;
  }
}

TEST_F(RCENM_, TheCallersNamesForTheExistingBars) {
  int flag;
  float cap, e0;
  run(kCompression[0], flag, cap, e0, BarNames::existing0);
  EXPECT_NEAR(cap / 1.0e6f, kCompression[0].capacity, 2e-5f * kCompression[0].capacity + 1e-4f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 25u);
  // (and the existing concrete f_{c0}, as the callers' own lines name it)
  EXPECT_EQ(b[8], R"($N_b=\alpha_1f_{c0}bh_0\xi_b+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])");
  EXPECT_EQ(b[12], R"($x=\frac{N-f^,_{y0}A^,_{s0}+f_{y0}A_{s0}}{\alpha_1f_{c0}b}=\frac{)");
  EXPECT_EQ(b[17], R"($e=\frac{\alpha_1f_{c0} b x(h_0-0.5x)+f^,_{y0}A^,_{s0}(h_0-a^,_s)}{N}$\\[9pt])");
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], " b=  400.; h=  500.; a= 40mm; C30; Fy0=360.MPa; As0= 1256.0; A\"s0= 1256.0mm^2");
  EXPECT_EQ(r[3], " x=(N-F\"y0×A\"s0+Fy0×As0)/(α1×Fc×b)");
  EXPECT_EQ(r[4], " e=[α1×Fc×b×x(h0-0.5x)+F\"y0×A\"s0(h0-a\"s)]/N");
  EXPECT_EQ(status(), "大偏心受压Mu0=317.96kN·m");
}

TEST_F(RCENM_, LargeEccentricityLines) {
  int flag;
  float cap, e0;
  run(kCompression[0], flag, cap, e0);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 25u);
  EXPECT_EQ(b[0], R"($M_n/M_m= 0.500,\ N=      800.00kN$,\ 非抗震设计\\[9pt])");
  EXPECT_EQ(b[1], R"($h_0=h-a_s=  500- 40=  460mm$\\[9pt])");
  EXPECT_EQ(b[2], R"($e_a$取$\frac{h}{30}$和$20mm$的较大值，即取$e_a=   20.0mm$\\[9pt])");
  EXPECT_EQ(b[3], R"($i=0.289h_c= 144.50mm$\\[9pt])");
  EXPECT_EQ(b[4], R"($M_n/M_m \leq 0.9$\\[9pt])");
  // GB50010-2010 6.2.3: N/(fc b h) = 800000/(14.3 x 200000) = 0.280 <= 0.9.
  EXPECT_EQ(b[5], R"(且轴压比$n=\frac{N}{f_cbh}=\frac{  800000.}{14.3\times  200000.}= 0.280\leq 0.9$\\[9pt])");
  EXPECT_EQ(b[6], R"(且$\frac{l_c}{i}=\frac{   3000}{ 144.50}= 20.76\leq 34-12(M_n/M_m)= 28.00$不考虑自身挠曲二阶效应\\[9pt])");
  EXPECT_EQ(b[7], R"(①判断大小偏压\\[9pt])");
  EXPECT_EQ(b[8], R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A^,_s-A_s)$\\[9pt])");
  EXPECT_EQ(b[9], R"(\indent$=1.00\times14.3\times 400\times 460\times0.518+360.\times( 1256.0- 1256.0)=     1362.03kN$\\[9pt])");
  EXPECT_EQ(b[10], R"($N\leq N_b$,\ 是大偏心受压。\\[9pt])");
  EXPECT_EQ(b[11], R"(②计算截面受压区高度\\[9pt])");
  EXPECT_EQ(b[12], R"($x=\frac{N-f^,_yA^,_s+f_yA_s}{\alpha_1f_cb}=\frac{)");
  EXPECT_EQ(b[13], R"(     800000.+360.\times(   1256.0-   1256.0)}{1.00\times14.3\times 400}= 139.9mm$\\[9pt])");
  EXPECT_EQ(b[14], R"($x\leq \xi_bh_0=0.518\times 460= 238.1mm$,\ 且)");
  EXPECT_EQ(b[15], R"($x>2a^,_s= 80.mm$\\[9pt])");
  EXPECT_EQ(b[16], R"(③计算偏心距$e_0$\\[9pt])");
  EXPECT_EQ(b[17], R"($e=\frac{\alpha_1f_c b x(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{N}$\\[9pt])");
  EXPECT_EQ(b[18], R"(\indent$=\frac{1.00\times14.3\times 400\times 139.9\times( 460-0.5\times 139.9)+360.\times   1256.0\times( 460- 40)}{  800000.}$\\[9pt])");
  EXPECT_EQ(b[19], R"(\indent$=     627.5mm$\\[9pt])");
  EXPECT_EQ(b[20], R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 500}{30},\ 20\}=   20.0mm$\\[9pt])");
  EXPECT_EQ(b[21], R"($e_0=e+a_s-h/2-e_a=  627.5+ 40- 500/2-  20.0=  397.5mm$\\[9pt])");
  EXPECT_EQ(b[22], R"(④计算弯矩$M$\\[9pt])");
  EXPECT_TRUE(starts(b[23], R"($M=Ne_0=  800000.\times    397.5=     3179631)")) << b[23];
  EXPECT_TRUE(ends(b[23], R"(.=      317.96kN\bullet m$\\[9pt])")) << b[23];
  EXPECT_EQ(b[24], R"($M_{m0}=M=      317.96kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], " b=  400.; h=  500.; a= 40mm; C30; Fy=360.MPa; As= 1256.0; A\"s= 1256.0mm^2");
  EXPECT_EQ(r[1], " Lc=   3000mm; N=  800.00 kN; ea=   20.00 mm");
  EXPECT_EQ(r[2], " Nb=  1362.0 kN");
  EXPECT_EQ(r[3], " x=(N-F\"y×A\"s+Fy×As)/(α1×Fc×b)");
  EXPECT_EQ(r[4], " e=[α1×Fc×b×x(h0-0.5x)+F\"y×A\"s(h0-a\"s)]/N");
  // (the eccentricity the moment substitutes, stated before it: 627.5 + 40
  // - 250 - 20 = 397.5 mm)
  EXPECT_EQ(r[5], " e0=    397.5mm");
  EXPECT_TRUE(starts(r[6], " M=N×e0=  800000.×    397.5=     3179631")) << r[6];
  EXPECT_TRUE(ends(r[6], ".=      317.96kN·m")) << r[6];
  EXPECT_EQ(r[7], " Mm0=M=      317.96kN·m");
  EXPECT_EQ(status(), "大偏心受压Mu0=317.96kN·m");
}

TEST_F(RCENM_, SecondOrderLinesWithCmAtItsFloor) {
  int flag;
  float cap, e0;
  run(kCompression[4], flag, cap, e0);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[6], R"(但$\frac{l_c}{i}=\frac{   5000}{ 144.50}= 34.60>34-12(M_n/M_m)= 34.00$须考虑自身挠曲二阶效应\\[9pt])");
  ASSERT_EQ(b.size(), 35u);
  EXPECT_EQ(b[24], R"(⑤计算柱端弯矩$M_m$\\[9pt])");
  // Cm exactly 0.7 stays, closed by the line end alone.
  EXPECT_EQ(b[25], R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times 0.000=  0.700$\\[9pt])");
  EXPECT_TRUE(starts(b[26], R"(由大偏心受压,\ $\zeta_c=   1.78)")) << b[26];
  EXPECT_EQ(b[27], R"($\frac{M}{M_m}=C_m\eta_{ns}$\\[9pt])");
  EXPECT_EQ(b[28], R"($\zeta_c>1.0$取$\zeta_c=1.0$\\[9pt])");
  EXPECT_EQ(b[29], R"(将上面数据代入，得\\[9pt])");
  EXPECT_EQ(b[30], R"($\frac{      317.96\times10^6}{M_{m0}}=0.700\times[1+\frac{ 460}{1300\times(\frac{M_{m0}}{    800000.}+  20.0)}(\frac{   5000}{ 500})^2\times1.000]$\\[9pt])");
  EXPECT_EQ(b[31], R"(经整理，得\\[9pt])");
  EXPECT_EQ(b[32], R"($     0.00114M^2_{m0}-     466290.M_{m0}-     8.26704\times10^{12}=0$\\[9pt])");
  EXPECT_EQ(b[33], R"(解方程，得$M_{m0}=      426.95kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[7], " 解方程A= 0.0011375; B=   -466290.; C=  -0.826704E+13; Sq=    505016.");
  EXPECT_EQ(r[8], " x=   139.86mm; Mum0=      426.95kN·m");
  EXPECT_EQ(r[9], " Mm0与M两者中较小的, 取Mm0=      317.96kN·m");
  EXPECT_EQ(status(), "大偏心受压Mu0=317.96kN·m");
}

TEST_F(RCENM_, SecondOrderEndMomentBelowM) {
  int flag;
  float cap, e0;
  run(kCompression[3], flag, cap, e0);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[3], R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
  EXPECT_EQ(b[22], R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times 1.000=  1.000$\\[9pt])");
  EXPECT_EQ(b.back(), R"($M_{m0}$与$M$两者中较小的,\ 取$M_{m0}=      279.41kN\bullet m$\\[9pt])");
  EXPECT_EQ(r.back(), " Mm0与M两者中较小的, 取Mm0=      279.41kN·m");
  EXPECT_EQ(status(), "大偏心受压Mu0=279.41kN·m");
}

TEST_F(RCENM_, SmallEccentricityLines) {
  int flag;
  float cap, e0;
  run(kCompression[6], flag, cap, e0);
  const Lines b = b9();
  ASSERT_EQ(b.size(), 24u);
  EXPECT_EQ(b[10], R"($N>N_b$,\ 是小偏心受压。\\[9pt])");
  EXPECT_EQ(b[12], R"($x=(\frac{N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})");
  EXPECT_EQ(b[13], R"({\alpha_1f_cbh_0-\frac{1}{\xi_b-0.8}f_yA_s})h_0$\\[9pt])");
  EXPECT_EQ(b[14], R"(\indent$=(\frac{   2000000.0-360.\times 1256.0-\frac{0.8}{0.518-0.8}\times360.\times 1256.0}{1.00\times14.3\times 400\times 460-\frac{1}{0.518-0.8}\times360.\times 1256.0})\times 460=  307.5mm$\\[9pt])");
  EXPECT_EQ(b[16], R"($e=\frac{\alpha_1f_c b x(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{N}$\\[9pt])");
  EXPECT_EQ(b[17], R"(\indent$=\frac{1.00\times14.3\times 400\times  307.5\times( 460-0.5\times  307.5)+360.\times 1256.0\times( 460- 40)}{ 2000000.}$\\[9pt])");
  EXPECT_EQ(b[18], R"(\indent$=     364.3mm$\\[9pt])");
  EXPECT_EQ(b[19], R"($e_i=e-h/2+a_s=  364.3- 500/2+ 40=  154.3mm$\\[9pt])");
  EXPECT_EQ(b[20], R"($e_0=e_i-e_a=  154.3-   20.0=  134.3mm$\\[9pt])");
  EXPECT_EQ(status(), "小偏心受压Mu0=268.53kN·m");
}

TEST_F(RCENM_, SmallEccentricityAdviceAndForceAboveTheSquashLoad) {
  int flag;
  float cap, e0;
  run(kCompression[7], flag, cap, e0);
  Lines b = b9();
  EXPECT_EQ(b[19], R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算,\ 取$e_0=0$\\[9pt])");
  EXPECT_EQ(status(), "小偏心受压,Mu0=0 kN·m, 建议按轴压计算");

  run(kCompression[8], flag, cap, e0);
  b = b9();
  EXPECT_EQ(b[9], R"($N>N_0=\alpha_1f_cbh+f^,_y(A_s+A^,_s)=     3764.32kN$,\ 原柱不能承受此轴力,\ 取$M_{u0}=0$\\[9pt])");
  EXPECT_EQ(b.size(), 10u);
  EXPECT_EQ(r8().back(), " N>N0=α1×Fc×b×h+F\"y×(As+A\"s)=     3764.32kN, 原柱不能承受此轴力, Mu0=0");
  EXPECT_EQ(status(), "小偏心受压,N>N0, 原柱不能承受此轴力, Mu0=0 kN·m");
}

// GB50010-2010 6.2.3 leaves the own deflection out only where the axial-load
// ratio is at most 0.9 as well: N = 3500 kN on 400 x 500 C30 gives
// n = 3500000/(14.3 x 200000) = 1.224 > 0.9, though Mn/Mm = 0.5 <= 0.9 and
// lc/i = 20.76 <= 28 would let it go. In the seismic appraisal of an A-class
// building the ratio takes the older code's axial fca = 15.0 (C30), stated,
// not the fcm = 16.5 of the bending lines: 800000/(15.0 x 200000) = 0.267.
TEST_F(RCENM_, TheAxialLoadRatioDecidesTheOwnDeflection) {
  int flag = -1;
  float cap, e0;
  run(kCompression[7], flag, cap, e0);
  Lines b = b9();
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(b[4], R"($M_n/M_m \leq 0.9$\\[9pt])");
  EXPECT_EQ(b[5], R"(但轴压比$n=\frac{N}{f_cbh}=\frac{ 3500000.}{14.3\times  200000.}= 1.224>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
  EXPECT_EQ(b[6], R"(①判断大小偏压\\[9pt])");
  // (the force and the strength the ratio substitutes, stated before it)
  const Lines r = r8();
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[1], " Lc=   3000mm; N= 3500.00 kN; ea=   20.00 mm");
  EXPECT_EQ(r[2], " Fc=14.3N/mm^2");
  EXPECT_EQ(r[3], " 轴压比n=N/(Fc×b×h)= 3500000./(14.3×  200000.)= 1.224>0.9, 考虑自身挠曲二阶效应");

  run(kCompression[10 - 1], flag, cap, e0);
  b = b9();
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(b[6], R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])");
  EXPECT_EQ(b[7], R"(且轴压比$n=\frac{N}{f_{ca}bh}=\frac{  800000.}{15.0\times  200000.}= 0.267\leq 0.9$\\[9pt])");
}

// Large eccentricity whose section carries no more than ea: 1000 x 60, a_s = 5
// (h0 = 55), C18 (fc = 8.64), HPB300 (fy = 270, xi_b = 0.576), As = A's = 10,
// N = 215 kN: x = 215000/8640 = 24.88 within 2a_s = 10 .. xi_b h0 = 31.7;
// e = (8640*24.88*(55 - 12.44) + 270*10*50)/215000 = 43.2, e0 = 43.2 + 5 - 30
// - 20 = -1.8 < 0. The design's own e0 (139.5 from Mm = 30 kN*m) is no
// capacity: e0 = 0, M = 0, with the advice, with and without the member's
// own second-order effect (lc 500: lc/i = 28.8 <= 34; lc 5000: 288 > 34).
TEST_F(RCENM_, LargeEccentricityShortOfEaCarriesNoMoment) {
  for (int lc : {500, 5000}) {
    SCOPED_TRACE(lc);
    int flag = -1;
    float cap = -1.0f, e0 = 139.53f;
    RCENM(rp, 5, 1000, 60, 18, 300, 0, 10.0f, 10.0f, e0, 215.0f, 3, lc, 0.0f, flag, cap);
    EXPECT_EQ(flag, lc == 500 ? 0 : 1);
    EXPECT_EQ(cap, 0.0f);
    EXPECT_EQ(e0, 0.0f);
    bool advice = false;
    for (const std::string& line : b9()) advice = advice || line == R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算,\ 取$e_0=0$\\[9pt])";
    EXPECT_TRUE(advice);
    EXPECT_EQ(status(), "大偏心受压,Mu0=0 kN·m, 建议按轴压计算");
  }
}

TEST_F(RCENM_, SeismicLines) {
  int flag;
  float cap, e0;
  run(kCompression[9], flag, cap, e0);
  Lines b = b9();
  EXPECT_EQ(b[0], R"($M_n/M_m= 0.500,\ N=      800.00kN$\\[9pt])");
  // The force given is gamma_Ra N (the caller chose gamma_Ra by the ratio of
  // the entered force and scaled N and M together).
  EXPECT_EQ(b[1], R"(抗震设计,\ 按$\gamma_{Ra}S\leq R$以$\gamma_{Ra}N=      800.00kN$与$\gamma_{Ra}M$验算原构件\\[9pt])");

  // x = 69.930 <= 2a's under seismic design: the e' formula over gamma_Ra N,
  // the name the line above gives the force (gamma_RE N is another value in
  // an A-class building, where gamma_Ra = 0.85 gamma_RE).
  const CompressionCase c = {"", 1, 3, 400.0f, 0.5f, 3000, 0, 0.0f, 0.0f};
  run(c, flag, cap, e0);
  b = b9();
  EXPECT_EQ(b[1], R"(抗震设计,\ 按$\gamma_{Ra}S\leq R$以$\gamma_{Ra}N=      400.00kN$与$\gamma_{Ra}M$验算原构件\\[9pt])");
  EXPECT_EQ(b[18], R"($e^,=\frac{f_yA_s(h_0-a^,_s)}{\gamma_{Ra}N}=\frac{)");
  EXPECT_EQ(b[19], R"(360.\times 1256.0\times( 460- 40)}{  400000.}=     474.8mm$\\[9pt])");
  EXPECT_EQ(b[20], R"($e_i=e^,+h/2-a_s=     474.8+ 500/2- 40=     684.8mm$\\[9pt])");
  EXPECT_EQ(b[21], R"($e_0=e_i-e_a=     684.8-  20.0=     664.8mm$\\[9pt])");
}

TEST_F(RCENM_, InputTheFormulasCannotTakeIsReported) {
  int flag = -1;
  float cap = 1.0f, e0 = 300.0f;
  RCENM(rp, 40, 400, 500, 30, 400, 0, 1256.0f, 1256.0f, e0, 0.0f, 3, 3000, 0.5f, flag, cap);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(cap, 0.0f);
  EXPECT_EQ(e0, 0.0f);
  EXPECT_EQ(r8(), Lines{" 错误！轴向压力N应大于0，无法计算！"});
  EXPECT_EQ(b9(), Lines{R"(错误！轴向压力N应大于0，无法计算！\\[9pt])"});
  EXPECT_EQ(status(), "错误！轴向压力N应大于0，无法计算！");

  RCENM(rp, 40, 0, 500, 30, 400, 0, 1256.0f, 1256.0f, e0, 800.0f, 3, 3000, 0.5f, flag, cap);
  EXPECT_EQ(r8(), Lines{" 错误！截面宽度b=0mm，无法计算！"});
  RCENM(rp, 40, 400, 500, 30, 400, 2, 1256.0f, 1256.0f, e0, 800.0f, 3, 3000, 0.5f, flag, cap);
  EXPECT_EQ(r8(), Lines{" 错误！KDZ=2，应为0或1，无法计算！"});
  EXPECT_EQ(cap, 0.0f);
}

// ---------------------------------------------------------------------------

namespace {

// Member of the tension cases: b = 300, h = 500, a_s = 40 (h0 = 460,
// h0 - a = 420), C30 (fc = 14.3, alpha1 = 1), HRB400 (fy = f'y = 360),
// xi_b = 0.517647; alpha1 fc b h0^2 = 4290*211600 = 907764000.
// Limit of small eccentric tension 0.5*500 - 40 = 210.
struct TensionCase {
  const char* what;
  float As, As_p, M, N;
  float Nu;  // expected, kN
};

const TensionCase kTension[] = {
    // e0 = 20000/500 = 40: e = 250 - 40 - 40 = 170, e' = 250 + 40 - 40 = 250;
    // Nu = 360*628*420/170 = 558.551, Nu1 = 360*1256*420/250 = 759.629: 558.551.
    {"small", 1256.0f, 628.0f, 20.0f, 500.0f, 558.5506f},
    // A seismic check takes the kernel at gamma_Ra N and gamma_Ra M (0.75:
    // 375 kN, 15 kN m): e0 = 40 is kept, and so is Nu = 558.551 > 375.
    {"small, seismic actions", 1256.0f, 628.0f, 15.0f, 375.0f, 558.5506f},
    // e0 = 21000/100 = 210 at the limit: small, e = 0 sets no limit;
    // Nu = Nu1 = 189907200/420 = 452.160.
    {"small, N on the bars As", 1256.0f, 628.0f, 21.0f, 100.0f, 452.160f},
    // e0 = 150000/200 = 750: e = 540, e' = 960, 1 + e/h0 = 2.173913.
    // K = 2*(360*3000*540 - 360*402*960)/907764000 = 0.978820;
    // xi = 2.173913 - sqrt(4.725898 - 0.978820) = 0.238176, between 80/460 and xi_b;
    // Nu = 1080000 - 144720 - 4290*0.238176*460 = 465.263.
    {"large, xi between", 3000.0f, 402.0f, 150.0f, 200.0f, 465.2635f},
    // The seismic actions 0.75 x (150, 200) = (112.5, 150): e0 = 750 kept, Nu = 465.263.
    {"large, xi between, seismic actions", 3000.0f, 402.0f, 112.5f, 150.0f, 465.2635f},
    // As = 1964: K = 0.534920, xi = 0.126768 < 0.173913;
    // Nu = 360*1964*420/960 = 309.330, no gamma_RE in either design.
    {"large, xi below 2a/h0", 1964.0f, 402.0f, 150.0f, 200.0f, 309.330f},
    // e0 = 1000: e = 790, e' = 1210, 1 + e/h0 = 2.717391;
    // K = 2*(360*1964*790 - 360*402*1210)/907764000 = 0.844824,
    // xi = 2.717391 - sqrt(7.384216 - 0.844824) = 0.160168 < 0.173913;
    // Nu = 296956800/1210 = 245.419.
    {"large, xi below 2a/h0, e0 1000", 1964.0f, 402.0f, 150.0f, 150.0f, 245.4188f},
    // As = 8000: xi = 0.906809 > xi_b. Nu = 2880000 - 144720 - 4290*0.517647*460 = 1713.755;
    // Nu1 = (907764000*0.517647*(1 - 0.258824) + 144720*420)/540 = 757.523: the smaller.
    {"large, xi beyond xi_b", 8000.0f, 402.0f, 150.0f, 200.0f, 757.5227f},
    // e0 = 1000, e = 790: K = 4.626949, xi = 2.717391 - sqrt(2.757267) = 1.056889 > xi_b;
    // Nu = 1713.755, Nu1 = (907764000*0.517647*0.741176 + 60782400)/790 = 517.800.
    {"large, xi beyond xi_b, e0 1000", 8000.0f, 402.0f, 150.0f, 150.0f, 517.8003f},
    // As = 20000: 1 + e/h0 squared 4.725898 < K = 8.26: root taken as 0,
    // xi = 2.173913 > xi_b: Nu1 = 757.523 governs.
    {"large, no real root", 20000.0f, 402.0f, 150.0f, 200.0f, 757.5227f},
};

}  // namespace

class RCRSLC_ : public KernelTest {
 protected:
  float run(const TensionCase& c, int bar = 400, BarNames names = BarNames::plain) {
    float Nu = -1.0f;
    RCRSLC(rp, 40, 300, 500, 30, bar, 14.3f, c.As, c.As_p, c.M, c.N, Nu, names);
    return Nu;
  }
};

TEST_F(RCRSLC_, CapacityOfEachCase) {
  for (const TensionCase& c : kTension) {
    const float Nu = run(c);
    EXPECT_NEAR(Nu / 1000.0f, c.Nu, 2e-5f * c.Nu) << c.what;
  }
}

// A caller whose book names the existing bars A_s0 at f_y0 gets its names in
// every line of the kernel, the numbers unchanged.
TEST_F(RCRSLC_, TheCallersNamesForTheExistingBars) {
  const float Nu = run(kTension[0], 400, BarNames::existing0);
  EXPECT_NEAR(Nu / 1000.0f, kTension[0].Nu, 2e-5f * kTension[0].Nu);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[1], " N=  500.00 kN; M=    20.00kN·m; As0= 1256.0; A\"s0=  628.0 mm^2");
  EXPECT_EQ(r[3], " C30 Fy0=F\"y0= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518");
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[6], R"($N_{u2}=\frac{f_{y0}A^,_{s0}(h_0-a_s)}{e}=\frac{360.\times  628.0\times( 460- 40)}{  170.0}=  558.55kN$\\[9pt])");
  EXPECT_EQ(b[7], R"($N_{u1}=\frac{f_{y0}A_{s0}(h_0-a_s)}{e^,}=\frac{360.\times 1256.0\times( 460- 40)}{  250.0}=  759.63kN$\\[9pt])");

  // The large eccentricity's factor c and capacity name the existing
  // concrete f_{c0} as they substitute it (14.3, C30); the numbers as in
  // LargeEccentricTensionLines (c = 0.9788, Nu = 465.26 kN).
  run(kTension[3], 400, BarNames::existing0);
  const Lines large = b9();
  ASSERT_EQ(large.size(), 12u);
  EXPECT_EQ(large[6], R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-c},\ c=\frac{2(f_{y0}A_{s0}e-f^,_{y0}A^,_{s0}e^,)}{\alpha_1f_{c0}bh^2_0}$\\[9pt])");
  EXPECT_EQ(large[11], R"($N_u=f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-\alpha_1f_{c0}b\xi h_0=360.\times 3000.0-360.\times  402.0-1.00\times14.3\times 300\times0.2382\times 460=  465.26kN$\\[9pt])");
}

TEST_F(RCRSLC_, SmallEccentricTensionLines) {
  run(kTension[0]);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], " 矩形单向偏心受拉构件承载力复核");
  EXPECT_EQ(r[1], " N=  500.00 kN; M=    20.00kN·m; As= 1256.0; A\"s=  628.0 mm^2");
  EXPECT_EQ(r[2], " b= 300.mm; a=a\"= 40.mm; h=  500.mm; h0=  460.mm");
  EXPECT_EQ(r[3], " C30 Fy=F\"y= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518");
  EXPECT_EQ(r[4], " e0=  40.0 mm; e= 170.0 mm; e\"= 250.0 mm");
  EXPECT_EQ(r[5], " Nu2= 558550.6 Nu1= 759628.8N, 取小者");
  EXPECT_EQ(r[6], " 小偏心受拉e0=    40.0 mm; Nu= 558.55kN");
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[0], R"(①求偏心距\\[9pt])");
  EXPECT_EQ(b[1], R"($e_0=\frac{M}{N}=\frac{       20.00\times10^3}{    500.00}=   40.0mm$\\[9pt])");
  EXPECT_EQ(b[2], R"($e_0\leq 0.5(h_0-a^,_s)=0.5\times( 460- 40)= 210mm$属于小偏心受拉\\[9pt])");
  EXPECT_EQ(b[3], R"(②计算配筋\\[9pt])");
  EXPECT_EQ(b[4], R"($e=h/2-e_0-a_s=0.5\times  500-   40.0- 40= 170.0mm$\\[9pt])");
  EXPECT_EQ(b[5], R"($e^,=h/2+e_0-a_s=0.5\times  500+   40.0- 40= 250.0mm$\\[9pt])");
  EXPECT_EQ(b[6], R"($N_{u2}=\frac{f_yA^,_s(h_0-a_s)}{e}=\frac{360.\times  628.0\times( 460- 40)}{  170.0}=  558.55kN$\\[9pt])");
  EXPECT_EQ(b[7], R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e^,}=\frac{360.\times 1256.0\times( 460- 40)}{  250.0}=  759.63kN$\\[9pt])");
  EXPECT_EQ(b[8], R"(取两者较小者，得$N_u=  558.55kN$\\[9pt])");
  EXPECT_EQ(status(), "小偏心受拉e0=40.0 mm; Nu=558.55kN");
}

TEST_F(RCRSLC_, SeismicActionsKeepTheEccentricityAndTheCapacity) {
  // 0.75 x (20 kN m, 500 kN): e0 = 15000/375 = 40 as at the entered actions;
  // the lines are the static ones, no factor inside the kernel.
  run(kTension[1]);
  const Lines b = b9();
  EXPECT_EQ(b[1], R"($e_0=\frac{M}{N}=\frac{       15.00\times10^3}{    375.00}=   40.0mm$\\[9pt])");
  EXPECT_EQ(b[6], R"($N_{u2}=\frac{f_yA^,_s(h_0-a_s)}{e}=\frac{360.\times  628.0\times( 460- 40)}{  170.0}=  558.55kN$\\[9pt])");
  EXPECT_EQ(b[7], R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e^,}=\frac{360.\times 1256.0\times( 460- 40)}{  250.0}=  759.63kN$\\[9pt])");
}

TEST_F(RCRSLC_, TensionOnTheBarsAtTheLimitIsSmallAndWellDefined) {
  run(kTension[2]);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[2], R"($e_0\leq 0.5(h_0-a^,_s)=0.5\times( 460- 40)= 210mm$属于小偏心受拉\\[9pt])");
  EXPECT_EQ(b[4], R"($e=h/2-e_0-a_s=0.5\times  500-  210.0- 40=   0.0mm$\\[9pt])");
  EXPECT_EQ(b[6], R"($e\leq0$,\ $N_u$不受$Ne\leq f_yA^,_s(h_0-a_s)$控制\\[9pt])");
  EXPECT_EQ(b[7], R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e^,}=\frac{360.\times 1256.0\times( 460- 40)}{  420.0}=  452.16kN$\\[9pt])");
  EXPECT_EQ(r[5], " Nu2= 452160.0 Nu1= 452160.0N, 取小者");
}

TEST_F(RCRSLC_, LargeEccentricTensionLines) {
  run(kTension[3]);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 12u);
  EXPECT_EQ(b[2], R"($e_0>0.5(h_0-a^,_s)=0.5\times( 460- 40)= 210mm$属于大偏心受拉\\[9pt])");
  EXPECT_EQ(b[4], R"($e=e_0-h/2+a^,_s=  750.0-0.5\times  500+ 40= 540.0mm$\\[9pt])");
  EXPECT_EQ(b[5], R"($e^,=e_0+h/2-a^,_s=  750.0+0.5\times  500- 40= 960.0mm$\\[9pt])");
  // The fraction under the root on a line of its own:
  //   c = 2 (360 x 3000 x 540 - 360 x 402 x 960) / (14.3 x 300 x 460^2)
  //     = 888537600 / 907764000 = 0.9788;
  //   xi = 2.1739 - sqrt(2.1739^2 - 0.9788) = 0.238176, to the places Nu's
  //   line needs (it moves 14.3 x 300 x 460 = 1973.4 kN a unit of xi):
  //   0.2382; Nu = 1080000 - 144720 - 1973400 x 0.238176 = 465263 N
  //   (the printed 0.2382 gives 465.22 kN; 0.238 gave 465.61).
  EXPECT_EQ(b[6], R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-c},\ c=\frac{2(f_yA_se-f^,_yA^,_se^,)}{\alpha_1f_cbh^2_0}$\\[9pt])");
  EXPECT_EQ(b[7], R"(\indent$c=\frac{2(360.\times 3000.0\times  540.0-360.\times  402.0\times  960.0)}{1.00\times14.3\times 300\times 460^2}=   0.9788$\\[9pt])");
  EXPECT_EQ(b[8], R"(\indent$\xi=(1+\frac{  540.0}{ 460})-\sqrt{(1+\frac{  540.0}{ 460})^2-   0.9788}$\\[9pt])");
  EXPECT_EQ(b[9], R"(\indent$=  0.2382)");
  EXPECT_EQ(b[10], R"(\geq\frac{2a^,_s}{h_0}=\frac{2\times 40}{ 460}=  0.174$,\ 且$\leq\xi_b=0.518$\\[9pt])");
  EXPECT_EQ(b[11], R"($N_u=f_yA_s-f^,_yA^,_s-\alpha_1f_cb\xi h_0=360.\times 3000.0-360.\times  402.0-1.00\times14.3\times 300\times0.2382\times 460=  465.26kN$\\[9pt])");
  EXPECT_EQ(r[4], " e0= 750.0 mm; e= 540.0 mm; e\"= 960.0 mm,ξ=0.2382");
  EXPECT_EQ(r[5], " 大偏拉e0=   750.0mm;Nu= 465.26kN≥N满足。");
  EXPECT_EQ(status(), "大偏拉e0=750.0mm;Nu=465.26kN≥N满足。");
}

TEST_F(RCRSLC_, LargeEccentricTensionSubCaseLines) {
  run(kTension[5]);
  Lines b = b9();
  EXPECT_EQ(b[10], R"(<\frac{2a^,_s}{h_0}=\frac{2\times 40}{ 460}=  0.174$\\[9pt])");
  EXPECT_EQ(b[11], R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{360.\times 1964.0\times( 460- 40)}{  960.0}=  309.33kN$\\[9pt])");

  run(kTension[7]);
  b = b9();
  ASSERT_EQ(b.size(), 16u);
  EXPECT_EQ(b[10], R"(>\xi_b=0.518$\\[9pt])");
  EXPECT_EQ(b[11], R"($N_u=f_yA_s-f^,_yA^,_s-\alpha_1f_cb\xi_bh_0$\\[9pt])");
  EXPECT_EQ(b[12], R"($=360.\times 8000.0-360.\times  402.0-1.00\times14.3\times 300\times0.518\times 460=     1713.76kN$\\[9pt])");
  EXPECT_EQ(b[13], R"($N_{u1}=[\alpha_1f_cb\xi_bh^2_0(1-0.5\xi_b)+f^,_yA^,_s(h_0-a^,_s)]/e$\\[9pt])");
  EXPECT_EQ(b[14], R"($=[1.00\times14.3\times 300\times0.518\times 460^2\times(1-0.5\times0.518)+360.\times  402.0\times( 460- 40)]/  540.0=      757.52kN$\\[9pt])");
  EXPECT_EQ(b[15], R"(取两者较小者，得$N_u=  757.52kN$\\[9pt])");

  // e0 = 1000: Nu = 1713.76, Nu1 = 517.80 over e = 790, the smaller.
  run(kTension[8]);
  b = b9();
  ASSERT_EQ(b.size(), 16u);
  EXPECT_EQ(b[12], R"($=360.\times 8000.0-360.\times  402.0-1.00\times14.3\times 300\times0.518\times 460=     1713.76kN$\\[9pt])");
  EXPECT_EQ(b[14], R"($=[1.00\times14.3\times 300\times0.518\times 460^2\times(1-0.5\times0.518)+360.\times  402.0\times( 460- 40)]/  790.0=      517.80kN$\\[9pt])");
  EXPECT_EQ(b[15], R"(取两者较小者，得$N_u=  517.80kN$\\[9pt])");

  // The seismic actions of the case between: the static line at e0 = 750.
  run(kTension[4]);
  b = b9();
  EXPECT_EQ(b[11], R"($N_u=f_yA_s-f^,_yA^,_s-\alpha_1f_cb\xi h_0=360.\times 3000.0-360.\times  402.0-1.00\times14.3\times 300\times0.2382\times 460=  465.26kN$\\[9pt])");

  // No real root (c above (1 + e/h0)^2 = 2.174^2): the line says so, and
  // the zone is held at xi_b (it printed "=2.174", 1 + e/h0, under a
  // negative radicand).
  run(kTension[9]);
  b = b9();
  EXPECT_EQ(b[9], R"(\indent 根号内为负，$\xi$无实数解，按$\xi>\xi_b=0.518$计算\\[9pt])");
  EXPECT_EQ(b[10], R"($N_u=f_yA_s-f^,_yA^,_s-\alpha_1f_cb\xi_bh_0$\\[9pt])");
}

TEST_F(RCRSLC_, CapacityBelowTheTensionDoesNotSuffice) {
  // M = 200, N = 480: e0 = 416.667, e = 206.667, e' = 626.667, 1 + e/h0 = 1.449275;
  // K = 2*(360*1964*206.667 - 360*402*626.667)/907764000 = 0.122125,
  // xi = 1.449275 - sqrt(2.100399 - 0.122125) = 0.042764 < 0.173913;
  // Nu = 296956800/626.667 = 473.87 < 480.
  const TensionCase c = {"", 1964.0f, 402.0f, 200.0f, 480.0f, 0.0f};
  const float Nu = run(c);
  EXPECT_NEAR(Nu / 1000.0f, 473.8672f, 1e-2f);
  EXPECT_EQ(r8().back(), " 大偏拉e0=   416.7mm;Nu= 473.87kN＜N不满足。");
  EXPECT_EQ(status(), "大偏拉e0=416.7mm;Nu=473.87kN＜N不满足。");
}

TEST_F(RCRSLC_, BarStrengthsByGrade) {
  run(kTension[0], 500);
  // xi_b = 0.8/(1 + 435/660) = 0.482.
  EXPECT_EQ(r8()[3], " C30 Fy= 435, F\"y= 400 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482");
  run(kTension[0], 335);
  // xi_b = 0.8/(1 + 300/660) = 0.550.
  EXPECT_EQ(r8()[3], " C30; Fy=F\"y= 300 N/mm^2; Fc=14.3 N/mm^2; ξb=0.550");
  run(kTension[0], 300);
  EXPECT_EQ(r8()[3], " C30; Fy=F\"y= 270 N/mm^2; Fc=14.3 N/mm^2; ξb=0.576");
  run(kTension[0], 235);
  EXPECT_EQ(r8()[3], " C30; Fy=F\"y= 210 N/mm^2; Fc=14.3 N/mm^2; ξb=0.614");
  // A class between two rows takes the row below it.
  run(kTension[0], 350);
  EXPECT_EQ(r8()[3].substr(0, 33), " C30; Fy=F\"y= 300 N/mm^2; Fc=14.3");
}

TEST_F(RCRSLC_, TensionNotPositiveIsRejectedAndNuLeftAlone) {
  float Nu = 123.0f;
  RCRSLC(rp, 40, 300, 500, 30, 400, 14.3f, 1256.0f, 628.0f, 20.0f, 0.0f, Nu);
  EXPECT_EQ(Nu, 123.0f);
  const Lines r = r8();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[4], " 受拉复核，拉力应填正数！");
  EXPECT_TRUE(b9().empty());
  EXPECT_EQ(status(), "受拉复核，拉力应填正数！");

  RCRSLC(rp, 40, 0, 500, 30, 400, 14.3f, 1256.0f, 628.0f, 20.0f, 500.0f, Nu);
  EXPECT_EQ(Nu, 0.0f);
  EXPECT_EQ(r8(), Lines{" 错误！截面宽度b=0mm，无法计算！"});
}
