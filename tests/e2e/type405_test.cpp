// Type 405 end to end: design of the steel bonded on the tension side of a
// beam in flexure (GB50367-2013 9.2), entered into dialog 110 as a user would.
// Each case compares the result file, the status line and key book lines with
// values worked out by hand; every book is typeset.
//
// Design values: C30 fc 14.3; C20 fc 9.6; HRB400 fy 360, Es 2.0e5; HRB300
// fy 270, Es 2.1e5 (GB50010-2010 4.1.4, 4.2.3, 4.2.5); Q235 fsp 215,
// Esp 206000; xi_b C30/HRB400 = 0.8/(1 + 360/(2e5 x 0.0033)) = 0.5176.
#include <gtest/gtest.h>

#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘钢板受弯梁设计.OUT";

Outcome calculate(Session& s, const Beam& x) {
  s.open(405);
  enter(s, 405, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 405);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static design, rectangle 250 x 600, a = 40, C30, 3 x 25 HRB400 (1473 mm2),
// a plate on the soffit, no moment at bonding, M = 300 kN*m.
//   Existing: x = 360 x 1473 / (14.3 x 250) = 148.33 mm <= 0.5176 x 560
//     Mu0 = 14.3 x 250 x 148.33 x (560 - 74.16) = 257.63 kN*m
//   R = (300 - 257.63) / 257.63 = 16.4 % <= 40 %
//   A = 0.5 x 14.3 x 250 = 1787.5; B = -14.3 x 250 x 600 = -2145000
//   C = 300e6 + 360 x 1473 x 40 = 321211200
//   x = (2145000 - sqrt(2145000^2 - 4 x 1787.5 x 321211200)) / 3575 = 175.4 mm
//   xi = 175.4 / 560 = 0.313 <= 0.85 x 0.5176 = 0.4400
//   psi = 1 (M0k = 0)
//   Asp = (14.3 x 250 x 175.4 - 360 x 1473) / (1 x 215) = 450.1 mm2
TEST(Type405, StaticPlateOnARectangle) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  250mm, h=  600mm, b\"f=    0mm, h\"f=    0mm, a= 40mm, a\"=  0mm, h0=  560mm",
      " 原梁能承担弯矩 Mu0=       257.6kN·m",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      300.00-   257.63)/   257.63}×100%=   16.4%",
      " A=  1787.5, B=  -2145000.0, C=    321211200., x=   175.4mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " 不考虑二次受力影响, 取ψsp=1.0",
      " Asp=(α1×fc0×b×x-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)",
      " Mu0=  257.6kN·m,提高 16.4%,受拉钢板或角钢Asp=  449.8mm^2",
  });
  EXPECT_EQ(lines_of(result).back(), " Mu0=  257.6kN·m,提高 16.4%,受拉钢板或角钢Asp=  449.8mm^2");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Mu0=257.6kN·m,提高 16.4%,受拉钢板或角钢Asp=449.8mm^2");
  const std::string book = s.book("L1", 405);
  expect_in_order(book, {
      R"({粘钢板加固梁正截面受弯承载力设计                                      }\\)",
      R"(\hspace{4em}\=\ 加固用型钢强度等级：  \ Q235\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\hspace{2em}3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm),\ 不考虑二次受力影响\\)",
      R"(2、计算加固梁受弯承载力\\[9pt])",
      R"($M=\alpha_1f_{c0}bx(h-x/2)+f^,_{y0}A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a$\\[9pt])",
      R"($ 300.00\times10^6=1.00\times14.3\times 250x( 600-0.5x)+0-360.\times 1473.0\times  40$\\[9pt])",
      R"(求解二次方程,\ 得：$x= 175.38mm$\\[9pt])",
      R"(\indent$= 449.80mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L1");
}

