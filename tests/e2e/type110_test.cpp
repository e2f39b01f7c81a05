// Type 110 end to end: a rectangular column under eccentric compression
// enlarged on its sides, symmetric added bars As = A's designed by the quartic
// in x with the strain-dependent far-side stresses (GB50367-2013 5.4.2),
// dialog 105. Each case enters the column, presses "计算" and compares the
// result file, the status line and key book lines with values worked out by
// hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C25 fc 11.9, C30 fc 14.3;
// HRB335 fy 300, HRB400 fy 360, Es 2.0e5. Combined concrete (static)
// fcc = 0.5 (11.9 + 0.9 x 14.3) = 12.385, fcu,c = 0.5 (25 + 27) = 26 <= 50:
// alpha1 = 1.0. Es eps_cu = 660.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "e2e/column_enlargement_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::columns;

namespace {

const char* const kResult = "增截面柱对称设计.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 110, "Z1", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1", 110);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 400 x 450 enlarged to 500 x 550 (d 90, a 35: h0 515, h01 460, s 55), As0 =
// A's0 = 1256 mm2 HRB335, added HRB400, lc 3000; N 1200 kN, Mm 600, Mn 480.
//   e0 = 600000 / 1200 = 500.0; Mn/Mm = 0.8 <= 0.9 and lc/i = 3000 / (0.289
//   x 550) = 18.87 <= 34 - 9.6: ei = 500 + 20 = 520.0, e = 520 + 275 - 35 = 760.0
//   A = 0.5 x 12.385 x 500 x (360 + 660) = 3158175
//   E = -278784 x 515 x 460 x 1256 x 55 = -4.5623e15
//   the quartic's root 234.5 (x^4 - 957.8 x^3 + 503005 x^2 - 7.208e7 x - 1.4446e9):
//   sigma_s = (0.8 x 515 / 234.5 - 1) x 660 = 499.6 > 360, sigma_s0 = (0.8 x 460
//   / 234.5 - 1) x 660 = 375.7 > 300: the far layers held at their strength
//   and x found again, every layer by plane sections (GB50010-2010 6.2.14,
//   6.2.8-1): all four layers at yield (x >= 2d' = 180), the bars' forces
//   cancel, x = 1200000 / (12.385 x 500) = 193.8
//   As = [1200000 x 760 - 6192.5 x 193.8 x (515 - 96.9) - 300 x 1256 x 425
//        + 300 x 1256 x 55] / (0.9 x 360 x 480) = 270.85e6 / 155520 = 1741.6
//   perpendicular to the bending plane (GB50010-2010 6.2.17, lc/b = 6, phi 1):
//   0.9 [11.9 x 180000 + 300 x 2512 + 0.8 (14.3 x 95000 + 360 x 3483.2)]
//   = 4487.0 kN >= N: no more bars
TEST(Type110, FarSideBarsYieldInTension) {
  Session s;
  Column x;
  x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 增截面柱加固设计对称配筋矩形偏心受压柱承载力计算\n"
            " N=     1200.00 kN; Mm=  600.00kN·m; Mn=  480.00kN·m\n"
            " b= 500.mm; a=a\"= 35.mm; h=  550.mm; h0=  515.mm; h1= 450mm\n"
            " 非抗震设计\n"
            " C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518\n"
            " Fcc=12.385N/mm^2; ea=max(h/30,20)=max( 550/30,20)=  20.0mm\n"
            " e0=    500.0mm; ea=  20.0mm; ei=e0+ea=    500.0+     20.0=    520.0mm\n"
            " 计算x四次方程系数\n"
            " 求解结束x=  234.5mm\n"
            " 确定作用力远侧钢筋应力σs= 360.0, σs0= 300.0N/mm^2\n"
            " 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x\n"
            " 各层钢筋应力按GB50010-2010第6.2.14条及式(6.2.8-1): x≥2a\"i的受压层取f\"y, 其余按平截面假定(中和轴以下受拉)\n"
            " 重新求得x=  193.8mm; σ\"s= 360.0, σ\"s0= 300.0, σs0= 300.0, σs= 360.0N/mm^2\n"
            " As=A\"s=[N×e-α1×Fcc×b×x(h0-x/2)-σ\"s0×A\"s0(h0-d\")+σs0×As0(d-a)]/[0.9σ\"s(h0-a\")]=   1741.6mm^2\n"
            " Nc=α1×Fcc×b×x=1.00×12.385×500×193.8=1200000.N\n"
            " N=α1×Fcc×b×x+0.9σ\"s×A\"s+σ\"s0×A\"s0-σs0×As0-0.9σs×As\n"
            "  =1200000.+0.9×360.0×1741.6+300.0×1256.0-300.0×1256.0-0.9×360.0×1741.6=1200.00kN\n"
            " 垂直于弯矩作用平面: l0/b=  6.00; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     4487.01kN\n"
            " Nu⊥=     4487.01kN≥N=     1200.00kN\n"
            // (the jacket, (500 - 400)/2 = (550 - 450)/2 = 50 mm a side, is
            // thinner than the 60 mm of a cast layer, GB50367-2013 5.5.1)
            " 新增混凝土层厚度(b-b1)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求\n"
            " x= 193.8mm, As=A\"s=      1741.6mm^2\n");
  EXPECT_EQ(r.statuses().back(), "x=193.8mm, As=A\"s=1741.6mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z1", 110), {
      R"({增大截面法加固对称配筋矩形偏心受压柱正截面承载力计算                  }\\)",
      R"(\>纵向钢筋截面积： \ $A_{s0}=A^,_{s0}=  1256.0mm^2$\\)",
      R"(\hspace{3.5em}新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{c0}+0.9f_c)=12.385N/mm^2$\\)",
      R"(由GB50367式(5.4.3-1),\ $e=e_i+0.5h-a=    520.0+0.5\times 550- 35=    760.0mm$\\[9pt])",
      R"($A=0.5\alpha_1f_{cc}b(f^,_y+E_s\epsilon_{cu})=0.5\times1.00\times12.385\times 500\times(360.+660)= 3158175.$\\[9pt])",
      R"($=(\frac{0.8\times 515.}{  234.5}-1)\times660=   499.6MPa$)",
      R"(,\ 取$\sigma_s=    360.MPa$\\[9pt])",
      R"(远侧钢筋应力超过其强度,\ 按GB50367-2013第5.4.2条取$\sigma_s\leq f_y$、$\sigma_{s0}\leq f_{y0}$,\ 重求$x$：\\[9pt])",
      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  193.8mm,\ \sigma^,_s= 360.0,\ \sigma^,_{s0}= 300.0,\ \sigma_{s0}= 300.0,\ \sigma_s= 360.0N/mm^2$\\[9pt])",
      R"($A_s=A^,_s=\frac{Ne-\alpha_1f_{cc}bx(h_0-x/2)-\sigma^,_{s0}A^,_{s0}(h_0-d^,)+\sigma_{s0}A_{s0}(d-a)}{0.9\sigma^,_s(h_0-a^,)}$\\[9pt])",
      R"($=\frac{   1200000.\times  760.0-1.00\times12.385\times 500\times  193.8\times( 515-0.5\times  193.8)}{0.9\times 360.0\times( 515- 35)}$\\[9pt])",
      R"($+\frac{-( 300.0)\times 1256.0\times( 515- 90)+( 300.0)\times 1256.0\times(  90- 35)}{0.9\times 360.0\times( 515- 35)}=   1741.6mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The same column at Mm 300, Mn 240: e0 250, ei 270, e 510. With no added
