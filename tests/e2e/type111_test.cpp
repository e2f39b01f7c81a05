// Type 111 end to end: a rectangular column under eccentric compression
// enlarged on its sides, the added near-side bars A's designed for chosen
// far-side bars As by the cubic in x with the strain-dependent far-side
// stresses, then, once a far-side layer passes its strength, the depth again
// every layer by plane sections (GB50367-2013 5.4.2 with GB50010-2010 6.2.14
// and 6.2.8-1: a layer deeper than x/2 below yield), A's then from the force
// equation; below the least area of a face (GB50010-2010 8.5.1) A's is that
// area by detailing, dialog 105. Each case enters the column, presses "计算" and compares
// the result file, the status line and key book lines with values worked out
// by hand; every book is typeset.
//
// The column of every case: 400 x 450 enlarged to 500 x 550, d 90, a 35 (h0
// 515, h01 460), As0 = A's0 = 1256 mm2 HRB335, added HRB400, lc 3000; C25
// existing (fc 11.9), C30 new (fc 14.3): fcc = 0.5 (11.9 + 0.9 x 14.3) =
// 12.385, alpha1 1.0; A = 0.5 x 12.385 x 500 = 3096.25, B = -3096.25 x 2 x 35.
#include <gtest/gtest.h>

#include <string>

#include "e2e/column_enlargement_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::columns;

