// Type 1206 end to end: the appraisal shear capacity of an existing joint of
// a B- and an A-class building, entered into dialog 134; values worked out by
// hand (GB50023-2009 E.0.8, older-code fc of table A.0.2-2), books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// The dialog's defaults: column 600 x 600, beams 200 x 300, a = a' = 40, C18
// (fc = 9.0), stirrups fyv 210 of 6 mm (28.3 mm2 a leg), 4 legs at 100,
// B class (gamma_Ra 0.85), eta_j 1.00; N = 100 kN.
//   e0 = 0, bb = 200 < 0.5 x 600: bj = min(200 + 300, 600) = 500.
//   [Vj] = 0.3 x 1.00 x 1.00 x 9.0 x 500 x 600/0.85 = 952941.2 N;
//   Vr = (0.1 x 9.0 x 500 x 600 + 0.1 x 100000 x 500/600 + 210 x 113.2 x (260 - 40)/100)/0.85
//      = (270000 + 8333.3 + 52298.4)/0.85 = 388978.5 N; Vj = 388.98 kN.
TEST(Type1206, CapacityOfAJointOfABClassBuilding) {
  Session s;
  s.open(1206).set(1029, "JD6").set(1043, 100.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定节点的承载力.out"), {
      "   qov1206鉴定节点的承载力",
      " 矩形bc×hc= 600mm× 600mm; bb= 200mm; hb= 300mm; a=  40mm; a\"=  40mm, e0=   0mm",
      " C18; Fc=  9.0;Fyv= 210.MPa; ηj=1.00; 箍筋:肢数= 4, 直径= 6, s=100mm",
      " A类或B类建筑抗震框架节点,约束影响系数ηj=1.00",
      " Asvj= 4×   28.3=  113.2mm^2",
      " 上层柱底压力=   100.00kN",
      " FN=      100000.00N; ec=   0mm",
      // (b_j = 500, h_j = h_c = 600, beta_c = 1.00 (C18), gamma_Ra = 0.85 stated
      // before the limit substitutes them)
      " bj=  500.0mm; hj=hc= 600mm; βc=1.00; γRa= 0.8500",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=0.3×1.00×1.00× 9.0×  500.0×  600.0/ 0.8500=     952.94kN",
      " Vr=[0.1ηj×Fc×Bj×Hj+0.1ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=   388.98kN",
      " Vj=min{[Vj],Vr}=   388.98kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vj=min{[Vj],Vr}=388.98kN");
  expect_in_order(s.book("JD6", 1206), {
      "{" + qov::gb_pad("鉴定计算节点的受剪承载力", 70) + R"(}\\)",
      R"(\>抗震设计: B类建筑\ $\gamma_{Ra}=0.85$\\)",
      R"(\hspace{2em}2、混凝土抗压强度设计值（据《建筑抗震鉴定标准》表A.0.2-2）$f_{c}= 9.0N/mm^2$\\)",
      R"(上柱底轴压比$n=\frac{N}{f_cA}=\frac{   100.00\times10^3}{ 9.00\times  360000.}= 0.03\le 0.5$\\[9pt])",
      // (A = b_c h_c = 600 x 600; h_b0 = 300 - 40 = 260)
      R"($h_j=h_c= 600mm$,\ $\beta_c=1.00$\\[9pt])",
      R"($h_{b0}=h_b-a_s= 300- 40= 260mm$\\[9pt])",
      R"(\indent$+\frac{1}{ 0.8500}(210.\times 113.2\times\frac{  260.0-  40}{100})= 388.98kN$\\[9pt])",
      R"(取两者较小值$V_j=min{\{[V_j],V_r\}}=   388.98kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("JD6", 1206);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Column 400 wide with the beam axis 100 mm off the column's (A class,
// gamma_Ra 0.7225): 4 x 100 = 400, the bound of the width rule (GB50010-2010
// 11.6.3):
//   bj = min(0.5 x 200 + 0.5 x 400 + 0.25 x 600 - 100, 200 + 0.5 x 600, 400)
//      = min(350, 500, 400) = 350;
//   [Vj] = 0.3 x 9.0 x 350 x 600/0.7225 = 784775.8 N;
//   Vr = (0.1 x 9.0 x 350 x 600 + 0.1 x 100000 x 350/400 + 52298.4)/0.7225
//      = 250048.4/0.7225 = 346087.7 N: Vj = 346.09 kN.
// The beam shifted 100 mm to the other side (e0 = -100) gives the same joint.
TEST(Type1206, EccentricBeamOfAnAClassBuildingEitherSide) {
  for (int e0 : {100, -100}) {
    Session s;
    s.open(1206).set(1029, "JD6E").set(1122, 400).set(1043, 100.0).set(1042, e0);
    s.choose(1040, 1).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), "Vj=min{[Vj],Vr}=346.09kN") << e0;
    expect_in_order(s.book("JD6E", 1206), {
        R"(\>抗震设计: A类建筑\ $\gamma_{Ra}=0.7225$\\)",
        R"($e= 100mm\leq b_c/4= 100mm$\\[9pt])",
        R"($b_j=min\{0.5b_b+0.5b_c+0.25h_c-e,\ b_b+0.5h_c,\ b_c\}$\\[9pt])",
        R"(\indent$=min\{0.5\times 200+0.5\times 400+0.25\times 600- 100,\  200+0.5\times 600,\  400\}= 350mm$\\[9pt])",
        R"($[V_j]=0.3\eta_j\beta_cf_cb_jh_j/\gamma_{Ra}=0.3\times1.00\times1.00\times 9.0\times  350.0\times  600./ 0.7225=      784.78kN$\\[9pt])",
    });
    auto tex = s.typeset("JD6E", 1206);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
