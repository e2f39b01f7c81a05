// Type 112 end to end: the axial capacity Nu of a rectangular column enlarged
// on its sides with known bars at a given initial eccentricity e0, by the
// cubic in x; when a far-side layer passes yield (GB50367-2013 5.4.2) or the
// existing near bars lie deeper than x/2 (GB50010-2010 6.2.14), the depth
// again with every layer by plane sections (6.2.8-1), and the axial check
// perpendicular to the bending plane (GB50010-2010 6.2.17), dialog 105. Each case enters the column, presses
// "计算" and compares the result file, the status line and key book lines
// with values worked out by hand; every book is typeset.
//
// The column of every case: 400 x 450 enlarged to 500 x 550, d 90, a 35 (h0
// 515, h01 460, s 55), As0 = A's0 = 1256 mm2 HRB335, added As = A's = 628 mm2
// HRB400, lc 3000, Mn/Mm 0.8; C25 existing (fc 11.9), C30 new (fc 14.3):
// static fcc = 12.385, alpha1 1.0, A = 0.5 x 12.385 x 500 = 3096.25.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/column_enlargement_support.h"
#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::columns;

namespace {

const char* const kResult = "偏压截面加固复核.OUT";

Outcome calculate(Session& s, Column x) {
  x.Asp0 = 1256, x.As = 628, x.Asp = 628, x.Mm = 0.8;
  enter(s, 112, "Z3", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z3", 112);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// e0 150: Mn/Mm 0.8 and lc/i 18.87: ei = 170, e = 170 + 275 - 35 = 410.
//   B = 6192.5 x (410 - 515) = -650212.5
//   C = 0.9 x 360 x 628 x (410 - 480) + 300 x 1256 x (410 - 425)
//       + 0.9 x 660 x 628 x 410 + 660 x 1256 x (410 - 90 + 35)
//     = -14.24e6 - 5.65e6 + 152.94e6 + 294.28e6 = 427.33e6
//   root 319.7: sigma_s = (412 / 319.7 - 1) x 660 = 190.6, sigma_s0 = (368 /
//   319.7 - 1) x 660 = 99.7, the added bars elastic:
//   Nu = 6192.5 x 319.7 + 0.9 x 360 x 628 + 300 x 1256 - 0.9 x 190.6 x 628
//        - 99.7 x 1256 = 2327.1 kN
// (the scan's root to 0.2 mm; refined, x = 319.67 with sigma_s 190.62 and
// sigma_s0 99.77: Nu = 2326.80 kN)
TEST(Type112, AddedFarSideBarsElastic) {
  Session s;
  Column x;
  x.N = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 增截面柱加固设计承载力计算",
      " e0=  150.00 mm; Mn/Mm=   0.800",
      " b= 500.mm; a=a\"= 35.mm; h=  550.mm; h0=  515.mm; b1= 400mm; h1= 450mm; d=d\"= 90mm",
      " 柱两端弯矩比值Mn/Mm=   0.800",
      // (alpha_1 stated before Nc's line substitutes it)
      " C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fc0+0.9Fc)=12.385N/mm^2",
      " ζc按GB50010-2010式(6.2.4-4)取N=Nu, 与Nu同时迭代求得, Nu=  2326.80kN",
      " 1、判断是否考虑二阶效应",
      " 由GB50367式(5.4.3-1), e=ei+0.5h-a=    170.0+0.5× 550- 35=    410.0mm",
      " 2、计算x三次方程系数, 求解三次方程",
      " Nc=α1×Fcc×b×x=1.00×12.385×500×319.7=1979581.N",
      " Nu=α1×Fcc×b×x+0.9σ\"s×A\"s+σ\"s0×A\"s0-σs0×As0-0.9σs×As",
      "  =1979581.+0.9×360.0×628.0+300.0×1256.0-99.8×1256.0-0.9×190.6×628.0=2326.80kN",
      " x=  319.7mm, Nu=     2326.80kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=319.7mm, Nu=2326.80kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z3", 112), {
      R"({增大截面法加固偏心受压柱正截面承载力复核                              }\\)",
      R"(\>加固受拉钢筋合力点至砼近边距离：\ $a=a^,_1= 35mm$\\)",
      R"(\>加固用纵向受压钢筋截面积： \ $A^,_s=   628.0mm^2$\\)",
      R"(\hspace{4em}\=\ 偏心距$e_0=   150.00mm$\\)",
      R"(假设轴压比$=0.2,\ N=0.2f_{cc}bh=0.2\times12.385\times  275000.=      681.17kN$\\[9pt])",
      R"($s=d-a= 90- 35= 55mm$\\[9pt])",
      // (the capacity the passes found, stated before zeta_c substitutes it)
      R"($\zeta_c$按GB50010-2010式(6.2.4-4)取$N=N_u$,\ 与$N_u$同时迭代求得,\ $N_u=  2326.80kN$\\[9pt])",
      R"($B=\alpha_1f_{cc}b(e-h_0)=1.00\times12.385\times 500\times(    410.0- 515)=    -650212.5$\\[9pt])",
      // (C's terms, each bracket closed once: -14243040 - 5652000 + 152943116
      // + 294280800 = 427328876)
      R"(\indent$=0.9\times360.\times  628.0\times(    410.0- 515+ 35)$\\[9pt])",
      R"($+300.\times 1256.0\times(    410.0- 515+ 90)$\\[9pt])",
      R"(\indent$+0.9\times660\times  628.0\times    410.0+660\times 1256.0\times(    410.0-  90+ 35)$\\[9pt])",
      R"(\indent$=    -14243040.+(     -5652000.)+    152943116.+    294280800.=    427328876.$\\[9pt])",
      R"(\indent$=1.00\times12.385\times 500\times  319.7+0.9\times360.\times  628.0+300.\times 1256.0$\\[9pt])",
      R"($x=  319.7mm,\ N_u=     2326.80kN$\\[9pt])",
  });
  expect_typesets(s);
}

// e0 600: ei 620, e 860. Root 208.7: sigma_s = (412 / 208.7 - 1) x 660 =
// 643 > 360 and sigma_s0 = (368 / 208.7 - 1) x 660 = 504 > 300: both far
// layers held at yield (GB50367-2013 5.4.2; the old second cubic left the
// existing ones elastic, 1836 MPa inside its equation, and gave 1202.15 kN).
// With the existing near bars at f'y0 the forces would cancel, x = 97.3 and
// Nu = 602.3 kN; but x < 2d' = 180: the existing near bars, 90 mm below the
// face, are not at yield (GB50010-2010 6.2.14; by 6.2.8-1 at 97.3 they carry
// 660 (1 - 0.8 x 90/97.3) = 171.6 MPa). Every layer by plane sections, the
// moments about the load line (e - h0 = 345 beyond the face):
//   6192.5 x (345 + x/2) + 203472 x 380 + s's0(x) 1256 x 435
//   - 203472 x 860 - 300 x 1256 x 805 = 0, s's0 = 660 (1 - 72/x):
//   x = 110.8, s's0 = 231.1,
//   Nu = 6192.5 x 110.8 + 203472 + 231.1 x 1256 - 203472 - 376800 = 599.59 kN
//   (lc/b = 6: Nu_perp = 3909.72 kN does not govern).
TEST(Type112, YieldingFarLayersHeldAtTheirStrength) {
  Session s;
  Column x;
  x.N = 600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x",
      " 重新求得x=  110.8mm; σ\"s= 360.0, σ\"s0= 231.1, σs0= 300.0, σs= 360.0N/mm^2",
      " Nc=α1×Fcc×b×x=1.00×12.385×500×110.8=686117.N",
      " Nu=α1×Fcc×b×x+0.9σ\"s×A\"s+σ\"s0×A\"s0-σs0×As0-0.9σs×As",
      "  =686117.+0.9×360.0×628.0+231.1×1256.0-300.0×1256.0-0.9×360.0×628.0=599.59kN",
      " x=  110.8mm, Nu=      599.59kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=110.8mm, Nu=599.59kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z3", 112), {
      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  110.8mm,\ \sigma^,_s= 360.0,\ \sigma^,_{s0}= 231.1,\ \sigma_{s0}= 300.0,\ \sigma_s= 360.0N/mm^2$\\[9pt])",
      R"(\indent$=1.00\times12.385\times 500\times  110.8+0.9\times 360.0\times  628.0+( 231.1)\times 1256.0$\\[9pt])",
      R"($x=  110.8mm,\ N_u=      599.59kN$\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design (C class): fcc = 0.5 (11.9 + 0.85 x 14.3) = 12.03, k 0.85
// (the seismic share of the added concrete and bars). gamma_Ra N <= Nu at the
// entered e0 (GB50011-2010 5.4.2): e0 600 stays, ei 620, e = 620 + 275 - 35 =
// 860. The first root puts both far layers beyond yield; every layer by
// plane sections (x < 2d' = 180: the existing near bars below yield),
//   6013.75 x (345 + x/2) + 192168 x 380 + s's0(x) 1256 x 435
//   - 192168 x 860 - 376800 x 805 = 0, s's0 = 660 (1 - 72/x):
//   x = 111.3, s's0 = 233.1, Nu = 6013.75 x 111.3 + 233.1 x 1256 - 376800
//   = 585.39 kN. gamma_Ra by the axial ratio of the seismic capacity: at
//   0.75, N = 585.39 / 0.75 = 780.52 kN, 780520 / (12.03 x 275000) = 0.236
//   >= 0.15: gamma_Ra 0.80, NuE = 585.39 / 0.80 = 731.74 kN.
TEST(Type112, SeismicCapacityOverGammaRa) {
  Session s;
  Column x;
  x.N = 600, x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=111.3mm, NuE=Nu/γRa=731.74kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.file(kResult), {
      " 偏心距e0=M/N=   600.00mm不变",
      " x=  111.3mm, Nu=      585.39kN",
      " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   585.39/0.8000=   731.74kN",
  });
  expect_in_order(s.book("Z3", 112), {
      R"(\hspace{4em}\=\ 偏心距$e_{0E}=   600.00mm$\\)",
      R"($D=-0.8[0.85E_s\epsilon_{cu}A_sh_0e+E_{s0}\epsilon_{cu}A_{s0}h_{01}(e+a-d)]$\\[9pt])",
      R"($N_u=\alpha_1f_{cc}bx+0.85\sigma^,_sA^,_s+\sigma^,_{s0}A^,_{s0}-0.85\sigma_sA_s-\sigma_{s0}A_{s0}$\\[9pt])",
  });
  // Each name the ratio's lines substitute is stated before them, in the
  // order they take it: the capacity Nu the passes found (585.39, said
  // again with its passes where zeta_c takes it), the
  // strength fcc = 12.0275 (stated again with the coefficients), the trial
  // factor, assumed ("假设": the factor decided, 0.80, follows the ratio),
  // N = 585.39 / 0.75 = 780.52 (780525 N unrounded) and the ratio over
  // b h = 500 x 550 (A is the cubic's first coefficient): 780525 /
  // (12.0275 x 275000) = 0.236; alpha_1 stated in the result file before
  // the force equation substitutes it.
  expect_in_order(s.book("Z3", 112), {
      R"(承载力$N_u=   585.39kN$,\ 与$\zeta_c$同时迭代求得(见六、计算)\\[9pt])",
      R"(轴压比取新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{c0}+0.85f_c)=12.0275N/mm^2$\\[9pt])",
      R"(轴压比按抗震承载力取,\ 以轴压比小于0.15时的$\gamma_{Ra}$试算\\[9pt])",
      R"(假设$\gamma_{Ra}=0.7500$,\ $N=N_u/\gamma_{Ra}=      585.39/0.7500=      780.52kN$\\[9pt])",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{cc}bh}=\frac{    780525.}{12.0275\times  275000.}=0.236$\\[9pt])",
      R"(\>抗震设计,\ C类建筑,\ 后续使用所限50年,\ $\gamma_{Ra}=\gamma_{RE}=0.80$\\)",
      R"(\hspace{3.5em}抗震设计时新增混凝土和钢筋的强度折减系数取0.85(JGJ116-2009第6章钢筋混凝土套加固的规定)\\)",
      R"($\zeta_c$按GB50010-2010式(6.2.4-4)取$N=N_u$,\ 与$N_u$同时迭代求得,\ $N_u=   585.39kN$\\[9pt])",
      R"(抗震设计,\ 按$\gamma_{Ra}N\leq N_u$(GB50011-2010\ 5.4.2):\ $N_{uE}=N_u/\gamma_{Ra}=   585.39/0.8000=   731.74kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
                                    " ζc按GB50010-2010式(6.2.4-4)取N=Nu, 与Nu同时迭代求得, Nu=   585.39kN",
                                    " Nc=α1×Fcc×b×x=1.00×12.0275×500×111.3=669418.N"});
  expect_typesets(s);
}

