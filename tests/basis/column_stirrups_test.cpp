#include <gtest/gtest.h>

#include "basis/column_stirrups.h"
#include "kernel_test.h"

using namespace qov::basis;

TEST(JFZSOFGZ, LegsBySide) {
  const float side[] = {200.0f, 251.0f, 251.5f, 405.0f, 406.0f, 610.0f, 611.0f,
                        810.0f, 1010.0f, 1210.0f, 1211.0f};
  const int legs[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(JFZSOFGZ(side[i]), legs[i]) << side[i];
}

TEST(SMAXDENR, DiameterAndSpacingOfTheDensifiedZone) {
  struct {
    int kind, grade, dbar;
    float b, h, ind;
    int d;
    float smax;
  } cases[] = {
      {2, 1, 20, 400, 500, 0, 10, 100},  // min(6*20, 100)
      {2, 2, 20, 400, 500, 0, 8, 100},   // min(8*20, 100)
      {2, 3, 20, 350, 350, 0, 6, 150},   // min(160, 150); b and h below 400: 6 mm
      {2, 3, 20, 400, 500, 0, 8, 150},
      {1, 3, 20, 400, 500, 0, 8, 100},   // kind 1: at most 100
      {2, 4, 20, 400, 500, 0, 6, 150},
      {1, 4, 20, 400, 500, 0, 8, 100},   // kind 1 or less: 8 mm and 100
      {2, 4, 16, 400, 500, 0, 6, 128},   // 8*16
      {2, 5, 20, 400, 500, 0, 6, 300},   // min(15*20, 400)
      {2, 5, 25, 500, 600, 0, 8, 375},   // bars above 24: 8 mm
      {2, 5, 50, 800, 800, 0, 10, 400},  // above 40: 10 mm; min(750, 400)
      {2, 5, 25, 500, 600, 4, 8, 200},   // indicator above 3: min(375, 250, 200)
      {2, 4, 20, 400, 500, 4, 8, 150},   // 6 mm raised to 8: min(150, 200, 200)
      {2, 2, 20, 90, 500, 0, 8, 90},     // never above the shorter side
  };
  for (const auto& c : cases) {
    int d = 0;
    float smax = 0.0f;
    SMAXDENR(c.kind, c.grade, c.dbar, c.b, c.h, c.ind, d, smax);
    EXPECT_EQ(d, c.d) << c.grade << " " << c.kind << " " << c.dbar;
    EXPECT_EQ(smax, c.smax) << c.grade << " " << c.kind << " " << c.dbar;
  }
}

TEST(SMAXR5, NonSeismicLimits) {
  struct {
    int dbar;
    float b, h, ind;
    int d_in, d, s;
  } cases[] = {
      {20, 400, 500, 0, 6, 6, 300},     // min(400, 15*20)
      {20, 250, 300, 0, 6, 6, 250},     // h below 400: 300, then b = 250
      {12, 400, 500, 0, 4, 6, 180},     // at least 6 mm; 15*12
      {20, 400, 500, 4, 6, 8, 200},     // indicator above 3: 8 mm, min(200, 200)
      {32, 400, 500, 0, 6, 8, 400},     // 6 < 32/4 = 8: 8 mm
      {36, 600, 600, 0, 6, 10, 400},    // 6 -> 8, 8 < 9 -> 10
      {25, 350.4f, 500, 0, 6, 8, 350},  // b rounded: 350 < min(400, 375); 6 < 6.25
  };
  for (const auto& c : cases) {
    int d = c.d_in, s = 0;
    SMAXR5(c.dbar, c.b, c.h, c.ind, d, s);
    EXPECT_EQ(d, c.d) << c.dbar << " " << c.b;
    EXPECT_EQ(s, c.s) << c.dbar << " " << c.b;
  }
}

TEST(SMAXRND, OutsideTheDensifiedZone) {
  struct {
    int grade, dbar, d_in;
    float ind, s;
    int d;
    float smax;
  } cases[] = {
      {3, 20, 6, 0, 100, 6, 200},  // min(200, 15*20)
      {2, 20, 6, 0, 150, 6, 200},  // min(300, 10*20)
      {1, 16, 8, 0, 100, 8, 160},  // min(200, 160)
      {3, 20, 6, 4, 150, 8, 200},  // min(300, 300) -> min(.., 200, 200), 8 mm
  };
  for (const auto& c : cases) {
    int d = c.d_in;
    float smax = 0.0f;
    SMAXRND(c.grade, c.dbar, d, c.ind, c.s, smax);
    EXPECT_EQ(d, c.d) << c.grade;
    EXPECT_EQ(smax, c.smax) << c.grade;
  }
}

TEST(FNDCL, LayerLengthBySides) {
  // b1 = a - 52, d1 = c - 52, e = b1 + d1, f = 2e.
  struct {
    float a, c, L;
  } cases[] = {
      {235, 410, 1265},        // f + b1 = 1082 + 183
      {236, 410, 1889.0342f},  // f + 2 sqrt(184^2 + 358^2) = 1084 + 805.0342
      {200, 500, 1488},        // f + 2 b1 = 1192 + 296
      {200, 700, 2036},        // f + 3 b1 = 1592 + 444
      {200, 900, 1992},        // f
      {300, 600, 2636},        // f + 2 b1 + d1 = 1592 + 496 + 548
      {400, 500, 2736},        // 1592 + 696 + 448
      {300, 800, 3484},        // f + 3 b1 + d1 = 1992 + 744 + 748
      {300, 1000, 4332},       // f + 4 b1 + d1 = 2392 + 992 + 948
      {300, 1100, 4880},       // f + 5 b1 + d1 = 2592 + 1240 + 1048
      {300, 1205, 2802},       // f
      {500, 600, 3984},        // 2f
      {500, 700, 4832},        // 2f + b1 = 4384 + 448
      {500, 900, 6080},        // 2f + 2 b1 = 5184 + 896
      {500, 1100, 7328},       // 2f + 3 b1 = 5984 + 1344
      {500, 1300, 6784},       // 2f
      {700, 700, 6480},        // f + 3e = 2592 + 3888
      {700, 900, 8128},        // f + 3e + b1 = 2992 + 4488 + 648
      {700, 1100, 9776},       // f + 3e + 2 b1 = 3392 + 5088 + 1296
      {700, 1300, 9480},       // f + 3e = 3792 + 5688
      {900, 900, 10176},       // f + 4e = 3392 + 6784
      {900, 1100, 12224},      // f + 4e + b1 = 3792 + 7584 + 848
      {900, 1300, 12576},      // f + 4e = 4192 + 8384
      {1100, 1100, 14672},     // f + 5e = 4192 + 10480
      {1300, 1300, 4992},      // f
  };
  for (const auto& c : cases) EXPECT_NEAR(FNDCL(c.a, c.c), c.L, 1e-3f) << c.a << " " << c.c;
}

class CALRSV_ : public BasisStreams {};

TEST_F(CALRSV_, RatioAndItsLines) {
  float rho = 0.0f;
  // 400 x 500, 8 mm at 100: A1 = 50.2656, core 340 x 440 = 149600, L = 2736;
  // rho = 2736*50.2656/(149600*100) = 0.0091929.
  CALRSV(rp, 0, 8, 400.0f, 500.0f, 30.0f, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0091929f, 1e-7f);
  const Lines r = r8();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], " Bc=   400.mm; Hc=   500.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  340.0  440.0mm");
  EXPECT_EQ(r[1], " dg= 8mm;As1=,   50.3mm^2;CL=    2736.mm;Acor=  149600.mm^2;s=  100.0mm;ρV=  0.00919");
  // The sides in either order; no spacing gives 0.
  CALRSV(rp, 0, 8, 500.0f, 400.0f, 30.0f, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0091929f, 1e-7f);
  CALRSV(rp, 0, 8, 400.0f, 500.0f, 30.0f, 0.0f, rho);
  EXPECT_EQ(rho, 0.0f);
}

