// Type 120 end to end: an existing circular column under eccentric
// compression enlarged by a concentric ring of new concrete with new bars,
// dialog 159. Each case enters the column, presses "确定" and compares the
// result file, the status line and key book lines with values worked out by
// hand; every book is typeset.
//
// The column of the dialog's defaults with existing bars HRB335: D1 600 (a1
// 40) enlarged to D2 800 (a 45), lc 3000, existing C20 (fc1 9.6) with bars
// 335 (fy1 300) of As 2000, ring C25 (fc2 11.9, alpha12 1.0) with bars 335
// (fy2 300), static design. The bars' design strengths are those of
// GB50010-2010 table 4.2.3-1: HPB235 210, HPB300 270, HRB335 300.
//   A1 = 0.7854 x 600^2 = 282744, A2 = 3.1416 x (800^2 - 600^2)/4 = 219912
//   N1 = 9.6 x 282744 N / (9.6 x 282744 + 0.9 x 11.9 x 219912)
//      = N x 2714342 / 5069600 = 0.535416 N
// The existing circle's capacities (CCIRCFH, RCCPJDD) are the kernels' own.
// The existing circle's own check (CCIRCFH) takes the same A1 = 282744 as
// its line prints it: at its alpha 0.7753 (2 pi alpha = 4.8714, 1 -
// sin/x = 1.20258) the resistance is 0.7753 x 9.6 x 1.20258 = 8.951 N per
// mm2 of A1 above 0.25 x 3.1415926 x 600^2 = 282743.33: Nr 2999850 + 0.67 x
// 8.951 = 2999856.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "偏压圆柱增大设计.OUT";

// The defaults with existing bars HRB335 (item 3 of field 1036), with
// `change` (qov-script lines) on top, calculated.
Outcome calculate(Session& s, const char* name, const std::string& change) {
  s.open(120).set(1029, name).choose(1036, 3).script(change).calculate();
  return s.run();
}

