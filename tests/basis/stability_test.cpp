#include <gtest/gtest.h>

#include <string>

#include "basis/output_limits.h"
#include "basis/stability.h"
#include "basis_streams.h"

using namespace qov::basis;

class ColumnStability : public BasisStreams {};

TEST_F(ColumnStability, CircularColumnTable) {
  // GB50010-2010 table 6.2.15, l0/d; between points on the decimal slopes:
  // 8: 1 - 0.013333 = 0.986667; 19: 0.75 - 0.025*2 = 0.70; 26: 0.56 - 0.02*2;
  // 29.5: 0.48 - 0.026666*1.5 = 0.44; 41.5: 0.23 - 0.013333*1.5 = 0.21;
  // 42.9: 0.23 - 0.013333*2.9 = 0.191334.
  struct Case {
    float r, phi;
  };
  for (Case c : {Case{5, 1.0f},     {7, 1.0f},      {8, 0.986667f}, {8.5f, 0.98f}, {10.5f, 0.95f},
                 {12, 0.92f},       {14, 0.87f},    {15.5f, 0.81f}, {17, 0.75f},   {19, 0.70f},
                 {21, 0.65f},       {22.5f, 0.60f}, {24, 0.56f},    {26, 0.52f},   {28, 0.48f},
                 {29.5f, 0.44f},    {31, 0.40f},    {33, 0.36f},    {34.5f, 0.32f}, {36.5f, 0.29f},
                 {38, 0.26f},       {40, 0.23f},    {41.5f, 0.21f}, {42.9f, 0.191334f}})
    EXPECT_NEAR(GETPHIC(rp, c.r), c.phi, 2e-6f) << c.r;
  EXPECT_TRUE(r8().empty());
}

TEST_F(ColumnStability, CircularColumnBeyondTableNeverRises) {
  // From l0/d = 43 on: phi = 1/[1 + 0.002 (l0/b - 8)^2] with b = 0.866 d,
  // not above the table's last value 0.19:
  //   45: l0/b = 51.96, 1/(1 + 0.002*43.96^2) = 0.2056 -> 0.19;
  //   50: l0/b = 57.737, 1/(1 + 0.002*49.737^2) = 1/5.9476 = 0.16814;
  //   60: l0/b = 69.284, 1/(1 + 0.002*61.284^2) = 1/8.5115 = 0.11749.
  EXPECT_FLOAT_EQ(GETPHIC(rp, 43.0f), 0.19f);
  EXPECT_FLOAT_EQ(GETPHIC(rp, 45.0f), 0.19f);
  EXPECT_NEAR(GETPHIC(rp, 50.0f), 0.16814f, 2e-5f);
  EXPECT_NEAR(GETPHIC(rp, 60.0f), 0.11749f, 2e-5f);
  EXPECT_EQ(r8(), (Lines{" 圆柱长细比=   43.0 > 43,按砼规条文说明计算",
                         " 圆柱长细比=   45.0 > 43,按砼规条文说明计算",
                         " 圆柱长细比=   50.0 > 43,按砼规条文说明计算",
                         " 圆柱长细比=   60.0 > 43,按砼规条文说明计算"}));
  float last = 1.0f;
  for (float r = 40; r <= 120; r += 0.25f) {
    float phi = GETPHIC(rp, r);
    EXPECT_LE(phi, last) << r;
    EXPECT_GT(phi, 0.0f) << r;
    last = phi;
  }
}

