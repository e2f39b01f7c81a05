#include <gtest/gtest.h>
#include <algorithm>

#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/materials.h"
#include "kernel_test.h"

using namespace qov::basis;

namespace {

// Beams of the cases below, all C30 (fc = 14.3) with HRB400 bars (fy = 360,
// Es = 200000): xi_b = 0.8/(1 + 360/(200000*0.0033)) = 0.51765,
// alpha_s,max = 0.384.
// Rectangle 250 x 500, a_s = a's = 35: h0 = 465, xb = 0.51765*465 = 240.71.
// T section 250/600 x 600, h'f = 100, a_s = 40, a's = 35: h0 = 560,
// xb = 0.51765*560 = 289.88; alpha1 fc (b'f - b) h'f = 14.3*350*100 = 500500.
struct FlexureCase {
  const char* what;
  int code, a_s, a_sp, b, h, b_fp, u;
  float h_fp;
  int grade, bar;
  float As, As_p;
  float x, Mu;           // expected x (argument 17) and Mu (N*mm)
  int web, over, gb;     // expected flags (-1: left as passed)
};

const FlexureCase kFlexure[] = {
    // x = 360*1256/(14.3*250) = 126.478 <= xb;
    // Mu = 14.3*250*126.478*(465 - 63.239) = 181.660e6.
    {"rectangle", 0, 35, 35, 250, 500, 250, 0, 0.0f, 30, 400, 1256.0f, 0.0f, 126.478f, 181.660e6f,
     0, 0, 0},
    // x = 360*(760 - 157)/3575 = 60.722 < 2a' = 70: Mu = 360*760*(465 - 35) = 117.648e6.
    {"rectangle, x < 2a'", 0, 35, 35, 250, 500, 250, 0, 0.0f, 30, 400, 760.0f, 157.0f, 60.722f,
     117.648e6f, 0, 0, 0},
    // x = 360*2500/3575 = 251.748 > xb: Mu = 14.3*250*240.706*(465 - 120.353) = 296.577e6.
    {"rectangle, over-reinforced", 0, 35, 35, 250, 500, 250, 0, 0.0f, 30, 400, 2500.0f, 0.0f,
     251.748f, 296.577e6f, 0, 1, 0},
    // Code 502, x = 126.478 <= 0.8*xb = 192.56: the calculation goes on.
    {"rectangle, code 502 within 0.8 xb", 502, 35, 35, 250, 500, 250, 0, 0.0f, 30, 400, 1256.0f,
     0.0f, 126.478f, 181.660e6f, 0, 0, 0},
    // C55: alpha1 = 1 - 5*0.06/30 = 0.99, fc = 25.3, x = 452160/(0.99*25.3*250) = 72.210;
    // xi_b = 0.79/(1 + 360/(200000*0.00325)) = 0.50842, xb = 236.41;
    // Mu = 0.99*25.3*250*72.210*(465 - 36.105) = 193.929e6.
    {"rectangle, C55", 0, 35, 35, 250, 500, 250, 0, 0.0f, 55, 400, 1256.0f, 0.0f, 72.210f,
     193.929e6f, 0, 0, 0},
    // x = 360*1964/(14.3*600) = 82.406 <= h'f: Mu = 14.3*600*82.406*(560 - 41.203) = 366.810e6.
    {"T, within the flange", 0, 40, 35, 250, 600, 600, 0, 100.0f, 30, 400, 1964.0f, 0.0f,
     82.406f, 366.810e6f, 0, 0, 0},
    // x = 360*3927/8580 = 164.77 > h'f; x = (1413720 - 500500)/3575 = 255.446 <= xb;
    // Mu = 3575*255.446*(560 - 127.723) + 500500*(560 - 50) = 650.019e6.
    {"T, into the web", 0, 40, 35, 250, 600, 600, 0, 100.0f, 30, 400, 3927.0f, 0.0f, 255.446f,
     650.019e6f, 1, 0, 0},
    // x = (1620000 - 500500)/3575 = 313.15 > xb: x = xb = 289.882;
    // Mu = 3575*289.882*(560 - 144.941) + 500500*510 = 685.393e6.
    {"T, over-reinforced", 0, 40, 35, 250, 600, 600, 0, 100.0f, 30, 400, 4500.0f, 0.0f, 289.882f,
     685.393e6f, 1, 1, 0},
    // Flange lowered by u = 100. x1 = (360*900 + 14.3*350*100)/8580 = 96.096 <= u:
    // x = 324000/3575 = 90.629, Mu = 3575*90.629*(560 - 45.315) = 166.758e6.
    {"lowered flange, zone above it", 0, 40, 35, 250, 600, 600, 100, 100.0f, 30, 400, 900.0f,
     0.0f, 96.096f, 166.758e6f, -1, 0, 0},
    // Compression bars above the tension bars: x1 = (360*(900 - 2000) + 500500)/8580
    // = 12.179 <= u; x = -396000/3575 = -110.769 < 2a' = 70: moments about the
    // compression bars, Mu = 360*900*(560 - 35) = 170.100e6 (the stress block
    // with a negative depth would read -243.7e6 + 378.0e6 = 134.3e6).
    {"lowered flange, zone above it, x < 2a'", 0, 40, 35, 250, 600, 600, 100, 100.0f, 30, 400,
     900.0f, 2000.0f, 12.179f, 170.100e6f, -1, 0, 0},
    // x1 = (720000 + 500500)/8580 = 142.249 in the flange:
    // Mu = 720000*(560 - 71.125) + 500500*(71.125 - 100 - 50) = 312.513e6.
    {"lowered flange, zone ends in it", 0, 40, 35, 250, 600, 600, 100, 100.0f, 30, 400, 2000.0f,
     0.0f, 142.249f, 312.513e6f, -1, 0, 0},
    // x1 = (1413720 + 500500)/8580 = 223.103 > u + h'f; x = 255.446:
    // Mu = 1413720*(560 - 127.723) + 500500*(127.723 - 150) = 599.969e6.
    {"lowered flange, zone below it", 0, 40, 35, 250, 600, 600, 100, 100.0f, 30, 400, 3927.0f,
     0.0f, 223.103f, 599.969e6f, -1, 0, 0},
    // x1 = (1620000 + 500500)/8580 = 247.145 > u + h'f; x = (1620000 - 500500)/3575
    // = 313.15 > xb: x is held at xb = 289.882 and the moment taken about the
    // tension bars: Mu = 3575*289.882*(560 - 144.941) + 500500*(560 - 100 - 50)
    // = 430.137e6 + 205.205e6 = 635.342e6 (the full bar force about the zone,
    // 1620000*(560 - 144.941) + 500500*(144.941 - 150) = 669.86e6, overstates it).
    {"lowered flange, over-reinforced", 0, 40, 35, 250, 600, 600, 100, 100.0f, 30, 400, 4500.0f,
     0.0f, 247.145f, 635.342e6f, -1, 1, 0},
    // A flange 400 deep: x = 360*7000/8580 = 293.706 <= h'f but > xb: the
    // zone within the flange is over-reinforced as one in the web and held at
    // xb = 289.882; Mu = 8580*289.882*(560 - 144.941) = 1032.330e6.
    {"T, within the flange, over-reinforced", 0, 40, 35, 250, 600, 600, 0, 400.0f, 30, 400, 7000.0f,
     0.0f, 289.882f, 1032.330e6f, 0, 1, 0},
};

}  // namespace