void expect_typesets(const Session& s, const char* name) {
  auto tex = s.typeset(name, 120);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// N 3000, Mm 600, Mn 400: the existing circle alone carries 19.22 kN*m.
//   N1 = 1606.25, N2 = 1393.75; under N1 the circle carries 254.67 kN*m:
//   emax = 254.67e6 / 1606247 = 158.5, no second order (Mn/Mm 0.667, lc/i
//   20 <= 26, n 0.592): e2max = 158.5 - 20.0 = 138.5 as its line prints it,
//   M2max = 1606247 x 138.5 = 222.47 (222.54 from 138.547 in full, under a
//   line that gave 222.47); Mr = 600 - 222.47 = 377.53 > 0.3 x 600.
// Ring: i = sqrt(800^2 + 600^2)/4 = 250, lc/i = 12; Mn/Mm = 400/377.46 =
//   1.060 > 0.9: second order. e0 = 377.53/1393.75 = 270.9, ea = 800/30 =
//   26.67, zeta = 0.5 x 11.9 x 219912 / 1393753 = 0.939,
//   eta = 1 + (3000/800)^2 x 755 x 0.939 / (1300 x 297.5) = 1.026;
//   ei = 1.0259 x 270.87 + 26.67 = 304.55, e = 304.55/355 = 0.8578;
//   n1b = 1393753 / (0.9 x 11.9 x 219912) = 0.5918.
//   GB50010-2010 (E.0.3-2): the concrete's resultant at the ring's mean
//   radius, kappa = (r1 + r2)/(2 rs) = (300 + 400)/(2 x 355) = 0.986 on
//   sin(pi alpha) (this method had put it at the bar circle, kappa = 1).
//   n1 = (kappa (2.5 alpha - 1) sin(pi alpha) - alpha S) / (pi (2.5 alpha - 1) e - S).
//   n1 and s1 are worked from their numbers as printed, to four places
//   (kappa 0.9859, e 0.8577, ...), alpha as printed and pi alpha = 3.1416
//   alpha from it; s1 printed to the places As2 needs (four here: a unit of
//   the fourth moves As2 by 0.87 mm2).
// Halving: 0.325 (0.3222), 0.4375 (0.4498), 0.49375 (0.5676), 0.521875
//   (0.6815), 0.5078 (0.6159), 0.5008 (0.5901, within 0.01).
//   pi alpha = 3.1416 x 0.5008 = 1.5733 (1.5732 with 3.14156 x 0.50078),
//   1.5 pi alpha = 2.3600, sin = 0.7044; pi (2.5 x 0.5008 - 1) = 0.7917;
//   s1 = (0.9859 x 1.0000 - 1.5733 x 0.8578)/(0.7917 x 0.8578 - 1.7044) =
//   -0.36368/-1.02528 = 0.35471, 0.3547 (0.341 with kappa = 1)
//   As2 = 0.35471 x 11.9 x 219912 / 300 = 3094.2; 12 bars (int(3.1416 x 720 /
//   200 + 1)) of 257.9 each: 20 mm, 12 x 314.2 = 3770.4, rho = 1.71 %.
TEST(Type120, DesignsTheRingBars) {
  Session s;
  Outcome r = calculate(s, "Y1", "");
  ASSERT_EQ(r.status, 0) << r.trace;
  // The enlarged column with the ring's bars across its bending plane
  // (GB50010-2010 6.2.17, GB50367-2013 (5.3.1)): l0/d = 3000/800 = 3.75,
  // phi 1.0; 0.9 x [9.6 x 282744 + 300 x 2000 + 0.8 (11.9 x 219912 + 300 x
  // 3770.4)] = 0.9 x 6312800.6 = 5681.52 kN >= 3000.
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " C1= 20.0MPa, Fy1= 300 N/mm^2\n"
            " C2= 25.0MPa, Fy2= 300 N/mm^2\n"
            " 非抗震设计\n"
            " 轴向压力N=  3000.00kN, 柱端弯矩Mm=   600.00, Mn=   400.00kN·m\n"
            " 1、计算原柱承载力\n"
            " D1= 600mm, Fc1= 9.6N/mm^2, r1=D1/2= 300mm, rs1=r1-a1= 260mm, As0=   2000.0mm^2\n"
            " 折减系数C=0.86/(rs1/r1)=0.86/(   260/   300)=0.86/0.867= 0.992\n"
            " 折减前纵筋面积As1=As0/C=      2000.0×  0.867/0.86=      2015.5mm^2\n"
            " A1=0.25πD1^2=0.25×3.1416×  600^2=     282744.mm^2\n"
            " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2379.84kN＜N\n"
            " 迭代至抗力与作用力相差不到200N, α= 0.7753\n"
            " 求解得α=    0.7753, Nr=    2999856.N\n"
            " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π\n"
            " =(0.667×1.00× 9.60×     282744.× 300× 0.6487^3+ 300.×   2015.5× 260× 0.6487)/3.1416\n"
            " M=       79.64kN·m\n"
            " α=0.7753\n"
            " 圆截面回转半径i=D1/4=  150.0mm, lc/i=    20.00\n"
            " Mm=       600.0kN·m; lc/i= 20.0\n"
            " [lc/i]=34-12Mn/Mm= 26.0; ζc=0.452\n"
            " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2\n"
            " =1+ 560./[1300×( 200.00+ 20.00)]× 0.452×( 3000./ 600)^2=1.02215\n"
            " ζc=0.5×Fc1×A1/N=   0.452\n"
            " h0/[1300×(e2+ea)]= 560./[1300×(   200.00+ 20.00)]=0.00196\n"
            " M2max＜M, 原柱承担力不足，需要加固！\n"
            " 2、加固计算：\n"
            " 柱截面新增加的混凝土面积A2=π(D2^2-D1^2)/4=  219912.mm^2; α11=1.00, α12=1.00; Fc2=11.9N/mm^2\n"
            " 原圆柱、新增的圆环柱分担的轴向力N1=  1606.25kN, N2=  1393.75kN\n"
            " 重新计算原圆柱在N1作用下能承担的弯矩\n"
            " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2379.84kN≥N\n"
            " 迭代至抗力与作用力  1606.25kN相差不到200N, α= 0.5135\n"
            " 求解得α=    0.5135, Nr=    1606217.N\n"
            " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π\n"
            " =(0.667×1.00× 9.60×     282744.× 300× 0.9991^3+ 300.×   2015.5× 260×[ 0.9991+( 0.6446)])/3.1416\n"
            " M=      254.67kN·m\n"
            " α=0.5135\n"
            " emax=M/N1=       254.7×10^6/    1606247.=    158.5mm\n"
            " 圆截面回转半径i=D1/4=  150.0mm, lc/i=    20.00\n"
            " M2max＜Mm, 柱承载力不足！\n"
            " 再求新增环形截面的配筋, 取N=N2=  1393.75kN, 取Mm=   377.53kN·m\n"
            " 圆环截面回转半径i=√(D2^2+D1^2)/4=  250.0mm, lc/i=    12.00\n"
            " 作用弯矩Mm=       377.5 kN·m; 长细比lc/i= 12.0\n"
            " e0=Mm/N=       377534.8/   1393.8=    270.9mm\n"
            " ea=max[D2/30, 20]=      26.7mm\n"
            " Cm=0.7+0.3Mn/Mm= 1.02, 取Cm=1\n"
            " [lc/i]=34-12Mn/Mm= 21.3; ζc=0.939\n"
            " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2\n"
            " ηns=1+ 755./[1300×(  270.9+ 26.67)]× 0.939×( 3000./ 800)^2=  1.026\n"
            " 作用弯矩M=    377534848.0 长细比=  3.8\n"
            " ei=Cm×ηns×e0+ea=1.000×1.026×    270.9+  26.7=    304.5mm\n"
            " r1=D1/2=  300.0mm, r2=D2/2=  400.0mm, rs=D2/2-a=  355.0mm\n"
            " ei/rs=    304.5/    355.0=   0.8578\n"
            " 按GB50010-2010式(E.0.3-2), 混凝土合力位于平均半径: κ=(r1+r2)/(2rs)=(  300.0+  400.0)/(2×  355.0)= 0.9859\n"
            " RN1B=n1b=N/(0.9α12×Fc2×A2)= 1393753.4/(0.9×  1.00× 11.9× 219912.0)=   0.5918\n"
            " 试算α = 0.5500，RN2=          0.9316\n"
            " 试算α3= 0.3250，RN3=          0.3222\n"
            " 试算α3= 0.4375，RN3=          0.4499\n"
            " 试算α3= 0.4938，RN3=          0.5677\n"
            " 试算α3= 0.5219，RN3=          0.6816\n"
            " 试算α3= 0.5078，RN3=          0.6159\n"
            " 试算α3= 0.5008，RN3=          0.5902\n"
            " 解出α=0.501 抗力=    0.590 RN1B=    0.592\n"
            " πα=3.1416×0.5008= 1.5733,sin(πα)= 1.0000\n"
            " 1.5πα=1.5×1.5733= 2.3600,sin(1.5πα)= 0.7044\n"
            " π(2.5α-1)=   0.7917, sin(πα)+sin(1.5πα)= 1.7044\n"
            " s1=(κsin(πα)-πα×ei/rs)/{π(2.5α-1)×ei/rs-[sin(πα)+sin(1.5πα)]}\n"
            " s1=(0.9859× 1.0000- 1.5733× 0.8578)/{   0.7917× 0.8578- 1.7044}= 0.3547\n"
            " As2=s1×Fc2×A2/Fy2= 0.3547×11.90× 219912.0/300.0=   3094.2mm^2\n"
            " 纵筋沿圆周间距约200mm, 试配12根\n"
            " bars12D20 As= 3770.4mm^2,ρ=1.71%\n"
            " 垂直于弯矩作用平面, 取N=  3000.00kN\n"
            " 垂直于弯矩作用平面: l0/d=  3.75; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     5681.52kN\n"
            " Nu⊥=     5681.52kN≥N=     3000.00kN\n");
  EXPECT_EQ(r.statuses().back(), "12根20mm直径钢筋,As=3770.4mm^2,ρ=1.71%");
  expect_in_order(s.book("Y1", 120), {
      R"(\hspace{4em}\=\ 截面直径：\ $D_1= 600mm$,\ 纵筋中心至截面近边距离$a_1= 40mm$\\)",
      R"(\>纵筋强度等级：  \ HRB335,\ 纵筋截面积$A_{s0}=   2000.0mm^2$\\)",
      R"(\>混凝土强度等级：\ C25,\ 纵筋强度等级：  \ HRB335,\ 目标最小配筋率$\rho_{min}=   0.00\% $\\[9pt])",
      R"(\hspace{2em}3、加固用混凝土抗压强度设计值$f_{c2}=11.9N/mm^2$\\)",
      R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！\\[9pt])",
      R"(柱截面新增加的混凝土面积$A_2=\pi (D_2^2-D_1^2)/4=\pi ( 800^2- 600^2)/4=  219912.mm^2$\\[9pt])",
      R"($N_2=N-N_1=  3000.00-  1606.25=  1393.75kN$\\[9pt])",
      R"(柱端能承担的最大弯矩$M_{2max}=N_1e_{2max}=   1606246.6\times    138.5=   222.47kN\bullet m$\\[9pt])",
      R"(再求新增环形截面的配筋,\ 取$N=N_2=  1393.75kN$,\ 取$M_m=   377.53kN\bullet m$\\[9pt])",
      R"($M_n/M_m>0.9,\ N/(0.9f_{c2}A_2)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=1.000\times1.026\times    270.9+  26.7=    304.5mm$\\[9pt])",
      R"(按GB50010-2010式(E.0.3-2),\ 混凝土合力位于平均半径：$\kappa=\frac{r_1+r_2}{2r_s}=\frac{  300.0+  400.0}{2\times  355.0}= 0.9859$\\[9pt])",
      R"($A_{s2}=s_1f_{c2}A_2/f_{y2}= 0.3547\times11.90\times 219912.0/300.0=   3094.2mm^2$\\[9pt])",
      // 3094.2/12 = 257.8 mm2 a bar: the least size of at least that area, D20 (314.2)
      R"(每根所需面积$A_{s2}/12=  257.8mm^2$,\ 取面积不小于它的最小直径(不小于12mm)\\[9pt])",
      R"( 配筋结果： 12根，直径D20钢筋，$A_s= 3770.4mm^2,\ \rho_s=1.71\%$\\[9pt])",
      // (the need against the target least ratio, 0 here: stated, not "rho > rho_min")
      R"($A_{s2}=   3094.2mm^2\geq\rho_{min}A_2=\frac{ 0.00}{100}\times  219912.=      0.0mm^2$\\[9pt])",
  });
  expect_typesets(s, "Y1");
}

