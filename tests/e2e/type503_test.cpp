// Type 503 end to end: the crack width of a beam before and after a fibre
// sheet is bonded to its tension face (dialog 162). Each case enters the
// beam, presses "计算", and compares the result file, the status line and key
// book lines with values worked out by hand; every book is typeset.
//
// Values: C30 ftk 2.01, C25 ftk 1.78 (GB50010-2010 table 4.1.3); CFS2500
// Ef 210000, GFS1500 Ef 75000; alpha_cr 1.9.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维梁裂缝宽度.oUT";

Outcome calculate(Session& s, const std::string& input) {
  s.open(503).script(input).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L503", 503);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// An inverted T: b 250, h 600, bf 400, hf 150, a 60, cs 25, deq 20, As 1256,
// Es 200000, C30, Mq 150; two layers of CFS2500 (tf 0.334) 250 wide.
//   Ate = 0.5 x 250 x 600 + 150 x 150 = 97500; rho_te = 1256 / 97500 = 0.01288
//   sigma_sq = 150e6 / (0.87 x 540 x 1256) = 254.2
//   psi = 1.1 - 0.65 x 2.01 / (0.01288 x 254.2) = 0.7010
//   w0 = 1.9 x 0.7010 x 254.2 / 200000 x (1.9 x 25 + 0.08 x 20 / 0.01288) = 0.2907 mm
//   Af = 250 x 0.334 = 83.5; beta_f = 1.08 (1 + 1.15 x 60 / 540) x 210000 x 83.5 / (200000 x 1256) = 0.085
//   sigma_sq = 254.21 / 1.0850 = 234.3
//   rho_te = 1339.5 / 97500 = 0.01374
//   psi = 1.1 - 1.3065 / (0.013738 x 234.29 x (1 + 0.415 x 83.5 / 1339.5)) = 0.7043
//   beta = 83.5 / 1339.5 x [(0.35 x 83.5 / 1256 + 0.05) x 20 / 0.334 - 1] = 0.211
//   w = 1.9 x 0.7043 x 234.29 / 200000 x (47.5 + 0.08 x 20 / 0.013738) / 1.2112 = 0.2122 mm
TEST(Type503, InvertedTeeWithCarbonSheet) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L503\nset 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\n"
                        "set 1057 60\nset 1042 25\nset 1015 20\nset 1017 1256\nchoose 1035 3\n"
                        "choose 1036 2\nset 1007 150\nchoose 1037 1\nset 1021 0.334\nset 1119 250\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 250.; h= 600; bf= 400; hf=150.0; a=60; h0= 540.; c= 25mm",
      " 粘纤维复材加固梁受弯裂缝宽度计算",
      " 混凝土C30, Es= 200000.MPa, As=1256.0mm^2, 弯矩Mq=   150.00kN·m, Ftk=  2.01MPa, αcr=1.9",
      " ρte=As/[0.5bh+(bf-b)hf]= 1256.0/[0.5× 250× 600+( 400- 250)×150.0]=0.01288",
      " As= 1256.0mm^2; deq= 20.00mm; ρte=   0.0129",
      " σsq=Mq/(0.87h0×As)=   150.00×10^6/(0.87× 540× 1256.0)=254.2N/mm^2",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.0128821×254.208)=   0.7010",
      " =1.9×   0.7010× 254.2×(1.9× 25+0.08×20.00/0.01288)/200000.=   0.2907mm",
      " σsq=Mq/[0.87h0(1+βf)As]=   150.00×10^6/[0.87× 540×(1+ 0.085)× 1256.0]=234.3N/mm^2",
      " ρte=(As+Af)/[0.5bh+(bf-b)hf]=  1339.50/[0.5× 250× 600+( 400- 250)×150.0]=0.01374",
      " =1.1-0.65×2.01/{0.0137385×234.288×[1+0.415×   83.50/( 1256.0+   83.50)]}=   0.7043",
      " =1.9×   0.7043× 234.3×(1.9× 25+0.08×20.00/0.01374)/[200000.×(1+ 0.211)]=   0.2122mm",
  });
  EXPECT_EQ(r.statuses().back(), "输出Wmax=0.2122 mm");
  expect_in_order(s.book("L503", 503), {
      R"($A_f=B_ft_f=  250\times  0.334=   83.50mm^2,\ E_f=  210000.MPa$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A light rectangular beam with a glass sheet: b 200, h 500, no flange, a 40,
// cs 15 (taken as 20), deq 16, As 402, C25, Mq 40; GFS1500 (Ef 75000) 200
// wide and 0.6 thick.
//   rho_te = 402 / 50000 = 0.00804 < 0.01: 0.01
//   sigma_sq = 40e6 / (0.87 x 460 x 402) = 248.6; psi = 1.1 - 0.65 x 1.78 / 2.486 = 0.6347
//   w0 = 1.9 x 0.6347 x 248.63 / 200000 x (38 + 0.08 x 16 / 0.01) = 0.2488 mm
//   Af = 120; beta_f = 1.08 x (1 + 0.15) x 75000 x 120 / (200000 x 402) = 0.133
//   sigma_sq = 248.63 / 1.133 = 219.4 (the full Af)
//   Ef < 210000: Af = 120 x 75000 / 210000 = 42.86, tf = 0.6 x 0.35714 = 0.214
//   rho_te = 444.86 / 50000 = 0.00890 < 0.01: 0.01, as before strengthening
//     (GB50010-2010 7.1.2)
//   psi = 1.1 - 1.157 / (0.01 x 219.45 x 1.03998) = 0.5930
//   beta = 42.86 / 444.86 x [(0.35 x 0.10661 + 0.05) x 16 / 0.21429 - 1] = 0.532
//   w = 1.9 x 0.5930 x 219.45 / 200000 x (38 + 0.08 x 16 / 0.01) / 1.5317 = 0.1340 mm
//   (0.1312 mm with rho_te = 0.00890 as it stands)
TEST(Type503, LightBeamWithGlassSheet) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L503\nset 1059 200\nset 1089 500\nset 1086 0\nset 1019 0\n"
                        "set 1057 40\nset 1042 15\nset 1015 16\nset 1017 402\nchoose 1035 2\n"
                        "choose 1036 2\nset 1007 40\nchoose 1037 5\nset 1021 0.6\nset 1119 200\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 200.; h= 500; bf=   0; hf=  0.0; a=40; h0= 460.; c= 15mm",
      " cs=15mm<20mm, 取cs=20mm",  // the held cover is said before the formula takes it
      " 取ρte=0.01",
      " =1.9×   0.6347× 248.6×(1.9× 20+0.08×16.00/0.01000)/200000.=   0.2488mm",
      " ρte=(As+Af)/[0.5bh+(bf-b)hf]=   444.86/[0.5× 200× 500+(   0- 200)×  0.0]=0.00890",
      " 取ρte=0.01",
      " =1.1-0.65×1.78/{0.01000×219.449×[1+0.415×   42.86/(  402.0+   42.86)]}=   0.5930",
      " =1.9×   0.5930× 219.4×(1.9× 20+0.08×16.00/0.01000)/[200000.×(1+ 0.532)]=   0.1340mm",
  });
  EXPECT_EQ(r.statuses().back(), "输出Wmax=0.1340 mm");
  expect_in_order(s.book("L503", 503), {
      R"($c_s=15mm<20mm$,\ 按GB50010-2010第7.1.2条取$c_s=20mm$\\[9pt])",
      R"($E_f<210000MPa$,\ 取$A_f=A_f\times E_f/210000=   42.86mm^2,\ t_f=t_f\times E_f/210000=  0.214mm$\\[9pt])",
      R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])",
  });
  // (the crack width substitutes the cover held, 20, as it is stated)
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_substitution_faults(s.book("L503", 503), checked))
    EXPECT_NE(f.label, "cs") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s);
}

