// Type 413 end to end: check of a beam strengthened by two equal-leg angles
// bonded along its bottom corners (GB50367-2013 9.2), entered into dialog 110
// as a user would. Each case compares the result file, the status line and
// key book lines with values worked out by hand; every book is typeset.
//
// Design values: C30 fc 14.3, ft 1.43, fcm (A/B class) 16.5; HRB400 fy 360,
// Es 2.0e5; Q235 fsp 215, Q460 410; Esp 206000; xi_b C30/HRB400 0.5176.
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘角钢受弯梁复核.OUT";

Outcome calculate(Session& s, const Beam& x) {
  s.open(413);
  enter(s, 413, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 413);
  EXPECT_TRUE(tex.ok) << tex.message;
}

Beam angles(int k) {
  Beam x;
  x.angle = k;
  return x;
}

}  // namespace

// Static check with two L50x5 (A1 480, t 5, z0 14.2: Asp 960, a_a 9.2, h_a
// 590.8) on the rectangle 250 x 600, a 40, 3 x 25 HRB400, C30, Q235.
//   Mu0 = 257.63 kN*m
//   x0 = (215 x 960 + 360 x 1473) / 3575 = 736680 / 3575 = 206.06 mm
//   psi0 = (0.00264 x 590.8 / 206.06 - 0.0033) / (215 / 206000)
//        = (0.0075692 - 0.0033) / 0.00104369 = 4.091 -> 1
//   xi = 206.1 / 560 = 0.368 <= 0.4400
//   Mu = 3575 x 206.06 x (600 - 103.03) - 360 x 1473 x 40 - 215 x 960 x 9.2
//      = 366.11 - 21.21 - 1.90 = 343.00 kN*m; R = 33.1 %
//   lsp = 200 + 215 x 5 / 0.715 = 1703.5 mm
TEST(Type413, StaticAnglesOnARectangle) {
  Session s;
  Outcome r = calculate(s, angles(1));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  250mm, h=  600mm, b\"f=    0mm, h\"f=    0mm, a= 40mm, a\"=  0mm, h0=  560mm",
      " 角钢1:L50×5, Ap1=  480.mm^2, z0= 14.2mm, ix= 15.3mm",
      " 不考虑二次受力影响, 取εsp0=0.0",
      " 取ψsp=1.0, x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  206.1mm",
      " ψsp0=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 590.8/  206.06-0.0033-0.00000000)/(215./ 206000.)=   4.091",
      " ψsp0>1, 取ψsp=1.0",
      " ξ=  0.368≤0.85ξb=0.4400, 满足要求。",
      " x=    206.1mm,弯矩提高     33.1%, Mu=   343.00kN·m",
      " 计算钢板粘贴延伸长度",
      " Lsp≥200+Fsp×tsp/Fbd=200+ 215.×  5/0.715= 1703.5mm",
  });
  EXPECT_EQ(r.statuses().back(), "x=206.1mm,弯矩提高     33.1%, Mu=   343.00kN·m,Lsp≥ 1703.5mm");
  expect_in_order(s.book("L1", 413), {
      R"({粘角钢加固梁正截面受弯承载力复核                                      }\\)",
      R"(\hspace{2em}不考虑二次受力影响\\)",
      // (the existing bars' strength, HRB400 360, named as the formulas name it)
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2$,\ $f^,_{y0}=360.N/mm^2$\\)",
      R"(\hspace{2em}3、角钢强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
      // (the angles' depth h_a, which the psi lines substitute as h - a_a;
      // h_0 = h - a = 560 the existing bars' in the existing capacity and xi)
      R"(\hspace{3.5em}加固后截面高度$h_a=h-a_{a}= 600-  9.2=  590.8mm$\\)",
      R"($=  206.1mm$\\[9pt])",
      R"($\psi_{sp0}$与原假设的相同,\ $x$不必重算,\ 取$x=x_0=  206.1mm$\\[9pt])",
      R"(\indent$+215.\times    0.0\times 600- 360.\times 1473.0\times 40- 1.0000\times215.\times  960.0\times  9.2$\\[9pt])",
      R"(\indent$=      343.00kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L1");
}

