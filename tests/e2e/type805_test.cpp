// Type 805 end to end: design of an eccentric column strengthened with a
// steel-bar mesh in composite mortar (HPFL, CECS242-2016 5.5) through
// dialog 153. Values worked out by hand; books typeset.
//
// The column: 400 x 600, a = a' = 40 (h0 560), r 30, t 25, lc 4000, C30
// (fc 14.3, fck 20.1; fcm 16.5 of a B-class building), HRB400 bars (fy 360,
// fyk 400, xi_b 0.5176, xi_b h0 = 289.9), As0 = A's0 = 1256, HPB300 mesh
// (fye 270).
//   Ac = 240000 - 0.8584 x 30^2 = 239227.4 (the section with its rounded
//   corners; the bars 2512 = 1.05 % of it: the whole)
//   N1k = 0.9 x 0.98 x (20.1 x 239227.4 + 400 x 2512) = 5127.31 kN
//   (phi 0.98 at lc/b = 10).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/line_faults_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Column {
  double N = 800, Mm = 550, Mn = 400, Nok = 500;
  bool deflection = true, seismic = false;
  int building = 3;  // C
  int r = 30;        // corner radius, mm
};

Outcome calculate(Session& s, const Column& c) {
  s.open(805);
  s.set(1029, "Z805").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, c.r).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, 1256.0);
  s.set(1015, c.N).set(1017, c.Mm).set(1021, c.Mn).set(1019, c.Nok).check(1060, c.deflection);
  s.check(1103, c.seismic).choose(1040, c.building);
  s.calculate();
  return s.run();
}

const char* const kResult = "HPFL偏压杆件设计.OUT";

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z805", 805);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Large eccentricity, the own second-order effect not needed: Mn/Mm = 0.727,
// lc/i = 4000/173.4 = 23.07 <= 34 - 12 x 0.727 = 25.27 (KZY cleared).
//   beta = 500 / 5127.31 = 0.10: mu = 1
//   x = 800000 / (14.3 x 400) = 139.86 < 289.9: large
//   e = 687.5 + 20 + 300 - 40 = 967.5; C = 360 x 1256 x 520 = 235123200
//   A'se = (800000 x 967.5 - 800000 x 560 + 800000^2 / 11440 - 235123200)
//          / (270 x 560) = 146820856 / 151200 = 971.0 mm2
TEST(Type805, LargeEccentricity) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 非抗震设计",
      " 既有混凝土C30; Fy0=360.MPa; Lo=   4000mm",
      " 既有纵向钢筋面积As0=A’s0=  1256.0mm^2, 轴压力Nok=   500.00kN, N= 800.00kN, M=     550.00kN·m",
      " N1k=  5127.31kN; 柱第一次受力的应力水平指标β=Nok/N1k=   500.00/  5127.31= 0.10",
      " 按照CECS242-2016公式(5.5.1)得μ= 1.00",
      " 对称配纵向网筋，而且原柱纵筋也对称，先假定为大偏压柱。",
      " 柱截面受压区高度x=N/(α1×Fc×b)=  800000./        5720.=   139.86mm",
      " x≤ξb×h0=0.518× 560=   289.9mm, 是大偏心受压",
      " e=e0+ea+(h)/2-a= 687.5+  20.0+ 600/2-  40=  967.5mm",
      " 大偏心受压Ase=    971.0mm^2,横向网筋按构造配",
  });
  EXPECT_EQ(r.statuses().back(), "大偏压Ase=971.0mm^2,横网筋按构造");
  expect_in_order(s.book("Z805", 805), {
      R"({水泥复合砂浆钢筋网加固(HPFL)偏压柱正截面承载力设计                    }\\)",
      R"(\>纵筋强度等级：\ HRB400\\)",
      R"(\hspace{4em}\=\ 钢筋网片钢筋强度等级：  \ HPB300\\)",
      R"(\>考虑柱自身挠曲二阶效应\\)",
      R"(\hspace{2em}1、混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"(二、柱压弯承载力加固设计\\[9pt])",
      R"(因$\beta\leq0.2$,\ 加固层材料强度利用系数$\mu=1$\\[9pt])",
      R"($=\frac{  800000.\times  967.5-  800000.\times 560+  800000.^2/(2\times        5720.)-  235123200.}{1.00\times270.\times 560}=    971.0mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Mn/Mm = 520/550 = 0.945 > 0.9: the own second-order effect counts, on the
// existing section 400 x 600 (h0 560) whose equilibrium the design writes
// (with lc/(h + 2t) = 4000/650 and Cm taken as 1 it was e = 983.4, A'se
// 1054.9):
//   Cm = 0.7 + 0.3 x 0.9455 = 0.984
//   zeta_c = 0.5 x 14.3 x 400 x 600 / 800000 = 2.145 > 1: 1.0
//   eta_ns = 1 + 560 / (1300 x 707.5) x (4000 / 600)^2 = 1.0271
//   Cm eta_ns = 0.984 x 1.0271 = 1.0103 >= 1: ei = 1.0103 x 687.5 + 20 = 714.5
//   e = 714.5 + 300 - 40 = 974.5
//   A'se = (800000 x 974.5 - 448e6 + 55944056 - 235123200) / 151200 = 1008.3
TEST(Type805, OwnSecondOrderEffect) {
  Session s;
  Column c;
  c.Mn = 520;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 二阶效应按原柱截面计算: h=  600mm, h0=  560mm, i= 173.40mm",
      " Cm=0.984; ζc=0.5×Fc×b×h/N=   2.145; 取ζc=1.0",
      " ei=Cm×ηns×e0+ea=0.984×1.027× 687.5+  20.0=  714.5mm",
      " e=ei+(h)/2-a=  714.5+ 600/2-  40=  974.5mm",
      " 大偏心受压Ase=   1008.3mm^2,横向网筋按构造配",
  });
  EXPECT_EQ(r.statuses().back(), "大偏压Ase=1008.3mm^2,横网筋按构造");
  expect_in_order(s.book("Z805", 805), {
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(    687.5+  20.0)/ 560}(\frac{   4000}{ 600})^2\times1.000=1.027$\\[9pt])",
      R"(偏心距$e=e_i+\frac{h}{2}-a_s=  714.5+\frac{ 600}{2}-  40=  974.5mm$\\[9pt])",
  });
  expect_typesets(s);
}