namespace {

const char* const kResult = "增大柱非对称设计.OUT";

Outcome calculate(Session& s, Column x) {
  x.Asp0 = x.Asp0 > 0 ? x.Asp0 : 1256;
  enter(s, 111, "Z2", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z2", 111);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// As 628, N 4000, Mm 300, Mn 240: e0 75, ea 20. GB50010-2010 6.2.3: the
//   axial-load ratio N/(fcc A) = 4e6/(12.385 x 275000) = 1.174 > 0.9, so the
//   own deflection counts (Mn/Mm 0.8 and lc/i 18.9 alone would leave it out):
//   Cm = 0.94, zeta_c = 0.5 x 12.385 x 275000/4e6 = 0.4257, eta_ns = 1 +
//   (3000/550)^2 x 0.4257 x 515/(1300 x 95) = 1.0528, psi Cm eta_ns = 1.2 x
//   0.94 x 1.0528 = 1.1876 (GB50367-2013 5.4.3), ei = 1.1876 x 75 + 20 =
//   109.07, e = 109.07 + 275 - 35 = 349.07.
//   Every layer by plane sections at x (GB50010-2010 6.2.8-1, 6.2.14): the
//   near ones yield (660 (1 - 28/x) > 360, 660 (1 - 72/x) > 300), the far
//   ones sigma_s = (412/x - 1) 660, sigma_s0 = (368/x - 1) 660; A's from the
//   moments about As, N e = 6192.5 x (515 - x/2) + 0.9 x 360 A's x 480 +
//   300 x 1256 x 425 - sigma_s0 x 1256 x 55, and the forces N = 6192.5 x +
//   0.9 x 360 A's + 300 x 1256 - sigma_s0 x 1256 - 0.9 sigma_s x 628 give
//   x = 420.2: sigma_s = -12.9, sigma_s0 = -82.0, both elastic, A's = 2810.4.
TEST(Type111, BothFarSideBarsElastic) {
  Session s;
  Column x;
  x.As = 628, x.N = 4000, x.Mm = 300, x.Mn = 240;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 增截面柱加固设计非对称配筋矩形偏心受压柱承载力计算",
      " N=     4000.00 kN; Mm=  300.00kN·m; Mn=  240.00kN·m",
      " b= 500.mm; a=a\"= 35.mm; h=  550.mm; h0=  515.mm; h1= 450mm; d=d\"= 90mm",
      // (Fc the new C30's 14.3 beside its grade; fcc 12.385 under its name below)
      " C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fc0+0.9Fc)=12.385N/mm^2",
      " x= 420.2mm, A\"s=      2810.4mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=420.2mm, A\"s=2810.4mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z2", 111), {
      R"({增大截面法加固非对称配筋矩形偏心受压柱正截面承载力计算                }\\)",
      R"(\>纵向钢筋截面积： \ $A^,_{s0}=  1256.0mm^2$\\)",
      // (the new far bars A_s, as every formula names them; A_{s0} is the existing)
      R"(\>加固用纵向受拉钢筋截面积： \ $A_s=   628.0mm^2$\\)",
      R"(\hspace{4em}轴向压力$N=  4000.00kN$\\)",
      R"(非抗震设计,\ $e_0=\frac{M_m}{N}=\frac{      300.00\times10^6}{ 4000000.}=  75.0mm$\\[9pt])",
      R"($A=0.5\alpha_1f_{cc}b=0.5\times1.00\times12.385\times 500=    3096.$\\[9pt])",
      R"($B=-\alpha_1f_{cc}ba=-1.00\times12.385\times 500\times 35=   -216738.$\\[9pt])",
      R"($x= 420.2mm,\ A^,_s=  2810.4mm^2$\\[9pt])",
  });
  EXPECT_EQ(s.book("Z2", 111).find("再次确定作用力远侧钢筋应力"), std::string::npos);
  expect_typesets(s);
}

// As 4000, N 800, Mm 800, Mn 480: e0 1000, e 1260. Root 261.5: sigma_s =
// (412 / 261.5 - 1) x 660 = 379.8 > 360: held (GB50367-2013 5.4.2). Every
// layer by plane sections (sigma_s = 360, sigma_s0 = 300, the existing near
// bars at x >= 2d' = 180 at 300): the moments about A's,
//   3096.25 x^2 - 216737.5 x + 376800 x 55 - 300 x 1256 x 425
//   - 0.9 x 360 x 4000 x 480 + 8e5 x 780 = 0
//   3096.25 x^2 - 216737.5 x - 137.50e6 = 0: x = 248.6
// and A's from the force equation,
//   A's = [8e5 - 6192.5 x 248.6 - 300 x 1256 + 0.9 x 360 x 4000 + 300 x 1256]
//         / (0.9 x 360) = 556.44e3 / 324 = 1717.4
// (the same as (5.4.2-2): both equilibria hold at x)
TEST(Type111, YieldingStressesHeldAtTheirStrength) {
  Session s;
  Column x;
  x.As = 4000, x.N = 800, x.Mm = 800, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=248.6mm, A\"s=1717.4mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z2", 111), {
      R"(,\ 取$\sigma_s=    360.MPa$\\[9pt])",
      R"(远侧钢筋应力超过其强度,\ 按GB50367-2013第5.4.2条取$\sigma_s\leq f_y$、$\sigma_{s0}\leq f_{y0}$,\ 重求$x$：\\[9pt])",
      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  248.6mm,\ \sigma^,_s= 360.0,\ \sigma^,_{s0}= 300.0,\ \sigma_{s0}= 300.0,\ \sigma_s= 360.0N/mm^2$\\[9pt])",
      R"($=\frac{  800000.-1.00\times12.385\times 500\times  248.6}{0.9\times 360.0}$\\[9pt])",
      R"($+\frac{-( 300.0)\times 1256.0+0.9\times 360.0\times 4000.0+( 300.0)\times 1256.0}{0.9\times 360.0}=  1717.4mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// As 2500, N 1200, Mm 600, Mn 480: e 760; with the sign of the existing far
// bars' term right the cubic's root is 267.1, where sigma_s = (412 / 267.1
// - 1) x 660 = 358.0 and sigma_s0 = (368 / 267.1 - 1) x 660 = 249.3 are
// both below their strength (the wrong sign gave 255.1, held, and 1760.7):
//   A's = [1.2e6 x 760 - 6192.5 x 267.1 x (515 - 133.55) - 376800 x 425
//         + 249.3 x 1256 x 55] / 155520 = 888.4
// (the scan's root to 0.2 mm; refined, x = 267.11, sigma_s0 = 249.30: 888.3)
TEST(Type111, FarBarsJustBelowYield) {
  Session s;
  Column x;
  x.As = 2500, x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=267.1mm, A\"s=888.3mm^2, 新增层厚50mm<60mm不满足构造要求");
  EXPECT_EQ(s.book("Z2", 111).find("重求"), std::string::npos);
}

