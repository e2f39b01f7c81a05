// Type 417 end to end: the check of an axially loaded column jacketed by a
// steel tube filled with new concrete (T/CECS1217-2022). Each case enters the
// column into dialog 165 as a user would, presses "计算", and compares the
// result file, the status line and the key lines of the book with values
// worked out by hand; every book is typeset.
//
// Design values: concrete fc C20 9.6, C25 11.9, C40 19.1, C45 21.1, C80 35.9
// (GB50010-2010 table 4.1.4); bars HPB300 270, HRB400 360; tube Q235 fak 235,
// fa 215; class 2 fak 345, fa 305.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "钢套管轴压柱加固.OUT";

// The dialog's first opening: a C20 circular column of 300 with 1206 mm2 of
// HPB300 bars, l0 3000, in a Q235 tube 400 x 10 of C40, N = 2000 kN.
struct Column {
  std::string name = "Z417";
  int D1 = 300, D = 400, l0 = 3000;
  int jacket = 1, concrete_item = 12, bar_item = 2, steel_item = 1, new_item = 1;
  double t = 10, As = 1206, N = 2000;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(417);
  s.set(1029, x.name).set(1059, x.D1).set(1086, x.D).set(1017, x.t).set(1042, x.l0);
  s.choose(1051, x.jacket).choose(1035, x.concrete_item).choose(1040, x.bar_item);
  s.choose(1036, x.steel_item).choose(1037, x.new_item);
  s.set(1007, x.As).set(1015, x.N);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 417);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 圆套圆, the first opening's values.