class Bmmu0 : public KernelTest {
 protected:
  void run(const FlexureCase& c, int& web, int& over, int& gb, float& x, float& Mu) {
    const float fc = GETFC(rp, static_cast<float>(c.grade));
    BMMU0(rp, c.code == 502, c.a_s, c.a_sp, c.b, c.h, c.b_fp, c.u, c.h_fp, c.grade, c.bar, web,
          over, gb, c.As, c.As_p, fc, x, Mu);
  }
};

TEST_F(Bmmu0, CapacityDepthAndFlagsOfEachSectionCase) {
  for (const FlexureCase& c : kFlexure) {
    int web = -1, over = -1, gb = -1;
    float x = -1.0f, Mu = -1.0f;
    run(c, web, over, gb, x, Mu);
    EXPECT_NEAR(x, c.x, 0.002f) << c.what;
    EXPECT_NEAR(Mu, c.Mu, 2e-5f * c.Mu) << c.what;
    EXPECT_EQ(web, c.web) << c.what;
    EXPECT_EQ(over, c.over) << c.what;
    EXPECT_EQ(gb, c.gb) << c.what;
  }
}

TEST_F(Bmmu0, RectangleWritesTheDepthCheckAndMomentLines) {
  int web, over, gb;
  float x, Mu;
  run(kFlexure[0], web, over, gb, x, Mu);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 6u);
  EXPECT_EQ(b[0], R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])");
  EXPECT_EQ(b[1], R"($x=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])");
  EXPECT_EQ(b[2], R"($x\leq\xi_bh_0=0.518\times 465mm=  240.7mm$\\[9pt])");
  EXPECT_EQ(b[3], R"(按照《混凝土结构设计规范》式(6.2.10-1)\\[9pt])");
  EXPECT_EQ(b[4], R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
  EXPECT_EQ(b[5], R"(\indent$=1.00\times14.3\times 250\times   126.48\times( 465-0.5\times 126.48)+ 360.\times      0.0\times( 465- 35)=      181.66kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0], " x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm");
  EXPECT_EQ(r[1], " αsmax= 0.384; ξb= 0.518");
  EXPECT_EQ(r[2], " x= 126.5 mm; ξ=0.272");
  EXPECT_EQ(r[3], " Mu0=α1×Fc×b×x(h0-x/2)+Fy×A\"s×(h0-a\")");
  EXPECT_EQ(r[4], " =1.00×14.3× 250×   126.48×( 465-0.5× 126.48)+ 360.×      0.0×( 465- 35)=      181.66kN·m");
  EXPECT_EQ(r[5], " 原梁能承担弯矩 Mu0=       181.7kN·m");
  EXPECT_EQ(status(), "x= 126.5 mm; ξ=0.272");
}

TEST_F(Bmmu0, RectangleAboveC50ShowsAlpha1) {
  int web, over, gb;
  float x, Mu;
  run(kFlexure[4], web, over, gb, x, Mu);
  // fc = 25.3, alpha1 = 0.990, x = 72.2; xb = 0.508*465 = 236.4.
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[1], R"($x=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{0.990\times25.3\times 250}=   72.2mm$\\[9pt])");
  EXPECT_EQ(r[0], " x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(0.990×25.3× 250)=   72.2mm");
  EXPECT_EQ(b[2], R"($x\leq\xi_bh_0=0.508\times 465mm=  236.4mm$\\[9pt])");
}

