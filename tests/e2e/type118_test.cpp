// Type 118 end to end: the shear capacity of a shear wall thickened on its
// faces, dialog 152. Each case enters the wall, presses "计算" and compares
// the result file, the status line and key book lines with values worked
// out by hand; the books are typeset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "剪力墙增厚抗剪力.OUT";

// A wall 200 x 3000 without flanges, a 200 (hw0 2800), C25 with HPB300
// bars 8 mm, 2 a layer at 200; thickened by 100 of C30 with HPB300 bars
// 10 mm, 2 a layer at 150; M 2000 kN*m.
Session& enter_wall(Session& s, const char* name, double N, double V) {
  s.open(118).set(1029, name).set(1059, 200).set(1086, 3000).set(1042, 200);
  s.choose(1039, 3).set(1057, 2).choose(1037, 3).choose(1035, 2).choose(1040, 2);
  s.set(1007, 2000.0).set(1015, N).set(1017, V);
  s.set(1121, 100).choose(1036, 3).choose(1051, 2).choose(1052, 4).set(1122, 2).set(1123, 150);
  return s;
}

}  // namespace

// Static, N = 1000 kN, V = 1000 kN. fc0 11.9, ft0 1.27, fc1 14.3, ft1 1.43,
// fy 270; Ash0 = 2 x 50.3 = 100.6, Ash1 = 2 x 78.5 = 157.
// Existing wall: lambda = 2000/(1000 x 2.8) = 0.71 -> 1.5; A = Aw = 600000
//   [V] = 0.25 x 11.9 x 200 x 2800 = 1666000
//   Vu = 0.5 x 1.27 x 200 x 2800 + 130 x 1000 + 270 x 100.6 x 2800/200
//      = 355600 + 130000 + 380268 = 865868 < 1000000: strengthen.
// Thickened: Aw = A = 900000; N0 = 11.9 x 200 x 1000/(2380 + 1430) = 624.67,
//   N1 = 375.33 kN
//   [V] = 1666000 + 0.25 x 0.8 x 14.3 x 100 x 2800 = 2466800
//   Vu0 = 355600 + 130 x 624.67 + 380268 = 817075
//   Vu1 = 0.35 x 1.43 x 100 x 2800 + 130 x 375.33 + 0.9 x 270 x 157 x 2800/150
//       = 140140 + 48793 + 712152 = 901085;  Vu = 1718160 >= 1000000
TEST(Type118, StaticCompression) {
  Session s;
  enter_wall(s, "W1", 1000.0, 1000.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " Fy0=270.; Fy1=270.MPa, M=  2000.00kN·m\n"
            " 非抗震设计\n"
            " hw0= 2800mm, bw= 200mm, βc0=1.00, Fc0=11.9MPa, n= 2, As1= 50.3mm^2\n"
            " Ash=nAs1= 2× 50.3= 100.6mm^2; λ=M/(V×h0)=0.71;取λ=1.5\n"
            " [V0]=0.25βc0×Fc0×bw×hw0=0.25×1.00×11.9× 200×2800=   1666.0kN\n"
            " Vu0=(0.5Ft0×bw×hw0+0.13N×Aw0/A0)/(λ-0.5)+Fy0h×Ash0×hw0/s\n"
            " Vu0=   865.87kN\n"
            " 取[V0]和Vu0较小值, 得剪力墙受剪承载力=   865.87kN,水平分布筋的配筋率ρsh=0.2515%\n"
            " 原剪力墙受剪承载力＜V=  1000.00kN，需要加固！\n"
            " N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)=   624.67kN\n"
            " N1=Fc1×B1×N/(Fc0×Bw+Fc1×B1)=   375.33kN\n"
            " [V]=0.25βc0×Fc0×bw×hw0+0.25βc1×αcs×Fc1×b1×hw0\n"
            " =0.25×1.00×11.9× 200×2800+0.25×1.00×0.8×14.3× 100×2800=   2466.8kN\n"
            " Vw0=(0.5Ft0×bw×hw0+0.13N0×Aw/A)/(λ-0.5)+Fyh×Ash0×hw0/s\n"
            " Vw1=(0.5αc×Ft1×b1×hw0+0.13N1×Aw/A)/(λ-0.5)+αs×Fyh1×Ash1×hw0/s1\n"
            " Vw0=   817.08kN, Vw1=   901.08kN, Vu=Vw0+Vw1=   817.08+   901.08=  1718.16kN\n"
            " Vu=  1718.16kN\n"
            " 取[V]和Vu较小值, 得剪力墙受剪承载力=  1718.16kN\n"
            " 加固后剪力墙受剪承载力≥V=  1000.00kN，满足要求！\n");
  EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1718.16kN≥V=1000.00kN，加固后满足要求！");
  expect_in_order(s.book("W1", 118), {
      R"(\>水平钢筋直径：\ $d= 8mm$,\ 一层内根数：\ $n=  2$,\ 竖向间距：$s= 200mm$\\)",
      R"(\>新增水平钢筋直径：\ $d_1=10mm$,\ 一层内根数：\ $n_1=  2$,\ 竖向间距：$s_1= 150mm$\\)",
      R"($A_{s10}=  50.3mm^2,\ A_{sh}=nA_{s10}= 2\times  50.3=  100.6mm^2,\ \lambda=\frac{M}{Vh_{w0}}=\frac{ 2000.00}{1000.00\times  2.800}=     0.71<1.5$,\ 取$\lambda=1.5$\\[9pt])",
      R"($+270.\times\frac{  100.6}{200}\times 2800=   865.87kN$\\[9pt])",
      R"($N_0=\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\frac{11.9\times 200\times  1000.00}{11.9\times 200+14.3\times 100}=   624.67kN$\\[9pt])",
      R"($A_{s11}=     78.5mm^2,\ A_{sh1}=n_1A_{s11}= 2\times     78.5=    157.0mm^2$\\[9pt])",
      R"($=\frac{1}{1.50-0.5}(0.5\times0.7\times1.43\times 100\times 2800+0.13\times  375328.\times\frac{     900000.}{     900000.})$\\[9pt])",
      R"($+0.9\times270.\times\frac{  157.0}{150}\times 2800=   901.08kN$\\[9pt])",
      R"(加固后剪力墙受剪承载力≥$V=  1000.00kN$,\ 满足要求！\\[9pt])",
  });
  EXPECT_EQ(s.file("qov-0118.TXT"),
            "    200,    200,   3000,      0,      0,      0,    100,      0,     25,     30,    300,    300,"
            "      8,     10\n"
            "  200,  150,    0,    3,    2,    2,  1.0,  1000.00,  1000.00,  2000.00\n"
            " 这是WUG-WLB屏幕交互输入形成的输入数据文件\n"
            " IA,IB,IH,IBF,IHF,IBB,IBT,IHB,IC0,ICS,ISS,JSS,IDG,IDG1\n"
            " JS,JS1,KDZ,LABC,MZS,MZ1,SCV,ZL,V,M\n");
  auto tex = s.typeset("W1", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing wall suffices: V = 800 kN <= 865.87 kN; the book ends there.
// The summary is squeezed twice: its third value keeps its blanks.
TEST(Type118, ExistingWallSuffices) {
  Session s;
  enter_wall(s, "W0", 1000.0, 800.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Vu0=865.87kN, 剪力墙受剪承载力=865.87kN≥V=   800.00kN，不需加固！");
  const std::string book = s.book("W0", 118);
  EXPECT_NE(book.find("原剪力墙受剪承载力≥$V=   800.00kN$,\\ 满足要求，不需加固！\\\\[9pt]\n\\end{document}"),
            std::string::npos);
}

// Seismic, class A, amplification 1.2: the shear compared is V x 1.2 =
// 1200 kN (JGJ3-2010 7.2.6). The existing C25 at the older code's strengths
// (fc0 12.5, ft0 1.30, no beta_c: GB50023-2009) in every line; the new C30
// at today's.
// Existing wall, divided by the same gamma_Ra 0.7225 as the thickened one
// (one factor in the type): lambda = 2000/(1200 x 2.8) = 0.60 -> 1.5, s 0.15
//   [V] = 0.15 x 12.5 x 200 x 2800/0.7225 = 1453287
//   Vu = (0.4 x 1.30 x 200 x 2800 + 100 x 1000 + 0.8 x 380268)/0.7225
//      = (391200 + 304214)/0.7225 = 962511 < 1200000
// Thickened (gamma_Ra 0.7225): N0 = 12.5 x 200 x 1000/(2500 + 1430) = 636.13,
// N1 = 363.87 kN
//   [V] = 0.15 x (12.5 x 200 + 0.8 x 14.3 x 100) x 2800/0.7225 = 2118311
//   VEu0 = (291200 + 100 x 636.13 + 304214)/0.7225 = 912149
//   VEu1 = (0.28 x 1.43 x 100 x 2800 + 100 x 363.87 + 0.72 x 270 x 157 x 2800/150)
//          /0.7225 = (112112 + 36387 + 569722)/0.7225 = 994077
//   VEu = 1906.23 >= 1200
// (today's fc0 11.9 and ft0 1.27 gave 953.21, 2048.6, 901.26, 995.66 and
// 1896.92)
TEST(Type118, SeismicClassAAmplified) {
  Session s;
  enter_wall(s, "W2", 1000.0, 1000.0).check(1060, true).choose(1053, 1).choose(1054, 2).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1906.23kN≥V=1200.00kN，加固后满足要求！");
  expect_in_order(s.book("W2", 118), {
      R"(\hspace{4em}\=\ 抗震设计：A类建筑,\ $\gamma_{Ra}= 0.7225$\\)",
      R"(\>强剪系数=1.2\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=12.5N/mm^2$\\)",
      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}= 1.30N/mm^2$\\)",
      R"(剪力计算值：$V_j=V\times1.2=     1200.00kN$\\[9pt])",
      R"($[V_0]=\frac{0.15\beta_{c0}f_{c0}b_wh_{w0}}{\gamma_{Ra}}=\frac{0.15\times1.00\times12.5\times 200\times 2800}{ 0.7225}=   1453.3kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.7225}[ 391200.0+ 304214.4]=   962.51kN$\\[9pt])",
      R"($N_0=\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\frac{12.5\times 200\times  1000.00}{12.5\times 200+14.3\times 100}=   636.13kN$\\[9pt])",
      R"($=0.15\times(1.00\times12.5\times 200+1.00\times0.8\times14.3\times 100)\times 2800/ 0.7225=   2118.3kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.7225}[ 354813.2+ 304214.4]=   912.15kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.7225}[ 148498.8+ 569721.6]=   994.08kN$\\[9pt])",
      R"($V_{Eu}=V_{Ew0}+V_{Ew1}=   912.15+   994.08=  1906.23kN$\\[9pt])",
  });
  auto tex = s.typeset("W2", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Static, tension N = -3000 kN, V = 600 kN.
// Existing: Vc = 355600 - 130 x 3000 = -34400 < 0: Vu = Vs = 380268.
// Thickened: N0 = -1874.02, N1 = -1125.98 kN;
//   Vc0 = 355600 - 130 x 1874.02 = 111978; Vu0 = 111978 + 380268 = 492246
//   Vc1 = 140140 - 130 x 1125.98 = -6238 < 0 is dropped, as for the
//   existing part (GB50010-2010 6.3.22): Vu1 = Vs1 = 712152;
//   Vu = 492246 + 712152 = 1204398
TEST(Type118, StaticTension) {
  Session s;
  enter_wall(s, "W3", -3000.0, 600.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1204.40kN≥V=600.00kN，加固后满足要求！");
  expect_in_order(s.book("W3", 118), {
      R"($=     -34400.+     380268.$\ 取\ $     380268.=   380.27kN$\\[9pt])",
      // (the tension substituted with its sign: 11.9 x 200 x (-3000) / 3810
      // = -1874.02)
      R"($N_0=\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\frac{11.9\times 200\times( -3000.00)}{11.9\times 200+14.3\times 100}= -1874.02kN$\\[9pt])",
      R"($=     111978.+     380268.=   492.25kN$\\[9pt])",
      R"($+0.9\times270.\times\frac{  157.0}{150}\times 2800$\\[9pt])",
      R"($=      -6238.+     712152.$\ 取\ $V_{w1}=     712152.=   712.15kN$\\[9pt])",
      R"($V_u=V_{w0}+V_{w1}=   492.25+   712.15=  1204.40kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Vw1的混凝土项＜0, 按GB50010-2010第6.3.22条取Vw1=αs×Fyh1×Ash1×hw0/s1=   712.15kN",
      " Vw0=   492.25kN, Vw1=   712.15kN, Vu=Vw0+Vw1=   492.25+   712.15=  1204.40kN",
  });
  auto tex = s.typeset("W3", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic, class B, tension N = -3000 kN, V = 400 kN: lambda = 2000/(400 x
// 2.8) = 1.7857, lambda - 0.5 = 1.2857; the existing C25 at the older code's
// fc0 12.5, ft0 1.30 (GB50023-2009). Existing: Vc = (291200 - 300000)/1.2857
// = -6844 is dropped: Vu = 304214/0.85 = 357.90. Thickened: N0 = 12.5 x 200 x
// (-3000)/3930 = -1908.40, N1 = -1091.60 kN; Vc0 = (291200 - 190840)/1.2857 =
// 78058: VEu0 = (78058 + 304214)/0.85 = 449.73; Vc1 = (112112 - 109160)/
// 1.2857 = 2295.8: VEu1 = (2295.8 + 569721.6)/0.85 = 672.96; VEu = 1122.69.
// The "取" clause typesets.
TEST(Type118, SeismicTension) {
  Session s;
  enter_wall(s, "W4", -3000.0, 400.0).check(1060, true).choose(1053, 2).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1122.69kN≥V=400.00kN，加固后满足要求！");
  expect_in_order(s.book("W4", 118), {
      R"(\indent$=\frac{1}{0.85}[      -6844.+     304214.]$\ 取\ $V_{u0}=\frac{1}{0.85}[     304214.]=   357.90kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.8500}[      78058.+     304214.]=   449.73kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.8500}[   2295.8+ 569721.6]=   672.96kN$\\[9pt])",
      R"($V_{Eu}=V_{Ew0}+V_{Ew1}=   449.73+   672.96=  1122.69kN$\\[9pt])",
  });
  auto tex = s.typeset("W4", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic, class B, a larger tension N = -5000 kN, V = 400 kN: lambda =
// 2000/(400 x 2.8) = 1.7857, lambda - 0.5 = 1.2857; the existing C25 at the
// older code's fc0 12.5, ft0 1.30. Existing: Vc = (291200 - 500000)/1.2857 =
// -162400: Vu = 304214/0.85 = 357.90 < 400. Thickened: N0 = 12.5 x 200 x
// 5000/3930 = 3180.66, N1 = 1819.34 kN; Vc0 = (291200 - 318066)/1.2857 =
// -20896 is dropped: VEu0 = 304214/0.85 = 357.90; Vc1 = (112112 - 181934)/
// 1.2857 = -54306 is dropped: VEu1 = 569722/0.85 = 670.26; VEu = 1028.16 kN.
// Each "取" clause leaves math mode and enters it again.
TEST(Type118, SeismicTensionDropsBothConcreteTerms) {
  Session s;
  enter_wall(s, "W6", -5000.0, 400.0).check(1060, true).choose(1053, 2).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1028.16kN≥V=400.00kN，加固后满足要求！");
  expect_in_order(s.book("W6", 118), {
      R"(\indent$=\frac{1}{0.85}[    -162400.+     304214.]$\ 取\ $V_{u0}=\frac{1}{0.85}[     304214.]=   357.90kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.8500}[     -20896.+     304214.]$\ 取\ $V_{Ew0}=\frac{1}{ 0.8500}[     304214.]=   357.90kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.8500}[ -54305.9+ 569721.6]$\ 取\ $V_{Ew1}=\frac{1}{ 0.8500}[ 569721.6]=   670.26kN$\\[9pt])",
      R"($V_{Eu}=V_{Ew0}+V_{Ew1}=   357.90+   670.26=  1028.16kN$\\[9pt])",
  });
  auto tex = s.typeset("W6", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// An added thickness of 0 adds nothing: the dialog refuses it at "计算",
// naming the field, and nothing is calculated (it went on to "strengthen"
// the wall with N1 = 0 and new bars in no concrete): the wall of these
// tests, and a random member whose existing wall falls short of V =
// 4731.88 kN. A millimetre is a layer, thinner than GB50367-2013 5.5.1
// allows, and calculates in today's words:
//   N0 = 11.9 x 200 x 1000/(2380 + 14.3 x 1) = 994.03, N1 = 5.97 kN
//   [V] = 1666000 + 0.25 x 0.8 x 14.3 x 1 x 2800 = 1674008
//   Vu0 = 355600 + 0.13 x 994030 + 380268 = 865092
//   Vu1 = 0.35 x 1.43 x 1 x 2800 + 0.13 x 5970 + 0.9 x 270 x 157 x 2800/150
//       = 1401 + 776 + 712152 = 714329;  Vu = 1579421 >= 1000000
TEST(Type118, NoLayerIsRefused) {
  {
    Session s;
    enter_wall(s, "W5", 1000.0, 1000.0).set(1121, 0).calculate();
    const Outcome r = s.run();
    qov::e2e::expect_member_refused(118, s, r, {"新增的墙厚不能≤ 0 ！"});
  }
  {
    Session s;
    const Outcome r = s.run_script(
        "open 118\nset 1029 M1\nchoose 1035 1\nchoose 1040 5\ncheck 1060 0\nchoose 1036 13\nset 1121 0\n"
        "set 1057 3\nset 1123 621\nset 1017 4731.88\nset 1090 0\npress 1113\n");
    qov::e2e::expect_member_refused(118, s, r, {"新增的墙厚不能≤ 0 ！"});
  }
  {
    Session s;
    enter_wall(s, "W5", 1000.0, 1000.0).set(1121, 1).calculate();
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1579.42kN≥V=1000.00kN，加固后满足要求！, 新增层厚1mm<60mm不满足构造要求");
    expect_in_order(s.file(kResult), {
        " 新增混凝土层厚度t=1mm<60mm(GB50367-2013第5.5.1条,墙按柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
        " N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)=   994.03kN",
        " Vw0=   865.09kN, Vw1=   714.33kN, Vu=Vw0+Vw1=   865.09+   714.33=  1579.42kN",
    });
    expect_in_order(s.book("W5", 118),
                    {R"(新增混凝土层厚度$t=1mm<60mm$(GB50367-2013第5.5.1条,\ 墙按柱现浇; 喷射混凝土不小于50mm),\ 不满足构造要求\\[9pt])"});
  }
}

// A flange narrower than the thickened web lies within it and adds nothing
// to A: compression flange 250 x 400 on a web of 200 + 100.
//   existing A = 600000 + 50 x 400 = 620000; thickened A = Aw = 900000, the
//   book saying 250 - 200 - 100 = -50 < 0, taken 0
TEST(Type118, FlangeWithinTheThickenedWeb) {
  Session s;
  enter_wall(s, "W6", 1000.0, 1000.0).set(1089, 250).set(1119, 400).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("W6", 118), {
      R"($=     600000.+(   0- 200)\times    0+( 250- 200)\times  400=     620000.mm^2$\\[9pt])",
      R"($b^,_f-b-b_1= 250- 200- 100=  -50<0$,\ 翼缘不伸出加厚后的腹板,\ 取$(b^,_f-b-b_1)h^,_f=0$\\[9pt])",
      R"($=     900000.+(   0- 200- 100)\times    0+0=     900000.mm^2$\\[9pt])",
  });
}

namespace {

// `text` stood in the status line during the run.
void expect_status(const Outcome& r, const std::string& text) {
  const std::vector<std::string> all = r.statuses();
  EXPECT_NE(std::find(all.begin(), all.end(), text), all.end()) << r.trace;
}

}  // namespace

// The axial force a wall's shear counts is at most 0.2 fc bw hw (JGJ3-2010
// 7.2.10, GB50010-2010 6.3.21), for the existing wall and for the thickened
// one. Wall 200 x 3000, a 200 (hw0 2800), C25 (fc 11.9, ft 1.27), bars d6
// (2 x 28.3 = 56.6 mm2) at 200, HPB300 (270); thickened by 100 of C25 with
// one d6 a layer at 200; static, M 2400 kN*m, V 900 kN.
//   lambda = 2400/(900 x 2.8) = 0.95 -> 1.5.
//   N = 1500 kN > 0.2 x 11.9 x 200 x 3000 = 1428 kN: N = 1428 kN (uncapped
//   764.55 kN); Vu = 0.5 x 1.27 x 200 x 2800 + 0.13 x 1428000
//   + 270 x 56.6 x 2800/200 = 355600 + 185640 + 213948 = 755.19 kN < 900.
//   The thickened wall counts at most 0.2 x (11.9 x 200 + 11.9 x 100) x
//   3000 = 2142 kN: 1500 kN within it is taken anew, said so, and its
//   shares substitute it: N0 = 11.9 x 200 x 1500/3570 = 1000.00, N1 =
//   500.00 kN (the book held N at 1428 kN last and the shares substituted
//   1500 under it); Vw0 = 355600 + 130000 + 213948 = 699.55 kN.
//   N = 2500 kN: the existing wall as above; the thickened wall counts at
//   most 0.2 x (11.9 x 200 + 11.9 x 100) x 3000 = 2142 kN: N0 = 1428,
//   N1 = 714 kN; Vu0 = 755188; Vu1 = 0.35 x 1.27 x 100 x 2800 + 0.13 x 714000
//   + 0.9 x 270 x 28.3 x 2800/200 = 124460 + 92820 + 96278 = 313558;
//   Vu = 1068.74 kN.
TEST(Type118, AxialForceCountedAtMostTwoTenthsFcBwHw) {
  const std::string wall =
      "open 118\nset 1059 200\nset 1086 3000\nset 1089 0\nset 1119 0\nset 1090 0\nset 1120 0\n"
      "set 1042 200\nset 1057 2\nset 1007 2400\nset 1017 900\nset 1121 100\nset 1122 1\n"
      "set 1123 200\n";
  Session s;
  s.script(wall + "set 1029 Q118\nset 1015 1500\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " N=  1500.00kN>0.2Fc×bw×hw=0.2×11.9× 200× 3000=  1428.00kN, 按JGJ3-2010第7.2.10条取N="
      "  1428.00kN",
      " Vu0=   755.19kN",
  });
  expect_status(r, "Vu0=755.19kN, 剪力墙受剪承载力=755.19kN＜V=   900.00kN，需要加固！");
  expect_in_order(s.file(kResult), {
      " 0.2(Fc0×bw+Fc1×b1)hw=0.2×(11.9× 200+11.9× 100)× 3000=  2142.00kN, 轴力设计值未超过, 取N=  1500.00kN",
      " N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)=  1000.00kN",
      " Vw0=   699.55kN, Vw1=   285.74kN, Vu=Vw0+Vw1=   699.55+   285.74=   985.28kN",
  });
  expect_in_order(s.book("Q118", 118), {
      R"($N=  1500.00kN>0.2f_cb_wh_w=0.2\times11.9\times 200\times 3000=  1428.00kN$,\ 按JGJ3-2010第7.2.10条取$N=  1428.00kN$\\[9pt])",
      R"($0.2(f_{c0}b_w+f_{c1}b_1)h_w=0.2\times(11.9\times 200+11.9\times 100)\times 3000=  2142.00kN$,\ 轴力设计值未超过,\ 取$N=  1500.00kN$\\[9pt])",
      R"($N_0=\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\frac{11.9\times 200\times  1500.00}{11.9\times 200+11.9\times 100}=  1000.00kN$\\[9pt])",
  });
  {
    // (every symbol substituted as the book and the result file last state it)
    int checked = 0;
    for (const auto& f : qov::e2e::book_substitution_faults(s.book("Q118", 118), checked))
      ADD_FAILURE() << f.what << "\n" << f.line;
    for (const auto& f : qov::e2e::result_file_substitution_faults(s.file(kResult), checked))
      ADD_FAILURE() << f.what << "\n" << f.line;
  }
  auto tex = s.typeset("Q118", 118);
  EXPECT_TRUE(tex.ok) << tex.message;

  s.script(wall + "set 1029 Q118N\nset 1015 2500\npress 1113\n");
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " N=  2500.00kN>0.2Fc×bw×hw=0.2×11.9× 200× 3000=  1428.00kN, 按JGJ3-2010第7.2.10条取N="
      "  1428.00kN",
      " Vu0=   755.19kN",
      " N=  2500.00kN>0.2(Fc0×bw+Fc1×b1)hw=0.2×(11.9× 200+11.9× 100)× 3000=  2142.00kN, "
      "按JGJ3-2010第7.2.10条取N=  2142.00kN",
      " N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)=  1428.00kN",
      " N1=Fc1×B1×N/(Fc0×Bw+Fc1×B1)=   714.00kN",
      " Vw0=   755.19kN, Vw1=   313.56kN, Vu=Vw0+Vw1=   755.19+   313.56=  1068.74kN",
  });
  EXPECT_EQ(r.statuses().back(), "剪力墙受剪承载力=1068.74kN≥V=900.00kN，加固后满足要求！");
  tex = s.typeset("Q118N", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic, class C: wall 200 x 3000, a 200 (hw0 2800), C30 (fc 14.3, ft
// 1.43), HPB300 2 x d8 (100.6 mm2) at 200, computed M 3300 kN*m and V 600 kN,
// N 1500 kN (below 0.2 x 14.3 x 200 x 3000 = 1716 kN), shear factor 1.4.
// The shear span comes from the computed M and V (JGJ3-2010 7.2.10), not
// from the amplified shear V = 1.4 x 600 = 840 kN:
//   lambda = 3300/(600 x 2.8) = 1.964 (from 840 kN it was 1.40, held at 1.5,
//   and the wall "不需加固" at 911.22 kN);
//   Vu = [(0.4 x 1.43 x 200 x 2800 + 0.1 x 1500000)/(1.964 - 0.5)
//        + 0.8 x 270 x 100.6 x 2800/200]/0.85
//      = (321.26 + 304.21)/0.85 = 735.77 kN < 840 kN: the wall is strengthened.
TEST(Type118, SeismicShearSpanFromTheComputedForces) {
  Session s;
  s.script(
      "open 118\nset 1029 Q118S\nset 1059 200\nset 1086 3000\nset 1089 0\nset 1119 0\n"
      "set 1090 0\nset 1120 0\nset 1042 200\nchoose 1035 3\nchoose 1040 2\nchoose 1037 3\n"
      "choose 1039 3\nset 1057 2\nset 1007 3300\nset 1015 1500\nset 1017 600\ncheck 1060 1\n"
      "choose 1053 3\nchoose 1054 3\nset 1121 100\nchoose 1036 4\nset 1122 2\nset 1123 200\n"
      "press 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      // within 1.5 .. 2.2 the ratio is taken as worked, 1.96 (not "2.0")
      " Ash=nAs1= 2× 50.3= 100.6mm^2; λ=M/(V×h0)=1.96;取λ=1.96",
      " Vu0=   735.77kN",
      " 原剪力墙受剪承载力＜V=   840.00kN，需要加固！",
  });
  expect_status(r, "Vu0=735.77kN, 剪力墙受剪承载力=735.77kN＜V=   840.00kN，需要加固！");
  expect_in_order(s.book("Q118S", 118), {
      R"(剪力计算值：$V_j=V\times1.4=      840.00kN$\\[9pt])",
      R"($A_{s10}=  50.3mm^2,\ A_{sh}=nA_{s10}= 2\times  50.3=  100.6mm^2,\ \lambda=\frac{M}{Vh_{w0}}=\frac{ 3300.00}{ 600.00\times  2.800}=     1.96$\\[9pt])",
  });
  auto tex = s.typeset("Q118S", 118);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Lines that print a value held, or a force without its sign, say so.
//   W118X: bw 180, hw 2400, a 150 (hw0 2250), C25, M 1800, V 900:
//     lambda = 1800/(900 x 2.25) = 0.89 < 1.5, taken as 1.5 (JGJ3-2010
//     7.2.10): the book says it before it works with 1/(1.50 - 0.5).
//   W118F: bw 200, flanges 250 x 250 both, +100 mm: b_f - b - b_1 = 250 - 200
//     - 100 = -50 < 0, the flange adds nothing: A = Aw = 300 x 3000 = 900 000
//     (the terms printed as worked gave 900 000 - 2 x 12 500 = 875 000).
//   W118Y: N = -800 kN (tension), seismic class C: JGJ3-2010 7.2.11 takes the
//     tension's magnitude, so the formulas name |N|, |N_0| (-505.08 kN
//     substituted as 505077.), |N_1|.
//   W118T: seismic class A, lambda 900/(330 x 1.85) = 1.47: s = 0.15; the
//     existing C20 at the older code's fc 10.0 (GB50023-2009):
//     [V] = 0.15 x (1.00 x 10.0 x 180 x 1850 + 1.00 x 0.8 x 14.3 x 70 x 1850)
//     / 0.7225 = 0.15 x (3 330 000 + 1 481 480)/0.7225 = 998.9 kN: the result
//     line opens the bracket it closes.
TEST(Type118, HeldAndSignedLinesSayWhatTheyUse) {
  struct Row {
    const char* name;
    const char* entry;
    std::vector<std::string> book;
    std::vector<std::string> result;
  };
  const std::vector<Row> rows = {
      {"W118X",
       "set 1059 180\nset 1086 2400\nset 1042 150\nchoose 1039 3\nset 1057 2\nchoose 1037 3\nchoose 1035 2\n"
       "choose 1040 2\nset 1007 1800\nset 1015 1500\nset 1017 900\nset 1121 80\nchoose 1036 3\nchoose 1051 4\n"
       "choose 1052 3\nset 1122 1\nset 1123 150\ncheck 1060 0\n",
       {R"($A_{s10}=  50.3mm^2,\ A_{sh}=nA_{s10}= 2\times  50.3=  100.6mm^2,\ \lambda=\frac{M}{Vh_{w0}}=\frac{ 1800.00}{ 900.00\times  2.250}=     0.89<1.5$,\ 取$\lambda=1.5$\\[9pt])",
        R"($=\frac{1}{1.50-0.5}(0.5\times1.27\times 180\times 2250+0.13\times 1028160.\times\frac{     432000.}{     432000.})$\\[9pt])"},
       {" Ash=nAs1= 2× 50.3= 100.6mm^2; λ=M/(V×h0)=0.89;取λ=1.5"}},
      {"W118F",
       "set 1059 200\nset 1086 3000\nset 1089 250\nset 1119 250\nset 1090 250\nset 1120 250\nset 1042 200\n"
       "choose 1035 3\nchoose 1040 4\nchoose 1037 4\nchoose 1039 3\nset 1057 2\nset 1007 3000\nset 1015 3000\n"
       "set 1017 1500\nset 1121 100\nchoose 1036 4\nchoose 1051 4\nchoose 1052 4\nset 1122 1\nset 1123 200\n",
       {R"($b_f-b-b_1= 250- 200- 100=  -50<0$,\ 翼缘不伸出加厚后的腹板,\ 取$(b_f-b-b_1)h_f=0$\\[9pt])",
        R"($b^,_f-b-b_1= 250- 200- 100=  -50<0$,\ 翼缘不伸出加厚后的腹板,\ 取$(b^,_f-b-b_1)h^,_f=0$\\[9pt])",
        R"($A=A_w+(b_f-b-b_1)h_f+(b^,_f-b-b_1)h^,_f$\\[9pt])",
        R"($=     900000.+0+0=     900000.mm^2$\\[9pt])"},
       {}},
      {"W118Y",
       "set 1059 200\nset 1086 3600\nset 1042 200\nchoose 1039 2\nset 1057 2\nchoose 1037 4\nchoose 1035 3\n"
       "choose 1040 3\nset 1007 4200\nset 1015 -800\nset 1017 1300\nset 1121 100\nchoose 1036 4\n"
       "choose 1051 4\nchoose 1052 4\nset 1122 2\nset 1123 150\ncheck 1060 1\nchoose 1053 3\nchoose 1054 2\n",
       {R"($V_{u0}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5}(0.4f_{t0}b_wh_{w0}-0.1|N|\frac{A_{w0}}{A_0})+0.8f_{yh0}\frac{A_{sh}}{s}h_{w0}]$\\[9pt])",
        R"(\indent$=\frac{1}{0.85}[\frac{1}{1.50-0.5}(0.4\times1.43\times 200\times3400-0.1\times     800000.\times\frac{  720000.}{  720000.})$\\[9pt])",
        R"($V_{Ew0}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5}(0.4f_{t0}b_wh_{w0}-0.1|N_0|\frac{A_w}{A})+0.8f_{yh0}\frac{A_{sh}}{s}h_{w0}]$\\[9pt])",
        R"(\indent$=\frac{1}{0.85}[\frac{1}{1.50-0.5}(0.4\times1.43\times 200\times3400-0.1\times     505077.\times\frac{ 1080000.}{ 1080000.})$\\[9pt])",
        R"($V_{Ew1}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5}(0.4\alpha_cf_{t1}b_1h_{w0}-0.1|N_1|\frac{A_w}{A})+0.8\alpha_sf_{yh1}\frac{A_{sh1}}{s_1}h_{w0}]$\\[9pt])",
        R"(\indent$=\frac{1}{ 0.8500}[\frac{1}{1.50-0.5}(0.4\times0.7\times1.57\times 100\times3400-0.1\times     294923.\times\frac{ 1080000.}{ 1080000.})$\\[9pt])"},
       {" Vu0=(1/γRa)[(0.4Ft0×bw×hw0-0.1|N|×Aw0/A0)/(λ-0.5)+0.8Fyh×Ash×hw0/s]",
        " Vew0=(1/γRa)[(0.4Ft0×bw×hw0-0.1|N0|×Aw/A)/(λ-0.5)+0.8Fyh0×Ash0×hw0/s]",
        " Vew1=(1/γRa)[(0.4αc×Ft1×b1×hw0-0.1|N1|×Aw/A)/(λ-0.5)+0.8αs×Fyh1×Ash1×hw0/s1]"}},
      {"W118T",
       "set 1059 180\nset 1086 2000\nset 1089 0\nset 1119 0\nset 1090 0\nset 1120 0\nset 1042 150\n"
       "choose 1035 1\nchoose 1040 2\nchoose 1037 3\nchoose 1039 3\nset 1057 2\nset 1007 900\nset 1015 -800\n"
       "set 1017 330\nset 1121 70\nchoose 1036 3\nchoose 1051 4\nchoose 1052 3\nset 1122 1\nset 1123 150\n"
       "check 1060 1\nchoose 1053 1\nchoose 1054 2\n",
       {},
       {" [V]=0.15(βc0×Fc0×bw×hw0+βc1×αcs×Fc1×b1×hw0)/γRa",
        " =0.15×(1.00×10.0× 180×1850+1.00×0.8×14.3×  70×1850)/ 0.7225=    998.9kN"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Session s;
    s.script(std::string("open 118\nset 1029 ") + row.name + "\n" + row.entry + "press 1113\n");
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.book(row.name, 118), row.book);
    expect_in_order(s.file(kResult), row.result);
    // (one book with the held lines typeset is enough here)
    if (row.name == std::string("W118F")) {
      auto tex = s.typeset(row.name, 118);
      EXPECT_TRUE(tex.ok) << tex.message;
    }
  }
}

// A layer thinner than GB50367-2013 5.5.1 allows: the clause names beams,
// columns (60 mm cast, 50 mm sprayed) and slabs (40 mm), no wall; a wall,
// which carries axial force and shear as a column does, is held to a
// column's, and the line says so in a wall's words. t = 50 < 60: said in
// both files; t = 60: nothing said.
TEST(Type118, ThinLayerHeldToAColumnsLeastInAWallsWords) {
  {
    Session s;
    enter_wall(s, "W5", 1000.0, 1000.0).set(1121, 50).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(kResult);
    expect_in_order(out, {" 原剪力墙受剪承载力＜V=  1000.00kN，需要加固！",
                          " 新增混凝土层厚度t=50mm<60mm(GB50367-2013第5.5.1条,墙按柱现浇; 喷射混凝土不小于50mm), "
                          "不满足构造要求",
                          " N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)=   768.98kN"});
    EXPECT_EQ(out.find("梁、柱"), std::string::npos);
    expect_in_order(s.book("W5", 118),
                    {R"(新增混凝土层厚度$t=50mm<60mm$(GB50367-2013第5.5.1条,\ 墙按柱现浇; 喷射混凝土不小于50mm),\ 不满足构造要求\\[9pt])"});
  }
  {
    Session s;
    enter_wall(s, "W6", 1000.0, 1000.0).set(1121, 60).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(s.file(kResult).find("新增混凝土层厚度"), std::string::npos);
  }
}

// The wall of StaticCompression: every depth, width, factor and bar its
// formulas substitute is stated under its name first (h 3000, a 200:
// h_w0 = 2800; b_w = b = 200; the existing bars d8, 50.3 mm2 each, two a
// layer at 200; the new d10, 78.5 mm2, two a layer at 150; JGJ3-2010
// 7.2.10's alpha_c 0.7 and alpha_s 0.9 and the section limit's 0.8 on the
// new concrete).
TEST(Type118, NamesTheFormulasSubstituteAreStatedFirst) {
  Session s;
  enter_wall(s, "W9", 1000.0, 1000.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("W9", 118), {
      R"(\>新增水平钢筋直径：\ $d_1=10mm$,\ 一层内根数：\ $n_1=  2$,\ 竖向间距：$s_1= 150mm$\\)",
      R"(\hspace{2em}1、原水平钢筋抗拉强度$f_{yh0}=270.N/mm^2$\\)",
      R"(\hspace{3.5em}新增水平钢筋抗拉强度$f_{yh1}=270.N/mm^2$\\)",
      R"($h_{w0}=h-a= 3000-200= 2800mm,\ b_w=b= 200mm,\ \beta_{c0}=1.00$\\[9pt])",
      R"($\beta_{c1}=1.00,\ \alpha_{cs}=0.8,\ \alpha_c=0.7,\ \alpha_s=0.9$\\[9pt])",
  });
}

// One name, one quantity: the existing wall before strengthening states its
// own A_w0, A_0, [V_0] and V_u0 (the "Vu0" of the status line), the thickened
// wall its A_w, A, [V] and V_u, the sum of the existing web's share V_w0 and
// the new layer's V_w1 (V_Ew0, V_Ew1 and V_Eu in seismic design); the lesser
// of [V] and V_u is the thickened wall's capacity, unnamed as the existing
// wall's is, so that V_u keeps the one value of its sum.
// The wall of StaticCompression with a compression flange 400 x 200:
//   existing: A_w0 = 200 x 3000 = 600000, A_0 = 600000 + (400 - 200) x 200
//     = 640000; [V_0] = 0.25 x 11.9 x 200 x 2800 = 1666.0 kN;
//     V_u0 = 355600 + 0.13 x 1000000 x 600000/640000 + 380268
//          = 355600 + 121875 + 380268 = 857.74 kN < 1000: strengthen.
//   thickened: A_w = 300 x 3000 = 900000, A = 900000 + (400 - 200 - 100) x
//     200 = 920000; N0 = 624.67, N1 = 375.33 kN; [V] = 2466.8 kN;
//     V_w0 = 355600 + 0.13 x 624672 x 900000/920000 + 380268
//          = 355600 + 79442 + 380268 = 815.31 kN;
//     V_w1 = 140140 + 0.13 x 375328 x 900000/920000 + 712152
//          = 140140 + 47732 + 712152 = 900.02 kN; V_u = 1715.33 kN < [V].
// The new bars at 50 (no flange): V_w1 = 140140 + 48793 + 0.9 x 270 x 157
//   x 2800/50 = 140140 + 48793 + 2136456 = 2325.39 kN; V_u = 817.08 +
//   2325.39 = 3142.46 kN > [V] = 2466.8 kN: the capacity is [V], and V_u
//   keeps 3142.46.
TEST(Type118, ExistingAndThickenedWallsNameTheirQuantitiesApart) {
  struct Case {
    const char* name;
    int flange_width, flange, spacing_new;
    std::vector<std::string> book, result;
    const char* status;
  };
  const Case cases[] = {
      {"WF", 400, 200, 150,
       {R"($A_{w0}=bh= 200\times 3000=     600000.mm^2$\\[9pt])",
        R"($A_0=A_{w0}+(b_f-b)h_f+(b^,_f-b)h^,_f$\\[9pt])",
        R"($=     600000.+(   0- 200)\times    0+( 400- 200)\times  200=     640000.mm^2$\\[9pt])",
        R"($[V_0]=0.25\beta_{c0}f_{c0}b_wh_{w0}=0.25\times1.00\times11.9\times 200\times 2800=   1666.0kN$\\[9pt])",
        R"($V_{u0}=\frac{1}{\lambda-0.5}(0.5f_{t0}b_wh_{w0}+0.13N\frac{A_{w0}}{A_0})+f_{yh0}\frac{A_{sh}}{s}h_{w0}$\\[9pt])",
        R"($=\frac{1}{1.50-0.5}(0.5\times1.27\times 200\times 2800+0.13\times 1000000.\times\frac{     600000.}{     640000.})$\\[9pt])",
        R"($+270.\times\frac{  100.6}{200}\times 2800=   857.74kN$\\[9pt])",
        R"(取$[V_0]$和$V_{u0}$较小值,\ 原剪力墙受剪承载力=$   857.74kN$\\[9pt])",
        R"($A_w=(b+b_1)h=( 200+ 100)\times 3000=     900000.mm^2$\\[9pt])",
        R"($=     900000.+(   0- 200- 100)\times    0+( 400- 200- 100)\times  200=     920000.mm^2$\\[9pt])",
        R"($[V]=0.25\beta_{c0}f_{c0}b_wh_{w0}+0.25\beta_{c1}\alpha_{cs}f_{c1}b_1h_{w0}$\\[9pt])",
        R"(受剪承载力计算$V_u=V_{w0}+V_{w1}$\\[9pt])",
        R"($V_{w0}=\frac{1}{\lambda-0.5}(0.5f_{t0}b_wh_{w0}+0.13N_0\frac{A_w}{A})+f_{yh0}\frac{A_{sh}}{s}h_{w0}$\\[9pt])",
        R"($+270.\times\frac{  100.6}{200}\times 2800=   815.31kN$\\[9pt])",
        R"($+0.9\times270.\times\frac{  157.0}{150}\times 2800=   900.02kN$\\[9pt])",
        R"($V_u=V_{w0}+V_{w1}=   815.31+   900.02=  1715.33kN$\\[9pt])",
        R"(取$[V]$和$V_u$较小值,\ 加固后剪力墙受剪承载力=$  1715.33kN$\\[9pt])"},
       {" [V0]=0.25βc0×Fc0×bw×hw0=0.25×1.00×11.9× 200×2800=   1666.0kN",
        " Vu0=(0.5Ft0×bw×hw0+0.13N×Aw0/A0)/(λ-0.5)+Fy0h×Ash0×hw0/s", " Vu0=   857.74kN",
        " 取[V0]和Vu0较小值, 得剪力墙受剪承载力=   857.74kN,水平分布筋的配筋率ρsh=0.2515%",
        " [V]=0.25βc0×Fc0×bw×hw0+0.25βc1×αcs×Fc1×b1×hw0",
        " Vw0=(0.5Ft0×bw×hw0+0.13N0×Aw/A)/(λ-0.5)+Fyh×Ash0×hw0/s",
        " Vw0=   815.31kN, Vw1=   900.02kN, Vu=Vw0+Vw1=   815.31+   900.02=  1715.33kN", " Vu=  1715.33kN",
        " 取[V]和Vu较小值, 得剪力墙受剪承载力=  1715.33kN"},
       "剪力墙受剪承载力=1715.33kN≥V=1000.00kN，加固后满足要求！"},
      {"WB", 0, 0, 50,
       {R"($V_u=V_{w0}+V_{w1}=   817.08+  2325.39=  3142.46kN$\\[9pt])",
        R"(取$[V]$和$V_u$较小值,\ 加固后剪力墙受剪承载力=$  2466.80kN$\\[9pt])"},
       {" Vu=  3142.46kN", " 取[V]和Vu较小值, 得剪力墙受剪承载力=  2466.80kN"},
       "剪力墙受剪承载力=2466.80kN≥V=1000.00kN，加固后满足要求！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    enter_wall(s, c.name, 1000.0, 1000.0)
        .set(1089, c.flange_width)
        .set(1119, c.flange)
        .set(1123, c.spacing_new)
        .calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book(c.name, 118);
    expect_in_order(book, c.book);
    expect_in_order(s.file(kResult), c.result);
    // (the existing wall's names stay in its section: the thickened wall's
    // lines never restate them, and V_u, [V] are the thickened wall's only)
    const std::size_t thickened = book.find("加固后剪力墙的受剪承载力");
    ASSERT_NE(thickened, std::string::npos);
    for (const char* own : {"$V_{u0}=", "$[V_0]=", "$A_{w0}=", "$A_0="})
      EXPECT_EQ(book.find(own, thickened), std::string::npos) << own;
    for (const char* theirs : {"$V_u=", "$[V]=", "$A_w=", "$A="})
      EXPECT_EQ(book.find(theirs), book.find(theirs, thickened)) << theirs;
    auto tex = s.typeset(c.name, 118);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

