// Type 105 end to end: the shear capacity of a beam strengthened by a concrete
// layer in the tension zone with U-stirrups welded to the existing ones. The
// beam is entered into dialog 106 as a user would (no shear force is asked),
// "计算" is pressed, and the result file, the result box, the status line and
// the book are compared with values worked out by hand; the book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

// T beam b = 200, h01 = 400, t = 100, h0 = 520; C20 existing (ft0 1.10),
// C30 new (fc 14.3, ft 1.43); 2 legs of 6 mm HPB235 (fyv0 210, 28.3 mm2) at
// 250, general load, static design.
//   Existing beam: rho_sv = 56.6/(200 x 250) = 0.113 % below 0.24 x 1.10/210
//     = 0.126 %: asked where V > 0.7 ft b h0 = 0.7 x 1.10 x 200 x 400 =
//     61.60 kN (GB50010-2010 9.2.9-3); the check has no load: said for those
//     loads, and the calculation goes on.
//     [V1] = 0.25 x 9.6 x 200 x 400 = 192000 N (hw/b = 300/200 = 1.5);
//     Vu0 = 0.7 x 1.10 x 200 x 400 + 210 x 56.6 x 400/250 = 61600 + 19017.6 = 80.62 kN.
//   hw/b = (520 - 100)/200 = 2.10 -> 0.25; GB50367-2013 5.3.1 on the whole
//     section with the existing concrete: [V] = 0.25 x 1.00 x 9.6 x 200 x 520 = 249600 N.
//   Vcs = 0.7 x 200 x (1.10 x 400 + 0.7 x 1.43 x 120) + 210 x 56.6 x 520/250
//       = 78416.8 + 24722.9 = 103139.7 N < [V]: Vu = 103.14 kN.
TEST(Type105, StaticCheckOfATBeamWithStirrupsBelowTheMinimum) {
  Session s;
  s.open(105);
  s.set(1029, "KL5").set(1086, 200).set(1089, 400).set(1119, 520).set(1120, 100);
  s.choose(1035, 8)    // C20
      .choose(1039, 3)  // C30
      .choose(1036, 1)  // HPB235
      .choose(1054, 1)  // 6 mm
      .set(1059, 2)
      .choose(1074, 13);  // 250 mm
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("增大梁受剪Ｕ复核.OUT");
  const std::vector<std::string> file = lines_of(result);
  ASSERT_GE(file.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 4),
            (std::vector<std::string>{
                " b= 200; h01=  400; h0=  520; 箍筋直径= 6 mm",
                " 原有砼C20; 后浇砼C30; Fc= 14.3; βc0=1.00; 箍筋Fyv0=  210.MPa",
                " 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接", " 非抗震设计"}));
  expect_in_order(result, {" 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=    61.60kN时不满足规范要求"});
  EXPECT_EQ(std::vector<std::string>(file.end() - 7, file.end()),
            (std::vector<std::string>{
                " 原梁承载力Vu0=       80.62kN",
                " hw/b=  420/ 200=   2.10",
                " [V]=0.25βc0×Fc0×b×h0=0.25×1.00× 9.6× 200× 520=    249.6 kN",
                " Vsc=0.7b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0",
                " =0.7× 200×[1.10× 400+0.7×1.43×( 520- 400)]+210.× 520×  56.6/250=      103.14 kN",
                " Vcs=      103.14kN",
                " 取Vcs与剪压比限值二者较小值Vu=      103.14kN"}));

  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "取Vcs与剪压比限值二者较小值Vu=103.14kN");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("KL5", 105), {
      "{" + qov::gb_pad("增大截面法梁斜截面并采用U形箍受剪承载力复核", 70) + R"(}\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t= 100mm$\\)",
      R"(\>原箍筋强度等级：  \ HPB235\\)",
      R"(\>原箍筋直径= 6mm,\ 肢数=2,\ 间距=250mm\\)",
      R"(\>后浇混凝土强度等级：\ C30\\)",
      R"(\>一般荷载梁\\)",
      R"(原梁承载力$V_{u0}=       80.62kN$\\[9pt])",
      R"($h_w/b=  420/ 200=  2.10\leq4$\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])",
      R"($[V]=0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 520=      249.60kN$\\[9pt])",
      R"(\indent$=0.7\times 200\times[1.10\times 400+0.7\times1.43\times( 520- 400)]+210.\times\frac{  56.6}{250}\times 520$\\[9pt])",
      R"(\indent$=      103.14kN$\\[9pt])",
      R"(取与剪压比限值二者较小值$V_u=      103.14kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KL5", 105);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic appraisal of a class B building: the existing concrete C25 takes
