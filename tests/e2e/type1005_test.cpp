// Type 1005 end to end: the largest anchor tension of a group under an axial
// tension N and a moment M (dialog 150). The group is entered as a user
// would, "计算" is pressed, and the result file, the status line and the book
// are compared with values worked out by hand; every book is typeset.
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

void enter(Session& s, const std::string& name, int rows, int columns, int spacing,
           const std::string& N, const std::string& M) {
  s.open(1005).set(1029, name).set(1042, rows).set(1057, columns).set(1086, spacing);
  s.set(1007, N).set(1015, M);
}

}  // namespace

// One row of two anchors at s = 200, N = 100 kN, M = 0:
//   y = 100, -100; sum y^2 = 20000;
//   H = 100/2 - 1000 x 0 x 100/20000 = 50.00 >= 0: formula F.1.2-1,
//   Nh = 100/2 + 0 = 50.00 kN.
// Figure: e = 400 -> scale 80/410, p = 39 (39.02), B = 19, C = 31.
TEST(Type1005, AllAnchorsInTension) {
  Session s;
  enter(s, "ML1", 1, 2, 200, "100", "0");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::vector<std::string> file = lines_of(s.file("锚栓拉力作用计算.OUT"));
  EXPECT_EQ(file, (std::vector<std::string>{
      " 1、锚栓群信息:锚栓排数= 1,锚栓列数= 2,锚栓的列间距= 200mm",
      " 2、荷载信息:轴向拉力设计值N=   100.00kN,弯矩设计值M=     0.00kN·m",
      " 锚栓总数(排数×列数): n= 1× 2= 2",
      " y1=  100.0mm, Σyi^2=   20000.mm^2",
      " N/n-My1/Σyi^2=   100.00/  2-1000×     0.00×  100.0/   20000.=    50.00",
      " N/n-My1/Σyi^2≥0",
      " 根据GB50367-2013式(F.1.2-1),锚板中受力最大锚栓的拉力设计值为：",
      " Nh=N/n+(My1/Σyi^2)=   100.00/  2+1000×     0.00×  100.0/  20000.0=    50.00kN",
      " 单锚栓最大拉力Nh=    50.00kN"}));
  EXPECT_EQ(r.statuses().back(), "单锚栓最大拉力Nh=50.00kN");
  expect_in_order(s.book("ML1", 1005), {
      "{" + qov::gb_pad("锚栓拉力作用值计算", 70) + R"(}\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\multiput(  31,25)( 39,0){ 2}{\circle{4}})",
      R"(\put(43,-8){  200})",
      R"(\hspace{4em}\=\ 锚栓排数：\   1\\)",
      R"(\>锚栓列数： 2\\)",
      R"(\>锚栓的列间距：\  200mm\\)",
      R"(\hspace{2em}1、轴向拉力设计值$N=   100.00kN$\\)",
      R"(\hspace{2em}2、弯矩设计值$M=     0.00kN\bullet m$\\)",
      R"(五、计算\\)",
      R"(锚栓总数(排数×列数)：$n= 1\times 2= 2$\\[9pt])",
      R"($y_1=  100.0mm,\ \Sigma y^2_i=   20000.mm^2$\\[9pt])",
      R"($N/n-My_1/\Sigma y^2_i\ge 0$\\[9pt])",
      R"(根据GB50367-2013式(F.1.2-1),\ 锚板中受力最大锚栓的拉力设计值为：\\[9pt])",
      R"($N_h=N/n+(My_1/\Sigma y^2_i)=\frac{   100.00}{  2}+\frac{     0.00\times10^3\times  100.0}{  20000.0}=    50.00kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("ML1", 1005, "e2e1005");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Two rows of four anchors at an odd spacing s = 151, N = 20 kN, M = 30 kN.m:
//   y = 226.5 (1.5 s), 75.5 (0.5 s), -75.5, -226.5, each twice (n = 8);
//   sum y^2 = 4 x (226.5^2 + 75.5^2) = 4 x 57002.5 = 228010;
//   H = 20/8 - 1000 x 30 x 226.5/228010 = 2.5 - 29.8013 = -27.30 < 0:
//   formula F.1.2-2 about the last anchor, y' = 453, 302, 151, 0 twice,
//   sum y'^2 = 2 x (205209 + 91204 + 22801) = 638428, l = 226.5 (each
//   stated before the formula substitutes it, y_1 with the sum of squares),
//   Nh = (30000 + 20 x 226.5) x 453/638428 = 34530 x 453/638428 = 24.50 kN.
// Figure: e = 604 -> scale 0.1, p = 15, A = 45, B = 22, C = 28, t = 30.
TEST(Type1005, GroupTurnsAboutItsLastAnchor) {
  Session s;
  enter(s, "ML2", 2, 4, 151, "20", "30");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(lines_of(s.file("锚栓拉力作用计算.OUT")), (std::vector<std::string>{
      " 1、锚栓群信息:锚栓排数= 2,锚栓列数= 4,锚栓的列间距= 151mm",
      " 2、荷载信息:轴向拉力设计值N=    20.00kN,弯矩设计值M=    30.00kN·m",
      " 锚栓总数(排数×列数): n= 2× 4= 8",
      " y1=  226.5mm, Σyi^2=  228010.mm^2",
      " N/n-My1/Σyi^2=    20.00/  8-1000×    30.00×  226.5/  228010.=   -27.30",
      " N/n-My1/Σyi^2<0",
      " l=  226.5mm, y\"1=  453.0mm, Σy\"i^2=  638428.mm^2",
      " 根据GB50367-2013式(F.1.2-2),锚板中受力最大锚栓的拉力设计值为：",
      " Nh=(M+Nl)y\"1/Σy\"i^2=(1000×    30.00+    20.00×  226.5)×  453.0/ 638428.0=    24.50kN",
      " 单锚栓最大拉力Nh=    24.50kN"}));
  EXPECT_EQ(r.statuses().back(), "单锚栓最大拉力Nh=24.50kN");
  expect_in_order(s.book("ML2", 1005), {
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\put(    20,   65){\line(1,0){   60}})",
      R"(\multiput(  28,62)( 15,0){ 4}{\line(0,1){18}})",
      R"(\multiput(  28,80)( 15,0){ 4}{\line(1,1){ 9}})",
      R"(\multiput(  25,18)( 15,0){ 4}{\line(1,0){6}})",
      R"(\multiput(  28,15)( 15,0){ 4}{\line(0,1){6}})",
      R"(\multiput(  28,32)( 15,0){ 4}{\circle{4}})",
      R"(\put(  23,   2){\line(1,0){ 55}})",
      R"(\put(  72,  -2){\line(0,1){ 10}})",
      R"(\put(43,-8){  453})",
      R"($N/n-My_1/\Sigma y^2_i=\frac{    20.00}{  8}-\frac{    30.00\times10^3\times  226.5}{  228010.}=   -27.30$\\[9pt])",
      R"($N/n-My_1/\Sigma y^2_i<0$\\[9pt])",
      R"($l=  226.5mm,\ y^,_1=  453.0mm,\ \Sigma (y^,_i)^2=  638428.mm^2$\\[9pt])",
      R"(根据GB50367-2013式(F.1.2-2),\ 锚板中受力最大锚栓的拉力设计值为：\\[9pt])",
      R"($N_h=(M+Nl)y^,_1/\Sigma (y^,_i)^2=(    30.00\times10^3+    20.00\times  226.5)\times  453.0/ 638428.0=    24.50kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("ML2", 1005, "e2e1005");
  EXPECT_TRUE(tex.ok) << tex.message;
}
