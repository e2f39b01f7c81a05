// Type 305 end to end: the check of an axially loaded column strengthened by
// prestressed angle struts on both sides. Each case enters the column into
// dialog 101 as a user would, presses "计算", and compares the result file,
// the status line and the key lines of the book with values worked out by
// hand; every book is typeset.
//
// Design values: C25 fc 11.9 (GB50010-2010 table 4.1.4); HRB335 fy 300;
// angles Q235 f 215 (yield 235), Q345 f 305 (yield 345) (GB50017, t <= 16);
// the strut's phi1 is that of GB50017-2017 table D.0.2 (curve b), entered with
// lambda sqrt(fy/235), fy the yield strength: lambda_n = (lambda/pi)
// sqrt(fy/206000). L63x6 (item 12):
// A = 729 mm2, ix = 19.3 mm. phi of the column by l0/b (table 6.2.15):
// 9 -> 0.99, 15 -> 0.895.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "型钢PS轴压柱复核.OUT";

struct Column {
  std::string name = "Z305";
  int b = 400, h = 450, l0 = 3600, prestress = 60;
  int concrete_item = 13, bar_item = 3;  // C25, 335
  int steel_item = 1, angle_item = 12;   // Q235, L63x6
  bool jacking = false;
  double As0 = 1256.0;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(305);
  s.set(1029, x.name).set(1086, x.b).set(1089, x.h).set(1042, x.l0).set(1119, x.prestress);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.choose(1037, x.steel_item).choose(1039, x.angle_item);
  s.set(1007, x.As0).script(x.jacking ? "radio 1111" : "radio 1110");
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 305);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Lateral tensioning. 400 x 450, l0 = 3600, C25, A's0 = 1256 (HRB335), four
// Q235 L63x6, sigma'p = 60.
//   Ac0 = 180000, A'p = 4 x 729 = 2916; l0/b = 9.0, phi = 0.99
//   Nu = 0.9 x 0.99 x (11.9 x 180000 + 300 x 1256 + 0.9 x 215 x 2916) / 1000
//      = 0.891 x (2142000 + 376800 + 564246) / 1000 = 2746.99 kN
//   l = 1800; lambda = 3600 / (4 x 19.3) = 46.63
//   lambda sqrt(235/235) = 46.6; lambda_n = 46.63 / 3.1416 x sqrt(235 / 206000) = 0.5013 (> 0.215)
//   phi1 = [(0.965 + 0.3 x 0.5013 + 0.2513) - sqrt(1.3667^2 - 4 x 0.2513)] / (2 x 0.2513)
//        = (1.36669 - 0.92876) / 0.50261 = 0.871 (table D.0.2 at 46.6: 0.871)
//   sigma'con = 0.8713 x 0.75 x 215 = 140.5 >= 60
//   dH = 1800 x sqrt(2.2 x 60 / 206000) + 6 = 1800 x 0.025314 + 6 = 51.6 mm
//   L1 = sqrt(1800^2 + 51.56^2) = 1800.7 mm
TEST(Type305, LateralTensioningGivesTheDeflection) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  400mm, h=  450mm, l0=   3600mm, 横向张拉法",
      " 撑杆预加的压应力σ\"p=  60 MPa",
      " 非抗震设计",
      " 既有纵向钢筋面积A’s0=  1256.0mm^2",
      " 既有混凝土C25; Fy0=300.MPa; Lo=   3600mm",
      " Ac=  180000. mm^2; Ap=    2916. mm^2",
      " L0/b=   9.00; φ= 0.9900",
      " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=   2747.0kN",
      " σ\"p≤σ\"con=140.5MPa, 符合要求。",
      " △H=(L/2)√(2.2σ\"p/Ea)+6= 51.6mm",
      " 加固后承载力Nu=     2746.99kN, 横向张拉量△H= 51.6mm",
      " L1=√{L^2+△H^2}=√{ 1800^2+  51.6^2}=  1800.7mm",
  });
  EXPECT_EQ(lines_of(result).back(), " L1=√{L^2+△H^2}=√{ 1800^2+  51.6^2}=  1800.7mm");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "加固后Nu=2746.99kN, 张拉△H=51.6mm");

  const std::string book = s.book("Z305", 305);
  expect_in_order(book, {
      R"({双侧型钢预应力撑杆加固轴压柱复核                                      }\\)",
      R"(\>钢筋强度等级：  \ HRB335\\)",
      // (the existing bars under the name the capacity's formula gives them)
      R"(\>受压钢筋截面积：\ $A^,_{s0}= 1256.0mm^2$\\)",
      R"(\hspace{4em}\=\ 横向张拉法\\)",
      R"(\>加固用型钢强度等级：  \ Q235\\)",
      R"(\>撑杆预加的压应力$\sigma^,_p=  60MPa$\\)",
      R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
      R"(长细比$l_0/bhmin=   3600/  400.=   9.0,\ \varphi=0.9900$\\[9pt])",
      R"($N_u=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+\beta_2f^,_{py}A^,_p]$\\[9pt])",
      R"(\indent$=0.9\times0.9900[11.9\times  180000.+300.\times 1256.0+0.9\times215.\times 2916.0]$\\[9pt])",
      R"(\indent$=     2746.99kN$\\[9pt])",
      R"(横向张拉法,\ 取$l=l_0/2= 1800mm$,\ 长细比$\lambda=l/i=l/(2i_x)=\frac{ 1800}{2\times  19.3}= 46.6$\\[9pt])",
      R"(格构式撑杆的回转半径取$i=2i_x$,\ $i_x$为单根角钢平行于肢边的回转半径,\ 为四肢格构截面回转半径的安全下限\\[9pt])",
      R"($\lambda\sqrt{f_y/235}= 46.6\times\sqrt{235/235}=  46.6$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.871$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.871\times0.75\times215.=140.5N/mm^2$\\[9pt])",
      R"($\sigma^,_p\leq \sigma^,_{con}$,\ 符合要求。\\[9pt])",
      R"(取$L=l_0/2= 1800mm$\\[9pt])",
      R"($=\frac{ 3600}{2}\sqrt{\frac{2.2\times   60}{206000}}+6= 51.6mm$\\[9pt])",
      R"($L_1=\sqrt{L^2+\Delta H^2}=\sqrt{ 1800^2+  51.6^2}=  1800.7mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "Z305");
}

// Jacking with Q345 angles, sigma'p = 80 (above 80 is only warned of).
//   Nu = 0.891 x (2142000 + 376800 + 0.9 x 305 x 2916) / 1000
//      = 0.891 x 3319242 / 1000 = 2957.44 kN
//   lambda = 3600 / (2 x 19.3) = 93.26; table D.0.2 at 93.26 sqrt(345/235) = 113.0:
//   lambda_n = 93.26 / 3.1416 x sqrt(345 / 206000) = 1.2149
//   phi1 = (2.80549 - 1.63034) / 2.95196 = 0.475 (table at 113: 0.475);
//   sigma'con = 0.4753 x 0.75 x 305 = 108.7
//   dL = 3600 x 80 / 185400 + 4 = 1.553 + 4 = 5.6 mm
TEST(Type305, JackingGivesTheShortening) {
  Session s;
  Column x;
  x.jacking = true, x.steel_item = 2, x.prestress = 80, x.name = "Z305J";
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  400mm, h=  450mm, l0=   3600mm, 顶升法",
      " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=   2957.4kN",
      " σ\"p≤σ\"con=108.7MPa, 符合要求。",
      " △L=(Lσ\"p)/(0.9Ea)+4=  5.6mm",
      " 加固后承载力Nu=     2957.44kN, 顶升量△L=  5.6mm",
  });
  EXPECT_EQ(lines_of(result).back(), " 加固后承载力Nu=     2957.44kN, 顶升量△L=  5.6mm");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "加固后Nu=2957.44kN, 顶升△L=5.6mm");
  const std::string book = s.book("Z305J", 305);
  expect_in_order(book, {
      R"(\hspace{4em}\=\ 顶升法\\)",
      R"(\>加固用型钢强度等级：  \ Q355\\)",
      R"(顶升法,\ 取$l=l_0= 3600mm$,\ 长细比$\lambda=l/i=l/(2i_x)=\frac{ 3600}{2\times  19.3}= 93.3$\\[9pt])",
      R"($\lambda\sqrt{f_y/235}= 93.3\times\sqrt{345/235}= 113.0$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.475\times0.75\times305.=108.7N/mm^2$\\[9pt])",
      R"(取$L=l_0$\\[9pt])",
      R"(计算顶升量$\Delta L$\\[9pt])",
      R"($=\frac{ 3600\times   80}{0.9\times206000}+4=  5.6mm$\\[9pt])",
  });
  expect_typesets(s, "Z305J");
}