// bars (every layer by plane sections, all at yield, x = [1200000 + (300 -
// 300) x 1256] / 6192.5 would need bars of -187.4 mm2): at As = A's = 0 the
// zone about the load line is x = 217.3 (the existing bars' forces cancel,
// 6192.5 x 217.3 x (217.3/2 + 510 - 480) = 300 x 1256 x 425 - ... balanced),
// Nu = 6192.5 x 217.3 = 1345.4 kN >= 1200: no bars by strength. The bars of
// a face by detailing, GB50010-2010 8.5.1, the existing ones counted: 0.2 %
// x 500 x 550 = 550 <= 1256; all the bars at least 0.60 % (the existing
// HRB335's row, weaker than the new HRB400; C30): 0.0060 x 500 x 550 =
// 1650.0 <= 2 x 1256 = 2512.0; so the
// least added bars of a face, two of 14 mm (the least new column bar of
// section enlargement): 2 x 0.25 x 3.1416 x 196 = 307.9 mm2 (it answered
// two of 12 mm, 226.2).
TEST(Type110, NegativeAreaIsDetailing) {
  Session s;
  Column x;
  x.N = 1200, x.Mm = 300, x.Mn = 240;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 一侧纵筋≥0.2%bh(GB50010-2010 8.5.1,含原有As0): 0.002bh=0.002× 500× 550=550.0mm^2≤As0=1256.0mm^2",
      " 全部纵筋≥0.60%bh(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): "
      "0.0060bh=0.0060× 500× 550=1650.0mm^2≤2As0=2×1256.0=2512.0mm^2",
      " 每侧新增纵筋至少2φ14(GB50367-2013第5.5节): 2×0.25×3.1416×14^2=307.9mm^2",
  });
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " x= 217.3mm, As=A\"s按构造配筋=307.9mm^2");
  EXPECT_EQ(r.statuses().back(), "x=217.3mm, As=A\"s按构造配筋=307.9mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z1", 110),
                  {R"($A_s=A^,_s=0$时$N_u=     1345.35kN\geq N$\\[9pt])",
                   R"(一侧纵向钢筋最小配筋率$0.2\%$(GB50010-2010第8.5.1条,\ 计入该侧原有钢筋$A_{s0}$)：\\[9pt])",
                   R"(\indent$0.002bh=0.002\times 500\times 550=550.0mm^2\leq A_{s0}=1256.0mm^2$\\[9pt])",
                   R"(全部纵向钢筋最小配筋率$0.60\%$(GB50010-2010第8.5.1条,\ 原纵筋较弱335MPa级,\ 计入原有钢筋)：\\[9pt])",
                   R"(\indent$0.0060bh=0.0060\times 500\times 550=1650.0mm^2\leq 2A_{s0}=2\times1256.0=2512.0mm^2$\\[9pt])",
                   R"(每侧新增钢筋至少$2\phi14$(GB50367-2013第5.5节柱的新增纵筋直径不小于14mm)：$2\times0.25\times3.1416\times14^2=307.9mm^2$\\[9pt])",
                   R"(算得$A_s=A^,_s\leq0$小于构造要求,\ 按构造配筋,\ 取$A_s=A^,_s=307.9mm^2$\\[9pt])"});
  EXPECT_FALSE(std::regex_search(s.file(kResult), std::regex("=\\s*-[0-9]"))) << s.file(kResult);
}