//   Existing column (its lines name it N_{u0} and phi_0, Nu0 and φ0, apart
//   from the jacketed column's N_u and phi): A = 0.7854 x 300^2 = 70686,
//   l0/D = 10, phi_0 = 0.9575
//   Nu0 = 0.9 x 0.9575 x (9.6 x 70686 + 270 x 1206) / 1000 = 865.37 < 2000
//   i = 0.25 x 400 = 100; lambda_sc = 30; normalised 0.01 x 30 x (0.235 + 0.781) = 0.3048
//   L = 0.0929, S = L + 1 + 0.0762 = 1.1691; phi = (S - sqrt(S^2 - 4L)) / 2L
//   = 0.92306, worked with as printed to four places: 0.9230 (prints 0.923)
//   (the book prints 0.3048, the digits phi is worked with: 0.30 would give
//   0.924 beside the 0.923 printed)
//   A = 125664, Aa = 0.7854 x 420^2 - A = 12881, A0 = 124458
//   Ac1 = 70686 - 1206 = 69480; Ac2 = A - 70686 = 54978 (Ac1 + Ac2 = A0)
//   fcw = (9.6 x 69480 + 19.1 x 54978) / 124458 = 13.80
//   B' = 0.133 x 215 / 213 + 0.918 = 1.052; C' = -0.24 x 13.80 / 14.4 + 0.104 = -0.126
//   alpha = 12881 / 124458 = 0.1035; xi = 0.1035 x 215 / 13.80 = 1.613
//   fsc = (1.212 + 1.052 x 1.613 - 0.126 x 1.613^2) x 13.80 = 35.62
//   Nu = 35.62 x 124458 + 270 x 1206 = 4433193.96 + 325620 = 4758813.96 N
//   = 4758.81 kN (fsc as printed: the unrounded 35.6159 gave 4758.24 beside
//   the line's numbers); phi Nu = 0.923 x 4758.81 = 4392.38 >= 2000
//   (0.923 x 4758.81 = 4392.381)
TEST(Type417, CircularTubeOnACircularColumnCarriesTheLoad) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有纵向钢筋面积As=  1206.0mm^2, 轴心压力N=  2000.00kN",
      " 截面尺寸：既有D1= 300, 增大后Ba= 400mm",
      " 既有混凝土C20; 后浇混凝土C40; Fy=270.MPa; Lc=   3000mm",
      " 1、计算原柱承载力",
      " L0/bhmin=   3000/  300.=  10.0, φ0= 0.9575",
      " Nu0=0.9φ0[Fc1×Ac+Fy×As]",
      "  =0.9×0.9575×( 9.6×   70686.+270.×   1206.0)=     865.37kN",
      " Nu0k=0.9φ0[Fck×Ac+Fyk×As]",
      " 原柱承载力Nu0=      865.37kN＜N=     2000.00kN,需要加固！",
      " 2、计算加固柱的轴心受压承载力",
      " 加固柱截面的回转半径isc=0.25D=0.25×    400=  100.0mm",
      " 加固后柱的长细比λsc=L0/isc=   3000/  100.0=  30.00",
      " 正则长细比λn=0.01λsc(0.001Fak+0.781)=0.01×  30.00×(0.001×235.0+0.781)=   0.30",
      " 加固后柱的截面面积A=πD^2/4=3.1416× 400^2/4=     125664.mm^2",
      " 钢管的截面面积Aa=π(D+2t)^2/4-A=3.1416×( 400+2×10.0)^2/4-     125664.=      12881.mm^2",
      " 加固后柱的截面净面积A0=A-As=     125664.- 1206.0=     124458.mm^2",
      " 原柱混凝土的截面面积Ac1=πD1^2/4-As=3.1416× 300^2/4- 1206.0=      69480.mm^2",
      " 后浇混凝土的截面面积Ac2=A-πD1^2/4=     125664.-      70686.=      54978.mm^2",
      " = 13.80N/mm^2",
      " B\"=0.133Fa/213+0.918=0.133× 215.0/213+0.918=  1.052",
      " C\"=-0.24Fcw/14.4+0.104=-0.24× 13.80/14.4+0.104= -0.126",
      " 加固柱的套箍系数ξ=αsc×Fa/Fcw= 0.1035× 215.0/ 13.80= 1.613",
      " Fsc=[1.212+B\"ξ+C\"ξ^2]Fcw=[1.212+(  1.052)× 1.613+( -0.126)× 1.613^2]× 13.80= 35.62N/mm^2",
      " 加固柱的轴心受压承载力Nu=FscA0+FyAs= 35.62×     124458.+270.0× 1206.0=     4758.81kN",
      " φNu= 0.923×     4758.81=  4392.38kN",
      " 加固柱的承载力φNu=     4392.38kN≥N=     2000.00kN,加固后满足要求！",
  });
  EXPECT_EQ(lines_of(result).back(), " 加固柱的承载力φNu=     4392.38kN≥N=     2000.00kN,加固后满足要求！");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "加固柱φNu=4392.38kN≥N=2000.00kN,满足要求");

  const std::string book = s.book("Z417", 417);
  expect_in_order(book, {
      "{\t外套钢管混凝土加固混凝土轴压柱正截面承载力复核" + std::string(23, ' ') + "}\\\\",
      R"(\indent《外套钢管混凝土加固混凝土柱技术规程》T/CECS1217-2022③\\)",
      R"(\begin{tikzpicture}[very thick])",
      R"(\draw( 0.75, 0.75) circle [radius= 0.75];)",
      R"(加固方式：1圆套圆\\)",
      R"(\hspace{4em}\=\ 圆柱截面直径：\ $D_1= 300mm$\\)",
      R"(\>钢筋强度等级：  \ HPB300\\)",
      R"(\hspace{4em}\=\ 加固后圆柱截面直径： \ $D= 400mm$\\)",
      R"(\>外套钢管的强度等级：\ Q235\\)",
      R"(\>外套钢管的壁厚：\ $t=10.0mm$\\)",
      R"(\hspace{4em}\=\ 轴心压力$N=  2000.00kN$\\)",
      R"(\hspace{2em}原钢筋抗压强度$f_y=270.N/mm^2$\\)",
      // (the existing column's lines name its bars A_s at f_y and its
      // concrete f_{c1}, as this book's do; its circle 0.7854 x 300^2 =
      // 70686.0 as printed, not 70685.8 of 3.1415925)
      R"(\hspace{2em}原混凝土抗压强度$f_{c1}= 9.6N/mm^2$\\)",
      R"(原柱截面积$A_{c0}=0.25\times3.1416\times    300^2=     70686.0mm^2$\\[9pt])",
      R"(长细比$l_0/D=   3000/ 300=   10.00,\ \varphi_0=0.9575$\\[9pt])",
      R"($N_{u0}=0.9\varphi_0(f_{c1}A_{c0}+f_yA_s)$\\[9pt])",
      // (phi 0.9575 as worked, no 0.958: 0.9 x 0.958 x 1004205.6 would be 865.83)
      R"($=0.9\times0.9575\times( 9.6\times   70686.+270.\times      1206.0)=     865.37\ kN$\\[9pt])",
      R"($N_{u0k}=0.9\varphi_0(f_{ck}A_{c0}+f_{yk}A_s)$\\[9pt])",
      R"(原柱承载力$N_{u0}=      865.37kN< N=     2000.00kN,$需要加固！\\)",
      R"($\overline{\lambda_{sc}}=0.01\lambda_{sc}(0.001f_{ak}+0.781)=0.01\times  30.00\times(0.001\times235.0+0.781)= 0.3048$\\[9pt])",
      R"($=\frac{1}{2\times 0.3048^2}[ 0.3048^2+(1+0.25\times 0.3048)-\sqrt{[ 0.3048^2+(1+0.25\times 0.3048)]^2-4\times 0.3048^2}]= 0.923$\\[9pt])",
      R"(后浇混凝土的截面面积$A_{c2}=A-\pi D^2_1/4=     125664.-      70686.=      54978.mm^2$\\[9pt])",
      R"(加固柱的套箍系数$\xi=\alpha_{sc}\frac{f_a}{f_{cw}}= 0.1035\times\frac{ 215.0}{ 13.80}= 1.613$\\[9pt])",
      R"(加固柱的轴心受压承载力$N_u=f_{sc}A_0+f_yA_s= 35.62\times     124458.+270.0\times 1206.0=     4758.81kN$\\[9pt])",
      R"($\varphi N_u= 0.923\times     4758.81=  4392.38kN$\\[9pt])",
      R"(加固柱的承载力$\varphi N_u=     4392.38kN\geq N=     2000.00kN,$加固后满足要求！\\)",
      R"(\end{document})",
  });
  expect_typesets(s, "Z417");
}

