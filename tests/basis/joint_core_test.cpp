#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "basis/joint_core.h"
#include "kernel_test.h"

using namespace qov::basis;

namespace {

// Joint of the cases: circular column D = 600, C30 (fc = 14.3, ft = 1.43),
// stirrups fyv = 270, hb0 = 565, eta_j = 1.5, 8 mm stirrups.
// bb = 300 >= 0.5 D: Aj = 0.8*600^2 = 288000;
// Vjmax = 0.3*1.5*14.3*288000/0.85 = 2180329.4.
// N = 1000000 <= 0.5*14.3*0.7854*600^2 = 2021619.6:
// Rvjc = 1.5*288000*(1.5*1.43 + 0.05*1e6/600^2) = 926640 + 60000 = 986640.
// Core of a 30 mm cover: dc = 540, Acor = 0.7854*540^2 = 229022.64; one layer
// of hoop and inner ties (400 < D <= 600: three core diameters of ties)
// L = 3.1416*550 + 3*540 = 3347.88; 8 mm: A1 = 3.1416*64/4 = 50.2656, A1 L = 168283.6.
struct JointCase {
  const char* what;
  int d, n, grade;
  float N, Vj, bb, hb0;
  int n_out, failed;
  float s, rho_v;  // expected spacing and ratio (0 when failed)
};

const JointCase kJoint[] = {
    // Rvjc >= 0.85*1e6: detailing, grade 4: 6 mm min (8 kept), s = 150;
    // rho_v = 168283.6/(229022.64*150) = 0.0048986 >= 0.004;
    // lambda_v = 0.0048986*270/16.7 = 0.079199 < 0.08: s = 150*0.079199/0.08 = 148.498;
    // rho_v = 0.0048986*150/148.498 = 0.0049481.
    {"detailing, grade 4", 8, 0, 4, 1.0e6f, 1.0e6f, 300.0f, 565.0f, 2, 0, 148.498f, 0.0049481f},
    // Grade 1: 10 mm, s = 100; A1 = 78.54, rho_v = 78.54*3347.88/22902264 = 0.0114811 >= 0.006,
    // lambda_v = 0.18562 >= 0.12: no correction.
    {"detailing, grade 1", 8, 3, 1, 1.0e6f, 1.0e6f, 300.0f, 565.0f, 3, 0, 100.0f, 0.0114811f},
    // bb = 250 < 300: Aj = 0.8*600*550 = 264000, Vjmax = 1998635.3,
    // Rvjc = 1.5*264000*2.283889 = 904420 >= 850000: detailing as the first case.
    {"narrow beam", 8, 2, 4, 1.0e6f, 1.0e6f, 250.0f, 565.0f, 2, 0, 148.498f, 0.0049481f},
    // A tension enters with its size.
    {"tension", 8, 2, 4, -1.0e6f, 1.0e6f, 300.0f, 565.0f, 2, 0, 148.498f, 0.0049481f},
    // 0.85 Vj = 1275000 > Rvjc: n = 4 legs (D = 600), k = 4 + 1.57 - 2 = 3.57;
    // s = 50.3*3.57*270*(565 - 35)/(1275000 - 986640) = 89.113 -> 89;
    // rho_v = 168283.6/(229022.64*89) = 0.0082561.
    {"designed spacing", 8, 2, 4, 1.0e6f, 1.5e6f, 300.0f, 565.0f, 4, 0, 89.0f, 0.0082561f},
    // N = 5e6 held to 2021619.6: Rvjc = 432000*(2.145 + 0.280781) = 1047937.4;
    // s = 25696610/227062.6 = 113.17 -> 113, capped at 100; rho_v = 0.0073479.
    {"large N, spacing capped", 8, 2, 4, 5.0e6f, 1.5e6f, 300.0f, 565.0f, 4, 0, 100.0f,
     0.0073479f},
    // hb0 = 35: s = 0 < 1 -> 1; rho_v = 168283.6/229022.64 = 0.73479.
    {"spacing below 1 mm", 8, 2, 4, 1.0e6f, 1.5e6f, 300.0f, 35.0f, 4, 0, 1.0f, 0.73479f},
    // Vj = 2500000 > Vjmax: section too small.
    {"section too small", 8, 0, 4, 1.0e6f, 2.5e6f, 300.0f, 565.0f, 2, 1, 0.0f, 0.0f},
};

}  // namespace

