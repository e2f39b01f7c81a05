// Type 514 end to end: the check of an eccentrically loaded circular column
// wrapped with fibre sheet (dialog 158; GB50010-2010 Appendix E and 6.2.4,
// GB50608-2020 5.4). Each case enters the column, presses "确定", and
// compares the result file, the status line and key book lines with values
// worked out by hand; every book typesets.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "纤维加固偏压圆柱.OUT";

// D 500, a 40, lc 4000, C30 (fc 14.3, fck 20.1), HRB400 (fy 360), As 3000,
// CFS2500 (ffk 2500, Ef 210000) of 0.334 mm indoors, N 3000 kN, Mm 200 kN*m;
// the rest is each case's.
const char* const kColumn =
    "set 1029 Y514\nset 1042 500\nset 1057 40\nset 1059 4000\nchoose 1035 14\nchoose 1036 4\n"
    "set 1015 3000\nset 1019 200\nset 1017 3000\nchoose 1037 1\nset 1007 0.334\nchoose 1039 1\n";

Outcome calculate(Session& s, const std::string& change) {
  s.open(514).script(kColumn).script(change).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Y514", 514);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// The existing column falls short and so does the wrapped one.
//   Existing (E.0.4): A = 0.7854 x 500^2 = 196350, P = 14.3 A = 2807805,
//     Q = 360 x 3000 = 1080000; N(0.625) = 0.7375402 P + 0.625 Q = 2745.87 kN < 3000: alpha in [0.625, 1] halved to 0.6707;
//     M = (0.667 P x 250 x 0.860^3 + Q x 210 x 0.860)/3.1416 = 156.73 kN*m, emax = 52.24
//   e2 = 200e3/3000 = 66.7; ea = 20; zeta_c = 0.5 x 14.3 x 196350/3e6 = 0.468
//   eta_ns = 1 + 8^2 x 0.468 x 460/(1300 x 86.7) = 1.122
//   e2max = (52.2 - 20)/1.122 = 28.7; M2max = 3e6 x 28.73 = 86.19 < 200: strengthen
//   l0/D = 8.00 <= [l0/h] = 12.5 - 375 x 0.005952 = 10.27
//   beta_j = 210000 x 0.334/(20.1 x 250) = 13.958; eps_ru = 0.004252
//   fcc = 14.3 + 3.5 x 280.56 x (1 - 0.4657) x 0.004252 = 16.5308, printed as
//   it is taken in every line that uses it
//     Nr at alpha 0.6707 (1 - sin(2 pi alpha)/(2 pi alpha) = 1.20844):
//     3000015 N, 0.6707 x 14.3 x 1.20844 x 0.46 = 5.3 N above what the
//     area 0.25 x 3.1415926 x 500^2 = 196349.54 gave (3000010)
//   Wrapped: P = 16.53 x 196350 = 3245816; N(0.75) = 0.90915 P + 0.8125 Q > 3e6:
//     alpha halved in [0.1, 0.75] to 0.6369 (Nr 3000015 N, 0.6369 x 16.5308
//     x 1.18919 x 0.47 = 5.9 N above the area 196349.53 of 3.1415925); alpha_c = 0.671, alpha_t =
//     1.125 - 1.5 x 0.6369 = 0.1697 (to four places: a unit of alpha_t moves
//     sin(pi alpha_t) by pi cos(pi alpha_t) = 2.70, and "0.170" gives
//     sin(0.5341) = 0.5090 where 0.5083 is printed; sin(pi 0.1697) = 0.5082);
//     M = [0.667 P x 250 x 0.909^3 + 210 Q (0.859 + 0.508)]/pi = 228.11, emax = 76.0
//   [l0/h]2 = 14.3 x 5/(16.53 x (1 + 30 x 0.005952)) = 3.67 < 8: eta by 5.4.14
//   zeta1 = 0.8 x 16.53 x 196350/3e6 = 0.866; zeta2 = 1.2776 - 0.03551 x 8 = 0.993
//   eps_ccu = 0.0033 + 0.6 x 13.958^0.8 x 0.004252^1.45 = 0.005101
//   eta = 1 + (0.0063763 + 0.0017)/(8.3 x 86.67) x 460 x 64 x 0.866 x 0.993 = 1.284,
//   e2max from its line's numbers, eta in F5.3, taken as printed:
//   (76.04 - 20.00)/1.284 = 43.645, 43.64 (0.1 %: two places);
//   M2max = 3e6 x 43.64 = 130.92 < 200 (43.63 and 130.90 had been printed
//   from emax and eta in full, 76.035/1.2842, under a line giving 43.64)
//   Out of plane: phi(l0/d = 8) = 1 - 0.02/1.5 = 0.98667, worked with as printed, 0.9866;
//     Nu = 0.9 x 0.9866 x (16.5308 x 196350 + 360 x 3000) = 0.88794 x 4325823 = 3841.07 kN >= 3000
//   The out-of-plane line holds, the in-plane verdict fails: the last line
//   says both, the failing verdict last.
TEST(Type514, WrapFallsShort) {
  Session s;
  Outcome r = calculate(s, "");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " CC= 30.0MPa, Fy= 360 N/mm^2\n"
            " 碳纤维布高强型:CFS2500, 抗拉强度标准值Ffk=2500.MPa, Ef=210000.MPa\n"
            " 非抗震设计\n"
            " 轴向压力N=  3000.00kN, 柱端弯矩Mm=   200.00kN·m\n"
            " 截面直径D=  500mm\n"
            " A=0.25πD^2=0.25×3.1416×  500^2=     196350.mm^2\n"
            " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2745.87kN＜N\n"
            " 迭代至抗力与作用力相差不到200N, α= 0.6707\n"
            " 求解得α=    0.6707, Nr=    3000015.N\n"
            " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π\n"
            " =(0.667×1.00×14.30×     196350.× 250× 0.8596^3+ 360.×   3000.0× 210× 0.8596)/3.1416\n"
            " M=      156.73kN·m\n"
            " α=0.6707\n"
            " ea=max(D/30, 20)=   20.0mm\n"
            " ζc=0.5×Fc×A/N=   0.468\n"
            " h0/[1300×(e2+ea)]= 460./[1300×(    66.67+ 20.00)]=0.00408\n"
            " M2max＜M, 原柱承担力不足，需要加固！\n"
            " 加固计算（加固后重新计算）：\n"
            " 柱长细比, Lo/h=  4000/  500=  8.00\n"
            " εru,k=0.5Ffk/Ef=0.5× 2500./  210000.= 0.005952\n"
            " 允许的柱长细比, [Lo/h]=12.5-375×εru,k=12.5-375× 0.005952= 10.27\n"
            " L0/h≤[L0/h], 柱长细比≤允许的柱长细比, 可以用此法加固！\n"
            " 几何参数R=D/2=  500/2=  250.mm\n"
            " 约束刚度参数：Tf=0.334mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.334/( 20.1× 250.)=   13.958\n"
            " γf=1.4, γe=1.0, εru=εru,k/(γf×γe)= 0.005952/(1.4×1.0)= 0.004252\n"
            " 复材约束混凝土的轴心抗压强度设计值\n"
            " Fcc=14.3+3.5×  210000.× 0.334×( 1.000-6.5/13.958)× 0.004252/ 250.=16.5308MPa\n"
            " Fcc≤1.75Fc, 满足GB50608-2020第5.4.4条要求。\n"
            " A=0.25πD^2=0.25×3.1416×  500^2=     196350.mm^2\n"
            " 迭代至抗力与作用力相差不到200N, α= 0.6369\n"
            " 求解得α=    0.6369, Nr=    3000015.N\n"
            " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(παc)+sin(παt)]/π\n"
            " =(0.667×1.00×16.5308×     196350.× 250× 0.9090^3+ 360.×   3000.0× 210×[ 0.8590+( 0.5083)])/3.1416\n"
            " M=      228.11kN·m\n"
            " α=0.6369\n"
            " emax=M/N=      228.11×10^6/    3000000.=    76.04mm\n"
            " ζ1=0.8×Fcc×A/N=0.8×16.5308×   196350.0/   3000000.0=  0.866\n"
            " ζ2=(1.15+30εru)-(0.01+6εru)L0/h=  0.993\n"
            " 由式(5.4.6-1), εccu=0.0033+0.6ksε×βj^0.8×εru^1.45= 0.005101\n"
            " η=1+{1.25×εccu+0.0017}/{8.3ei}×H0×(L0/h)^2×ζ1×ζ2= 1.284\n"
            " 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(     76.04- 20.00)/1.284=     43.64mm\n"
            " 加固后柱端能承担的最大弯矩M2max=N×e2max=   3000000.0×     43.64=   130.92kN·m\n"
            " M2max＜M, 加固后柱承担力不足，需继续加固！\n"
            " 平面外按轴心受压柱承载力复核\n"
            " N=0.9φ[Fcc×Ac+Fy×As]\n"
            "  =0.9×0.9866×(16.5308×     196350.+360.×   3000.0)=    3841.07kN\n"
            " 平面外轴心受压承载力Nu≥N满足要求，但平面内加固后柱承担力不足，需继续加固！\n");
  EXPECT_EQ(r.statuses().back(), "M2max=130.92kN·m＜M, 加固后柱承担力不足！");
  expect_in_order(s.book("Y514", 514), {
      R"(\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\)",
      R"(\hspace{2em}2、纵筋抗拉强度设计值$f_y=360.N/mm^2$\\)",
      // (the existing section's lines name D_1, f_c1, f_y1; D = 500 mm, a = 40:
      // r = 250, r_s = 210, h0 = 460)
      R"(原柱：$D_1=D=  500mm,\ f_{c1}=f_c=14.3N/mm^2,\ f_{y1}=f_y=360.N/mm^2$\\[9pt])",
      R"($h=D=  500mm,\ h_0=h-a=  460mm$\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(     66.7+  20.0)/ 460}(\frac{   4000}{ 500})^2\times0.468=1.122$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   3000000.0\times     28.73=    86.19kN\bullet m$\\[9pt])",
      R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！\\[9pt])",
      R"($l_0=l_c=  4000mm$\\[9pt])",
      R"($f_{cc}=14.3+3.5\times\frac{  210000.\times 0.334}{ 250.}( 1.000-\frac{6.5}{13.958})\times 0.004252=16.5308MPa$\\[9pt])",
      R"($\pi\alpha= 2.001,\ sin\pi\alpha= 0.9090,\ \alpha_t=1.125-1.5\alpha= 0.1697,\ sin\pi\alpha_t= 0.5083$\\[9pt])",
      R"($\alpha_1=1.00,\ r=D/2= 250mm,\ r_s=r-a= 210mm$\\[9pt])",
      // (each symbol the lines substitute stated first: e_1 held at e_2 =
      // 200e3/3000 = 66.7, e_i = 66.7 + 20.0 = 86.7, phi by l0/D = 4000/500
      // = 8.00, the bars all of them in compression)
      R"(偏安全取$e_1=e_2=     66.7mm$\\[9pt])",
      R"($[l_0/h]=\frac{f_c[5+15(e_2-e_1)/h]}{f_{cc}(1+30\epsilon_{ru,k})}=\frac{ 14.3\times[5+15\times0/  500]}{16.5308\times(1+30\times 0.005952)}=   3.67$\\[9pt])",
      R"($l_0/h=  8.00>[l_0/h]$,\ 按GB50608-2020第5.4.14条计算$\eta$\\[9pt])",
      R"($e_i=e_2+e_a=     66.7+  20.0=   86.7mm$\\[9pt])",
      R"($l_0/D=  8.00,\ \varphi=0.9866,\ f^,_y=f_y=360.N/mm^2,\ A^,_s=A_s=   3000.0mm^2$\\[9pt])",
      R"($N_u=0.9\varphi(f_{cc}A+f^,_yA^,_s)=0.9\times0.9866\times(16.5308\times  196350.+360.\times      3000.0)=    3841.07\ kN$\\[9pt])",
      R"(平面外轴心受压承载力$N_u\geq N$满足要求，但平面内加固后柱承担力不足，需继续加固！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Seismic, Mm 140: n = 3e6/(14.3 x 196350) = 1.07 >= 0.15, gamma_RE 0.80.
// gamma_RE S <= R (GB50011-2010 5.4.2): N and Mm times 0.80 together, 2400
// kN and 112 kN m, then the static check:
//   the existing circle at 2400 kN: alpha = 0.58318 (to five places: alpha_t1
//   = 1.25 - 2 alpha = 0.0836 is printed to four for its sine, and a half unit
//   of alpha's fourth place moves it by 1e-4, more than a fifth of 0.5 % of
//   it), M = 222.85 kN m, emax = 92.9
//   e2 = 112e3 / 2400 = 46.7; zeta_c = 0.5 x 14.3 x 196350 / 2.4e6 = 0.585
//   eta_ns = 1 + 64 x 0.585 x 460 / (1300 x 66.67) = 1.199
//   e2max = (92.9 - 20.0) / 1.199 = 60.801, 60.8; M2max = 2400 x 60.8 = 145.92 >= 112:
//   the existing column suffices (at 3000 kN with 112 kN m it fell short).
TEST(Type514, SeismicExistingColumnSuffices) {
  Session s;
  Outcome r = calculate(s, "set 1019 140\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计",
      " 轴向压力N=  3000.00kN, 柱端弯矩Mm=   140.00kN·m",
      " 抗震设计, n=N/(Fc×A)=1.068≥0.15, γRE=0.80",
      " 抗震设计, 按γRE·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRE: 取N=γRE×N=0.8000×  3000.00=  2400.00kN",
      " 取Mm=γRE×Mm=0.8000×   140.00=   112.00kN·m",
      " 迭代至抗力与作用力  2400.00kN相差不到200N, α= 0.58318",
      " M2max≥M, 原柱承担力足够，不需要加固！",
  });
  EXPECT_EQ(r.statuses().back(), "M2max≥M, 原柱承担力足够，不需要加固！");
  expect_in_order(s.book("Y514", 514), {
      R"($e_2=M_m/N=   112.00\times10^3/  2400.00=     46.7mm$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2400000.0\times     60.8=   145.92kN\bullet m$\\[9pt])",
  });
  expect_typesets(s);
}

// N 3900: the existing section cannot carry N even wholly compressed
// (N(1) = P + Q = 3887.80 kN), so it carries no end moment: no negative
// capacity is worked out from emax = 0 and the column is strengthened. Out
// of plane Nu = 3841.07 kN < 3900: the status says so, as plain text.
TEST(Type514, ExistingSectionTooSmall) {
  Session s;
  Outcome r = calculate(s, "set 1015 3900\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 圆柱截面太小，承载力不足！",
      " M2max＜M, 原柱承担力不足，需要加固！",
      " 平面外轴心受压承载力Nu＜N不满足要求！",
  });
  const std::string book = s.book("Y514", 514);
  EXPECT_EQ(book.find("原柱端能承担的最大偏心距"), std::string::npos) << book;
  EXPECT_EQ(r.statuses().back(), "平面外轴心受压承载力Nu＜N不满足要求！");
  expect_typesets(s);
}

