// Type 106 end to end: design of the new stirrups of a three-side concrete
// jacket with anchored stirrups. The beam is entered into dialog 106 as a user
// would, "计算" is pressed, and the result file, the result box, the status
// line and the book are compared with values worked out by hand; the book is
// typeset.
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
// general load, static design, V = 250 kN.
//   Vs0 = 2 x 270 x 50.3 x 400/150 = 72432 N.
//   [V1]: hw/b1 = 310/200 = 1.55 -> 0.25; 0.25 x 1.00 x 9.6 x 200 x 400 = 192000 N.
//   Vu0 = 0.7 x 1.10 x 200 x 400 + 72432 = 134032 N.
//   Ac = 300 x 100 + 100 x 310 = 61000 mm2; hw/b2 = 410/300 = 1.37 -> 0.25;
//   [V] by GB50367-2013 5.3.1, the whole section b2 h0 with the existing
//     concrete: 0.25 x 1.00 x 9.6 x 300 x 500 = 360000 N >= 250000.
//   Asv2/s2 = [250000 - 0.7 x (200 x 1.10 x 400 + 0.7 x 1.43 x 61000) - 72432]
//             /(0.9 x 270 x 500) = (250000 - 104342.7 - 72432)/121500 = 0.6027.
TEST(Type106, StaticDesignOfAWidenedTBeam) {
  Session s;
  s.open(106);
  s.set(1029, "KL6").set(1086, 200).set(1089, 400).set(1119, 500).set(1057, 40);
  s.set(1090, 300).set(1120, 90);
  s.choose(1035, 8)    // C20
      .choose(1039, 3)  // C30
      .choose(1036, 2)  // HPB300
      .choose(1037, 2)  // HPB300
      .choose(1054, 3)  // 8 mm
      .set(1059, 2)
      .choose(1074, 7);  // 150 mm
  s.set(1015, 250.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("增梁受剪围套设计.OUT");
  const std::vector<std::string> file = lines_of(result);
  EXPECT_EQ(file, (std::vector<std::string>{
      " b= 200; h01=  400; h0=  500, 翼缘高t= 90; 箍筋直径= 8mm, 箍筋肢数= 2, 箍筋间距=150mm",
      " 原有砼C20; 后浇砼C30; Fc2= 14.3; 箍筋Fyv1=  270.MPa;剪力设计值V=   250.00 kN",
      " 新增箍筋锚固在梁和楼板顶面,Ht=h0=  500mm",
      " 增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋",
      " 非抗震设计",
      // (what the lines below substitute: 2 x 50.3 = 100.6 mm2 at 150)
      " b1= 200; b2= 300mm; βc1=1.00; Fc1=  9.6; Ft1=1.10; Ft2=1.43; Fyv2=  270.MPa; Asv1=  100.6mm^2; s1=150mm",
      // (the jacket's sides, (300 - 200)/2 = 50 mm, thinner than the 60 mm
      // of a cast layer on a beam, GB50367-2013 5.5.1)
      " 新增混凝土层厚度(b2-b)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
      " hw/b1=  310/ 200=   1.55; [V1]=0.25×    768000.=    192.0 kN",
      " Vu0=0.7Ft1×b1×h01+Fyv1×Asv1×h01/s1",
      " =0.7×1.10× 200× 400+270.×   100.6× 400/150=      134.03kN",
      " 原梁受剪承载力取二者的较小值，即Vu0=      134.03kN",
      " 加固后梁的承载力",
      " hw/b2= 410/ 300=   1.37",
      " [V]=0.25βc1×Fc1×b2×h0=0.25×1.00× 9.6× 300× 500=      360.00kN",
      " Asv2/s2={V-αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=   0.6027mm^2/mm",
  }));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "h=540mm, Asv2/s2=0.6027mm^2/mm, 新增层厚50mm<60mm不满足构造要求");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("KL6", 106), {
      "{" + qov::gb_pad("增大截面法三面围套加固梁斜截面受剪承载力设计", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 加固后截面宽度：\ $b_2= 300mm$\\)",
      R"(\>受拉钢筋合力点至砼近边距离：\ $a= 40mm$\\)",
      R"(\>一般荷载梁,\ $V=     250.000kN$\\)",
      R"(\hspace{2em}3、原混凝土抗拉强度$f_{t1}=1.10N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗拉强度$f_{t2}=1.43N/mm^2$\\)",
      R"(\indent$=   30000.+   31000.=   61000.mm^2$\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c1}$和加固后截面$b_2h_0$\\[9pt])",
      R"($[V]=0.25\beta_{c1}f_{c1}b_2h_0=0.25\times1.00\times 9.6\times 300\times 500=      360.00kN$\\[9pt])",
      R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])",
      R"(\indent$=\frac{    250000.-0.7\times( 200\times1.10\times 400+0.7\times1.43\times   61000.)-270.\times\frac{ 100.6}{150}\times 400}{0.9\times270.\times 500}$\\[9pt])",
      R"(\indent$=   0.6027mm^2/mm$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KL6", 106);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// An existing beam without stirrups (0 legs; the dialog asks and