// Two L63x6 of Q460 (A1 729, t 6, z0 17.8: Asp 1458, a_a 11.8, h_a 588.2,
// fsp 410) with M0k 200 and a top plate A'sp 100: the iteration, each
// factor held to 1, and the over-reinforced depth with the factor
// f_sp/E_sp.
//   eps0 = 1.141 x 200e6 / (2e5 x 1473 x 560) = 13.832e-4; 410/206000 = 0.00199
//   x0 = (410 x 1458 + 530280 - 410 x 100) / 3575 = 304.07
//   psi0 = (0.00264 x 588.2 / 304.07 - 0.0033 - 0.0013832) / 0.00199029
//        = (0.0051069 - 0.0046832) / 0.00199029 = 0.2129
//   x1 = (410 x 0.2129 x 1458 + 489280) / 3575 = 616547 / 3575 = 172.46
//     (172.45 from the factor before it is printed to four places)
//   psi1 = (0.00264 x 588.2 / 172.45 - 0.0046832) / 0.00199029
//        = (0.0090043 - 0.0046832) / 0.00199029 = 2.171 -> 1
//   x2 = (304.07 + 172.45) / 2 = 238.3; psi2 = 0.922; x3 = 291.0; psi3 = 0.328
//   x4 = (238.3 + 291.0) / 2 = 264.6; psi = 0.595; xi = 0.473 > 0.44
//   x = 0.44 x 560 = 246.4; psi = (0.0063024 - 0.0046832) / 0.00199 = 0.813
//   Mu = 3575 x 246.38 x 476.81 + 410 x 100 x 600 - 360 x 1473 x 40
//        - 0.8135 x 410 x 1458 x 11.8 = 417.65 kN*m; R = 62.1 % (A'sp: no limit)
TEST(Type413, IterationHoldsEachFactorToOne) {
  Session s;
  Beam x = angles(12);
  x.steel = 5, x.M0k = 200, x.Aspp = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " εsp0=αsp×M0k/(Es×As0×h0)=0.00138323",
      " 取ψsp=1.0, x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  304.1mm",
      " ψsp0=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 588.2/  304.07-0.0033-0.00138323)/(410./ 206000.)=   0.213",
      " ξ=0.4725>0.85ξb=0.4400, 是超筋梁，取x=0.85ξb×h0=  246.4mm",
      " x=    246.4mm,弯矩提高     62.1%, Mu=   417.65kN·m",
      " Lsp≥200+Fsp×tsp/Fbd=200+ 410.×  6/0.715= 3640.6mm",
  });
  EXPECT_EQ(r.statuses().back(), "x=246.4mm,弯矩提高     62.1%, Mu=   417.65kN·m,Lsp≥ 3640.6mm");
  expect_in_order(s.book("L1", 413), {
      R"($x_0=\frac{\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{c0}b}$\\[9pt])",
      R"($=  304.1mm$\\[9pt])",
      // (the factor to the four places of its line, the depth from it)
      R"(\indent$=\frac{0.8\times0.0033\times 588.2/  304.07-0.0033-  13.8323\times10^{-4}}{410./ 206000.}=  0.2129$\\[9pt])",
      R"($\psi_{sp0}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])",
      // x1 on one line: the values of the force equation and the depth.
      // (the factor first, as the formula names it)
      R"($x_1=\frac{0.2129\times410.\times   1458.0+360.\times   1473.0-360.\times      0.0-410.\times    100.0}{1.00\times14.3\times 250}=  172.5mm$\\[9pt])",
      // the factor as it comes out, then the value it is held to
      R"($\psi_{sp1}=\frac{0.8\times0.0033\times 588.2/  172.45-0.0033-  13.8323\times10^{-4}}{410./ 206000.}=  2.1712>1$,\ 取$\psi_{sp1}=1.0$\\[9pt])",
      R"(取$x_2=0.5(x_0+x_1)= 238.3mm$\\[9pt])",
      R"($\psi_{sp2}=\frac{0.8\epsilon_{cu}(h-a_a)/x_2-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}= 0.922$\\[9pt])",
      R"($x_3=\frac{\psi_{sp2}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{c0}b}= 291.0mm$\\[9pt])",
      R"(取$x_4=0.5(x_2+x_3)= 264.6mm$\\[9pt])",
      R"(属超筋梁,\ 取$x=0.85\xi_bh_0=0.85\times0.518\times 560=  246.4mm$\\[9pt])",
      R"($\psi_{sp}=\frac{0.8\epsilon_{cu}(h-a_a)/x-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}= 0.813$\\[9pt])",
      R"(\indent$=      417.65kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// Two L70x7 (A1 942, z0 19.9: Asp 1884, a_a 12.9, h - a_a = 337.1) of Q235
// on 300 x 350, a 40 (h0 310), a' 70, HRB500 (fy 435) As0 1520, A's0 628,
// C30, M0k 60 (eps_sp0 = 0.00076070; 215/206000 = 0.00104369). Each factor
// line prints the value its formula gives, held to 1 after it where it
// exceeds 1, and names the depth of the angles h - a_a it is worked from:
//   x0 = 184.87, psi0 = (0.00264 x 337.1/184.87 - 0.0033 - 0.00076070)/0.00104369 = 0.723 < 1
//   x1 = 158.59, psi1 = 1.486 > 1 (held to 1)
//   x2 = (184.87 + 158.59)/2 = 171.73:
//   psi2 = (0.00264 x 337.1/171.73 - 0.0040607)/0.00104369 = (0.0051822 - 0.0040607)/0.00104369
//        = 1.075 > 1, taken as 1.0 (it printed "= 1.000")
//   then x3 = x0 = 184.9, psi3 0.722, x4 = 178.3, psi 0.892; xi = 178.3/310 > 0.85 xi_b:
//   x held at 0.85 x 0.482 x 310 = 127.1:
//   psi = (0.00264 x 337.1/127.06 - 0.0040607)/0.00104369 = (0.0070042 - 0.0040607)/0.00104369
//       = 2.820 > 1, taken as 1.0 (it printed "= 1.000")
TEST(Type413, HeldFactorsPrintTheirOwnValueThenTheOneTaken) {
  Session s;
  Beam x;
  x.name = "R413L", x.b = 300, x.h = 350, x.ap = 70, x.bar = 500, x.As0 = 1520, x.As0p = 628, x.M0k = 60;
  x.angle = 18;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("R413L", 413), {
      R"($\psi_{sp0}=\frac{0.8\epsilon_{cu}(h-a_a)/x_0-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])",
      R"($\psi_{sp1}=\frac{0.8\times0.0033\times 337.1/  158.59-0.0033-   7.6070\times10^{-4}}{215./ 206000.}=  1.4860>1$,\ 取$\psi_{sp1}=1.0$\\[9pt])",
      R"($\psi_{sp2}=\frac{0.8\epsilon_{cu}(h-a_a)/x_2-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}= 1.075>1$,\ 取$\psi_{sp2}=1.0$\\[9pt])",
      R"($\psi_{sp3}=\frac{0.8\epsilon_{cu}(h-a_a)/x_3-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}= 0.722$\\[9pt])",
      R"($\psi_{sp}=\frac{0.8\epsilon_{cu}(h-a_a)/x-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}= 2.820>1$,\ 取$\psi_{sp}=1.0$\\[9pt])",
  });
  EXPECT_EQ(s.book("R413L", 413).find(R"(= 1.000$\\[9pt])"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=127.1mm,弯矩提高     19.3%, Mu=   189.38kN·m,Lsp≥ 2304.9mm");
  expect_typesets(s, "R413L");
}

// Seismic check of a B-class building: fcm 16.5 of the older code, the
// angles at their full strength as in the design (405), the 40 % limit, then
// the capacity over gamma_Ra = 0.75 once (gamma_Ra M <= Mu, GB50011-2010
// 5.4.2). Two L75x8 (A1 1150, t 8, z0 21.5: Asp 2300, a_a 13.5, h_a 586.5),
// 2 x 16 top bars (402, a' 40), M0k 50.
//   Mu0: x = 360 x 1071 / (16.5 x 250) = 93.47; Mu0 = 4125 x 93.47 x
//     (560 - 46.73) + 360 x 402 x 520 = 273.15 kN*m
//   eps0 = 1.141 x 50e6 / 1.64976e11 = 3.458e-4
//   x0 = (215 x 2300 + 360 x 1473 - 360 x 402) / 4125 = 880060 / 4125 = 213.3
//   psi0 = (0.00264 x 586.5 / 213.35 - 0.0033 - 0.000346) / (215 / 206000)
//        = 3.46 -> 1; xi = 213.3 / 560 = 0.381
//   Mu = 4125 x 213.35 x (600 - 106.68) + 360 x 402 x 560 - 360 x 1473 x 40
//        - 215 x 2300 x 13.5 = 487.3 kN*m > 1.4 x 273.15 = 382.41
//   MuE = 382.41 / 0.75 = 509.88 kN*m; lsp = 200 + 215 x 8 / 0.715 = 2605.6 mm
TEST(Type413, SeismicClassBUsesFcmAndDividesTheLimitedCapacity) {
  Session s;
  Beam x = angles(23);
  x.seismic = true, x.labc = 2, x.ap = 40, x.As0p = 402, x.M0k = 50;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 角钢23:L75×8, Ap1=1150mm^2, z0=21.5mm, ix=22.8mm",
      // (the result file names fcm as the book does, Fcm)
      " 取ψsp=1.0, x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fcm×B)=  213.3mm",
      " ψsp0=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 586.5/  213.35-0.0033-0.00034581)/(215./ 206000.)=   3.460",
      " ψsp0>1, 取ψsp=1.0",
      " ξ=  0.381≤0.85ξb=0.4400, 满足要求。",
      " x=    213.3mm,采取弯矩提高40%, Mu=   382.41kN·m",
      " 抗震设计, 按γRa·M≤Mu(GB50011-2010 5.4.2): MuE=Mu/γRa=   382.41/0.7500=   509.88kN·m",
      " x=    213.3mm, MuE=   509.88kN·m",
      " Lsp≥200+Fsp×tsp/Fbd=200+ 215.×  8/0.715= 2605.6mm",
  });
  EXPECT_EQ(r.statuses().back(), "x=213.3mm, Mu=   509.88kN·m,Lsp≥ 2605.6mm");
  expect_in_order(s.book("L1", 413), {
      R"(\hspace{4em}\=\ 抗震设计,\ B类建筑,\ 后续使用所限40年,\ $\gamma_{Ra}=\gamma_{RE}=0.75$\\)",
      R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      // fcm under the name the coefficient line gives it, in every line
      // that substitutes it (the existing beam's and the strengthened one's)
      R"($M_{u0}=\alpha_{10}f_{cm}bx_{01}(h_0-0.5x_{01})+f^,_{y0}A^,_{s0}(h_0-a^,)$\\[9pt])",
      R"(\indent$=1.00\times16.5\times 250\times    93.47\times( 560-0.5\times  93.47)+ 360.\times    402.0\times( 560- 40)=      273.15kN\bullet m$\\[9pt])",
      R"($x_0=\frac{\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{cm}b}$\\[9pt])",
      R"($=  213.3mm$\\[9pt])",
      R"($M_u=\alpha_1f_{cm}bx(h-x/2)+f^,_{y0}A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a-\psi_{sp}f_{sp}A_{sp}a_a$\\[9pt])",
      R"($x=    213.3mm$,\ 采取弯矩提高40$\%, Mu=   382.41kN\bullet m$\\[9pt])",
      R"(抗震设计,\ 按$\gamma_{Ra}M\leq M_u$(GB50011-2010\ 5.4.2):\ $M_{uE}=M_u/\gamma_{Ra}=   382.41/0.7500=   509.88kN\bullet m$\\[9pt])",
  });
  const std::string book = s.book("L1", 413);
  EXPECT_EQ(book.find("f_{c0}"), std::string::npos) << "fcm named f_{c0}";
  const std::string result = s.file(kResult);
  EXPECT_EQ(result.find("Fc0"), std::string::npos) << "fcm named Fc0: " << result;
  expect_typesets(s, "L1");
}

// Static check with two L75x8 (Asp 2300, a_a 13.5, h_a 586.5) and no steel
// on the compression face: the increase is held to 40 %, and the status line
// says so.
//   Mu0 = 530280 x (560 - 74.17) = 257.63 kN*m
//   x0 = (215 x 2300 + 530280) / 3575 = 1024780 / 3575 = 286.65
//   psi0 = (0.00264 x 586.5 / 286.65 - 0.0033) / (215 / 206000) = 2.01 -> 1
//   xi = 0.512 > 0.85 x 0.51765 = 0.4400: x = 0.44 x 560 = 246.40; psi = 2.86 -> 1
//   Mu = 3575 x 246.40 x (600 - 123.20) - 360 x 1473 x 40 - 215 x 2300 x 13.5
//      = 420.00 - 21.21 - 6.68 = 392.12 kN*m; R = 52.2 % > 40 %
//   Mu = 1.4 x 257.63 = 360.68 kN*m; lsp = 200 + 215 x 8 / 0.715 = 2605.6 mm
TEST(Type413, StaticIncreaseHeldToFortyPercent) {
  Session s;
  Outcome r = calculate(s, angles(23));
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      // the existing concrete Fc0 in the existing beam's moment as in its
      // depth and the strengthened beam's (one name through the file)
      " Mu0=α1×Fc0×b×x01(h0-x01/2)+Fy0×A\"s0×(h0-a\")",
      " ξ=0.5119>0.85ξb=0.4400, 是超筋梁，取x=0.85ξb×h0=  246.4mm",
      " x=    246.4mm,采取弯矩提高40%, Mu=   360.68kN·m",
      " Lsp≥200+Fsp×tsp/Fbd=200+ 215.×  8/0.715= 2605.6mm",
  });
  EXPECT_EQ(r.statuses().back(), "x=246.4mm,采取弯矩提高40%, Mu=   360.68kN·m,Lsp≥ 2605.6mm");
  expect_in_order(s.book("L1", 413), {
      R"(\indent$=      392.12kN\bullet m$\\[9pt])",
      R"($x=    246.4mm$,\ 采取弯矩提高40$\%, Mu=   360.68kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// Two L220x26 (A1 10830, t 26, z0 64.1) on the 250 x 600 beam; legs of
// 26 mm take Q235 at f = 205 (GB50017-2017 table 4.4.1, 16 < t <= 40):
//   x0 = (205 x 21660 + 530280) / 3575 = 4970580 / 3575 = 1390.37 > h
//   psi0 = (0.00264 x 561.9 / 1390.37 - 0.0033) / (205 / 206000)
//        = (0.0010669 - 0.0033) / 0.00099515 = -2.244 -> 0
//   x1 = 530280 / 3575 = 148.33, psi1 = 6.73 -> 1; x2 = (1390.37 + 148.33) / 2
//   = 769.35, psi2 = -1.38 -> 0, x3 = 148.33, psi3 -> 1; x4 = (769.35 + 148.33)
//   / 2 = 458.84, xi = 458.84 / 560 = 0.8194 > 0.4400
// The first depth exceeds the beam, the
// factor of that depth falls below 0 and is held at 0, as every factor of
// the iteration is held to 0 ... 1; the over-reinforced depth follows.
TEST(Type413, FactorsBelowZeroAreHeldAtZero) {
  Session s;
  Outcome r = calculate(s, angles(84));
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("L1", 413);
  expect_in_order(book, {
      R"(\hspace{2em}3、角钢强度设计值$f_{sp}=205.N/mm^2$,\ $f^,_{sp}=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
      R"($\psi_{sp0}<0$,\ 取$\psi_{sp}=0$\\[9pt])",
      R"(属超筋梁,\ 取$x=0.85\xi_bh_0=0.85\times0.518\times 560=  246.4mm$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " 取ψsp=1.0, x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)= 1390.4mm",
      " ψsp0=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 561.9/ 1390.37-0.0033-0.00000000)/(205./ 206000.)=  -2.244",
      " ψsp0<0, 取ψsp=0",
      " ξ=0.8194>0.85ξb=0.4400, 是超筋梁，取x=0.85ξb×h0=  246.4mm",
  });
  expect_typesets(s, "L1");
}

// A T beam of the second kind: b 250, h 600, b'f 550, h'f 100, a 45, C25
// (fc 11.9), HRB400 As0 1520, two Q235 L50x5 (Asp 960, a_a 9.2, h - a_a
// 590.8). The first root (psi_sp = 1) is printed with the overhang the
// zone takes, and then its factor with the numbers it is worked from:
//   T = 215 x 960 + 360 x 1520 = 753600 > 11.9 x 550 x 100 = 654500: web
//   x0 = (753600 - 11.9 x (550 - 250) x 100) / (11.9 x 250)
//      = 396600 / 2975 = 133.31 mm
//   psi_sp0 = (0.8 x 0.0033 x 590.8 / 133.31 - 0.0033) / (215 / 206000)
//           = (0.011700 - 0.0033) / 0.0010437 = 8.048 > 1: psi_sp = 1
TEST(Type413, TeeOfTheSecondKindPrintsTheFirstRootBeforeItsFactor) {
  Session s;
  Outcome r = s.run_script(
      "open 413\nset 1029 R413T\nset 1089 250\nset 1119 600\nset 1042 45\nset 1059 550\nset 1090 100\n"
      "set 1057 0\nchoose 1035 17\nchoose 1036 4\nset 1007 1520\nset 1015 0\nset 1017 0.0\nchoose 1037 1\n"
      "set 1021 0\ncheck 1060 0\nchoose 1040 3\nchoose 1039 1\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 不考虑二次受力影响, 取εsp0=0.0",
      // (the overhang taken off after the existing bars' force, as the check
      // of a bonded plate writes the same equation)
      " 取ψsp=1.0, x0=(ψsp×Fsp×Asp+Fy0×As0-α1×Fc0×(B\"f-B)h\"f-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  133.3mm",
      " ψsp0=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 590.8/  133.31-0.0033-0.00000000)/"
      "(215./ 206000.)=   8.048",
      " ψsp0>1, 取ψsp=1.0",
      " ξ=  0.240≤0.85ξb=0.4400, 满足要求。",
  });
  // The book's formula and its numbers in the result file's order, the
  // overhang after the existing bars and the factor first, as it is named:
  //   1.00 x 215 x 960 + 360 x 1520 - 1.00 x 11.9 x (550 - 250) x 100 - 0 - 0
  //   = 206400 + 547200 - 357000 = 396600; / (1.00 x 11.9 x 250) = 133.3
  expect_in_order(s.book("R413T", 413), {
      R"($x_0=\frac{\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-\alpha_1f_{c0}(b^,_f-b)h^,_f-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{c0}b}$\\[9pt])",
      R"($=\frac{ 1.00\times215.\times    960.0+360.\times   1520.0-1.00\times11.9\times( 550- 250)\times 100-360.\times      0.0-215.\times      0.0}{1.00\times11.9\times 250}$\\[9pt])",
      R"($=  133.3mm$\\[9pt])",
  });
}