// The same beam under seismic design of a B-class building (GB50023-2009):
// the existing concrete at the older code's fcm 16.5 (C30) in every line,
// the existing beam's and the plate's (said f_{c0} = f_{cm}, Fcm in the
// result file; the plate's lines took today's 14.3 before), gamma_Ra 0.75,
// M 400 (gamma_Ra M = 300).
//   Existing: x = 360 x 1473 / (16.5 x 250) = 530280 / 4125 = 128.55
//     Mu0 = 4125 x 128.55 x (560 - 64.28) = 262.87 kN*m
//   A = 0.5 x 16.5 x 250 = 2062.5; B = -16.5 x 250 x 600 = -2475000;
//   C = 300e6 + 360 x 1473 x 40 = 321211200
//   x = (2475000 - sqrt(2475000^2 - 8250 x 321211200)) / 4125
//     = (2475000 - 1864304.9) / 4125 = 148.047 mm; xi = 0.264 <= 0.4400
//   Asp = (4125 x 148.047 - 530280) / 215 = 80415 / 215 = 374.0 mm2
//   R = (300 - 262.87) / 262.87 = 14.1 %
//   (at 14.3: x 175.4, Asp 449.8 as above)
TEST(Type405, SeismicClassBTakesFcmInEveryLine) {
  Session s;
  Beam x;
  x.seismic = true, x.labc = 2, x.M = 400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Mu0=α1×Fcm×b×x0(h0-x0/2)+Fy0×A\"s0×(h0-a\")",
      " A=  2062.5, B=  -2475000.0, C=    321211200., x=   148.0mm",
      " Asp=(α1×Fcm×b×x-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)",
  });
  EXPECT_EQ(result.find("fc0"), std::string::npos);
  const std::string book = s.book("L1", 405);
  expect_in_order(book, {
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=16.5N/mm^2$\\[9pt])",
      R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      R"($ 300.00\times10^6=1.00\times16.5\times 250x( 600-0.5x)+0-360.\times 1473.0\times  40$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"(14.3)"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Mu0=262.9kN·m,提高 14.1%,受拉钢板或角钢Asp=374.0mm^2");
  expect_typesets(s, "L1");
}

// Seismic design (class C, gamma_Ra 0.75) of a T beam with Q355 angles
// (fsp 305) a_a = 30 above the soffit, compression bars and a moment at
// bonding. 250 x 700, b'f 600, h'f 100, a 60, a' 40, As0 1964, A's0 402.
//   Existing (T, x in the flange): x = 360 x (1964 - 402) / (14.3 x 600)
//     = 65.54 < 2a' = 80: Mu0 = 360 x 1964 x (640 - 40) = 424.22 kN*m
//     Mu0E = 424.22 / 0.75 = 565.63 < M = 600: strengthening needed
//   gamma_Ra M = 450.00; R = (450 - 424.22) / 424.22 = 6.1 %
//   h0 = 700 - 30 = 670; A = 0.5 x 14.3 x 600 = 4290; B = -14.3 x 600 x 670
//     = -5748600; C = 450e6 - 360 x 402 x 630 + 360 x 1964 x 30 = 380037600
//   x1 = (5748600 - 5150233) / 8580 = 69.7 < 2a': the larger root 1270 > h,
//     so x = 69.7 <= h'f (first type), raised to 2a' = 80; xi = 80/670 = 0.119
//   rho_te = 1964 / (0.5 x 250 x 700) = 0.022446 -> alpha_sp = 1.15 + 0.05 x
//     0.2446 = 1.1622 (to four places); eps0 = 1.1622 x 100e6 / (2e5 x 1964
//     x 640) = 116.22e6 / 251392e6 = 0.00046231
//   psi from the angles' depth h - a_a = 670 (not h0 = h - a):
//     (0.00264 x 670 / 80 - 0.0033 - 0.00046231) / (305 / 206000)
//     = (0.0221100 - 0.0037623) / 0.00148058 = 12.392 -> 1
//   x < 2a' with A's0: moments about the compression bars; gamma_Ra acts on
//   M alone (gamma_Ra M <= Mu, GB50011-2010 5.4.2), the angles at their
//   full strength:
//     Asp = (450e6 - 360 x 1964 x 600) / (1 x 305 x (700 - 30 - 40))
//         = 25776000 / 192150 = 134.1 mm2
TEST(Type405, SeismicTeeWithAnglesAndCompressionBars) {
  Session s;
  Beam x;
  x.b = 250, x.h = 700, x.bf = 600, x.hf = 100, x.a = 60, x.ap = 40, x.As0p = 402, x.As0 = 1964;
  x.steel = 2, x.aa = 30, x.M0k = 100, x.M = 600, x.seismic = true, x.labc = 3;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  424.22/0.7500=  565.63kN·m",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      450.00-   424.22)/   424.22}×100%=    6.1%",
      " A=  4290.0, B=  -5748600.0, C=    380037600., x=    69.7mm",
      " x≤h\"f, 属于第一类T形截面",
      " εsp0=αsp×M0k/(Es×As0×h0)=0.00046231",
      " ψsp=(0.8×0.0033×(h-aa)/x-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 670.0/   80.00-0.0033-0.00046231)/(305./ "
      "206000.)=  12.392",
      " ψsp>1, 取ψsp=1",
      " Asp=[M-Fy0×As0×(h01-a\")-Fsp×A\"sp×a\"]/[ψsp×Fsp×(h-aa-a\")]=  134.1mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Mu0=424.2kN·m,提高  6.1%,受拉钢板或角钢Asp=134.1mm^2");
  expect_in_order(s.book("L1", 405), {
      R"(\hspace{4em}\=\ 抗震设计,\ C类建筑,\ 后续使用所限50年,\ $\gamma_{Ra}=\gamma_{RE}=0.75$\\)",
      R"(抗震设计,\ 以下的$M$代表的是$\gamma_{Ra}M=0.7500\times  600.00=  450.00kN\bullet m$\\[9pt])",
      R"($h_a=h-a_a= 700- 30= 670mm$\\[9pt])",
      R"($\gamma_{Ra}M=\alpha_1f_{c0}b^,_fx(h_a-0.5x)+f^,_{y0}A^,_{s0}(h_a-a^,)+f^,_{sp}A^,_{sp}h_a-f_{y0}A_{s0}(a-a_a)$\\[9pt])",
      R"($x<2a^,$取$x=2a^,= 80mm$\\[5pt])",
      R"($\rho_{te}=\frac{A_{s0}}{0.5bh}=\frac{ 1964.0}{0.5\times 250\times 700}=0.022446$,\ 查GB50367-2013表9.2.9，得$\alpha_{sp}=1.1622$\\[9pt])",
      R"(\indent$=\frac{1.1622\times 100.00\times10^6}{ 200000.\times 1964.0\times 640}=   4.6231\times10^{-4}$\\[9pt])",
      R"($\psi_{sp}=\frac{0.8\epsilon_{cu}h_a/x-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])",
      R"(\indent$=\frac{0.8\times0.0033\times 670.0/   80.00-0.0033-   4.6231\times10^{-4}}{305./ 206000.}= 12.3922$\\[9pt])",
      R"(对受压钢筋合力点起矩，得：\\[5pt])",
  });
  expect_typesets(s, "L1");
}