// Added bars HRB335 (fy 300) at a = 250 with the existing bars at d = 250
// (h0 = h01 = 300, s 0), e0 1: nearly axial, ea 20. GB50010-2010 6.2.3: at
// the capacity found, Nu = 3855.46 kN (across the plane, below), the
// axial-load ratio Nu/(fcc A) = 3855456/(12.385 x 275000) = 1.132 > 0.9: the
// own deflection counts. Cm = 0.94, zeta_c = 0.5 x 12.385 x 275000/3855456
// = 0.4417, eta_ns = 1 + (3000/550)^2 x 0.4417 x 300/(1300 x 21) = 1.1444,
// psi Cm eta_ns = 1.2 x 0.94 x 1.1444 = 1.2909, ei = 1.29 + 20 = 21.29,
// e = 21.29 + 275 - 250 = 46.29. The far-side bars yield in compression
// (the first cubic's root 490.1 gives sigma_s = sigma_s0 = -300 after the
// hold); every layer by plane sections (the near layers at 250 with x < 2 x
// 250 take 660 (1 - 0.8 x 250/x) > 300, at their strength too), moments
// about the load at 300 - 46.29 = 253.71 from the face:
//   6192.5 x (253.71 - x/2) + 546360 x (253.71 - 250) + 546360 x (253.71 -
//   300) = 0: x = 492.2, in the plane Nu = 6192.5 x 492.15 + 2 x 546360 =
//   4140.36 kN.
// Perpendicular to the bending plane (GB50010-2010 6.2.17; lc/b = 6, phi 1;
// GB50367-2013 5.3.1): Ac0 = 400 x 450 = 180000, Ac = 500 x 550 - 180000 =
// 95000,
//   Nu_perp = 0.9 [11.9 x 180000 + 300 x 2512 + 0.8 (14.3 x 95000 + 300 x 1256)]
//           = 3855.46 kN < 4140.36: it governs (the program gave 4136.27).
TEST(Type112, FarSideBarsYieldingInCompression) {
  Session s;
  Column x;
  x.a = 250, x.d = 250, x.ss = 335, x.N = 1;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 由GB50367式(5.4.3-1), e=ei+0.5h-a=     21.3+0.5× 550-250=     46.3mm",
      " 重新求得x=  492.2mm; σ\"s= 300.0, σ\"s0= 300.0, σs0=-300.0, σs=-300.0N/mm^2",
      " 垂直于弯矩作用平面: l0/b=  6.00; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     3855.46kN",
      " Nu⊥<Nu, 取Nu=Nu⊥=     3855.46kN",
      " x=  492.2mm, Nu=     3855.46kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=492.2mm, Nu=3855.46kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z3", 112), {
      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  492.2mm,\ \sigma^,_s= 300.0,\ \sigma^,_{s0}= 300.0,\ \sigma_{s0}=-300.0,\ \sigma_s=-300.0N/mm^2$\\[9pt])",
      R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=     3855.46kN$\\[9pt])",
      R"($x=  492.2mm,\ N_u=     3855.46kN$\\[9pt])",
  });
  expect_typesets(s);
}