// New bars HPB300 (item 2 of field 1039): fy2 = 270, not 300; the ring of
// the first case needs As2 = s1 fc2 A2 / fy2 = 0.35471 x 11.9 x 219912 / 270
//   (the 928260 N of 3094.2 x 300) = 3438.0 mm2; 12 bars of 286.5 each:
//   20 mm (314.2), 12 x 314.2 = 3770.4, rho = 3770.4/219912 = 1.71 %.
TEST(Type120, Hpb300NewBarsTakeTheirOwnStrength) {
  Session s;
  Outcome r = calculate(s, "Y7", "choose 1039 2\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  ASSERT_NE(result.find(" C2="), std::string::npos) << result;
  EXPECT_EQ(result.find(" C2= 25.0MPa, Fy2= 270 N/mm^2\n"), result.find(" C2=")) << result;
  expect_in_order(result, {
      " C2= 25.0MPa, Fy2= 270 N/mm^2",
      " 再求新增环形截面的配筋, 取N=N2=  1393.75kN, 取Mm=   377.53kN·m",
      " As2=s1×Fc2×A2/Fy2= 0.3547×11.90× 219912.0/270.0=   3438.0mm^2",
      " bars12D20 As= 3770.4mm^2,ρ=1.71%",
  });
  EXPECT_EQ(r.statuses().back(), "12根20mm直径钢筋,As=3770.4mm^2,ρ=1.71%");
  expect_in_order(s.book("Y7", 120), {
      R"(\hspace{2em}4、加固用纵筋抗拉强度设计值$f_{y2}=270.N/mm^2$\\)",
      R"($A_{s2}=s_1f_{c2}A_2/f_{y2}= 0.3547\times11.90\times 219912.0/270.0=   3438.0mm^2$\\[9pt])",
  });
  expect_typesets(s, "Y7");
}

// Existing bars HPB235 (item 1 of field 1036), Mm 15, Mn 0: fy1 = 210, not
// 300, and the existing circle that carries 19.22 kN*m with 300 (next case)
// no longer carries 15 alone.
//   Nk(0.625) = 0.625 x 9.6 x 282744 x (1 - sin(1.25 pi)/(1.25 pi)) + 0.625 x
//     210 x 2015.5 = 2001934 + 264534 = 2266.47 kN < N (A = 0.7854 x 600^2)
//   alpha = 0.8398 (the kernel's search), sin(pi alpha) = 0.482:
//   M = (0.667 x 9.6 x 282744 x 300 x 0.482^3 + 210 x 2015.5 x 260 x 0.482)
//     / 3.1416 = 36.29 kN*m; emax = 36.30e6/3e6 = 12.1 < ea = 20: no end
//     moment is left, so the column needs strengthening:
//     e2max = (12.1 - 20)/eta_ns < 0, taken 0, M2max = 0.
TEST(Type120, Hpb235ExistingBarsTakeTheirOwnStrength) {
  Session s;
  Outcome r = calculate(s, "Y8", "choose 1036 1\nset 1019 15\nset 1021 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(result.find(" C1= 20.0MPa, Fy1= 210 N/mm^2\n"), 0u) << result;
  expect_in_order(result, {
      " 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2266.47kN＜N",
      " =(0.667×1.00× 9.60×     282744.× 300× 0.4823^3+ 210.×   2015.5× 260× 0.4823)/3.1416",
      " M=       36.30kN·m",
      " e2max<0, 原柱不能承担柱端弯矩，取e2max=0",
      " M2max＜M, 原柱承担力不足，需要加固！",
  });
  expect_in_order(s.book("Y8", 120), {
      R"(\>纵筋强度等级：  \ HPB235,\ 纵筋截面积$A_{s0}=   2000.0mm^2$\\)",
      R"(\hspace{2em}2、原纵筋抗拉强度设计值$f_{y1}=210.N/mm^2$\\)",
      R"($e_{2max}<0$,\ 原柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   3000000.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
      R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！\\[9pt])",
  });
  expect_typesets(s, "Y8");
}

// Mm 15, Mn 0, N 2950: the existing circle alone carries Mm in its bending
// plane (the kernels' M2max >= 15) and N across it (GB50010-2010 6.2.17):
// l0/d = 3000/600 = 5, phi 1.0, 0.9 x (9.6 x 282744 + 300 x 2000) =
// 0.9 x 3314342 = 2982.91 kN >= 2950. (At the defaults' N 3000 it does
// not, and the ring is designed: AcrossTheBendingPlane's circular columns.)
TEST(Type120, ExistingColumnSuffices) {
  Session s;
  Outcome r = calculate(s, "Y2", "set 1015 2950\nset 1019 15\nset 1021 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 垂直于弯矩作用平面: l0/d=  5.00; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2982.91kN",
                           " M2max≥M, 原柱承担力足够，不需要加固！"});
  EXPECT_EQ(result.find("2、加固计算"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "M2max≥M, 原柱承担力足够，不需要加固！");
  expect_in_order(s.book("Y2", 120), {R"($M_{2max}\geq M$,\ 原柱承担力足够，不需要加固！\\[9pt])",
                                      R"(\end{document})"});
  expect_typesets(s, "Y2");
}

// Seismic, N 450: the axial ratio of the existing circle with its own
// concrete, n = 450000 / (9.6 x 282744) = 0.166 >= 0.15: gamma_RE 0.80 (with
// the ring's 11.9 it would be 0.134 and 0.75). gamma_RE S <= R (GB50011-2010
// 5.4.2): N 450, Mm 600, Mn 400 times 0.80 together, 360, 480, 320, and the
// static design at those actions:
//   N1 = 9.6 x 282744 x 360 / (2714342 + 0.9 x 11.9 x 219912) = 192.75,
//   N2 = 360 - 192.75 = 167.25
//   the ring at e = 5.269 rs: n1b = 167250 / (0.9 x 11.9 x 219912) = 0.0710
//   and n1 at alpha = 0.55 below it (negative, past the pole of its
//   quotient): the ring solved over the whole range of GB50010-2010 E.0.3
//   (alpha_t = 1 - 1.5 alpha, nil above 2/3),
//   R = (alpha - alpha_t)(sin(pi alpha) - 0.0710 pi 5.269)
//       + (0.0710 - alpha)(sin(pi alpha) + sin(pi alpha_t)) = 0:
//   alpha = 0.224, alpha_t = 0.664: (-0.440)(0.647 - 1.175) + (-0.153)(0.647 + 0.870) = 0
//   s1 = (0.0710 - 0.224) / (0.224 - 0.664) = 0.348, As2 = 3036 mm2 with the
//   concrete at the bar circle; by (E.0.3-2) at the mean radius, 0.986 sin(pi
//   alpha) in place of sin(pi alpha): alpha = 0.225, alpha_t = 0.663,
//   s1 = (0.0710 - 0.225) / (0.225 - 0.663) = 0.352,
//   As2 = 0.35181 x 11.9 x 219912 / 300 = 3068.9 mm2 (s1 printed 0.3518): 12 bars of 20 (3770.4 mm2)
// (the advice to design for axial compression left the 480 kN m out).
TEST(Type120, SeismicRatioOfTheExistingConcrete) {
  Session s;
  Outcome r = calculate(s, "Y3", "set 1015 450\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计",
      " 抗震设计, n=N/(Fc1×A1)=0.166≥0.15, γRE=0.80",
      " 抗震设计, 按γRE·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRE: 取N=γRE×N=0.8000×   450.00=   360.00kN",
      " 取Mm=γRE×Mm=0.8000×   600.00=   480.00kN·m",
      " 取Mn=γRE×Mn=0.8000×   400.00=   320.00kN·m",
      " RN1B=n1b=N/(0.9α12×Fc2×A2)=  167250.4/(0.9×  1.00× 11.9× 219912.0)=   0.0710",
      " 试算α = 0.5500，RN2=         -0.0991",
      " α=0.55时抗力不足", " 按GB50010-2010附录E.0.3在0~1之间重新求α(α>2/3时取αt=0)",
      " 解出α= 0.225, αt= 0.663, s1=(n-α)/(α-αt)= 0.3518",
      " As2=s1×Fc2×A2/Fy2= 0.3518×11.90× 219912.0/300.0=   3068.9mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "12根20mm直径钢筋,As=3770.4mm^2,ρ=1.71%");
  EXPECT_EQ(s.file(kResult).find("建议使用轴心受压计算"), std::string::npos);
  expect_in_order(s.book("Y3", 120), {
      R"(\hspace{4em}\=\ 抗震设计\\)",
      R"(抗震设计,\ $n=N/(f_{c1}A_1)=0.166\geq0.15,\ \gamma_{RE}=0.80$\\[9pt])",
      R"($n=\alpha+(\alpha-\alpha_t)s,\ \ n\pi e_i/r_s=\kappa\sin\pi\alpha+s(\sin\pi\alpha+\sin\pi\alpha_t),\ \alpha_t=1-1.5\alpha\geq0$\\[9pt])",
      R"(解得$\alpha= 0.225,\ \alpha_t= 0.663,\ s_1=\frac{n-\alpha}{\alpha-\alpha_t}= 0.3518$\\[9pt])",
  });
  expect_typesets(s, "Y3");
}

// N 5500 with As 100: N1 = 2944.79 kN exceeds the fully compressed circle
// (9.6 x 282744 + 300 x As): RCCPJDD gives 0, emax = 0 and e2max < 0; the
// circle keeps no end moment and the ring takes the whole 900 kN*m (not
// 900 - M2max, which would be more than the moment).
//   N2 = 5500 - 2944.79 = 2555.21, n1b = 2555214 / 2355258 = 1.0849;
//   the ring's Mn/Mm = 0: Cm = 0.7, Cm eta_ns < 1: M = M2 (GB50010-2010
//   6.2.4), ei = 352.2 + 26.7 = 378.9 (it took eta_ns alone);
//   with kappa = 0.986 (E.0.3-2) the halving ends at alpha 0.5324 (n1
//   1.091), pi alpha = 3.1416 x 0.5324 = 1.6726, s1 = (0.9859 x 0.9948 -
//   1.6726 x 1.0673)/(1.0399 x 1.0673 - 1.5862) = -0.80440/-0.47631 =
//   1.6888, As2 = 1.6888 x 11.9 x 219912 / 300 = 14731.6:
//   12 bars of 1228.2 each, 40 mm (1256.1): 15073.2, rho = 15073.2/219912
//   = 6.85 %.
TEST(Type120, ExistingCircleOverloadedLeavesTheWholeMomentToTheRing) {
  Session s;
  Outcome r = calculate(s, "Y4", "set 1015 5500\nset 1019 900\nset 1021 0\nset 1017 100\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 圆柱截面太小，承载力不足！",
      " e2max<0, 原圆柱不能承担柱端弯矩，取e2max=0",
      " M2max＜Mm, 柱承载力不足！",
      " 再求新增环形截面的配筋, 取N=N2=  2555.21kN, 取Mm=   900.00kN·m",
      " ei=e0+ea=    352.2+  26.7=    378.9mm",
      " 解出α=0.532 抗力=    1.091 RN1B=    1.085",
      " As2=s1×Fc2×A2/Fy2= 1.6888×11.90× 219912.0/300.0=  14731.6mm^2",
      " bars12D40 As=15073.2mm^2,ρ=6.85%",
  });
  EXPECT_EQ(r.statuses().back(), "12根40mm直径钢筋,As=15073.2mm^2,ρ=6.85%");
  expect_in_order(s.book("Y4", 120), {
      R"($e_{2max}<0$,\ 原圆柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
      R"(柱端能承担的最大弯矩$M_{2max}=N_1e_{2max}=   2944785.5\times      0.0=     0.00kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "Y4");
}

// N 1520, Mm 340, Mn 0, target ratio 1.30 %: the ring's s1 is negative
// (alpha 0.2406 at e = 0.5128, kappa 0.9859: pi alpha = 3.1416 x 0.2406 =
// 0.7559, s1 = (0.9859 x 0.6859 - 0.7559 x 0.5128)/(-1.2519 x 0.5128 -
// 1.5919) = 0.28858/-2.23387 = -0.1292): no bars by calculation, As2 held
// at 0 (no negative area printed); the target ratio gives Asmin = 0.013 x
// 219912 = 2858.9, 12 bars of 238.2: 18 mm, 3054.0, rho 1.39 %.
TEST(Type120, NegativeS1TakesTheMinimumRatio) {
  Session s;
  Outcome r = calculate(s, "Y5", "set 1015 1520\nset 1019 340\nset 1021 0\nchoose 1040 18\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 解出α=0.241 抗力=    0.292 RN1B=    0.300",
      " s1=(0.9859× 0.6859- 0.7559× 0.5127)/{  -1.2519× 0.5127- 1.5919}=-0.1292",
      " s1<0, 按计算不需配筋，取As2=0，按构造或最小配筋率配筋",
      " 纵筋沿圆周间距约200mm, 试配12根",
      " 计算配筋小于目标最小配筋率，采用以下最小配筋",
      " bars12D18 As= 3054.0mm^2,ρ=1.39%",
      " α=0.241,按最小配筋率取As=   2858.9mm^2",
  });
  EXPECT_EQ(s.file(kResult).find(" As2=s1×Fc2×A2/Fy2="), std::string::npos) << "a negative area printed";
  EXPECT_EQ(r.statuses().back(), "12根18mm直径钢筋,As=3054.0mm^2,ρ=1.39%");
  expect_in_order(s.book("Y5", 120), {
      R"(\>混凝土强度等级：\ C25,\ 纵筋强度等级：  \ HRB335,\ 目标最小配筋率$\rho_{min}=   1.30\% $\\[9pt])",
      R"($s_1<0$,\ 按计算不需配筋，取$A_{s2}=0$，按构造或最小配筋率配筋\\[9pt])",
      R"($\alpha=0.241$,\ 按最小配筋取率$A_s=   2858.9mm^2$\\[9pt])",
  });
  expect_typesets(s, "Y5");
}

// N 400, As 100, Mm 100: n1b = 185834 / 2355258 = 0.0789 lies below n1 at
// alpha = 0.1 (0.123 at e = 0.732, kappa 0.986): the halving ends after ten steps at the
// lower bound, says so, and prints the resistance of the alpha it keeps.
TEST(Type120, UnconvergedSearchSaysSoAndPrintsItsLastResistance) {
  Session s;
  Outcome r = calculate(s, "Y6", "set 1015 400\nset 1017 100\nset 1021 0\nset 1019 100\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 试算α3= 0.1004，RN3=          0.1230",
      " 搜索10步未收敛，取最后一步的α计算",
      " 解出α=0.100 抗力=    0.123 RN1B=    0.079",
  });
  expect_in_order(s.book("Y6", 120), {R"(搜索10步未收敛，取最后一步的$\alpha$计算\\[9pt])"});
  expect_typesets(s, "Y6");
}

// The moment of both second-order steps is M = Cm eta_ns M2, not below M2
// (GB50010-2010 6.2.4): the existing circle's end moment divides emax - ea
// by Cm eta_ns (at least 1), the ring's ei is Cm eta_ns e0 + ea.
// Existing D 500 (a 40, h0 460), C25 (fc 11.9), HRB335 3217 (fy 300), lc
// 5000; ring to D 700 C30 (fc 14.3), HRB400 (fy 360) at 45; static.
//   N 5200, Mm 250, Mn 120: N1 = 2551.21, N2 = 2648.79 kN; the circle under
//   N1: emax = 50.88; e2 = 98.0, zeta_c = 0.458, eta_ns = 1 + 460 / (1300 x
//   118.0) x 10^2 x 0.458 = 1.137, Cm = 0.7 + 0.3 x 0.48 = 0.844: Cm eta_ns
//   = 0.960 < 1, e2max = 50.88 - 20 = 30.88, M2max = 2551.2 x 30.88 = 78.78
//   (e2max to 0.01 mm: 0.1 mm moves M2max by 0.13, beyond a fifth of 0.5 %),
//   Mr = 250 - 78.78 = 171.22 (by eta_ns alone e2max 27.2 and Mr 180.73).
//   The ring: e0 = 171.22 / 2648.79 = 64.6, ea = 23.3, Cm = 0.7 + 0.3 x 120
//   / 171.22 = 0.910, eta_ns = 1.149, Cm eta_ns = 1.046: ei = 1.046 x 64.6
//   + 23.3 = 90.9 (ei = eta_ns e0 + ea = 101.3 before), alpha 0.749,
//   s1 = 0.45783, As2 = 0.45783 x 14.3 x 188496 / 360 = 3427.9 (3811.3
//   before).
//   N 2200, Mm 600, Mn 300: N1 = 1079.36; emax 220.4, Cm eta_ns = 0.850 x
//   1.061 = 0.902 < 1: e2max = 220.4 - 20.0 = 200.4 as printed, M2max =
//   1079.36 x 200.4 = 216.30 (216.35 from e2max in full), Mr = 383.70; the
//   ring's Cm eta_ns = 0.905 < 1: ei = 342.4 + 23.3 = 365.7, alpha 0.4305,
//   pi alpha = 3.1416 x 0.4305 = 1.3525, s1 = (0.9836 x 0.9763 - 1.3525 x
//   1.1990)/(0.2395 x 1.1990 - 1.8732) = -0.66136/-1.58604 = 0.41699,
//   As2 = 0.41699 x 14.3 x 188496 / 360 = 3122.2 (3373.1 before); with
//   e = ei/rs of Mr 383.70, s1 0.4171 and As2 3122.9.
TEST(Type120, MomentFactorInBothSteps) {
  const std::string column =
      "set 1042 500\nset 1057 40\nset 1059 5000\nchoose 1035 17\nset 1017 3217\nset 1086 700\nset 1089 45\n"
      "choose 1037 3\nchoose 1039 4\nchoose 1040 1\ncheck 1060 0\n";
  Session s;
  Outcome r = calculate(s, "R1", column + "set 1015 5200\nset 1019 250\nset 1021 120\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 再求新增环形截面的配筋, 取N=N2=  2648.79kN, 取Mm=   171.22kN·m",
      " ei=Cm×ηns×e0+ea=0.910×1.149×     64.6+  23.3=     90.9mm",
  });
  expect_in_order(s.book("R1", 120), {
      R"($C_m\eta_{ns}=0.844\times1.137<1$,\ 取$C_m\eta_{ns}=1$,\ 柱端能承担的最大偏心距$e_{2max}=e_{max}-e_a=     50.88- 20.00=     30.88mm$\\[9pt])",
      R"(柱端能承担的最大弯矩$M_{2max}=N_1e_{2max}=   2551205.5\times     30.88=    78.78kN\bullet m$\\[9pt])",
      R"($C_m\eta_{ns}= 1.046,\ M=C_m\eta_{ns}M_m=      179.03kN\bullet m$\\[9pt])",
      R"($A_{s2}=s_1f_{c2}A_2/f_{y2}= 0.4578\times14.30\times 188496.0/360.0=   3427.9mm^2$\\[9pt])",
  });
  expect_typesets(s, "R1");

  Session t;
  r = calculate(t, "R2", column + "set 1015 2200\nset 1019 600\nset 1021 300\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(t.file(kResult), {
      " 再求新增环形截面的配筋, 取N=N2=  1120.64kN, 取Mm=   383.70kN·m",
      " ei=e0+ea=    342.4+  23.3=    365.7mm",
  });
  expect_in_order(t.book("R2", 120), {
      R"($C_m\eta_{ns}=0.850\times1.061<1$,\ 取$C_m\eta_{ns}=1$,\ 柱端能承担的最大偏心距$e_{2max}=e_{max}-e_a=    220.4- 20.0=    200.4mm$\\[9pt])",
      R"($A_{s2}=s_1f_{c2}A_2/f_{y2}= 0.4171\times14.30\times 188496.0/360.0=   3122.9mm^2$\\[9pt])",
  });
  expect_typesets(t, "R2");
}

