// Strains of the bonded sheet in the GB50608-2020 flexural check: initial
// strain, debonding limit and the strain at concrete crushing, against values
// worked out by hand from the formulas.
#include "methods/frp/strain608.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/report.h"
#include "test_support/tex.h"

using qov::MemoryReport;
using qov::frp::CAL1EPSM1;
using qov::frp::CAL2EPSM1;
using qov::frp::CALEPSI;
using qov::frp::CALEPSM2;
using Lines = std::vector<std::string>;

namespace {

bool has_nan(const MemoryReport& rp) {
  for (const auto* v : {&rp.book_records(), &rp.result_records()})
    for (const std::string& s : *v)
      if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// CALEPSI: initial strain of the tension face.

// Rectangle b = 250, h = 600, a = 40 (h0 = 560), As = 1256, C30 (Ec = 30000,
// ftk = 2.01), Es = 200000, Mi = 100 kN*m.
// sigma_si = 100e6/(0.87*1256*560) = 100e6/611923.2 = 163.419
// Ate = 0.5*250*600 = 75000; rho_te = 1256/75000 = 0.016747
// psi = 1.1 - 0.65*2.01/(163.419*0.016747) = 1.1 - 1.3065/2.73673 = 0.62260
// rho = 1256/(250*560) = 0.0089714; alpha_E = 200000/30000 = 6.6667
// zeta = 6.6667*0.0089714/(0.2 + 6*0.059810) = 0.059810/0.558857 = 0.10702
// eps_si = 0.6226*163.419/200000 = 0.00050873
// eps_ci = 100e6/(0.10702*30000*250*560^2) = 100e6/2.51714e11 = 0.00039728
// eps_i = 600/560*(0.00039728 + 0.00050873) - 0.00039728 = 0.00057344
TEST(InitialStrain, RectangularSectionLineByLine) {
  MemoryReport rp;
  float eps = -1;
  CALEPSI(rp, 40, 250, 0, 600, 0, 0, 1256, 30000, 200000, 2.01f, 100, eps);
  EXPECT_NEAR(eps, 0.00057344f, 2e-8f);
  EXPECT_EQ(rp.book_records(), (Lines{
      R"($\sigma_{si}=\frac{M_i}{\eta A_sh_0}=\frac{ 100.00\times10^6}{0.87\times 1256.0\times 560}= 163.42N/mm^2$\\[9pt])",
      R"($A_{te}=0.5bh=0.5\times 250\times 600=   75000.mm^2$\\[9pt])",
      R"($\rho_{te}=A_s/A_{te}= 1256.0/   75000.=  0.01675$\\[9pt])",
      R"($\psi=1.1-0.65\frac{f_{tk}}{\sigma_{si}\rho_{te}}=1.1-0.65\times\frac{2.01}{163.419\times0.0167467}=   0.6226$\\[9pt])",
      R"(矩形$\rho=A_s/(bh_0)=  0.00897$\\[9pt])",
      R"($\alpha_E=E_s/E_c=  200000./   30000.=    6.667$\\[9pt])",
      R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=0.0$\\[9pt])",
      R"($\zeta=\frac{(1+3.5\gamma^,_f)\alpha_E\rho}{0.2(1+3.5\gamma^,_f)+6\alpha_E\rho}$$=\frac{(1+3.5\times0.000)\times6.667\times0.00897}{0.2\times(1+3.5\times0.000)+6\times6.667\times0.00897}=  0.107$\\[9pt])",
      R"($\epsilon_{si}=\frac{\psi M_i}{\eta E_sA_sh_0}=\frac{ 0.623\times 100.00\times10^6}{0.87\times  200000.\times 1256.0\times 560}=0.00051$\\[9pt])",
      R"($\epsilon_{ci}=\frac{M_i}{\zeta E_cbh^2_0}=\frac{ 100.00\times10^6}{  0.107\times   30000.\times 250\times 560^2}=0.00040$\\[9pt])",
      R"($\epsilon_i=\frac{h}{h_0}(\epsilon_{ci}+\epsilon_{si})-\epsilon_{ci}=\frac{ 600}{ 560}\times(  0.00040+  0.00051)-  0.00040=0.00057$\\[9pt])",
  }));
  EXPECT_EQ(rp.result_records(), (Lines{
      " σsi=Mi/(η×As×h0)= 100.00×10^6/(0.87× 1256.0× 560)= 163.42N/mm^2",
      " Ate=0.5bh=0.5× 250× 600=   75000.mm^2",
      " ρte=As/Ate= 1256.0/   75000.=  0.01675",
      " ψ=1.1-0.65Ftk/{σsi×ρte}=1.1-0.65×2.01/{163.419×0.0167467}=   0.6226",
      " 矩形ρ=As/(b×h0)=  0.00897",
      " αE=Es/Ec=  200000./   30000.=    6.667",
      " γ\"f={(b\"f-b)h\"f}/{b×h0}=0.0",
      " ζ={(1+3.5γ\"f)αE×ρ}/{0.2(1+3.5γ\")+6αE×ρ}=  0.107",
      " εsi={ψ×Mi}/{η×Es×As×h0}={ 0.623× 100.00×10^6}/{0.87×  200000.× 1256.0× 560}=0.00051",
      " εci={Mi}/{ζ×Ec×b×h0^2}={ 100.00×10^6}/{  0.107×   30000.× 250× 560^2}=0.00040",
      " εi=h(εci+εsi)/h0-εci=0.00057",
  }));
}

// T beam end under negative moment (KNE = 1): b = 200, h = 500, a = 35
// (h0 = 465), b'f = 600, h'f = 100, As = 942, Mi = 60 kN*m, C30, Es 200000.
// sigma_si = 60e6/(0.87*942*465) = 60e6/381086.1 = 157.445
// Ate = 0.5*200*500 + (600 - 200)*100 = 90000; rho_te = 942/90000 = 0.010467
// psi = 1.1 - 1.3065/(157.445*0.010467) = 1.1 - 0.79282 = 0.30718
// rho = 942/(200*465) = 0.010129; gamma'f = 400*100/(200*465) = 0.43011
// 1 + 3.5*0.43011 = 2.50538; zeta = 2.50538*6.6667*0.010129/(0.2*2.50538 +
//   6*6.6667*0.010129) = 0.169180/0.906237 = 0.18668
// eps_si = 0.30718*157.445/200000 = 0.00024182
// eps_ci = 60e6/(0.18668*30000*200*465^2) = 60e6/2.42195e11 = 0.00024773
// eps_i = 500/465*(0.00024773 + 0.00024182) - 0.00024773 = 0.00027867
TEST(InitialStrain, TensionFlangeAndFlangeRatio) {
  MemoryReport rp;
  float eps = -1;
  CALEPSI(rp, 35, 200, 600, 500, 100, 1, 942, 30000, 200000, 2.01f, 60, eps);
  EXPECT_NEAR(eps, 0.00027867f, 2e-8f);
  const Lines& b = rp.book_records();
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[1], R"($A_{te}=0.5bh+(b_f-b)h_f=0.5\times 200\times 500+( 600- 200)\times 100=   90000.mm^2$\\[9pt])");
  EXPECT_EQ(b[3], R"($\psi=1.1-0.65\frac{f_{tk}}{\sigma_{si}\rho_{te}}=1.1-0.65\times\frac{2.01}{157.445\times0.0104667}=   0.3072$\\[9pt])");
  EXPECT_EQ(b[6], R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=\frac{( 600- 200)\times100}{ 200\times 465}= 0.430$\\[9pt])");
  EXPECT_EQ(b[10], R"($\epsilon_i=\frac{h}{h_0}(\epsilon_{ci}+\epsilon_{si})-\epsilon_{ci}=\frac{ 500}{ 465}\times(  0.00025+  0.00024)-  0.00025=0.00028$\\[9pt])");
  const Lines& r = rp.result_records();
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[1], " Ate=0.5bh+(bf-b)hf=0.5× 200× 500+( 600- 200)× 100=   90000.mm^2");
  EXPECT_EQ(r[6], " γ\"f={(b\"f-b)h\"f}/{b×h0}=0.430");
  EXPECT_EQ(r[7], " ζ={(1+3.5γ\"f)αE×ρ}/{0.2(1+3.5γ\")+6αE×ρ}=  0.187");
}