TEST_F(Bmmu0, RectangleWithXBelowTwiceCoverTakesMomentAboutCompressionBars) {
  int web, over, gb;
  float x, Mu;
  run(kFlexure[1], web, over, gb, x, Mu);
  const Lines b = b9(), r = r8();
  // x = 60.7 < 2a' = 70; Mu = 117.648e6.
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[2], R"(算出的$x=  60.7mm,\ $取$x=2a^,=   70.0mm$\\[9pt])");
  EXPECT_EQ(b[3], R"(按照《混凝土结构设计规范》式(6.2.14)\\[9pt])");
  EXPECT_EQ(b[4], R"($M_{u0}=f_yA_s(h_0-a^,_s)= 360.\times   760.0\times( 465- 35)=      117.65kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[2], " 算出的x=  60.7mm, 取x=2a\"=  70.00mm");
  EXPECT_EQ(r[3], " 按照《混凝土结构设计规范》式(6.2.14), Mu0=Fy×As×(h0-a\")");
  EXPECT_EQ(r[4], " 原梁能承担弯矩 Mu0=       117.6kN·m");
  EXPECT_EQ(status(), "算出的x=  60.7mm, 2a\"=  70.00mm");
}

TEST_F(Bmmu0, OverReinforcedRectangleUsesTheLimitDepth) {
  int web, over, gb;
  float x, Mu;
  run(kFlexure[2], web, over, gb, x, Mu);
  const Lines b = b9(), r = r8();
  EXPECT_EQ(b[2], R"($\xi_b=0.518$,\ $x>\xi_bh_0$取$x=\xi_bh_0=0.518\times 465mm=  240.7mm$\\[9pt])");
  EXPECT_EQ(b[5], R"(\indent$=1.00\times14.3\times 250\times   240.71\times( 465-0.5\times 240.71)+ 360.\times      0.0\times( 465- 35)=      296.58kN\bullet m$\\[9pt])");
  EXPECT_EQ(r[2], " 取x=ξb×h0=0.518× 465=   240.7mm");
  EXPECT_EQ(status(), "取x=ξb×h0=0.518× 465=   240.7mm");
}