// Small eccentricity: N 3000, Mm 350 (e0 116.7), Mn 200.
//   x = 3000000 / 5720 = 524.5 > 289.9: small; e = 116.7 + 20 + 260 = 396.7
//   A1 = 3e6 + (0.8 / 0.2824 - 1) x 452160 = 3828772; A2 = -452160 /
//   (0.2824 x 560) = -2859.2; B = 400; C = 235123200 - 3e6 x 396.67 = -954876800
//   p = (1914386 + 1601152) / -1429.6 = -2459.1; q = -(C + 560 A1) / -1429.6
//   = 831865; x = 1229.6 - sqrt(2719713) / 2 = 405.0
//   the concrete between the bars Ac - 2512 = 236715.4; Ae = 236715.4 -
//   (340^2 + 540^2)/3 = 100982; Ke = 100982/236715.4 = 0.4266 (printed to
//   four digits, as worked); k = 0.4266 x 2.0 x 270 / 600 = 0.38394
//   A = 3828772 - 2859.2 x 405.0 = 2670900; fcc = A^2 / (800 (560 A + C))
//   = 16.488 (printed as it is taken); As1/sh = (16.488 - 14.30) / (4 x 1 x
//   0.384) = 1.425 mm2/mm
TEST(Type805, SmallEccentricity) {
  Session s;
  Column c;
  c.N = 3000, c.Mm = 350, c.Mn = 200;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x>ξb×h0=0.518× 560=   289.9mm, 是小偏心受压",
      " e=e0+ea+(h)/2-a= 116.7+  20.0+ 600/2-  40=  396.7mm",
      " x=(-p-√{p^2-4q})/2=  405.0mm",
      " σr= 0.38394As1/sh",
      " As1/sh=(Fcc-Fc)/( 0.38394×4μ)=(16.488-14.30)/( 0.38394×4×1.00)= 1.425mm^2/mm",
      " 小偏心受压As1/s= 1.425mm,纵向网筋按构造配",
  });
  EXPECT_EQ(r.statuses().back(), "小偏压As1/s=1.42mm,纵向网筋按构造");
  expect_in_order(s.book("Z805", 805), {
      R"(原柱截面面积$A_c=bh-(4-\pi)r^2=  400\times  600-(4-\pi)\times 30^2=  239227.mm^2$\\[9pt])",
      R"($A_e=A_c-(A_s+A^,_s)-\frac{(b-2r)^2+(h-2r)^2}{3}$\\[9pt])",
      R"(按照CECS242-2016公式(5.5.3-2)得\\[9pt])",
      R"(有效约束率$K_e=\frac{A_e}{A_c-(A_s+A^,_s)}=\frac{    100982.}{  239227.- 2512.0}= 0.4266$\\[9pt])",
      R"(所需要的横向网筋配置量\\[9pt])",
  });
  expect_typesets(s);
}

