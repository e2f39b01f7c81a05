// Type 502 end to end: the flexural check of a beam with one bonded fibre
// sheet on its soffit by GB50608-2020 (dialog 161). Each case enters the
// beam as a user would, presses "计算", and compares the result file, the
// status line and key book lines with values worked out by hand; every book
// is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3, 4.1.5; GB50608-2020):
//   C30 fc 14.3, ft 1.43, ftk 2.01, Ec 30000; HRB400 fy 360, Es 200000;
//   xi_b C30/HRB400 0.518; CFS2500 ffk 2500, Ef 210000; CFS3500 ffk 3500,
//   Ef 230000; gamma_e carbon 1.0 indoor, 1.1 outdoor; gamma_f 1.4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "梁受弯FRPGB50608.oUT";

// 250 x 600, a 40, C30 (item 14), HRB400 As 1256, no compression bars, a
// CFS2500 sheet 200 wide and 0.167 thick, Ld 800, indoor, class C, static.
const char* const kBeam =
    "set 1029 L502\nset 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
    "choose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\nset 1121 200\n"
    "choose 1037 1\nset 1021 0.167\nchoose 1039 1\nset 1120 800\ncheck 1060 0\nchoose 1040 3\n"
    "check 1103 0\n";

Outcome calculate(Session& s, const std::string& change) {
  s.open(502).script(kBeam).script(change).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L502", 502);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static rectangular beam, no moment at bonding.
//   Af = 200 x 0.167 = 33.4; ffd = 2500 / (1.4 x 1.0) = 1785.7
//   ftv = 0.4 x 1.43 = 0.572; Ld0 = 200 + int(1785.7 x 0.167 / 0.572) = 200 + 521 = 721
//   Existing: x0 = 360 x 1256 / (14.3 x 250) = 126.5 < 0.8 x 0.518 x 560 = 232.1
//     Mu0 = 452160 x (560 - 63.24) = 224.62 kN*m; Mi = 0 < 0.2 Mu0: eps_i = 0
//   A = 210000 x 33.4 = 7014000; B = A x 0.0033 + 452160 = 475306.2
//   C = 452160 x 0.0033 - 0.8 x 0.0033 x 14.3 x 250 x 600 = 1492.1 - 5662.8 = -4170.7
//   B/A = 0.067765, C/A = -0.00059462, sqrt(0.0045922 + 0.0023785) = 0.083490
//   (printed with the digits the root uses: 0.0677654, -0.0005946)
//   eps_fe,m1 = (-0.067765 + 0.083490) / 2 = 0.00786; x = 1.584 / 0.011163 = 141.9
//   beta_w = sqrt((2.25 - 0.8) / (1.25 + 0.8)) = 0.841
//   eps_fe,m2 = (1.1 / sqrt(35070) - 0.2 / 800) x 0.841 x 1.43 / 1.0
//             = (0.0058738 - 0.00025) x 1.2027 = 0.00676 (> 0.5 eps_fe,m1)
//   ffd / Ef = 0.00850; eps_f,md = 0.00676; sigma = 210000 x 0.0067636 = 1420.4
//   omega = 0.5 + 0.5 x 0.0067636 / 0.0078625 = 0.930
//   x = (452160 + 1420.4 x 33.4) / (0.930 x 14.3 x 250) = 499598 / 3325.2 = 150.2
//     <= 0.518 x 560 = 290.1
//   Mu = 0.9301 x 14.3 x 250 x 150.25 x (560 - 75.12) + 1420.4 x 33.4 x 40
//      = 242.24 + 1.90 = 244.14 kN*m
TEST(Type502, StaticRectangularBeam) {
  Session s;
  Outcome r = calculate(s, "");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 粘纤维布梁正截面受弯承载力复核",
      " Mi=     0.00kN·m; JBF=   200mm",
      " b= 250mm, h=  600mm, a= 40mm, a\"=  0mm, As=      1256.0mm^2, A\"s=         0.0mm^2, h0= 560mm",
      " 预先计算, Ld0=200+Ffd×Tf/Ftv=200+ 1785.71×0.167/0.572=    721mm",
      " 原梁受弯承载力Mu0=   224.62kN·m",
      " M0k<0.2Mu0不考虑二次受力",
      " 初始弯矩小于未加固截面受弯承载力的20%，不计二次受力影响。",
      " 解方程A\"=1; B\"=  0.0677654; C\"=     -0.0005946; Sq=      0.0834903",
      " εfe,m1=  0.00786, x=    141.9mm",
      " βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=   0.841",
      " εfe,m2=  0.00676",
      " Ffd/Ef= 1786./  210000.=  0.00850",
      " εf,md=min{Ffd/Ef, εfe,m1, εfe,m2}=  0.00676",
      " σf,md=Ef×εf,md=  210000.×  0.00676= 1420.4N/mm^2",
      " ω=0.5+0.5×εf,md/εfe,m1=0.930",
      " 重新计算x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b}",
      " Mu=ω×Fc×b×x×(h0-0.5x)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)=   244.14kN·m",
      " x=  150.2mm; Mu=   244.14kN·m",
  });
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "x=150.2mm; Mu=244.14kN·m");
  const std::string book = s.book("L502", 502);
  expect_in_order(book, {
      R"({粘纤维布加固梁正截面受弯承载力复核                                    }\\)",
      R"(\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\)",
      R"(\>纤维布宽：\ $B_f=  200mm$,\ 纤维截面积$A_f=B_ft_f=  33.40mm^2$\\)",
      R"(\hspace{2em}3、纤维抗拉强度设计值$f_{fd}=\frac{f_{fk}}{\gamma_f\gamma_e}=\frac{    2500.}{ 1.40\times 1.00}= 1785.7N/mm^2$\\)",
      R"($\omega=0.5+0.5\frac{\epsilon_{f,md}}{\epsilon_{fe,m1}}=0.5+0.5\times\frac{  0.00676}{  0.00786}=0.930$\\[9pt])",
      R"(\indent$= 0.930\times 14.3\times 250\times 150.2\times( 560-0.5\times 150.2)+360.\times    0.0\times( 560-   0)+1420.4\times 33.40\times  40=         244.14kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Seismic design of a T beam in a class-C building with a moment at bonding,
// CFS3500 in the outdoors (gamma_e 1.1) turned up the sides: b 200, h 500,
// a 60, a' 35, b'f 600, h'f 80, As 1520, A's 226, Mi 60, Bf 300, tf 0.167,
// Ld 600; gamma_Ra 0.75.
//   hf = (300 - 200) / 2 = 50; Af = 200 x 0.167 + 2 x 50 x 0.167 x (1 - 25/500) = 49.27
//   ffd = 3500 / (1.4 x 1.1) = 2272.7
//   Existing: x0 = 360 x (1520 - 226) / (14.3 x 600) = 54.3 < 2a' = 70:
//     Mu0 = 360 x 1520 x (440 - 35) = 221.62; Mu0E = 221.62 / 0.75 = 295.49 kN*m
//   Mi = 60 between 0.2 and 0.5 Mu0: eps_i from the cracked section
//     sigma_si = 60e6 / (0.87 x 1520 x 440) = 103.12; rho_te = 1520 / 50000 = 0.0304
//     psi = 1.1 - 0.65 x 2.01 / (103.12 x 0.0304) = 0.683; rho = 0.017273
//     gamma'f = 400 x 80 / (200 x 440) = 0.364
//     zeta = 2.2727 x 6.6667 x 0.017273 / (0.2 x 2.2727 + 6 x 6.6667 x 0.017273) = 0.228
//     eps_si = 0.683 x 103.12 / 200000 = 0.00035; eps_ci = 60e6 / (0.2285 x 30000 x 200 x 440^2) = 0.00023
//     eps_i = 500 x (0.000226 + 0.000352) / 440 - 0.000226 = 0.00043
//   gamma_Ra M <= Mu (GB50011-2010 5.4.2): the static capacity with the sheet
//   at its full stiffness and strength, then divided by gamma_Ra once.
//   A = 230000 x 49.27 = 11330949; over the flange: eps_fe,m1 = 0.01431, x = 73.2 < 80
//   beta_w = sqrt(0.75 / 2.75) = 0.522; eps_fe,m2 = (1.1/sqrt(38410) - 0.2/600) x 0.522 x 1.43 / 1.2
//     = 0.00329 < 0.5 eps_fe,m1: taken as 0.00715
//   sigma = 230000 x 0.0071550 = 1645.7; omega = 0.5 + 0.5 x 0.5 = 0.750
//   x = (547200 - 81360 + 1645.7 x 49.27) / (0.75 x 14.3 x 600) = 546924 / 6435 = 85.0 > 80
//   x = (546924 - 0.75 x 14.3 x 400 x 80) / (0.75 x 14.3 x 200) = 203724 / 2145 = 95.0 <= 0.518 x 440
//   Mu = 0.75 x 14.3 x 200 x 95.0 x (440 - 47.5) + 0.75 x 14.3 x 400 x 80 x 400
//        + 360 x 226 x 405 + 1645.7 x 49.27 x 60 = 255.04 kN*m
//   MuE = 255.04 / 0.75 = 340.06 kN*m
TEST(Type502, SeismicTeeWithInitialStrain) {
  Session s;
  Outcome r = calculate(s,
                        "set 1042 200\nset 1119 500\nset 1057 60\nset 1059 35\nset 1086 600\nset 1090 80\n"
                        "set 1007 1520\nset 1015 226\nset 1017 60\nset 1121 300\nchoose 1037 3\n"
                        "choose 1039 2\nset 1120 600\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  221.62/0.75=  295.49kN·m",
      " 原梁受弯承载力Mu0=   221.62kN·m",
      " 矩形ρ=As/(b×h0)=  0.01727",  // 1520 / (200 x 440) = 0.017273, the ratio alone
      " εi=h(εci+εsi)/h0-εci=0.00043",
      " εfe,m1=  0.01431, x=     73.2mm",
      " βw=√[(2.25-Bf/b)/(1.25+Bf/b)]=   0.522",
      " εfe,m2<0.5εfe,m1取εfe,m2=0.5εfe,m1=  0.00715",
      " ω=0.5+0.5×εf,md/εfe,m1=0.750",
      " 重新计算x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b\"f}",
      " 求出的x>h\"f, 不符合假定，重求",
      " Mu=ω×Fc×b×x×(h0-x/2)+ω×Fc×(b\"f-b)×h\"f×(h0-h\"f/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)",
      " =   255.04kN·m",
      " 抗震设计, 按γRa·M≤Mu(GB50011-2010 5.4.2): MuE=Mu/γRa=   255.04/0.7500=   340.06kN·m",
      " x=   95.0mm; MuE=   340.06kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=95.0mm; MuE=340.06kN·m");
  expect_in_order(s.book("L502", 502), {
      R"(\>纤维布宽：\ $B_f=  300mm$,\ 梁侧纤维高度$h_f=(B_f-b)/2=   50.mm$\\)",
      R"(\>纤维等效截面积$A_f=bt_f+2h_ft_f(1-0.5h_f/h)=   49.3mm^2$\\)",
      R"(\hspace{4em}\=\ 环境条件：\ 一般室外环境\\)",
      R"(矩形$\rho=A_s/(bh_0)=  0.01727$\\[9pt])",
      R"($A=E_fA_f=  230000.\times   49.26=   11330949.$\\[9pt])",
  });
  expect_typesets(s);
}

// Negative moment at the end of a T beam (the flange in tension): its
// flange joins the tension area of the initial strain. b 250, h 600,
// b'f 600, h'f 100, Mi 60.
//   Existing: x0 = 452160 / (14.3 x 600) = 52.7 <= 100: Mu0 = 452160 x (560 - 26.35) = 241.30
//   Ate = 0.5 x 250 x 600 + 350 x 100 = 110000; rho_te = 0.01142
//   sigma_si = 60e6 / (0.87 x 1256 x 560) = 98.05; psi = 1.1 - 1.3065 / 1.1196 < 0.2: 0.2
//   gamma'f = 350 x 100 / (250 x 560) = 0.250; eps_i = 0.00012
//   eps_fe,m1 = 0.01963 (x = 68.7 <= 100); eps_fe,m2 = 0.00676 raised to 0.00981
//   ffd / Ef = 0.00850 the least: sigma = ffd = 1785.7, omega = 1.0
//   x = (452160 + 1785.7 x 33.4) / (14.3 x 600) = 511803 / 8580 = 59.7 (in the flange)
//   Mu = 14.3 x 600 x 59.65 x (560 - 29.83) + 1785.7 x 33.4 x 40 = 271.34 + 2.39 = 273.73
TEST(Type502, NegativeMomentAtTeeEnd) {
  Session s;
  Outcome r = calculate(s, "set 1086 600\nset 1090 100\nset 1017 60\ncheck 1103 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁受弯承载力Mu0=   241.30kN·m",
      " Ate=0.5bh+(bf-b)hf=0.5× 250× 600+( 600- 250)× 100=  110000.mm^2",
      " 取ψ=0.2",
      " ω=1.0",
      " x=   59.7mm; Mu=   273.73kN·m",
  });
  expect_in_order(s.book("L502", 502), {
      R"(\>T形梁端负弯矩截面加固设计\\)",
      R"(\>截面受拉翼缘宽度：\ $b_f= 600mm$\\)",
  });
  expect_typesets(s);
}

// A sheet wider than 2.25 b (b 200, Bf 460 <= b + h/2 = 500): the debonding
// factor has no real value and is taken as 0, so the debonding limit falls
// to 0.5 eps_fe,m1 and the check still ends with a capacity.
//   hf = 130; Af = 200 x 0.167 + 2 x 130 x 0.167 x (1 - 65/600) = 72.12
//   eps_fe,m1 = 0.00523; eps_fe,m2 = 0 -> 0.00261; sigma = 210000 x 0.0026133 = 548.8
//   omega = 0.75; x = (452160 + 548.8 x 72.12) / (0.75 x 14.3 x 200) = 491737 / 2145 = 229.2
//   Mu = 2145 x 229.25 x (560 - 114.62) + 548.8 x 72.12 x 40 = 219.01 + 1.58 = 220.59
TEST(Type502, SheetWiderThanTheDebondingFactorAllows) {
  Session s;
  Outcome r = calculate(s, "set 1042 200\nset 1121 460\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " βw: Bf=460.00mm>2.25b=2.25× 200mm, 根号下小于0, 取βw=0",
      " εfe,m2<0.5εfe,m1取εfe,m2=0.5εfe,m1=  0.00261",
      " x=  229.2mm; Mu=   220.59kN·m",
  });
  expect_typesets(s);
}