TEST_F(ColumnStability, RectangularColumnTable) {
  // l0/b: 9: 1 - 0.01; 12: 0.98 - 0.015*2 = 0.95; 18: 0.87 - 0.03*2 = 0.81;
  // 27: 0.60 - 0.02 = 0.58; 44: 0.32 - 0.015*4 = 0.26; 48: 0.23 - 0.01*2 = 0.21.
  struct Case {
    float r, phi;
  };
  for (Case c : {Case{7, 1.0f}, {8, 1.0f},   {9, 0.99f},   {10, 0.98f}, {12, 0.95f}, {14, 0.92f},
                 {16, 0.87f},   {18, 0.81f}, {20, 0.75f},  {26, 0.60f}, {27, 0.58f}, {40, 0.32f},
                 {44, 0.26f},   {46, 0.23f}, {48, 0.21f},  {50, 0.19f}})
    EXPECT_NEAR(GETRPHI(rp, 1, 1, c.r), c.phi, 2e-6f) << c.r;
  EXPECT_TRUE(r8().empty());
  EXPECT_EQ(GETRPHI(rp, 1, 1, 60.0f), 0.19f);
  EXPECT_EQ(r8(), Lines{" 砼轴心受压构件长细比=   60.0 > 50 超出规范,取=50 计算"});
}

TEST_F(ColumnStability, ExistingRectangularColumn) {
  // 400 x 300, C30, HRB335, l0 = 4200, As = 1256.6: Ac = 120000, l0/300 = 14.0,
  // phi = 0.92, rho = 1.047 % <= 3 %:
  //   Nu = 0.9*0.92*(14.3*120000 + 300*1256.6)/1000 = 0.828*2092980/1000 = 1732.99 kN
  //   Nk = 0.828*(20.1*120000 + 335*1256.6)/1000 = 0.828*2832961/1000 = 2345.69 kN
  float Nu = 0;
  COLUMN0(rp, 400, 300, 30, 335, 4200, 1256.6f, Nu);
  EXPECT_NEAR(Nu, 1732.987f, 0.01f);
  EXPECT_EQ(r8(), (Lines{
                      " 轴心受压柱承载力复核",
                      " B,H= 400, 300mm; Ac=  120000.mm^2; Lo=   4200mm;As=      1256.6 mm^2",
                      " C30; Fyk=335. N/mm^2; 配筋率=    1.047%",
                      " L0/bhmin=   4200/  300.=  14.0, φ= 0.9200",
                      " N=0.9φ[Fc×Ac+Fy×As]",
                      "  =0.9×0.920×(14.3×  120000.+300.×   1256.6)=    1732.99kN",
                      " Nk=0.9φ[Fck×Ac+Fyk×As]",
                      "  =0.9×0.920×(20.1×  120000.+335.×   1256.6)=    2345.69kN",
                  }));
  EXPECT_EQ(b9(), (Lines{
                      "原柱截面积$A_{c0}=     400\\times     300=    120000.0mm^2$\\\\[9pt]",
                      "长细比$l_0/bh_{min}=   4200/  300.=  14.0,\\ \\varphi=0.920$\\\\[9pt]",
                      "$N_u=0.9\\varphi(f_cA_{c0}+f^,_yA^,_s)$\\\\[9pt]",
                      "$=0.9\\times0.920\\times(14.3\\times  120000.+300.\\times      1256.6)=    1732.99\\ kN$\\\\[9pt]",
                      "其中强度标准值$f_{ck}=20.1N/mm^2,\\ f^,_{yk}=335.N/mm^2$\\\\[9pt]",
                      "$N_{uk}=0.9\\varphi(f_{ck}A_{c0}+f^,_{yk}A^,_s)$\\\\[9pt]",
                      "$=0.9\\times0.920\\times(20.1\\times  120000.+335.\\times      1256.6)=    2345.69\\ kN$\\\\[9pt]",
                  }));
}