TEST_F(Bmmu0, Code502StopsAboveEightTenthsOfTheLimitDepth) {
  rp.status("before");
  int web = 7, over = 7, gb = 7;
  float x = 0.0f, Mu = 123.0f;
  const float fc = 14.3f;
  // Rectangle: x = 360*2200/3575 = 221.54 > 0.8*240.71 = 192.56.
  BMMU0(rp, true, 35, 35, 250, 500, 250, 0, 0.0f, 30, 400, web, over, gb, 2200.0f, 0.0f, fc, x, Mu);
  EXPECT_EQ(gb, 2);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(web, 7);
  EXPECT_EQ(Mu, 123.0f);
  EXPECT_EQ(status(), "before");
  Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[2], R"($x>0.8\xi_bh_0=0.8\times0.518\times 465mm=  192.6mm$\\[9pt])");
  EXPECT_EQ(b[3], R"(按照《纤维增强复合材料工程应用技术标准》GB50608第5.2.3条，不宜进行抗弯加固。\\[9pt])");
  EXPECT_EQ(r.back(), " 按照《纤维增强复合材料工程应用技术标准》GB50608第5.2.3条，不宜进行抗弯加固。");

  // A second call with a small As goes on and clears the flag.
  BMMU0(rp, true, 35, 35, 250, 500, 250, 0, 0.0f, 30, 400, web, over, gb, 1256.0f, 0.0f, fc, x, Mu);
  EXPECT_EQ(gb, 0);
  EXPECT_NEAR(Mu, 181.660e6f, 4e3f);
  b = b9();
  EXPECT_EQ(b[2], R"($x\leq0.8\xi_bh_0=0.8\times0.518\times 465mm=  192.6mm$\\[9pt])");

  // T section: x = 313.15 > 0.8*289.88 = 231.91 stops with flag 1.
  BMMU0(rp, true, 40, 35, 250, 600, 600, 0, 100.0f, 30, 400, web, over, gb, 4500.0f, 0.0f, fc, x,
        Mu);
  EXPECT_EQ(gb, 1);
  EXPECT_EQ(over, 0);
  EXPECT_NEAR(Mu, 181.660e6f, 4e3f);
  b = b9();
  EXPECT_EQ(b[b.size() - 2], R"($x>0.8\xi_bh_0=0.8\times0.518\times 560mm=  231.9mm$\\[9pt])");

  // A zone within a flange 400 deep: x = 360*6000/8580 = 251.75 > 231.91
  // stops as one in the web does.
  Mu = 123.0f;
  BMMU0(rp, true, 40, 35, 250, 600, 600, 0, 400.0f, 30, 400, web, over, gb, 6000.0f, 0.0f, fc, x, Mu);
  EXPECT_EQ(gb, 1);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(web, 0);
  EXPECT_NEAR(x, 251.748f, 0.002f);
  EXPECT_EQ(Mu, 123.0f);
  b = b9();
  EXPECT_EQ(b[b.size() - 2], R"($x>0.8\xi_bh_0=0.8\times0.518\times 560mm=  231.9mm$\\[9pt])");
}