// All the longitudinal bars of the enlarged column at most 5 % of its
// section (GB50010-2010 9.3.1), the existing As0 with the ring's, as the
// rectangular jackets are held: the area asked before any bars are
// proposed, then the bars proposed. N 11000, Mm 900, Mn 0: N1 = 0.535416 x
// 11000 = 5889.6 kN exceeds the fully compressed circle (9.6 x 282744 + 300
// x 2015.5 at most, As0 up to 1600): the ring takes the whole 900 kN*m
// whatever As0, s1 = 2.7079 (alpha solved on past 0.55), As2 = 2.7079 x 11.9
// x 219912 / 300 = 23621.7; 20 bars of 1181.1 each: 40 mm, 20 x 1256.1 =
// 25122.0. The section A1 + A2 = 282744 + 219912 = 502656, 5 % of it 25132.8.
//   As0 10:   asked (10 + 23621.7)/502656 = 4.70 %, proposed (10 + 25122.0)/
//             502656 = 4.99984 % <= 5 %: the bars stand (the axial check
//             across the plane follows as before);
//   As0 1400: asked 25021.7/502656 = 4.978 %, proposed 26522.0/502656 =
//             5.2763 % > 5 %: the proposal stops;
//   As0 1600: asked 25221.7/502656 = 5.0177 % > 5 %: stops before the bars.
TEST(Type120, AllBarsHeldToFivePerCentOfTheEnlargedSection) {
  struct Case {
    const char* as0;
    const char* ratio_line;  // "" where the bars stand
    bool picked;             // the bar count was tried
  };
  const Case cases[] = {
      {"10", "", true},
      {"1400",
       " 全部纵筋配筋率ρ=(As0+As)/(A1+A2)=(1400.0+25122.0)/(282744+219912)=5.28% 大于 5%(GB50010-2010 9.3.1), "
       "截面太小，请增大后再算",
       true},
      {"1600",
       " 全部纵筋配筋率ρ=(As0+As2)/(A1+A2)=(1600.0+23621.7)/(282744+219912)=5.02% 大于 5%(GB50010-2010 9.3.1), "
       "截面太小，请增大后再算",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.as0);
    Session s;
    Outcome r = calculate(s, "Y9", std::string("set 1015 11000\nset 1019 900\nset 1021 0\nset 1017 ") + c.as0 + "\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    EXPECT_NE(result.find(" As2=s1×Fc2×A2/Fy2= 2.7079×11.90× 219912.0/300.0=  23621.7mm^2"), std::string::npos)
        << result;
    EXPECT_EQ(result.find(" 纵筋沿圆周间距约200mm, 试配") != std::string::npos, c.picked) << result;
    if (*c.ratio_line == '\0') {
      EXPECT_NE(result.find(" bars20D40 As=25122.0mm^2"), std::string::npos) << result;
    } else {
      EXPECT_NE(result.find(c.ratio_line), std::string::npos) << result;
      EXPECT_EQ(result.find(" bars"), std::string::npos) << "bars proposed beyond 5 %";
      EXPECT_EQ(r.statuses().back().find("% 大于 5%, 截面太小，请增大后再算") != std::string::npos, true)
          << r.statuses().back();
    }
    expect_typesets(s, "Y9");
  }
}

// The defaults with existing bars of As0 = 1.1 mm2 (HRB335, fy1 300): the
// area taken before the reduction, As1 = 1.1 x (260/300)/0.86 = 1.1 x
// 1.007752 = 1.108527 mm2, is printed in the product's line to the places
// that line needs: fy1 As1 = 300 x 1.108527 = 332.56 N, "333." (its numbers
// with "1.1" gave 330).
TEST(Type120, ASmallBarAreaIsPrintedToThePlacesItsForceNeeds) {
  Session s;
  const Outcome r = calculate(s, "C1", "set 1017 1.1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("C1", 120), {
      R"($f_{y1}A_{s1}= 300.\times      1.109=        333.N$\\[9pt])",
  });
  expect_typesets(s, "C1");
}