// Across x = xi_b h0 (N/(fc b) = 289.9 at N = 1658 kN), Mm 600, Mn 300 (no
// second-order effect), the longitudinal mesh moves only as N does:
// N 1655: x = 1655000 / 5720 = 289.34 <= 289.9, large; e = 362.5 + 280 =
//   642.5, A'se = (1655000 x 82.54 + 1655000 x 289.34 / 2 - 235123200)
//   / 151200 = (136.60e6 + 239.43e6 - 235.12e6) / 151200 = 931.9 mm2.
// N 1660: x = 290.21 > 289.9, small; e = 361.4 + 280 = 641.4. The small-
//   eccentricity equations' root (A1 = 1660000 + 1.8334 x 452160 = 2488993,
//   A2 = -452160 / (0.28235 x 560) = -2859.6, C = 235123200 - 1660000 x
//   641.45 = -829683800; p = -1990.4, q = 394567) is x = 995.2 -
//   sqrt(2383424) / 2 = 223.3 < 289.9, where sigma_s = 360 x (0.8 - 0.399) /
//   0.2824 = 512 would pass fy (GB50010-2010 6.2.8): the far bars yield, the
//   tension side governs. fcc = 1660000 / (400 x 289.88) = 14.3162, As1/sh =
//   (14.316 - 14.3) / (4 x 0.384) = 0.011, and at x = 289.88
//   A'se = (1660000 x 81.45 + 1660000 x 144.94 - 235123200) / 151200
//        = (135.21e6 + 240.60e6 - 235.12e6) / 151200 = 930.4 mm2
// (it took 223.3 as a small-eccentricity depth: fcc of some 38 N/mm2 and
// the longitudinal mesh stepping by a third at xi_b h0).
TEST(Type805, RootBelowTheBalancedDepthYieldsTheFarBars) {
  Session s;
  Column c;
  c.Mm = 600, c.Mn = 300, c.deflection = false;
  c.N = 1655;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 柱截面受压区高度x=N/(α1×Fc×b)= 1655000./        5720.=   289.34mm",
      " x≤ξb×h0=0.518× 560=   289.9mm, 是大偏心受压",
      " 大偏心受压Ase=    931.9mm^2,横向网筋按构造配",
  });
  c.N = 1660;
  r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x>ξb×h0=0.518× 560=   289.9mm, 是小偏心受压",
      " e=e0+ea+(h)/2-a= 361.4+  20.0+ 600/2-  40=  641.4mm",
      " x=(-p-√{p^2-4q})/2=  223.3mm",
      " x<ξb×h0=   289.9mm, 受拉钢筋屈服",
      " 受拉侧控制: 取Fcc=N/(α1×b×ξb×h0)=14.3162N/mm^2",
      " As1/sh=(Fcc-Fc)/( 0.38394×4μ)=(14.3162-14.30)/( 0.38394×4×1.00)= 0.011mm^2/mm",
      " 大偏心受压Ase=    930.4mm^2,As1/s= 0.011mm",
  });
  expect_in_order(s.book("Z805", 805), {
      R"($x<\xi_bh_0=   289.9mm$,\ 受拉钢筋屈服\\[9pt])",
      R"(受拉侧控制：取使$x=\xi_bh_0$的约束混凝土强度\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design of a B-class building: fcm 16.5 replaces fc, gamma_Ra 0.80.
// gamma_Ra S <= R (GB50011-2010 5.4.2): N 800, Mm 550, Mn 400 times 0.80
// together, 640, 440, 320, before the check of the existing column (Mm0
// 383.29 < 440 at 640 kN), then the static design:
//   x = 640000 / 6600 = 96.97; e0 = 440e6 / 640e3 = 687.5, e = 687.5 + 20 + 260 = 967.5
//   A'se = (640000 x 967.5 - 640000 x 560 + 640000^2 / 13200 - 235123200) / 151200
//        = (619.2e6 - 358.4e6 + 31.03e6 - 235.12e6) / 151200 = 375.0
TEST(Type805, SeismicBClassBuilding) {
  Session s;
  Column c;
  c.seismic = true, c.building = 2;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   800.00=   640.00kN",
      " 取Mm=γRa×Mm=0.8000×   550.00=   440.00kN·m",
      " Mm0=Mu=      383.29kN·m",
      " 柱截面受压区高度x=N/(α1×Fcm×b)=  640000./        6600.=    96.97mm",
      " e=e0+ea+(h)/2-a= 687.5+  20.0+ 600/2-  40=  967.5mm",
      " 大偏心受压Ase=    375.0mm^2,横向网筋按构造配",
  });
  expect_in_order(s.book("Z805", 805), {
      R"(取$M_m=\gamma_{Ra}M_m=0.8000\times   550.00=   440.00kN\bullet m$\\[9pt])",
      R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
  });
  // fcm (C30: 16.5 N/mm2, the older code's flexural strength) under the name
  // the coefficient line gives it in every line of the bending plane that
  // substitutes it: B = 1.00 x 16.5 x 400 = 6600. The axial ratio, an axial
  // quantity, at the older code's axial fca 15.0, stated before it:
  // 800000 / (15.0 x 240000) = 0.222 (at fcm 16.5 it said 0.202), >= 0.15,
  // gamma_RE 0.80 either way. Across the bending plane, an axial check, the
  // older code's axial fca (C30: 15.0), stated before it and named f_{ca}:
  // Ac = 240000 - (4 - pi) x 30^2 = 239227.4, N1 = 0.98 x (15.0 x 239227.4 +
  // 360 x 2512) = 0.98 x (3588411 + 904320) = 4402.88 kN (at fcm 16.5 it
  // said 4754.54).
  const std::string book = s.book("Z805", 805);
  expect_in_order(book, {
      R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{ca}bh}=\frac{    800000.}{15.0\times  240000.}=0.222$\\[9pt])",
      R"(式中$f_{cc}$取$f_{cm}$,\ $B=\alpha_1f_{cm}b=1.00\times16.5\times 400=        6600.N/mm$\\[9pt])",
      R"(柱截面受压区高度$x=\frac{N}{\alpha_1f_{cm}b}=\frac{  640000.}{        6600.}=    96.97mm$\\[9pt])",
      R"(A类或B类建筑,\ 垂直于弯矩作用平面按轴心受压验算,\\)",
      R"(原混凝土取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
      R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(CECS242-2016式(5.5.2-1))：\\[9pt])",
      R"($N_1=\varphi(f_{ca}A_c+f^,_y(A_s+A^,_s))=0.9800\times(15.0\times  239227.+360.\times  2512.0)=  4402.88kN$\\[9pt])",
  });
  EXPECT_NE(s.file(kResult).find(" A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=15.0N/mm^2"),
            std::string::npos);
  EXPECT_EQ(book.find(R"(\varphi(f_{cm})"), std::string::npos);
  for (const char* other : {"f_cA", "f_cb", "f_c$", "f_{c0}"}) EXPECT_EQ(book.find(other), std::string::npos) << other;
  expect_typesets(s);
}

// Class C (seismic, today's concrete): the existing column's check across
// the bending plane names the concrete as the book's other lines do, f_c
// (混凝土抗压强度f_{c}=14.3) and Fc in the result file, and the bars A'_s at
// f'_y as the input names them (it said f_{c0}, Fc0 and f'_{y0}A'_{s0},
// which this book states nowhere). 400 x 500 (a 40) C30, HRB400 As0 = A's0
// = 1140, lc 8000, N 2550, Mm = Mn = 40, times gamma_Ra 0.80: N 2040, Mm
// 32; Mu0 146.46 >= 32 in the plane; across it l0/b = 8000 / 400 = 20, phi
// 0.75: 0.9 x 0.75 x (14.3 x 200000 + 360 x 2280) = 0.675 x 3680800 =
// 2484.54 kN >= 2040: no strengthening.
TEST(Type805, AcrossInClassCTheConcreteIsNamedAsTheBookNamesIt) {
  Session s;
  const Outcome r = s.run_script(
      "open 805\nset 1029 P1\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
      "choose 1037 4\nset 1089 30\nset 1007 1140\nset 1042 8000\nset 1015 2550\nset 1017 40\nset 1021 40\n"
      "set 1019 400\ncheck 1060 0\ncheck 1103 1\nchoose 1040 3\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult), book = s.book("P1", 805);
  expect_in_order(result, {
      " 抗震设计：C类建筑, γRa= 0.8000",
      " 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc×Ac0+Fy0×As0]=     2484.54kN",
      " 原柱压弯承载力Mu0=      146.46kN·m≥M=       32.00kN·m,不必加固！",
  });
  expect_in_order(book, {
      R"(\hspace{2em}1、混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"($l_0/b= 20.00,\ \varphi=0.7500,\ N_{u\perp}=0.9\varphi[f_cA_{c0}+f^,_yA_{s,tot}]$\\[9pt])",
      R"(\indent$=0.9\times0.7500[14.3\times  200000.+360.\times   2280.0]$\\[9pt])",
      R"(\indent$=     2484.54kN$\\[9pt])",
  });
  for (const char* other : {"f_{c0}", "A^,_{s0}", "f_{ca}"}) EXPECT_EQ(book.find(other), std::string::npos) << other;
  for (const char* other : {"Fc0", "Fca", "原规范"}) EXPECT_EQ(result.find(other), std::string::npos) << other;
}

// The existing column carries Mm 400 (Mu0 = 403.18 kN*m): no strengthening.
// With Nok 4000 (beta = 0.78 >= 0.7) the layer's strength cannot be used
// (mu = 0): where the mesh would divide by mu the calculation stops.
TEST(Type805, NoStrengtheningAndNoUsableLayer) {
  {
    Session s;
    Column c;
    c.Mm = 400, c.Mn = 300;
    Outcome r = calculate(s, c);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(),
              " 原柱压弯承载力Mu0=      403.18kN·m≥M=      400.00kN·m,不必加固！");
    EXPECT_EQ(r.statuses().back(), "Mu0=403.18kN·m≥M=400.00kN·m,不必加固！");
    expect_typesets(s);
  }
  {
    Session s;
    Column c;
    c.Nok = 4000;
    Outcome r = calculate(s, c);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    EXPECT_NE(result.find(" 按照CECS242-2016公式(5.5.1)得μ= 0.00"), std::string::npos);
    EXPECT_EQ(lines_of(result).back(), " μ=0, 加固层材料强度不能利用, 不能用此法加固！");
    EXPECT_EQ(r.statuses().back(), "μ=0, 加固层材料强度不能利用, 不能用此法加固！");
    expect_in_order(s.book("Z805", 805), {R"(因$\beta\geq0.7$,\ 加固层材料强度利用系数$\mu=0$\\[9pt])"});
    expect_typesets(s);
  }
}