// Every bar of a face counts toward its least area (GB50010-2010 8.5.1, 0.2 %
// of b h): the existing bars beside the added ones. 400 x 400 enlarged to
// 500 x 500 (d 90, a 40: h0 460, h01 410), C30 existing, C35 new (fcc = 0.5
// x (14.3 + 0.9 x 16.7) = 14.665), HRB400 (fy0 = fy = 360), lc 3000 (lc/i =
// 3000 / (0.289 x 500) = 20.8 <= 34 - 12 x 0.8: no second-order effect),
// N 1500, Mn = 0.8 Mm; 0.2 % x 500 x 500 = 500 mm2. All four layers yield
// (x >= 2d' = 180, the far ones beyond fy by plane sections), the bars'
// forces cancel: x = 1.5e6 / (14.665 x 500) = 204.6, and
//   As = [N e - 1.5e6 x (460 - 102.3) - 360 As0 (460 - 90) + 360 As0 (90 -
//        40)] / (0.9 x 360 x 420), 136080 below.
//   As0 1256, Mm 390: e0 260, ei 280, e = 280 + 250 - 40 = 490: As = (735.0
//   - 536.57 - 167.30 + 22.61)e6 / 136080 = 394.9, with the existing 1256
//   above 500: the strength's area (it was 500 by detailing).
//   As0 200, Mm 247.5: e0 165, ei 185, e 395: As = (592.5 - 536.57 - 26.64
//   + 3.60)e6 / 136080 = 241.7 < 500 - 200 = 300.0 of the face, and all the
//   bars at least 0.55 % (new bars of 400 N/mm2, C35; GB50010-2010 8.5.1),
//   (0.0055 x 500 x 500 - 2 x 200) / 2 = 487.5 a face: by detailing, 487.5
//   (it answered the face's 300.0: all the bars 0.40 %). With As = A's both
//   designed, the total's 0.55 % / 2 a face is always above the face's 0.2 %.
TEST(Type110, TheExistingBarsOfAFaceCountTowardItsLeastArea) {
  const struct {
    double As0, Mm;
    const char* status;
  } cases[] = {
      {1256, 390, "x=204.6mm, As=A\"s=394.9mm^2, 新增层厚50mm<60mm不满足构造要求"},
      {200, 247.5, "x=204.6mm, As=A\"s按构造配筋=487.5mm^2, 新增层厚50mm<60mm不满足构造要求"},
  };
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 500, x.h = 500, x.a = 40, x.c0 = 30, x.cs = 35, x.s0 = 400, x.N = 1500;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.As0);
    x.As0 = c.As0, x.Mm = c.Mm, x.Mn = 0.8 * c.Mm;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status);
  }
  expect_in_order(s.file(kResult), {
      " As=A\"s=[N×e-α1×Fcc×b×x(h0-x/2)-σ\"s0×A\"s0(h0-d\")+σs0×As0(d-a)]/[0.9σ\"s(h0-a\")]=    241.7mm^2",
      " 一侧纵筋≥0.2%bh(GB50010-2010 8.5.1,含原有As0): 0.002bh-As0=0.002× 500× 500-  200.0=300.0mm^2",
      " 全部纵筋≥0.55%bh(GB50010-2010 8.5.1,新增纵筋400MPa级,含原有钢筋): "
      "(0.0055bh-2As0)/2=(0.0055× 500× 500-2×200.0)/2=487.5mm^2",
  });
  EXPECT_EQ(s.file(kResult).find("2φ14"), std::string::npos);
  expect_typesets(s);
}