// As 628 at e 760: the root 208.2 puts both far layers beyond their
// strength; by plane sections no positive depth balances the moments about
// A's: as x -> 0 every layer is in tension at yield (the existing near bars
// too, below the neutral axis), and the tension's moment about A's,
//   300 x 1256 x 55 + 300 x 1256 x 425 + 0.9 x 360 x 628 x 480 = 278.5e6,
// stays below N e' = 1.2e6 x (760 - 515 + 35) = 336.0e6: compression bars
// cannot help, the far bars must grow (the moments about the compression
// bars of GB50010-2010 6.2.17 give Nu = 920.74 kN < 1200 alike).
TEST(Type111, ShallowZoneAsksForMoreFarBars) {
  Session s;
  Column x;
  x.As = 628, x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 远侧钢筋不足以平衡N×e\", 增加A\"s无效, 应增大远侧钢筋As");
  EXPECT_EQ(r.statuses().back(), "远侧钢筋不足以平衡N×e\", 增加A\"s无效, 应增大远侧钢筋As");
  expect_typesets(s);
}

// Existing bars As0 2000 and added As 4000, N 600, Mm 500: the bars suffice,
// A's = -1009.6 (root 294.7, both far-side bars elastic: sigma_s 262.8,
// sigma_s0 164.2): the least area of a face by detailing (GB50010-2010
// 8.5.1), 0.2 % x 500 x 550 = 550.0 mm2, below the existing near bars A's0
// 1256 alone; all the bars at least 0.60 % (the existing HRB335 beside the
// new HRB400), 0.0060 x 500 x 550 = 1650.0 mm2, below As0 + A's0 + As = 2000 + 1256 +
// 4000 = 7256.0: the least added bars of a face, two of 14 mm (the least new
// column bar of section enlargement), 307.9 mm2; no negative area taken.
TEST(Type111, NegativeAreaIsDetailing) {
  Session s;
  Column x;
  x.As0 = 2000, x.As = 4000, x.N = 600, x.Mm = 500, x.Mn = 400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=294.7mm, A\"s按构造配筋=307.9mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z2", 111),
                  {R"($x= 294.7mm,\ A^,_s\leq0mm^2$\\[9pt])",
                   R"(\indent$0.002bh=0.002\times 500\times 550=550.0mm^2\leq A^,_{s0}=1256.0mm^2$\\[9pt])",
                   R"(\indent$0.0060bh=0.0060\times 500\times 550=1650.0mm^2\leq (A_{s0}+A^,_{s0}+A_s)=(2000.0+1256.0+4000.0)=7256.0mm^2$\\[9pt])",
                   R"(算得$A^,_s\leq0$小于构造要求,\ 按构造配筋,\ 取$A^,_s=307.9mm^2$\\[9pt])"});
}