// A T beam whose compression zone goes below the flange, with angles a_a =
// 20 above the soffit: the flange's arm is taken from the angles as the
// web's is, h - a_a - h'f/2 = 550 (not h - h'f/2 = 570).
// 200 x 600, b'f 500, h'f 60, a 40, As0 1964 (C30, HRB400), Q235, M 400.
//   Existing: x = (360 x 1964 - 14.3 x 300 x 60) / (14.3 x 200) = 157.2;
//     Mu0 = 2860 x 157.2 x (560 - 78.6) + 257400 x 530 = 352.87 kN*m
//   h0 = 580: A = 3575, B = -4147000, C = 400e6 + 360 x 1964 x 20 = 414140800,
//     x = 110.4 > h'f: second type
//   A = 1430, B = -1658800, C = 414140800 - 14.3 x 300 x 60 x 550 = 272570800
//     x = (1658800 - sqrt(1658800^2 - 4 x 1430 x 272570800)) / 2860 = 198.2
//   xi = 198.2 / 580 = 0.342
//   Asp = (14.3 x 200 x 198.17 + 257400 - 360 x 1964) / 215 = 544.8 mm2
TEST(Type405, SecondTypeTeeWithAnglesTakesTheFlangeArmFromTheAngles) {
  Session s;
  Beam x;
  x.b = 200, x.h = 600, x.bf = 500, x.hf = 60, x.a = 40, x.As0 = 1964, x.aa = 20, x.M = 400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " A=  3575.0, B=  -4147000.0, C=    414140800., x=   110.4mm",
      " x>h\"f, 属于第二类T形截面",
      " A=  1430.0, B=  -1658800.0, C=    272570816., x=   198.2mm",
      " Asp=(α1×fc0×b×x+α1×fc0×(b\"f-b)×h\"f-fy0×As0+f\"y0×A\"s0+f\"sp×A\"sp)/(ψsp×Fsp)",
  });
  EXPECT_EQ(r.statuses().back(), "Mu0=352.9kN·m,提高 13.4%,受拉钢板或角钢Asp=544.8mm^2");
  expect_in_order(s.book("L1", 405), {
      R"($M=\alpha_1f_{c0}bx(h_a-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f(h_a-h^,_f/2)$\\[9pt])",
      R"($ 400.00\times10^6=1.00\times14.3\times 200x( 580-0.5x)+1.00\times14.3\times 300\times  60\times( 580-  60/2)+0-360.\times 1964.0\times  20$\\[9pt])",
      R"(\indent$= 544.83mm^2$\\[9pt])",
  });
  expect_typesets(s, "L1");
}