TEST_F(ColumnStability, ExistingCircularColumnAboveThreePerCent) {
  // D = 500: Ac = 0.25*3.1416*500^2 = 196350.0 (as its line prints it); l0/D = 3500/500 = 7 -> phi 1.0;
  // C25 (fc 11.9, fck 16.7), HRB400 (fy 360, fyk 400), As = 6000: 3.056 % > 3 %,
  // the bars are deducted from the concrete:
  //   Nu = 0.9*(11.9*190350 + 360*6000)/1000 = 0.9*4425165/1000 = 3982.65 kN
  //   Nk = 0.9*(16.7*190350 + 400*6000)/1000 = 0.9*5578845/1000 = 5020.96 kN
  float Nu = 0;
  COLUMN0(rp, 0, 500, 25, 400, 3500, 6000.0f, Nu);
  EXPECT_NEAR(Nu, 3982.65f, 0.01f);
  EXPECT_EQ(r8(), (Lines{
                      " 轴心受压柱承载力复核",
                      " B,H=   0, 500mm; Ac=  196350.mm^2; Lo=   3500mm;As=      6000.0 mm^2",
                      " C25; Fyk=400. N/mm^2; 配筋率=    3.056%",
                      " L0/bhmin=   3500/  500.=   7.0, φ= 1.0000",
                      " 配筋率=     3.06% 大于 3%, 截面积扣除钢筋面积计算",
                      " N=0.9φ[Fc×(Ac-As)+Fy×As]",
                      "  =0.9×1.000×[11.9×(  196350.-   6000.0)+360.×   6000.0]=    3982.65kN",
                      " Nk=0.9φ[Fck×(Ac-As)+Fyk×As]",
                      "  =0.9×1.000×[16.7×(  196350.-   6000.0)+400.×   6000.0]=    5020.96kN",
                  }));
  EXPECT_EQ(b9(), (Lines{
                      "原柱截面积$A_{c0}=0.25\\times3.1416\\times    500^2=    196350.0mm^2$\\\\[9pt]",
                      "长细比$l_0/D=   3500/ 500=    7.00,\\ \\varphi=1.000$\\\\[9pt]",
                      "$N_u=0.9\\varphi[f_c(A_{c0}-A^,_s)+f^,_yA^,_s]=    3982.65\\ kN$\\\\[9pt]",
                      "其中强度标准值$f_{ck}=16.7N/mm^2,\\ f^,_{yk}=400.N/mm^2$\\\\[9pt]",
                      "$N_{uk}=0.9\\varphi[f_{ck}(A_{c0}-A^,_s)+f^,_{yk}A^,_s]=    5020.96\\ kN$\\\\[9pt]",
                  }));
}

// The lines under the names of a caller that gives the existing column's
// bars, concrete and section the 0 subscript (its new ones being A'_s, f_c,
// A_c): the column of the circular case above, its section named A_0.
TEST_F(ColumnStability, ExistingColumnUnderTheCallersNames) {
  float Nu = 0;
  COLUMN0(rp, 0, 500, 25, 400, 3500, 6000.0f, Nu, BarNames::existing0_fc0, {"A_0", "A0"});
  EXPECT_NEAR(Nu, 3982.65f, 0.01f);
  EXPECT_EQ(r8(), (Lines{
                      " 轴心受压柱承载力复核",
                      " B,H=   0, 500mm; A0=  196350.mm^2; Lo=   3500mm;As0=      6000.0 mm^2",
                      " C25; Fyk=400. N/mm^2; 配筋率=    3.056%",
                      " L0/bhmin=   3500/  500.=   7.0, φ= 1.0000",
                      " 配筋率=     3.06% 大于 3%, 截面积扣除钢筋面积计算",
                      " N=0.9φ[Fc0×(A0-As0)+Fy0×As0]",
                      "  =0.9×1.000×[11.9×(  196350.-   6000.0)+360.×   6000.0]=    3982.65kN",
                      " Nk=0.9φ[Fck×(A0-As0)+Fyk×As0]",
                      "  =0.9×1.000×[16.7×(  196350.-   6000.0)+400.×   6000.0]=    5020.96kN",
                  }));
  EXPECT_EQ(b9(), (Lines{
                      "原柱截面积$A_0=0.25\\times3.1416\\times    500^2=    196350.0mm^2$\\\\[9pt]",
                      "长细比$l_0/D=   3500/ 500=    7.00,\\ \\varphi=1.000$\\\\[9pt]",
                      "$N_u=0.9\\varphi[f_{c0}(A_0-A^,_{s0})+f^,_{y0}A^,_{s0}]=    3982.65\\ kN$\\\\[9pt]",
                      "其中强度标准值$f_{ck}=16.7N/mm^2,\\ f^,_{yk}=400.N/mm^2$\\\\[9pt]",
                      "$N_{uk}=0.9\\varphi[f_{ck}(A_0-A^,_{s0})+f^,_{yk}A^,_{s0}]=    5020.96\\ kN$\\\\[9pt]",
                  }));
}