// KNE = 0 leaves the flange out of the tension area even on a T section:
// Ate = 0.5*200*500 = 50000.
TEST(InitialStrain, CompressionFlangeNotInTensionArea) {
  MemoryReport rp;
  float eps = -1;
  CALEPSI(rp, 35, 200, 600, 500, 100, 0, 942, 30000, 200000, 2.01f, 60, eps);
  EXPECT_EQ(rp.book_records().at(1), R"($A_{te}=0.5bh=0.5\times 200\times 500=   50000.mm^2$\\[9pt])");
  EXPECT_EQ(rp.result_records().at(1), " Ate=0.5bh=0.5× 200× 500=   50000.mm^2");
}

// psi held to 0.2 .. 1.0, with its "取" line after the computed value.
struct PsiCase {
  const char* what;
  int a, b, h;
  float As, Mi;
  const char* psi_book;  // the psi line's value
  const char* psi_result;
  const char* take_book;
  const char* take_result;
  float eps;
};

const PsiCase kPsi[] = {
    // b 250, h 600, a 40, As 1256, Mi 50.25: sigma_si = 50.25e6/611923.2 = 82.118;
    // psi = 1.1 - 1.3065/(82.118*0.016747) = 1.1 - 0.95004 = 0.14996 -> 0.2;
    // eps_si = 0.2*82.118/200000 = 0.000082118; eps_ci = 50.25e6/2.51714e11 =
    // 0.00019963; eps_i = 600/560*0.00028175 - 0.00019963 = 0.00010224.
    {"below 0.2", 40, 250, 600, 1256, 50.25f, "=   0.1500$\\\\[9pt]", "}=   0.1500",
     R"(取$\psi=0.2$\\[9pt])", " 取ψ=0.2", 0.00010224f},
    // b 200, h 400, a 40 (h0 360), As 2000, Mi 200: sigma_si = 200e6/(0.87*2000*360)
    // = 319.285; rho_te = 2000/40000 = 0.05; psi = 1.1 - 1.3065/15.964 = 1.01816
    // -> 1.0; rho = 2000/72000 = 0.027778; zeta = 0.185185/(0.2 + 1.111111) =
    // 0.141243; eps_si = 319.285/200000 = 0.0015964; eps_ci = 200e6/(0.141243*
    // 30000*200*360^2) = 0.0018210; eps_i = 400/360*0.0034174 - 0.0018210 = 0.0019761.
    {"above 1.0", 40, 200, 400, 2000, 200, "=   1.0182$\\\\[9pt]", "}=   1.0182",
     R"(取$\psi=1.0$\\[9pt])", " 取ψ=1.0", 0.0019761f},
};