struct Stop {
  const char* name;
  const char* change;
  const char* result;  // the last line of the result file
  const char* status;
};
void PrintTo(const Stop& c, std::ostream* os) { *os << c.name; }

class Type502Stops : public ::testing::TestWithParam<Stop> {};

// Each stop ends the calculation with its reason in the result file, the
// status line and the book, and the book typesets.
//   5.2.7: Mi = 120 > 0.5 x 224.62 = 112.31.
//   Over-reinforced: As 3000: x0 = 360 x 3000 / 3575 = 302.1 > xi_b h0 = 289.9.
//   5.2.3: As 2500: x0 = 251.7 > 0.8 xi_b h0 = 231.9.
//   xi_b: As 2200 (x0 = 221.5), CFS3500 250 x 3.0 (Af 750, ffd 2500):
//     eps_fe,m1 = 0.00182; eps_fe,m2 = (1.1/sqrt(690000) - 0.2/800) x 0.745 x 1.43 = 0.00114
//     sigma = 230000 x 0.001145 = 263.3; omega = 0.5 + 0.5 x 0.001145 / 0.00182 = 0.815
//     x = (792000 + 263.3 x 750) / (0.8145 x 14.3 x 250) = 339.8 > xi_b h0 = 289.9
//     (xi_b = 0.8 / (1 + 360 / (0.0033 x 200000)) = 0.5176)
TEST_P(Type502Stops, ReasonInEveryOutput) {
  const Stop& c = GetParam();
  Session s;
  Outcome r = calculate(s, c.change);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(result.substr(result.rfind('\n', result.size() - 2) + 1), std::string(c.result) + "\n");
  EXPECT_EQ(r.statuses().back(), c.status);
  EXPECT_NE(s.book("L502", 502).find(R"(\end{document})"), std::string::npos);
  expect_typesets(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type502Stops,
    ::testing::Values(
        Stop{"MomentAboveHalfCapacity", "set 1017 120",
             " M0k>0.5Mu0据GB50608-2020第5.2.7条不能用此法加固，须采用预应力方法加固",
             "M0k>0.5Mu0据GB50608-2020第5.2.7条不能用此法加固，须采用预应力方法加固"},
        Stop{"OverReinforced", "set 1007 3000",
             " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
             "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
        Stop{"DeepCompressionZone", "set 1007 2500",
             " ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。",
             "ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。"},
        Stop{"BeyondXiB", "set 1007 2200\nchoose 1037 3\nset 1121 250\nset 1021 3.0",
             " 加纤维后x= 339.8>ξb×h0= 0.518× 560= 289.9mm不符合要求！",
             "加纤维后x=339.8>ξb×h0=289.9mm不符合要求！"}),
    [](const ::testing::TestParamInfo<Stop>& i) { return std::string(i.param.name); });

// A T beam whose zone reaches the web (the repro member F2T): b 250, h 600,
// b'f 550, h'f 100, a 65 (h0 535), a' 70, C30, HRB400 As 3927, A's 628,
// Mi 200, CFS3000 (ffk 3000, Ef 210000) 200 x 0.167 (Af 33.4), Ld 800.
//   omega = 1.000, sigma_f,md = 704.6, x = 218.8 (from the lines above it)
//   Mu = 14.3 x 250 x 218.8 x (535 - 109.4) + 14.3 x 300 x 100 x (535 - 50)
//        + 360 x 628 x (535 - 70) + 704.6 x 33.4 x 65
//      = 332.90 + 208.07 + 105.13 + 1.53 = 647.63 kN*m (647.62 in single
//      precision)
// The formula of this zone is the longest: the result box shows 110 columns
// of a record, so its value stands on a record of its own and keeps its
// unit (the box showed "=   647.62kN").
//   ffd = 3000 / 1.4 = 2142.86; Ld0 = 200 + int(2142.86 x 0.167 / 0.572)
//   = 200 + int(625.6) = 825
// C45 (ft 1.80) holds the bond strength at its bound, and the book says so:
//   ftv = 0.4 x 1.80 = 0.720 > 0.7: taken as 0.700;
//   Ld0 = 200 + int(1785.71 x 0.167 / 0.7) = 200 + int(426.0) = 626
TEST(Type502, TeeWebZoneMomentKeepsItsUnitAndHeldBondStrengthIsSaid) {
  {
    Session s;
    Outcome r = calculate(s,
                          "set 1057 65\nset 1059 70\nset 1086 550\nset 1090 100\nset 1007 3927\n"
                          "set 1015 628\nset 1017 200\nchoose 1037 2\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, {
        " 预先计算, Ld0=200+Ffd×Tf/Ftv=200+ 2142.86×0.167/0.572=    825mm",
        " Mu=ω×Fc×b×x×(h0-x/2)+ω×Fc×(b\"f-b)×h\"f×(h0-h\"f/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)",
        " =   647.62kN·m",
        " x=  218.8mm; Mu=   647.62kN·m",
    });
    for (const std::string& record : qov::e2e::lines_of(result))
      EXPECT_LE(qov::gb_width(record), 110) << record;
    EXPECT_EQ(r.statuses().back(), "x=218.8mm; Mu=647.62kN·m");
    expect_typesets(s);
  }
  {
    Session s;
    Outcome r = calculate(s, "choose 1035 17\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {" 预先计算, Ld0=200+Ffd×Tf/Ftv=200+ 1785.71×0.167/0.700=    626mm"});
    expect_in_order(s.book("L502", 502), {
        R"($L_d$预先计算,\ $f_{tv}=0.4f_t=0.4\times1.80=0.720>0.700N/mm^2$,\ 取$f_{tv}=0.700N/mm^2$\\)",
        R"($L_{d0}=200+f_{fd}t_f/f_{tv}=200+ 1785.71\times0.167/0.700=    626mm$\\[9pt])",
    });
    expect_typesets(s);
  }
}

// Every symbol the formulas substitute is stated before, under the name
// they use; the existing depth is x0, the normalised coefficients B', C'.
// The beam of StaticRectangularBeam with Mi = 80 kN*m:
//   x0 = 360 x 1256 / (1 x 14.3 x 250) = 126.5 (alpha_1 = 1.00, one concrete f_c)
//   h0 = 600 - 40 = 560, h_fe = h = 600; eta = 0.87, f_tk = 2.01, Ec = 30000
//   sigma_si = 80e6 / (0.87 x 1256 x 560) = 130.74
//   eps_i = 0.00038 (A = 7014000, B = 477937.6, C = -4001.0):
//   B' = B / A = 0.0681405, C' = C / A = -0.0005704
//   gamma_ei = 1.0 indoors; Ld0 = 200 + 1785.71 x 0.167 / 0.572 = 721
TEST(Type502, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s, "set 1017 80\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Fy=360.MPa, F\"y=360.MPa, Fc=14.3MPa, Ftk=2.01MPa, Es=  200000.MPa, Ec=   30000.MPa, α1=1.00, η=0.87",
      " Mi=    80.00kN·m; JBF=   200mm",
      " b= 250mm, h=  600mm, a= 40mm, a\"=  0mm, As=      1256.0mm^2, A\"s=         0.0mm^2, h0= 560mm",
      " 预先计算, Ffd= 1785.71MPa, Tf=0.167mm, Ftv=0.572MPa",
      " x0=(Fy×As-F\"y×A\"s)/(α1×Fc×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
      " σsi=Mi/(η×As×h0)=  80.00×10^6/(0.87× 1256.0× 560)= 130.74N/mm^2",
      " 解方程A\"=1; B\"=  0.0681405; C\"=     -0.0005704; Sq=      0.0832158",
  });
  expect_in_order(s.book("L502", 502), {
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,=  0mm$\\)",
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2,\ f^,_y=360.N/mm^2$\\)",
      R"(\hspace{3.5em}抗拉强度标准值$f_{tk}=2.01N/mm^2$,\ 弹性模量$E_c=   30000.N/mm^2$\\)",
      R"(\hspace{3.5em}纤维材料分项系数$\gamma_f= 1.40,\ \gamma_e= 1.00$\\)",
      R"(\hspace{2em}4、系数$\alpha_1=1.00,\ \epsilon_{cu}=0.0033,\ \eta=0.87$,\ 截面有效高度$h_0=h-a= 600- 40= 560mm$,\ $h_{fe}=h= 600mm$\\)",
      R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_cb}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])",
      R"($A^,=1,\ B^,=   0.0681405,\ C^,=     -0.0005704,\ \sqrt{(B^,)^2-4C^,}=      0.0832158$\\[9pt])",
      R"(环境影响系数$\gamma_{ei}=  1.0$,\ $\epsilon_{fe,m2}=\frac{(1.1/\sqrt{E_ft_f}-0.2/L_d)\beta_wf_t}{\gamma_{ei}}$\\[9pt])",
  });
}