TEST_F(ColumnStability, ThreePerCentIsNotDeducted) {
  // 400 x 300: As = 3600 is exactly 3 % (undeducted), 3612 is 3.01 % (deducted).
  float Nu = 0;
  COLUMN0(rp, 400, 300, 30, 400, 2400, 3600.0f, Nu);
  Lines exact = r8();
  ASSERT_GE(exact.size(), 5u);
  EXPECT_EQ(exact[4], " N=0.9φ[Fc×Ac+Fy×As]");
  // l0/b = 8 -> phi 1: 0.9*(14.3*120000 + 360*3600)/1000 = 0.9*3012000/1000 = 2710.80.
  EXPECT_NEAR(Nu, 2710.80f, 0.01f);
  COLUMN0(rp, 400, 300, 30, 400, 2400, 3612.0f, Nu);
  Lines over = r8();
  ASSERT_GE(over.size(), 6u);
  EXPECT_EQ(over[5], " N=0.9φ[Fc×(Ac-As)+Fy×As]");
  // 0.9*(14.3*(120000 - 3612) + 360*3612)/1000 = 0.9*(1664348.4 + 1300320)/1000 = 2668.20.
  EXPECT_NEAR(Nu, 2668.20f, 0.01f);
}

TEST_F(ColumnStability, WidthOfOneMillimetreIsStillARectangle) {
  // Only 0 means a circle; b = 1 is a 1 x 300 strip with l0/b = 1000 -> phi 0.19.
  // 0.9*0.19*(14.3*300 + 300*0)/1000 = 0.171*4290/1000 = 0.73359 kN.
  float Nu = -1;
  COLUMN0(rp, 1, 300, 30, 335, 1000, 0.0f, Nu);
  EXPECT_NEAR(Nu, 0.73359f, 1e-4f);
  Lines b = b9();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0], "原柱截面积$A_{c0}=       1\\times     300=       300.0mm^2$\\\\[9pt]");
}

// phi as the axial designs print and work it: four places, the rest dropped
// (never up, so no design asks less than the table's phi), a table value
// carried in float noise just below its four places kept at them; printed by
// Ffactor(phi, 6, 4) as it is worked.
TEST(PhiAsPrinted, FourPlacesDown) {
  struct Case {
    float phi, printed;
  };
  for (Case c : {Case{0.986667f, 0.9866f},  // l0/d 8: 1 - 0.013333
                 {0.975714f, 0.9757f},      // l0/b 10.2857: 0.98 - 0.015 x 0.2857
                 {0.99176f, 0.9917f},       // l0/b 8.8235
                 {0.98f, 0.98f},            {1.0f, 1.0f},
                 {0.98f - 0.015f * 2.0f, 0.95f},  // 0.94999999 in float
                 {0.19f, 0.19f},
                 // below 0.1 (l0/d beyond the table): four digits, never 0
                 {0.0123456f, 0.01234f},
                 {6.0312e-5f, 6.031e-5f}}) {
    EXPECT_FLOAT_EQ(phi_as_printed(c.phi), c.printed) << c.phi;
    EXPECT_LE(phi_as_printed(c.phi), c.phi * (1 + 1e-6f)) << c.phi;
    EXPECT_NEAR(std::stod(Ffactor(phi_as_printed(c.phi), 6, 4)), c.printed, 1e-6 * c.printed) << c.phi;
  }
}