// 方套方 with class-2 steel: B1 = 400, Ba = 500, t = 8, C25 with C45, HRB400
// 4 x 25 (1964), l0 = 4000, N = 9000 kN.
//   Nu0 = 0.9 x 0.98 x (11.9 x 160000 + 360 x 1964) / 1000 = 2302.94 < 9000
//   i = 0.289 x 500 = 144.5, lambda_sc = 27.68, normalised 0.2768 x 1.126 = 0.3117,
//   phi = 0.92116, worked and printed as 0.9211
//   A = 250000, Aa = 516^2 - A = 16256, A0 = 248036, Ac1 = 158036, Ac2 = 90000
//   fcw = (11.9 x 158036 + 21.1 x 90000) / 248036 = 15.24
//   B' = -0.087 x 305 / 213 + 0.675 = 0.550; C' = -0.276 x 15.24 / 14.4 + 0.424 = 0.132
//   xi = 16256 / 248036 x 305 / 15.24 = 1.312
//   fsc = (1.212 + 0.550 x 1.312 + 0.132 x 1.312^2) x 15.24 = 32.93
//   Nu = 32.93 x 248036 + 360 x 1964 = 8167825.48 + 707040 = 8874.87 kN;
//   phi Nu = 0.9211 x 8874.87 = 8174.64 < 9000 (was 0.92116 x 8875.08 = 8175.41)
TEST(Type417, SquareTubeOnASquareColumnFallsShort) {
  Session s;
  Column x;
  x.name = "Z417S", x.D1 = 400, x.D = 500, x.t = 8, x.jacket = 2, x.concrete_item = 17;
  x.bar_item = 4, x.steel_item = 2, x.new_item = 2, x.l0 = 4000, x.As = 1964, x.N = 9000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原柱承载力Nu0=     2302.94kN＜N=     9000.00kN,需要加固！",
      " 加固柱截面的回转半径isc=0.289ba=0.289×    500=  144.5mm",
      " 钢管的截面面积Aa=(ba+2t)^2-A=( 500+2× 8.0)^2-     250000.=      16256.mm^2",
      " 原柱混凝土的截面面积Ac1=b1^2-As= 400× 400- 1964.0=     158036.mm^2",
      " 后浇混凝土的截面面积Ac2=A-b1^2=     250000.-     160000.=      90000.mm^2",
      " = 15.24N/mm^2",
      " B\"=-0.087Fa/213+0.675=-0.087× 305.0/213+0.675=  0.550",
      " C\"=-0.276Fcw/14.4+0.424=-0.276× 15.24/14.4+0.424=  0.132",
      " 加固柱的套箍系数ξ=αsc×Fa/Fcw= 0.0655× 305.0/ 15.24= 1.312",
      " 加固柱的轴心受压承载力Nu=FscA0+FyAs= 32.93×     248036.+360.0× 1964.0=     8874.87kN",
      " φNu= 0.9211×     8874.87=  8174.64kN",
      " 加固柱的承载力φNu=     8174.64kN＜N=     9000.00kN,还需要加固！",
  });
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "φNu=8174.64kN＜N=9000.00kN,还需要加固！");
  const std::string book = s.book("Z417S", 417);
  expect_in_order(book, {
      R"(\draw[blue] (-0.25,-0.25) rectangle ( 2.25, 2.25);)",
      R"(加固方式：2方套方\\)",
      R"(\hspace{4em}\=\ 方柱截面宽度：\ $b_1= 400mm$\\)",
      R"(\>外套钢管的强度等级：\ Q355\\)",
      R"($B^,=-0.087f_a/213+0.675=-0.087\times 305.0/213+0.675=  0.550$\\[9pt])",
      R"(加固柱的承载力$\varphi N_u=     8174.64kN< N=     9000.00kN,$还需要加固！\\)",
  });
  expect_typesets(s, "Z417S");
}