// The near face's added bars A's by detailing hold all the longitudinal
// bars of the section to the least ratio of a compression member
// (GB50010-2010 8.5.1), the existing ones and the given As counted, and the
// face to its 0.2 %, whichever asks more. 400 x 400 of C25 (HRB335) jacketed
// to 600 x 600 in C30 with HRB400 (d 135, a 40), lc 3600, N 900, Mm 300,
// Mn 150; fcc = 12.385; the least of all the bars 0.60 % (the existing
// HRB335's row, weaker than the new HRB400): 0.0060 x 600 x 600 = 2160.0
// mm2; a face 0.2 %: 720.0 mm2.
//   As0 = A's0 = As = 402 (2 bars of 16 mm): by strength A's = 216.4 (x =
//   137.7, plane sections); the face 720 - 402 = 318.0, all the bars 2160 -
//   (402 + 402 + 402) = 954.0: 954.0 (it answered 318.0: all the bars (3 x
//   402 + 318) / 360000 = 0.42 %).
//   As0 402, A's0 100, As 4000: A's <= 0 by strength (x = 338.3); all the
//   bars 402 + 100 + 4000 = 4502.0 >= 2160.0 already, the face 720 - 100 =
//   620.0: 620.0.
TEST(Type111, AllTheBarsReachTheLeastRatioOfAColumn) {
  const struct {
    double Asp0, As;
    const char* total;  // the result file's line of all the bars
    const char* status;
  } cases[] = {
      {402, 402,
       " 全部纵筋≥0.60%bh(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): "
       "0.0060bh-(As0+A\"s0+As)=0.0060× 600× 600-(402.0+402.0+402.0)=954.0mm^2",
       "x=137.7mm, A\"s按构造配筋=954.0mm^2"},
      {100, 4000,
       " 全部纵筋≥0.60%bh(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): "
       "0.0060bh=0.0060× 600× 600=2160.0mm^2≤(As0+A\"s0+As)=(402.0+100.0+4000.0)=4502.0mm^2",
       "x=338.3mm, A\"s按构造配筋=620.0mm^2"},
  };
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 600, x.h = 600, x.d = 135, x.a = 40, x.lc = 3600;
  x.As0 = 402, x.N = 900, x.Mm = 300, x.Mn = 150;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    x.Asp0 = c.Asp0, x.As = c.As;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {c.total});
    EXPECT_EQ(r.statuses().back(), c.status);
  }
  expect_in_order(s.book("Z2", 111), {
      R"(\indent$0.002bh-A^,_{s0}=0.002\times 600\times 600-  100.0=620.0mm^2$\\[9pt])",
      R"(全部纵向钢筋最小配筋率$0.60\%$(GB50010-2010第8.5.1条,\ 原纵筋较弱335MPa级,\ 计入原有钢筋)：\\[9pt])",
      R"(\indent$0.0060bh=0.0060\times 600\times 600=2160.0mm^2\leq (A_{s0}+A^,_{s0}+A_s)=(402.0+100.0+4000.0)=4502.0mm^2$\\[9pt])",
      R"(算得$A^,_s\leq0$小于构造要求,\ 按构造配筋,\ 取$A^,_s=620.0mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// An area by detailing is one the check (112) accepts and that gives the
// load back: the same column with A's = 550 (0.2 % of b h) at e0 = 500/600
// = 833.33 mm, Mn/Mm 0.8 (ei = 853.33, e = 1093.33): by plane sections
// x = 281.9 (the near layers at yield, x >= 2d' = 180; sigma_s0 = 660 (0.8 x
// 460/281.9 - 1) = 201.5, sigma_s = 660 (0.8 x 515/281.9 - 1) = 304.5),
//   Nu = 6192.5 x 281.9 + 0.9 x 360 x 550 + 300 x 1256 - 0.9 x 304.5 x 4000
//        - 201.5 x 2000 = 801.7 kN >= 600
// (without the added near bars 730.5 kN: the design's "no bars by strength").
TEST(Type111, DetailingAreaIsAcceptedByTheCheck) {
  Session s;
  Column x;
  x.As0 = 2000, x.Asp0 = 1256, x.As = 4000, x.Asp = 550, x.N = 833.33, x.Mm = 0.8;
  enter(s, 112, "Z3", x);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=281.9mm, Nu=801.70kN, 新增层厚50mm<60mm不满足构造要求");
}

// Seismic design of a B-class building: fc0 = fcm(C25) = 13.5, fcc = 0.5 x
// (13.5 + 0.85 x 14.3) = 12.83. The axial ratio, an axial quantity, at the
// older code's axial fca(C25) = 12.5 (stated) in the combined strength:
// f_{cc,a} = 0.5 x (12.5 + 12.155) = 12.3275, n = 1.8e6 / (12.3275 x
// 275000) = 0.531 (at fcm it said 0.51): gamma_Ra 0.80 either way.
// gamma_Ra S <= R (GB50011-2010 5.4.2): N 1800, Mm 600, Mn 480 times
// 0.80 together, 1440, 480, 384: e0 = 480e6 / 1440e3 = 333.3, ei = 353.3,
// e = 353.3 + 275 - 35 = 593.3; k 0.85. As 2500:
//   root 288.3 (the existing far bars' term of C negative) with sigma_s 283.2,
//   sigma_s0 182.5 (elastic):
//   A's = [1.44e6 x 593.33 - 6413.75 x 288.3 x 370.85 - 376800 x 425
//         + 182.5 x 1256 x 55] / (0.85 x 360 x 480)
//       = (854.40 - 685.74 - 160.14 + 12.61)e6 / 146880 = 143.9
// (the scan's root to 0.2 mm; refined, x = 288.4, sigma_s0 = 182.2: 143.0):
// with the existing near bars 1256 above the least area of a face, 0.2 % x
// 500 x 550 = 550.0 mm2 (GB50010-2010 8.5.1), all the bars 1256 + 1256 +
// 2500 = 5012 above 0.55 % x 500 x 550 = 1512.5 mm2, but below the least
// added bars of a face, two of 14 mm, 307.9 mm2: by detailing.
TEST(Type111, SeismicDesignOfAClassBBuilding) {
  Session s;
  Column x;
  x.As = 2500, x.N = 1800, x.Mm = 600, x.Mn = 480, x.seismic = true, x.building = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=288.4mm, A\"s按构造配筋=307.9mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.file(kResult), {
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fcm+0.85Fc)=12.8275N/mm^2",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  1800.00=  1440.00kN",
      " 取Mm=γRa×Mm=0.8000×   600.00=   480.00kN·m",
      " e0=    333.3mm; ea=  20.0mm; ei=e0+ea=    333.3+     20.0=    353.3mm",
      " 确定作用力远侧钢筋应力σs= 283.2, σs0= 182.5N/mm^2",
  });
  expect_in_order(s.book("Z2", 111), {
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=13.5N/mm^2$\\[9pt])",
      R"(轴压比取原规范轴心抗压强度$f_{ca}=12.5N/mm^2$\\[9pt])",
      R"($f_{cc,a}=0.5(f_{ca}+0.85f_c)=12.3275N/mm^2$\\[9pt])",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{cc,a}bh}=\frac{   1800000.}{12.3275\times  275000.}=0.531$\\[9pt])",
      R"(\>抗震设计,\ B类建筑,\ 后续使用所限40年,\ $\gamma_{Ra}=\gamma_{RE}=0.80$\\)",
      // (13.5 is the older code's flexural fcm of C25, named as the fcc
      // formula and 110/112 name it; its axial fca is 12.5)
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=13.5N/mm^2$\\)",
      R"(抗震设计,\ $e_0=\frac{M_m}{N}=\frac{      480.00\times10^6}{ 1440000.}= 333.3mm$\\[9pt])",
      R"($C=N(e-h_0+a)+(h_0-a^,)(f^,_{y0}A^,_{s0}+0.85E_s\epsilon_{cu}A_s+E_{s0}\epsilon_{cu}A_{s0})$\\[9pt])",
  });
  expect_typesets(s);
}


