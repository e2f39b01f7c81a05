// Type 701 end to end: the volumetric stirrup ratio of a column wound with
// steel wire (GB50011-2010 6.3.9-3) through dialog 121. Values worked out
// by hand; books typeset.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Column {
  int b = 400, h = 400, c = 30, diameter = 3, s = 100, nb = 2, nh = 2, grade = 2;  // 8 mm, 300
  int wire = 1, ss = 30, r = 10;                                                   // 4 mm
};

Outcome calculate(Session& s, const Column& x) {
  s.open(701);
  s.set(1029, "W701").set(1090, x.b).set(1120, x.h).set(1042, x.c).choose(1035, x.diameter);
  s.set(1086, x.s).set(1057, x.nb).set(1059, x.nh).choose(1037, x.grade).choose(1036, x.wire);
  s.set(1089, x.ss).set(1119, x.r);
  s.press(1113);
  return s.run();
}

const char* const kResult = "绕丝法提高柱延性.OUT";

void expect_typesets(const Session& s) {
  auto tex = s.typeset("W701", 701);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// A square column 400 x 400, c 30, 8 mm stirrups at 100 with 2 legs each
// way, HPB300 (fyv 270), wire 4 mm at 30, r 10.
//   lx = ly = 400 - 2 (30 - 4) = 348; Acor = 340^2 = 115600
//   rho_v,e = (2 x 348 + 2 x 348) x 64 x 3.1416 / (4 x 115600 x 100) = 0.6053 %
//   psi 0.55 (square); Ass = 0.7854 x 16 = 12.57; Acor,s = 160000 - 0.8584 x
//   100 = 159914.2; cw = 27; lss = 62.832 + 8 sqrt(190^2 + 27^2) = 1598.1
//   rho_v,s = 0.55 x 12.57 x 1598.1 x 300 / (30 x 159914.2 x 270) = 0.256 %
//   rho_v = 0.8 x 0.6053 + 0.2558 = 0.740 %
TEST(Type701, SquareColumn) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计",
      " 柱截面宽b=  400mm; 截面高h=  400mm; 纵筋保护层厚a= 30mm",
      " 箍筋直径d= 8mm;箍筋间距s=100mm;箍筋肢数:b边= 2; h边= 2",
      " 原箍筋抗拉强度设计值 Fyv= 270. N/mm^2, 绕丝抗拉强度设计值 Fys=300 N/mm^2",
      " Lx=   348. mm; Ly=   348. mm; Acor=     115600. mm^2",
      " ρv,e=(n×Ly+m×Lx)d^2×π/(4Acor×s)",
      " =(2×   348.+2×   348.)× 8.0^2×π/(4×     115600.×100)=  0.6053%",
      " 正方形截面, 环向围束的有效约束系数ψv,s=0.55, 单根钢丝截面面积Ass= 12.6mm^2",
      " 绕丝围束内原柱截面混凝土面积Acor,s=bh-(4-π)r^2= 159914.2mm^2",
      " 绕丝的周长lss=   1598.1mm",
      " 计算结果：ρv,e= 0.605%,ρv,s= 0.256%,ρv=0.8ρv,e+ρv,s= 0.740%",
  });
  EXPECT_EQ(r.statuses().back(), "ρv,e= 0.605%,ρv,s= 0.256%,总ρv= 0.740%");
  expect_in_order(s.book("W701", 701), {
      R"({绕丝加固法矩形柱配箍特征值                                            }\\)",
      R"(\>原箍筋肢数：b边\ $n= 2$肢;\ h边$m= 2$肢\\)",
      R"(\>箍筋强度等级：  \ HPB300\\)",
      R"(\hspace{4em}\=\ 绕丝直径$d_{ss}= 4mm$\\)",
      // (2 x 348 + 2 x 348) x 8^2 x 3.1416 / (4 x 115600 x 100) = 0.6053 %
      R"($\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{( 2\times   348.+ 2\times   348.)\times 8.0^2\pi}{4\times     115600.\times100}=  0.6053\%$\\[9pt])",
      R"($c_s=$25钢筋直径+钢丝半径$=     27.0mm$\\[9pt])",
      R"(据GB50011-2010第6.3.9-3条\\[9pt])",
      R"($\rho_v=0.8\rho_{v,e}+\rho_{v,s}=0.8\times 0.605+ 0.256= 0.740\%$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A circular column D 500 (b 0), c 30, 10 mm stirrups at 100 with 3 legs,
// HRB335 (fyv 300), wire 5 mm at 25.
//   lx = 3.1416 x 450 = 1414, + 2 x 440 = 2294; Acor = 0.7854 x 440^2 = 152053
//   rho_v,e = 2294 x 100 x 3.1416 / (4 x 152053 x 100) = 1.1848 %
//   psi 0.75; Ass = 19.63; Acor,s = 196350; lss = 1570.8
//   rho_v,s = 0.75 x 19.63 x 1570.8 x 300 / (25 x 196350 x 300) = 0.471 %
//   rho_v = 0.8 x 1.1848 + 0.4712 = 1.419 %
TEST(Type701, CircularColumnWithThreeLegs) {
  Session s;
  Column x;
  x.b = 0, x.h = 500, x.diameter = 4, x.nb = 3, x.nh = 3, x.grade = 3, x.wire = 2, x.ss = 25;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " Lx=π(D-2c+d)=3.1416×( 500-2× 30+10.0)=   1414.mm",
      " Lx=Lx+2(D-2c)=   1414.+2×( 500-2× 30)=       2294.mm",  // F12.0: 1414 + 2 x 440
      " Acor=π(D-2c)^2/4=     152053.mm^2",
      " =  2294.×10.0^2×π/(4×     152053.×100)=  1.1848%",
      " 圆形截面, 环向围束的有效约束系数ψv,s=0.75, 单根钢丝截面面积Ass= 19.6mm^2",
      " 绕丝围束内原柱截面混凝土面积Acor,s=π×D^2/4= 196350.0mm^2",
      " 计算结果：ρv,e= 1.185%,ρv,s= 0.471%,ρv=0.8ρv,e+ρv,s= 1.419%",
  });
  EXPECT_EQ(r.statuses().back(), "ρv,e= 1.185%,ρv,s= 0.471%,总ρv= 1.419%");
  expect_in_order(s.book("W701", 701), {
      R"(\hspace{4em}\=\ 截面直径：\ $D=h= 500mm$\\)",
      R"(\>原箍筋肢数：两方向各\  3肢\\)",
      // 2293.7 x 10^2 x 3.1416 / (4 x 152053 x 100) = 1.1848 %
      R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{  2294.\times10.0^2\pi}{4\times     152053.\times100}=  1.1848\%$\\[9pt])",
      R"(绕丝的周长$l_{ss}=\pi D=3.1416\times  500=   1570.8mm$\\[9pt])",
  });
  expect_typesets(s);
}