class RNDPJC_ : public KernelTest {
 protected:
  void run(const JointCase& c, int& n, int& failed) {
    n = c.n;
    failed = -1;
    // The hoops into the result box, as the caller shows them.
    const std::string box = RNDPJC(rp, 600, c.d, n, c.grade, 0.0f, 14.3f, c.N, 1.43f, 270.0f,
                                   c.hb0, c.Vj, c.bb, 1.5f, failed);
    if (!box.empty()) WDialogPutString(1050, box);
  }
};

TEST_F(RNDPJC_, LegsFlagSpacingAndRatioOfEachCase) {
  for (const JointCase& c : kJoint) {
    int n, failed;
    run(c, n, failed);
    EXPECT_EQ(n, c.n_out) << c.what;
    EXPECT_EQ(failed, c.failed) << c.what;
    const Lines r = r8();
    b9();
    if (c.failed) continue;
    // The closing line gives the spacing to the whole mm and rho_v in %.
    char tail[64];
    std::snprintf(tail, sizeof tail, "mm; s%4ld", std::lround(c.s));
    EXPECT_NE(r.back().find(tail), std::string::npos) << c.what << ": " << r.back();
    // (a ratio of 10 % or more does not fit its field)
    if (100.0f * c.rho_v < 9.995f) std::snprintf(tail, sizeof tail, ";ρv=%4.2f%%", 100.0f * c.rho_v);
    else std::snprintf(tail, sizeof tail, ";ρv=****%%");
    EXPECT_NE(r.back().find(tail), std::string::npos) << c.what << ": " << r.back();
  }
}

TEST_F(RNDPJC_, DetailingLines) {
  int n, failed;
  run(kJoint[0], n, failed);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], R"($b_b\geq0.5D,\ A_j=0.8D^2=     288000.mm^2$\\[9pt])");
  EXPECT_EQ(b[1], R"($0.3\eta f_cA_j/\gamma_{RE}=0.3\times1.5\times14.3\times     288000./0.85= 2180.33kN$\\[9pt])");
  EXPECT_EQ(b[2], R"(节点满足尺寸要求！$V_j=  1000.00\leq    2180.33kN$\\[9pt])");
  EXPECT_EQ(b[3], R"(混凝土的抗力＞作用剪力,按构造要求配箍筋\\[9pt])");
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[0], " 中间层节点,节点核心区有效截面积Aj=     288000. mm^2");
  EXPECT_EQ(r[1], " 满足尺寸要求, 0.3ηj×Fc×Aj/0.85=    2180. kN");
  EXPECT_EQ(r[2], " ηj= 1.5; 混凝土的抗力 1.5ηjFtAj=    926640.0");
  EXPECT_EQ(r[3], " 上柱底压力产生的抗力 0.05ηjNAj/D^2=     60000.0");
  EXPECT_EQ(r[4], " 混凝土的抗力 ＋ 上柱底压力产生的抗力 Rvjc=    986640.0");
  EXPECT_EQ(r[5], " 混凝土 ＋ 上柱底压力产生的抗力 ＞ 作用剪力,按构造要求配箍筋");
  EXPECT_EQ(r[6], " 按混凝土规范表11.4.12-2中非柱根的规定构造要求配箍筋");
  EXPECT_EQ(r[7], " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距");
  EXPECT_EQ(r[8], " 箍筋直径= 8 单肢截面积=  50.3 肢数(包括圆形箍筋)= 2");
  EXPECT_EQ(r[9], " 2肢,d= 8mm; s 148mm; λv= 0.08;ρv=0.49%,Vjmax=  1000.00kN");
  EXPECT_EQ(status(), "混凝土的抗力＞作用剪力,按构造要求配箍筋");
  std::string box;
  WDialogGetString(1050, box);
  EXPECT_EQ(box, " 2肢,d= 8mm;s=148.;λv= 0.08;ρv=0.49%");
}