// Seismic design, the axial-load ratio of GB50010-2010 6.2.3 at the
// combination's own N: N 2800, Mm 100, Mn 50 (0.5), lc/i = 3000/150 = 20
// <= 28. n = 2800000/(9.6 x 282744) = 1.032 >= 0.15: gamma_RE 0.80, the
// design works on 2240 kN; the existing circle's ratio of 6.2.3 is
// 2240000/(0.8 x 9.6 x 282744) = 1.032 > 0.9, the one n of the gamma_RE
// line (2240000/(9.6 x 282744) = 0.825 had left the effect out): Cm = 0.85,
// zeta_c = 0.5 x 9.6 x 282744/2240000 = 0.606.
TEST(Type120, SeismicAxialRatioOfTheOwnDeflectionIsThatOfTheLoad) {
  Session s;
  Outcome r = calculate(s, "Y9", "set 1015 2800\nset 1019 100\nset 1021 50\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计, n=N/(Fc1×A1)=1.032≥0.15, γRE=0.80",
      " 轴压比n=γRE·N/(γRE×Fc1×A1)= 2240000./(0.8000× 9.6×  282744.)=1.032>0.9, 考虑自身挠曲二阶效应",
  });
  expect_in_order(s.book("Y9", 120), {
      R"($n=\gamma_{RE}N/(\gamma_{RE}f_{c1}A_1)= 2240000./(0.8000\times 9.6\times  282744.)=1.032$\\[9pt])",
      R"($M_n/M_m\leq0.9,\ n>0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times 9.6\times     282744./ 2240000.=  0.606$)",
  });
  expect_typesets(s, "Y9");
}