// A weak wrap, tf 0.1: beta_j = 210000 x 0.1/(20.1 x 250) = 4.179 < 6.5,
// fcc = 14.3 + 3.5 x 84 x (1 - 1.5554) x 0.004252 = 13.6058 < fc. The check
// runs on with fcc to the verdict, and the weak wrap's message ends it in
// place of the out-of-plane check.
//   Wrapped: P = 13.606 x 196350 = 2671500; N(alpha) = alpha P (1 - sin
//     2 pi alpha/(2 pi alpha)) + (2.75 alpha - 1.25) Q = 3e6 at alpha = 0.6995,
//     alpha_c = 1.25 alpha - 0.125 = 0.749, alpha_t = 1.125 - 1.5 alpha = 0.076;
//     M = [0.667 P x 250 x 0.810^3 + 210 Q (0.709 + 0.236)]/pi = 143.5 kN*m,
//     emax = 47.85; sin pi alpha_t = sin(pi x 0.075816) = 0.23593 to five
//     places (at four, half a unit is 0.021 % of it, beyond the 0.02 % a
//     sine is printed to)
//   zeta1 = 0.8 x 13.606 x 196350/3e6 = 0.712; zeta2 = 0.993;
//   eps_ccu = 0.0033 + 0.6 x 4.179^0.8 x 0.004252^1.45 = 0.003986
//   eta = 1 + (0.0049827 + 0.0017)/(8.3 x 86.67) x 460 x 64 x 0.712 x 0.993 = 1.194;
//   with zeta1 = 0.71240 and zeta2 = 1.27756 - 0.035512 x 8 = 0.99346 in
//   full, 1.19356, F5.3 1.194 where it divides e2max as everywhere:
//   e2max = (47.85 - 20.00)/1.194 = 23.325, 23.32 as printed; M2max = 3e6 x
//   23.32 = 69.96 < 200
TEST(Type514, WeakWrapRunsToTheVerdict) {
  Session s;
  Outcome r = calculate(s, "set 1007 0.1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 约束刚度参数：Tf=0.100mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.100/( 20.1× 250.)=    4.179",
      " Fcc=14.3+3.5×  210000.× 0.100×( 1.000-6.5/ 4.179)× 0.004252/ 250.=13.6058MPa",
      " =(0.667×1.00×13.6058×     196350.× 250× 0.8100^3+ 360.×   3000.0× 210×[ 0.7086+( 0.23593)])/3.1416",
      " ζ1=0.8×Fcc×A/N=0.8×13.6058×   196350.0/   3000000.0=  0.712",
      " 由式(5.4.6-1), εccu=0.0033+0.6ksε×βj^0.8×εru^1.45= 0.003986",
      " η=1+{1.25×εccu+0.0017}/{8.3ei}×H0×(L0/h)^2×ζ1×ζ2= 1.194",
      " 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(     47.85- 20.00)/1.194=     23.32mm",
      " 加固后柱端能承担的最大弯矩M2max=N×e2max=   3000000.0×     23.32=    69.96kN·m",
      " M2max＜M, 加固后柱承担力不足，需继续加固！",
  });
  EXPECT_EQ(qov::e2e::lines_of(result).back(), " Fcc＜Fc, 纤维约束太弱，没有效果。");
  EXPECT_EQ(result.find("平面外按轴心受压柱承载力复核"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Fcc＜Fc, 纤维约束太弱，没有效果。");
  expect_in_order(s.book("Y514", 514), {
      R"($M_{2max}< M$,\ 加固后柱承担力不足，需继续加固！\\[9pt])",
      R"($f_{cc}< f_c$,\ 纤维约束太弱，没有效果。\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The slenderness factor zeta2 = (1.15 + 30 eps_ru) - (0.01 + 6 eps_ru)
// l0/h of GB50608-2020 (5.4.14) falls with l0/h, but no accepted column
// takes it to zero: the wrap is refused above [l0/h] = 12.5 - 375 eps_ru,k
// and eps_ru <= eps_ru,k / 1.4, so eps_ru <= (12.5 - l0/h) / 525, and
//   zeta2 >= 1.15 - 0.01 r - (6 r - 30)(12.5 - r) / 525 (r = l0/h > 5),
// least at r = 9.19: 1.0581 - 0.1585 = 0.90 (above 1.1 for r <= 5). And
// (l0/h)^2 zeta2 rises up to r = 2 (1.15 + 30 eps) / [3 (0.01 + 6 eps)],
// beyond [l0/h] for every eps_ru (the quadratic 1.925 - 149.25 eps + 9450
// eps^2 has no root), so eta rises and the capacity falls with the length
// up to the refusal. The column of WrapFallsShort (eps_ru 0.004252,
// [l0/h] = 10.27, emax = 76.04, e_i = 86.67, zeta1 0.866, eps_ccu 0.005101,
// (1.25 eps_ccu + 0.0017) h0 / (8.3 e_i) = 0.0080763 x 460 / 719.36 =
// 0.0051644):
//   lc 4000, r 8.0: zeta2 = 1.27756 - 0.035512 x 8 = 0.993, eta 1.284, M2max 130.92
//   lc 4600, r 9.2: zeta2 = 0.951, eta = 1 + 0.0051644 x 84.64 x 0.866 x 0.951
//     = 1.360, e2max = 56.04 / 1.360 = 41.206, 41.21, M2max 3e6 x 41.21 = 123.63
//   lc 5100, r 10.2: zeta2 = 1.27756 - 0.36222 = 0.915, eta = 1 + 0.0051644 x
//     104.04 x 0.866 x 0.915 = 1.426, e2max = 56.04 / 1.426 = 39.299, 39.30,
//     M2max 3e6 x 39.30 = 117.90
//   lc 5200, r 10.4 > 10.27: refused.
TEST(Type514, CapacityFallsWithTheSlendernessUpToTheLimit) {
  struct Row {
    int lc;
    const char* zeta2;  // the result file's line, empty where refused
    const char* status;
  };
  const Row rows[] = {
      {4000, " ζ2=(1.15+30εru)-(0.01+6εru)L0/h=  0.993", "M2max=130.92kN·m＜M, 加固后柱承担力不足！"},
      {4600, " ζ2=(1.15+30εru)-(0.01+6εru)L0/h=  0.951", "M2max=123.63kN·m＜M, 加固后柱承担力不足！"},
      {5100, " ζ2=(1.15+30εru)-(0.01+6εru)L0/h=  0.915", "M2max=117.90kN·m＜M, 加固后柱承担力不足！"},
      {5200, "", "柱长细比＞允许的柱长细比, 不能用此法加固！"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lc);
    Session s;
    Outcome r = calculate(s, "set 1059 " + std::to_string(row.lc) + "\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(kResult);
    if (*row.zeta2) EXPECT_NE(result.find(std::string(row.zeta2) + "\n"), std::string::npos) << result;
    EXPECT_EQ(r.statuses().back(), row.status);
  }
}

namespace {

struct Case {
  const char* name;
  const char* change;
  const char* result;  // a line of the result file
  const char* status;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Type514Ends : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Type514Ends, ResultAndStatus) {
  const Case& c = GetParam();
  Session s;
  Outcome r = calculate(s, c.change);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(std::string(c.result) + "\n"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), c.status);
  expect_typesets(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type514Ends,
    ::testing::Values(
        // Mm 50: e2 = 16.7, eta_ns = 1.289, M2max = 3e6 x 25.01 = 75.04 >= 50.
        Case{"ExistingEnough", "set 1019 50\n", " M2max≥M, 原柱承担力足够，不需要加固！",
             "M2max≥M, 原柱承担力足够，不需要加固！"},
        // lc 5500: 11.00 > 10.27.
        Case{"TooSlender", "set 1059 5500\n", " L0/h＞[L0/h], 柱长细比＞允许的柱长细比, 不能用此法加固！",
             "柱长细比＞允许的柱长细比, 不能用此法加固！"},
        // tf 0.1: beta_j = 4.18 < 6.5, fcc = 14.3 + 3.5 x 84 x (1 - 1.556) x 0.004252 = 13.60 < fc.
        Case{"WeakWrap", "set 1007 0.1\n", " Fcc＜Fc, 纤维约束太弱，没有效果。", "Fcc＜Fc, 纤维约束太弱，没有效果。"},
        // HPB235 bars are 210 N/mm2 (GB50010-2010 4.2.3), not 300; Mm 300.
        //   Existing: alpha 0.7428, M = 86.73, emax = 28.91, eta_ns = 1.088, M2max = 24.56 < 300
        //   Wrapped: alpha 0.6699, M = 158.53, emax = 52.84, eta = 1.205, M2max = 3e6 x 27.25 = 81.75 < 300
        Case{"Grade235", "choose 1036 1\nset 1019 300\n", " CC= 30.0MPa, Fy= 210 N/mm^2",
             "M2max=81.75kN·m＜M, 加固后柱承担力不足！"},
        // N 1 kN with 0.1 mm2 of bars (Mm 50, e2 = 50 m, within what e_i
        // prints): the wrapped section's resistance at alpha = 0.1, 0.00645 P
        // - 0.975 Q = 20.90 kN, lies far above N, so the halving on [0.1, 0.75]
        // finds no alpha and stops at its bound.
        Case{"HalvingFindsNoAlpha", "set 1015 1\nset 1017 0.1\nset 1019 50\n",
             " 二分法迭代100次后抗力Nr=    20.90kN与作用力相差仍超过200N，求不出α，无法计算！",
             "二分法迭代求不出α，无法计算！"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Out of plane by GB50010-2010 6.2.15 with fcc: above 3 % of bars over A =
// 196349.5 (5890.5 mm2) the concrete is A - A's. D 500 as above, fcc 16.5308,
// phi(l0/d = 8) = 1 - 0.02 x 1/1.5 = 0.98667, worked with as printed, 0.9866,
// 0.9 phi = 0.88794; Mm 600 kN m, beyond the existing column, so that the
// wrap is checked.
//   (A worked as 0.25 x 3.1416 x 500^2 = 196350, as its line prints it)
//   As = 6000 (3.06 %): Nu = 0.88794 x [16.5308 x (196350 - 6000) + 360 x
//     6000] = 0.88794 x 5306638 = 4711.98 kN (4800.05 with the whole A)
//   As = 5800 (2.95 %), unchanged: Nu = 0.88794 x (16.5308 x 196350 + 360 x
//     5800) = 0.88794 x 5333823 = 4736.11 kN
TEST(Type514, OutOfPlaneNetOfBarsAboveThreePerCent) {
  const struct {
    const char* As;
    const char* ratio;  // nullptr: below 3 %
    const char* Nu;
  } rows[] = {
      {"6000", " 全部纵筋配筋率ρ=A\"s/A=6000.0/196350=3.06% 大于 3%, 截面积扣除钢筋面积再算",
       "  =0.9×0.9866×[16.5308×(     196350.-   6000.0)+360.×   6000.0]=    4711.98kN"},
      {"5800", nullptr, "  =0.9×0.9866×(16.5308×     196350.+360.×   5800.0)=    4736.11kN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.As);
    Session s;
    Outcome r = calculate(s, std::string("set 1019 600\nset 1017 ") + row.As + "\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    EXPECT_EQ(result.find("全部纵筋配筋率") != std::string::npos, row.ratio != nullptr) << result;
    if (row.ratio) expect_in_order(result, {row.ratio, " N=0.9φ[Fcc×(Ac-As)+Fy×As]"});
    expect_in_order(result, {" 平面外按轴心受压柱承载力复核", row.Nu});
    expect_typesets(s);
  }
}

// A column of D 600 (the rest as above): the circle is worked as its line
// prints it, 0.25 x 3.1416 x 600^2 = 0.7854 x 360000 = 282744 mm2 (not
// 282743.3 of a longer pi), and the lines after it take that area:
//   alpha1 A1 fc1 = 1.00 x 282744 x 14.3 = 4043239 N;
//   Nk(0.625) = 0.7375402 x 4043239 + 0.625 x 360 x 3000
//             = 2982051 + 675000 = 3657051 N = 3657.05 kN >= N = 3000 kN
//   (0.7375402 = 0.625 x (1 - sin(1.25 pi)/(1.25 pi)) = 0.625 x 1.1800643).
TEST(Type514, CircleAreaAsPrintedCarriesIntoTheTrialLine) {
  Session s;
  Outcome r = calculate(s, "set 1042 600\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A=0.25πD^2=0.25×3.1416×  600^2=     282744.mm^2",
      " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  3657.05kN≥N",
  });
  expect_in_order(s.book("Y514", 514), {
      R"($A_1=0.25\pi D_{1}^2=0.25\times3.1416\times  600^2=     282744.mm^2$\\[9pt])",
      R"($\alpha_1A_1f_{c1}= 1.00\times     282744.\times 14.3=    4043239.N$\\[9pt])",
  });
  expect_typesets(s);
}

// Grade-500 bars take fy = 435 in tension and f'y = 400 in compression
// (GB50010-2010 4.2.3) in both circular sections (E.0.4 for the existing
// one, GB50608-2020 5.4 for the wrapped one), each zone's bars at their own
// strength: all were taken at 435. The first column with HRB500 (As 3000,
// fc 14.3, P = 14.3 x 196350 = 2807805 N):
//   existing: N_k(0.625) = 0.7375 P + 0.625 x 400 x 3000 = 2820.87 kN < N,
//     so alpha > 0.625 (alpha_t 0): alpha (1 - sin 2 pi alpha/(2 pi alpha)) P
//     + alpha x 1200000 = 3e6 at alpha = 0.6559;
//     M = [0.667 x 14.3 x 196350 x 250 x 0.8824^3 + 400 x 3000 x 210 x 0.8824]/3.1416
//       = (321.69e6 + 222.36e6)/3.1416 = 173.16 kN*m; e_max 57.72;
//     e2max = (57.72 - 20)/1.122 = 33.62, M2max = 100.86 kN*m (113.09 at 435)
//   wrapped (fcc 16.5308): alpha 0.6321, alpha_c 0.665, alpha_t 0.1769;
//     M = (0.667 x 16.5308 x 196350 x 250 x 0.9151^3 + 400 x 3000 x 210 x 0.8685)/3.1416
//         + 435 x 3000 x 210 x 0.5275/3.1416 = 247.71 kN*m;
//     e2max = (82.57 - 20)/1.284 = 48.73, M2max = 146.19 kN*m (157.24 at 435)
TEST(Type514, GradeFiveHundredBarsTakeFyInTensionAndFpyInCompression) {
  Session s;
  Outcome r = calculate(s, "choose 1036 5\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Y514", 514);
  expect_in_order(book, {
      R"(受拉钢筋$f_{y1}= 435.N/mm^2$,\ 受压钢筋按GB50010-2010第4.2.3条$f^,_{y1}= 400.N/mm^2$\\[9pt])",
      R"(设$\alpha=0.625$,\ $\alpha_{t1}=0$,\ 则$N_k=\alpha\alpha_{11}f_{c1}A_1(1-{sin2\pi\alpha}/{2\pi\alpha})+\alpha f^,_{y1}A_{s1}=  2820.87kN<N$\\[9pt])",
      R"($=[0.667\times1.00\times14.30\times     196350.\times 250\times 0.8824^3+ 400.\times   3000.0\times 210\times 0.8824]/3.1416$\\[9pt])",
      R"($=      173.16kN\bullet m$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   3000000.0\times     33.62=   100.86kN\bullet m$\\[9pt])",
      R"(受拉钢筋$f_y= 435.N/mm^2$,\ 受压钢筋按GB50010-2010第4.2.3条$f^,_y= 400.N/mm^2$\\[9pt])",
      R"($M=\frac{2}{3}\alpha_1f_{cc}Ar\frac{sin^3\pi\alpha}{\pi}+f^,_yA_sr_s\frac{sin\pi\alpha_c}{\pi}+f_yA_sr_s\frac{sin\pi\alpha_t}{\pi}$\\[9pt])",
      R"($+ 435.\times   3000.0\times 210\times( 0.5275)/3.1416=      247.71kN\bullet m$\\[9pt])",
      R"(加固后柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   3000000.0\times     48.73=   146.19kN\bullet m$\\[9pt])",
  });
  int checked = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);
}