// The column of the 111 -> 112 pair: 400 x 400 of C30 (fc0 14.3) with 1256
// mm2 of HRB400 on each face at d = d' = 90 from the new faces, enlarged to
// 500 x 500 in C35 (fc 16.7), added HRB400 bars at a = a' = 40 (h0 460, h01
// 410, s 50), As = 1200, lc 4000; e0 300, Mn/Mm 1. fcc = 0.5 (14.3 + 0.9 x
// 16.7) = 14.665 (7332.5 N/mm over b). zeta_c = 0.5 x 14.665 x 250000 / Nu
// > 1: 1.0; eta_ns = 1 + 460 / (1300 x 320) x (4000 / 500)^2 = 1.0708; psi
// 1.2 (GB50367-2013 5.4.3): ei = 1.2 x 1.0708 x 300 + 20 = 405.5, e = 405.5
// + 250 - 40 = 615.5 (e - h0 = 155.5). The cubic's root 191.9 puts both far
// layers past yield; every layer by plane sections, the moments about the
// load line, A's at f'y (x >= 2a' = 80), the existing near bars below yield
// (x < 2d' = 180, GB50010-2010 6.2.14) at s's0 = 660 (1 - 72/x):
//   7332.5 x (155.5 + x/2) + 0.9 x 360 x A's x 195.5 + s's0 x 1256 x 245.5
//   - 0.9 x 360 x 1200 x 615.5 - 360 x 1256 x 565.5 = 0
// A's 4252.2: 7332.5 x (155.5 + x/2) + 269.31e6 + 203.49e6 (1 - 72/x)
//   - 239.30e6 - 255.69e6 = 0: x = 105.5, s's0 = 209.5,
//   Nu = 7332.5 x 105.49 + 0.9 x 360 x 4252.2 + 209.5 x 1256 - 0.9 x 360 x
//        1200 - 360 x 1256 = 773.5 + 1377.7 + 263.2 - 388.8 - 452.2
//      = 1573.47 kN;
// A's 4252.3: x = 105.5 and Nu 1573.47 kN as well (0.0075 kN more). No step:
// before the layers went by plane sections the capacity stepped here from
// 1575.56 to 1691.22 kN, with the depth at 2a' = 80: on one side the
// existing near bars (90 deep) at f'y0 = 360 where plane sections give them
// 660 (1 - 72/80) = 66 MPa, on the other the moments about A's with those
// bars left out.
TEST(Type112, NoStepWhereTheDepthCrossedTwiceTheCover) {
  for (const double Asp : {4252.2, 4252.3}) {
    SCOPED_TRACE(Asp);
    Session s;
    Column x;
    x.b1 = 400, x.h1 = 400, x.b = 500, x.h = 500, x.d = 90, x.a = 40, x.lc = 4000;
    x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
    x.As0 = 1256, x.Asp0 = 1256, x.As = 1200, x.Asp = Asp, x.N = 300, x.Mm = 1;
    enter(s, 112, "Z3", x);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {
        " 由GB50367式(5.4.3-1), e=ei+0.5h-a=    405.5+0.5× 500- 40=    615.5mm",
        " 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x",
        " 重新求得x=  105.5mm; σ\"s= 360.0, σ\"s0= 209.5, σs0= 360.0, σs= 360.0N/mm^2",
        " x=  105.5mm, Nu=     1573.47kN",
    });
    EXPECT_EQ(r.statuses().back(), "x=105.5mm, Nu=1573.47kN, 新增层厚50mm<60mm不满足构造要求");
  }
}