// The seismic rule gamma_RE S <= R: the moments the static formulas take
// are gamma_RE times those entered, held under the moments' own names, so
// that M_n keeps one value from the line that holds it.
//   N = 0.80 x 450 = 360 kN; Mm = 0.80 x 600 = 480 kN*m; Mn = 0.80 x 400 = 320 kN*m
TEST(Type120, SeismicMomentsAreHeldUnderTheirNames) {
  Session s;
  Outcome r = calculate(s, "Y3", "set 1015 450\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Y3", 120);
  expect_in_order(book, {
      R"(抗震设计,\ 按$\gamma_{RE}S\leq R$(GB50011-2010\ 5.4.2)轴力与弯矩同乘$\gamma_{RE}$:\ 取$N=\gamma_{RE}N=0.8000\times   450.00=   360.00kN$\\[9pt])",
      R"(取$M_m=\gamma_{RE}M_m=0.8000\times   600.00=   480.00kN\bullet m$\\[9pt])",
      R"(取$M_n=\gamma_{RE}M_n=0.8000\times   400.00=   320.00kN\bullet m$\\[9pt])",
  });
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "Mn") << f.what;
  EXPECT_GT(checked, 0);
}

// The column of DesignsTheRingBars (C20 in a C25 ring, D1 600, D2 800): the
// existing bars entered as A_s0, the area the existing column's lines then
// reduce; both concretes' rectangular-block factors (1.00, C50 and below,
// GB50010-2010 6.2.6) stated before the axial shares that take them:
//   N1 = 1.00 x 9.6 x 282744 x 3000 / (1.00 x 9.6 x 282744 + 0.9 x 1.00
//        x 11.9 x 219912) = 1606.25 kN
// and the existing column's ratio under N1 named by its own strength and area:
//   n = 1606247 / (9.6 x 282744) = 0.592
TEST(Type120, NamesTheAxialSharesSubstituteAreStatedFirst) {
  Session s;
  Outcome r = calculate(s, "Y9", "");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Y9", 120), {
      R"(\>纵筋强度等级：  \ HRB335,\ 纵筋截面积$A_{s0}=   2000.0mm^2$\\)",
      R"($\alpha_{11}=1.00,\ \alpha_{12}=1.00$\\[9pt])",
      R"($n=N_1/(f_{c1}A_1)= 1606247./( 9.6\times  282744.)=0.592$\\[9pt])",
  });
}