// All the longitudinal bars of the section, the existing ones counted, at
// least the least ratio of a compression member (GB50010-2010 8.5.1), not
// only one face's 0.2 %. 400 x 400 of C25 with 2 bars of 16 mm a face (402
// mm2, HRB335) jacketed to 600 x 600 in C30 with HRB400 (d 135, a 40: h0
// 560), lc 3600 (lc/i = 3600 / (0.289 x 600) = 20.8: no second-order
// effect); N 900, Mm 280, Mn 150: e0 = 311.1, ei = 331.1, e = 331.1 + 300 -
// 40 = 591.1; fcc = 12.385. By strength As = A's = 249.6 at x = 131.1
// (plane sections). The least:
//   a face: 0.002 x 600 x 600 - 402 = 720 - 402 = 318.0;
//   all the bars, 0.60 % (the existing HRB335's row, weaker than the new
//   HRB400; C30): (0.0060 x 360000 - 2 x 402) / 2 = (2160 - 804) / 2 =
//   678.0 a face (it answered 318.0: all
//   the bars (2 x 402 + 2 x 318) / 360000 = 0.40 %).
TEST(Type110, AllTheBarsReachTheLeastRatioOfAColumn) {
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 600, x.h = 600, x.d = 135, x.a = 40, x.lc = 3600;
  x.As0 = 402, x.N = 900, x.Mm = 280, x.Mn = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 一侧纵筋≥0.2%bh(GB50010-2010 8.5.1,含原有As0): 0.002bh-As0=0.002× 600× 600-  402.0=318.0mm^2",
      " 全部纵筋≥0.60%bh(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): "
      "(0.0060bh-2As0)/2=(0.0060× 600× 600-2×402.0)/2=678.0mm^2",
  });
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " x= 131.1mm, As=A\"s按构造配筋=678.0mm^2");
  EXPECT_EQ(r.statuses().back(), "x=131.1mm, As=A\"s按构造配筋=678.0mm^2");
  expect_in_order(s.book("Z1", 110), {
      R"(\indent$0.002bh-A_{s0}=0.002\times 600\times 600-  402.0=318.0mm^2$\\[9pt])",
      R"(全部纵向钢筋最小配筋率$0.60\%$(GB50010-2010第8.5.1条,\ 原纵筋较弱335MPa级,\ 计入原有钢筋)：\\[9pt])",
      R"(\indent$(0.0060bh-2A_{s0})/2=(0.0060\times 600\times 600-2\times402.0)/2=678.0mm^2$\\[9pt])",
      R"(算得$A_s=A^,_s=249.6mm^2$小于构造要求,\ 按构造配筋,\ 取$A_s=A^,_s=678.0mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// N 4000, Mm 300, Mn 300 (Mn/Mm 1 > 0.9), lc 8000: the second-order effect.
//   e0 75.0, ea 20: Cm = 1.0, zeta_c = 0.5 x 12.385 x 275000 / 4e6 = 0.426,
//   eta_ns = 1 + (8000/550)^2 x 0.426 x 515 / (1300 x 95) = 1.376
//   ei = 1.2 x 1.0 x 1.376 x 75 + 20 = 143.8, e = 143.8 + 240 = 383.8
//   quartic root 393.5 (its scan, to 0.2 mm): sigma_s = (0.8 x 515 / 393.5 - 1)
//   x 660 = 31.0, sigma_s0 = (368 / 393.5 - 1) x 660 = -42.8, both elastic,
//   the near layers at yield (x >= 2d' = 180); the root refined, x = 393.3
//   (sigma_s = 31.5, sigma_s0 = -42.4):
//   As = [4e6 x 383.8 - 6192.5 x 393.3 x (515 - 196.6) - 300 x 1256 x 425
//        - 42.4 x 1256 x 55] / 155520 = 3837.7
TEST(Type110, BothFarSideBarsElasticWithTheSecondOrderEffect) {
  Session s;
  Column x;
  x.N = 4000, x.Mm = 300, x.Mn = 300, x.lc = 8000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=393.3mm, As=A\"s=3837.7mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z1", 110), {
      R"(采用围套对称形式加固,\ 据GB50367-2013第5.4.3条取修正系数$\psi=1.2$\\[9pt])",
      R"($A_s=A^,_s=\frac{Ne-\alpha_1f_{cc}bx(h_0-0.5x)-f^,_{y0}A^,_{s0}(h_0-d^,)+\sigma_{s0}A_{s0}(d-a)}{0.9f^,_y(h_0-a^,)}$\\[9pt])",
  });
  const std::string book = s.book("Z1", 110);
  EXPECT_EQ(book.find(R"(\sigma_s\ge)"), std::string::npos);
  EXPECT_EQ(book.find(R"($x>h$)"), std::string::npos);
  expect_typesets(s);
}