TEST(InitialStrain, PsiHeldToItsLimits) {
  for (const PsiCase& c : kPsi) {
    SCOPED_TRACE(c.what);
    MemoryReport rp;
    float eps = -1;
    CALEPSI(rp, c.a, c.b, 0, c.h, 0, 0, c.As, 30000, 200000, 2.01f, c.Mi, eps);
    const Lines& b = rp.book_records();
    const Lines& r = rp.result_records();
    ASSERT_EQ(b.size(), 12u);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_NE(b[3].find(c.psi_book), std::string::npos) << b[3];
    EXPECT_NE(r[3].find(c.psi_result), std::string::npos) << r[3];
    EXPECT_EQ(b[4], c.take_book);
    EXPECT_EQ(r[4], c.take_result);
    EXPECT_NEAR(eps, c.eps, c.eps * 1e-4f);
  }
}

// No moment at strengthening, or a section the formulas cannot take: eps_i = 0
// with one line in each file and nothing divided by zero.
struct NoStrainCase {
  const char* what;
  int a, b, h;
  float As, Ec, Mi;
  Lines book, result;
};

TEST(InitialStrain, NoMomentOrNoSectionGivesZero) {
  const NoStrainCase cases[] = {
      {"Mi = 0", 40, 250, 600, 1256, 30000, 0.0f,
       {R"($M_i\leq0$,\ 取$\epsilon_i=0.0$\\[9pt])"}, {" Mi≤0, 取εi=0.0"}},
      {"Mi < 0", 40, 250, 600, 1256, 30000, -10.0f,
       {R"($M_i\leq0$,\ 取$\epsilon_i=0.0$\\[9pt])"}, {" Mi≤0, 取εi=0.0"}},
      {"a = h", 600, 250, 600, 1256, 30000, 100.0f,
       {R"(截面或材料数据无效,\ 不能计算初始应变,\ 取$\epsilon_i=0.0$\\[9pt])"},
       {" 截面或材料数据无效, 不能计算初始应变, 取εi=0.0"}},
      {"As = 0", 40, 250, 600, 0, 30000, 100.0f,
       {R"(截面或材料数据无效,\ 不能计算初始应变,\ 取$\epsilon_i=0.0$\\[9pt])"},
       {" 截面或材料数据无效, 不能计算初始应变, 取εi=0.0"}},
      {"Ec = 0", 40, 250, 600, 1256, 0, 100.0f,
       {R"(截面或材料数据无效,\ 不能计算初始应变,\ 取$\epsilon_i=0.0$\\[9pt])"},
       {" 截面或材料数据无效, 不能计算初始应变, 取εi=0.0"}},
  };
  for (const NoStrainCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryReport rp;
    float eps = -1;
    CALEPSI(rp, c.a, c.b, 0, c.h, 0, 0, c.As, c.Ec, 200000, 2.01f, c.Mi, eps);
    EXPECT_EQ(eps, 0.0f);
    EXPECT_EQ(rp.book_records(), c.book);
    EXPECT_EQ(rp.result_records(), c.result);
  }
}

// ---------------------------------------------------------------------------
// CALEPSM2: debonding limit of the sheet strain.