// The plane across the bending asks a longitudinal mesh the layer cannot
// give: N 3850, Mm 20, Mn 0, Nok 4000 (beta = 4000/5127.31 = 0.78 >= 0.7,
// mu = 0). In the plane the existing column carries Mm (Mu0 53.41 kN*m) and
// the small-eccentricity equations need no confinement (fcc 13.76 <= fc
// 14.3); across it (phi 0.98 at lc/b = 10)
//   N'1 = 0.9 x 0.98 x (14.3 x 239227.4 + 360 x 2512) = 3814.89 kN,
// so N lies within the cap 1.3 N'1 = 4959.36 kN, and with mu = 0 no mesh
// adds N2: Nu_perp = 0.9 N1 = 3814.89 < N. The design stops naming mu (no
// mesh area, no NaN).
TEST(Type805, NoUsableLayerWhereThePlaneAcrossAsksAMesh) {
  Session s;
  Column c;
  c.N = 3850, c.Mm = 20, c.Mn = 0, c.Nok = 4000;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 按照CECS242-2016公式(5.5.1)得μ= 0.00",
      " Fcc≤Fc, 计算不需要横向网筋。",
      " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9[N1+φ(N2+N3)]=  3814.89kN",
  });
  EXPECT_EQ(lines_of(result).back(), " Nu⊥<N, μ=0, 加固层材料强度不能利用, 不能用此法加固！");
  EXPECT_EQ(r.statuses().back(), "Nu⊥<N, μ=0, 加固层材料强度不能利用, 不能用此法加固！");
  for (const char* absent : {"Ase", "nan", "1.3N'1"}) EXPECT_EQ(result.find(absent), std::string::npos) << absent;
  expect_in_order(s.book("Z805", 805), {
      R"($N_{u\perp}<N=  3850.00kN$,\ $\mu=0$,\ 加固层材料强度不能利用,\ 不能用此法加固！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A section 1200 wide and 300 deep (a 40, h0 260, r 30, As0 1256 a face)
// under N 3000, Mm 300 (Mu0 179.35 < 300): x = 3000000 / (14.3 x 1200) =
// 174.8 > xi_b h0 = 0.5176 x 260 = 134.6, small eccentricity. The arcs the
// hoops leave unconfined take the whole section (CECS242-2016 5.5.3-3):
//   Ac = 1200 x 300 - 0.8584 x 30^2 = 359227.4, less the bars 356715.4,
//   [(1200 - 60)^2 + (300 - 60)^2] / 3 = 452400 > 356715.4: Ae <= 0, Ke = 0
// so sigma_r = 0 whatever the mesh, while the section needs fcc = N /
// (alpha1 b xi_b h0) = 3000000 / (1200 x 134.6) = 18.58 > fc 14.3: no
// transverse mesh gives it, the design says the method cannot strengthen
// this column (the book carried on to its end, nothing "无法计算").
TEST(Type805, NoEffectivelyConfinedCoreCannotBeStrengthenedByConfinement) {
  Session s;
  s.open(805);
  s.set(1029, "Z805").set(1119, 1200).set(1090, 300).set(1057, 40).set(1086, 30).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, 1256.0);
  s.set(1015, 3000.0).set(1017, 300.0).set(1021, 150.0).set(1019, 500.0).check(1060, true);
  s.check(1103, false).choose(1040, 3);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x>ξb×h0=0.518× 260=   134.6mm, 是小偏心受压",
      " Ae≤0, 截面过扁，横向网筋无有效约束，取Ke=0",
      " σr= 0.00000As1/sh",
      " 有效约束率Ke≤0, 横向网筋不能约束混凝土, 无法加固！",
  });
  EXPECT_EQ(result.find("无法计算"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "有效约束率Ke≤0, 横向网筋不能约束混凝土, 无法加固！");
  // Ke = 0 said once, on the Ae line that gives the reason; no Ke line of
  // its own (nor its clause) follows.
  const std::string book = s.book("Z805", 805);
  expect_in_order(book, {
      R"(\indent$=  359227.- 2512.0-\frac{(1200-2\times 30)^2+( 300-2\times 30)^2}{3}\leq0$,\ 截面过扁，横向网筋无有效约束，取$K_e=0$\\[9pt])",
      R"(按照CECS242-2016公式(5.5.4-1)得\\[9pt])",
  });
  EXPECT_EQ(book.find("K_e=0"), book.rfind("K_e=0"));
  EXPECT_EQ(book.find("(5.5.3-2)"), std::string::npos);
  expect_typesets(s);
}