// 300 x 200 enlarged to 500 x 550 with d 200 (h01 350), N 8000, Mm 50, Mn 40:
//   e0 6.25, ei 26.25, e 266.25; at the quartic's root sigma_s0 reaches -300:
//   every layer by plane sections (GB50010-2010 6.2.14, 6.2.8-1). No depth
//   within the section puts the resultant on the load line: the whole
//   section in compression, x = h = 550: the added near bars and the
//   existing near ones (x >= 2d' = 400) at -360 and -300, the existing far
//   ones 660 (0.8 x 350/550 - 1) = -324 -> -300, the added far ones
//   660 (0.8 x 515/550 - 1) = -165.6:
//   8e6 = 6192.5 x 550 + 300 x 1256 x 2 + 0.9 As (360 + 165.6)
//   As = (8e6 - 3405875 - 753600) / 473.04 = 8118.8
//   (the yielding case took the far bars at -360 with x = 363.3: 7710.7)
// All the bars, the existing 2 x 1256 = 2512 and the added 2 x 8118.8 =
// 16237.6, over the whole section 500 x 550 = 60000 + 215000 = 275000:
// 18749.6 / 275000 = 6.82 % > 5 % (GB50010-2010 9.3.1), more than the column
// holds: the design stops, the section too small (the axial check
// perpendicular to the bending plane is not reached).
TEST(Type110, FarSideBarYieldsInCompression) {
  Session s;
  Column x;
  x.b1 = 300, x.h1 = 200, x.d = 200, x.N = 8000, x.Mm = 50, x.Mn = 40;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=6.82% 大于 5%, 截面太小，请增大后再算");
  // (the totals the ratio sums stated before it, under its names)
  const std::vector<std::string> lines = lines_of(s.file(kResult));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], " As0,tot=2512.0mm^2; A\"s,tot=16237.6mm^2; Ac0=b1×h1=60000mm^2; Ac=b×h-Ac0=215000mm^2");
  EXPECT_EQ(lines.back(),
            " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+16237.6)/(60000+215000)=6.82% 大于 5%"
            "(GB50010-2010 9.3.1), 截面太小，请增大后再算");
  expect_in_order(s.book("Z1", 110), {
      R"(远侧钢筋应力超过其强度,\ 按GB50367-2013第5.4.2条取$\sigma_s\leq f_y$、$\sigma_{s0}\leq f_{y0}$,\ 重求$x$：\\[9pt])",
      R"(截面全部受压,\ 取$x=h$\\[9pt])",
      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  550.0mm,\ \sigma^,_s= 360.0,\ \sigma^,_{s0}= 300.0,\ \sigma_{s0}=-300.0,\ \sigma_s=-165.6N/mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// d 250 (h01 300), N 10000: the yielding case's quadratic x^2 - 550 x + 1e7
// (35 + 2e - 515) / 6192.5 had no real root and the design stopped; by plane
// sections the whole section is in compression, x = h = 550 (existing near
// bars at x >= 2d' = 500 at -300, existing far ones 660 (0.8 x 300/550 - 1)
// = -372 -> -300, added far ones -165.6):
//   As = (1e7 - 3405875 - 753600) / 473.04 = 12346.8 mm2,
// and all the bars (2512 + 2 x 12346.8) / (60000 + 215000) = 27205.6 /
// 275000 = 9.89 % > 5 % (GB50010-2010 9.3.1): more than the column holds,
// the design stops.
TEST(Type110, WholeSectionInCompressionWhereTheQuadraticHadNoRoot) {
  Session s;
  Column x;
  x.b1 = 300, x.h1 = 200, x.d = 250, x.N = 10000, x.Mm = 50, x.Mn = 40;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(),
            " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+24693.6)/(60000+215000)=9.89% 大于 5%"
            "(GB50010-2010 9.3.1), 截面太小，请增大后再算");
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=9.89% 大于 5%, 截面太小，请增大后再算");
  EXPECT_EQ(lines_of(s.book("Z1", 110)).back(), R"(\end{document})");
}

// N 60000 on the same column: more added bars than a face of any section
// these fields describe holds (the bar fields, and so the check 112, take at
// most 99999.9 mm2): the whole section in compression at x = h,
//   As = (6e7 - 3405875 - 753600) / 473.04 = 118046.1 mm2 > 99999.9,
// the design stops, the section too small.
TEST(Type110, MoreBarsThanAFaceHoldsStops) {
  Session s;
  Column x;
  x.b1 = 300, x.h1 = 200, x.d = 250, x.N = 60000, x.Mm = 50, x.Mn = 40;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "所需As=A\"s为118046.1mm^2>99999.9mm^2, 一侧钢筋过多, 截面太小, 请增大截面");
  expect_in_order(s.book("Z1", 110),
                  {R"(所需$A_s=A^,_s$为$118046.1mm^2>99999.9mm^2$,\ 一侧钢筋过多,\ 截面太小,\ 请增大截面\\[9pt])"});
}

// A jacket 5 mm thick (490 x 540 inside 500 x 550, Ac = 275000 - 264600 =
// 10400 mm2) under N 6600, Mm 50: the whole section in compression (x = h),
//   As = A's = (6600000 - 3405875 - 300 x 1256 - 170.4 x 1256)
//             / [0.9 x (360 + 165.6)] = 2603293 / 473.04 = 5503.3 mm2,
// both faces 11006.7 mm2 >= 10400 mm2 of jacket, while all the bars,
// (2512 + 11006.7) / 275000 = 4.92 %, stay within 5 %. The jacket's net
// concrete Ac - A's would be below nought: the design stops, and the check
// perpendicular to the bending plane is not worked with it.
TEST(Type110, NewBarsThatFillTheJacketStop) {
  Session s;
  Column x;
  x.b1 = 490, x.h1 = 540, x.d = 40, x.N = 6600, x.Mm = 50, x.Mn = 40;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  EXPECT_EQ(lines_of(out).back(), " 新增纵筋截面积A\"s,tot=11006.7mm^2≥新增混凝土截面积Ac=10400mm^2, 截面太小，请增大后再算");
  EXPECT_EQ(out.find("垂直于弯矩作用平面:"), std::string::npos) << out;
  EXPECT_NE(r.statuses().back().find("截面太小，请增大后再算"), std::string::npos) << r.statuses().back();
  expect_typesets(s);
}