// Each stop of the design ends with its reason in the result file, the book
// and the status line (the beam of StaticPlateOnARectangle, Mu0 = 257.63).
//   M0k 260 > Mu0; M 250 <= Mu0; M 370: R = 43.6 % > 40 %;
//   M 360.75: x0 = 530280 / 3575 = 148.330, Mu0 = 530280 x (560 - 74.165)
//     = 257.629 kN*m, 1.4 Mu0 = 360.680 < M: refused as the check would cap
//     the capacity at 360.68 < M; R = 103.121 / 257.629 = 40.027 %, which
//     reads 40.0 to one decimal and is printed 40.03;
//   As0 2945: the existing x = 296.6 is held at 0.518 x 560 = 289.9,
//     Mu0 = 430.1 kN*m; M 500 gives x = 362.2, xi = 0.647 > 0.44.
TEST(Type405, StopsWriteTheirReason) {
  struct Case {
    double M0k, M, As0;
    const char* status;
    const char* result;
  };
  const Case cases[] = {
      {260.0, 300.0, 1473.0, "M0k=260.00kN·m不得大于Mu0=257.63kN·m！",
       " 加固前原作用弯矩标准值: M0= 260.00kN·m不得大于梁原有承载力Mu0= 257.63kN·m"},
      {0.0, 250.0, 1473.0, "原梁能承担弯矩 Mu0=257.6kN·m>作用弯矩，不必加固！",
       " 原梁能承担弯矩 Mu0=    257.6kN·m>作用弯矩，不必加固！"},
      {0.0, 370.0, 1473.0, "弯矩提高系数  43.6%>40%, 不符合粘钢板加固梁条件！",
       " 弯矩提高系数  43.6%>40%, 不符合粘钢板加固梁条件！"},
      {0.0, 360.75, 1473.0, "弯矩提高系数 40.03%>40%, 不符合粘钢板加固梁条件！",
       " 弯矩提高系数 40.03%>40%, 不符合粘钢板加固梁条件！"},
      {0.0, 500.0, 2945.0, "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。",
       " ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。"},
  };
  for (const Case& c : cases) {
    Session s;
    Beam x;
    x.M0k = c.M0k, x.M = c.M, x.As0 = c.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status);
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.result);
    EXPECT_EQ(lines_of(s.book("L1", 405)).back(), R"(\end{document})");
    expect_typesets(s, "L1");
  }
}

// A design that sizes the plate before its thickness is chosen names the
// band its strength holds for and gives the next band's area. Beam 300 x
// 700, a 45, a' 40, C30, HRB400 As0 1964, A's0 402, M0k 150, M 520 kN m, a
// Q235 plate on the soffit:
//   t <= 16 (f 215): x = 173.4 from the moments, psi_sp > 1 -> 1:
//     Asp = (14.3 x 300 x 173.43 - 360 x 1964 + 360 x 402)/215 = 845.2 mm2;
//   16 < t <= 40 (f 205, GB50017-2017 table 4.4.1), the same x and psi 1:
//     Asp = 181714/205 = 845.2 x 215/205 = 886.4 mm2.
// 406 on an 18 mm plate of 887 mm2 (f 205): x0 = (205 x 887 + 360 x 1964
// - 360 x 402)/4290 = 173.5 mm, Mu = 520.07 >= 520 kN m (the 845.2 of the
// thin band gave 515.63).
TEST(Type405, AreaNamesItsBandAndGivesTheNextBandsArea) {
  Session s;
  const Outcome r = s.run_script(
      "date 2025 1 19\nopen 405\nset 1029 P5D\nset 1089 300\nset 1119 700\nset 1042 45\nset 1059 0\nset 1090 0\n"
      "set 1057 40\nchoose 1035 18\nchoose 1036 4\nset 1007 1964\nset 1015 402\nset 1017 150\nset 1019 520\n"
      "choose 1037 1\nset 1021 0\nset 1086 0\npress 1113\npress 1105\n"
      "open 406\nset 1029 P6R18\nset 1089 300\nset 1119 700\nset 1042 45\nset 1059 0\nset 1090 0\nset 1057 40\n"
      "choose 1035 18\nchoose 1036 4\nset 1007 1964\nset 1015 402\nset 1017 150\nset 1019 887\nchoose 1037 1\n"
      "set 1021 0\nset 1086 0\nset 1120 18\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积  886.4mm^2",
      " Mu0=  420.5kN·m,提高 23.7%,受拉钢板或角钢Asp=  845.2mm^2",
  });
  expect_in_order(s.book("P5D", 405), {
      R"(\hspace{2em}3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm),\ 考虑二次受力影响\\)",
      R"(钢材厚$16<t\leq40$mm(Q235,\ $f=205N/mm^2$)时所需$A_{sp}=  886.4mm^2$\\[9pt])",
  });
  expect_typesets(s, "P5D");
  EXPECT_EQ(r.statuses().back(), "x=173.5mm,弯矩提高=23.7%, Mu=520.07kN·m,Lsp≥ 5360.8mm");
}