TEST_F(RNDPJC_, DetailingCorrections) {
  // C60 (fc = 27.5, ft = 2.04), grade 2: the 6.5 mm bar is raised to 8 mm, s = 100;
  // rho_v = 168283.6/22902264 = 0.0073479 >= 0.005;
  // lambda_v = 0.0073479*270/27.5 = 0.072143 < 0.10: s = 100*0.072143/0.10 = 72.143,
  // rho_v = 0.0101852, lambda_v = 0.10.
  int n = 2, failed;
  RNDPJC(rp, 600, 7, n, 2, 0.0f, 27.5f, 1.0e6f, 2.04f, 270.0f, 565.0f, 1.0e6f, 300.0f, 1.5f,
         failed);
  Lines r = r8();
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[7], " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距");
  EXPECT_EQ(r[9], " 2肢,d= 8mm; s  72mm; λv= 0.10;ρv=1.02%,Vjmax=  1000.00kN");

  // D = 1000, bb = 500 (Aj = 800000), grade 4, 6.5 mm at 150: dc = 940,
  // L = 3.1416*950 + 4.5*940 = 7214.52, Acor = 0.7854*940^2 = 693979.44,
  // A1 = 3.1416*6.5^2/4 = 33.18315: rho_v = 239400.6/(693979.44*150) = 0.0022998 < 0.004:
  // s = 150*0.0022998/0.004 = 86.242, rho_v = 0.004, lambda_v = 0.004*270/16.7 = 0.064671
  // < 0.08: s = 86.242*0.064671/0.08 = 69.717, rho_v = 0.0049481, lambda_v = 0.08.
  RNDPJC(rp, 1000, 7, n, 4, 0.0f, 14.3f, 1.0e6f, 1.43f, 270.0f, 565.0f, 1.0e6f, 500.0f, 1.5f,
         failed);
  r = r8();
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[7], " 不满足混凝土规范表11.6.8配箍率要求，修改箍间距");
  EXPECT_EQ(r[8], " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距");
  EXPECT_EQ(r[9], " 箍筋直径= 7 单肢截面积=  33.2 肢数(包括圆形箍筋)= 2");
  EXPECT_EQ(r[10], " 2肢,d= 7mm; s  70mm; λv= 0.08;ρv=0.49%,Vjmax=  1000.00kN");
}

TEST_F(RNDPJC_, DesignedSpacingLines) {
  int n, failed;
  run(kJoint[4], n, failed);
  const Lines r = r8();
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(r[5], " 箍筋直径= 8 单肢截面积=  50.3 肢数(包括圆形箍筋)= 4");
  EXPECT_EQ(r[6], " FYV=   270. ASVJ   50.3 (HB0-35.0)   530.(1.57+JZSOFGZ-2.0) 3.6");
  EXPECT_EQ(r[7], " HB0=   565. 箍直径 8 箍间距     89.1");
  EXPECT_EQ(r[8], " 4肢,d= 8mm; s  89mm; λv= 0.13;ρv=0.83%,Vjmax=  1500.00kN");
  EXPECT_EQ(b9().size(), 3u);
  std::string box;
  WDialogGetString(1050, box);
  EXPECT_EQ(box, " 4肢,d= 8mm;s= 89.;λv= 0.13;ρv=0.83%");
  EXPECT_EQ(status(), "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=    2180. kN");

  run(kJoint[6], n, failed);
  const Lines r2 = r8();
  EXPECT_EQ(r2[8], " 箍直径 8 箍间距S<1.0mm设其=1.0mm,请增大截面或箍直径");
  EXPECT_EQ(r2[9], " 4肢,d= 8mm; s   1mm; λv=11.88;ρv=****%,Vjmax=  1500.00kN");
}

TEST_F(RNDPJC_, SectionTooSmall) {
  int n, failed;
  run(kJoint[7], n, failed);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[2], R"(柱上节点不满足尺寸要求！$V_j=  2500.00>    2180.33kN$\\[9pt])");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1], " 柱上节点不满足尺寸要求！Vjmax=  2500.00 >    2180.33 kN");
  EXPECT_EQ(status(), "不满足尺寸要求, 0.3ηj×Fc×Aj/0.85=    2180. kN");
}

TEST_F(RNDPJC_, JointPositionAndNarrowBeam) {
  int n, failed;
  run(kJoint[2], n, failed);
  EXPECT_EQ(b9()[0], R"($b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=     264000.mm^2$\\[9pt])");
  EXPECT_EQ(r8()[0], " 中间层节点,节点核心区有效截面积Aj=     264000. mm^2");
  run(kJoint[3], n, failed);
  EXPECT_EQ(r8()[0], " 顶层节点,节点核心区有效截面积Aj=     288000. mm^2");
  b9();
  // The axial force held to 0.5 fc 0.7854 D^2 = 2021619.6: 0.05*1.5*2021619.6*288000/360000.
  run(kJoint[5], n, failed);
  EXPECT_EQ(r8()[3], " 上柱底压力产生的抗力 0.05ηjNAj/D^2=    121297.2");
}