// Seismic design of a C-class building: fcc = 0.5 (11.9 + 0.85 x 14.3) =
// 12.03 (the seismic share 0.85 of the added concrete and bars);
// n = 1.2e6 / (12.03 x 275000) = 0.363 >= 0.15: gamma_Ra = 0.80.
// gamma_Ra S <= R (GB50011-2010 5.4.2): N 1200, Mm 600, Mn 480 times 0.80
// together, 960, 480, 384: e0 = 500, ei = 520, e = 520 + 275 - 35 = 760.
//   the far layers beyond yield and x = 960000 / (12.0275 x 500) = 159.6 < 2d'
//   = 180: every layer by plane sections, the existing near bars at
//   660 (1 - 0.8 x 90/159.6) = 362 -> 300, still at yield:
//   As = [960000 x 760 - 960000 x (515 - 79.82) - 376800 x 425 + 376800 x 55]
//      / (0.85 x 360 x 480) = (729.6 - 417.8 - 160.1 + 20.7)e6 / 146880 = 1173.8
//   (the formula with k = 0.85 and the near layers' stresses)
TEST(Type110, SeismicDesignScalesTheAxialForceAndTheMoments) {
  Session s;
  Column x;
  x.N = 1200, x.Mm = 600, x.Mn = 480, x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=159.6mm, As=A\"s=1173.8mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.file(kResult), {
      " 抗震设计：C类建筑, γRa= 0.8000",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  1200.00=   960.00kN",
      " 取Mm=γRa×Mm=0.8000×   600.00=   480.00kN·m",
      " 取Mn=γRa×Mn=0.8000×   480.00=   384.00kN·m",
      " e0=    500.0mm; ea=  20.0mm; ei=e0+ea=    500.0+     20.0=    520.0mm",
      " x= 159.6mm, As=A\"s=      1173.8mm^2",
  });
  // (the ratio's strength stated before the ratio substitutes it, and the
  // ratio over the whole section b h = 500 x 550: A names the quartic's
  // first coefficient)
  expect_in_order(s.book("Z1", 110), {
      R"(轴压比取新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{c0}+0.85f_c)=12.0275N/mm^2$\\[9pt])",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{cc}bh}=\frac{   1200000.}{12.0275\times  275000.}=0.363$\\[9pt])",
      R"(\>抗震设计,\ C类建筑,\ 后续使用所限50年,\ $\gamma_{Ra}=\gamma_{RE}=0.80$\\)",
      R"(\hspace{3.5em}新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{c0}+0.85f_c)=12.0275N/mm^2$\\)",
      R"(\hspace{3.5em}抗震设计时新增混凝土和钢筋的强度折减系数取0.85(JGJ116-2009第6章钢筋混凝土套加固的规定)\\)",
      R"(取$M_m=\gamma_{Ra}M_m=0.8000\times   600.00=   480.00kN\bullet m$\\[9pt])",
      R"(远侧钢筋应力超过其强度,\ 按GB50367-2013第5.4.2条取$\sigma_s\leq f_y$、$\sigma_{s0}\leq f_{y0}$,\ 重求$x$：\\[9pt])",
      R"($A_s=A^,_s=\frac{Ne-\alpha_1f_{cc}bx(h_0-x/2)-\sigma^,_{s0}A^,_{s0}(h_0-d^,)+\sigma_{s0}A_{s0}(d-a)}{0.85\sigma^,_s(h_0-a^,)}$\\[9pt])",
  });
  expect_typesets(s);
}

// A thin enlargement (h1 530, d 40, a 35: h0 515, h01 510) under a small
// load, N 10 kN, Mm 1, Mn 0.8: e0 = 100, ei = 120, e = 120 + 275 - 35 = 360.
//   A = 0.5 x 12.385 x 500 x 1020 = 3158175
//   B = -6192.5 x (924 x 515 + 360 x 35) = -3.0248e9
//   E = -278784 x 515 x 510 x 1256 x 5 = -4.5984e14
//   normalised: x^4 - 957.8 x^3 + 282031 x^2 - 2.5022e6 x - 1.4560e8; its one
//   positive root is 29.5, within the cover a = 35: over the search from 36
//   to 15035 the quartic stays positive (f(36) = 8.68e7, rising): the trial
//   has no root (the design used to stop there). By plane sections
//   (GB50010-2010 6.2.1, 6.2.8-1, each layer 2a' of its own depth) the
//   section without added bars carries, at the load line 515 - 360 = 155
//   below the face, x = 372.2 (near layers at yield, the far ones at
//   660 (0.8 x 510/372.2 - 1) = 63.5 and 660 (0.8 x 515/372.2 - 1) = 70.6),
//   Nu = 6192.5 x 372.2 + 300 x 1256 - 63.5 x 1256 = 2601.8 kN >= 10 kN:
//   the added bars of a face by detailing: 0.2 % x 500 x 550 = 550 mm2 and
//   0.55 % of all the bars, 1512.5 mm2, both held by the existing 1256 a
//   face; two bars of 14 mm, 307.9 mm2.
TEST(Type110, QuarticWithoutRootIsFoundAgainByPlaneSections) {
  Session s;
  Column x;
  x.h1 = 530, x.d = 40, x.N = 10, x.Mm = 1, x.Mn = 0.8;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " e0=    100.0mm; ea=  20.0mm; ei=e0+ea=    100.0+     20.0=    120.0mm",
      " 计算x四次方程系数",
      " 求解四次方程：至x=15035.0mm未找到根",
      " 试算方程无根, 重求x",
      " 重新求得x=  372.2mm; σ\"s= 360.0, σ\"s0= 300.0, σs0=  63.5, σs=  70.6N/mm^2",
      " As=A\"s=0时Nu=     2601.75kN≥N",
  });
  EXPECT_EQ(lines_of(result).back(), " x= 372.2mm, As=A\"s按构造配筋=307.9mm^2");
  EXPECT_EQ(r.statuses().back(), "x=372.2mm, As=A\"s按构造配筋=307.9mm^2, 新增层厚10mm<60mm不满足构造要求");
  expect_in_order(s.book("Z1", 110), {
      R"($A=0.5\alpha_1f_{cc}b(f^,_y+E_s\epsilon_{cu})=0.5\times1.00\times12.385\times 500\times(360.+660)= 3158175.$\\[9pt])",
      R"(3、求解四次方程：至$x= 15035.0mm$未找到根，取$x= 15035.0mm$\\[9pt])",
      R"(试算方程无根,\ 重求$x$：\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

namespace {

// The widest overfull box a typeset book's log reports (pt; 0 for none).
double widest_overfull(const std::filesystem::path& log) {
  std::ifstream in(log);
  static const std::regex box(R"(Overfull \\[hv]box \(([0-9.]+)pt too (wide|high)\))");
  double widest = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, box)) widest = std::max(widest, std::stod(m[1]));
  }
  return widest;
}

}  // namespace