// After strengthening rho_te below 0.01 is raised to 0.01 as before it
// (GB50010-2010 7.1.2): b 250, h 600, no flange, a 40, cs 25, deq 16, As 603,
// C30 (ftk 2.01), Mq 70; CFS3000 (Ef 210000) 200 wide, 0.167 thick.
//   Af = 33.40; beta_f = 1.08 x (1 + 1.15 x 40/560) x 210000 x 33.40/(200000 x 603) = 0.068
//   sigma_sq = 70e6/(0.87 x 560 x 1.068 x 603) = 223.1
//   rho_te = 636.40/75000 = 0.00849 < 0.01: 0.01
//   psi = 1.1 - 0.65 x 2.01/[0.01 x 223.1 x (1 + 0.415 x 33.40/636.40)] = 0.5269
//   beta = 33.40/636.40 x [(0.35 x 33.40/603 + 0.05) x 16/0.167 - 1] = 0.296
//   w = 1.9 x 0.5269 x 223.1/200000 x (1.9 x 25 + 0.08 x 16/0.01)/1.296 = 0.1512 mm
//   (0.1377 mm with rho_te = 0.00849 as it stands: 8.9 % less)
TEST(Type503, RatioRaisedToOnePercentAfterStrengthening) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L503\nset 1059 250\nset 1089 600\nset 1086 0\nset 1019 0\n"
                        "set 1057 40\nset 1042 25\nset 1015 16\nset 1017 603\nchoose 1035 3\n"
                        "choose 1036 2\nset 1007 70\nchoose 1037 2\nset 1021 0.167\nset 1119 200\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " σsq=Mq/[0.87h0(1+βf)As]=    70.00×10^6/[0.87× 560×(1+ 0.068)×  603.0]=223.1N/mm^2",
      " ρte=(As+Af)/[0.5bh+(bf-b)hf]=   636.40/[0.5× 250× 600+(   0- 250)×  0.0]=0.00849",
      " 取ρte=0.01",
      " =1.1-0.65×2.01/{0.01000×223.107×[1+0.415×   33.40/(  603.0+   33.40)]}=   0.5269",
      " =1.9×   0.5269× 223.1×(1.9× 25+0.08×16.00/0.01000)/[200000.×(1+ 0.296)]=   0.1512mm",
  });
  EXPECT_EQ(r.statuses().back(), "输出Wmax=0.1512 mm");
  expect_in_order(s.book("L503", 503), {
      R"($\rho_{te}=\frac{A_s+A_f}{0.5bh+(b_f-b)h_f}=\frac{  603.0+   33.40}{0.5\times 250\times 600+(   0- 250)\times  0.0}=\frac{  636.4}{   75000.0}=0.00849$\\[9pt])",
      R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])",
  });
  expect_typesets(s);
}