TEST_F(Bmmu0, TSectionWithinTheFlange) {
  rp.status("before");
  int web, over, gb;
  float x, Mu;
  run(kFlexure[5], web, over, gb, x, Mu);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], R"(按照《混凝土结构设计规范》式(6.2.11-1)\\[9pt])");
  EXPECT_EQ(b[1], R"($x=\frac{f_y(A_s-A^,_s)}{\alpha_1f_{c0}b^,_f}=\frac{360.\times( 1964.0-    0.0)}{1.00\times14.3\times 600}=  82.41mm$\\[9pt])");
  EXPECT_EQ(b[2], R"($M_{u0}=\alpha_1f_{c0}b^,_fx(h_0-x/2)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
  EXPECT_EQ(b[3], R"(\indent$=1.00\times14.3\times 600\times    82.4\times( 560-    82.4/2)+360.\times     0.0\times( 560- 35)=      366.81kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " x=fy(As-A\"s)/(α1×Fc×b\"f)=  82.41mm; 中和轴在翼缘内");
  EXPECT_EQ(r[1], " Mu0=α1×Fc×b\"f×x×(h0-0.5x)+F\"y×A\"s×(h0-a\")");
  EXPECT_EQ(r[2], " =1.00×14.3× 600×    82.41×( 560-0.5×  82.41)+ 360.×      0.0×( 560- 35)=      366.81kN·m");
  EXPECT_EQ(status(), "before");
}

TEST_F(Bmmu0, TSectionIntoTheWeb) {
  int web, over, gb;
  float x, Mu;
  run(kFlexure[6], web, over, gb, x, Mu);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[2], R"($x>h^,_f$,\ 需重新计算\\[9pt])");
  EXPECT_EQ(b[4], R"(\indent$=\frac{360.\times(   3927.0-      0.0)-1.00\times14.3\times(  600- 250)\times 100.0}{1.00\times14.3\times 250}= 255.4mm$\\[9pt])");
  EXPECT_EQ(b[5], R"($x\leq\xi_bh_0=0.518\times 560= 289.9mm$\\[9pt])");
  // Without compression bars the formula line of this case reads "f_c b x" with blanks.
  EXPECT_EQ(b[6], R"($M_{u0}=\alpha_1f_c b x(h_0-0.5x)+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])");
  EXPECT_EQ(b[7], R"(\indent$=1.000\times14.3\times 250\times 255.4\times( 560-0.5\times 255.4)$\\[9pt])");
  EXPECT_EQ(b[8], R"(\indent$+1.000\times14.3\times(  600- 250)\times 100.0\times( 560-0.5\times 100.0)=      650.02kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], " x=fy(As-A\"s)/(α1×Fc×b\"f)=      164.77>h\"f,需重新计算");
  EXPECT_EQ(r[1], " 重新计算x=[Fy×As-f\"y×A\"s-α1×Fc0(b\"f-b)h\"f]/(α1×Fc0×b)=  255.45mm");
  EXPECT_EQ(r[2], " x≤ξb×h0=0.518× 560= 289.9mm");
  EXPECT_EQ(r[3], " Mu0=α1Fcbx(h0-0.5x)+α1Fc(b\"f-b)h\"f(h0-0.5h\"f)=      650.02kN·m");
}

TEST_F(Bmmu0, OverReinforcedTSectionWithoutCompressionBars) {
  int web, over, gb;
  float x, Mu;
  run(kFlexure[7], web, over, gb, x, Mu);
  const Lines b = b9();
  // x = (1620000 - 500500)/3575 = 313.15 > xb = 0.51765*560 = 289.88, x := xb;
  // Mu = 3575*289.882*(560 - 144.941) + 500500*510 = 685.39e6. Here the formula
  // line reads "f_c bx" (a blank before the width: a caller's names take
  // the zone's x with it) and h'f of the flange line is F5.1.
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[5], R"($x>\xi_bh_0=0.518\times 560= 289.9mm$,\ 取$x=\xi_bh_0= 289.9mm$\\[9pt])");
  EXPECT_EQ(b[6], R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])");
  EXPECT_EQ(b[7], R"($M_{u0}=\alpha_1f_c bx(h_0-0.5x)+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])");
  EXPECT_EQ(b[8], R"(\indent$=1.000\times14.3\times 250\times 289.9\times( 560-0.5\times 289.9)$\\[9pt])");
  EXPECT_EQ(b[9], R"(\indent$+1.000\times14.3\times(  600- 250)\times 100.0\times( 560-0.5\times100.0)$\\[9pt])");
  EXPECT_EQ(b[10], R"(\indent$=      685.39kN\bullet m$\\[9pt])");
}

TEST_F(Bmmu0, LoweredFlangeWithXBelowTwiceCoverTakesMomentAboutCompressionBars) {
  int web = -1, over, gb;
  float x, Mu;
  run(kFlexure[9], web, over, gb, x, Mu);
  const Lines b = b9(), r = r8();
  // x = -110.8 < 2a' = 70, no zone at all (named so, not as a negative
  // depth); Mu = 170.100e6.
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[b.size() - 3], R"(算出的$x\leq0<2a^,=   70.0mm$\\[9pt])");
  EXPECT_EQ(b.back(), R"($M_{u0}=f_yA_s(h_0-a^,_s)= 360.\times   900.0\times( 560- 35)=      170.10kN\bullet m$\\[9pt])");
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[r.size() - 2], " 算出的x≤0, 2a\"=  70.00mm");
  EXPECT_EQ(r.back(), " 按照《混凝土结构设计规范》式(6.2.14), Mu0=Fy×As×(h0-a\")");
}

TEST_F(Bmmu0, LoweredFlangeWithTheZoneEndingInIt) {
  int web = -1, over, gb;
  float x, Mu;
  run(kFlexure[10], web, over, gb, x, Mu);
  const Lines b = b9();
  // x1 = 142.25; the numbers line shows x to one decimal, 142.2.
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[1], R"($=\frac{360.\times( 2000.0-    0.0)+1.00\times14.3\times( 600- 250)\times100}{1.00\times14.3\times 600}= 142.25mm$\\[9pt])");
  EXPECT_EQ(b[2], R"($M_{u0}=f_yA_s(h_0-x/2)+f^,_yA^,_s(0.5x-a^,_s)+\alpha_1f_c(b^,_f-b)h^,_f(x/2-u-h^,_f/2)$\\[9pt])");
  EXPECT_EQ(b[3], R"($=360.\times   2000.0\times( 560-  142.2/2)+360.\times    0.0\times(  142.2/2- 35)$\\[9pt])");
  EXPECT_TRUE(r8().empty());
}