// The same B-class column across its bending plane (GB50010-2010 6.2.17,
// GB50367-2013 (5.3.1)), an axial check: the existing concrete at the older
// code's axial strength fca, C25 12.5, stated before the check and named
// f_{ca} (Fca), not the flexural fcm 13.5 with which the plane of bending
// works it. l0/b = 3000 / 500 = 6.00: phi 1.0; Ac0 = 400 x 450 = 180000,
// Ac = 500 x 550 - 180000 = 95000; the existing bars 2 x 1256 = 2512 at
// 300, the added As + A's = 2500 + 307.88 = 2807.9 at 360; (2512 + 2807.9)
// / 275000 = 1.93 % <= 3 %, no net section:
//   Nu_perp = 0.9 x 1.0 x [12.5 x 180000 + 300 x 2512 + 0.8 x 14.3 x 95000
//             + 0.8 x 360 x 2807.88]
//           = 0.9 x (2250000 + 753600 + 1086800 + 808669) = 4409.16 kN
// (at fcm 13.5: 0.9 x 1.0 x 180000 = 162.00 kN more, 4571.16).
TEST(Type111, AcrossTheBendingPlaneAClassBColumnTakesTheOlderAxialStrengthFca) {
  Session s;
  Column x;
  x.As = 2500, x.N = 1800, x.Mm = 600, x.Mn = 480, x.seismic = true, x.building = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult), book = s.book("Z2", 111);
  expect_in_order(result, {
      " 原混凝土弯曲抗压强度Fcm=13.5N/mm^2",
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fcm+0.85Fc)=12.8275N/mm^2",
      " A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=12.5N/mm^2",
      " 垂直于弯矩作用平面: l0/b=  6.00; φ=1.0000; Nu⊥=0.9φ[Fca×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     4409.16kN",
  });
  expect_in_order(book, {
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=13.5N/mm^2$\\[9pt])",
      R"(\hspace{3.5em}新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{cm}+0.85f_c)=12.8275N/mm^2$\\)",
      R"(A类或B类建筑,\ 垂直于弯矩作用平面按轴心受压验算,\\)",
      R"(原混凝土取原规范轴心抗压强度$f_{ca}=12.5N/mm^2$\\[9pt])",
      R"($l_0/b=  6.00,\ \varphi=1.0000,\ N_{u\perp}=0.9\varphi[f_{ca}A_{c0}+f^,_{y0}A_{s0,tot}+0.8f_cA_c+0.8f^,_yA^,_{s,tot}]$\\[9pt])",
      R"(\indent$=0.9\times1.0000[12.5\times  180000.+300.\times   2512.0$\\[9pt])",
      R"(\indent$+0.8\times14.3\times   95000.+0.8\times360.\times   2807.9]$\\[9pt])",
      R"(\indent$=     4409.16kN$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"([13.5\times)"), std::string::npos);
  EXPECT_EQ(book.find(R"([11.9\times)"), std::string::npos);
  expect_typesets(s);
}

// N 8000, Mm 50, Mn 40 with As 628: e0 6.25, ei 26.25; the cubic's far
// layers beyond their strength, every layer by plane sections: no depth
// within the section balances, the whole section in compression, x = h =
// 550: the added near bars and the existing near ones (x >= 2d' = 180) at
// 360 and 300, the existing far ones 660 (0.8 x 460/550 - 1) = -218.4, the
// added far ones 660 (0.8 x 515/550 - 1) = -165.6:
//   A's = (8e6 - 12.385 x 500 x 550 - 300 x 1256 + 0.9 x (-165.6) x 628
//         + (-218.4) x 1256) / (0.9 x 360)
//       = (8e6 - 3405875 - 376800 - 93597.1 - 274310.4) / 324 = 11880.9
// All the bars, the existing 2 x 1256 = 2512 and the added 628 + 11880.9 =
// 12508.9, over 500 x 550 = 180000 + 95000 = 275000: 15020.9 / 275000 =
// 5.46 % > 5 % (GB50010-2010 9.3.1): more than the column holds, the design
// stops before the axial check perpendicular to the bending plane.
TEST(Type111, MoreBarsThanTheColumnHoldsStops) {
  Session s;
  Column x;
  x.As = 628, x.N = 8000, x.Mm = 50, x.Mn = 40;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 重新求得x=  550.0mm; σ\"s= 360.0, σ\"s0= 300.0, σs0=-218.4, σs=-165.6N/mm^2",
      " A\"s=(N-α1×Fcc×b×x-σ\"s0×A\"s0+0.9σs×As+σs0×As0)/(0.9σ\"s)= 11880.9mm^2",
  });
  EXPECT_EQ(lines_of(s.file(kResult)).back(),
            " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+12508.9)/(180000+95000)=5.46% 大于 5%"
            "(GB50010-2010 9.3.1), 截面太小，请增大后再算");
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=5.46% 大于 5%, 截面太小，请增大后再算");
  EXPECT_EQ(s.file(kResult).find("Nu⊥"), std::string::npos);
  expect_in_order(s.book("Z2", 111), {
      R"(全部纵筋配筋率$\rho=\frac{A_{s0,tot}+A^,_{s,tot}}{A_{c0}+A_c}=\frac{2512.0+12508.9}{180000+95000}=5.46\%>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])",
  });
  expect_typesets(s);
}