// Every strength, factor and depth the bonded-steel flexure lines substitute
// is stated under the name the formulas use before its first use, in the
// book and in the result file (405, 406 and 413 on the beam of
// StaticPlateOnARectangle, 416 on its first opening's slab):
//   C30: f_c0 = 14.3, alpha_1 = alpha_10 = 1.00 (GB50010-2010 6.2.6),
//   eps_cu = 0.0033; HRB400 f_y0 = f'_y0 = 360, HPB300 270; Q235 t <= 16
//   f_sp = f'_sp = 215 (GB50017-2017 table 4.4.1), E_sp = 206000;
//   h0 = h - a = 600 - 40 = 560 (416: 180 - 20 = 160).
TEST(Type405, BondedSteelFlexureStatesWhatItsFormulasSubstitute) {
  struct Row {
    int code;
    const char* fy;    // the bars' strength as printed
    const char* depth;  // h, a and h0 as printed
    const char* as0;   // As0 as printed
  };
  for (const Row& row : {Row{405, "360.", " 600- 40= 560", " 1473.0"}, Row{406, "360.", " 600- 40= 560", " 1473.0"},
                         Row{413, "360.", " 600- 40= 560", " 1473.0"}, Row{416, "270.", " 180- 20= 160", "  400.0"}}) {
    SCOPED_TRACE(row.code);
    Session s;
    Outcome r;
    if (row.code == 416) {
      s.open(416);
      enter(s, Slab{});
      s.set(1029, "L1").calculate();
      r = s.run();
    } else {
      Beam x;
      if (row.code == 406) x.Aspp = 0, x.M = 500;
      s.open(row.code);
      enter(s, row.code, x);
      s.calculate();
      r = s.run();
    }
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string fy = row.fy;
    expect_in_order(s.book("L1", row.code), {
        R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$\\)",
        R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=)" + fy + R"(N/mm^2$,\ $f^,_{y0}=)" + fy + R"(N/mm^2$\\)",
        R"(\hspace{2em}4、混凝土受压区等效矩形应力图系数$\alpha_1=1.00$,\ $\alpha_{10}=1.00$\\)",
        R"(\hspace{2em}5、钢材弹性模量$E_{sp}=206000N/mm^2$,\ 混凝土极限压应变$\epsilon_{cu}=0.0033$\\)",
        std::string(R"(原梁截面有效高度$h_0=h-a=)") + row.depth + R"(mm$,\ $h_{01}=h_0=)" +
            std::string(row.depth).substr(std::string(row.depth).rfind('=') + 1) + R"(mm$\\[9pt])",
        row.code == 416 ? R"($M_{u0}=\alpha_1f_{c0}b^,_fx_0(h_0-x_0/2)+f^,_{y0}A^,_{s0}(h_0-a^,)$\\[9pt])"
                        : row.code == 405 ? R"($M_{u0}=\alpha_{10}f_{c0}bx_0(h_0-0.5x_0)+f^,_{y0}A^,_{s0}(h_0-a^,)$\\[9pt])"
                                          : R"($M_{u0}=\alpha_{10}f_{c0}bx_{01}(h_0-0.5x_{01})+f^,_{y0}A^,_{s0}(h_0-a^,)$\\[9pt])",
    });
    const char* file = row.code == 405 ? kResult
                       : row.code == 406 ? "粘钢板受弯梁复核.OUT"
                       : row.code == 413 ? "粘角钢受弯梁复核.OUT"
                                         : "圆孔楼板粘钢加固.OUT";
    expect_in_order(s.file(file), {
        " α1=1.00; α10=1.00; Fc0=14.3; Fy0=" + fy + "; F\"y0=" + fy + "MPa; As0=" + row.as0 + "; A\"s0=    0.0mm^2",
        " Fsp=215.; F\"sp=215.; Esp=206000MPa; εcu=0.0033",
        row.code == 416 ? " Mu0=α1×Fc0×b\"f×x0×(h0-0.5x0)+F\"y0×A\"s0×(h0-a\")"
        : row.code == 405 ? " Mu0=α1×Fc0×b×x0(h0-x0/2)+Fy0×A\"s0×(h0-a\")" : " Mu0=α1×Fc0×b×x01(h0-x01/2)+Fy0×A\"s0×(h0-a\")",
    });
  }
}
