// Type 104 end to end: a beam strengthened for shear by a concrete layer in
// the tension zone with U-stirrups welded to the existing ones; h0 after
// strengthening is given and the grade of the new concrete is found. The beam
// is entered into dialog 106 as a user would, "计算" is pressed, and the result
// file, the result box, the status line and the book are compared with values
// worked out by hand; the book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

// T beam b = 200, h01 = 400, t = 100, h0 = 500; C20 (fc0 9.6, ft0 1.10);
// 2 legs of 8 mm HPB300 (fyv0 270, 50.3 mm2) at 150; a concentrated load at
// a = 300 from the support; V = 165 kN.
//   Existing beam (h = 440, h0 = 400): lambda = 300/400 = 0.75 -> 1.5;
//     Vc = 1.75/2.5 x 1.10 x 200 x 400 = 61600; Vs = 270 x 100.6 x 400/150 = 72432;
//     Vu0 = 134032 N = 134.03 kN < 165 kN.
//   Section limit: hw/b = (500 - 100)/200 = 2.00 -> 0.25;
//     [V] = 0.25 x 1.00 x 9.6 x 200 x 500 = 240000 N >= 165000.
//   lambda = 300/500 = 0.60 -> 1.5, alpha_cv = 0.700;
//     V0 = 0.7 x 200 x 1.10 x 400 + 270 x 100.6 x 500/150 = 61600 + 90540 = 152140 N;
//     ft = (165000 - 152140)/(0.7 x 0.7 x 200 x 100) = 12860/9800 = 1.312 N/mm2,
//     above C25's 1.27, not above C30's 1.43: C30.
TEST(Type104, ConcentratedLoadOnATBeamFindsTheGrade) {
  Session s;
  s.open(104);
  s.set(1029, "KL4").set(1086, 200).set(1089, 400).set(1119, 500).set(1120, 100);
  s.choose(1035, 8)    // C20
      .choose(1036, 2)  // HPB300
      .choose(1054, 3)  // 8 mm
      .set(1059, 2)
      .choose(1074, 7);  // 150 mm
  s.check(1060, true).set(1042, 300).set(1015, 165.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("增大梁受剪UC设计.OUT");
  const std::vector<std::string> file = lines_of(result);
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 4),
            (std::vector<std::string>{
                " b= 200; h01=  400; h0=  500; 箍筋直径= 8 mm",
                " 原有砼C20; Fc=  9.6; 箍筋Fyv0=  270.MPa;剪力设计值V=   165.00 kN",
                " 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接", " 非抗震设计"}));
  EXPECT_EQ(std::vector<std::string>(file.end() - 2, file.end()),
            (std::vector<std::string>{" hw/b=  400/ 200=   2.00; [V]=    240.0 kN",
                                      " 求得Ft= 1.312MPa,需要混凝土强度等级为：C30"}));

  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "求得Ft= 1.312MPa,需混凝土为：C30");
  // The result box shows the result file read back.
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("KL4", 104), {
      "{" + qov::gb_pad("增大截面法加固梁斜截面并采用U形箍设计(求砼强度)", 70) + R"(}\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t= 100mm$\\)",
      R"(\>集中力为主,\ $a=  300mm,\ V=     165.000kN$\\)",
      R"(一、原构件截面受剪承载力计算\\[9pt])",
      R"(二、加固后截面受剪承载力计算\\[9pt])",
      R"($h_w/b=  400/ 200=  2.00\leq4$\\[9pt])",  // the beam's own width b (no b_2 in 104)
      R"($0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 500=      240.00kN$\\[9pt])",
      R"($\geq V$满足截面限制条件！\\[9pt])",
      R"($\lambda=\frac{a}{h_0}=\frac{  300}{ 500}=  0.60<1.5$,\ 取$\lambda=1.5$\\[9pt])",
      R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{1.50+1}=  0.700$\\[9pt])",
      R"(\indent$= 0.700\times 200\times1.10\times 400+270.\times\frac{ 100.6}{150}\times 500=      152.14kN$\\[9pt])",
      R"(\indent$=\frac{    165000.-    152140.}{  0.700\times0.7\times 200\times( 500- 400)}=1.312MPa$\\[9pt])",
      R"(求得$f_t=$ 1.312MPa,需要混凝土强度等级为：C30\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KL4", 104);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A deep rectangular beam whose section-limit coefficients lie between 0.25
