#include <gtest/gtest.h>

#include "basis/wugdefle.h"
#include "kernel_test.h"

using namespace qov::basis;

namespace {

// Beam of the cases: b = 250, h = 500, a_s = 40 (h0 = 460), C30 (ftk = 2.01,
// Ec = 30000), Es = 200000 (alpha_E = 6.6667), As = 1256.
// rho = 1256/(250*460) = 0.0109217; rho_te = 1256/(0.5*250*500) = 0.020096;
// Es As h0^2 = 200000*1256*460^2 = 5.315392e13.
struct StiffnessCase {
  const char* what;
  float As_p, bf, hf, bf_p, hf_p, Mq;
  float psi, gamma_f;  // expected after the limits
  float Bs;            // expected, 1e12 N*mm2
};

const StiffnessCase kStiffness[] = {
    // sigma_sq = 100e6/(0.87*460*1256) = 198.945; psi = 1.1 - 0.65*2.01/(0.020096*198.945)
    // = 0.773212; D = 1.15*0.773212 + 0.2 + 6*6.6667*0.0109217 = 1.526063;
    // Bs = 5.315392e13/1.526063 = 34.8308e12.
    {"rectangle", 226.0f, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 0.773212f, 0.0f, 34.8308f},
    // sigma_sq = 39.789: psi = 1.1 - 1.3065/0.799600 = -0.5339 -> 0.2; D = 0.866870.
    {"psi below 0.2", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 0.2f, 0.0f, 61.3171f},
    // sigma_sq = 1989.45: psi = 1.1 - 1.3065/39.980 = 1.067321 -> 1.0; D = 1.786870.
    {"psi above 1", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1000.0f, 1.0f, 0.0f, 29.7470f},
    // h'f = 100 > 0.2*460 = 92: gamma'f = 0.2*(600 - 250)/250 = 0.28;
    // D = 0.889194 + 0.2 + 0.436870/1.98 = 1.309835.
    {"compression flange, deep", 0.0f, 0.0f, 0.0f, 600.0f, 100.0f, 100.0f, 0.773212f, 0.28f,
     40.5806f},
    // h'f = 80: gamma'f = 80*350/(250*460) = 0.243478; D = 1.089194 + 0.436870/1.852174 = 1.325062.
    {"compression flange", 0.0f, 0.0f, 0.0f, 600.0f, 80.0f, 100.0f, 0.773212f, 0.243478f,
     40.1143f},
    // h'f exactly 0.2 h0 = 92 takes h'f(b'f - b)/(b h0) = 92*350/115000 = 0.28.
    {"compression flange at 0.2 h0", 0.0f, 0.0f, 0.0f, 600.0f, 92.0f, 100.0f, 0.773212f, 0.28f,
     40.5806f},
    // Tension flange 500 x 100: rho_te = 1256/(62500 + 25000) = 0.0143543;
    // psi = 1.1 - 1.3065/(0.0143543*198.945) = 0.642496; no compression flange:
    // gamma'f = 80*(0 - 250)/115000 < 0 -> 0; D = 1.15*0.642496 + 0.2 + 0.436870 = 1.375740.
    {"tension flange only", 0.0f, 500.0f, 100.0f, 0.0f, 80.0f, 100.0f, 0.642496f, 0.0f,
     38.6366f},
    // bf = b'f = b: the flanged forms with flange terms 0: as the rectangle.
    {"flanges as wide as the web", 0.0f, 250.0f, 100.0f, 250.0f, 80.0f, 100.0f, 0.773212f, 0.0f,
     34.8308f},
};

}  // namespace

class DEFLE_ : public KernelTest {
 protected:
  void run(const StiffnessCase& c, float& rho, float& rho_p, float& Bs) {
    DEFLE(rp, 250, 500, 40, 30, 1256.0f, c.As_p, c.bf, c.hf, c.bf_p, c.hf_p, 200000.0f, 0.0f, c.Mq,
          rho, rho_p, Bs);
  }
};

TEST_F(DEFLE_, StiffnessOfEachCase) {
  for (const StiffnessCase& c : kStiffness) {
    float rho, rho_p, Bs;
    run(c, rho, rho_p, Bs);
    EXPECT_NEAR(rho, 0.0109217f, 1e-6f) << c.what;
    // rho' = A's/(b h0).
    EXPECT_NEAR(rho_p, c.As_p / 115000.0f, 1e-7f) << c.what;
    EXPECT_NEAR(Bs / 1.0e12f, c.Bs, 2e-5f * c.Bs) << c.what;
  }
}