// A prestress above the control stress: l0 = 6000 (l0/b = 15, phi = 0.895),
// jacking, Q235, sigma'p = 90 (warned of, then calculated).
//   Nu = 0.9 x 0.895 x 3083046 / 1000 = 2483.39 kN
//   lambda = 6000 / 38.6 = 155.4; lambda_n = 155.44 / 3.1416 x sqrt(235 / 206000) = 1.6711;
//   phi1 = 0.290 (table D.0.2 at 155: 0.291)
//   sigma'con = 0.2899 x 0.75 x 215 = 46.7 < 90: no shortening.
TEST(Type305, PrestressAboveTheControlStressIsRefused) {
  Session s;
  Column x;
  x.jacking = true, x.l0 = 6000, x.prestress = 90, x.name = "Z305X";
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "输入的 σ'p 不宜大于 80 MPa！");
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " L0/b=  15.00; φ= 0.8950",
      " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=   2483.4kN",
      " σ\"p>σ\"con= 46.7MPa, 不符合要求。",
  });
  EXPECT_EQ(lines_of(result).back(), " σ\"p>σ\"con= 46.7MPa, 不符合要求。");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "σ\"p>σ\"con= 46.7MPa, 不符合要求。");
  const std::string book = s.book("Z305X", 305);
  expect_in_order(book, {
      R"(\indent$=     2483.39kN$\\[9pt])",
      R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(book.find(R"(\Delta L)"), std::string::npos);
  expect_typesets(s, "Z305X");
}

// The column's share of GB50367-2013 7.3.2 by GB50010-2010 6.2.15: above 3 %
// of bars over Ac0 = 400 x 450 = 180000 (5400 mm2) the concrete is Ac0 - A's0;
// phi = 0.99, 0.9 phi = 0.891, the struts 0.9 x 215 x 2916 = 564246 N.
//   A's0 = 6000 (3.33 %): Nu = 0.891 x [11.9 x (180000 - 6000) + 300 x 6000
//     + 564246] = 0.891 x 4434846 = 3951.45 kN (4015.07 with the whole Ac0)
//   A's0 = 5000 (2.78 %), unchanged: Nu = 0.891 x (11.9 x 180000 + 300 x 5000
//     + 564246) = 0.891 x 4206246 = 3747.77 kN
TEST(Type305, ColumnNetOfBarsAboveThreePerCent) {
  const struct {
    double As0;
    const char* ratio;  // nullptr: below 3 %
    const char* Nu;
    const char* status;
  } rows[] = {
      {6000.0, " 全部纵筋配筋率ρ=A’s0/Ac0=6000.0/180000=3.33% 大于 3%, 截面积扣除钢筋面积再算",
       " Nu=0.9φ[Fc0×(Ac0-A’s0)+F\"y0×A’s0+0.9Fpy×Ap]=   3951.4kN", "加固后Nu=3951.45kN, 张拉△H=51.6mm"},
      {5000.0, nullptr, " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=   3747.8kN", "加固后Nu=3747.77kN, 张拉△H=51.6mm"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "A's0 " << row.As0);
    Session s;
    Column x;
    x.As0 = row.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    EXPECT_EQ(result.find("全部纵筋配筋率") != std::string::npos, row.ratio != nullptr) << result;
    if (row.ratio) expect_in_order(result, {row.ratio});
    expect_in_order(result, {row.Nu});
    EXPECT_EQ(r.statuses().back(), row.status);
    expect_typesets(s, "Z305");
  }
}

// Grade-500 bars in the axially compressed column: fy0 435, but in axial
// compression f'y0 = 400 N/mm2 (GB50010-2010 4.2.3). The column of the first
// case with HRB500 A's0 = 1256:
//   Nu = 0.891 x (11.9 x 180000 + 400 x 1256 + 0.9 x 215 x 2916) / 1000
//      = 0.891 x (2142000 + 502400 + 564246) / 1000 = 2858.90 kN
//   (435 would give 2898.07 kN).
TEST(Type305, GradeFiveHundredBarsTakeFourHundredInCompression) {
  Session s;
  Column x;
  x.bar_item = 5;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Fc0=11.9; F\"y0=400.MPa",
      " 既有混凝土C25; Fy0=435.MPa; Lo=   3600mm",
      " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=   2858.9kN",
  });
  EXPECT_EQ(r.statuses().back(), "加固后Nu=2858.90kN, 张拉△H=51.6mm");
  const std::string book = s.book("Z305", 305);
  expect_in_order(book, {
      R"(\>钢筋强度等级：  \ HRB500\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=435.N/mm^2$,\ $f^,_{y0}=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\)",
      R"(\indent$=0.9\times0.9900[11.9\times  180000.+400.\times 1256.0+0.9\times215.\times 2916.0]$\\[9pt])",
      R"(\indent$=     2858.90kN$\\[9pt])",
  });
  // (the capacity's f'y0 A's0 read as the names stated, f'y0 at its value)
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"y0"}, {.relations = qov::e2e::kSubstituted, .label_holds = true, .checked = &checked});
  qov::e2e::expect_strengths_kept(result, {"y0"}, {.relations = qov::e2e::kSubstituted, .book = false, .label_holds = true, .checked = &checked});
  EXPECT_GT(checked, 0);
  expect_typesets(s, "Z305");
}