// The tube's strength by its wall (GB50017-2017 table 4.4.1, Q235: fak 235,
// fa 215 up to 16 mm; 225, 205 above) on the first opening's column in a
// tube of 600 (C40 fill): A = 282744, A0 = 281538, Ac1 = 69480, Ac2 = 212058,
// fcw = (9.6 x 69480 + 19.1 x 212058) / 281538 = 16.76,
// C' = -0.24 x 16.76 / 14.4 + 0.104 = -0.175; i = 150, lambda_sc = 20.
//   t 16: normalised 0.2 x (0.235 + 0.781) = 0.2032, phi = 0.94978, as printed 0.9497
//         Aa = 3.1416 x 632^2 / 4 - A = 30964; alpha = 0.110; B' = 0.133 x 215 / 213 + 0.918 = 1.052
//         xi = 0.1100 x 215 / 16.76 = 1.411; fsc = (1.212 + 1.485 - 0.349) x 16.76 = 39.34
//         Nu = 39.34 x 281538 + 270 x 1206 = 11075704.92 + 325620 = 11401.33 kN;
//         phi Nu = 0.9497 x 11401.33 = 10827.84
//   t 17: normalised 0.2 x (0.225 + 0.781) = 0.2012, phi = 0.95029, as printed 0.9502
//         Aa = 3.1416 x 634^2 / 4 - A = 32952; alpha = 0.117; B' = 0.133 x 205 / 213 + 0.918 = 1.046
//         xi = 0.1170 x 205 / 16.76 = 1.432; fsc = (1.212 + 1.498 - 0.359) x 16.76 = 39.38
//         Nu = 39.38 x 281538 + 270 x 1206 = 11086966.44 + 325620 = 11412.59 kN;
//         phi Nu = 0.9502 x 11412.59 = 10844.24
TEST(Type417, TubeStrengthGoesByItsWall) {
  struct Row {
    double t;
    const char* fak_line;
    const char* B;
    const char* xi;
    const char* phiNu;
    const char* fak_book;
    const char* fa_book;
  };
  const Row rows[] = {
      {16, " 正则长细比λn=0.01λsc(0.001Fak+0.781)=0.01×  20.00×(0.001×235.0+0.781)=   0.20",
       " B\"=0.133Fa/213+0.918=0.133× 215.0/213+0.918=  1.052",
       " 加固柱的套箍系数ξ=αsc×Fa/Fcw= 0.1100× 215.0/ 16.76= 1.411", " φNu= 0.9497×    11401.33= 10827.84kN",
       R"(\hspace{2em}外套钢管的抗压强度标准值$f_{ak}= 235.0N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
       R"(\hspace{2em}外套钢管的抗压强度设计值$f_{a}= 215.0N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)"},
      {17, " 正则长细比λn=0.01λsc(0.001Fak+0.781)=0.01×  20.00×(0.001×225.0+0.781)=   0.20",
       " B\"=0.133Fa/213+0.918=0.133× 205.0/213+0.918=  1.046",
       " 加固柱的套箍系数ξ=αsc×Fa/Fcw= 0.1170× 205.0/ 16.76= 1.432", " φNu= 0.9502×    11412.59= 10844.24kN",
       R"(\hspace{2em}外套钢管的抗压强度标准值$f_{ak}= 225.0N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
       R"(\hspace{2em}外套钢管的抗压强度设计值$f_{a}= 205.0N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.t);
    Session s;
    Column x;
    x.name = "T417", x.D = 600, x.t = row.t;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult), {row.fak_line, row.B, row.xi, row.phiNu});
    expect_in_order(s.book("T417", 417), {R"(\>外套钢管的强度等级：\ Q235\\)", row.fak_book, row.fa_book});
    expect_typesets(s, "T417");
  }
}

