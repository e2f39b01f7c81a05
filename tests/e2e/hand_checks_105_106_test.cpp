// Independent hand checks of types 105 and 106: one beam each, entered into
// dialog 106 as a user would, "计算" pressed, and every line of the result
// file, the status line and the key lines of the book compared with numbers
// worked out by hand from the formulas (GB50010-2010 6.3, 11.3; GB50367-2013
// 5.3). The beams differ from those of the other tests of these types in
// every input that matters: width, heights, grades, stirrup steel, diameter
// and, for 106, a widened T section with a new stirrup steel of its own.
//
// Design values used (GB50010-2010 tables 4.1.4 and 4.2.3):
//   C25 fc 11.9, ft 1.27; C30 fc 14.3, ft 1.43;
//   GB50010-2002/89 values of the A/B-class appraisal: C25 fc 12.5, ft 1.30;
//   C30 fc 15.0, ft 1.50;
//   stirrups fyv: HPB235 210, HRB335 300, HRB400 360;
//   one leg: 6 mm 28.3 mm2, 8 mm 50.3 mm2.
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

using Lines = std::vector<std::string>;

// The result box shows the result file line by line.
void expect_box_is_file(const Outcome& r, const Lines& file) {
  const Lines box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);
}

}  // namespace

// Type 106, static design under general load (case B), widened T beam.
//   b1 = 250, h01 = 450, t = 100; jacket b2 = 350, h0 = 550, a = 35 (h = 585);
//   C25 existing (fc1 11.9, ft1 1.27, beta_c1 1.00), C30 new (fc2 14.3,
//   ft2 1.43, beta_c2 1.00); existing HPB235 (fyv1 210) 2 legs of 6 mm
//   (28.3 mm2, Asv1 = 56.6) at s1 = 150; new HRB400 (fyv2 360); V = 300 kN.
//
//   Vs0 = 2 x 210 x 28.3 x 450 / 150 = 5348700 / 150 = 35658 N.
//   Existing section: hw/b1 = (450 - 100)/250 = 1.40 <= 4 -> k1 = 0.25;
//     Z = 1.00 x 11.9 x 250 x 450 = 1338750; [V1] = 0.25 x 1338750 = 334687.5 N
//     (334.69 kN in F12.2, 334.7 in F9.1).
//   Vu0 = 0.7 x 1.27 x 250 x 450 + 35658 = 100012.5 + 35658 = 135670.5 N
//     < [V1]: Vu0 = 135.67 kN.
//   Jacket: hw/b2 = (550 - 100)/350 = 1.29 <= 4 -> k2 = 0.25;
//     b1 < b2: Ac = 350 x (550 - 450) + (350 - 250) x (450 - 100)
//                 = 35000 + 35000 = 70000 mm2;
//     [V] by GB50367-2013 5.3.1 on the whole strengthened section with the
//     existing concrete: 0.25 x 1.00 x 11.9 x 350 x 550 = 572687.5 N
//         = 572.69 kN >= V = 300 kN: the section passes.
//   Vc = 0.7 x (250 x 1.27 x 450 + 0.7 x 1.43 x 70000) + 35658
//      = 0.7 x (142875 + 70070) + 35658 = 149061.5 + 35658 = 184719.5 N;
//   Asv2/s2 = (300000 - 184719.5) / (0.9 x 360 x 550) = 115280.5 / 178200
//           = 0.6469 mm2/mm.
//   In this case the result file has no result line; book and status have it.
TEST(HandCheck, Type106StaticGeneralLoadWidenedTBeam) {
  Session s;
  s.open(106);
  s.set(1029, "L106").set(1086, 250).set(1089, 450).set(1119, 550).set(1057, 35);
  s.set(1090, 350).set(1120, 100);
  s.choose(1035, 13)    // C25
      .choose(1039, 3)  // C30
      .choose(1036, 1)  // HPB235
      .choose(1037, 4)  // HRB400
      .choose(1054, 1)  // 6 mm
      .set(1059, 2)
      .choose(1074, 7);  // 150 mm
  s.set(1015, 300.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const Lines file = lines_of(s.file("增梁受剪围套设计.OUT"));
  EXPECT_EQ(file, (Lines{
      " b= 250; h01=  450; h0=  550, 翼缘高t=100; 箍筋直径= 6mm, 箍筋肢数= 2, 箍筋间距=150mm",
      " 原有砼C25; 后浇砼C30; Fc2= 14.3; 箍筋Fyv1=  210.MPa;剪力设计值V=   300.00 kN",
      " 新增箍筋锚固在梁和楼板顶面,Ht=h0=  550mm",
      " 增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋",
      " 非抗震设计",
      // (the widths, beta_c1 = 1.00 below C50, the concretes' and stirrups'
      // strengths and the existing stirrups each stated before use)
      " b1= 250; b2= 350mm; βc1=1.00; Fc1= 11.9; Ft1=1.27; Ft2=1.43; Fyv2=  360.MPa; Asv1=   56.6mm^2; s1=150mm",
      // (the jacket's sides, (350 - 250)/2 = 50 mm, thinner than the 60 mm
      // of a cast layer on a beam, GB50367-2013 5.5.1)
      " 新增混凝土层厚度(b2-b)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
      " hw/b1=  350/ 250=   1.40; [V1]=0.25×   1338750.=    334.7 kN",
      " Vu0=0.7Ft1×b1×h01+Fyv1×Asv1×h01/s1",
      " =0.7×1.27× 250× 450+210.×    56.6× 450/150=      135.67kN",
      " 原梁受剪承载力取二者的较小值，即Vu0=      135.67kN",
      " 加固后梁的承载力",
      " hw/b2= 450/ 350=   1.29",
      " [V]=0.25βc1×Fc1×b2×h0=0.25×1.00×11.9× 350× 550=      572.69kN",
      " Asv2/s2={V-αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=   0.6469mm^2/mm",
  }));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "h=585mm, Asv2/s2=0.6469mm^2/mm, 新增层厚50mm<60mm不满足构造要求");
  expect_box_is_file(r, file);

  expect_in_order(s.book("L106", 106), {
      "{" + qov::gb_pad("增大截面法三面围套加固梁斜截面受剪承载力设计", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b_1= 250mm$\\)",
      R"(\>原截面有效高度： \ $h_{01}= 450mm$\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t= 100mm$\\)",
      R"(\>混凝土强度等级：\ C25\\)",
      R"(\>原箍筋强度等级：  \ HPB235\\)",
      R"(\>原箍筋直径= 6mm,\ 肢数=2,\ 间距=150mm\\)",
      R"(\hspace{4em}\=\ 加固后截面宽度：\ $b_2= 350mm$\\)",
      R"(\>受拉钢筋合力点至砼近边距离：\ $a= 35mm$\\)",
      R"(\>加固后截面有效高度：\ $h_{0}= 550mm$\\)",
      R"(\>后浇混凝土强度等级：\ C30\\)",
      R"(\>新箍筋强度等级：  \ HRB400\\)",
      R"(\>新增箍筋锚固在梁和楼板顶面,\ $h_t=h_0= 550mm$\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\>一般荷载梁,\ $V=     300.000kN$\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv1}=210.N/mm^2$\\)",
      R"(\hspace{3.5em}加固箍筋抗拉强度$f_{yv2}=360.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}=11.9N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c2}=14.3N/mm^2$\\)",
      R"(1、原梁承载力\\[9pt])",
      R"($h_w/b_1=  350/ 250=  1.40\leq4$\\[9pt])",
      R"($[V_1]=0.25\beta_{c1}f_{c1}b_1h_{01}=0.25\times1.00\times11.9\times 250\times 450=      334.69kN$\\[9pt])",
      R"($V_{u0}=0.7f_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])",
      R"(\indent$=0.7\times1.27\times 250\times 450+210.\times\frac{    56.6}{150}\times 450=      135.67kN$\\[9pt])",
      R"(原梁受剪承载力取二者的较小值，即$V_{u0}=      135.67kN$\\[9pt])",
      R"(2、加固后梁的承载力\\[9pt])",
      R"($A_c=b_2(h_0-h_{01})+(b_2-b_1)(h_{01}-t)$\\[9pt])",
      R"(\indent$= 350\times( 550- 450)+( 350- 250)( 450-100)$\\[9pt])",
      R"(\indent$=   35000.+   35000.=   70000.mm^2$\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c1}$和加固后截面$b_2h_0$\\[9pt])",
      R"($h_w/b_2=  450/ 350=  1.29\leq4$\\[9pt])",
      R"($[V]=0.25\beta_{c1}f_{c1}b_2h_0=0.25\times1.00\times11.9\times 350\times 550=      572.69kN$\\[9pt])",
      R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])",
      R"($\frac{A_{sv2}}{s_2}=\frac{V-\alpha_{cv}(b_1f_{t1}h_{01}+\alpha_cf_{t2}A_c)-f_{yv1}\frac{A_{sv1}}{s_1}h_{01}}{\alpha_sf_{yv2}h_0}$\\[9pt])",
      R"(\indent$=\frac{    300000.-0.7\times( 250\times1.27\times 450+0.7\times1.43\times   70000.)-210.\times\frac{  56.6}{150}\times 450}{0.9\times360.\times 550}$\\[9pt])",
      R"(\indent$=   0.6469mm^2/mm$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("L106", 106);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Type 105, seismic check of a B-class building (gamma_Ra = 0.85), span/depth
// ratio at most 2.5, general load, rectangular beam.
//   b = 250, h01 = 460, h0 = 560 (dh = 100), t = 0; C25 existing, C30 new;
//   HRB335 stirrups (fyv0 300), 2 legs of 8 mm (n Asv1 = 100.6) at s0 = 150.
//
//   Existing beam (RCBV103: h = 500, a_s = 40, h0 = 460), its concrete at the
//   B-class building's older-code values as in every line of the book (beta_c
//   1.00 below C50, fc0 12.5, ft0 1.30; at today's 11.9/1.27 it gave 241.50 and 181.05 kN):
//     rho_sv = 100.6/(250 x 150) x 100 = 0.268 % >= 24 x 1.30/300 = 0.104 %;
//     [V1] = 0.15 x 1.00 x 12.5 x 250 x 460 / 0.85 = 215625 / 0.85 = 253676 N;
//     Vc0 = 0.42 x 1.30 x 250 x 460 / 0.85 = 62790 / 0.85 = 73870.6 N (73.87 kN);
//     Vs = 300 x 100.6 x 460 / 150 = 92552 N;
//     Vcs0 = 73870.6 + 92552 / 0.85 = 73870.6 + 108884.7 = 182755.3 N < [V1]:
//     Vu0 = 182.76 kN.
//   Strengthened beam: the existing concrete at the appraisal's older-code
//   values of the B-class building (ft0 1.30, fc0 12.5), the new concrete at
//   today's (ft 1.43, fc 14.3 printed); the section limit by GB50367-2013
//   5.3.1 on the whole section with the existing concrete:
//     [V] = 0.15 x 1.00 x 12.5 x 250 x 560 / 0.85 = 262500 / 0.85 = 308823.5 N (308.82 kN);
//     Vcs = [0.42 x 250 x (1.30 x 460 + 0.7 x 1.43 x 100)
//            + 300 x 100.6 x 560 / 150] / 0.85
//         = (0.42 x 250 x 698.1 + 112672) / 0.85 = (73300.5 + 112672) / 0.85
//         = 185972.5 / 0.85 = 218791.2 N (218.79 kN) < [V]: Vu = 218.79 kN.
TEST(HandCheck, Type105SeismicClassB) {
  Session s;
  s.open(105);
  s.set(1029, "L105").set(1086, 250).set(1089, 460).set(1119, 560).set(1120, 0);
  s.choose(1035, 13)    // C25
      .choose(1039, 3)  // C30
      .choose(1036, 3)  // HRB335
      .choose(1054, 3)  // 8 mm
      .set(1059, 2)
      .choose(1074, 7);  // 150 mm
  s.check(1103, true).check(1069, false).choose(1040, 2);  // seismic, B class
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const Lines file = lines_of(s.file("增大梁受剪Ｕ复核.OUT"));
  EXPECT_EQ(file, (Lines{
      " b= 250; h01=  460; h0=  560; 箍筋直径= 8 mm",
      " 原有砼C25; 后浇砼C30; Fc= 14.3; βc0=1.00; 箍筋Fyv0=  300.MPa",
      " 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接",
      " 抗震设计：B类建筑, γRa= 0.8500",
      " b= 250; h= 500; h01= 460; t=   0; hw= 460; 箍筋直径= 8 mm",
      " C25; α1=1.000; 箍筋Fyv0=  300.MPa; s0= 150 mm",
      " βc=1.00; Fc0= 12.5; Ft0=1.30MPa; Asv0=  100.6mm^2",
      " 配箍率ρsv=  0.268%；规定的最小配箍率ρsv,min=  0.104%",
      " [V1]=0.15βc×Fc0×b×h01/γRa=0.15×1.00×12.5× 250× 460/0.8500=      253.68kN",
      " 跨高比≤2.5; [V1]=0.15βc×Fc0×b×h01/γRa=0.15×1.00×12.5× 250× 460/0.8500=      253.68kN",
      // (the stirrups' share as Vcs adds it: 300 x 100.6 x 460 / (0.85 x 150) = 108.88)
      " Vc0=0.42×Ft0×B×H01/γRa=   73.9; Vs=   108.88kN",
      " Vcs0=Vc0+Fyv0×Asv0×h01/(0.8500×s0)=       73.87+300.×  100.6× 460/(0.8500× 150)=      182.76kN",
      " 原梁承载力Vu0=      182.76kN",
      " 跨高比≤2.5; [V]=0.15βc0×Fc0×b×h0/γRa=0.15×1.00×12.5× 250× 560/0.8500=      308.82 kN",
      " Vcs=0.42b[Ft0×h01+0.7Ft×(h0-h01)]/γRa+Fyv0×Asv0×h0/(s0×γRa)",
      " Vcs=      218.79kN",
      " 取Vcs与剪压比限值二者较小值Vu=      218.79kN",
  }));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "取Vcs与剪压比限值二者较小值Vu=218.79kN");
  expect_box_is_file(r, file);

  expect_in_order(s.book("L105", 105), {
      "{" + qov::gb_pad("增大截面法梁斜截面并采用U形箍受剪承载力复核", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b= 250mm$\\)",
      R"(\>原截面有效高度： \ $h_{01}= 460mm$\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t=   0mm$\\)",
      R"(\>混凝土强度等级：\ C25\\)",
      R"(\>原箍筋强度等级：  \ HRB335\\)",
      R"(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=150mm\\)",
      R"(\hspace{4em}\=\ 加固后截面有效高度：\ $h_{0}= 560mm$\\)",
      R"(\>后浇混凝土强度等级：\ C30\\)",
      R"(\hspace{4em}\=\ 抗震设计：B类建筑\\)",
      R"(\>跨高比L/h≤2.5\\)",
      R"(\>一般荷载梁\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv0}=300.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=12.5N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"(一、原构件截面受剪承载力计算\\[9pt])",
      R"(抗震设计,\ 一般荷载梁,\ 跨高比≤2.5\\[9pt])",
      R"(配箍率$\rho_{sv}=\frac{A_{sv0}}{bs_0}=\frac{    100.6}{ 250\times 150}=  0.268\%$\\[9pt])",
      R"($[V_{1E}]=0.15\beta_{c0}f_{c0}bh_{01}/\gamma_{Ra}=0.15\times1.00\times12.5\times 250\times 460/0.8500=      253.68kN$\\[9pt])",
      R"(②混凝土、箍筋、弯起筋承担的剪力,\ $f_{t0}=1.30N/mm^2$,\ 无弯起筋,\ $V_b=0$\\[9pt])",
      R"($V_{c0}=0.42f_{t0}bh_{01}/\gamma_{Ra}=0.42\times1.30\times 250\times 460/0.8500=    73.87kN$\\[9pt])",
      R"($V_{cs0}=V_{c0}+f_{yv0}A_{sv0}h_{01}/(\gamma_{Ra}s_0)$\\[9pt])",
      R"($=       73.87+300.\times  100.6\times 460/(0.8500\times 150)=      182.76kN$\\[9pt])",
      R"(③$V_u$取$V_{cs0}$和剪压比算出的剪力的较小值，$V_{u0}=      182.76kN$\\[9pt])",
      R"(原梁承载力$V_{u0}=      182.76kN$\\[9pt])",
      R"(二、加固后截面受剪承载力计算\\[9pt])",
      R"(1、验算截面尺寸\\[9pt])",
      R"($[V]=0.15\beta_{c0}f_{c0}bh_0/\gamma_{Ra}=0.15\times1.00\times12.5\times 250\times 560/0.8500=      308.82kN$\\[9pt])",
      R"(2、判别配箍是否足够\\[9pt])",
      R"($V_c=\frac{0.42}{\gamma_{Ra}}b[f_{t0}h_{01}+0.7f_t(h_0-h_{01})]+\frac{f_{yv0}}{\gamma_{Ra}}\frac{A_{sv0}}{s_0}h_0$\\[9pt])",
      R"(\indent$=\frac{0.42}{0.8500}\times 250\times[1.30\times 460+0.7\times1.43\times( 560- 460)]+\frac{300.}{0.8500}\times\frac{  100.6}{ 150}\times 560$\\[9pt])",
      R"(\indent$=      218.79kN$\\[9pt])",
      R"(取与剪压比限值二者较小值$V_u=      218.79kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("L105", 105);
  EXPECT_TRUE(tex.ok) << tex.message;
}