// A bar-area field of dialog 105 takes the bound its range message shows:
// 99999.9 mm2 (what F7.1 shows, held in single precision as 99999.898),
// not refused as beyond "0.0～99999.8"; one tenth more is refused with that
// bound, in 110, 111 and 112 alike.
TEST(Type112, BarAreaFieldsTakeTheBoundTheyShow) {
  const struct {
    int code;
    std::vector<int> fields;  // the bar areas the type shows
  } types[] = {{110, {1007}}, {111, {1007, 1015, 1023}}, {112, {1007, 1015, 1023, 1043}}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.code);
    Session s;
    Column x;
    x.Asp0 = 1256, x.As = 628, x.Asp = 628;
    x.N = t.code == 112 ? 150 : 1200, x.Mm = t.code == 112 ? 0.8 : 300, x.Mn = 240;
    enter(s, t.code, "Z9", x);
    for (int id : t.fields) s.set(id, "99999.9");
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    for (const auto& b : r.boxes) EXPECT_EQ(b.message.find("超出允许范围"), std::string::npos) << b.message;
    enter(s, t.code, "Z9", x);
    s.set(t.fields.back(), "100000.0").calculate();
    r = s.run();
    ASSERT_FALSE(r.boxes.empty()) << r.trace;
    EXPECT_NE(r.boxes.back().message.find("中的100000.0超出允许范围（0.0～99999.9），请改正！"), std::string::npos)
        << r.boxes.back().message;
  }
}