TEST_F(DEFLE_, RectangleLines) {
  float rho, rho_p, Bs;
  run(kStiffness[0], rho, rho_p, Bs);
  const Lines b = b9(), r = r8();
  // (h0 = 500 - 40 = 460 and rho' = 226/(250 x 460) = 0.00197 stated before
  // the formulas use them; E_c = 30000, alpha_E = 200000/30000 = 6.67)
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[0], R"($h_0=h-a= 500- 40= 460mm$\\[9pt])");
  EXPECT_EQ(b[1], R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{ 1256.0}{ 250\times 460}=0.01092$\\[9pt])");
  EXPECT_EQ(b[2], R"(受压钢筋配筋率$\rho^,=\frac{A^,_s}{bh_0}=\frac{  226.0}{ 250\times 460}=0.00197$\\[9pt])");
  EXPECT_EQ(b[3], R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{ 1256.0}{0.5\times 250\times 500}=0.02010$\\[9pt])");
  EXPECT_EQ(b[4], R"($\sigma_{sq}=\frac{M_q}{0.87h_0A_s}=\frac{  100.00\times10^6}{0.87\times 460\times 1256.0}= 198.9N/mm^2$\\[9pt])");
  EXPECT_EQ(b[5], R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.020096\times198.945}=   0.7732$\\[9pt])");
  EXPECT_EQ(b[6], R"(矩形截面$\gamma^,_f=0$\\[9pt])");
  EXPECT_EQ(b[7], R"($E_c= 30000.N/mm^2$,\ $\alpha_E=\frac{E_s}{E_c}=\frac{200000.}{ 30000.}=6.67$\\[9pt])");
  EXPECT_EQ(b[8], R"(短期刚度$B_s=\frac{E_sA_sh^2_0}{1.15\psi+0.2+\frac{6\alpha_E\rho}{1+3.5\gamma^,_f}}=\frac{200000.\times   1256.0\times 460^2}{1.15\times0.773+0.2+\frac{6\times6.67\times0.0109}{1+3.5\times0.000}}=      34.831\times10^{12}N\bullet mm^2$\\[9pt])");
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], " 纵筋配筋率ρ= 0.01092; ρ\"= 0.00197; ρte= 0.02010");
  EXPECT_EQ(r[1], " Mq=  100.00kN·m; σsq=   198.95MPa; ψ=   0.7732");
  EXPECT_EQ(r[2], " 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0");
  EXPECT_EQ(r[3], " 短期刚度分母=     1.5261");
  EXPECT_EQ(r[4], " 短期刚度Bs= 0.3483E+14N·mm^2");
}

TEST_F(DEFLE_, PsiLimits) {
  float rho, rho_p, Bs;
  run(kStiffness[1], rho, rho_p, Bs);
  Lines b = b9();
  EXPECT_EQ(b[5].substr(b[5].size() - 18), R"(=  -0.5339$\\[9pt])");
  EXPECT_EQ(b[6], R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
  EXPECT_EQ(r8()[1], " Mq=   20.00kN·m; σsq=    39.79MPa; ψ=   0.2000");
  run(kStiffness[2], rho, rho_p, Bs);
  b = b9();
  EXPECT_EQ(b[6], R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])");
  EXPECT_EQ(b.size(), 10u);
}

TEST_F(DEFLE_, FlangeLines) {
  float rho, rho_p, Bs;
  run(kStiffness[3], rho, rho_p, Bs);
  Lines b = b9();
  EXPECT_EQ(b[6], R"(由于$h^,_f>0.2h_0,\ \gamma^,_f=\frac{0.2h_0(b^,_f-b)}{bh_0}=\frac{0.2( 600.0- 250)}{ 250}=0.280$\\[9pt])");
  EXPECT_EQ(r8()[2], " 有受压翼缘截面γ\"f=  0.280");
  run(kStiffness[4], rho, rho_p, Bs);
  b = b9();
  EXPECT_EQ(b[6], R"($\gamma^,_f=\frac{h^,_f(b^,_f-b)}{bh_0}=\frac{  80.0\times( 600.0- 250)}{ 250\times 460}=0.243$\\[9pt])");
  EXPECT_EQ(r8()[2], " 有受压翼缘截面γ\"f=  0.243");
  run(kStiffness[6], rho, rho_p, Bs);
  b = b9();
  EXPECT_EQ(b[3], R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{   1256.0}{0.5\times 250\times 500+( 500.0- 250)\times100.0}=0.01435$\\[9pt])");
  // A tension flange only (b'f 0 < b): an inverted T, gamma'f = 0 said as
  // such, not as a section with a compression flange.
  EXPECT_EQ(b[6], R"(倒T形截面,\ 无受压翼缘,\ $\gamma^,_f=0$\\[9pt])");
  EXPECT_EQ(r8()[2], " 倒T形截面,无受压翼缘,受压翼缘截面面积与腹板有效面积的比值γ\"f=0");
  // A tension flange and a compression flange of no depth: the same.
  const StiffnessCase c = {"", 0.0f, 500.0f, 100.0f, 0.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f};
  run(c, rho, rho_p, Bs);
  b = b9();
  EXPECT_EQ(b[6], R"(倒T形截面,\ 无受压翼缘,\ $\gamma^,_f=0$\\[9pt])");
  EXPECT_EQ(b.size(), 9u);
}

TEST_F(DEFLE_, WidthOrBarsZeroAreReported) {
  float rho = 1.0f, rho_p = 1.0f, Bs = 1.0f;
  DEFLE(rp, 0, 500, 40, 30, 1256.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 200000.0f, 0.0f, 100.0f, rho,
        rho_p, Bs);
  EXPECT_EQ(Bs, 0.0f);
  EXPECT_EQ(r8(), Lines{" 错误！截面宽度b=0mm，无法计算！"});
  DEFLE(rp, 250, 500, 40, 30, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 200000.0f, 0.0f, 100.0f, rho,
        rho_p, Bs);
  EXPECT_EQ(rho, 0.0f);
  EXPECT_EQ(Bs, 0.0f);
  EXPECT_EQ(b9().back(), R"(错误！受拉钢筋面积As=0，无法计算！\\[9pt])");
  EXPECT_EQ(status(), "错误！受拉钢筋面积As=0，无法计算！");
}