// A flange thickness entered without its width only warns; the flange is
// then left out of the tension area (0.5 b h), which stays positive.
TEST(Type503, ThicknessWithoutFlangeWidth) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L503\nset 1059 200\nset 1089 500\nset 1086 0\nset 1019 400\n"
                        "set 1057 40\nset 1042 25\nset 1015 16\nset 1017 402\nchoose 1035 2\n"
                        "choose 1036 2\nset 1007 40\nchoose 1037 1\nset 1021 0.167\nset 1119 200\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "bf与hf应同为0或同＞0！");
  expect_in_order(s.file(kResult), {
      " ρte=As/[0.5bh+(bf-b)hf]=  402.0/[0.5× 200× 500+(   0- 200)×  0.0]=0.00804",
  });
  expect_typesets(s);
}

// Every symbol the crack-width lines substitute is stated before, under the
// name they use, and the strengthened section's pass is named as one. The
// inverted T of InvertedTeeWithCarbonSheet (hf 150.0 as the calculation
// takes it):
//   h0 = 600 - 60 = 540, f_tk = 2.01 (C30), alpha_cr = 1.9, d_eq = 20.0
//   Af = 250 x 0.334 = 83.50; beta_f = 0.085 stated before sigma_sq substitutes it
TEST(Type503, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L503\nset 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\n"
                        "set 1057 60\nset 1042 25\nset 1015 20\nset 1017 1256\nchoose 1035 3\n"
                        "choose 1036 2\nset 1007 150\nchoose 1037 1\nset 1021 0.334\nset 1119 250\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 250.; h= 600; bf= 400; hf=150.0; a=60; h0= 540.; c= 25mm",
      " 混凝土C30, Es= 200000.MPa, As=1256.0mm^2, 弯矩Mq=   150.00kN·m, Ftk=  2.01MPa, αcr=1.9",
      " 梁截面（加固后）裂缝宽度重新计算：",
      " Af=   83.50mm^2",
      " As= 1256.0mm^2; deq= 20.00mm",
      " βf= 0.085",
  });
  expect_in_order(s.book("L503", 503), {
      R"(\>截面受拉翼缘高度：\ $h_f= 150.0mm$\\)",
      R"($h_0=h-a= 600- 60= 540mm,\ f_{tk}=  2.01N/mm^2,\ \alpha_{cr}=1.9,\ d_{eq}= 20.0mm$\\[9pt])",
      R"(梁截面（加固后）裂缝宽度重新计算：\\[9pt])",
  });
}