// The check perpendicular to the bending plane (GB50010-2010 6.2.17,
// GB50367-2013 5.3.1) is an axial one: in the seismic appraisal of an A- or
// B-class building it takes the existing concrete at the older code's axial
// strength fca (C25: 12.5), stated in a line of its own before it and named
// f_{ca} (Fca), not the flexural fcm 13.5 of the section in the plane nor
// today's fc0 11.9. Class B, C25 existing, lc 6000 (lc/b = 12, phi 0.95),
// e0 20; all the bars (2 x 1256 + 2 x 628) / 275000 = 1.37 % <= 3 %:
//   Nu_perp = 0.9 x 0.95 x [12.5 x 180000 + 300 x 2512 + 0.8 x (14.3 x
//   95000 + 360 x 1256)] = 0.855 x (2250000 + 753600 + 0.8 x (1358500 +
//   452160)) = 0.855 x 4452128 = 3806.57 kN
// (at fcm 13.5 it was 0.855 x 1.0 x 180000 = 153.90 kN more, 3960.47,
// which overstated it).
TEST(Type112, AcrossTheBendingPlaneAClassBColumnTakesTheOlderAxialStrengthFca) {
  Session s;
  Column x;
  x.N = 20, x.lc = 6000, x.seismic = true, x.building = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult), book = s.book("Z3", 112);
  expect_in_order(result, {
      " 原混凝土弯曲抗压强度Fcm=13.5N/mm^2",
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fcm+0.85Fc)=12.8275N/mm^2",
      " A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=12.5N/mm^2",
      " 垂直于弯矩作用平面: l0/b= 12.00; φ=0.9500; Nu⊥=0.9φ[Fca×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     3806.57kN",
  });
  expect_in_order(book, {
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=13.5N/mm^2$\\)",
      R"(A类或B类建筑,\ 垂直于弯矩作用平面按轴心受压验算,\\)",
      R"(原混凝土取原规范轴心抗压强度$f_{ca}=12.5N/mm^2$\\[9pt])",
      R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(5.3.1))：\\[9pt])",
      R"($l_0/b= 12.00,\ \varphi=0.9500,\ N_{u\perp}=0.9\varphi[f_{ca}A_{c0}+f^,_{y0}A_{s0,tot}+0.8f_cA_c+0.8f^,_yA^,_{s,tot}]$\\[9pt])",
      R"(\indent$=0.9\times0.9500[12.5\times  180000.+300.\times   2512.0$\\[9pt])",
      R"(\indent$=     3806.57kN$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"(N_{u\perp}=0.9\varphi[f_{cm})"), std::string::npos);
  EXPECT_EQ(result.find("Fcm×Ac0"), std::string::npos);
  expect_typesets(s);
}