// The book stays on the page: a member (the dialog's defaults with b 805,
// l 7226, As0 495.7, Mm 764.04 and the grades chosen below) whose records by
// plane sections ran 136 pt beyond it (the fraction of As with the four
// layers' moments in one numerator) and 5.6 pt (the rule of the layer
// stresses with its formula in one line). The numerator is now two
// fractions over the one denominator, the rule and its formula two lines.
TEST(Type110, TheBookOfTheLayersByPlaneSectionsStaysOnThePage) {
  Session s;
  s.open(110).script("set 1029 Z1\nchoose 1036 5\nchoose 1035 6\nset 1019 764.04\nset 1042 7226\nset 1007 495.7\n"
                     "set 1119 805\n");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z1", 110), {
      R"(各层钢筋应力按GB50010-2010第6.2.14条及式(6.2.8-1)：$x\geq2a^,_i$的受压层取$f^,_y$,\ 其余按平截面假定(中和轴以下受拉)：\\[9pt])",
      R"($\sigma_{si}=E_s\epsilon_{cu}(\frac{0.8h_{0i}}{x}-1),\ -f^,_y\leq\sigma_{si}\leq f_y$\\[9pt])",
      R"($+\frac{-( 264.0)\times  495.7\times( 515- 90)+( 360.0)\times  495.7\times(  90- 35)}{0.9\times 360.0\times( 515- 35)}=   3231.5mm^2$\\[9pt])",
  });
  auto tex = s.typeset("Z1", 110);
  ASSERT_TRUE(tex.ok) << tex.message;
  EXPECT_LE(widest_overfull(tex.log), 1.0);
}

// The total of added bars the check across the bending plane asks is printed
// with its formula, on the section the clause gives it. Column E7B: 300 x
// 400 C25 (class B: fca 12.5) with HRB335 As0 = A's0 = 942, jacketed to 420
// x 520 in C30 (fc 14.3) with HRB400, lc 9000, N 3700, Mm = Mn = 120, seismic
// class B (gamma_Ra 0.80: N = 2960 kN). l0/b = 9000/420 = 21.43, phi =
// 0.7142: Nu_perp = 2687.15 kN < 2960. N/(0.9 phi) = 2960000/0.64278 =
// 4604997; on the gross section A's,tot = (4604997 - 12.5 x 120000 - 300 x
// 1884 - 0.8 x 14.3 x 98400)/(0.8 x 360) = 4910.1, all the bars (1884 +
// 4910.1)/218400 = 3.11 % > 3 %, so by GB50010-2010 6.2.15 each concrete is
// net of its bars: (4604997 - 12.5 x (120000 - 1884) - 300 x 1884 - 0.8 x
// 14.3 x 98400)/(0.8 x (360 - 14.3)) = 5198.3 mm2.
TEST(Type110, AcrossAreaIsPrintedWithItsFormulaOnTheNetSection) {
  Session s;
  const Outcome r = s.run_script(
      "open 110\nset 1029 E7B\nset 1086 300\nset 1089 400\nset 1119 420\nset 1090 520\nset 1057 95\n"
      "set 1059 40\nset 1042 9000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\nset 1007 942\n"
      "set 1017 3700\nset 1019 120\nset 1021 120\ncheck 1060 1\nchoose 1040 2\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 全部原纵筋As0,tot=1884.0mm^2; 以全截面算得所需新增纵筋总面积A\"s,g=4910.1mm^2",
      " 全部纵筋配筋率ρ=(As0,tot+A\"s,g)/(Ac0+Ac)=(1884.0+4910.1)/(120000+98400)=3.11% 大于 3%, "
      "截面积扣除钢筋面积(GB50010-2010第6.2.15条)",
      " A\"s,req=[γRa·N/(0.9φ)-Fca×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8(Fy-Fc)]",
      "  =[   2960000./(0.9×0.7142)-12.5×(  120000.-   1884.0)-300.×   1884.0-0.8×14.3×   98400.]/[0.8×(360.-14.3)]="
      "    5198.3mm^2",
      " Nu⊥<N, 垂直于弯矩作用平面需新增纵筋总面积A\"s,req=    5198.3mm^2",
  });
  expect_in_order(s.book("E7B", 110), {
      R"($A^,_{s,req}=\frac{\gamma_{Ra}N/(0.9\varphi)-f_{ca}(A_{c0}-A_{s0,tot})-f^,_{y0}A_{s0,tot}-0.8f_cA_c}{0.8(f^,_y-f_c)}$\\[9pt])",
      R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需新增纵筋总面积$A^,_{s,req}=    5198.3mm^2$\\[9pt])",
  });
  auto tex = s.typeset("E7B", 110);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The column of FarSideBarsYieldInTension: every depth, area and strength