// b = 250, Bf = 200, Ld = 800, Ef = 210000, tf = 0.167, ft = 1.43, indoor.
// beta_w = sqrt((2.25 - 0.8)/(1.25 + 0.8)) = sqrt(0.707317) = 0.84102
// Ef*tf = 35070, sqrt = 187.270; 1.1/187.270 = 0.0058739; 0.2/800 = 0.00025
// eps = (0.0058739 - 0.00025)*0.84102*1.43/1.0 = 0.0067636
TEST(DebondingStrain, IndoorLineByLine) {
  MemoryReport rp;
  float eps = -1;
  CALEPSM2(rp, 250, 1, 800, 200, 210000, 1.43f, 0.167f, eps);
  EXPECT_NEAR(eps, 0.0067636f, 2e-7f);
  EXPECT_EQ(rp.book_records(), (Lines{
      R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}=\sqrt{\frac{2.25-200.00/ 250}{1.25+200.00/ 250}}=   0.841$\\[9pt])",
      R"(环境影响系数$\gamma_{ei}=  1.0$,\ $\epsilon_{fe,m2}=\frac{(1.1/\sqrt{E_ft_f}-0.2/L_d)\beta_wf_t}{\gamma_{ei}}$\\[9pt])",
      R"($=\frac{(1.1/\sqrt{  210000.\times0.167}-0.2/  800)\times 0.841\times 1.43}{  1.0}=  0.00676$\\[9pt])",
  }));
  EXPECT_EQ(rp.result_records(), (Lines{
      R"( βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=   0.841)",
      " εfe,m2=  0.00676",
  }));
}

// Environment factor gamma_ei by environment; outside 1..3 the nearest end.
// b = 200, Bf = 250 (ratio 1.25): beta_w = sqrt(1.0/2.5) = 0.63246;
// Ef*tf = 230000*0.111 = 25530, 1.1/159.781 = 0.0068844; 0.2/1000 = 0.0002;
// (0.0066844)*0.63246*1.71 = 0.0072292; /1.2 = 0.0060243; /1.4 = 0.0051637.
TEST(DebondingStrain, EnvironmentFactor) {
  struct Case {
    int environment;
    const char* gamma;
    float eps;
  };
  const Case cases[] = {{1, "{  1.0}", 0.0072292f}, {2, "{  1.2}", 0.0060243f},
                        {3, "{  1.4}", 0.0051637f}, {0, "{  1.0}", 0.0072292f},
                        {-3, "{  1.0}", 0.0072292f}, {4, "{  1.4}", 0.0051637f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    MemoryReport rp;
    float eps = -1;
    CALEPSM2(rp, 200, c.environment, 1000, 250, 230000, 1.71f, 0.111f, eps);
    EXPECT_NEAR(eps, c.eps, 3e-7f);
    ASSERT_EQ(rp.book_records().size(), 3u);
    EXPECT_EQ(rp.book_records()[0].substr(rp.book_records()[0].size() - 19),
              R"(}}=   0.632$\\[9pt])");
    EXPECT_NE(rp.book_records()[2].find(c.gamma), std::string::npos) << rp.book_records()[2];
  }
}

// Sheet widths at and beyond 2.25 b, and inputs the formula cannot take:
// beta_w or the strain is 0, stated in both files, never NaN.
struct DebondEdge {
  const char* what;
  int b, Ld;
  float Bf, tf;
  Lines book, result;
};

TEST(DebondingStrain, WideSheetShortLengthAndNoSheet) {
  const std::string formula =
      R"(环境影响系数$\gamma_{ei}=  1.0$,\ $\epsilon_{fe,m2}=\frac{(1.1/\sqrt{E_ft_f}-0.2/L_d)\beta_wf_t}{\gamma_{ei}}$\\[9pt])";
  const DebondEdge cases[] = {
      // Bf/b = 450/200 = 2.25: beta_w = sqrt(0/3.5) = 0, eps = 0.
      {"Bf = 2.25 b", 200, 800, 450, 0.167f,
       {R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}=\sqrt{\frac{2.25-450.00/ 200}{1.25+450.00/ 200}}=   0.000$\\[9pt])",
        formula,
        R"($=\frac{(1.1/\sqrt{  210000.\times0.167}-0.2/  800)\times 0.000\times 1.43}{  1.0}=  0.00000$\\[9pt])"},
       {R"( βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=   0.000)", " εfe,m2=  0.00000"}},
      // Bf = 451 > 2.25*200 = 450: the root has no real value; beta_w = 0.
      {"Bf above 2.25 b", 200, 800, 451, 0.167f,
       {R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}$,\ $B_f=451.00mm>2.25b=2.25\times 200mm$,\ 根号下小于0,\ 取$\beta_w=0$\\[9pt])",
        formula,
        R"($=\frac{(1.1/\sqrt{  210000.\times0.167}-0.2/  800)\times 0.000\times 1.43}{  1.0}=  0.00000$\\[9pt])"},
       {" βw: Bf=451.00mm>2.25b=2.25× 200mm, 根号下小于0, 取βw=0", " εfe,m2=  0.00000"}},
      // Ld = 0: 0.2/Ld undefined; eps = 0. beta_w = 0.84102 as above.
      {"Ld = 0", 250, 0, 200, 0.167f,
       {R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}=\sqrt{\frac{2.25-200.00/ 250}{1.25+200.00/ 250}}=   0.841$\\[9pt])",
        formula,
        R"($E_ft_f=  35070.0,\ L_d=    0mm$,\ 不能计算,\ 取$\epsilon_{fe,m2}=0$\\[9pt])"},
       {R"( βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=   0.841)",
        " Ef×tf=  35070.0, Ld=    0mm, 不能计算, 取εfe,m2=0", " εfe,m2=  0.00000"}},
      // tf = 0: 1.1/sqrt(Ef*tf) undefined; eps = 0.
      {"tf = 0", 250, 800, 200, 0.0f,
       {R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}=\sqrt{\frac{2.25-200.00/ 250}{1.25+200.00/ 250}}=   0.841$\\[9pt])",
        formula, R"($E_ft_f=      0.0,\ L_d=  800mm$,\ 不能计算,\ 取$\epsilon_{fe,m2}=0$\\[9pt])"},
       {R"( βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=   0.841)",
        " Ef×tf=      0.0, Ld=  800mm, 不能计算, 取εfe,m2=0", " εfe,m2=  0.00000"}},
      // b = 0: Bf/b undefined; beta_w = 0.
      {"b = 0", 0, 800, 200, 0.167f,
       {R"($b=   0mm,\ B_f=200.00mm$,\ 不能计算$\beta_w$,\ 取$\beta_w=0$\\[9pt])", formula,
        R"($=\frac{(1.1/\sqrt{  210000.\times0.167}-0.2/  800)\times 0.000\times 1.43}{  1.0}=  0.00000$\\[9pt])"},
       {" b=   0mm, Bf=200.00mm, 不能计算βw, 取βw=0", " εfe,m2=  0.00000"}},
  };
  for (const DebondEdge& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryReport rp;
    float eps = -1;
    CALEPSM2(rp, c.b, 1, c.Ld, c.Bf, 210000, 1.43f, c.tf, eps);
    EXPECT_EQ(eps, 0.0f);
    EXPECT_EQ(rp.book_records(), c.book);
    EXPECT_EQ(rp.result_records(), c.result);
  }
}

