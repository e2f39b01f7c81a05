// Type 406 end to end: check of a beam with steel bonded on the tension side
// (GB50367-2013 9.2), entered into dialog 110 as a user would. Each case
// compares the result file, the status line and key book lines with values
// worked out by hand; every book is typeset.
//
// Design values: C30 fc 14.3, ft 1.43; HRB400 fy 360, Es 2.0e5; Q235 fsp
// 215, Esp 206000; xi_b C30/HRB400 = 0.5176.
#include <gtest/gtest.h>

#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘钢板受弯梁复核.OUT";

Outcome calculate(Session& s, const Beam& x) {
  s.open(406);
  enter(s, 406, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 406);
  EXPECT_TRUE(tex.ok) << tex.message;
}

Beam plate(double Asp) {
  Beam x;
  x.M = Asp;
  return x;
}

}  // namespace

// Static check of a plate of 500 mm2 (Q235) on the rectangle 250 x 600,
// a = 40, 3 x 25 HRB400, C30, no moment at bonding, tsp 5.
//   Mu0 = 257.63 kN*m (as for 405)
//   x0 = (215 x 500 + 360 x 1473) / (14.3 x 250) = 637780 / 3575 = 178.40 mm
//   psi = (0.00264 x 600 / 178.40 - 0.0033) / (215 / 206000)
//       = (0.0088789 - 0.0033) / 0.00104369 = 5.345 -> 1
//   xi = 178.4 / 560 = 0.319 <= 0.4400 (x / h0, GB50367-2013 9.2.3)
//   Mu = 3575 x 178.40 x (600 - 89.20) - 360 x 1473 x 40 = 304.57 kN*m
//   R = (304.57 - 257.63) / 257.63 = 18.2 %
//   fbd = 0.5 x 1.43 = 0.715; lsp = 200 + 215 x 5 / 0.715 = 1703.5 mm
TEST(Type406, StaticPlateOnARectangle) {
  Session s;
  Outcome r = calculate(s, plate(500));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  250mm, h=  600mm, b\"f=    0mm, h\"f=    0mm, a= 40mm, a\"=  0mm, h0=  560mm",
      " 不考虑二次受力影响, 取εsp0=0.0",
      " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  178.4mm",
      " ψsp=(0.8×0.0033×h/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 600.0/  178.40-0.0033-0.00000000)/(215./ "
      "206000.)=   5.345",
      " ψsp>1, 取ψsp=1",
      " ξ=  0.319≤0.85ξb=0.4400, 满足要求。",
      " 计算钢板粘贴延伸长度",
      " Lsp≥200+Fsp×tsp/Fbd=200+ 215.×  5/0.715= 1703.5mm",
      " x=    178.4mm,弯矩提高     18.2%, Mu=   304.57kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=178.4mm,弯矩提高=18.2%, Mu=304.57kN·m,Lsp≥ 1703.5mm");
  expect_in_order(s.book("L1", 406), {
      R"({粘钢板加固梁正截面受弯承载力复核                                      }\\)",
      R"(\>梁底补强加固钢板截面积$A_{sp}=   500.00mm^2$\\)",
      R"(\>梁底补强加固钢板厚度$t_{sp}=   5mm$\\)",
      R"(\hspace{2em}3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm),\ 不考虑二次受力影响\\)",
      R"($\psi_{sp}f_{sp}A_{sp}=   107500.N,\ f_{y0}A_{s0}=   530280.N,\ x_0=  178.4mm$\\[9pt])",
      R"($\psi_{sp}$与原假设的相同,\ $x$不必重算,\ 取$x=x_0=  178.4mm$\\[9pt])",
      R"(\indent$=1.00\times14.3\times 250\times  178.4\times( 600-  178.4/2)+360.\times    0.0\times( 600-  0)+215.\times    0.0\times 600-360.\times 1473.0\times 40=      304.57kN\bullet m$\\[9pt])",
      R"($f_t= 1.43MPa,\ 0.5f_t=0.715MPa$,\ 取$f_{bd}=0.715MPa$\\[9pt])",
      R"($x=    178.4mm$,\ 弯矩提高     18.2$\%, Mu=      304.57kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L1");
}