// A reported column: existing D1 500 (a1 40, lc 4500) in C25 (fc1 11.9) with
// HRB335 bars (fy1 300) As0 2513, jacketed to D2 700 (a 40) in C30 (fc2
// 14.3) with HRB400 bars (fy2 360); N 2600, Mm 380, Mn 200. Each symbol a
// formula substitutes is stated under its name before it, and the three
// passes over the same names (the existing column under N, the existing
// circle again under its share N1, the ring under N2) are named:
//   r1 = 500/2 = 250, rs1 = 250 - 40 = 210: C = 0.86/(210/250) = 1.024,
//   As1 = 2513.0 x 0.840/0.86 = 2454.6 (the area of the moment formula);
//   h = D1 = 500, h0 = 500 - 40 = 460 (the factor eta_ns);
//   N1 = 11.9 x 196350 x 2600/(11.9 x 196350 + 0.9 x 14.3 x 188496)
//      = 1275.60 kN, N2 = 1324.40 kN ("重新计算" the circle under N1, "再求"
//      the ring under N = N2);
//   ring: h = D2 = 700, h0 = 700 - 40 = 660; r1 = 250, r2 = 350,
//   rs = 350 - 40 = 310 (kappa and ei/rs);
//   across the bending plane the jacket's symbols of GB50367-2013 (5.3.1)
//   as this book's quantities: fc0 = fc1 = 11.9, Ac0 = A1 = 196350, f'y0 =
//   fy1 = 300, A's0 = As0 = 2513.0; fc = fc2 = 14.3, Ac = A2 = 188496, f'y
//   = fy2 = 360, A's = 10 x 113.1 = 1131.0; the whole column's N = 2600.
// The routine's and the variable's names of the search are not printed, and
// i is the radius of gyration.
TEST(Type120, ReportedColumnStatesWhatItsFormulasSubstitute) {
  Session s;
  Outcome r = s.run_script(
      "open 120\nset 1029 X120A\nset 1042 500\nset 1057 40\nset 1059 4500\nchoose 1035 17\nchoose 1036 3\n"
      "set 1015 2600\nset 1019 380\nset 1021 200\nset 1017 2513\nset 1086 700\nset 1089 40\nchoose 1037 3\n"
      "choose 1039 4\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("X120A", 120), result = s.file(kResult);
  expect_in_order(book, {
      R"($r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s0}=   2513.0mm^2$\\[9pt])",
      R"(折减系数$C=0.86/(r_{s1}/r_1)=0.86/(   210/   250)=0.86/       0.840= 1.024$\\[9pt])",
      R"(折减前纵筋面积$A_{s1}=A_{s0}/C=      2513.0\times  0.840/0.86=      2454.6mm^2$\\[9pt])",
      R"($\alpha_1=1.00,\ r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s1}=   2454.6mm^2$\\[9pt])",
      R"($e_a=max\{\frac{D_1}{30},\ 20\}=max\{\frac{ 500}{30},\ 20\}=   20.0mm$\\[9pt])",
      R"(圆截面回转半径$i=D_1/4=  125.0mm,\ l_c/i=    36.00$\\[9pt])",
      R"($h=D_1= 500mm,\ h_0=h-a_1= 460mm$\\[9pt])",
      R"(重新计算原圆柱在$N_1$作用下能承担的弯矩\\[9pt])",
      R"($n=N_1/(f_{c1}A_1)= 1275603./(11.9\times  196350.)=0.546$\\[9pt])",
      R"($e_{max}=M/N_1=       210.1\times10^6/    1275603.=    164.7mm$\\[9pt])",
      R"(再求新增环形截面的配筋,\ 取$N=N_2=  1324.40kN$,\ 取$M_m=   195.42kN\bullet m$\\[9pt])",
      R"($h=D_2= 700mm,\ h_0=h-a= 660mm$\\[9pt])",
      R"($r_1=D_1/2=  250.0mm,\ r_2=D_2/2=  350.0mm,\ r_s=D_2/2-a=  310.0mm$\\[9pt])",
      R"(垂直于弯矩作用平面,\ 取$N=  2600.00kN$：\\[9pt])",
      R"(\indent$f_{c0}=f_{c1}=11.9N/mm^2,\ A_{c0}=A_1=  196350.mm^2,\ f^,_{y0}=f_{y1}=300.N/mm^2,\ A^,_{s0}=A_{s0}=   2513.0mm^2$\\[9pt])",
      R"(\indent$f_c=f_{c2}=14.3N/mm^2,\ A_c=A_2=  188496.mm^2,\ f^,_y=f_{y2}=360.N/mm^2,\ A^,_s=   1131.0mm^2$\\[9pt])",
  });
  expect_in_order(result, {
      " D1= 500mm, Fc1=11.9N/mm^2, r1=D1/2= 250mm, rs1=r1-a1= 210mm, As0=   2513.0mm^2",
      " 原圆柱、新增的圆环柱分担的轴向力N1=  1275.60kN, N2=  1324.40kN",
      " 重新计算原圆柱在N1作用下能承担的弯矩",
      " emax=M/N1=       210.1×10^6/    1275603.=    164.7mm",
      " 再求新增环形截面的配筋, 取N=N2=  1324.40kN, 取Mm=   195.42kN·m",
      " r1=D1/2=  250.0mm, r2=D2/2=  350.0mm, rs=D2/2-a=  310.0mm",
      " 试算α3= 0.3250，RN3=          0.3422",
      " 垂直于弯矩作用平面, 取N=  2600.00kN",
  });
  for (const char* word : {"GETRN1", "Nbar", "惯性矩"}) {
    EXPECT_EQ(book.find(word), std::string::npos) << word;
    EXPECT_EQ(result.find(word), std::string::npos) << word;
  }
  // One name, one value, and nothing substituted unstated, in both files.
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << "\n" << f.line;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) ADD_FAILURE() << f.what << "\n" << f.line;
  for (const auto& f : qov::e2e::result_file_name_faults(result, checked)) ADD_FAILURE() << f.what << "\n" << f.line;
  for (const auto& f : qov::e2e::result_file_substitution_faults(result, checked))
    ADD_FAILURE() << f.what << "\n" << f.line;
  EXPECT_GT(checked, 0);
  expect_typesets(s, "X120A");
}