// Given far-side bars below the least area of a face are said by the design
// in the words of its check 112. 400 x 500 of C30 with HRB400 As0 = A's0 =
// 3d18 = 763.4, jacketed to 550 x 650 in C35 with HRB400 (d 115, a 40), lc
// 4000, N 1500, Mm 300, Mn 150, As given 200:
//   A's <= 0 by strength (x = 285.3), by detailing 2d14 = 2 x 0.25 x 3.1416
//   x 14^2 = 307.9 (the face 0.002 x 550 x 650 = 715.0 <= 763.4; all the
//   bars 0.0055 x 550 x 650 - (763.4 + 763.4 + 200) = 239.45);
//   As: the face 715.0 - 763.4 < 0, all the bars 1966.25 - (763.4 + 763.4 +
//   307.9) = 131.55, 2d14 307.9: 200 < 307.9, short.
// 112 with As 200, A's 307.9 at e0 200 (Mn/Mm 0.5) says the same.
TEST(Type111, GivenFarBarsBelowTwoD14AreSaidAsTheCheckSaysThem) {
  const char* const line =
      " As=  200.0mm^2<  307.9mm^2(一侧纵筋≥0.2%bh(含原有As0), 全部纵筋≥0.0055bh, 新增至少2φ14, "
      "GB50010-2010第8.5.1条, GB50367-2013第5.5节), 不满足构造要求";
  Column x;
  x.b1 = 400, x.h1 = 500, x.b = 550, x.h = 650, x.d = 115, x.a = 40, x.lc = 4000;
  x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
  x.As0 = 763.4, x.Asp0 = 763.4, x.As = 200, x.N = 1500, x.Mm = 300, x.Mn = 150;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {line});
  EXPECT_EQ(r.statuses().back(), "x=285.3mm, A\"s按构造配筋=307.9mm^2, As<307.9mm^2不满足构造要求");
  expect_typesets(s);

  x.Asp = 307.9, x.N = 200, x.Mm = 0.5;
  enter(s, 112, "Z3", x);
  s.calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("偏压截面加固复核.OUT"), {line});
  EXPECT_EQ(r.statuses().back(), "x=306.0mm, Nu=2577.31kN, As<307.9mm^2不满足构造要求");
}