// and 0.20 (GB50010-2010 6.3.1, 0.025 (14 - hw/b)): each is printed to four
// places and the limit is that printed coefficient's. b = 300, h01 = 1300,
// h0 = 1400, t = 0; C20 (fc0 9.6), 2 legs of 8 mm HPB300 at 150; V = 600 kN.
//   Existing: hw/b = 1300/300 = 4.333, 0.025 x 9.667 = 0.241667 -> 0.2417;
//     [V] = 0.2417 x 1.00 x 9.6 x 300 x 1300 = 0.2417 x 3744000 = 904924.8 N
//     (two places, 0.24, gave numbers 1.1 % short of the limit)
//   Strengthened: hw/b = 1400/300 = 4.667, 0.025 x 9.333 = 0.233333 -> 0.2333;
//     [V] = 0.2333 x 1.00 x 9.6 x 300 x 1400 = 0.2333 x 4032000 = 940665.6 N
TEST(Type104, InterpolatedLimitCoefficientsPrintedAndUsedToFourPlaces) {
  Session s;
  s.open(104);
  s.set(1029, "KL4").set(1086, 300).set(1089, 1300).set(1119, 1400).set(1120, 0);
  s.choose(1035, 8).choose(1036, 2).choose(1054, 3).set(1059, 2).choose(1074, 7);
  s.set(1015, 600.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大梁受剪UC设计.OUT"), {
      " [V0]=0.2417βc×Fc0×b×h01=0.2417×1.00× 9.6× 300×1300=      904.92kN",
      " hw/b= 1400/ 300=   4.67; [V]=    940.7 kN",
  });
  expect_in_order(s.book("KL4", 104), {
      R"($0.2417\beta_{c0}f_{c0}bh_{01}=0.2417\times1.00\times 9.6\times 300\times1300=      904.92kN$\\[9pt])",
      R"($0.2333\beta_{c0}f_{c0}bh_0=0.2333\times1.00\times 9.6\times 300\times1400=      940.67kN$\\[9pt])",
  });
  auto tex = s.typeset("KL4", 104);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The beam of ConcentratedLoadOnATBeamFindsTheGrade with no layer (h0 = h01
// = 400) adds nothing: the dialog refuses it at "计算" naming h0, nothing
// calculated. With a layer of a millimetre (h0 = 401) the grade asked is far
// beyond C80, and the ft it asks is printed in the columns it needs (it
// printed asterisks):
//   lambda = 300/401 -> 1.5, alpha_cv = 0.700; hw/b = 301/200 -> 0.25:
//     [V] = 0.25 x 9.6 x 200 x 401 = 192480 N >= 165000
//   V0 = 0.7 x 200 x 1.10 x 400 + 270 x 100.6 x 401/150 = 61600 + 72613.1
//      = 134213.1 N
//   ft = (165000 - 134213.1)/(0.700 x 0.7 x 200 x 1) = 30786.9/98 = 314.152
TEST(Type104, ALayerOfNoughtIsRefusedAndOneOfAMillimetreAsksItsFtInFull) {
  for (int h0 : {400, 401}) {
    SCOPED_TRACE(h0);
    Session s;
    s.open(104);
    s.set(1029, "KL4").set(1086, 200).set(1089, 400).set(1119, h0).set(1120, 100);
    s.choose(1035, 8).choose(1036, 2).choose(1054, 3).set(1059, 2).choose(1074, 7);
    s.check(1060, true).set(1042, 300).set(1015, 165.0);
    s.calculate();
    const Outcome r = s.run();
    if (h0 == 400) {
      qov::e2e::expect_member_refused(104, s, r, {"输入的 h0 应大于 h01 ！"});
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file("增大梁受剪UC设计.OUT");
    EXPECT_EQ(lines_of(result).back(), " 求得Ft=314.152MPa,需要混凝土强度等级超过C80");
    EXPECT_EQ(r.statuses().back(), "求得Ft=314.152MPa,需混凝土超过C80");
    expect_in_order(s.book("KL4", 104), {
        R"(\indent$=\frac{    165000.-    134213.}{  0.700\times0.7\times 200\times( 401- 400)}=314.152MPa$\\[9pt])",
        R"(求得$f_t=$314.152MPa,需要混凝土强度等级超过C80\\[9pt])",
    });
    auto tex = s.typeset("KL4", 104);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The existing beam's lines under its own names, each value stated before a
// formula substitutes it (b 262, h01 460 enlarged to h0 572, C25 ft0 1.27,
// HPB300 stirrups 2 x 8 mm at 125, V 276.402 kN):
//   A_sv0 = 2 x 50.3 = 100.6 mm2 and s_0 = 125 stated; rho_sv = 100.6 /
//   (262 x 125) = 0.307 %; beta_c0 = 1.00 stated;
//   V_c0 = 0.7 x 1.27 x 262 x 460 = 107.14 kN, V_cs0 = 107.14 + 0 + 270 x
//   100.6 x 460 / 125 = 207.10 kN (V_b = 0 stated: no bent-up bars), apart
//   from the strengthened beam's h0 572; alpha_c = 0.70 stated before the
//   strength the added concrete needs.
TEST(Type104, ExistingBeamLinesStateWhatTheySubstitute) {
  Session s;
  const Outcome r = s.run_script(
      "open 104\nset 1029 L1\nset 1086 262\nset 1089 460\nset 1120 0\nchoose 1035 13\nchoose 1036 2\n"
      "choose 1054 3\nchoose 1074 4\nset 1059 2\nset 1119 572\nset 1015 276.402\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L1", 104), {
      R"(\hspace{2em}3、新增混凝土强度利用系数$\alpha_c=0.70$\\)",
      R"(箍筋截面面积$A_{sv0}=    100.6mm^2$,\ 间距$s_0= 125mm$\\[9pt])",
      R"(配箍率$\rho_{sv}=\frac{A_{sv0}}{bs_0}=\frac{    100.6}{ 262\times 125}=  0.307\%$\\[9pt])",
      R"(①剪压比允许的剪力,\ $\beta_{c0}=1.00$,\ $f_{c0}=11.9N/mm^2$\\[9pt])",
      R"($0.25\beta_{c0}f_{c0}bh_{01}=0.25\times1.00\times11.9\times 262\times 460=      358.55kN$\\[9pt])",
      R"(②混凝土、箍筋、弯起筋承担的剪力,\ $f_{t0}=1.27N/mm^2$,\ 无弯起筋,\ $V_b=0$\\[9pt])",
      R"($V_{c0}=0.7f_{t0}bh_{01}=0.7\times1.27\times 262\times 460=   107.14kN$\\[9pt])",
      R"($V_{cs0}=V_{c0}+V_b+f_{yv0}A_{sv0}h_{01}/s_0$\\[9pt])",
      R"($=      107.14+   0.00+270.\times  100.6\times 460/ 125=      207.10kN$\\[9pt])",
  });
  expect_in_order(s.file("增大梁受剪UC设计.OUT"), {
      " b= 262; h= 500; h01= 460; t=   0; hw= 460; 箍筋直径= 8 mm",
      " C25; α1=1.000; Fc= 11.9; 箍筋Fyv0=  270.MPa; s0= 125 mm",
      " βc=1.00; Fc0= 11.9; Ft0=1.27MPa; Asv0=  100.6mm^2",
      " [V0]=0.25βc×Fc0×b×h01=0.25×1.00×11.9× 262× 460=      358.55kN",
      " Vcs0=Vc0+Vb+Fyv0×Asv0×h01/s0=      107.14+   0.00+270.×  100.6× 460/ 125=      207.10kN",
  });
}