namespace {

// The last number that `pattern` (group 1) finds in `text`, NaN when none.
double last_number(const std::string& text, const char* pattern) {
  const std::regex re(pattern);
  double v = std::nan("");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    v = std::stod((*it)[1].str());
  return v;
}

std::string num(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace

// 805 -> 806 on random members, small and large eccentricity: the engineer
// builds what 805 asked (the longitudinal mesh A'se a face rounded up to
// 0.1 mm2 past the half unit it is printed to, the transverse mesh As1/sh by
// a bar of 8 ... 16 mm at the whole-mm spacing that covers it, 6 mm @300 by
// detailing) and checks it with 806 at e0 = Mm/N and Mn/Mm: Nu must give N
// back (to the 0.005 kN it is printed to). Members: b 300-600, h 400-800
// (a 40), C20-C40, HRB400 bars of 0.3-1 % a face, HRB400 or HPB300 mesh in
// 25-40 mm, lc 3000-6000, N 0.3-1.1 fc b h, e0 0.1-1.0 h, Nok 0.1-0.3 of N.
TEST(Type805, CheckOf806GivesTheLoadBackOnRandomMembers) {
  std::mt19937 gen(805806);
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(gen() % static_cast<unsigned>(hi - lo + 1)); };
  const double fc_of[] = {9.6, 11.9, 14.3, 16.7, 19.1};  // C20 ... C40
  int small = 0, large = 0, checked = 0;
  for (int k = 0; k < 400 && checked < 60; ++k) {
    const int b = 10 * pick(30, 60), h = 10 * pick(40, 80), grade = pick(0, 4);
    const int concrete = 9 + 2 * grade;  // list items of C20, C25, ... C40
    const double As0 = 10.0 * pick(static_cast<int>(0.0003 * b * h), static_cast<int>(0.001 * b * h));
    const int t = 5 * pick(5, 8), lc = 100 * pick(30, 60), r = pick(20, 30);
    const int mesh = pick(0, 1) == 0 ? 4 : 2;  // HRB400 or HPB300
    const double N = std::round(fc_of[grade] * b * h * (0.3 + 0.8 * pick(0, 100) / 100.0) / 1000.0);
    const double e0 = 10.0 * std::round(h * (0.1 + 0.9 * pick(0, 100) / 100.0) / 10.0);
    const double Mm = N * e0 / 1000.0, ratio = pick(3, 10) / 10.0;
    const double Mn = std::round(100.0 * ratio * Mm) / 100.0, Nok = std::round(N * pick(10, 30) / 100.0);
    const bool box = pick(0, 1) == 1;
    const std::string member = "set 1119 " + std::to_string(b) + "\nset 1090 " + std::to_string(h) +
                               "\nset 1057 40\nset 1086 " + std::to_string(r) + "\nchoose 1035 " +
                               std::to_string(concrete) + "\nchoose 1036 4\nchoose 1037 " + std::to_string(mesh) +
                               "\nset 1089 " + std::to_string(t) + "\nset 1042 " + std::to_string(lc) +
                               "\nset 1007 " + num(As0, 1) + "\ncheck 1060 " + (box ? "1" : "0") + "\n";
    Session s;
    const Outcome d = s.run_script("open 805\nset 1029 R805\n" + member + "set 1015 " + num(N, 2) + "\nset 1017 " +
                                   num(Mm, 2) + "\nset 1021 " + num(Mn, 2) + "\nset 1019 " + num(Nok, 2) +
                                   "\ncheck 1103 0\npress 1113\n");
    ASSERT_EQ(d.status, 0) << d.trace;
    const std::string result = s.file("HPFL偏压杆件设计.OUT");
    // Members that need no strengthening or that the method cannot
    // strengthen prove nothing here.
    if (result.find("不必加固") != std::string::npos || result.find("不能用此法加固") != std::string::npos ||
        result.find("无法") != std::string::npos)
      continue;
    const double Ase = last_number(result, R"(Ase=\s*([0-9.]+)mm)");
    const double need = last_number(result, R"(As1/s=\s*([0-9.]+)mm)");
    (result.find("是小偏心受压") != std::string::npos ? small : large) += 1;
    const double Ase_built = std::isnan(Ase) ? 0.1 : std::ceil((Ase + 0.05) * 10.0 - 1e-6) / 10.0;
    std::string hoops = "choose 1051 1\nset 1059 300\n";  // 6 mm @300 by detailing
    if (!std::isnan(need)) {
      const int d_of[] = {8, 10, 12, 14, 16};
      bool found = false;
      for (int i = 0; i < 5 && !found; ++i) {
        const double As1 = 3.14159265 * d_of[i] * d_of[i] / 4.0;
        const int sh = static_cast<int>(std::floor(As1 / (need + 0.0005)));
        if (sh >= 30) {
          hoops = "choose 1051 " + std::to_string(i + 3) + "\nset 1059 " + std::to_string(sh) + "\n";
          found = true;
        }
      }
      if (!found) continue;  // no mesh of these bars: beyond what is built
    }
    const Outcome c = s.run_script("open 806\nset 1029 R806\n" + member + "set 1015 " + num(Nok, 2) +
                                   "\nset 1017 " + num(e0, 1) + "\nset 1021 " + num(Mn / Mm, 3) + "\nset 1019 " +
                                   num(Ase_built, 1) + "\n" + hoops + "press 1113\n");
    ASSERT_EQ(c.status, 0) << c.trace;
    const double Nu = last_number(c.trace, R"(Nu=(?:Nu⊥=|0\.9fcbh=)?\s*([0-9.]+)kN)");
    ASSERT_FALSE(std::isnan(Nu)) << c.trace;
    EXPECT_GE(Nu, N - 0.005) << "805:\n" << result << "\n806:\n" << c.trace;
    ++checked;
  }
  EXPECT_GE(checked, 24);
  EXPECT_GE(small, 6);
  EXPECT_GE(large, 6);
}

// Where GB50010-2010 6.2.3 asks for the second-order effect by lc/i, the
// strengthening step takes Cm = 0.7 + 0.3 Mn/Mm (6.2.4), on the existing
// section, and the check 806 of the mesh found gives N back.
// Column 400 x 600, a 40 (h0 560), r 25, t 25, C30 (fc 14.3), HRB400 As0 =
// A's0 = 942, HRB400 mesh (f'ye 360), lc 4500, N 1200, Mm 450, Mn 360, N0k
// 500 (beta below 0.2: mu = 1), the box cleared:
//   Mn/Mm = 0.8, lc/i = 4500 / (0.289 x 600) = 4500 / 173.4 = 25.95
//   > 34 - 12 x 0.8 = 24.4: the effect counts
//   Cm = 0.7 + 0.3 x 0.8 = 0.94; zeta_c = 0.5 x 14.3 x 240000 / 1.2e6 = 1.43: 1
//   eta_ns = 1 + 560 / (1300 x 395) x (4500 / 600)^2 = 1.0613
//   Cm eta_ns = 0.94 x 1.0613 = 0.998 < 1: M = M2, ei = 375 + 20 = 395
//   e = 395 + 300 - 40 = 655
//   x = 1.2e6 / 5720 = 209.8 < 289.9 (and > 2a' = 80): large eccentricity
//   C = 360 x 942 x 520 = 176342400
//   A'se = (1.2e6 x 655 - 1.2e6 x 560 + 1.2e6^2 / 11440 - 176342400)
//        / (360 x 560) = 63.53e6 / 201600 = 315.1
// (with Cm taken as 1 it was e = 674.6 and A'se 431.8.)
TEST(Type805, MomentFactorOfTheStrengthenedColumn) {
  auto enter = [](Session& s, int code, double second, double third, double fourth) {
    s.open(code);
    s.set(1029, code == 805 ? "Z805C" : "Z806C").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, 25);
    s.choose(1035, 14).choose(1036, 4).choose(1037, 4).set(1089, 25).set(1042, 4500).set(1007, 942.0);
    s.check(1060, false).set(1015, second).set(1017, third).set(1021, fourth);
  };
  Session s;
  enter(s, 805, 1200, 450, 360);
  s.set(1019, 500.0).check(1103, false);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 输入未选择考虑柱挠曲效应, 但按GB50010-2010第6.2.3条应考虑, 计入自身挠曲二阶效应",
      " 二阶效应按原柱截面计算: h=  600mm, h0=  560mm, i= 173.40mm",
      " Cm=0.940; ζc=0.5×Fc×b×h/N=   1.430; 取ζc=1.0",
      " Cm×ηns=0.940×1.061= 0.998<1, 取Cm×ηns=1.0, ei=e0+ea=    375.0+     20.0=    395.0mm",
      " e=ei+(h)/2-a=  395.0+ 600/2-  40=  655.0mm",
  });
  EXPECT_EQ(r.statuses().back(), "大偏压Ase=315.1mm^2,横网筋按构造");
  expect_in_order(s.book("Z805C", 805), {
      R"(二阶效应按原柱截面计算:\ $h=  600mm,\ h_0=  560mm,\ i= 173.40mm$\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.800)=  0.940$\\[9pt])",
      R"($C_m\eta_{ns}=0.940\times1.061= 0.998<1$,\ 取$C_m\eta_{ns}=1.0$,\ $e_i=e_0+e_a=    375.0+     20.0=    395.0mm$\\[9pt])",
  });
  auto tex = s.typeset("Z805C", 805);
  EXPECT_TRUE(tex.ok) << tex.message;

  // 806 at e0 375, Mn/Mm 0.8 with A'se 315.1 (6 mm transverse bars at 300):
  // the same e = 655 and Nu = 1205.23 kN >= 1200.
  enter(s, 806, 500, 375, 0.8);
  s.set(1019, 315.1).choose(1051, 1).set(1059, 300);
  s.calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Nu=1205.23kN, 大偏心受压");
}