// ---------------------------------------------------------------------------
// CAL1EPSM1 / CAL2EPSM1: sheet strain at concrete crushing.

// Rectangle b = 250, h = 600, Af = 250*0.167 = 41.75, As = 1256, A's = 0,
// Ef = 210000, eps_i = 0.00057, fc = 14.3, fy = 360, static.
// A = 210000*41.75 = 8767500; K = 0.0033 + 0.00057 = 0.00387
// B = 8767500*0.00387 + 360*1256 = 33930.2 + 452160 = 486090.2 (single
//   precision carries it as 486090.22)
// C = 452160*0.00387 - 0.8*0.0033*14.3*250*600 = 1749.86 - 5662.8 = -3912.94
// B' = 0.055442, C' = -0.00044630; B'^2 - 4C' = 0.0030738 + 0.0017852 =
//   0.0048590, root 0.069707; eps = (0.069707 - 0.055442)/2 = 0.0071323
// x = 0.8*0.0033*600/(0.0033 + 0.0071323 + 0.00057) = 1.584/0.011002 = 143.97
// The normalised coefficients B' = 486090.22 / 8767500 = 0.0554423 and C' =
// -3912.94 / 8767500 = -0.0004463 give (-0.0554423 + sqrt(0.0030739 +
// 0.0017852)) / 2 = 0.00713; printed to 0.00001 (0.05544, -0.00045) they
// gave 0.00719, not the root shown.
TEST(CrushingStrain, RectangleLineByLine) {
  MemoryReport rp;
  float x = -1, eps = -1;
  int flag = 7;
  CAL1EPSM1(rp, 0, 250, 0, 600, flag, 41.75f, 1256, 0, 210000, 0.00057f, 14.3f, 360, x, eps);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(eps, 0.0071323f, 2e-7f);
  EXPECT_NEAR(x, 143.97f, 0.01f);
  EXPECT_EQ(rp.book_records(), (Lines{
      R"($A=E_fA_f=  210000.\times   41.75=    8767500.$\\[9pt])",
      R"($B=A(0.0033+\epsilon_i)+f_y(A_s-A^,_s)=    8767500.\times(0.0033+ 0.00057)+360.\times( 1256.0-    0.0)=   486090.22$\\[9pt])",
      R"($C=f_y(A_s-A^,_s)(0.0033+\epsilon_i)-0.8\times0.0033f_cbh$\\[9pt])",
      R"($=360.\times( 1256.0-    0.0)\times(0.0033+ 0.00057)-0.8\times0.0033\times14.3\times 250\times 600=    -3912.94$\\[9pt])",
      R"(化为标准二次方程$A^,\epsilon^2_{fe,m1}+B^,\epsilon_{fe,m1}+C^,=0$\\[9pt])",
      R"($A^,=1,\ B^,=   0.0554423,\ C^,=     -0.0004463,\ \sqrt{(B^,)^2-4C^,}=      0.0697069$\\[9pt])",
      R"($\epsilon_{fe,m1}=\frac{-B^,+\sqrt{(B^,)^2-4C^,}}{2}=\frac{-(  0.0554423)+\sqrt{(  0.0554423)^2-4\times( -0.0004463)}}{2}=  0.007132$\\[9pt])",
      R"($x=\frac{0.8\epsilon_{cu}h}{\epsilon_{cu}+\epsilon_{fe,m1}+\epsilon_i}$$=\frac{0.8\times0.0033\times 600}{0.0033+  0.00713+  0.00057}=   143.97mm$\\[9pt])",
  }));
  EXPECT_EQ(rp.result_records(), (Lines{
      " 解方程A\"=1; B\"=  0.0554423; C\"=     -0.0004463; Sq=      0.0697069",
      " εfe,m1=  0.00713, x=    144.0mm",
  }));
}