TEST_F(Bmmu0, LoweredFlangeOverReinforcedTakesMomentsAboutTheTensionBars) {
  int web = -1, over, gb;
  float x, Mu;
  run(kFlexure[12], web, over, gb, x, Mu);
  const Lines b = b9();
  ASSERT_GE(b.size(), 2u);
  EXPECT_EQ(b[b.size() - 2], R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-x/2)+\alpha_{10}f_{c0}(b^,_f-b)h^,_f(h_0-u-h^,_f/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
  EXPECT_EQ(b.back(), R"($=1.00\times14.3\times 250\times  289.9\times( 560-  289.9/2)+   500500.\times( 560-100-100.0/2)+360.\times    0.0\times( 560- 35)=      635.34kN\bullet m$\\[9pt])");
  EXPECT_EQ(r8().back(), " Mu0=α1Fcbx(h0-x/2)+α1Fc(b\"f-b)h\"f(h0-u-h\"f/2)+F\"yA\"s(h0-a\"s)=      635.34kN·m");
}

TEST_F(Bmmu0, ZeroWidthIsReportedAndGivesNoCapacity) {
  int web = 5, over = 5, gb = 5;
  float x = 9.0f, Mu = 9.0f;
  BMMU0(rp, false, 35, 35, 0, 500, 0, 0, 0.0f, 30, 400, web, over, gb, 1256.0f, 0.0f, 14.3f, x, Mu);
  EXPECT_EQ(Mu, 0.0f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(gb, 0);
  EXPECT_EQ(r8(), Lines{" 错误！截面宽度b=0mm，无法计算！"});
  EXPECT_EQ(b9(), Lines{R"(错误！截面宽度b=0mm，无法计算！\\[9pt])"});
  EXPECT_EQ(status(), "错误！截面宽度b=0mm，无法计算！");
}

// ---- GB50023-2009 appendix E ------------------------------------------------

namespace {

// C30 of the older code: fcm = 16.5; HRB335: fy = 300, xi_b = 0.8/(1 + 300/660)
// = 0.55, alpha_s,max = 0.399. Rectangle 250 x 500 with a_s = 40 (h0 = 460,
// xb = 253.0) and a's = 35.
// x = 300*1256/(16.5*250) = 91.345; Mu = 4125*91.345*(460 - 45.673) = 156.119e6.
struct AppraisalCase {
  const char* what;
  int cls, b, h, b_fp, h_fp, grade;
  float As;
  float x, Mu;
  int over;
};

const AppraisalCase kAppraisal[] = {
    // Class A: gamma = 0.85*0.75 = 0.6375: 156.119/0.6375 = 244.892.
    {"A, rectangle", 1, 250, 500, 250, 0, 30, 1256.0f, 91.345f, 244.892e6f, 0},
    // Class B: 156.119/0.75 = 208.158.
    {"B, rectangle", 2, 250, 500, 250, 0, 30, 1256.0f, 91.345f, 208.158e6f, 0},
    // Any other class: no division.
    {"C, rectangle", 3, 250, 500, 250, 0, 30, 1256.0f, 91.345f, 156.119e6f, 0},
    // C55 (older code): fcm = 26 + 0.3*5 = 27.5, alpha1 = 0.99:
    // x = 376800/(0.99*27.5*250) = 55.361; Mu = 6806.25*55.361*(460 - 27.680) = 162.898e6.
    {"C55", 3, 250, 500, 250, 0, 55, 1256.0f, 55.361f, 162.898e6f, 0},
    // x = 300*3600/4125 = 261.82 > xb = 253: Mu = 4125*253*(460 - 126.5) = 348.049e6.
    {"over-reinforced", 3, 250, 500, 250, 0, 30, 3600.0f, 261.818f, 348.049e6f, 1},
    // T 250/600 x 600, h'f = 100, h0 = 560: x = 300*1964/(16.5*600) = 59.515 <= h'f;
    // Mu = 9900*59.515*(560 - 29.758) = 312.419e6.
    {"T, within the flange", 3, 250, 600, 600, 100, 30, 1964.0f, 59.515f, 312.419e6f, 0},
    // A flange 400 deep: x = 300*10500/9900 = 318.18 <= h'f but > xb = 0.55*560 =
    // 308: held there, Mu = 9900*308*(560 - 154) = 1237.975e6.
    {"T, within the flange, over-reinforced", 3, 250, 600, 600, 400, 30, 10500.0f, 308.0f, 1237.975e6f, 1},
    // x = 300*3927/9900 = 119.0 > h'f; x = (1178100 - 577500)/4125 = 145.6 <= 0.55*560 = 308;
    // Mu = 4125*145.6*(560 - 72.8) + 16.5*350*100*(560 - 50) = 587.137e6.
    {"T, into the web", 3, 250, 600, 600, 100, 30, 3927.0f, 145.6f, 587.137e6f, 0},
};

}  // namespace

class Bmmu0ab : public KernelTest {};

TEST_F(Bmmu0ab, CapacityOfEachClassAndSection) {
  for (const AppraisalCase& c : kAppraisal) {
    int over = -1;
    float x = -1.0f, Mu = -1.0f;
    BMMU0AB(rp, c.cls, 40, 35, c.b, c.h, c.b_fp, c.h_fp, c.grade, 335, over, c.As, 0.0f, x, Mu);
    EXPECT_NEAR(x, c.x, 0.002f) << c.what;
    EXPECT_NEAR(Mu, c.Mu, 2e-5f * c.Mu) << c.what;
    EXPECT_EQ(over, c.over) << c.what;
  }
}

TEST_F(Bmmu0ab, ClassARectangleLinesShowTheMomentBeforeTheDivision) {
  int over;
  float x, Mu;
  BMMU0AB(rp, 1, 40, 35, 250, 500, 250, 0, 30, 335, over, 1256.0f, 0.0f, x, Mu);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b[0], R"(按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-2)\\[9pt])");
  EXPECT_EQ(b[1], R"($x=\frac{f_y A_s-f^,_y A^,_s}{\alpha_{10}f_{cm}b}=\frac{ 300.\times(   1256.0-      0.0)}{1\times16.5\times 250}=   91.3mm$\\[9pt])");
  EXPECT_EQ(b[2], R"($x\leq\xi_bh_0=0.550\times 460mm= 253.0mm$\\[9pt])");
  EXPECT_EQ(b[3], R"(按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1)\\[9pt])");
  EXPECT_EQ(b[4], R"($M_{u0}=\alpha_{10}f_{cm}bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
  EXPECT_EQ(b[5], R"(\indent$=1\times16.5\times 250\times 91.35\times( 460-0.5\times  91.35)+ 300.\times      0.0\times( 460- 35)$\\[9pt])");
  EXPECT_EQ(b[6], R"(\indent$= 156.12kN\bullet m$\\[9pt])");
  EXPECT_EQ(b[7], R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{0.85\gamma_{RE}}=\frac{  156.12}{0.85\times0.75}=  244.89kN\bullet m$\\[9pt])");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], " αsmax= 0.399; ξb= 0.550");
  EXPECT_EQ(r[1], " x=  91.3 mm; ξ=0.199");
  EXPECT_EQ(r[2], " Mu=α1×Fcm×b×x×(h0-x/2)+Fy×A\"s×(h0-a\")");
  EXPECT_EQ(r[3], " 原梁能承担弯矩 Mu=    156.1kN·m");
  EXPECT_EQ(status(), "x=  91.3 mm; ξ=0.199");
}

TEST_F(Bmmu0ab, ClassBDividesBySeventyFiveHundredths) {
  int over;
  float x, Mu;
  BMMU0AB(rp, 2, 40, 35, 250, 500, 250, 0, 30, 335, over, 1256.0f, 0.0f, x, Mu);
  EXPECT_EQ(b9().back(), R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{\gamma_{RE}}=\frac{M_{u0}}{0.75}=\frac{  156.12}{0.75}=  208.16kN\bullet m$\\[9pt])");
}

TEST_F(Bmmu0ab, AboveC50TheMomentLineHasNoUnitFactor) {
  int over;
  float x, Mu;
  BMMU0AB(rp, 3, 40, 35, 250, 500, 250, 0, 55, 335, over, 1256.0f, 0.0f, x, Mu);
  const Lines b = b9();
  EXPECT_EQ(b[1], R"($x=\frac{f_y A_s-f^,_y A^,_s}{\alpha_{10}f_{cm}b}=\frac{ 300.\times(   1256.0-      0.0)}{0.990\times27.5\times 250}=   55.4mm$\\[9pt])");
  for (const std::string& line : b) EXPECT_EQ(line.find(R"(\indent$=1\times)"), std::string::npos);
  EXPECT_EQ(b.back(), R"(\indent$= 162.90kN\bullet m$\\[9pt])");
}

TEST_F(Bmmu0ab, OverReinforcedRectangleSummary) {
  int over;
  float x, Mu;
  BMMU0AB(rp, 3, 40, 35, 250, 500, 250, 0, 30, 335, over, 3600.0f, 0.0f, x, Mu);
  EXPECT_EQ(status(), "取x=ξb×h0=0.550× 460=   253.0mm");
  const Lines r = r8();
  EXPECT_EQ(r[1], " x>ξb×h0=0.550× 460= 253.0mm,取x= 253.0mm");
  EXPECT_EQ(r.back(), " 原梁能承担弯矩 Mu=    348.0kN·m");
}

TEST_F(Bmmu0ab, TSectionWithinTheFlangeLeavesTheStatusLine) {
  rp.status("before");
  int over;
  float x, Mu;
  BMMU0AB(rp, 3, 40, 35, 250, 600, 600, 100, 30, 335, over, 1964.0f, 0.0f, x, Mu);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], " x=fy(As-A\"s)/(α1×Fcm×b\"f)=  59.52mm; 中和轴在翼缘内");
  EXPECT_EQ(r[1], " Mu=α1×Fcm×b\"f×x(h0-0.5x)=1.00×16.5×  600× 59.52×( 560-0.5× 59.52)=  312.42kN·m");
  EXPECT_EQ(b.back(), R"(\indent$=1.00\times16.5\times  600\times 59.52\times( 560-0.5\times 59.52)=  312.42kN\bullet m$\\[9pt])");
  EXPECT_EQ(status(), "before");
}