namespace {

// Each early end: its last result line, its status line and its book line.
struct EarlyEnd {
  const char* name;
  void (*edit)(Column&);
  const char* last_result;
  const char* status;
  const char* book;
};

class Type417Ends : public ::testing::TestWithParam<EarlyEnd> {};

}  // namespace

TEST_P(Type417Ends, EndsWithItsReason) {
  const EarlyEnd& c = GetParam();
  Session s;
  Column x;
  x.name = std::string("E") + c.name;
  x.name.resize(std::min<std::size_t>(x.name.size(), 12));
  c.edit(x);
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), c.last_result) << result;
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), c.status);
  const std::string book = s.book(x.name, 417);
  expect_in_order(book, {c.book, R"(\end{document})"});
  expect_typesets(s, x.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type417Ends,
    ::testing::Values(
        // N = 500 within the existing column's 865.37 kN.
        EarlyEnd{"NotNeeded", [](Column& x) { x.N = 500; },
                 " 原柱承载力Nu0=      865.37kN≥N=      500.00kN,不必加固！",
                 "Nu0=865.37kN≥N=500.00kN,不必加固！",
                 R"(原柱承载力$N_{u0}=      865.37kN\geq N=      500.00kN,$不必加固！\\)"},
        // t = 20 round D = 360: A = 101788, Aa = 125664 - 101788 = 23876,
        // Ac1 + Ac2 = 69480 + 31102 = 100582, fcw = 12.54; the wall of
        // 20 mm takes Q235 at fa = 205 (16 < t <= 40):
        // xi = 23876 / 100582 x 205 / 12.54 = 3.881.
        EarlyEnd{"ThickTube", [](Column& x) { x.D = 360, x.t = 20; },
                 " 加固柱的套箍系数ξ=3.881。其不得大于2.0！", "加固柱的套箍系数ξ=3.881。其不得大于2.0！",
                 R"(加固柱的套箍系数$\xi$不得大于$2.0$！退出\\[9pt])"},
        // t = 4 round D = 540 (D/t = 135) with C80: Aa = 6836,
        // Ac1 + Ac2 = 69480 + 158337, fcw = 27.88, xi = 0.0300 x 215 / 27.88 = 0.231.
        EarlyEnd{"ThinTube", [](Column& x) { x.D = 540, x.t = 4, x.new_item = 9; },
                 " 加固柱的套箍系数ξ=0.231。其不得小于0.5！", "加固柱的套箍系数ξ=0.231。其不得小于0.5！",
                 R"(加固柱的套箍系数$\xi$不得小于$0.5$！退出\\[9pt])"}),
    // (Bars of 80000 mm2 in a column of 70686 mm2 are refused by the dialog:
    // tests/e2e/bars_in_section_test.cpp.)
    [](const ::testing::TestParamInfo<EarlyEnd>& i) { return std::string(i.param.name); });