// Compression bars as heavy as the tension bars (1473 mm2, a' 40) and two
// L50x5 (Asp 960, a_a 9.2) on the rectangle 250 x 600, a 40, C30, HRB400:
// the depth falls below 2a' and the capacity is taken about the compression
// bars (GB50010-2010 6.2.14), its formula with h_{01} = h - a, the depth of
// the bars (h_0 is the angles' h - a_a in this book), and the value once:
//   x0 = (1.00 x 215 x 960 + 360 x 1473 - 360 x 1473 - 0) / (14.3 x 250)
//      = 206400 / 3575 = 57.7 < 2a' = 80
//   Mu = 360 x 1473 x (560 - 40) + 1.0 x 215 x 960 x (600 - 9.2 - 40)
//        + 215 x 0 x 40 = 275.745 + 113.685 = 389.43 kN*m
//   (389.43 - 275.75) / 275.75 = 41.2 % > 40 %: Mu = 1.4 x 275.75 = 386.04
TEST(Type413, ShallowDepthTakesMomentsAboutTheCompressionBars) {
  Session s;
  Beam x = angles(1);
  x.ap = 40, x.As0p = 1473;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=  57.7mm<2a\"=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " Mu=Fy0×As0×(h0-a\")+ψsp×Fsp×Asp×(h-aa-a\")+F\"sp×A\"sp×a\"=   389.43kN·m",
      " x=57.7<2a'=80mm,采取弯矩提高40%, Mu=   386.04kN·m",
  });
  const std::string book = s.book("L1", 413);
  expect_in_order(book, {
      R"($M_u=f_{y0}A_{s0}(h_{01}-a^,)+\psi_{sp}f_{sp}A_{sp}(h-a_a-a^,)+f^,_{sp}A^,_{sp}a^,$\\[9pt])",
      R"(\indent$=360.\times 1473.0\times( 560- 40)+1.0000\times215.\times  960.0\times( 600-  9.2- 40)+215.\times    0.0\times 40=   389.43kN\bullet m$\\[9pt])",
      R"($x=57.7<2a^,=80mm$,\ 采取弯矩提高40$\%, Mu=   386.04kN\bullet m$\\[9pt])",
  });
  EXPECT_EQ(book.find("389.43kN"), book.rfind("389.43kN")) << "the capacity written once";
  EXPECT_EQ(book.find(R"(\times10^6N\bullet mm=)"), std::string::npos) << "the capacity in one unit";
  expect_typesets(s, "L1");
}