// The plate's strength by its thickness t_sp (GB50017-2017 table 4.4.1, Q235:
// 215 up to 16 mm, 205 to 40 mm, 200 beyond), the plate of 500 mm2 on the
// beam above at the edges of the bands:
//   x0 = (fsp x 500 + 530280) / 3575; psi > 1 each time; Mu = 3575 x0 (600 - x0/2) - 21.21e6
//   lsp = 200 + fsp t_sp / 0.715
//   t 16, f 215: x0 = 637780 / 3575 = 178.40, Mu = 304.57, R 18.2 %, lsp = 200 + 3440 / 0.715 = 5011.2
//   t 17, f 205: x0 = 632780 / 3575 = 177.00, Mu = 302.46, R 17.4 %, lsp = 200 + 3485 / 0.715 = 5074.1
//   t 40, f 205: x0 = 177.00, Mu = 302.46, lsp = 200 + 8200 / 0.715 = 11668.5
//   t 41, f 200: x0 = 630280 / 3575 = 176.30, Mu = 301.40, R 17.0 %, lsp = 200 + 8200 / 0.715 = 11668.5
//   (psi at 17 mm: (0.00264 x 600 / 177.00 - 0.0033) / (205 / 206000) = 5.677)
TEST(Type406, PlateStrengthGoesByItsThickness) {
  struct Row {
    int tsp;
    const char* fsp;
    const char* x0;
    const char* lsp;
    const char* status;
  };
  const Row rows[] = {
      {16, R"(\hspace{2em}3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm),\ 不考虑二次受力影响\\)",
       " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  178.4mm",
       " Lsp≥200+Fsp×tsp/Fbd=200+ 215.× 16/0.715= 5011.2mm",
       "x=178.4mm,弯矩提高=18.2%, Mu=304.57kN·m,Lsp≥ 5011.2mm"},
      {17, R"(\hspace{2em}3、钢板强度设计值$f_{sp}=205.N/mm^2$,\ $f^,_{sp}=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm),\ 不考虑二次受力影响\\)",
       " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  177.0mm",
       " Lsp≥200+Fsp×tsp/Fbd=200+ 205.× 17/0.715= 5074.1mm",
       "x=177.0mm,弯矩提高=17.4%, Mu=302.46kN·m,Lsp≥ 5074.1mm"},
      {40, R"(\hspace{2em}3、钢板强度设计值$f_{sp}=205.N/mm^2$,\ $f^,_{sp}=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm),\ 不考虑二次受力影响\\)",
       " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  177.0mm",
       " Lsp≥200+Fsp×tsp/Fbd=200+ 205.× 40/0.715=11668.5mm",
       "x=177.0mm,弯矩提高=17.4%, Mu=302.46kN·m,Lsp≥11668.5mm"},
      {41, R"(\hspace{2em}3、钢板强度设计值$f_{sp}=200.N/mm^2$,\ $f^,_{sp}=200.N/mm^2$,\ (Q235,\ $40<t\leq63$mm),\ 不考虑二次受力影响\\)",
       " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  176.3mm",
       " Lsp≥200+Fsp×tsp/Fbd=200+ 200.× 41/0.715=11668.5mm",
       "x=176.3mm,弯矩提高=17.0%, Mu=301.40kN·m,Lsp≥11668.5mm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tsp);
    Session s;
    Beam x = plate(500);
    x.tsp = row.tsp;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult), {row.x0, " ψsp>1, 取ψsp=1", row.lsp});
    EXPECT_EQ(r.statuses().back(), row.status);
    expect_in_order(s.book("L1", 406), {row.fsp});
    expect_typesets(s, "L1");
  }
}

