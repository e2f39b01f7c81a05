// Type 107 end to end: check of a beam strengthened by a three-side concrete
// jacket with anchored stirrups, for a given Asv2/s2. The beam is entered into
// dialog 106 as a user would, "计算" is pressed, and the result file, the
// result box, the status line and the book are compared with values worked out
// by hand; the book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

// T beam b1 = 200, h01 = 400, t = 90, jacketed to b2 = 300, h0 = 500, a = 40;
// C20 existing (fc1 9.6, ft1 1.10), C30 new (fc2 14.3, ft2 1.43); stirrups
// HPB300 old and new (270), existing 2 legs of 8 mm (50.3 mm2) at 150;
// seismic design of a C-class building (gamma_Ra 0.85), span/depth at most
// 2.5; Asv2/s2 = 0.5 mm2/mm.
//   Vs0 = 72432 N; [V1] = 0.15 x 1.00 x 9.6 x 200 x 400/0.85 = 135529.4 N;
//   Vu0 = (0.42 x 1.10 x 200 x 400 + 72432)/0.85 = 109392/0.85 = 128.70 kN;
//   Ac = 61000 mm2; [V] by GB50367-2013 5.3.1 on the whole section b2 h0
//      with the existing concrete: 0.15 x 1.00 x 9.6 x 300 x 500/0.85
//      = 216000/0.85 = 254.12 kN;
//   Vu = [0.42 x (200 x 1.10 x 400 + 0.7 x 1.43 x 61000) + 0.9 x 270 x 0.5 x 500
//        + 72432]/0.85 = (62605.6 + 60750 + 72432)/0.85 = 230.34 kN < [V].
TEST(Type107, SeismicCheckOfAWidenedTBeam) {
  Session s;
  s.open(107);
  s.set(1029, "KL7").set(1086, 200).set(1089, 400).set(1119, 500).set(1057, 40);
  s.set(1090, 300).set(1120, 90);
  s.choose(1035, 8)    // C20
      .choose(1039, 3)  // C30
      .choose(1036, 2)  // HPB300
      .choose(1037, 2)  // HPB300
      .choose(1054, 3)  // 8 mm
      .set(1059, 2)
      .choose(1074, 7)  // 150 mm
      .choose(1040, 3);  // C类建筑
  s.check(1103, true).set(1015, 0.5);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("增梁受剪围套复核.OUT");
  const std::vector<std::string> file = lines_of(result);
  EXPECT_EQ(file, (std::vector<std::string>{
      " b= 200; h01=  400; h0=  500, 翼缘高t= 90; 箍筋直径= 8mm, 箍筋肢数= 2, 箍筋间距=150mm",
      " 原有砼C20; 后浇砼C30; Fc2= 14.3; 箍筋Fyv1=  270.MPa;Asv/s=     0.50mm",
      " 新增箍筋锚固在梁和楼板顶面,Ht=h0=  500mm",
      " 增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋",
      " 抗震设计：C类建筑, γRa= 0.8500",
      // (what the lines below substitute: 2 x 50.3 = 100.6 mm2 at 150)
      " b1= 200; b2= 300mm; βc1=1.00; Fc1=  9.6; Ft1=1.10; Ft2=1.43; Fyv2=  270.MPa; Asv1=  100.6mm^2; s1=150mm",
      // (the jacket's sides, (300 - 200)/2 = 50 mm, thinner than the 60 mm
      // of a cast layer on a beam, GB50367-2013 5.5.1)
      " 新增混凝土层厚度(b2-b)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
      " Vu0=(0.42Ft1×b1×h01+Fyv1×Asv1×h01/s1)/γRa",
      " 原梁受剪承载力取二者的较小值，即Vu0=      128.70kN",
      " 加固后梁的承载力",
      " hw/b2=   1.37 Ac=b2×(h0-h01)+(b2-b)×(h01-t)=   61000.mm^2",
      " 跨高比≤2.5; [V]=0.15βc1×Fc1×b2×h0/γRa=0.15×1.00× 9.6× 300× 500/0.8500= 254.12kN",
      " 加固后梁受剪承载力是二者的较小值，即Vu=      230.34kN",
      " [V]=       254.1kN;受剪承载力Vu=       230.3 kN",
  }));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "[V]=254.1kN;受剪承载力Vu=230.3 kN, 新增层厚50mm<60mm不满足构造要求");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("KL7", 107), {
      "{" + qov::gb_pad("增大截面法三面围套加固梁斜截面受剪承载力复核", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 抗震设计：C类建筑\\)",
      R"(\>跨高比L/h≤2.5\\)",
      R"(\>一般荷载梁,\ 已知加固的箍筋量$q_{sv2}=A_{sv2}/s_2=       0.500mm$\\)",
      R"($[V_1]=0.15\beta_{c1}f_{c1}b_1h_{01}/\gamma_{Ra}=0.15\times1.00\times 9.6\times 200\times 400/0.8500=      135.53kN$\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c1}$和加固后截面$b_2h_0$\\[9pt])",
      R"(跨高比$\leq2.5$,\ $[V]=0.15\beta_{c1}f_{c1}b_2h_0/\gamma_{Ra}=0.15\times1.00\times 9.6\times 300\times 500/0.8500= 254.12kN$\\[9pt])",
      // The existing concrete's ft 1.10 is f_{t1} over b_1, the new's 1.43 f_{t2}.
      R"($V_u=\frac{1}{\gamma_{Ra}}[0.42(f_{t1}b_1h_{01}+\alpha_cf_{t2}A_c)+\alpha_sf_{yv2}q_{sv2}h_0+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}]$\\[9pt])",
      R"(\indent$=\frac{1}{0.8500}[0.42\times(1.10\times 200\times 400+0.7\times1.43\times  61000.)$\\[9pt])",
      R"(\indent$+0.9\times270.\times 0.500\times 500+270.\times\frac{ 100.6}{150}\times 400]$\\[9pt])",
      R"(\indent$=      230.34kN$\\[9pt])",
      R"(加固后梁受剪承载力是二者的较小值，即$V_{u}=      230.34kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KL7", 107);
  EXPECT_TRUE(tex.ok) << tex.message;
}