// The quantities the column's formulas substitute are stated before them
// under the formulas' names, and each depth and transition variable keeps
// one value:
//   large eccentricity (the first member): f_y = f'_y = 360 (HRB400),
//   alpha_1 1.00, beta_1 0.80, xi_b 0.518, k 0.3, psi_0 2.00 (C30),
//   A'_s = 1256.0, a'_s = 40; e_0 = M_m/N = 550e6/800000 = 687.5 mm; the
//   trial B = alpha_1 f_c b = 1.00 x 14.3 x 400 = 5720 N/mm;
//   small eccentricity (N 3000, Mm 350, Mn 200): its transition variables
//   and depth are worked anew after the large eccentricity assumed.
TEST(Type805, StatesWhatItsFormulasSubstitute) {
  {
    Session s;
    Outcome r = calculate(s, Column{});
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("Z805", 805);
    for (const char* piece :
         {R"(\hspace{2em}2、原钢筋抗拉、压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
          R"(\hspace{2em}3、$\alpha_1=1.00$,\ $\beta_1=0.80$,\ $\xi_b=0.518$,\ $k=0.3$,\ $\psi_0=2.00$,\ $A^,_s= 1256.0mm^2$,\ $a^,_s= 40mm$\\)",
          R"($e_0=\frac{M_m}{N}=\frac{ 550.00\times10^6}{  800000.}=  687.5mm$\\[9pt])",
          R"(式中$f_{cc}$取$f_c$,\ $B=\alpha_1f_cb=1.00\times14.3\times 400=        5720.N/mm$\\[9pt])"})
      EXPECT_NE(book.find(piece), std::string::npos) << piece << "\n" << book;
    EXPECT_NE(s.file(kResult).find(" α1=1.00; Fc=14.3N/mm^2"), std::string::npos);
  }
  Session s;
  Column c;
  c.N = 3000, c.Mm = 350, c.Mn = 200;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z805", 805), {
      R"(按小偏心受压重新计算受压区高度：\\[9pt])",
  });
}