TEST_F(CALRSV_, PerCentRatioByKind) {
  struct {
    int kind;
    float b, h, rho;  // rho in %
  } cases[] = {
      // Bare hoop: L = 2*(340 + 440) = 1560: 100*50.3*1560/(149600*100) = 0.524519.
      {15, 400, 500, 0.524519f},
      // FNDCL: 100*50.3*2736/14960000 = 0.919925.
      {1, 400, 500, 0.919925f},
      // Circle of 500: dc = 440, L = 3.14159*440 + 2.828*440 = 2626.62,
      // Acor = 3.14159*440^2/4 = 152052.96: 0.868901.
      {3, 500, 0, 0.868901f},
      // Circle of 300: L = 3.14159*240 + 2*240 = 1233.98, Acor = 45238.90: 1.372055.
      {3, 300, 0, 100.0f * 50.3f * 1233.9816f / (45238.896f * 100.0f)},
      // Circle of 200 (no inner ties): L = 439.82, Acor = 15393.80: 1.437168.
      {3, 200, 0, 100.0f * 50.3f * 439.8226f / (15393.804f * 100.0f)},
      // Circle of 700: L = 3.14159*640 + 4.828*640 = 5100.54, Acor = 321699.1.
      {3, 700, 0, 100.0f * 50.3f * 5100.5376f / (321699.1f * 100.0f)},
  };
  for (const auto& c : cases) {
    float rho = 0.0f;
    RCALPSV(rp, c.kind, 0, 50.3f, 100.0f, c.b, c.h, rho);
    EXPECT_NEAR(rho, c.rho, 2e-6f * c.rho) << c.kind << " " << c.b;
  }
  EXPECT_TRUE(r8().empty());
  // Another kind: reported, the defaults kept.
  float rho = 0.0f;
  RCALPSV(rp, 7, 0, 50.3f, 100.0f, 400.0f, 500.0f, rho);
  EXPECT_NEAR(rho, 0.524519f, 1e-6f);
  EXPECT_EQ(r8(), Lines{" 软件无法计算此种类型 KIND=   7 截面的配箍率 !"});
}