// calculates) deeper than h01 = 800: its Vu0 is that of its concrete alone,
// GB50010-2010 (6.3.3) with beta_h (once 0.7 ft b h0 without it, 360.36 kN).
// b1 = 300, h01 = 1200, t = 0, jacketed to b2 = 400, h0 = 1300; C30 old and
// new (ft1 1.43), V = 500 kN:
//   beta_h = (800/1200)^(1/4) = 0.90360,
//   Vu0 = 0.7 x 0.90360 x 1.43 x 300 x 1200 = 325 622 N = 325.62 kN
//   < [V1] = 0.25 x 14.3 x 300 x 1200 = 1287.00 kN (hw/b1 = 4).
TEST(Type106, ExistingBeamWithoutStirrupsTakesBetaH) {
  Session s;
  s.open(106);
  s.set(1029, "KL7").set(1086, 300).set(1089, 1200).set(1119, 1300).set(1057, 40);
  s.set(1090, 400).set(1120, 0);
  s.choose(1035, 14)   // C30
      .choose(1039, 3)  // C30
      .choose(1036, 2)  // HPB300
      .choose(1037, 2)  // HPB300
      .choose(1054, 3)  // 8 mm
      .set(1059, 0)
      .choose(1074, 7);  // 150 mm
  s.set(1015, 500.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增梁受剪围套设计.OUT"), {
      " 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=0.904",
      " Vu0=0.7βh×Ft1×b1×h01+Fyv1×Asv1×h01/s1",
      " =0.7×0.904×1.43× 300×1200+270.×     0.0×1200/150=      325.62kN",
      " 原梁受剪承载力取二者的较小值，即Vu0=      325.62kN",
  });
  expect_in_order(s.book("KL7", 106), {
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1200})^{1/4}=0.904$\\[9pt])",
      R"($V_{u0}=0.7\beta_hf_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])",
      R"(\indent$=0.7\times0.904\times1.43\times 300\times1200+270.\times\frac{     0.0}{150}\times1200=      325.62kN$\\[9pt])",
  });
  auto tex = s.typeset("KL7", 106);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The member of a static design states every strength its lines substitute