// A zone beyond the limit depth and shallower than 2a' is held at the limit
// first (GB50367-2013 9.2.3), never taken about the compression bars with the
// bars and the angles at yield (6.2.14), which such a zone does not give; the
// compression bars take their plane-section stress (GB50010-2010 6.2.8-1).
// Rectangle 300 x 300, a 40 (h0 260), a' 80 (2a' 160), C30, HRB400 1964 mm2
// below and 1017 above, two L50x5 (Asp 960, a_a 9.2), no moment at bonding:
//   Mu0 = 360 x 1964 x (260 - 80) = 127.27 kN*m (x = 79.5 < 2a')
//   x0 = (215 x 960 + 360 x (1964 - 1017)) / (14.3 x 300) = 547320 / 4290 = 127.6
//   psi0 = (0.00264 x 290.8 / 127.58 - 0.0033) / (215 / 206000) > 1 -> 1
//   xi = 127.6 / 260 = 0.4907 > 0.85 xi_b = 0.4400: x = 0.44 x 260 = 114.4
//   sigma's = 2e5 x 0.0033 x (1 - 0.8 x 80 / 114.4) = 660 x 0.440559 = 290.8 MPa
//   Mu = 4290 x 114.4 x (300 - 57.2) + 290.77 x 1017 x (300 - 80) - 360 x 1964 x 40
//        - 215 x 960 x 9.2 = 119.160e6 + 65.057e6 - 28.282e6 - 1.899e6 = 154.04 kN*m
//   (154.04 - 127.27) / 127.27 = 21.0 %
//   (the branch below 2a' it took before: 127.27 + 215 x 960 x (290.8 - 80) / 1e6
//   = 170.78 kN*m)
TEST(Type413, ZoneBeyondTheLimitAndBelowTwiceCoverIsHeld) {
  Session s;
  Beam x = angles(1);
  x.b = 300, x.h = 300, x.a = 40, x.ap = 80, x.As0 = 1964, x.As0p = 1017;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁能承担弯矩 Mu0=       127.3kN·m",
      " ξ=0.4907>0.85ξb=0.4400, 是超筋梁，取x=0.85ξb×h0=  114.4mm",
      " x=0.85ξb×h0<2a\"=160mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 80/ 114.40)= 290.8N/mm^2",
      " x=    114.4mm,弯矩提高     21.0%, Mu=   154.04kN·m",
  });
  EXPECT_EQ(result.find("对受压钢筋合力点"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=114.4mm,弯矩提高     21.0%, Mu=   154.04kN·m,Lsp≥ 1703.5mm");
  expect_in_order(s.book("L1", 413), {
      R"($M_u=\alpha_1f_{c0}bx(h-x/2)+\sigma^,_sA^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a-\psi_{sp}f_{sp}A_{sp}a_a$\\[9pt])",
      R"(\indent$=1.00\times14.3\times 300\times  114.4\times( 300-  114.4/2)+ 290.8\times 1017.0\times( 300- 80)$\\[9pt])",
      R"(\indent$=      154.04kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// The strengthened depth a check takes on is stated under the name the
// capacity substitutes, and the existing zone (x_01) keeps its own name:
//   406, 250 x 536, a' = 373, C35 (f_c0 16.7): the iterated depth x = 248.1
//   lies below 2a' = 746, so the capacity is taken about the compression bars
//   with x = 2a' = 746 mm ("取x=2a'=746mm"), the summary's x, and its factor
//   worked out anew for it.
//   413, 250 x 600, C20 (f_c0 9.6), As0 1473, two L75x8 (A_sp 2 x 1150 = 2300), M0k
//   1434.48 kN m: the lag strain gives psi_sp0 < 0, held at 0, so x_1 =
//   360 x 1473 / (1.00 x 9.6 x 250) = 530280 / 2400 = 220.9 mm, whose factor
//   is held at 0 as well: the iteration ends with x = x_1 = 220.9 mm.
//   413, 255 x 563, a 42 (h0 521), C20, HPB300 (xi_b = 0.8/(1 + 270/(210000 x
//   0.0033)) = 0.576), As0 1431.2, two L50x6: x0 = 257.8 mm, xi = 0.4948 >
//   0.85 xi_b = 0.4896, held at x = 0.85 x 0.576 x 521 = 255.1 mm, whose
//   factor is worked out anew for it ("重新计算psi_sp": 2.336, held at 1.0)
//   after the iteration's psi_sp held at 1.0.
// No line states x, x_01, xi or psi_sp with a second value, and the
// capacity's x is stated before it substitutes it.
TEST(Type413, DepthTakenOnIsStatedUnderItsName) {
  struct Row {
    int code;
    const char* script;
    const char* file;
    std::string result, book;
  };
  const Row rows[] = {
      {406, "open 406\nchoose 1035 12\nchoose 1036 2\nchoose 1037 1\nradio 1115\ncheck 1060 0\nchoose 1040 3\nset 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 0\nset 1007 1473.0\nset 1015 0.0\nset 1017 0.00\nset 1019 1000.00\nset 1021 0.0\nset 1086 0\nset 1120 5\nchoose 1035 19\nset 1119 536\nset 1057 373\nset 1007 1300.48596\nset 1015 10.844058\nset 1019 5392.0874\nset 1021 0.428131849\n", "粘钢板受弯梁复核.OUT", " 取x=2a\"= 746mm重新计算ψsp",
       R"(取$x=2a^,= 746mm$重新计算$\psi_{sp}$\\[9pt])"},
      {413, "open 413\nchoose 1035 12\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nradio 1115\ncheck 1060 0\nchoose 1040 3\nset 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 0\nset 1007 1473.0\nset 1015 0.0\nset 1017 0.00\nset 1021 0.0\nchoose 1036 4\nchoose 1039 23\nchoose 1040 3\nset 1017 1434.48083\n", kResult, " x01= 220.9 mm; ξ01=0.395",
       R"(两次计算的$\psi_{sp}$相差小于0.01,\ 结束迭代,\ 取$x=x_1=  220.9mm$\\[9pt])"},
      {413, "open 413\nchoose 1035 12\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nradio 1115\ncheck 1060 0\nchoose 1040 3\nset 1089 255\nset 1119 563\nset 1042 42\nset 1059 0\nset 1090 0\nset 1057 0\nset 1007 1431.2\nset 1015 0.0\nset 1017 0.00\nset 1021 0.0\n", kResult, " ξ=0.4948>0.85ξb=0.4896, 是超筋梁，取x=0.85ξb×h0=  255.1mm",
       R"(由取定的$x$重新计算$\psi_{sp}$\\[9pt])"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    Session s;
    s.script(row.script).set(1029, "L1").calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(row.file), book = s.book("L1", row.code);
    expect_in_order(out, {row.result});
    expect_in_order(book, {row.book});
    int checked = 0;
    std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(book, checked);
    for (const auto& f : qov::e2e::result_file_name_faults(out, checked)) faults.push_back(f);
    for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) faults.push_back(f);
    for (const auto& f : qov::e2e::result_file_substitution_faults(out, checked)) faults.push_back(f);
    for (const auto& f : faults)
      for (const char* name : {"x", "x0", "x01", "ξ", "ξ01", "Mu", "ψsp"})
        if (f.label == name) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
    EXPECT_GT(checked, 10);
    auto tex = s.typeset("L1", row.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// What the bonded-steel beams' formulas substitute is stated before them,
// and each name keeps one value, in 405, 406 and 413 alike (the result file
// and the book read by the printed-line reader):
//  - an over-reinforced existing beam, 250 x 600, a 40, C30, HRB400, As0
//    3000: x = 360 x 3000 / (14.3 x 250) = 302.1 > xi_b h0 = 0.5176 x 560 =
//    289.9 mm, held there (Mu0 = 3575 x 289.88 x (560 - 144.94) = 430.14
//    kN*m); the depth h0 = 600 - 40 = 560 the limit substitutes is stated
//    with the section's sizes;
//  - 406, a Q460 plate of 1100 mm2 with M0k 100 (as above: eps_sp0 =
//    1.141 x 100e6 / (2e5 x 1473 x 560) = 6.916e-4, psi 0.894 < 1): E_s =
//    200000 stated before eps_sp0 substitutes it; the depth worked again
//    with psi < 1 (261.1 mm) is a pass of its own ("重新计算"), in the book
//    and the result file, after the first depth x0 = 274.5;
//  - 413, two angles L50x6 (Asp 1138, Q390 fsp 345) under a C20 beam with
//    HRB500 (fy 435) and M0k 60: eps_sp0 = 1.141 x 60e6 / (2e5 x 1473 x
//    560) = 4.150e-4 (h_01 = 560, E_s stated first); psi_sp taken 1.0 first
//    ("先取"), x0 = (345 x 1138 + 435 x 1473) / (9.6 x 250) = 430.6, then the
//    passes psi_sp0 ... psi_sp3 after "重新计算x" and the last psi_sp.
TEST(Type413, BondedSteelBeamsStateWhatTheirFormulasSubstitute) {
  struct Row {
    int code;
    Beam beam;
    const char* script;  // (after the beam, where the row needs more)
    std::vector<std::string> result, book;
  };
  Beam over;
  over.As0 = 3000.0;
  Beam q460 = over;
  q460.As0 = 1473.0, q460.M = 1100.0, q460.steel = 5, q460.M0k = 100.0;
  const char* const kHeld = " b=  250mm, h=  600mm, b\"f=    0mm, h\"f=    0mm, a= 40mm, a\"=  0mm, h0=  560mm";
  const Row rows[] = {
      {405, over, "", {kHeld, " 取x0=ξb×h0=0.518× 560=   289.9mm", " 原梁能承担弯矩 Mu0=       430.1kN·m"}, {}},
      {406, over, "", {kHeld, " 取x01=ξb×h0=0.518× 560=   289.9mm", " 原梁能承担弯矩 Mu0=       430.1kN·m"}, {}},
      {413, over, "", {kHeld, " 取x01=ξb×h0=0.518× 560=   289.9mm", " 原梁能承担弯矩 Mu0=       430.1kN·m"}, {}},
      {406, q460, "",
       {" εsp0=αsp×M0k/(Es×As0×h0)=0.00069162",
        " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  274.5mm",
        " ψsp<1与原假设的不相同, 下面重新计算x",
        " x=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  261.1mm"},
       {R"(原钢筋弹性模量$E_s=200000.N/mm^2$\\[9pt])",
        R"($\epsilon_{sp,0}=\frac{\alpha_{sp}M_{0k}}{E_sA_{s0}h_0}$)",
        R"($\psi_{sp}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])"}},
      {413, Beam{}, "choose 1035 12\nchoose 1036 5\nchoose 1037 3\nchoose 1039 2\nradio 1112\nset 1017 60\n",
       {" εsp0=αsp×M0k/(Es×As0×h0)=0.00041497",
        " 取ψsp=1.0, x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  430.6mm"},
       {R"(原钢筋弹性模量$E_s=200000.N/mm^2$\\[9pt])",
        R"($\epsilon_{sp,0}=\frac{\alpha_{sp}M_{0k}}{E_sA_{s0}h_{01}}$)",
        R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-2),\ 先取$\psi_{sp}=1.0$\\[9pt])",
        R"($\psi_{sp0}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    Session s;
    s.open(row.code);
    enter(s, row.code, row.beam);
    s.script(row.script).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(row.code == 405   ? "粘钢板受弯梁设计.OUT"
                                   : row.code == 406 ? "粘钢板受弯梁复核.OUT"
                                                     : kResult),
                      book = s.book("L1", row.code);
    expect_in_order(out, row.result);
    expect_in_order(book, row.book);
    int checked = 0;
    std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(book, checked);
    for (const auto& f : qov::e2e::result_file_name_faults(out, checked)) faults.push_back(f);
    for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) faults.push_back(f);
    for (const auto& f : qov::e2e::result_file_substitution_faults(out, checked)) faults.push_back(f);
    for (const auto& f : faults) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
    EXPECT_GT(checked, 10);
    auto tex = s.typeset("L1", row.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