namespace {

// Densified zones by 11.4.17. Sides 400 x 500: L = 2736, Acor = 149600; 400 x 400:
// L = 1392 + 2 sqrt(2*348^2) = 2376.2926, Acor = 115600; 600 x 600: L = 2f = 4384,
// Acor = 291600. Leg areas 3.1416 d^2/4: 8 mm 50.2656, 10 mm 78.54, 12 mm 113.0976.
struct DensifiedCase {
  const char* what;
  int grade, sw, d_in, short_col;
  float fc, fyv, n, a, c;
  int d;
  float lambda_v, rho_min, s;
};

const DensifiedCase kDensified[] = {
    // Grade 2, n = 0.17 <= 0.3: 0.08; 0.08*16.7/270 = 0.0049481 <= 0.006:
    // lambda_v = 0.006*270/16.7 = 0.0970060; s = 2736*50.2656/(149600*0.006) = 153.22
    // > 100: s = 100, rho = 137526.7/14960000 = 0.0091929, lambda_v = 0.148629.
    {"spacing capped at 100", 2, 0, 8, 0, 14.3f, 270.0f, 0.174825f, 400, 500, 8, 0.148629f,
     0.0091929f, 100.0f},
    // Grade 1, n = 0.65: 0.15 + 0.5*0.02 = 0.16; 0.16*27.5/360 = 0.0122222 > 0.008;
    // s = 4384*50.2656/(291600*0.0122222) = 61.83 < 80: 10 mm, s = 96.61.
    {"interpolated, next size", 1, 0, 8, 0, 27.5f, 360.0f, 0.65f, 600, 600, 10, 0.16f,
     0.0122222f, 96.6104f},
    // Grade 3, short column: 0.09; 0.09*16.7/270 = 0.0055667 <= 0.012:
    // lambda_v = 0.012*270/16.7 = 0.194012; s = 2376.2926*50.2656/(115600*0.012) = 86.106.
    {"short column", 3, 0, 8, 1, 14.3f, 270.0f, 0.5f, 400, 400, 8, 0.194012f, 0.012f,
     86.1057f},
    // Frame-supporting column (sw = 20), grade 2, n = 0.6: 0.13 + 0.02 = 0.15;
    // 0.15*16.7/270 = 0.0092778 <= 0.015: lambda_v = 0.242515; 12 mm:
    // s = 2376.2926*113.0976/(115600*0.015) = 154.99 > 100: rho = 0.0232485,
    // lambda_v = 0.375874.
    {"frame-supporting column", 2, 20, 12, 0, 14.3f, 270.0f, 0.6f, 400, 400, 12, 0.375874f,
     0.0232485f, 100.0f},
    // Grade 1 beyond its last ratio (0.9): 0.23; 0.23*16.7/270 = 0.0142259 > 0.008;
    // 12 mm: s = 2376.2926*113.0976/(115600*0.0142259) = 163.42 > 100: rho = 0.0232485,
    // lambda_v = 0.0232485*270/16.7 = 0.375874.
    {"ratio beyond the table", 1, 0, 12, 0, 14.3f, 270.0f, 0.95f, 400, 400, 12, 0.375874f,
     0.0232485f, 100.0f},
};

}  // namespace

class PVMINR1_ : public KernelTest {};