// Where the added near bars come out A's <= 0, the line named Nu is the
// capacity of the section without them at the load's eccentricity, compared
// with N (as 110's line), not the force sum at the depth of the design's
// moment equation. Column D5: 400 x 450 C30 (fc0 14.3) with HRB400 As0 = A's0
// = 509, jacketed to 520 x 570 in C35 (fc 16.7): fcc = 0.5 (14.3 + 0.9 x
// 16.7) = 14.665; d 100, a 40 (h0 530, h01 470), lc 4200, As = 1520.5; N
// 1200, Mm 300, Mn 200: e0 = 250, ea = 20, no second-order effect (N/(fcc
// A) = 1.2e6/(14.665 x 296400) = 0.276, lc/i = 4200/164.73 = 25.50 <= 34 - 8
// = 26.0), e = 270 + 285 - 40 = 515: the load line 530 - 515 = 15 mm from
// the compression face. Moments about it, A's = 0, every layer by plane
// sections (GB50010-2010 6.2.17, 6.2.8-1; 0.9 on the new bars):
//   7625.8 x (15 - x/2) + 360 x 509 x (15 - 100) - sigma_s0 x 509 x (470 - 15)
//   - 0.9 sigma_s x 1520.5 x (530 - 15) = 0,
//   sigma_s0 = (376/x - 1) 660, sigma_s = (424/x - 1) 660 (near existing
//   bars 660 (1 - 80/x) > 360 at f'y0): x = 281.7, sigma_s0 = 220.8,
//   sigma_s = 333.3, Nu = 7625.8 x 281.74 + 183240 - 220.8 x 509 - 0.9 x
//   333.3 x 1520.5 = 1763.28 kN >= N (the design's depth 284.6 gave a force
//   sum of 1803.68 that was printed as Nu).
TEST(Type111, NoNearBarsNeededPrintsTheCapacityAtTheLoadsEccentricity) {
  Column x;
  x.b1 = 400, x.h1 = 450, x.b = 520, x.h = 570, x.d = 100, x.a = 40, x.lc = 4200;
  x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
  x.As0 = 509, x.Asp0 = 509, x.As = 1520.5, x.N = 1200, x.Mm = 300, x.Mn = 200;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 重新求得x=  284.6mm; σ\"s= 360.0, σ\"s0= 360.0, σs0= 211.9, σs= 323.2N/mm^2",
      " A\"s=0时对轴向力作用点取矩求得xu= 281.7mm; xu处σ\"su=360.0, σ\"s0u=360.0, σs0u=220.8, σsu=333.3N/mm^2",
      " A\"s=0时Nu=     1763.28kN≥N",
      " Nc=α1×Fcc×b×xu=1.00×14.665×520×281.7=2148487.N",
      " Nu=α1×Fcc×b×xu+0.9σ\"su×A\"s+σ\"s0u×A\"s0-σs0u×As0-0.9σsu×As",
      "  =2148487.+0.9×360.0×0.0+360.0×509.0-220.8×509.0-0.9×333.3×1520.5=1763.28kN",
      " x= 284.6mm, A\"s按构造配筋=307.9mm^2",
  });
  EXPECT_EQ(s.file(kResult).find("1803.68"), std::string::npos);
  // (the capacity's depth is not the design's x = 284.6 printed before it: it
  // is stated under its own name, and x keeps its one value; so do the
  // stresses at x, sigma_s0 211.9 and sigma_s 323.2, beside those at x_u,
  // 220.8 and 333.3, named sigma_s0u and sigma_su)
  EXPECT_EQ(s.file(kResult).find("Nc=α1×Fcc×b×x="), std::string::npos);
  EXPECT_EQ(s.file(kResult).find("σs0=220.8"), std::string::npos);
  EXPECT_EQ(s.file(kResult).find("σs=333.3"), std::string::npos);
  expect_in_order(s.book("Z2", 111), {R"($A^,_s=0$时对轴向力作用点取矩求得$x_u= 281.7mm$\\[9pt])",
                                      R"($A^,_s=0$时$N_u=     1763.28kN\geq N$\\[9pt])"});
  expect_typesets(s);
}