// The added bars of each face against the least area the designs 110 and
// 111 hold them to (GB50010-2010 8.5.1): with the existing bars of the face
// at least 0.2 % of the enlarged b h, 0.002 x 500 x 550 = 550 mm2; all the
// bars of the section at least 0.60 % of it (the row of the existing HRB335
// bars, weaker than the new HRB400; C30), 0.0060 x 275000 = 1650.0 mm2, each
// face's share what the other bars leave;
// new bars of 14 mm at least, 2 x 0.25 x 3.1416 x 14^2 = 307.9 mm2.
//   As0 = A's0 = 1256, As 200, A's 628: the total (3140 without As) holds,
//     max(550 - 1256, 1650 - 3140, 307.9) = 307.9; As = 200 falls short,
//     A's = 628 holds it.
//   As0 = A's0 = 226, As 1000, A's 300: for A's max(550 - 226, 1650 -
//     1452, 307.9) = 324.0, A's = 300 falls short; As holds 898.0.
//   As0 = A's0 = 226, As = A's = 500: all the bars 1452 < 1650, so each
//     face falls short of 1650 - 952 = 698.0 (the face's 324.0 less).
// The capacity is printed all the same; the verdict says which face breaks
// the detailing. (e0 150, as above.)
TEST(Type112, AddedBarsBelowTheDesignsLeastAreaAreSaid) {
  const struct {
    double existing, As, Asp;
    const char* line;
    const char* verdict;
    bool both_faces;
  } cases[] = {
      {1256, 200, 628,
       " As=  200.0mm^2<  307.9mm^2(一侧纵筋≥0.2%bh(含原有As0), 全部纵筋≥0.0060bh, 新增至少2φ14, GB50010-2010第8.5.1条, "
       "GB50367-2013第5.5节), 不满足构造要求",
       ", As<307.9mm^2不满足构造要求", false},
      {226, 1000, 300,
       " A\"s=  300.0mm^2<  324.0mm^2(一侧纵筋≥0.2%bh(含原有A\"s0), 全部纵筋≥0.0060bh, 新增至少2φ14, GB50010-2010第8.5.1条, "
       "GB50367-2013第5.5节), 不满足构造要求",
       ", A\"s<324.0mm^2不满足构造要求", false},
      {226, 500, 500,
       " A\"s=  500.0mm^2<  698.0mm^2(一侧纵筋≥0.2%bh(含原有A\"s0), 全部纵筋≥0.0060bh, 新增至少2φ14, GB50010-2010第8.5.1条, "
       "GB50367-2013第5.5节), 不满足构造要求",
       ", A\"s<698.0mm^2不满足构造要求", true},
      // Given bars As = A's = 6000 beside the existing 2 x 1256: all the bars
      // (2512 + 12000) / (400 x 450 + 95000) = 14512 / 275000 = 5.28 % > 5 %
      // (GB50010-2010 9.3.1); the capacity stands.
      {1256, 6000, 6000,
       " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+12000.0)/(180000+95000)=5.28%>5%(GB50010-2010第9.3.1条), "
       "不满足构造要求",
       ", ρ>5%不满足构造要求", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.verdict);
    Session s;
    Column x;
    x.N = 150, x.Mm = 0.8, x.As0 = c.existing, x.Asp0 = c.existing, x.As = c.As, x.Asp = c.Asp;
    enter(s, 112, "Z3", x);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string out = s.file(kResult);
    expect_in_order(out, {c.line});
    // (the status line says the faces' verdicts, then the jacket's 50 mm a
    // side thinner than GB50367-2013 5.5.1's 60 mm, every one whole: with
    // both faces short the line runs past 95 columns and is not cut)
    const std::string status = r.statuses().back();
    const std::string thin = ", 新增层厚50mm<60mm不满足构造要求";
    EXPECT_NE(status.find(c.verdict), std::string::npos) << status;
    if (c.both_faces) EXPECT_NE(status.find(", As<698.0mm^2不满足构造要求"), std::string::npos) << status;
    ASSERT_GE(status.size(), thin.size()) << status;
    EXPECT_EQ(status.substr(status.size() - thin.size()), thin) << status;
    EXPECT_EQ(status.rfind("x=", 0), 0u) << status;
    // (the faces' verdicts; the jacket's 50 mm a side, thinner than the 60 mm
    // of GB50367-2013 5.5.1, is said on a line of its own)
    const std::string face = "mm^2(一侧纵筋";
    if (c.both_faces)
      EXPECT_NE(out.find(face), out.rfind(face)) << "both faces";
    else
      EXPECT_EQ(out.find(face), out.rfind(face)) << "one face only";
    expect_in_order(out, {" 新增混凝土层厚度(b-b1)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求"});
    expect_typesets(s);
  }
}