// An appraisal of a B-class building (GB50023-2009: the existing capacity
// at f_cm 16.5 of C30, divided by gamma_Ra = 0.75): 250 x 600, a 41, HPB235
// (fy 210) As 1256, the CFS2500 sheet 200 x 0.167, Ld 800, outdoors.
//   x0 = 210 x 1256 / (1 x 16.5 x 250) = 263760 / 4125 = 63.9 mm (alpha_1,
//   the name the head states, for alpha_10)
//   Mu0 = 4125 x 63.94 x (559 - 31.97) = 139.01 kN*m, Mu0E = 139.01 / 0.75
//   = 185.35: the capacity the sheet's check takes, named M_u0E apart from
//   the M_u0 it is divided from (the result file's Mu0 = 139.0 beside the
//   strengthened section's Mu = 162.06, MuE = 162.06 / 0.75 = 216.08)
//   f_c = f_cm = 16.5 and f_t = 1.43 stated in the coefficients, where the
//   strengthened section's C, x and Mu, the reference length and eps_fe,m2
//   substitute them; gamma_Ra = 0.75 in the result file before MuE.
TEST(Type502, AppraisalStatesWhatItsFormulasSubstitute) {
  Session s;
  Outcome r = calculate(s, "choose 1036 1\nchoose 1039 2\ncheck 1060 1\nchoose 1040 2\nset 1057 41\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult), book = s.book("L502", 502);
  expect_in_order(result, {
      " x0=  63.9 mm; ξ=0.114",
      " 原梁能承担弯矩 Mu0=    139.0kN·m",
      " γRa=0.7500",
      " 原梁抗震受弯承载力Mu0E=   185.35kN·m",
      " M0k<0.2Mu0E不考虑二次受力",
      " 抗震设计, 按γRa·M≤Mu(GB50011-2010 5.4.2): MuE=Mu/γRa=   162.06/0.7500=   216.08kN·m",
  });
  expect_in_order(book, {
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$,\ 取$f_c=f_{cm}=16.5N/mm^2$\\)",
      R"(\hspace{3.5em}抗拉强度$f_t=1.43N/mm^2$\\)",
      R"($L_d$预先计算,\ $f_{tv}=0.4f_t=0.4\times1.43=0.572N/mm^2$\\)",
      R"(\hspace{2em}4、系数$\alpha_1=1.00,\ \epsilon_{cu}=0.0033,\ \eta=0.87$,\ 截面有效高度$h_0=h-a= 600- 41= 559mm$,\ $h_{fe}=h= 600mm$\\)",
      R"($x_0=\frac{f_y A_s-f^,_y A^,_s}{\alpha_1f_{cm}b}=\frac{ 210.\times(   1256.0-      0.0)}{1\times16.5\times 250}=   63.9mm$\\[9pt])",
      R"(原梁抗震受弯承载力$M_{u0E}=   185.35kN\bullet m$\\[9pt])",
      R"($M_{0k}<0.2M_{u0E}$不考虑二次受力\\[9pt])",
  });
  // Every name keeps its value, and every symbol substituted is stated. (The
  // strengthened section's Mu line ends "σf,md×Af×(hfe-h0)=162.06kN·m",
  // whose comma subscript the reader takes for the end of a part: its value
  // is read under no name there, so "Mu" is left out of the result file's
  // substitution check.)
  int checked = 0;
  std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(book, checked);
  for (const auto& f : qov::e2e::result_file_name_faults(result, checked)) faults.push_back(f);
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) faults.push_back(f);
  for (const auto& f : qov::e2e::result_file_substitution_faults(result, checked))
    if (f.label != "Mu") faults.push_back(f);
  for (const auto& f : faults) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
  EXPECT_GT(checked, 10);
  expect_typesets(s);
}