// A T section whose compression bars match or nearly match the tension bars:
// x = fy(As - A's)/(alpha1 fcm b'f) is 0, or below 2a's, and the moment is
// taken about the compression bars, as for the rectangle:
// Mu = 300 x 1964 x (560 - 35) = 309.33 kN.m; class B divides by 0.75 (412.44).
TEST_F(Bmmu0ab, TSectionWithinTheFlangeBelowTwiceTheCoverTakesMomentsAboutTheCompressionBars) {
  for (const float As_p : {1964.0f, 628.0f}) {
    int over;
    float x, Mu;
    BMMU0AB(rp, 2, 40, 35, 250, 600, 600, 100, 30, 335, over, 1964.0f, As_p, x, Mu);
    EXPECT_NEAR(Mu, 309.33e6f / 0.75f, 2e3f) << As_p;
    const Lines b = b9(), r = r8();
    EXPECT_EQ(r.back(), " Mu=Fy×As×(h0-a\")=  309.33kN·m") << As_p;
    EXPECT_EQ(b[b.size() - 3], R"(且$x<2a^,_s=2\times  35=  70mm$\\[9pt])") << As_p;
    EXPECT_EQ(b[b.size() - 2], R"($M_{u0}=f_yA_s(h_0-a^,_s)=300.\times 1964.0\times( 560- 35)=      309.33kN\bullet m$\\[9pt])") << As_p;
  }
}