// Existing bars of grade 500 (the defaults otherwise: D1 600, C20, As0 2000
// reduced to As1 = 2015.5, N 3000, Mm 600, Mn 400): the existing circle takes
// its bars in tension at fy1 = 435 and in compression at f'y1 = 400
// (GB50010-2010 4.2.3; E.0.4 with each zone's bars at their own strength),
// where every bar was taken at 435. fc1 A1 = 9.6 x 282744 = 2714342 N.
//   Under N: alpha = 0.7304 > 0.625, alpha_t = 0; 2 pi alpha = 4.5892,
//   sin = -0.99235, 1 + 0.99235/4.5892 = 1.21624:
//   N = 0.7304 x 2714342 x 1.21624 + 0.7304 x 400 x 2015.5
//     = 2411256 + 588847 = 3000103 (printed alpha to four places);
//   M = (0.667 x 9.6 x 282744 x 300 x 0.7493^3 + 400 x 2015.5 x 260 x 0.7493)
//       / 3.1416 = (228.49e6 + 157.06e6) / 3.1416 = 122.7 kN*m
//   (all at 435: alpha 0.7176, M 136.85 kN*m).
//   Under N1 = 1606.25 kN: alpha = 0.5082, alpha_t = 1.25 - 1.0164 = 0.2336;
//   M = (0.667 x 9.6 x 282744 x 300 x 0.9997^3 + 400 x 2015.5 x 260 x 0.9997
//        + 435 x 2015.5 x 260 x 0.6699) / 3.1416
//     = (542.59e6 + 209.55e6 + 152.72e6) / 3.1416 = 288.02 kN*m
//   (all at 435: 295.50), so the ring takes Mm = 344.12 kN*m, not 336.58.
TEST(Type120, ExistingGradeFiveHundredBarsInCompressionAt400) {
  Session s;
  Outcome r = calculate(s, "C120G", "choose 1036 5\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Fy1= 435.N/mm^2(受拉), F\"y1= 400.N/mm^2(受压, GB50010-2010第4.2.3条)",
      " 求解得α=    0.7304, Nr=    3000047.N",
      " =(0.667×1.00× 9.60×     282744.× 300× 0.7493^3+ 400.×   2015.5× 260× 0.7493)/3.1416",
      " M=      122.74kN·m",
      " 求解得α=    0.5082, Nr=    1606338.N",
      " M=      288.02kN·m",
      " 再求新增环形截面的配筋, 取N=N2=  1393.75kN, 取Mm=   344.12kN·m",
  });
  const std::string book = s.book("C120G", 120);
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s, "C120G");
}