// A rectangle 400 x 500 confines less than a square: the winding's
// effective confinement factor is 0.35 (GB50367-2013 14.2.1: 0.75 circle,
// 0.55 square, 0.35 rectangle). c 30, 8 mm stirrups at 100 with 2 legs each
// way, HPB300 (fyv 270), wire 4 mm at 30, r 10.
//   lx = 400 - 2 (30 - 4) = 348, ly = 448; Acor = 340 x 440 = 149600
//   rho_v,e = (2 x 448 + 2 x 348) x 64 x 3.1416 / (4 x 149600 x 100) = 0.535 %
//   Ass = 12.57; Acor,s = 200000 - 0.8584 x 100 = 199914.2; cw = 27;
//   lss = 62.832 + 4 sqrt(190^2 + 27^2) + 4 sqrt(240^2 + 27^2) = 1796.5
//   rho_v,s = 0.35 x 12.57 x 1796.5 x 300 / (30 x 199914.2 x 270) = 0.146 %
//   (0.314 % with the circle's 0.75, more than the square's 0.256 %)
//   rho_v = 0.8 x 0.535 + 0.146 = 0.574 %
TEST(Type701, RectangleConfinesLessThanASquare) {
  Session s;
  Column x;
  x.h = 500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 矩形截面, 环向围束的有效约束系数ψv,s=0.35, 单根钢丝截面面积Ass= 12.6mm^2",
      " 计算结果：ρv,e= 0.535%,ρv,s= 0.146%,ρv=0.8ρv,e+ρv,s= 0.574%",
  });
  EXPECT_EQ(r.statuses().back(), "ρv,e= 0.535%,ρv,s= 0.146%,总ρv= 0.574%");
  expect_in_order(s.book("W701", 701), {
      R"(矩形截面,\ 环向围束的有效约束系数$\psi_{v,s}=0.35$,\ 单根钢丝截面面积$A_{ss}= 12.6mm^2$\\[9pt])",
      R"($\rho_v=0.8\rho_{v,e}+\rho_{v,s}=0.8\times 0.535+ 0.146= 0.574\%$\\[9pt])",
  });
  expect_typesets(s);
}