// Grade-500 bars and mesh (fy = fye = 435): the existing bars in compression
// take f'y = 400 (GB50010-2010 4.2.3) in the strengthened column's own
// equilibrium, stated apart from fy = 435 of the bars in tension; the check
// across the bending plane, an axial check, takes 400 for bars and mesh.
// The first case's column with them; f'y A's - fy As stays in the force
// balance N = alpha1 fc b x + f'y A's - fy As (the depth took N alone while
// the moments took f'y = 400: two values of one bar):
//   N_c = 800000 - 400 x 1256 + 435 x 1256 = 843960 N; x = 843960 / 5720
//       = 147.55 mm (139.86 before)
//   C = f'y A's (h0 - a') = 400 x 1256 x 520 = 261248000 (at 435: 284107200)
//   A'se = (800000 x 967.5 - 843960 x 560 + 843960^2 / 11440 - 261248000)
//          / (435 x 560) = (774000000 - 472617600 + 62261231 - 261248000)
//          / 243600 = 420.3 mm2 a face, 840.7 both (495.5 with x of N alone;
//          at 435: 401.6). The check 806's large eccentricity at fcc = fc
//          gives back N: xi h0 = 147.54, Nu = 5720 x 147.54 - 35 x 1256
//          = 799.98 kN.
//   N1 = 0.98 x (14.3 x 239227.4 + 400 x 2512) = 4337.24 kN
//   N2 = 0.3 x 1.0 x 400 x 840.7 = 100.88 kN
//   Nu = 0.9 x (4337.24 + 0.98 x 100.88) = 3992.49 kN
TEST(Type805, GradeFiveHundredBarsAndMeshTakeFourHundredAcrossThePlane) {
  Session s;
  s.run_script(
      "open 805\nset 1029 Z805\nset 1119 400\nset 1090 600\nset 1057 40\nset 1086 30\nset 1089 25\n"
      "set 1042 4000\nchoose 1035 14\nchoose 1036 5\nchoose 1037 5\nset 1007 1256\nset 1015 800\n"
      "set 1017 550\nset 1021 400\nset 1019 500\ncheck 1060 1\ncheck 1103 0\nchoose 1040 3\npress 1113\n");
  const std::string book = s.book("Z805", 805);
  expect_in_order(book, {
      R"(\hspace{2em}2、原钢筋抗拉强度$f_y=435.N/mm^2$,\ 抗压强度$f^,_y=400.N/mm^2$\\)",
      R"(\hspace{3.5em}钢筋网片筋抗拉、压强度$f^,_{ye}=435.N/mm^2$\\)",
      R"(受压区混凝土合力$N_c=N-f^,_yA^,_s+f_yA_s=  800000.-400.\times 1256.0+435.\times 1256.0=  843960.N$\\[9pt])",
      R"(柱截面受压区高度$x=\frac{N_c}{\alpha_1f_cb}=\frac{  843960.}{        5720.}=   147.55mm$\\[9pt])",
      R"($=400.\times 1256.0\times( 560- 40)=  261248000.N\bullet mm$\\[9pt])",
      R"($A^,_{se}=\frac{Ne-N_ch_0+N_c^2/(2B)-C}{\mu f^,_{ye}h_0}$\\[9pt])",
      R"($=\frac{  800000.\times  967.5-  843960.\times 560+  843960.^2/(2\times        5720.)-  261248000.}{1.00\times435.\times 560}=    420.3mm^2$\\[9pt])",
      R"(取$f^,_y=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\[9pt])",
      R"(取$f^,_{ye}=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\[9pt])",
      R"($N_1=\varphi(f_cA_c+f^,_y(A_s+A^,_s))=0.9800\times(14.3\times  239227.+400.\times  2512.0)=  4337.24kN$\\[9pt])",
      R"(不计砂浆的贡献,\ $N_2=k\mu f^,_{ye}(A_{se}+A^,_{se})=0.3\times1.000\times400.\times   840.7=   100.88kN$\\[9pt])",
      R"($N_{u\perp}=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[  4337.24+0.9800\times(   100.88+     0.00)]=  3992.49kN$\\[9pt])",
  });
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 取F\"y=400.MPa 轴心受压构件(GB50010-2010第4.2.3条)",
                           " 取F\"ye=400.MPa 轴心受压构件(GB50010-2010第4.2.3条)",
                           " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9[N1+φ(N2+N3)]=  3992.49kN"});
  // (the whole book: f'_y and f_y each stated once, with the value the
  // formulas substitute)
  qov::e2e::expect_strengths_kept(book, {"f\"y", "fy"});
  // (the lines of the check across the plane, from its heading on)
  const std::size_t across = book.find("验算垂直于弯矩作用平面");
  ASSERT_NE(across, std::string::npos);
  qov::e2e::expect_strengths_kept(book, {"f\"y", "f\"ye"}, {.relations = qov::e2e::kSubstituted, .from = across});
}

// The small eccentricity with grade-500 bars (fy 435, f'y 400; xi_b =
// 0.8 / (1 + 435 / 660) = 0.48219, beta1 0.8): N = alpha1 fc b x + f'y A's
// - sigma_s As with As = A's, so
//   A1 = N + beta1/(beta1 - xi_b) fy As - f'y A's
//      = 3000000 + 2.51724 x 435 x 1256 - 400 x 1256
//      = 3000000 + 1375321 - 502400 = 3872921 N (3872920. in single floats)
//   (at 435 for both: 3000000 + 1.51724 x 435 x 1256 = 3828961 N)
//   C = f'y A's (h0 - a's) - N e = 400 x 1256 x 520 - 3000000 x 396.67
//     = 261248000 - 1190000000 = -928752000 (at 435: -905892800)
TEST(Type805, GradeFiveHundredBarsInCompressionInTheSmallEccentricity) {
  Session s;
  s.run_script(
      "open 805\nset 1029 Z805\nset 1119 400\nset 1090 600\nset 1057 40\nset 1086 30\nset 1089 25\n"
      "set 1042 4000\nchoose 1035 14\nchoose 1036 5\nchoose 1037 2\nset 1007 1256\nset 1015 3000\n"
      "set 1017 350\nset 1021 200\nset 1019 500\ncheck 1060 1\ncheck 1103 0\nchoose 1040 3\npress 1113\n");
  const std::string book = s.book("Z805", 805);
  expect_in_order(book, {
      R"(\hspace{2em}2、原钢筋抗拉强度$f_y=435.N/mm^2$,\ 抗压强度$f^,_y=400.N/mm^2$\\)",
      R"(过渡变量$A_1=N+\frac{\beta_1}{\beta_1-\xi_b}f_yA_s-f^,_yA^,_s= 3000000.+\frac{0.80}{0.80-0.482}\times435.\times 1256.0-400.\times 1256.0=    3872920.N$\\[9pt])",
      R"(过渡变量$C=f^,_yA^,_s(h_0-a^,_s)-Ne=400.\times 1256.0\times( 560- 40)- 3000000.\times  396.7=   -928752000.N\bullet mm$\\[9pt])",
  });
  expect_typesets(s);
}

