// Type 504 end to end: the mid-span deflection of a simply supported beam
// before and after a fibre sheet is bonded to its tension face (dialog 163).
// Each case enters the beam, presses "计算", and compares the result file,
// the status line and key book lines with values worked out by hand; every
// book is typeset.
//
// Values: C30 ftk 2.01, Ec 30000; C25 ftk 1.78, Ec 28000 (GB50010-2010
// tables 4.1.3, 4.1.5); CFS2500 Ef 210000.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维简支梁挠度.oUT";

Outcome calculate(Session& s, const std::string& input) {
  s.open(504).script(input).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L504", 504);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// A T beam with a compression flange: b 250, h 600, b'f 600, h'f 100, a 60,
// l0 6000, As 1256, A's 226, C30, Es 200000, Mq1 80, Mq2 150; CFS2500 250
// wide, 0.334 thick.
//   Existing: rho = 1256 / (250 x 540) = 0.00930, rho' = 0.00167, alpha_E = 6.667
//     rho_te = 1256 / 75000 = 0.01675; sigma_sq = 80e6 / (0.87 x 540 x 1256) = 135.6
//     psi = 1.1 - 0.65 x 2.01 / (0.016747 x 135.58) = 0.5246
//     h'f / h0 = 0.185 <= 0.2: gamma'f = 350 x 100 / (250 x 540) = 0.259
//     den = 1.15 x 0.5246 + 0.2 + 6 x 6.667 x 0.009304 / (1 + 0.9074) = 0.9984
//     Bs = 200000 x 1256 x 540^2 / 0.9984 = 73.370e12
//     theta = 1.6 + 0.4 (1 - 0.1799) = 1.928; B = 38.055e12
//     f1 = 5 x 80e6 x 6000^2 / (48 x 38.055e12) = 7.88 mm (l0/761.1)
//   Strengthened: Ase = 1256 + 1.05 x 83.5 = 1343.675; rho = 0.009953
//     rho_te = 0.017916; sigma_sq = 70e6 / (0.87 x 540 x 1343.675) = 110.9
//     psi = 1.1 - 1.3065 / (0.017916 x 110.89) = 0.4424
//     den = 0.50872 + 0.2 + 0.39811 / 1.9074 = 0.9174; Bs = 85.415e12
//     theta = 1.6 + 0.4 (1 - 0.1682) = 1.933; B = 44.194e12
//     f2 = 5 x 70e6 x 36e6 / (48 x 44.194e12) = 5.94 mm; fmax = 13.82 mm (l0/434.1)
TEST(Type504, TeeWithCompressionFlange) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L504\nset 1059 250\nset 1089 600\nset 1086 0\nset 1019 0\n"
                        "set 1090 600\nset 1023 100\nset 1057 6000\nset 1042 60\nset 1015 1256\n"
                        "set 1017 226\nchoose 1035 3\nchoose 1036 2\nset 1007 80\nset 1043 150\n"
                        "choose 1037 1\nset 1021 0.334\nset 1119 250\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 0u) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 250; h=  600; bf=   0; hf=  0.0; b\"f= 600; h\"f=100.0mm",
      " Lo=   6000mm; C30; h0=  540mm; As= 1256.0; A\"s=  226.0mm^2",
      " Ftk= 2.01MPa; Ec=  30000.; Es= 200000.MPa",
      " 粘纤维复材加固梁挠度计算",
      " 梁加固前挠度计算",
      " 纵筋配筋率ρ= 0.009304; ρ\"= 0.001674; ρte= 0.01675",
      " σsq=Mq1/(0.87h0×As)=   80.00×10^6/(0.87× 540× 1256.0)=135.6N/mm^2",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=   0.5246",
      " 有受压翼缘截面γ\"f=  0.259",
      " 短期刚度分母=     0.9984",
      // (the ratio with its operands, four significant digits at least:
      // 0.001674 / 0.009304 = 0.180)
      " ρ\"/ρ=0.001674/0.009304= 0.180 θ=1.928",
      " 长期刚度B=(短期刚度/θ)=      38.055×10^12N·mm^2",
      " 加固前简支梁跨中挠度F1=5Mq×Lo×Lo/(48B)=   7.88mm; F1=Lo/    761.1",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=   0.4424",
      " 长期刚度B=(短期刚度/θ)=      44.194×10^12N·mm^2",
      " 加固后由新增荷载引起的简支梁跨中挠度F2=5(Mq2-Mq1)×Lo×Lo/(48B)=   5.94mm; Fmax=Lo/    434.1",
  });
  EXPECT_EQ(r.statuses().back(), "加固后简支梁跨中总挠度f=13.82mm");
  expect_in_order(s.book("L504", 504), {
      R"(\hspace{4em}\=\ 作用在加固后截面上的荷载准永久组合弯矩值$ M_{q2}= 150.00kN\bullet m$\\)",
      R"(总挠度$f_{max}=f_2+f_1=      5.940+      7.883=     13.823mm;\ l_0/ 434.1$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// An inverted T without compression bars: b 250, h 600, bf 400, hf 150,
// a 60, l0 9000, As 942, C25, Mq1 50, Mq2 90; CFS2500 200 x 0.167.
//   rho_te = 942 / 97500 = 0.00966 < 0.01: 0.01; sigma_sq = 50e6 / (0.87 x 540 x 942) = 113.0
//   psi = 1.1 - 0.65 x 1.78 / 1.1298 = 0.076 < 0.2: 0.2; gamma'f = 0 (no compression flange)
//   Bs = 200000 x 942 x 540^2 / (0.23 + 0.2 + 6 x 7.1429 x 0.0069778) = 75.355e12
//   theta = 2.0 x 1.2 = 2.4; B = 31.398e12; f1 = 5 x 50e6 x 81e6 / (48 x 31.398e12) = 13.44
//   Ase = 942 + 1.05 x 33.4 = 977.07; rho_te = 0.01002; sigma_sq = 40e6 / (0.87 x 540 x 977.07) = 87.1
//   psi = 1.1 - 1.157 / 0.87326 < 0.2: 0.2; Bs = 76.985e12; B = 32.077e12
//   f2 = 5 x 40e6 x 81e6 / (48 x 32.077e12) = 10.52; fmax = 23.96 (l0/375.7)
TEST(Type504, InvertedTeeWithoutCompressionBars) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L504\nset 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\n"
                        "set 1090 0\nset 1023 0\nset 1057 9000\nset 1042 60\nset 1015 942\n"
                        "set 1017 0\nchoose 1035 2\nchoose 1036 2\nset 1007 50\nset 1043 90\n"
                        "choose 1037 1\nset 1021 0.167\nset 1119 200\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 0u) << r.trace;
  // gamma'f = 0 said as the inverted T's, not as "有受压翼缘截面" (it has
  // none); the strengthened beam works with the same gamma'f
  expect_in_order(s.file(kResult), {
      " ρte<0.01, 取ρte=0.01",
      " 倒T形截面,无受压翼缘,受压翼缘截面面积与腹板有效面积的比值γ\"f=0",
      " 倒T形梁,θ增加20%, θ=    2.400",
      " 加固前简支梁跨中挠度F1=5Mq×Lo×Lo/(48B)=  13.44mm; F1=Lo/    669.8",
      " 倒T形梁,θ增加20%, θ=    2.400",
      " 加固后由新增荷载引起的简支梁跨中挠度F2=5(Mq2-Mq1)×Lo×Lo/(48B)=  10.52mm; Fmax=Lo/    375.7",
  });
  EXPECT_EQ(r.statuses().back(), "加固后简支梁跨中总挠度f=23.96mm");
  expect_in_order(s.book("L504", 504), {
      R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])",
      R"(倒T形截面,\ 无受压翼缘,\ $\gamma^,_f=0$\\[9pt])",
      R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])",
  });
  EXPECT_EQ(s.file(kResult).find("有受压翼缘截面"), std::string::npos);
  expect_typesets(s);
}