// A zone held at xi_b h0 shallower than 2a's takes the compression bars at
// their plane-section stress (GB50010-2010 6.2.8-1 in 6.2.10), not f'y:
// 250 x 500 (h0 460), C30 (fcm 16.5), HRB335 (fy 300, xi_b 0.550), As 5200,
// A's 300 at a' 175 (2a' = 350).
//   x = 300 x 4900 / (16.5 x 250) = 356.4 >= 2a', > xi_b h0 = 253.0: held there
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 175 / 253.0) = 660 x 0.44664 = 294.8
//   Mu = 16.5 x 250 x 253.0 x (460 - 126.5) + 294.8 x 300 x 285
//      = 348.05 + 25.21 = 373.26 kN*m (f'y credited gave 373.70)
TEST_F(Bmmu0ab, HeldZoneShallowerThanTwiceTheCoverTakesThePlaneSectionStress) {
  int over;
  float x, Mu;
  BMMU0AB(rp, 3, 40, 175, 250, 500, 250, 0, 30, 335, over, 5200.0f, 300.0f, x, Mu);
  EXPECT_EQ(over, 1);
  EXPECT_NEAR(Mu, 373.26e6f, 0.02e6f);
  const Lines r = r8();
  EXPECT_NE(std::find(r.begin(), r.end(),
                      " x=ξb×h0<2a\"=350mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
                      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×175/ 253.00)= 294.8N/mm^2"),
            r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), " Mu=α1×Fcm×b×x×(h0-x/2)+σ\"s×A\"s×(h0-a\")"), r.end());
}