// One name, one value, and what the formulas substitute stated, on the
// members where each label failed:
//   - 367 x 453, N 2490.2: the bending plane asks A'se = 326.3 mm2 a face;
//     the plane across asks A'se⊥ = (2490200/0.9 - 2573670)/0.8168 / (2 x
//     0.3 x 1.0 x 360) = 1095.2 (named apart, it took A'se's name), and the
//     design holds the larger, A'se = max(326.3, 1095.2) = 1095.2.
//   - 400 x 500 with corners rounded to r 432 (A_c = 200000 - (4 - π) x
//     432^2 = 39802), bars 1140 a face: (As + A"s)/Ac = 2280/39802 = 5.73 %
//     > 3 %: A_c stated in the result file before the ratio substitutes it.
TEST(Type805, FormulasSubstituteWhatIsStatedAndTheMeshKeepsOneName) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> labels, lines;
  };
  const std::vector<Case> cases = {
      {"the plane across asks more mesh",
       "set 1119 367\nset 1090 453\nset 1057 36\nset 1086 25\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\n"
       "set 1089 29\nset 1007 1085\nset 1042 6522\nset 1015 2490.2\nset 1017 373.53\nset 1021 373.53\nset 1019 400\n"
       "check 1060 1\ncheck 1103 0\n",
       {"A\"se", "A\"se⊥"},
       {" Nu⊥<N, 垂直于弯矩作用平面需纵向网筋Ase⊥=   1095.2mm^2",
        " 取两者较大值Ase=max(    326.3,   1095.2)=   1095.2mm^2"}},
      {"the rounded section's ratio",
       "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 432\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\n"
       "set 1089 30\nset 1007 1140\nset 1042 6000\nset 1015 5094.2\nset 1017 764.13\nset 1021 764.13\nset 1019 400\n"
       "check 1060 1\ncheck 1103 0\n",
       {"Ac"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = s.run_script("open 805\nset 1029 P1\n" + c.script + "press 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult), book = s.book("P1", 805);
    expect_in_order(result, c.lines);
    for (const auto& f : qov::e2e::line_faults(book, result))
      for (const std::string& label : c.labels) EXPECT_NE(f.label, label) << f.what << " | " << f.line;
    auto tex = s.typeset("P1", 805);
    EXPECT_TRUE(tex.ok) << tex.message;
    for (const auto& o : tex.overfull) EXPECT_LE(o.pt, 1.0) << o.where << " | " << o.content;
  }
}

// A 400 x 600 column: a corner radius past half its smaller side (r 201 >
// 400 / 2) leaves no section to round; 805 stops before its coefficients,
// where r = 200 (a half-round end) still calculates.
TEST(Type805, CornerRadiusPastHalfTheSideIsStopped) {
  Session s;
  Column c;
  c.r = 201;
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("错误！倒角半径r=201mm大于截面短边的一半，无法计算！"), std::string::npos) << result;
  EXPECT_EQ(result.find("A'se"), std::string::npos) << result;
  Session ok;
  c.r = 200;
  r = calculate(ok, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(ok.file(kResult).find("倒角半径"), std::string::npos);
}

// The check across the bending plane substitutes the existing section
// A_{c0} (its concrete, and the ratio of all the bars to it): the book
// states it among the coefficients, under that name (A alone is the small
// eccentricity's variable), before either substitutes it.
//   364 x 547: A_{c0} = 199108; l0/b = 4357 / 364 = 11.97, phi 0.9504;
//   Nu = 0.9 x 0.9504 [14.3 x 199108 + 360 x 2406] = 0.85536 x 3713384
//      = 3176.30 kN.
//   400 x 500 with 33373.2 a face: A_{c0} = 200000; the ratio
//   66746.4 / 200000 = 33.37 % > 3 %, the concrete net of the bars.
TEST(Type805, AcrossThePlaneStatesTheExistingSection) {
  struct Case {
    const char* script;
    const char* area;
    const char* use;
  };
  const Case cases[] = {
      {"open 805\nset 1029 P1\nset 1119 364\nset 1090 547\nset 1057 41\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
       "choose 1037 4\nset 1089 31\nset 1007 1203\nset 1042 4357\nset 1015 727.25\nset 1017 290.9\nset 1021 290.9\n"
       "set 1019 400\ncheck 1060 0\ncheck 1103 0\npress 1113\n",
       " 199108", R"(\indent$=0.9\times0.9504[14.3\times  199108.+360.\times   2406.0]$\\[9pt])"},
      {"open 805\nset 1029 P1\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
       "choose 1037 4\nset 1089 30\nset 1007 33373.2\nset 1042 4000\nset 1015 862.9\nset 1017 345.16\n"
       "set 1021 345.16\nset 1019 400\ncheck 1060 0\ncheck 1103 0\npress 1113\n",
       " 200000",
       R"(全部纵筋配筋率$\rho=A_{s,tot}/A_{c0}=66746.4/200000=33.37\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    Session s;
    const Outcome r = s.run_script(c.script);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("P1", 805), result = s.file(kResult);
    expect_in_order(book, {std::string(R"(\hspace{2em}4、原柱截面面积$A_{c0}=bh=)") + c.area + R"(mm^2$\\)", c.use});
    for (const qov::e2e::LineFault& f : qov::e2e::line_faults(book, result)) ADD_FAILURE() << f.label << ": " << f.line;
  }
}