// The angles' strength by their leg thickness (GB50017-2017 table 4.4.1):
// Q235 f 215 / fy 235 up to 16 mm, 205 / 225 above. Column 600 x 600 C30
// (fc 14.3), HRB400 A's0 3217 (fy 360), l0 6000 (l0/b = 10, phi 0.98),
// lateral tensioning (l = 3000), sigma'p 60; four angles on both sides.
//   L200x16 (t 16, A1 6201, ix 61.8): A'p = 24804
//     Nu = 0.9 x 0.98 x (14.3 x 360000 + 360 x 3217 + 0.9 x 215 x 24804) / 1000
//        = 0.882 x (5148000 + 1158120 + 4799574) / 1000 = 9795.22 kN
//     lambda = 3000 / (2 x 61.8) = 24.27, entered at 24.27 sqrt(235/235);
//     lambda_n = 24.27 / 3.1416 x sqrt(235 / 206000) = 0.2609,
//     phi1 = (1.11138 - 0.98122) / 0.13619 = 0.956,
//     sigma'con = 0.9558 x 0.75 x 215 = 154.1
//   L200x18 (t 18, A1 6930, ix 61.5): A'p = 27720, f 205, fy 225
//     Nu = 0.882 x (5148000 + 1158120 + 0.9 x 205 x 27720) / 1000
//        = 0.882 x (6306120 + 5114340) / 1000 = 10072.85 kN (215 gave 10292.89)
//     lambda = 3000 / 123 = 24.39, entered at 24.39 sqrt(225/235) = 23.9;
//     lambda_n = 24.39 / 3.1416 x sqrt(225 / 206000) = 0.2566,
//     phi1 = (1.10781 - 0.98179) / 0.13167 = 0.957,
//     sigma'con = 0.9571 x 0.75 x 205 = 147.2 (215 and 235 gave 154.1)
//   dH = 3000 x sqrt(2.2 x 60 / 206000) + 6 = 3000 x 0.025314 + 6 = 81.9 mm either way.
TEST(Type305, AngleStrengthGoesByItsLegThickness) {
  struct Row {
    int angle_item;
    const char* fpy;
    const char* Nu_values;
    const char* entry;
    const char* scon_book;
    const char* Nu;
    const char* scon;
    const char* status;
  };
  const Row rows[] = {
      {75, R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
       R"(\indent$=0.9\times0.9800[14.3\times  360000.+360.\times 3217.0+0.9\times215.\times24804.0]$\\[9pt])",
       R"($\lambda\sqrt{f_y/235}= 24.3\times\sqrt{235/235}=  24.3$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
       R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.956\times0.75\times215.=154.1N/mm^2$\\[9pt])",
       " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=   9795.2kN", " σ\"p≤σ\"con=154.1MPa, 符合要求。",
       "加固后Nu=9795.22kN, 张拉△H=81.9mm"},
      {76, R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
       R"(\indent$=0.9\times0.9800[14.3\times  360000.+360.\times 3217.0+0.9\times205.\times27720.0]$\\[9pt])",
       R"($\lambda\sqrt{f_y/235}= 24.4\times\sqrt{225/235}=  23.9$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
       R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.957\times0.75\times205.=147.2N/mm^2$\\[9pt])",
       " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=  10072.8kN", " σ\"p≤σ\"con=147.2MPa, 符合要求。",
       "加固后Nu=10072.85kN, 张拉△H=81.9mm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.angle_item);
    Session s;
    Column x;
    x.name = "S5B", x.b = 600, x.h = 600, x.l0 = 6000, x.concrete_item = 14, x.bar_item = 4;
    x.angle_item = row.angle_item, x.As0 = 3217;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult), {row.Nu, row.scon});
    EXPECT_EQ(r.statuses().back(), row.status);
    expect_in_order(s.book("S5B", 305), {row.fpy, row.Nu_values, row.entry, row.scon_book});
    expect_typesets(s, "S5B");
  }
}