// the older code's fc0 12.5, ft0 1.30 in every line, the existing beam's as
// the strengthened beam's. b 300, h01 560 -> h0 680, HPB300 2 x phi8 @150
// (Asv 100.6), new layer C35 (ft 1.57), span/depth <= 2.5, gamma_Ra 0.85.
//   rho_sv,min = 0.24 x 1.30/270 = 0.116 %
//   [V1E] = 0.15 x 1.00 x 12.5 x 300 x 560/0.85 = 370.59 kN (not 11.9: 352.80)
//   Vc = 0.42 x 1.30 x 300 x 560/0.85 = 107.92 kN (not 1.27: 105.42)
//   Vcs = 107.92 + 270 x 100.6 x 560/(0.85 x 150) = 107.92 + 119.30 = 227.22 kN
//   [V] = 0.15 x 1.00 x 12.5 x 300 x 680/0.85 = 450.00 kN
//   Vcs = 0.42/0.85 x 300 x (1.30 x 560 + 0.7 x 1.57 x 120) + 270/0.85 x 100.6/150 x 680
//       = 127.80 + 144.87 = 272.33 kN (unchanged)
TEST(Type105, ClassBTakesTheOlderStrengthsInEveryLine) {
  Session s;
  s.script(
      "open 105\nset 1029 V105T\nset 1086 300\nset 1089 560\nset 1119 680\nset 1120 0\nchoose 1035 13\n"
      "choose 1036 2\nchoose 1054 3\nset 1059 2\nchoose 1074 7\ncheck 1060 0\nset 1042 0\nchoose 1039 4\n"
      "check 1103 1\ncheck 1069 0\nchoose 1040 2\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("V105T", 105);
  expect_in_order(book, {
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=12.5N/mm^2$\\)",
      R"($[V_{1E}]=0.15\beta_{c0}f_{c0}bh_{01}/\gamma_{Ra}=0.15\times1.00\times12.5\times 300\times 560/0.8500=      370.59kN$\\[9pt])",
      R"($V_{c0}=0.42f_{t0}bh_{01}/\gamma_{Ra}=0.42\times1.30\times 300\times 560/0.8500=   107.92kN$\\[9pt])",
      R"($=      107.92+270.\times  100.6\times 560/(0.8500\times 150)=      227.22kN$\\[9pt])",
      R"($[V]=0.15\beta_{c0}f_{c0}bh_0/\gamma_{Ra}=0.15\times1.00\times12.5\times 300\times 680/0.8500=      450.00kN$\\[9pt])",
      R"(\indent$=\frac{0.42}{0.8500}\times 300\times[1.30\times 560+0.7\times1.57\times( 680- 560)]+\frac{270.}{0.8500}\times\frac{  100.6}{ 150}\times 680$\\[9pt])",
      R"(\indent$=      272.33kN$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"(\times11.9\times)"), std::string::npos);
  EXPECT_EQ(book.find(R"(\times1.27\times)"), std::string::npos);
}

// The beam of StaticCheckOfATBeamWithStirrupsBelowTheMinimum under a point
// load 1000 mm from the support: the existing beam's shear-span ratio over
// h01 and the strengthened one's over h0 are two quantities, lambda_0 and
// lambda:
//   lambda_0 = 1000 / 400 = 2.50; Vc0 = 1.75 / 3.5 x 1.10 x 200 x 400 = 44.00 kN
//   lambda = 1000 / 520 = 1.92; alpha_cv = 1.75 / (1.923 + 1) = 0.599
TEST(Type105, PointLoadNamesTheExistingAndTheStrengthenedShearSpanRatiosApart) {
  Session s;
  s.open(105);
  s.set(1029, "KL5").set(1086, 200).set(1089, 400).set(1119, 520).set(1120, 100);
  s.choose(1035, 8).choose(1039, 3).choose(1036, 1).choose(1054, 1).set(1059, 2).choose(1074, 13);
  s.check(1060, true).set(1042, 1000);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("KL5", 105);
  expect_in_order(book, {
      R"($\lambda_0=\frac{a}{h_{01}}=\frac{ 1000}{ 400}=  2.50$\\[9pt])",
      R"($\lambda=\frac{a}{h_0}=\frac{   1000}{ 520}=  1.92$\\[9pt])",
  });
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "λ") << f.what;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_name_faults(s.file("增大梁受剪Ｕ复核.OUT"), checked))
    EXPECT_NE(f.label, "λ") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("KL5", 105);
  EXPECT_TRUE(tex.ok) << tex.message;
}