// After strengthening rho_te of the equivalent steel below 0.01 is raised to
// 0.01 as before it (GB50010-2010 7.1.2): b 250, h 600, a 40, l0 6000, As 603,
// no compression bars, C30, Mq1 20, Mq2 80; CFS3000 (Ef 210000) 200 x 0.167.
//   Existing: rho_te = 603/75000 = 0.00804 < 0.01: 0.01; f1 = 2.39 mm
//   Ase = 603 + 1.05 x 33.4 = 638.07; rho = 638.07/(250 x 560) = 0.00456
//   rho_te = 638.07/75000 = 0.00851 < 0.01: 0.01
//   sigma_sq = 60e6/(0.87 x 560 x 638.07) = 193.0
//   psi = 1.1 - 0.65 x 2.01/(0.01 x 193.0) = 0.4231
//   den = 1.15 x 0.4231 + 0.2 + 6 x 6.667 x 0.00456 = 0.8689
//   Bs = 200000 x 638.07 x 560^2/0.8689 = 46.06e12; theta = 2.0, B = 23.03e12
//   f2 = 5 x 60e6 x 6000^2/(48 x 23.03e12) = 9.77 mm; f = 2.39 + 9.77 = 12.16 mm
//   (10.62 mm with rho_te = 0.00851 as it stands: 12.7 % less)
TEST(Type504, RatioRaisedToOnePercentAfterStrengthening) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L504\nset 1059 250\nset 1089 600\nset 1042 40\nchoose 1035 3\n"
                        "choose 1037 2\nset 1119 200\nset 1015 603\nset 1017 0\nset 1086 0\n"
                        "set 1019 0\nset 1090 0\nset 1023 0\nchoose 1036 2\nset 1057 6000\n"
                        "set 1021 0.167\nset 1007 20\nset 1043 80\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 0u) << r.trace;
  expect_in_order(s.file(kResult), {
      " 加固前简支梁跨中挠度F1=5Mq×Lo×Lo/(48B)=   2.39mm; F1=Lo/   2511.8",
      " 换算受拉钢筋截面面积：Ase=As+Af×Ef/Es=  638.07mm^2",
      " ρte=Ase/Ate=0.00851",
      " ρte<0.01, 取ρte=0.01",
      " σsq=(Mq2-Mq1)/(0.87h0×Ase)=193.0N/mm^2",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=   0.4231",
      " 短期刚度分母=     0.8689",
      " 长期刚度B=(短期刚度/θ)=      23.030×10^12N·mm^2",
      " 加固后由新增荷载引起的简支梁跨中挠度F2=5(Mq2-Mq1)×Lo×Lo/(48B)=   9.77mm; Fmax=Lo/    493.5",
  });
  EXPECT_EQ(r.statuses().back(), "加固后简支梁跨中总挠度f=12.16mm");
  expect_in_order(s.book("L504", 504), {
      R"($\rho_{te}=\frac{A_{se}}{A_{te}}=0.00851$\\[9pt])",
      R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])",
  });
  expect_typesets(s);
}