// The fill case of 112 (e0 600: e = 860, e - h0 = 345; its result file
// prints fcc 16.345) made a wall 9999 wide: every layer at its strength, the near
// bars in tension (x < a'), and the depth from the moments about the load
// line with K = 16.345 x 9999 = 163433.66:
//   K x (345 + x/2) = 203472 x 380 + 376800 x 435 + 203472 x 860 + 376800 x 805
//                   = 719537280,
//   x^2 + 690 x - 8805.25 = 0, x = (sqrt(690^2 + 4 x 8805.25) - 690)/2 = 12.534;
//   Nu = K x - 2 x 203472 - 2 x 376800 = 2048407 - 1160544 = 887.86 kN.
// Nu moves K = 163 kN a mm of x: the book's line prints x to two places
// (its numbers with 12.53 give 887.28 kN; with "12.5" they gave 882.38).
TEST(Type112, AWideColumnsDepthIsPrintedToThePlacesNuNeeds) {
  Session s;
  const auto [input, seed] = qov::e2e::calculated_case(112);
  s.put_bytes(input, seed);
  s.open(112).set(1029, "R12").choose(1036, 7).set(1119, 9999).calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("R12", 112), {
      R"(\indent$=1.00\times16.345\times9999\times   12.53+0.9\times-360.0\times  628.0+(-300.0)\times 1256.0$\\[9pt])",
      R"($x=   12.5mm,\ N_u=      887.86kN$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back().rfind("x=12.5mm, Nu=887.86kN", 0), 0u) << r.statuses().back();
  auto tex = s.typeset("R12", 112);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// GB50010-2010 6.2.3 asks for the own deflection above the axial-load ratio
// 0.9 only, so a capacity can sit at the force of that ratio. The column of
// these cases (fcc 12.385, A = 500 x 550 = 275000; As = A's = 628) at e0 74,
// Mn/Mm 0.5: the force at the ratio 0.9 is 0.9 x 12.385 x 275000 = 3065.29
// kN. Without the effect (a ratio up to 0.9) ei = 94, e = 94 + 275 - 35 =
// 334: the section carries 3121.28 kN (x = 401.0, every layer by plane
// sections) > 3065.29. With it (a ratio above 0.9): zeta_c = 0.5/0.9 =
// 0.5556, eta_ns = 1 + (3000/550)^2 x 0.5556 x 515/(1300 x 94) = 1.0697,
// ei = 1.2 x 0.85 x 1.0697 x 74 + 20 = 100.74, e = 340.74: 3036.61 kN <
// 3065.29. No force is its own capacity (the passes went to and fro, and the
// last one was printed with the effect left out at a ratio above 0.9): the
// capacity is 3065.29 kN.
TEST(Type112, CapacityHeldAtTheForceOfTheAxialRatio0_9) {
  Session s;
  const Outcome r = s.run_script(
      "open 112\nset 1029 K74\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1057 90\nset 1059 35\n"
      "set 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\ncheck 1060 0\nchoose 1040 3\n"
      "set 1007 1256\nset 1015 1256\nset 1023 628\nset 1043 628\nset 1017 74\nset 1019 0.5\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " ζc按GB50010-2010式(6.2.4-4)取N=Nu, 迭代往复不收敛, 以轴压比0.9时的轴力试算, 假设Nu=  3065.26kN",
      " 不计自身挠曲二阶效应时Nu=3121.28kN>0.9×Fcc×b×h=3065.29kN, 计入时Nu=3036.61kN<0.9×Fcc×b×h, "
      "轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条), 取Nu=0.9×Fcc×b×h=3065.29kN",
      " x=  401.0mm, Nu=     3065.29kN",
  });
  // (the force zeta_c takes, that of the ratio 0.9 just below 3065.29 kN,
  // stated before it is substituted, taken on trial: the passes do not
  // settle; 0.9 fcc b h over b h, A being the cubic's first coefficient)
  expect_in_order(s.book("K74", 112), {
      R"($\zeta_c$按GB50010-2010式(6.2.4-4)取$N=N_u$,\ 迭代往复不收敛\\[9pt])",
      R"(以轴压比0.9时的轴力试算,\ 假设$N_u=  3065.26kN$\\[9pt])",
      R"(且轴压比$n=\frac{N_u}{f_{cc}bh}=\frac{ 3065257.}{12.385\times  275000.}= 0.900\leq 0.9$\\[9pt])",
      R"(不计自身挠曲二阶效应时$N_u=3121.28kN>0.9f_{cc}bh=3065.29kN$,\ 计入时$N_u=3036.61kN<0.9f_{cc}bh$,\ )"
      R"(轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条),\ 取$N_u=0.9f_{cc}bh=3065.29kN$\\[9pt])"});
  auto tex = s.typeset("K74", 112);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic check, class C, the axial-load ratio of GB50010-2010 6.2.3 at the
// seismic capacity: the column above at e0 110, Mn/Mm 0.5. Seismic fcc =
// 0.5 x (11.9 + 0.85 x 14.3) = 12.0275, fcc A = 12.0275 x 275000 = 3307.6
// kN; Nu is gamma_Ra times the seismic capacity, and the ratio is Nu/(gamma_Ra
// fcc A). At Nu = 2540.36 kN: 2540364/(0.8 x 12.0275 x 275000) = 0.960 > 0.9
// (as Nu/(fcc A) = 0.768 it had been left out, with lc/i = 3000/(0.289 x 550)
// = 18.87 <= 34 - 6 = 28): zeta_c = 0.5 x 12.0275 x 275000/2540364 = 0.651,
// eta_ns = 1 + (3000/550)^2 x 0.651 x 515/(1300 x 130) = 1 + 29.752 x 0.651
// x 515/169000 = 1.059, ei = 1.2 x 0.85 x 1.059 x 110 + 20 = 138.8 (130.0
// without it), e = 138.8 + 275 - 35 = 378.8; the cubic at that e gives Nu =
// 2540.36 (3.4 % below the 2628.5 of e = 370.0), NuE = 2540.36/0.8 =
// 3175.45 kN (NuE/(fcc A) = 0.960).
TEST(Type112, SeismicAxialRatioOfTheOwnDeflectionIsThatOfTheSeismicCapacity) {
  Session s;
  const Outcome r = s.run_script(
      "open 112\nset 1029 K110\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1057 90\nset 1059 35\n"
      "set 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\ncheck 1060 1\nchoose 1040 3\n"
      "set 1007 1256\nset 1015 1256\nset 1023 628\nset 1043 628\nset 1017 110\nset 1019 0.5\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 轴压比n=Nu/(γRa×Fcc×b×h)= 2540364./(0.8000×12.0275×  275000.)= 0.960>0.9, 考虑自身挠曲二阶效应",
      " Cm=0.850; ζc=0.5×Fcc×b×h/Nu=   0.651",
      " 由GB50367式(5.4.3-1), e=ei+0.5h-a=    138.8+0.5× 550- 35=    378.8mm",
  });
  EXPECT_EQ(r.statuses().back().rfind("x=347.1mm, NuE=Nu/γRa=3175.45kN", 0), 0u) << r.statuses().back();
  expect_in_order(s.book("K110", 112), {
      R"(但轴压比$n=\frac{N_u}{\gamma_{Ra}f_{cc}bh}=\frac{ 2540364.}{0.8000\times12.0275\times  275000.}= 0.960>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])"});
  auto tex = s.typeset("K110", 112);
  EXPECT_TRUE(tex.ok) << tex.message;
}