// T section b = 200, b'f = 600, h = 500, Af = 33.4, As = 942, A's = 226,
// eps_i = 0, fc = 14.3, fy = 360: the flange width carries the compression.
// The sheet at its full stiffness (a seismic check divides the capacity by
// gamma_Ra, not the stiffness): A = 210000*33.4 = 7014000.
// B = 7014000*0.0033 + 360*716 = 23146.2 + 257760 = 280906.2 (single
//   precision: 280906.19)
// C = 257760*0.0033 - 0.8*0.0033*14.3*600*500 = 850.61 - 11325.6 = -10474.99
// B' = 0.040049, C' = -0.0014934; B'^2 - 4C' = 0.0016040 + 0.0059738 =
//   0.0075777, root 0.087050; eps = (0.087050 - 0.040049)/2 = 0.023500
// x = 1.32/(0.0033 + 0.023500) = 49.25
TEST(CrushingStrain, FlangeWidthAtFullStiffness) {
  MemoryReport rp;
  float x = -1, eps = -1;
  int flag = 1;
  CAL1EPSM1(rp, 35, 200, 600, 500, flag, 33.4f, 942, 226, 210000, 0.0f, 14.3f, 360, x, eps);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(eps, 0.023500f, 1e-6f);
  EXPECT_NEAR(x, 49.25f, 0.01f);
  const Lines& b = rp.book_records();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b[0], R"($A=E_fA_f=  210000.\times   33.4=    7014000.$\\[9pt])");
  EXPECT_EQ(b[1], R"($B=A(0.0033+\epsilon_i)+f_y(A_s-A^,_s)=    7014000.\times(0.0033+ 0.00000)+360.\times(  942.0-  226.0)=   280906.19$\\[9pt])");
  EXPECT_EQ(b[2], R"($C=f_y(A_s-A^,_s)(0.0033+\epsilon_i)-0.8\times0.0033f_cb^,_fh$\\[9pt])");
  EXPECT_EQ(b[3], R"($=360.\times(  942.0-  226.0)\times(0.0033+ 0.0000)-0.8\times0.0033\times14.3\times 600\times 500=   -10474.99$\\[9pt])");
  EXPECT_EQ(rp.result_records(), (Lines{
      " 解方程A\"=1; B\"=  0.0400494; C\"=     -0.0014934; Sq=      0.0870501",
      " εfe,m1=  0.02350, x=     49.3mm",
  }));
}