// A narrow web under a wide compression flange: b 150, b'f 9999, h'f 100,
// the rest as the T beam above, the sheet 150 wide. gamma'f passes ten and
// prints in full in the stiffness's fraction (five places gave "*****").
//   h'f / h0 = 100 / 540 = 0.185 <= 0.2: gamma'f = 9849 x 100 / (150 x 540) = 12.159
//   rho = 1256 / 81000 = 0.015506; rho_te = 1256 / 45000 = 0.02791
//   psi = 1.1 - 0.65 x 2.01 / (0.02791 x 135.58) = 0.7547
//   den = 1.15 x 0.7547 + 0.2 + 6 x 6.667 x 0.015506 / (1 + 3.5 x 12.159)
//       = 0.8679 + 0.2 + 0.62027 / 43.557 = 1.0822
TEST(Type504, FlangeRatioAboveTenPrintsInFull) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L504\nset 1059 150\nset 1089 600\nset 1086 0\nset 1019 0\n"
                        "set 1090 9999\nset 1023 100\nset 1057 6000\nset 1042 60\nset 1015 1256\n"
                        "set 1017 226\nchoose 1035 3\nchoose 1036 2\nset 1007 80\nset 1043 150\n"
                        "choose 1037 1\nset 1021 0.334\nset 1119 150\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 有受压翼缘截面γ\"f= 12.159",
      " 短期刚度分母=     1.0822",
  });
  const std::string book = s.book("L504", 504);
  EXPECT_NE(book.find(R"(\frac{6\times6.67\times0.0155}{1+3.5\times12.159}})"), std::string::npos);
  EXPECT_EQ(book.find("*"), std::string::npos);
  expect_typesets(s);
}

// Every symbol the stiffness and deflection lines substitute is stated
// before, under the name they use, and the strengthened section's pass is
// named as one. The T beam of TeeWithCompressionFlange:
//   h0 = 600 - 60 = 540, l0 = 6000, f_tk = 2.01, Ec = 30000,
//   alpha = 200000 / 30000 = 6.67; gamma'f = 350 x 100 / (250 x 540) = 0.259
//   strengthened Bs substitutes A_se = 1343.7, the area it is worked with
TEST(Type504, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s,
                        "set 1029 L504\nset 1059 250\nset 1089 600\nset 1086 0\nset 1019 0\n"
                        "set 1090 600\nset 1023 100\nset 1057 6000\nset 1042 60\nset 1015 1256\n"
                        "set 1017 226\nchoose 1035 3\nchoose 1036 2\nset 1007 80\nset 1043 150\n"
                        "choose 1037 1\nset 1021 0.334\nset 1119 250\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Lo=   6000mm; C30; h0=  540mm; As= 1256.0; A\"s=  226.0mm^2",
      " Mq1=   80.00kN·m; Mq2=  150.00kN·m",
      " 梁加固后挠度重新计算",
  });
  expect_in_order(s.book("L504", 504), {
      R"($h_0=h-a=  600-  60=  540mm,\ l_0=  6000mm,\ f_{tk}= 2.01N/mm^2$\\[9pt])",
      R"($E_c=  30000.N/mm^2,\ \alpha=E_s/E_c= 200000./  30000.=6.67$\\[9pt])",
      R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=  0.259$\\[9pt])",
      R"(梁加固后挠度重新计算\\[9pt])",
      R"(短期刚度$B_s=\frac{E_sA_{se}h^2_0}{1.15\psi+0.2+\frac{6\alpha\rho}{1+3.5\gamma^,_f}}=\frac{200000.\times1343.7\times 540^2}{1.15\times0.442+0.2+\frac{6\times6.67\times0.0100}{1+3.5\times0.259}}=      85.415\times10^{12}N\bullet mm^2$\\[9pt])",
  });
}