// A cover of half the side leaves no stirrup core, and the dialog refuses
// it at "计算", naming the field, for each side it fills (100 x 100 with c
// 50: 2 x 50 = 100 is not below b = 100 nor h = 100); nothing is calculated.
// A millimetre inside, c 49, the core is there and the calculation takes
// it: lx = ly = 100 - 2 (49 - 4) = 10, Acor = (10 - 8)^2 = 4 mm2 (its ratio
// then runs past what its record prints, which the calculation says).
TEST(Type701, CoverOfHalfTheSectionIsRefused) {
  {
    Session s;
    Column x;
    x.b = 100, x.h = 100, x.c = 50;
    const Outcome r = calculate(s, x);
    qov::e2e::expect_member_refused(701, s, r, {"纵筋保护层厚度应小于b/2！", "纵筋保护层厚度应小于h/2(圆截面D/2)！"});
  }
  {
    Session s;
    Column x;
    x.b = 100, x.h = 100, x.c = 49;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    for (const auto& b : r.boxes) EXPECT_NE(b.title, "错误！") << b.message;
    expect_in_order(s.file(kResult), {" Lx=    10. mm; Ly=    10. mm; Acor=          4. mm^2"});
    expect_typesets(s);
  }
}

// The stirrups wrap the bars, their outside at c - d from the face: a cover
// below the stirrups' diameter puts them out of the concrete (with c 2 and
// 8 mm stirrups lx = 400 - 2 (2 - 4) = 404 on the 400 side was printed), and
// the dialog refuses it at "计算", 8 mm at c 7 as 6.5 mm (stored as 7) at c
// 6. At c = d = 8 they are in: lx = ly = 400 - 2 (8 - 4) = 392, Acor = 384^2
// = 147456 mm2.
TEST(Type701, CoverBelowTheStirrupsIsRefused) {
  for (const auto& [c, diameter] : {std::pair{7, 3}, std::pair{6, 2}, std::pair{2, 3}}) {
    Session s;
    Column x;
    x.c = c, x.diameter = diameter;
    const Outcome r = calculate(s, x);
    qov::e2e::expect_member_refused(701, s, r, {"纵筋保护层厚度不能小于箍筋直径d！"});
  }
  Session s;
  Column x;
  x.c = 8;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {" Lx=   392. mm; Ly=   392. mm; Acor=     147456. mm^2"});
}

// The square column above: the stirrups' diameter, legs, spacing and the
// chamfer are stated under the names the ratios' formulas substitute (d = 8,
// n = m = 2, s = 100, r = 10); the winding's spacing is s_s = 30 and the
// area inside it A_cor,s = 400 x 400 - (4 - 3.1416) x 10^2 = 159914.2 mm2,
// apart from the stirrups' core A_cor = 340^2 = 115600 mm2; the wire's
// offset c_s = 25 + 4/2 = 27 mm, apart from the cover c = 30.
TEST(Type701, StatesWhatTheRatiosSubstituteAndNamesEachAreaApart) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("W701", 701), {
      R"(\>纵向钢筋保护层厚度：\ $c= 30mm$\\)",
      R"(\>原箍筋直径：\ $d= 8mm$\\)",
      R"(\>原箍筋肢数：b边\ $n= 2$肢;\ h边$m= 2$肢\\)",
      R"(\>原箍筋间距：\ $s=100mm$\\)",
      R"(\>绕丝间距\ $s_s= 30mm$\\)",
      R"(\>倒角半径：\ $r=  10mm$\\)",
      R"($A_{cor}=(b-2c)(h-2c)=(  400-2\times 30)\times(  400-2\times 30)=     115600.mm^2$\\[9pt])",
      R"($A_{cor,s}=bh-(4-\pi)r^2=  400\times  400-(4-\pi)\times 10^2= 159914.2mm^2$\\[9pt])",
      R"($c_s=$25钢筋直径+钢丝半径$=     27.0mm$\\[9pt])",
      R"($\rho_{v,s}=\psi_{v,s}\frac{A_{ss}l_{ss}}{s_sA_{cor,s}}\frac{f_{ys}}{f_{yv}}$)",
  });
}

// A 150 x 150 column wound with r 76 > 150 / 2: no section to round (the
// winding's length would take b/2 - r = -1); 701 stops before the winding's
// area, where r = 75 still works it (Acor,s = 22500 - 0.8584 x 75^2 =
// 17671.5 mm2, a circle of 150).
TEST(Type701, CornerRadiusPastHalfTheSideIsStopped) {
  Column x;
  x.b = 150, x.h = 150, x.c = 20, x.r = 76;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("错误！倒角半径r=76mm大于截面短边的一半，无法计算！"), std::string::npos) << result;
  EXPECT_EQ(result.find("Acor,s"), std::string::npos) << result;
  x.r = 75;
  Session ok;
  r = calculate(ok, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(ok.file(kResult).find("Acor,s=bh-(4-π)r^2=  17671.5mm^2"), std::string::npos) << ok.file(kResult);
}