// The first opening's column at l0 = 99999 mm, beyond the tables: each
// stability factor printed to the digits its line multiplies by.
//   Existing: l0/D = 333.33 > 43, the commentary to GB50010-2010 6.2.15 with
//   b = 0.866 D: l0/b = 384.91, phi = 1/[1 + 0.002 x (384.91 - 8)^2]
//   = 1/285.12 = 0.003507; Nu0 = 0.9 x 0.003507 x (9.6 x 70686 + 270 x 1206)
//   = 0.9 x 0.003507 x 1004206 = 3.17 kN (with "0.004" the line gave 3.62).
//   Jacketed: lambda_sc = 99999/100 = 999.99, normalised 0.01 x 999.99 x
//   (0.235 + 0.781) = 10.1599; L = 103.2235, S = L + 1 + 2.5400 = 106.7635;
//   phi = (S - sqrt(S^2 - 4L))/2L = 0.0094529, worked and printed to four
//   significant digits, 0.009452: phi Nu = 0.009452 x 4758.81 = 44.98 kN
//   (with "0.009" it gave 42.83).
TEST(Type417, StabilityFactorsBeyondTheTablesPrintTheirDigits) {
  Session s;
  Column x;
  x.l0 = 99999;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " L0/bhmin=  99999/  300.= 333.3, φ0= 0.0035",
      "  =0.9×0.003507×( 9.6×   70686.+270.×   1206.0)=       3.17kN",
      " φNu= 0.009452×     4758.81=    44.98kN",
      " 加固柱的承载力φNu=       44.98kN＜N=     2000.00kN,还需要加固！",
  });
  expect_in_order(s.book(x.name, 417), {
      R"(长细比$l_0/D=  99999/ 300=  333.33,\ \varphi_0=0.003507$\\[9pt])",
      R"($=0.9\times0.003507\times( 9.6\times   70686.+270.\times      1206.0)=       3.17\ kN$\\[9pt])",
      R"($\varphi N_u= 0.009452\times     4758.81=    44.98kN$\\[9pt])",
  });
  expect_typesets(s, x.name);
}

// Grade-500 bars (fy 435) of the axially loaded column are taken at f_y =
// 400 (GB50010-2010 4.2.3) in both its axial capacities, under the one name
// the book states. The first case's column with them (A0, fsc and phi as
// there: the bars' area is the same):
//   Nu0 = 0.9 x 0.9575 x (9.6 x 70686 + 400 x 1206) / 1000 = 1000.48 kN
//   Nu = 35.62 x 124458 + 400 x 1206 = 4915.59 kN; phi Nu = 0.923 x 4915.59 = 4537.09 kN
//   (at 435 they would be 1036.86 and 4957.80 kN)
TEST(Type417, GradeFiveHundredBarsTakeFourHundred) {
  Session s;
  Column x;
  x.bar_item = 5;  // HRB500
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z417", 417);
  expect_in_order(book, {
      R"(\hspace{2em}原钢筋抗压强度$f_y=400.N/mm^2$\\)",
      R"(加固柱的轴心受压承载力$N_u=f_{sc}A_0+f_yA_s= 35.62\times     124458.+400.0\times 1206.0=     4915.59kN$\\[9pt])",
      R"($\varphi N_u= 0.923\times     4915.59=  4537.09kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" 既有混凝土C20; 后浇混凝土C40; Fy=400.MPa; Lc=   3000mm",
                                    " 原柱承载力Nu0=     1000.48kN＜N=     2000.00kN,需要加固！"});
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"fy"}, {.relations = qov::e2e::kSubstituted, .checked = &checked});
}