// Seismic check of an A-class building (gamma_Ra 0.6375): the existing beam
// by GB50023-2009 appendix E with fcm 16.5 (C30), the strengthened section
// at fcm too, 2 x 16 top bars (402 mm2,
// a' 40), M0k 150, plate 1200 mm2, tsp 6.
//   x = 360 x (1473 - 402) / (16.5 x 250) = 93.47; Mu = 16.5 x 250 x 93.47 x
//   (560 - 46.73) + 360 x 402 x 520 = 273.15; Mu0E = 273.15 / 0.6375 = 428.47
//   rho = 1473 / 75000 = 0.019640 -> alpha_sp = 0.90 + 0.25 x 0.964 = 1.1410
//   eps0 = 1.1410 x 150e6 / (2e5 x 1473 x 560) = 171.15e6 / 164976e6
//        = 10.3742e-4
//   gamma_Ra M <= Mu (GB50011-2010 5.4.2): the static capacity with the
//   plate at its full strength, then divided by gamma_Ra once; the
//   strengthened section at the same fcm as the existing beam (said
//   f_{c0} = f_{cm}; at today's fc0 14.3 it was x0 180.0, Mu 388.04):
//   x0 = (215 x 1200 + 530280 - 360 x 402) / (16.5 x 250) = 643560 / 4125
//      = 156.01
//   psi = (0.00264 x 600 / 156.01 - 0.0033 - 0.00103742) / (215 / 206000)
//       = (0.0101532 - 0.0043374) / 0.00104369 = 5.572 (5.5723 in single
//       precision, as printed) -> 1
//   Mu = 4125 x 156.01 x (600 - 78.01) + 360 x 402 x 560 - 360 x 1473 x 40
//      = 335.93 + 81.04 - 21.21 = 395.77 kN*m; MuE = 395.77 / 0.6375
//      = 620.81 kN*m
//   (620.81 - 428.47) / 428.47 = 44.9 % > 40 %: Mu = 1.4 x 428.47 = 599.86;
//   lsp = 200 + 215 x 6 / 0.715 = 2004.2 mm
TEST(Type406, SeismicClassAUsesTheAppraisalCapacity) {
  Session s;
  Beam x = plate(1200);
  x.M0k = 150, x.seismic = true, x.labc = 1, x.tsp = 6, x.ap = 40, x.As0p = 402;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁能承担弯矩 Mu=    273.1kN·m",
      " εsp0=αsp×M0k/(Es×As0×h0)=0.00103742",
      " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fcm×B)=  156.0mm",
      " 抗震设计, 按γRa·M≤Mu(GB50011-2010 5.4.2): MuE=Mu/γRa=   395.77/0.6375=   620.81kN·m",
      " 弯矩提高系数>40.0%, 取MuE=1.4Mu0E=1.4×428.47=599.86kN·m",
      " x= 156.0mm, MuE=   599.86kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=156.0mm, Mu=599.86kN·m,Lsp≥ 2004.2mm");
  expect_in_order(s.book("L1", 406), {
      R"(\hspace{4em}\=\ 抗震设计,\ A类建筑,\ 后续使用所限30年,\ $\gamma_{RE}=0.75$,\ $\gamma_{Ra}=0.85\gamma_{RE}=0.85\times0.75=0.6375$\\)",
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=16.5N/mm^2$\\[9pt])",
      R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{0.85\gamma_{RE}}=\frac{  273.15}{0.85\times0.75}=  428.47kN\bullet m$\\[9pt])",
      R"($\rho_{te}=\frac{A_{s0}}{0.5bh}=\frac{ 1473.0}{0.5\times 250\times 600}=0.019640$,\ 查GB50367-2013表9.2.9，得$\alpha_{sp}=1.1410$\\[9pt])",
      R"(\indent$=\frac{1.1410\times 150.00\times10^6}{ 200000.\times 1473.0\times 560}=  10.3742\times10^{-4}$\\[9pt])",
      R"(\indent$=\frac{0.8\times0.0033\times 600.0/  156.01-0.0033-  10.3742\times10^{-4}}{215./ 206000.}=  5.5723$\\[9pt])",
      R"($M_u=\alpha_1f_{c0}bx(h-x/2)+f^,_{y0}A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a$\\[9pt])",
      R"(抗震设计,\ 按$\gamma_{Ra}M\leq M_u$(GB50011-2010\ 5.4.2):\ $M_{uE}=M_u/\gamma_{Ra}=   395.77/0.6375=   620.81kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// A T beam with angles a_a = 25 and a top plate A'sp 300: the first depth