TEST_F(PVMINR1_, DensifiedZoneOfEachCase) {
  for (const DensifiedCase& c : kDensified) {
    int d = 0;
    float lv = 0.0f, rho = 0.0f, s = 0.0f;
    PVMINR1(rp, c.grade, c.sw, c.d_in, d, c.short_col, c.fc, c.fyv, c.n, c.a, c.c, lv, rho, s);
    EXPECT_EQ(d, c.d) << c.what;
    EXPECT_NEAR(lv, c.lambda_v, 2e-5f * c.lambda_v) << c.what;
    EXPECT_NEAR(rho, c.rho_min, 2e-5f * c.rho_min) << c.what;
    EXPECT_NEAR(s, c.s, 2e-5f * c.s) << c.what;
  }
  EXPECT_TRUE(r8().empty());
}

TEST_F(PVMINR1_, BookLines) {
  int d;
  float lv, rho, s;
  const DensifiedCase& c = kDensified[1];
  PVMINR1(rp, c.grade, c.sw, c.d_in, d, c.short_col, c.fc, c.fyv, c.n, c.a, c.c, lv, rho, s);
  const Lines b = b9();
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[0], R"(由抗震等级1级、轴压比$n=0.650$查表11.4.17得$\lambda_v=0.160$\\[9pt])");
  EXPECT_EQ(b[1], R"(最小体积配箍率$\rho_{v,min}=0.80\%$\\[9pt])");
  EXPECT_EQ(b[2], R"($\lambda_v\frac{f_c}{f_{yv}}=0.160\times\frac{27.5}{360.}=1.222\%>\rho_{v,min}$,\ 取$\rho_{v,min}=1.222\%$\\[9pt])");
  EXPECT_EQ(b[3], R"($A_{cor}=(  600-60)\times(  600-60)=  291600.mm^2,\ l=  4384.mm$\\[9pt])");
  EXPECT_EQ(b[4], R"($d= 8mm,\ s=\frac{lA_1}{A_{cor}\rho_{v,min}}=\frac{  4384.\times 50.3}{  291600.\times0.01222}=  61.8mm$\\[9pt])");
  EXPECT_EQ(b[5], R"($s<80mm$,\ 加大箍筋直径\\[9pt])");
  EXPECT_EQ(b[6], R"($d=10mm,\ s=\frac{lA_1}{A_{cor}\rho_{v,min}}=\frac{  4384.\times 78.5}{  291600.\times0.01222}=  96.6mm$\\[9pt])");

  const DensifiedCase& f = kDensified[3];
  PVMINR1(rp, f.grade, f.sw, f.d_in, d, f.short_col, f.fc, f.fyv, f.n, f.a, f.c, lv, rho, s);
  const Lines b2 = b9();
  ASSERT_EQ(b2.size(), 7u);
  EXPECT_EQ(b2[1], R"(框支柱$\lambda_v=0.130+0.02=0.150$\\[9pt])");
  EXPECT_EQ(b2[2], R"(最小体积配箍率$\rho_{v,min}=1.50\%$\\[9pt])");
  EXPECT_EQ(b2[3], R"($\lambda_v\frac{f_c}{f_{yv}}=0.150\times\frac{16.7}{270.}=0.928\%\leq\rho_{v,min}$,\ 取$\lambda_v=\rho_{v,min}f_{yv}/f_c=0.243$\\[9pt])");
  EXPECT_EQ(b2[6], R"($s>100mm$,\ 取$s=100mm$,\ $\rho_v=2.325\%,\ \lambda_v=0.376$\\[9pt])");
}

TEST_F(PVMINR1_, StirrupStrengthBelow210IsReportedAndRaised) {
  int d;
  float lv, rho, s;
  // fyv 200 -> 210: grade 2, n 0.17: 0.08*16.7/210 = 0.0063619 > 0.006.
  PVMINR1(rp, 2, 0, 8, d, 0, 14.3f, 200.0f, 0.174825f, 400.0f, 500.0f, lv, rho, s);
  EXPECT_EQ(r8(), Lines{" ERROR!!! FJC<210.0 in PVMINR,软件取210"});
  EXPECT_NE(m().editor_text.find(" ERROR! FJC小于210 in PVMINR"), std::string::npos);
  // s = 137526.7/(149600*0.0063619) = 144.50 > 100: rho = 0.0091929,
  // lambda_v = 0.0091929*210/16.7 = 0.115600.
  EXPECT_NEAR(lv, 0.115600f, 1e-5f);
}