// and its result file ends with the design's answer, as the seismic one's
// does. b1 = b2 = 250, h01 = 560 -> h0 = 660 (a 40), t = 0; C25 existing
// (fc1 11.9, ft1 1.27), C30 new (ft2 1.43); HPB300 2 legs of 8 mm at 140,
// new stirrups HRB400 (fyv2 360); general load, static, V = 380 kN:
//   Ac = 250 x 100 = 25 000 mm2; Vs0 = 270 x 100.6 x 560/140 = 108 648 N;
//   0.7 x (250 x 1.27 x 560 + 0.7 x 1.43 x 25 000) = 0.7 x (177 800 + 25 025)
//   = 141 977.5 N;
//   Asv2/s2 = (380 000 - 141 977.5 - 108 648)/(0.9 x 360 x 660)
//           = 129 374.5/213 840 = 0.6050 mm2/mm.
// The same beam in seismic design of a B-class building takes the older
// code's C25 for the existing concrete: ft1 = 1.30 (fc1 12.5), said so.
TEST(Type106, StaticResultFileEndsWithTheDesignAndTheTensileStrengthsAreStated) {
  Session s;
  auto enter = [&](bool seismic, double V) {
    s.open(106);
    s.set(1029, "X106").set(1086, 250).set(1089, 560).set(1119, 660).set(1057, 40);
    s.set(1090, 250).set(1120, 0);
    s.choose(1035, 13)   // C25
        .choose(1039, 3)  // C30
        .choose(1036, 2)  // HPB300
        .choose(1037, 4)  // HRB400
        .choose(1054, 3)  // 8 mm
        .set(1059, 2)
        .choose(1074, 6);  // 140 mm
    s.check(1103, seismic).choose(1040, seismic ? 2 : 3);
    s.set(1015, V);
    s.calculate();
    return s.run();
  };
  Outcome r = enter(false, 380.0);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> file = lines_of(s.file("增梁受剪围套设计.OUT"));
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.back(), " Asv2/s2={V-αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=   0.6050mm^2/mm");
  expect_in_order(s.book("X106", 106), {
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}=11.9N/mm^2$\\)",
      R"(\hspace{2em}3、原混凝土抗拉强度$f_{t1}=1.27N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗拉强度$f_{t2}=1.43N/mm^2$\\)",
      R"(\indent$=   0.6050mm^2/mm$\\[9pt])",
  });
  EXPECT_TRUE(s.typeset("X106", 106).ok);

  r = enter(true, 320.0);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("X106", 106), {
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}=12.5N/mm^2$\\)",
      R"(\hspace{2em}3、原混凝土抗拉强度$f_{t1}=1.30N/mm^2$\ (原规范)\\)",
      R"(\hspace{3.5em}加固混凝土抗拉强度$f_{t2}=1.43N/mm^2$\\)",
      // (0.42 x 1.30 x 250 x 560 + 108 648)/0.85 = 185 088/0.85 = 217 750.6 N
      R"(\indent$=(0.42\times1.30\times 250\times 560+270.\times\frac{ 100.6}{140}\times 560)/0.8500=      217.75kN$\\[9pt])",
  });
  EXPECT_TRUE(s.typeset("X106", 106).ok);
}

// The factors and the existing stirrups the lines substitute, stated before
// them (the beam of the first case: C20 existing, beta_c1 = 1.00; GB50367-2013
// 5.3.2 alpha_c = 0.70, alpha_s = 0.90; a general load's alpha_cv = 0.70;
// 2 legs of 8 mm, 2 x 50.3 = 100.6 mm2, at s_1 = 150).
TEST(Type106, FactorsAndExistingStirrupsAreStated) {
  Session s;
  s.open(106);
  s.set(1029, "KL6").set(1086, 200).set(1089, 400).set(1119, 500).set(1057, 40);
  s.set(1090, 300).set(1120, 90);
  s.choose(1035, 8).choose(1039, 3).choose(1036, 2).choose(1037, 2).choose(1054, 3).set(1059, 2).choose(1074, 7);
  s.set(1015, 250.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("KL6", 106), {
      R"(\hspace{2em}4、原混凝土强度影响系数$\beta_{c1}=1.00$\\)",
      R"(\hspace{3.5em}新增混凝土强度利用系数$\alpha_c=0.70$\\)",
      R"(\hspace{3.5em}新增箍筋强度利用系数$\alpha_s=0.90$\\)",
      R"(\hspace{3.5em}斜截面混凝土受剪承载力系数$\alpha_{cv}=0.70$\\)",
      R"(原箍筋截面面积$A_{sv1}=  100.6mm^2$,\ 间距$s_1=150mm$\\[9pt])",
  });
}