// goes below the flange, and the flange's arm is taken from the angles as
// the web's is (h - a_a - h'f/2 = 545, not h - h'f/2 = 570).
// 200 x 600, b'f 500, h'f 60, As0 1964, M0k 100, Asp 600.
//   Mu0 = 352.87 kN*m (as in the 405 case)
//   rho = 1964 / 60000 = 0.0327 -> alpha_sp = 1.20 + 0.05 x 0.273 = 1.21
//   eps0 = 1.214 x 100e6 / (2e5 x 1964 x 560) = 5.517e-4
//   x0 = (215 x 600 + 707040 - 257400 - 215 x 300) / 2860 = 514140 / 2860 = 179.8
//   psi from the angles' depth h - a_a = 575 (not h0 = h - a = 560):
//     (0.00264 x 575 / 179.77 - 0.0033 - 0.00055176) / (215 / 206000)
//     = (0.0084441 - 0.0038518) / 0.00104369 = 4.400 -> 1
//   Mu = 2860 x 179.77 x (575 - 89.89) + 257400 x 545 + 215 x 300 x 575
//        - 360 x 1964 x 15 = 416.18 kN*m; R = 17.9 %
TEST(Type406, TeeWithAnglesAndATopPlate) {
  Session s;
  Beam x = plate(600);
  x.b = 200, x.bf = 500, x.hf = 60, x.aa = 25, x.As0 = 1964, x.M0k = 100, x.Aspp = 300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0=(ψsp×Fsp×Asp+Fy0×As0-α1×Fc0×(B\"f-B)h\"f-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  179.8mm",
      " ψsp=(0.8×0.0033×(h-aa)/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 575.0/  179.77-0.0033-0.00055176)/(215./ "
      "206000.)=   4.400",
      " x=    179.8mm,弯矩提高     17.9%, Mu=      416.18kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=179.8mm,弯矩提高=17.9%, Mu=416.18kN·m,Lsp≥ 1703.5mm");
  expect_in_order(s.book("L1", 406), {
      // (the existing bars' strength, HRB400 360, named as the formulas name it)
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2$,\ $f^,_{y0}=360.N/mm^2$\\)",
      R"(求出的$x_0>h^,_f$\, 不符合假定，重求\\[9pt])",
      // the forces in the order of the formula (and of the result file's
      // line): 215 x 600 = 129000, 360 x 1964 = 707040, then the overhang
      // 1.00 x 14.3 x (500 - 200) x 60 = 257400
      R"($x_0=\frac{\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-\alpha_1f_{c0}(b^,_f-b)h^,_f-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{c0}b}$\\[9pt])",
      R"($\psi_{sp}f_{sp}A_{sp}=   129000.N,\ f_{y0}A_{s0}=   707040.N,\ \alpha_1f_{c0}(b^,_f-b)h^,_f=   257400.N,\ x_0=  179.8mm$\\[9pt])",
      R"(\begin{small})",
      R"(\indent$=1.00\times14.3\times 200\times  179.8\times( 575-  179.8/2)+1.00\times14.3\times 300\times  60\times( 575-  60/2)+360.\times    0.0\times( 575-  0)+215.\times  300.0\times 575-360.\times 1964.0\times 15=      416.18kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// A Q460 plate (fsp 410) of 1100 mm2 with M0k 100: psi falls below 1, the
// two depths alternate, the section is over-reinforced and the increase is
// held at 40 %.
//   eps0 = 1.141 x 100e6 / (2e5 x 1473 x 560) = 6.916e-4
//   x0 = (410 x 1100 + 530280) / 3575 = 274.48
//   psi = (0.00264 x 600 / 274.48 - 0.0033 - 0.00069162) / (410 / 206000)
//       = (0.0057709 - 0.0039916) / 0.00199029 = 0.894
//   x = (0.894 x 451000 + 530280) / 3575 = 261.1;
//   psi = (0.00264 x 600 / 261.11 - 0.0039916) / 0.00199029
//       = (0.0060664 - 0.0039916) / 0.00199029 = 1.042 >= 1
//   x = (274.48 + 261.1) / 2 = 267.8; xi = 267.8 / 560 = 0.478 > 0.44:
//   x = 0.44 x 560 = 246.4
//   Mu = 3575 x 246.4 x (600 - 123.2) - 360 x 1473 x 40 = 398.79 kN*m
//   (398.79 - 257.63) / 257.63 > 0.4: Mu = 1.4 x 257.63 = 360.68 kN*m
//   lsp = 200 + 410 x 5 / 0.715 = 3067.1 mm
TEST(Type406, IterationOverReinforcedAndTheFortyPerCentLimit) {
  Session s;
  Beam x = plate(1100);
  x.steel = 5, x.M0k = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  274.5mm",
      " ψsp=(0.8×0.0033×h/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 600.0/  274.48-0.0033-0.00069162)/(410./ "
      "206000.)=   0.894",
      " x=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  261.1mm",
      // the second factor names the depth it is worked from, x (not x0)
      " ψsp=(0.8×0.0033×h/x-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 600.0/  261.11-0.0033-0.00069162)/(410./ "
      "206000.)=   1.042",
      " ψsp>1, 取ψsp=1",
      " 取ψsp=1, 代回是无限往复, 故取上两次平均值x=  267.8mm",
      " ξ=0.4782>0.85ξb=0.4400, 是超筋梁，取x=0.85ξbh0=  246.4mm",
      " Lsp≥200+Fsp×tsp/Fbd=200+ 410.×  5/0.715= 3067.1mm",
      " 弯矩提高系数>40.0%, 取Mu=1.4Mu0=1.4×257.63=360.68kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "弯矩提高系数>40.0%, 取Mu=1.4Mu0=360.68kN·m");
  expect_in_order(s.book("L1", 406), {
      R"($\psi_{sp}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])",
      R"(属超筋梁,\ 取$x=0.85\xi_bh_0=  246.4mm$\\[9pt])",
      R"(弯矩提高系数$>40.0\%$,\ 取$M_u=1.4M_{u0}=1.4\times257.63=360.68kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// A T beam (b 200, b'f 500, h'f 60) with a Q460 plate (fsp 410) of 1100 mm2
// and M0k 150: the first factor falls below 1 and the depth is worked again
// with it, its forces in the order of the first depth's formula (the
// overhang after the existing bars), as the result file writes it.
//   Mu0 = 276.22 kN*m; rho = 1473 / 60000 = 0.02455, alpha_sp = 1.1728
//   eps0 = 1.1728 x 150e6 / (2e5 x 1473 x 560) = 10.6634e-4
//   x0 = (410 x 1100 + 360 x 1473 - 14.3 x 300 x 60) / (14.3 x 200)
//      = (451000 + 530280 - 257400) / 2860 = 723880 / 2860 = 253.1 > h'f
//   psi = (0.00264 x 600 / 253.10 - 0.0033 - 0.00106634) / (410 / 206000)
//       = (0.0062584 - 0.0043663) / 0.0019903 = 0.9506
//   x = (0.9506 x 451000 + 530280 - 257400 - 0 - 0) / 2860
//     = (428740 + 530280 - 257400) / 2860 = 701620 / 2860 = 245.3
TEST(Type406, TeeDepthWorkedAgainInItsFormulasOrder) {
  Session s;
  Beam x = plate(1100);
  x.b = 200, x.bf = 500, x.hf = 60, x.steel = 5, x.M0k = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0=(ψsp×Fsp×Asp+Fy0×As0-α1×Fc0×(B\"f-B)h\"f-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  253.1mm",
      " x=(ψsp×Fsp×Asp+Fy0×As0-α1×Fc0×(B\"f-B)h\"f-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  245.3mm",
  });
  expect_in_order(s.book("L1", 406), {
      R"($\psi_{sp}f_{sp}A_{sp}=   451000.N,\ f_{y0}A_{s0}=   530280.N,\ \alpha_1f_{c0}(b^,_f-b)h^,_f=   257400.N,\ x_0=  253.1mm$\\[9pt])",
      R"($\psi_{sp}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])",
      R"($x=\frac{   428740.+   530280.-   257400.-        0.-        0.}{  2860.0}=  245.3mm$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// Heavy compression bars (942 mm2, a' 40): x0 below 2a' takes moments about
// them with psi_sp = 1.
//   Mu0: x = (530280 - 360 x 942) / 3575 = 53.5 < 80: 360 x 1473 x 520 = 275.75
//   x0 = (215 x 300 + 530280 - 339120) / 3575 = 71.5 < 80
//   Mu = 360 x 1473 x 520 + 215 x 300 x 560 + 0 = 275.75 + 36.12 = 311.87 kN*m
//   R = (311.87 - 275.75) / 275.75 = 13.1 %
TEST(Type406, ShallowDepthTakesMomentsAboutTheCompressionBars) {
  Session s;
  Beam x = plate(300);
  x.ap = 40, x.As0p = 942;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=   71.5mm",
      " x0<2a\", 取ψsp=1, 对受压钢筋合力点起矩，得：",
      " Mu=Fy0×As0×(h0-a\")+ψsp×Fsp×Asp×(h-aa-a\")+Fsp×A\"sp×a\"= 311.87kN·m",
      " x=     80.0mm,弯矩提高     13.1%, Mu=   311.87kN·m",
  });
  // The book substitutes the formula term by term and gives the value once:
  //   360 x 1473 x (560 - 40) + 1.0 x 215 x 300 x (600 - 0 - 40) + 215 x 0 x 40
  //   = 275.745 + 36.120 + 0 = 311.87 kN*m
  const std::string book = s.book("L1", 406);
  expect_in_order(book, {
      R"($M_u=f_{y0}A_{s0}(h_{01}-a^,)+\psi_{sp}f_{sp}A_{sp}(h-a_a-a^,)+f^,_{sp}A^,_{sp}a^,$\\[9pt])",
      R"(\indent$=360.\times 1473.0\times( 560- 40)+1.0000\times215.\times  300.0\times( 600-  0- 40)+215.\times    0.0\times 40=   311.87kN\bullet m$\\[9pt])",
  });
  // (once: not again as "311.87\times10^6N\bullet mm=" before it)
  EXPECT_EQ(book.find(R"(\times10^6N\bullet mm=)"), std::string::npos) << "the capacity written once";
  expect_typesets(s, "L1");
}

// The stops: M0k above Mu0 (257.63), and an existing section that is
// already over-reinforced (As0 2945: x = 296.6 > 0.518 x 560 = 289.9).
TEST(Type406, StopsWriteTheirReason) {
  struct Case {
    double M0k, As0;
    const char* status;
  };
  const Case cases[] = {
      {260.0, 1473.0, "M0k=260.00kN·m不得大于Mu0=257.63kN·m！"},
      {0.0, 2945.0, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
  };
  for (const Case& c : cases) {
    Session s;
    Beam x = plate(500);
    x.M0k = c.M0k, x.As0 = c.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status);
    EXPECT_EQ(lines_of(s.book("L1", 406)).back(), R"(\end{document})");
    expect_typesets(s, "L1");
  }
}

// A plate so large that the first depth leaves the plate no tensile strain:
// psi_sp below 0 is held at 0 (the plate carries nothing at that depth).
//   x0 = (215 x 6000 + 530280) / 3575 = 509.2
//   psi = (0.00264 x 600 / 509.2 - 0.0033) / (215 / 206000) = -0.18 -> 0
//   x = 530280 / 3575 = 148.3; psi = 7.07 >= 1: x = (509.17 + 148.33) / 2 = 328.75 (328.7 in single precision)
//   xi = 0.548 > 0.44: x = 246.4; Mu = 398.79 -> 1.4 x 257.63 = 360.68 kN*m
TEST(Type406, FactorBelowZeroIsHeldAtZero) {
  Session s;
  Outcome r = calculate(s, plate(6000));
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  509.2mm",
      " ψsp<0, 取ψsp=0",
      " x=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)=  148.3mm",
      " 取ψsp=1, 代回是无限往复, 故取上两次平均值x=  328.7mm",
      " 弯矩提高系数>40.0%, 取Mu=1.4Mu0=1.4×257.63=360.68kN·m",
  });
  expect_in_order(s.book("L1", 406), {R"($\psi_{sp}<0$,\ 取$\psi_{sp}=0$\\[9pt])"});
  expect_typesets(s, "L1");
}

// A zone beyond the limit depth and shallower than 2a' is held at the limit
// first (GB50367-2013 9.2.3), never taken about the compression bars with the
// bars and the plate at yield (6.2.14), which such a zone does not give; the
// compression bars take their plane-section stress (GB50010-2010 6.2.8-1).
// Rectangle 200 x 160, a 32 (h0 128), a' 45 (2a' 90), C30, HRB400 603 mm2
// below and 226 above, plate 480 mm2 Q235, no moment at bonding:
//   Mu0 = 360 x 603 x (128 - 45) = 18.02 kN*m (x = 47.5 < 2a')
//   x0 = (215 x 480 + 360 x 603 - 360 x 226) / (14.3 x 200) = 238920 / 2860 = 83.54
//   psi = (0.00264 x 160 / 83.54 - 0.0033) / (215 / 206000) = 1.683 -> 1
//   xi = 83.54 / 128 = 0.653 > 0.85 xi_b = 0.85 x 0.517647 = 0.4400: x = 0.44 x 128 = 56.32
//   sigma's = 2e5 x 0.0033 x (1 - 0.8 x 45 / 56.32) = 660 x 0.360795 = 238.1 MPa
//   Mu = 14.3 x 200 x 56.32 x (160 - 28.16) + 238.12 x 226 x (160 - 45) - 360 x 603 x 32
//      = 21.236e6 + 6.189e6 - 6.947e6 = 20.48 kN*m, (20.48 - 18.02) / 18.02 = 13.7 %
//   (the branch below 2a' it took before: 360 x 603 x 83 + 215 x 480 x 115 = 29.89 kN*m)
TEST(Type406, ZoneBeyondTheLimitAndBelowTwiceCoverIsHeld) {
  Session s;
  Beam x = plate(480);
  x.b = 200, x.h = 160, x.a = 32, x.ap = 45, x.As0 = 603, x.As0p = 226;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁能承担弯矩 Mu0=        18.0kN·m",
      " ξ=0.6526>0.85ξb=0.4400, 是超筋梁，取x=0.85ξbh0=   56.3mm",
      " x=0.85ξb×h0<2a\"= 90mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 45/  56.32)= 238.1N/mm^2",
      " x=     56.3mm,弯矩提高     13.7%, Mu=    20.48kN·m",
  });
  EXPECT_EQ(result.find("对受压钢筋合力点起矩"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=56.3mm,弯矩提高=13.7%, Mu=20.48kN·m,Lsp≥ 1703.5mm");
  expect_in_order(s.book("L1", 406), {
      R"($M_u=\alpha_1f_{c0}bx(h-x/2)+\sigma^,_sA^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a$\\[9pt])",
      R"(\indent$=1.00\times14.3\times 200\times   56.3\times( 160-   56.3/2)+ 238.1\times  226.0\times( 160- 45)+215.\times    0.0\times 160-360.\times  603.0\times 32=       20.48kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// A zone of thousandths of a millimetre: a beam 9999 wide (h 600, a 40, C30)
// over 0.5 mm2 of HRB400 and no plate. The factor's depth is printed to the
// places that give it a value (at two it read 0.00 and the factor printed
// as asterisks):
//   x0 = 360 x 0.5/(14.3 x 9999) = 0.00126 mm, printed 0.001
//   psi = (0.00264 x 600/0.001 - 0.0033)/(215/206000) = 1583.9967/0.00104369
//       = 1 517 689.9 -> 1
TEST(Type406, ZoneOfThousandthsOfAMillimetreGivesTheFactorAValue) {
  Session s;
  Beam x = plate(0.0);
  x.b = 9999, x.As0 = 0.5;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " ψsp=(0.8×0.0033×h/x0-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 600.0/    0.001-0.0033-0.00000000)/(215./ "
      "206000.)=1517689.861",
      " ψsp>1, 取ψsp=1",
  });
  EXPECT_EQ(result.find('*'), std::string::npos) << result;
  expect_in_order(s.book("L1", 406), {R"($\psi_{sp}>1$,\ 取$\psi_{sp}=1.0$\\[9pt])"});
  EXPECT_EQ(s.book("L1", 406).find("**"), std::string::npos);
  expect_typesets(s, "L1");
}