// the book's formulas substitute is stated under its name before them, the
// quartic's coefficients divided by A under names of their own, and the
// depth found again by the section's equilibrium named as a second pass.
//   h0 = 550 - 35 = 515, h01 = 550 - 90 = 460; a' = 35, d' = 90
//   Ac0 = 400 x 450 = 180000, Ac = 500 x 550 - 180000 = 95000
//   f'y0 = fy0 = 300 (HRB335), f'y = fy = 360 (HRB400), both below 400
//   ea = max(550/30, 20) = max(18.3, 20) = 20.0
//   B/A = -3.0248e9/3158175 = -957.8 (the quartic above)
TEST(Type110, NamesTheFormulasSubstituteAreStatedFirst) {
  Session s;
  Column x;
  x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z1", 110), {
      R"(六、计算\\)",
      R"($h_0=h-a= 550- 35= 515mm,\ h_{01}=h-d= 550- 90= 460mm,\ a^,=a= 35mm,\ d^,=d= 90mm$\\[9pt])",
      R"($A_{c0}=b_1h_1= 400\times 450=  180000mm^2,\ A_c=bh-A_{c0}= 500\times 550-  180000=   95000mm^2$\\[9pt])",
      R"($\alpha_1=1.00,\ f^,_{y0}=f_{y0}=300.N/mm^2,\ f^,_y=f_y=360.N/mm^2$\\[9pt])",
      R"($\epsilon_{cu}=0.0033,\ e_a=\max\{\frac{h}{30},\ 20\}=\max\{\frac{ 550}{30},\ 20\}=  20.0mm$\\[9pt])",
      R"(由GB50367式(5.4.3-1),\ $e=e_i+0.5h-a=    520.0+0.5\times 550- 35=    760.0mm$\\[9pt])",
      R"(规一化得$B/A=  -957.8,\ C/A=    503005.1,\ D/A=    -72082248.0,\ E/A=       -1444604672.0$\\[9pt])",
      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  193.8mm,\ \sigma^,_s= 360.0,\ \sigma^,_{s0}= 300.0,\ \sigma_{s0}= 300.0,\ \sigma_s= 360.0N/mm^2$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Fcc=12.385N/mm^2; ea=max(h/30,20)=max( 550/30,20)=  20.0mm",
      " 重新求得x=  193.8mm; σ\"s= 360.0, σ\"s0= 300.0, σs0= 300.0, σs= 360.0N/mm^2",
  });
}

// The column of FarSideBarsYieldInTension with HRB500 existing bars: fy0 =
// 435 in tension, but f'y0 = 400 in compression (GB50010-2010 table 4.2.3-1),
// in every equation that takes the existing near bars A's0 at their strength.
// e = 760.0 as there (the grade moves no second-order step). The far layers
// pass their strength at the quartic's root, and every layer by plane
// sections is again at yield (x >= 2d' = 180; the existing near bars 660 (1 -
// 72/x) = 423.4 > 400, the far ones 660 (0.8 x 460/x - 1) = 549.1 > 435):
//   N = a1 fcc b x + 0.9 f'y A's + f'y0 A's0 - fy0 As0 - 0.9 fy As,
//   x = (1200000 + (435 - 400) x 1256) / (12.385 x 500) = 1243960 / 6192.5 = 200.9
//   As = [1200000 x 760 - 6192.5 x 200.88 x (515 - 100.44) - 400 x 1256 x 425
//        + 435 x 1256 x 55] / (0.9 x 360 x 480) = 212.83e6 / 155520 = 1368.5
// (at f'y0 = fy0 = 435 the existing bars' forces cancel and the design took
// x = 193.8 and 1338.2 mm2, 30 mm2 short).
TEST(Type110, ExistingHrb500BarsInCompressionAt400) {
  Session s;
  Column x;
  x.s0 = 500;
  x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 重新求得x=  200.9mm; σ\"s= 360.0, σ\"s0= 400.0, σs0= 435.0, σs= 360.0N/mm^2",
      " As=A\"s=[N×e-α1×Fcc×b×x(h0-x/2)-σ\"s0×A\"s0(h0-d\")+σs0×As0(d-a)]/[0.9σ\"s(h0-a\")]=   1368.5mm^2",
  });
  expect_in_order(s.book("Z1", 110), {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($+\frac{-( 400.0)\times 1256.0\times( 515- 90)+( 435.0)\times 1256.0\times(  90- 35)}{0.9\times 360.0\times( 515- 35)}=   1368.5mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}