// CAL2EPSM1: b = 200, b'f = 600, h'f = 100, h = 500, Af = 33.4, As = 2945,
// A's = 0, Ef = 210000, eps_i = 0.0003, fc = 14.3, fy = 360, static.
// A = 7014000; K = 0.0036; F = 360*2945 - 14.3*400*100 = 1060200 - 572000 = 488200
// B = 7014000*0.0036 + 488200 = 25250.4 + 488200 = 513450.4 (single: .41)
// C = 488200*0.0036 - 0.8*14.3*200*500*0.0033 = 1757.52 - 3775.2 = -2017.68
// B' = 0.073204, C' = -0.00028766; B'^2 - 4C' = 0.0053588 + 0.0011507 =
//   0.0065094, root 0.080681; eps = (0.080681 - 0.073204)/2 = 0.0037387
// x = 1.32/(0.0033 + 0.0037387 + 0.0003) = 1.32/0.0073387 = 179.87
TEST(CrushingStrain, WebAndFlangeOverhangLineByLine) {
  MemoryReport rp;
  float x = -1, eps = -1;
  int flag = 1;
  CAL2EPSM1(rp, 0, 200, 600, 500, 100, flag, 33.4f, 2945, 0, 210000, 0.0003f, 14.3f, 360, x,
            eps);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(eps, 0.0037387f, 2e-7f);
  EXPECT_NEAR(x, 179.87f, 0.01f);
  EXPECT_EQ(rp.book_records(), (Lines{
      R"($A=E_fA_f=  210000.\times   33.4=    7014000.$\\[9pt])",
      R"($B=A(0.0033+\epsilon_i)+f_y(A_s-A^,_s)-f_c(b^,_f-b)h^,_f$\\[9pt])",
      R"($=    7014000.\times(0.0033+ 0.00030)+360.\times( 2945.0-    0.0)-14.3\times( 600- 200)\times100=   513450.41$\\[9pt])",
      R"($C=[f_y(A_s-A^,_s)-f_c(b^,_f-b)h^,_f](0.0033+\epsilon_i)-0.8\times0.0033f_cbh$\\[9pt])",
      R"($=[360.\times( 2945.0-    0.0)-14.3\times( 600- 200)\times100]\times(0.0033+ 0.0003)-0.8\times0.0033\times14.3\times 200\times 500=    -2017.68$\\[9pt])",
      R"(化为标准二次方程$A^,\epsilon^2_{fe,m1}+B^,\epsilon_{fe,m1}+C^,=0$\\[9pt])",
      R"($A^,=1,\ B^,=   0.0732036,\ C^,=     -0.0002877,\ \sqrt{(B^,)^2-4C^,}=      0.0806811$\\[9pt])",
      R"($\epsilon_{fe,m1}=\frac{-B^,+\sqrt{(B^,)^2-4C^,}}{2}=\frac{-(  0.0732036)+\sqrt{(  0.0732036)^2-4\times( -0.0002877)}}{2}=  0.003739$\\[9pt])",
      R"($x=\frac{0.8\epsilon_{cu}h}{\epsilon_{cu}+\epsilon_{fe,m1}+\epsilon_i}$$=\frac{0.8\times0.0033\times 500}{0.0033+  0.00374+  0.00030}=   179.87mm$\\[9pt])",
  }));
  EXPECT_EQ(rp.result_records(), (Lines{
      " 解方程A\"=1; B\"=  0.0732036; C\"=     -0.0002877; Sq=      0.0806811",
      " εfe,m1=  0.00374, x=    179.9mm",
  }));
}

// CAL2EPSM1 with A's = 402, eps_i = 0: A = 7014000; F = 360*2543 - 572000 = 343480;
// B = 23146.2 + 343480 = 366626.2; C = 343480*0.0033 - 3775.2 = -2641.72;
// B' = 0.052271, C' = -0.00037663; B'^2 - 4C' = 0.0042388, root 0.065106;
// eps = 0.0064176; x = 1.32/0.0097176 = 135.84.
TEST(CrushingStrain, WebAndFlangeOverhangWithCompressionBars) {
  MemoryReport rp;
  float x = -1, eps = -1;
  int flag = 1;
  CAL2EPSM1(rp, 35, 200, 600, 500, 100, flag, 33.4f, 2945, 402, 210000, 0.0f, 14.3f, 360, x, eps);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(eps, 0.0064176f, 2e-7f);
  EXPECT_NEAR(x, 135.84f, 0.01f);
  EXPECT_EQ(rp.book_records().at(0), R"($A=E_fA_f=  210000.\times   33.4=    7014000.$\\[9pt])");
  EXPECT_EQ(rp.result_records().at(1), " εfe,m1=  0.00642, x=    135.8mm");
}

// No solution: no sheet stiffness, or no compression force in the concrete
// (with positive stiffness and force the radicand is always positive). Both
// messages, flag 1, x and the strain 0, nothing undefined printed.
TEST(CrushingStrain, NoSolutionFlagsAndClears) {
  struct Case {
    const char* what;
    bool tee;
    float Af, fc;
  };
  const Case cases[] = {{"rectangle, Af = 0", false, 0.0f, 14.3f},
                        {"rectangle, fc = 0", false, 41.75f, 0.0f},
                        {"rectangle, fc < 0", false, 41.75f, -5.0f},
                        {"T web, Af = 0", true, 0.0f, 14.3f},
                        {"T web, fc = 0", true, 33.4f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryReport rp;
    float x = -1, eps = -1;
    int flag = 0;
    if (c.tee)
      CAL2EPSM1(rp, 0, 200, 600, 500, 100, flag, c.Af, 2945, 0, 210000, 0.0003f, c.fc, 360, x,
                eps);
    else
      CAL1EPSM1(rp, 0, 250, 0, 600, flag, c.Af, 1256, 0, 210000, 0.00057f, c.fc, 360, x, eps);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(eps, 0.0f);
    const Lines& b = rp.book_records();
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2], R"(化为标准二次方程$A^,\epsilon^2_{fe,m1}+B^,\epsilon_{fe,m1}+C^,=0$\\[9pt])");
    EXPECT_EQ(b.back(), R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    EXPECT_EQ(rp.result_records(), Lines{" 标准二次方程根号下小于0, 可能截面尺寸过小！"});
    EXPECT_FALSE(has_nan(rp));
  }
}