TEST_F(RNDPJC_, DiameterWithoutACoreIsReported) {
  int n = 0, failed = 0;
  RNDPJC(rp, 60, 8, n, 4, 0.0f, 14.3f, 1.0e6f, 1.43f, 270.0f, 565.0f, 1.0e6f, 300.0f, 1.5f, failed);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(r8(), Lines{" 错误！圆柱直径D=60mm，无法计算！"});
}

TEST(CALRSVC, RatioByDiameterCoverAndLegs) {
  float c = 25.0f, rho = 0.0f;
  // D = 400: k = 2, dc = 340: L = 3.1416*350 + 680 = 1779.56, Acor = 90792.24:
  // 50.2656*1779.56/(90792.24*100) = 0.0098522. The cover 25 comes back as 30.
  CALRSVC(8, 400.0f, c, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0098522f, 2e-7f);
  EXPECT_EQ(c, 30.0f);
  // D = 400.5: k = 3, dc = 340.5: L = 3.1416*350.5 + 1021.5 = 2122.63,
  // Acor = 0.7854*340.5^2 = 91059.44: 50.2656*2122.63/9105944 = 0.0117171.
  CALRSVC(8, 400.5f, c, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0117171f, 2e-7f);
  // The 6.5 mm bar (7): A1 = 3.1416*42.25/4 = 33.1831; D = 600:
  // 33.1831*3347.88/22902264 = 0.0048508.
  CALRSVC(7, 600.0f, c, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0048508f, 2e-7f);
  // D = 1200 (k = 7.6): dc = 1140, L = 3.1416*1150 + 8664 = 12276.84,
  // Acor = 0.7854*1140^2 = 1020705.8: 50.2656*12276.84/102070584 = 0.0060458.
  CALRSVC(8, 1200.0f, c, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0060458f, 2e-7f);
  // D = 900 (k = 4.5): dc = 840, L = 3.1416*850 + 3780 = 6450.36,
  // Acor = 554178.24: 50.2656*6450.36/55417824 = 0.0058507.
  CALRSVC(8, 900.0f, c, 100.0f, rho);
  EXPECT_NEAR(rho, 0.0058507f, 2e-7f);
  // No spacing: 0.
  CALRSVC(8, 600.0f, c, 0.0f, rho);
  EXPECT_EQ(rho, 0.0f);
}

TEST(CALRSVCZ, InnerTiesByLegCount) {
  struct {
    int n;
    float rho;
  } cases[] = {
      // D = 600, 8 mm at 100: A1 (3.1416*550 + k*540)/22902264.
      {3, 50.2656f * (1727.88f + 2.0f * 540.0f) / 22902264.0f},   // 0.0061627
      {4, 0.0073479f},                                           // k = 3
      {5, 50.2656f * (1727.88f + 5.0f * 540.0f) / 22902264.0f},   // 0.0097181
      {6, 50.2656f * (1727.88f + 4.5f * 540.0f) / 22902264.0f},   // 0.0091255
      {7, 50.2656f * (1727.88f + 7.6f * 540.0f) / 22902264.0f},   // 0.0128000
      {2, 0.0037923f},                                           // the hoop alone
  };
  for (const auto& c : cases) {
    float cover = 30.0f, rho = 0.0f;
    CALRSVCZ(8, c.n, 600.0f, cover, 100.0f, rho);
    EXPECT_NEAR(rho, c.rho, 2e-7f) << c.n;
  }
}

TEST(KFDNDL, LegsBySideBands) {
  const int side[] = {250, 251, 400, 401, 600, 601, 2600, 2601, 2800, 2801, 3000, 3001};
  const int legs[] = {2, 3, 3, 4, 4, 5, 14, 15, 15, 16, 16, 17};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(KFDNDL(side[i]), legs[i]) << side[i];
}

TEST(GETGAM, InnerShareBySideBands) {
  EXPECT_EQ(GETGAM(250), 0.0f);
  EXPECT_FLOAT_EQ(GETGAM(400), 0.3333f);
  EXPECT_FLOAT_EQ(GETGAM(401), 0.5f);
  EXPECT_FLOAT_EQ(GETGAM(1000), 0.6667f);   // k = 6
  EXPECT_FLOAT_EQ(GETGAM(1001), 0.7142857f);
  EXPECT_FLOAT_EQ(GETGAM(2600), 0.8571429f);
  EXPECT_FLOAT_EQ(GETGAM(2601), 0.8666667f);
  EXPECT_FLOAT_EQ(GETGAM(5000), 0.8666667f);
}
