// Type 1006 end to end: the combined shear of the lower-right corner anchor
// of a group under the shears Vx and Vy and a torsion T (dialog 150). The
// group is entered as a user would, "计算" is pressed, and the result file,
// the status line and the book are compared with values worked out by hand;
// every book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Group {
  std::string name;
  int rows, columns, JY, JX;
  std::string Vx, Vy, T;
  bool near_edge;
};

void enter(Session& s, const Group& g) {
  s.open(1006).set(1029, g.name).set(1042, g.rows).set(1057, g.columns).set(1059, g.JY);
  s.set(1086, g.JX).set(1007, g.Vx).set(1015, g.Vy).set(1017, g.T).check(1060, g.near_edge);
}

}  // namespace

// Two rows of four anchors, JY = 150, JX = 101 (odd), Vx = 12, Vy = 8, T = 3,
// lower edge nearer than 10 hef:
//   n = 8; Vx share -12/8 = -1.50; the row next to the lower edge, which Vy
//   points at, takes it (GB50367-2013 F.2.1, c < 10 hef), the row of the
//   lower right corner anchor examined: 8/4 = 2.00;
//   x = -151.5, -50.5, 50.5, 151.5 (halves kept), y = -75, 75;
//   sum x^2 = 4 x (151.5^2 + 50.5^2) = 102010, sum y^2 = 8 x 75^2 = 45000;
//   corner xc = 151.5, yc = -75 (T in kN*m, written T x 10^3 in kN*mm
//   over mm2): VTx = 3.00 x 10^3 x (-75)/147010 = -1.5305,
//   VTy = 3000 x 151.5/147010 = 3.0916;
//   Vg = sqrt((2 + 3.0916)^2 + (-1.5 - 1.5305)^2) = sqrt(25.9247 + 9.1840) = 5.93 kN.
// Figure: hx = 404, hy = 300 -> scale 80/414; C = 39, E = 28, x0 = 20,
//   y0 = 36, dx = 19, dy = 28, xl = 77.
TEST(Type1006, TorsionOnANearEdgeGroup) {
  Session s;
  enter(s, {"MS1", 2, 4, 150, 101, "12", "8", "3", true});
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(lines_of(s.file("锚栓剪力作用计算.OUT")), (std::vector<std::string>{
      " 1、锚栓群信息:锚栓排数N= 2,锚栓列数L= 4,锚栓的排间距JY= 150,锚栓的列间距JX= 101mm",
      " 2、荷载信息:剪力设计值Vx=    12.00kN, Vy=     8.00kN,扭矩设计值T=     3.00kN·m",
      " 锚栓总数(排数×列数): n= 2× 4= 8",
      " 每个锚栓承受的剪力VVsi,x=Vx/n=    12.00/ 8=    -1.50kN(取负号)",
      " 构件下边缘边距c<10hef, 仅靠近下边缘的一排(含右下角)锚栓承受剪力Vy",
      " VVsi,y=Vy/(列数)=     8.00/ 4=     2.00kN",
      " Σxi^2=  102010.mm^2, Σyi^2=   45000.mm^2",
      " 右下角锚栓xi=  151.5mm, yi=  -75.0mm",
      " VTsi,x=Tyi/(Σxi^2+Σyi^2)=     3.00×10^3×(  -75.0)/(  102010.+   45000.)=    -1.53kN",
      " VTsi,y=Txi/(Σxi^2+Σyi^2)=     3.00×10^3×(  151.5)/(  102010.+   45000.)=     3.09kN",
      " 根据GB50367-2013式(F.2.4),外边缘右下角部一个锚栓承受的组合剪力设计值",
      " 右下角单锚栓组合剪力=     5.93kN"}));
  EXPECT_EQ(r.statuses().back(), "右下角锚栓组合剪力=5.93kN");
  expect_in_order(s.book("MS1", 1006), {
      "{" + qov::gb_pad("锚栓剪力作用值计算", 70) + R"(}\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\put(    11,   22){\line(1,0){   78}})",
      R"(\put(50,50){\oval(20,20)[b]})",
      R"(\put(50,67){\vector(0,-1){15}})",
      R"(\put(64,50){\vector(-1,0){12}})",
      R"(\put(  17,  36){\line(1,0){6}})",
      R"(\put(  77,  64){\circle{4}})",
      R"(\put(  15,   2){\line(1,0){ 67}})",
      R"(\put(41,-8){  303})",
      R"(\put( 103,  31){\line(0,1){ 38}})",
      R"(\put(95,50){  150})",
      R"(\end{picture})",
      R"(\hspace{2em}锚栓排数N=  2,\ 锚栓列数L= 4\\)",
      R"(\hspace{2em}锚栓的排间距JY= 150mm,\ 锚栓的列间距JX= 101mm\\)",
      R"(\hspace{2em}构件下边缘边距$c<10h_{ef}$\\)",
      R"(\hspace{2em}3、扭矩设计值$T=     3.00kN\bullet m$\\)",
      R"(每个锚栓承受的剪力$V^V_{si,x}=V_x/n=    12.00/ 8=    -1.50kN$(取负号)\\[9pt])",
      R"(构件下边缘边距$c<10h_{ef}$,\ 仅靠近下边缘的一排(含右下角)锚栓承受剪力$V_y$,\ $V^V_{si,y}=V_y/$(列数)$=     8.00/ 4=     2.00kN$\\[9pt])",
      R"(外边缘右下角部一个锚栓承受由扭矩引起的剪力\\[5pt])",
      R"(右下角锚栓$x_i=  151.5mm,\ y_i=  -75.0mm$\\[9pt])",
      R"($V^T_{si,x}=\frac{Ty_i}{\Sigma x^2_i+\Sigma y^2_i}=\frac{     3.00\times10^3\times(  -75.0)}{  102010.+   45000.}=    -1.53kN$\\[9pt])",
      // (the combined shear names the shares as the lines above state them)
      R"($V^g_{i,R}=\sqrt{[V^V_{si,x}+V^T_{si,x}]^2+[V^V_{si,y}+V^T_{si,y}]^2}$\\[9pt])",
      R"($=\sqrt{[(   -1.500)+(   -1.531)]^2+[(    2.000)+(    3.092)]^2}=     5.93kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("MS1", 1006, "e2e1006");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// One row of three anchors at JX = 120, Vx = 0.004 (below 0.01: none), Vy = 9,
// no torsion, far edge: n = 3, Vy share 9/3 = 3.00, formula F.2.2:
//   Vg = sqrt(0^2 + 3^2) = 3.00 kN. No Vx arrow; the Vx share the formula
//   substitutes stated nought before it, under the name the formula uses.
TEST(Type1006, ShearWithoutTorsion) {
  Session s;
  enter(s, {"MS2", 1, 3, 200, 120, "0.004", "9", "0", false});
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(lines_of(s.file("锚栓剪力作用计算.OUT")), (std::vector<std::string>{
      " 1、锚栓群信息:锚栓排数N= 1,锚栓列数L= 3,锚栓的排间距JY= 200,锚栓的列间距JX= 120mm",
      " 2、荷载信息:剪力设计值Vx=     0.00kN, Vy=     9.00kN,扭矩设计值T=     0.00kN·m",
      " 锚栓总数(排数×列数): n= 1× 3= 3",
      " 每个锚栓承受的剪力VVsi,x=     0.00kN",
      " 每个锚栓承受的剪力VVsi,y=Vy/n=     9.00/ 3=     3.00kN",
      " 根据GB50367-2013式(F.2.2),外边缘右下角部一个锚栓承受的组合剪力设计值",
      " 右下角单锚栓组合剪力=     3.00kN"}));
  EXPECT_EQ(r.statuses().back(), "右下角锚栓组合剪力=3.00kN");
  const std::string book = s.book("MS2", 1006);
  EXPECT_EQ(book.find(R"(\vector(-1,0))"), std::string::npos);
  EXPECT_EQ(book.find(R"(\oval)"), std::string::npos);
  expect_in_order(book, {
      R"(\put(50,67){\vector(0,-1){15}})",
      R"(\hspace{2em}构件下边缘边距$c\geq 10h_{ef}$\\)",
      R"(每个锚栓承受的剪力$V^V_{si,x}=     0.00kN$\\[9pt])",
      R"(每个锚栓承受的剪力$V^V_{si,y}=V_y/n=     9.00/ 3=     3.00kN$\\[9pt])",
      R"(根据GB50367-2013式(F.2.2),外边缘右下角部一个锚栓承受的组合剪力设计值\\[5pt])",
      R"($V^g_{i,R}=\sqrt{(V^V_{si,x})^2+(V^V_{si,y})^2}=\sqrt{(    0.000)^2+(    3.000)^2}=     3.00kN$\\[9pt])",
  });
  auto tex = s.typeset("MS2", 1006, "e2e1006");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// One row of two anchors at JX = 200 under T = 2 alone: all anchors on y = 0,
// so sum y^2 = 0 and yc = 0 (printed 0.0, not -0.0); sum x^2 = 2 x 100^2 =
// 20000; VTx = 0, VTy = 2000 x 100/20000 = 10.00; Vg = 10.00 kN.
TEST(Type1006, OneRowUnderTorsion) {
  Session s;
  enter(s, {"MS3", 1, 2, 100, 200, "0", "0", "2", false});
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("锚栓剪力作用计算.OUT");
  expect_in_order(result, {
      " Σxi^2=   20000.mm^2, Σyi^2=       0.mm^2",
      " VTsi,x=Tyi/(Σxi^2+Σyi^2)=     2.00×10^3×(    0.0)/(   20000.+       0.)=     0.00kN",
      " VTsi,y=Txi/(Σxi^2+Σyi^2)=     2.00×10^3×(  100.0)/(   20000.+       0.)=    10.00kN",
      " 右下角单锚栓组合剪力=    10.00kN",
  });
  EXPECT_EQ(result.find("-0."), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "右下角锚栓组合剪力=10.00kN");
  auto tex = s.typeset("MS3", 1006, "e2e1006");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The rows a near edge gives Vy and the anchor the record works for are one:
// four rows of two at JY = 100, JX = 160, Vx 12, Vy 16, T 2.5, lower edge
// nearer than 10 hef. Vy points at the lower edge; the row next to it takes
// it (GB50367-2013 F.2.1), the row of the lower right corner anchor whose
// torsion share is worked (y_i = -150, that row's ordinate):
//   n = 8, Vx share -12/8 = -1.50, Vy share 16/2 = 8.00;
//   Sum x^2 = 8 x 80^2 = 51200, Sum y^2 = 2 x 2 x (150^2 + 50^2) = 100000;
//   VTx = 2500 x (-150)/151200 = -2.48, VTy = 2500 x 80/151200 = 1.32;
//   Vg = sqrt((-1.50 - 2.48)^2 + (8.00 + 1.32)^2) = sqrt(15.84 + 86.86)
//      = 10.14 kN (the record said only the upper row took Vy, then gave
//      its share to the lower corner).
TEST(Type1006, NearEdgeRowAndTheCornerAnchorAreOne) {
  Session s;
  enter(s, {"F4", 4, 2, 100, 160, "12", "16", "2.5", true});
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("锚栓剪力作用计算.OUT");
  expect_in_order(result, {
      " 构件下边缘边距c<10hef, 仅靠近下边缘的一排(含右下角)锚栓承受剪力Vy",
      " VVsi,y=Vy/(列数)=    16.00/ 2=     8.00kN",
      " VTsi,x=Tyi/(Σxi^2+Σyi^2)=     2.50×10^3×( -150.0)/(   51200.+  100000.)=    -2.48kN",
      " 根据GB50367-2013式(F.2.4),外边缘右下角部一个锚栓承受的组合剪力设计值",
      " 右下角单锚栓组合剪力=    10.14kN"});
  EXPECT_EQ(result.find("上排"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "右下角锚栓组合剪力=10.14kN");
}