// Hostile values (zero, negative, the largest integers and reals) give finite
// results and a defined flag in every routine.
TEST(StrainLines, HostileInputGivesFiniteResults) {
  const int ints[] = {0, -1, 1, 50, 600, 2147483647};
  const float reals[] = {0.0f, -1.0f, 1.0e-6f, 14.3f, 3.0e38f};
  for (int n : ints)
    for (float v : reals) {
      SCOPED_TRACE(testing::Message() << n << " " << v);
      MemoryReport rp;
      float e = -1, x = -1;
      int flag = -1;
      CALEPSI(rp, 40, n, n, 600, n, 1, v, 30000, 200000, 2.01f, 100, e);
      EXPECT_TRUE(std::isfinite(e));
      CALEPSI(rp, 40, 250, 0, n, 0, 0, 1256, v, v, v, v, e);
      EXPECT_TRUE(std::isfinite(e));
      CALEPSM2(rp, n, n, n, v, v, 1.43f, v, e);
      EXPECT_TRUE(std::isfinite(e));
      CALEPSM2(rp, 250, 1, 800, v, 210000, v, 0.167f, e);
      EXPECT_TRUE(std::isfinite(e));
      CAL1EPSM1(rp, 0, n, 0, n, flag, v, 1256, 0, 210000, 0.0f, v, 360, x, e);
      EXPECT_TRUE(flag == 0 || flag == 1);
      EXPECT_TRUE(std::isfinite(x) && std::isfinite(e));
      CAL1EPSM1(rp, 0, 250, n, 600, flag, 41.75f, v, v, v, v, 14.3f, v, x, e);
      EXPECT_TRUE(flag == 0 || flag == 1);
      EXPECT_TRUE(std::isfinite(x) && std::isfinite(e));
      CAL2EPSM1(rp, 0, 200, n, 500, n, flag, v, 2945, 0, 210000, 0.0f, v, v, x, e);
      EXPECT_TRUE(flag == 0 || flag == 1);
      EXPECT_TRUE(std::isfinite(x) && std::isfinite(e));
      if (flag == 1) EXPECT_TRUE(x == 0.0f && e == 0.0f);
    }
}

// ---------------------------------------------------------------------------
// Every line of the four routines, the edge cases included, typesets.
TEST(StrainLines, BookTypesets) {
  BookFile book("strain608.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 502, standards_of(502), "KL1",
                      "粘纤维布加固梁正截面受弯承载力复核");
  float e = 0, x = 0;
  int flag = 0;
  CALEPSI(rp, 40, 250, 0, 600, 0, 0, 1256, 30000, 200000, 2.01f, 100, e);
  CALEPSI(rp, 35, 200, 600, 500, 100, 1, 942, 30000, 200000, 2.01f, 60, e);
  CALEPSI(rp, 40, 250, 0, 600, 0, 0, 1256, 30000, 200000, 2.01f, 50.25f, e);
  CALEPSI(rp, 40, 200, 0, 400, 0, 0, 2000, 30000, 200000, 2.01f, 200, e);
  CALEPSI(rp, 40, 250, 0, 600, 0, 0, 1256, 30000, 200000, 2.01f, 0, e);
  CALEPSI(rp, 600, 250, 0, 600, 0, 0, 1256, 30000, 200000, 2.01f, 100, e);
  CALEPSM2(rp, 250, 1, 800, 200, 210000, 1.43f, 0.167f, e);
  CALEPSM2(rp, 200, 1, 800, 451, 210000, 1.43f, 0.167f, e);
  CALEPSM2(rp, 0, 1, 0, 200, 210000, 1.43f, 0.167f, e);
  CAL1EPSM1(rp, 0, 250, 0, 600, flag, 41.75f, 1256, 0, 210000, 0.00057f, 14.3f, 360, x, e);
  CAL1EPSM1(rp, 35, 200, 600, 500, flag, 33.4f, 942, 226, 210000, 0.0f, 14.3f, 360, x, e);
  CAL2EPSM1(rp, 0, 200, 600, 500, 100, flag, 33.4f, 2945, 0, 210000, 0.0003f, 14.3f, 360, x, e);
  CAL1EPSM1(rp, 0, 250, 0, 600, flag, 0.0f, 1256, 0, 210000, 0.00057f, 14.3f, 360, x, e);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
}
