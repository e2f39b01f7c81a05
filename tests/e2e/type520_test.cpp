// Type 520 end to end: the bonded fibre sheets on the soffit of a precast
// hollow-core slab with circular holes (GB50367-2013 10.2), designed on the
// slab's equivalent I-section, entered into dialog 155 as a user would. Each
// case compares the result file, the status line and key book lines with
// values worked out by hand; every book is typeset.
//
// Design values: C30 fc 14.3, C25 fc 11.9; HPB300 fy 270, Es 2.1e5,
// xi_b 0.576; HRB400 fy 360, Es 2.0e5, xi_b = 0.8/(1 + 360/660) = 0.5176
// (0.85 xi_b = 0.4400); sheet kind 1 (carbon I, 3400) on an ordinary member:
// Ef 230000, ff 2300, eps_f 0.01.
// Equivalent I-section: D = h - h1 - h2, hR = 0.866 D, bR = 0.907 D,
// b = b'f - n bR and h'f = h1 + D/2 - hR/2 (D/2 in whole mm), both truncated.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维圆孔板加固.OUT";

// A slab as the user enters it into dialog 155 for 520; the defaults are
// those of the dialog's first opening.
struct Slab {
  std::string name = "B520";
  int bf = 1200, h = 180, a = 20, h1 = 25, h2 = 25, ap = 0, n = 8;
  int fcu = 30, bar = 300;
  double As0 = 400.0, As0p = 0.0, M0k = 0.0, M = 20.0;
  int kind = 1, layers = 1;
  int thickness = 1;  // item: 1 0.111, 2 0.167
};

int concrete_item(int grade) { return grade <= 25 ? grade - 8 : 17 + (grade - 25) / 5; }
int bar_item(int grade) {
  const int g[] = {235, 300, 335, 400, 500};
  for (int i = 0; i < 5; ++i)
    if (g[i] == grade) return i + 1;
  return 0;
}

void enter(Session& s, const Slab& x) {
  s.set(1029, x.name).set(1089, x.bf).set(1119, x.h).set(1042, x.a).set(1059, x.h1);
  s.set(1090, x.h2).set(1057, x.ap).set(1120, x.n);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.bar));
  s.set(1007, x.As0).set(1015, x.As0p).set(1017, x.M0k).set(1019, x.M);
  s.set(1121, x.layers).choose(1037, x.thickness).choose(1039, x.kind);
}

Outcome calculate(Session& s, const Slab& x) {
  s.open(520);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 520);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// "输入及计算" opens dialog 155 with the fibre type's title and labels, its
// layer, thickness and fibre fields shown.
TEST(Type520, TheDialogAsTheTypeOpensIt) {
  Session s;
  s.open(520);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.dialog, 155);
  EXPECT_EQ(r.dialogs.at(155).title, "QOV-520粘纤维加固圆孔板设计");
  EXPECT_EQ(r.text(1063), "加固用纤维布参数(输入)");
  EXPECT_EQ(r.text(1078), "层厚");
  EXPECT_EQ(r.text(1032), "粘");
  EXPECT_EQ(r.text(1044), "纤维材选择：");
  for (int id : {1121, 1037, 1039}) {
    ASSERT_NE(r.field(id), nullptr) << id;
    EXPECT_TRUE(r.field(id)->visible()) << id;
  }
  EXPECT_EQ(r.text(1121), "1");
  EXPECT_EQ(r.field(1037)->items, (std::vector<std::string>{"0.111", "0.167"}));
  EXPECT_EQ(r.field(1039)->selected, 1);
}

// The first opening's slab: 1200 x 180, h1 = h2 = 25, eight holes, a 20, C30,
// HPB300 As0 400, M 20, one layer of 0.111 carbon I, no moment at bonding.
//   D = 130; hR = 112.58; bR = 117.91; b = 1200 - 943.28 = 256.72 (256);
//   h'f = 25 + 65 - 56.29 = 33.71 (33)
//   Mu0: x0 = 270 x 400 / (14.3 x 1200) = 6.29 <= h'f
//        = 108000 x (160 - 3.147) = 16.94 kN*m; r = (20 - 16.94)/16.94 = 18.1 %
//   F = 20e6 + 270 x 400 x 20 = 22160000
//   x = 180 [1 - sqrt(1 - 2F/(14.3 x 1200 x 180^2))] = 180 (1 - 0.95932) = 7.32
//     <= h'f: first class
//   xi = 7.32/160 = 0.046 <= 0.85 x 0.576 = 0.4896
//   psi_f = (0.00264 x 180/7.323 - 0.0033)/0.01 = 6.159 -> 1.0
//   Afe = (14.3 x 1200 x 7.323 - 270 x 400)/(1.0 x 2300) = 17664/2300 = 7.68
//   km = 1; B = 7.68/0.111 + 0.5 = 69.7 -> 70 mm
const std::vector<std::string> kFirstOpeningResult = {
    " 纤维品种1:碳纤维高强I级3400, 一般构件, 设计值Ff=2300.MPa",
    " 非抗震设计",
    " 根据截面积不变、截面惯性矩不变的原则，将圆孔转换成矩形孔。",
    " 矩形孔高hR=0.866D=112.6mm, 矩形孔宽bR=0.907D=117.9mm",
    " 工字形截面尺寸b= 256.7mm, 取整b=256mm, h=  180mm, b\"f= 1200mm, h\"f= 33.7mm, 取整h\"f=33mm, a= 20mm, a\"=  0mm",
    " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(       20.00-    16.94)/    16.94}×100%=   18.1%",
    " 由GB50367-2013式(10.2.3-1), 二次方程系数及解为：",
    " x=     7.3mm",
    " ξ≤0.85ξb=0.4896, 满足要求。",
    " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      6.159",
    " 取ψf=1.0",
    " Afe=(α1Fc×b\"f×x-Fy×(As-A\"s))/(ψf×Ff)",
    " Afe=[1.00×14.3×1200×   7.323-270.×(  400.0-    0.0)]/( 1.0000× 2300.)=     7.7mm^2",
    " 实际应粘贴的碳纤维布面积:",
    " Af=Afe/Km=   7.68/1.000=   7.7mm^2",
    " 碳纤维布总宽度为：B=   7.7/ 0.111+0.5=    70.mm",
};
const char* const kFirstOpeningStatus = "Afe=7.7mm^2,应粘贴面积:7.7mm^2,纤维布总宽=70.mm";

TEST(Type520, TheFirstOpeningsSlabIsDesigned) {
  Session s;
  s.open(520).set(1029, "B520").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, kFirstOpeningResult);
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), kFirstOpeningStatus);
  std::vector<std::string> box = lines_of(r.result_box()), file = lines_of(result);
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);
  expect_in_order(s.book("B520", 520), {
      R"({粘纤维布加固圆孔板正截面受弯承载力设计                                }\\)",
      R"(\indent《混凝土结构加固设计规范》GB50367-2013②\\)",
      R"(三、示意图\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(四、输入信息\\)",
      R"(\hspace{4em}\=\ 截面受压翼缘宽度：\ $b^,_f=1200mm$\\)",
      R"(\>截面高度：  \ $h= 180mm$\\)",
      R"(\>截面圆孔上部高度：  \ $h_1=  25mm$\\)",
      R"(\>截面圆孔下部高度：  \ $h_2=  25mm$\\)",
      R"(\>圆孔直径：  \ $D=h-h_1-h_2= 130mm$\\)",
      R"(\>受拉钢筋合力点至砼近边距离：\ $a= 20mm$\\)",
      R"(\>混凝土强度等级：\ C30\\)",
      R"(\>钢筋强度等级：  \ HPB300\\)",
      R"(\>受拉钢筋截面积：\ $A_s=  400.0mm^2$\\)",
      R"(\>受压钢筋截面积：\ $A^,_s=    0.0mm^2$\\)",
      R"(2、加固信息\\)",
      R"(\>纤维布层数：\ $n_f= 1$\\)",
      R"(\>单层纤维布厚：\ $t_f=  0.111mm$\\)",
      R"(3、荷载和地震设防信息\\)",
      R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)",
      R"(\>非抗震设计\\)",
      R"(\>加固前原作用弯矩标准值:\ $M_{0k}=     0.00kN\bullet m$\\)",
      R"(\>加固后弯矩设计值:\ $ M=    20.00kN\bullet m$\\)",
      R"(五、计算系数\\)",
      R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y}=270.N/mm^2,\ f^,_{y}=270.N/mm^2$,\ 弹性模量$E_s=210000.N/mm^2$\\)",
      R"(六、计算\\)",
      R"(0、将圆孔空心板换算成工字形截面\\[9pt])",
      R"(圆孔个数$n= 8$,\ 截面等效腹板宽度：\ $b=b^,_f-nb_R=1200- 8\times117.9= 256.7mm$,\ 取整$b=256mm$\\[9pt])",
      R"(截面受压翼缘高度：\ $h^,_f=h_1+(D-h_R)/2= 33.7mm$,\ 取整$h^,_f=33mm$\\[9pt])",
      R"(1、计算原梁受弯承载力\\[9pt])",
      R"($\frac{M-M_{u0}}{M_{u0}}\times100\%=\frac{       20.00-    16.94}{    16.94}\times100\%=   18.1\%$)",
      R"($\leq 40\%$\\[9pt])",
      R"(2、计算加固梁受弯承载力\\[9pt])",
      R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\alpha_1f_{c0}b^,_fh^2}})$\\[9pt])",
      R"($=    7.3mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])",
      R"($\xi=\frac{x}{h_0}=\frac{    7.3}{ 160}=0.046\leq \xi_{fb}=0.85\xi_b=0.85\times0.576=0.4896,\ $满足要求。\\[9pt])",
      R"(由GB50367-2013式(10.2.3-2)\\[9pt])",
      R"($A_{fe}=\frac{\alpha_1f_{c0}b^,_fx-f_y(A_s-A^,_s)}{\psi_ff_f}$\\[9pt])",
      R"(\indent$=\frac{1.00\times14.3\times1200\times   7.323-270.\times(  400.0-    0.0)}{ 1.0000\times 2300.}=     7.7mm^2$\\[9pt])",
      // (the half added before the width is printed whole: 7.7 / 0.111 + 0.5
      // = 69.9, 70 mm)
      R"(碳纤维布总宽度为：$B=   7.7/ 0.111+0.5=    70.mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "B520");
}

// The slab is designed statically with the design strength fc of its
// concrete whatever the pool holds from a seismic calculation of an A-class
// beam (501) just before it: the same lines as above.
TEST(Type520, StaticAfterASeismicBeam) {
  Session s;
  s.open(501).set(1029, "L1").set(1042, 250).set(1119, 600).set(1057, 40).set(1059, 0);
  s.set(1007, 1256.0).set(1019, 280.0).check(1060, true).choose(1040, 1).calculate();
  s.press(2);  // "关闭"
  s.open(520).set(1029, "B520").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_NE(s.book("L1", 501).find("f_{cm}"), std::string::npos);  // the beam was seismic
  expect_in_order(s.file(kResult), kFirstOpeningResult);
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), kFirstOpeningStatus);
  const std::string book = s.book("B520", 520);
  EXPECT_NE(book.find(R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$\\)"), std::string::npos);
  EXPECT_EQ(book.find("f_{cm}"), std::string::npos);
  EXPECT_EQ(book.find("gamma_{Ra}"), std::string::npos);
  expect_typesets(s, "B520");
}

// The compression zone leaves the flange, with a moment at bonding and two
// layers of 0.167: b'f 600, h 300, h1 = h2 = 30, two holes, a 30, C30,
// HRB400 As0 1256, M0k 40, M 120.
//   D = 240; hR = 207.84; bR = 217.68; b = 600 - 435.36 = 164.64 (164);
//   h'f = 30 + 120 - 103.92 = 46.08 (46)
//   Mu0: 360 x 1256 / (14.3 x 600) = 52.7 > 46, so in the web
//        x0 = (452160 - 14.3 x 436 x 46)/(14.3 x 164) = 165359/2345.2 = 70.51
//        Mu0 = 165359 x (270 - 35.26) + 286801 x (270 - 23) = 109.66 kN*m
//        r = (120 - 109.66)/109.66 = 9.4 %
//   F = 120e6 + 452160 x 30 = 133564800
//   x = 300 [1 - sqrt(1 - 2F/(14.3 x 600 x 300^2))] = 300 (1 - 0.80874) = 57.4 > 46
//   F = 133564800 - 14.3 x 436 x 46 x (300 - 23) = 54120978
//   x = 300 [1 - sqrt(1 - 2F/(14.3 x 164 x 300^2))] = 300 (1 - 0.69798) = 90.6
//   xi = 90.6/270 = 0.336 <= 0.4400
//   rho_te = 1256/(0.5 x 164 x 300) = 0.05106; alpha_f (one row) = 1.25 + 0.05 x
//     0.01106/0.02 = 1.2776; sigma_s0 = 40e6/(0.87 x 1256 x 270) = 135.6, but
//     rho_te > 0.05: no reduction
//   eps_f0 = 1.2776 x 40e6/(200000 x 1256 x 270) = 0.00075350
//   psi_f = (0.00264 x 300/90.607 - 0.0033 - 0.0007535)/0.01 = 0.469
//   Afe = (14.3 x 436 x 46 + 14.3 x 164 x 90.607 - 452160)/(0.46876 x 2300)
//       = (286801 + 212487 - 452160)/1078.1 = 43.71 (43.72 in single precision)
//   km = 1.16 - 2 x 230000 x 0.167/308000 = 0.911 -> 0.9; Af = 48.6
//   B = 48.57/0.167 + 0.5 = 291.4 -> 291 mm
TEST(Type520, SecondClassSectionWithAMomentAtBonding) {
  Session s;
  Slab x;
  x.bf = 600, x.h = 300, x.h1 = 30, x.h2 = 30, x.n = 2, x.a = 30;
  x.bar = 400, x.As0 = 1256.0, x.M0k = 40.0, x.M = 120.0;
  x.layers = 2, x.thickness = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 工字形截面尺寸b= 164.6mm, 取整b=164mm, h=  300mm, b\"f=  600mm, h\"f= 46.1mm, 取整h\"f=46mm, a= 30mm, a\"=  0mm",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      120.00-   109.66)/   109.66}×100%=    9.4%",
      " x=    57.4mm",
      " x>h\"f, 属于第二类T形截面, 重新计算x=    90.6mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " εf0=αf×M0k/(Es×As×H0)=0.00075350",
      " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      0.469",
      " Afe=[α1Fc(b\"f-b)h\"f+α1Fc×b×x-Fy(As-A\"s)]/(ψf×Ff)",
      " Km=1.16-(Nf×Ef×tf)/308000=1.16-( 2×  230000.× 0.167)/308000=0.911",
      " 取Km=0.9",
      " Af=Afe/Km=  43.72/0.900=  48.6mm^2",
      " 碳纤维布总宽度为：B=  48.6/ 0.167+0.5=   291.mm",
  });
  EXPECT_EQ(r.statuses().back(), "Afe=43.7mm^2,应粘贴面积:48.6mm^2,纤维布总宽=291.mm");
  expect_in_order(s.book("B520", 520), {
      R"(\>纤维布层数：\ $n_f= 2$\\)",
      R"(\>单层纤维布厚：\ $t_f=  0.167mm$\\)",
      R"(\>加固前原作用弯矩标准值:\ $M_{0k}=    40.00kN\bullet m$\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y}=360.N/mm^2,\ f^,_{y}=360.N/mm^2$,\ 弹性模量$E_s=200000.N/mm^2$\\)",
      R"(截面受压翼缘高度：\ $h^,_f=h_1+(D-h_R)/2= 46.1mm$,\ 取整$h^,_f=46mm$\\[9pt])",
      R"($=   57.4mm> h^,_f$,\ 属于第二类T形截面,\ 重算$x$\\[9pt])",
      R"($-1.00\times14.3\times( 600- 164)\times  46\times(    300.0-  46/2)=  54120976.0$\\[9pt])",
      R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{ 1256.0}{0.5\times 164\times 300}=0.05106$\\[9pt])",
      R"($\sigma_{s0}=\frac{M_{0k}}{0.87A_sh_0}=\frac{  40.00\times10^6}{0.87\times  1256.0\times 270}=   135.6MPa$\\[9pt])",
      R"(查GB50367-2013表10.2.8,\ 得$\alpha_f= 1.28$\\[9pt])",
      R"($A_f=A_{fe}/k_m=  43.72/0.900=     48.6mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "B520");
}

// Compression bars govern: b'f 600, h 250, h1 = h2 = 30, two holes, a 25,
// a' 30, C30, HRB400 As0 1256 and A's0 226, M0k 30, M 95.
//   D = 190; hR = 164.54; bR = 172.33; b = 600 - 344.66 = 255.34 (255);
//   h'f = 30 + 95 - 82.27 = 42.73 (42)
//   Mu0: 360 x 1030/(14.3 x 600) = 43.2 > 42, in the web
//        x0 = (370800 - 14.3 x 345 x 42)/(14.3 x 255) = 163593/3646.5 = 44.86
//        < 2a' = 60: moments about the compression bars (GB50010 6.2.14)
//        Mu0 = 360 x 1256 x (225 - 30) = 88.17 kN*m; r = (95 - 88.17)/88.17 = 7.7 %
//   F = 95e6 + 360 x 1256 x 25 - 360 x 226 x 220 = 88404800
//   x = 250 (1 - 0.81871) = 45.3 > 42; F = 88404800 - 207207 x 229 = 40954397
//   x = 250 [1 - sqrt(1 - 2F/(14.3 x 255 x 250^2))] = 49.9 < 2a' = 60: x = 60
//   xi = 60/225 = 0.267 <= 0.4400
//   rho_te = 1256/(0.5 x 255 x 250) = 0.03940; alpha_f = 1.20 + 0.05 x 0.940
//     = 1.2470; sigma_s0 = 30e6/(0.87 x 1256 x 225) = 122.0 <= 150 and
//     rho_te <= 0.05: alpha_f = 0.9 x 1.2470 = 1.122
//   eps_f0 = 1.12232 x 30e6/(200000 x 1256 x 225) = 0.00059571
//   psi_f = (0.00264 x 250/60 - 0.0033 - 0.00059571)/0.01 = 0.710
//   Afe = (95e6 - 360 x 1256 x (225 - 30))/(0.71043 x 2300 x (250 - 30))
//       = 6828800/359478 = 19.00 mm2; km = 1; B = 19.0/0.111 + 0.5 = 171.6 -> 172
TEST(Type520, CompressionBarsGovern) {
  Session s;
  Slab x;
  x.bf = 600, x.h = 250, x.h1 = 30, x.h2 = 30, x.n = 2, x.a = 25, x.ap = 30;
  x.bar = 400, x.As0 = 1256.0, x.As0p = 226.0, x.M0k = 30.0, x.M = 95.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 工字形截面尺寸b= 255.3mm, 取整b=255mm, h=  250mm, b\"f=  600mm, h\"f= 42.7mm, 取整h\"f=42mm, a= 25mm, a\"= 30mm",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(       95.00-    88.17)/    88.17}×100%=    7.7%",
      " x>h\"f, 属于第二类T形截面, 重新计算x=    49.9mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " x=  49.9mm<2a\"=60mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " 计算ψf时取x=2a\"=60mm",
      " εf0=αf×M0k/(Es×As×H0)=0.00059571",
      " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      0.710",
      " Afe=[M-fy0×As0×(h0-a\")]/[ψsp×fsp×(h-a\")]=   19.0mm^2",
      " 碳纤维布总宽度为：B=  19.0/ 0.111+0.5=   172.mm",
  });
  EXPECT_EQ(r.statuses().back(), "x=49.9<2a'=60mm,Afe=19.0mm^2,应粘贴面积:19.0mm^2,纤维布总宽=172.mm");
  expect_in_order(s.book("B520", 520), {
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,= 30mm$\\)",
      R"(\>受压钢筋截面积：\ $A^,_s=  226.0mm^2$\\)",
      R"($x=  49.9mm<2a^,=60mm$,\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])",
      R"(计算$\psi_f$时取$x=2a^,=60mm$\\[9pt])",
      R"($\sigma_{s0}\leq 150MPa$,\ 且$\rho_{te}\leq 0.05,\ $取$\alpha_f=0.9\times1.25=1.122$\\[9pt])",
      R"(对受压钢筋合力点起矩，得：\\[9pt])",
      R"($A_{fe}=\frac{M-f_yA_s(h_0-a^,)}{\psi_ff_f(h-a^,)}=\frac{  95.00\times10^6-360.\times 1256.0\times( 225-  30)}{   0.710\times2300.\times( 250-  30)}=  19.00mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "B520");
}

// The first opening's slab with As0 = 2 mm2: a capacity of its own of some
// 0.09 kN*m, printed in the ratio's line to four significant digits.
//   x0 = 270 x 2 / (14.3 x 1200) = 0.03147; Mu0 = 270 x 2 x (160 - 0.0157)
//   = 86391.5 N mm = 0.08639 kN*m;
//   r = (20 - 0.08639)/0.08639 x 100 % = 23050.4 % > 40 %: refused
//   (its numbers shown as "0.09" gave 22122 %, 4 % under the printed rise).
TEST(Type520, TheRiseOverASmallCapacityIsPrintedWithItsDigits) {
  Session s;
  Slab x;
  x.As0 = 2.0;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult),
                  {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(       20.00-     0.08639)/     0.08639}×100%=23050.4%",
                   " 弯矩提高系数23050.4%>40%, 不符合粘纤维加固梁的条件！"});
  EXPECT_EQ(r.statuses().back(), "弯矩提高系数23050.4%>40%, 不符合粘纤维加固梁的条件！");
  expect_in_order(s.book("B520", 520),
                  {R"($\frac{M-M_{u0}}{M_{u0}}\times100\%=\frac{       20.00-     0.08639}{     0.08639}\times100\%=23050.4\%$)"});
  expect_typesets(s, "B520");
}

// Each stop writes its reason to the book, the result file and the status
// line, and the book still typesets.
//   First opening's slab (Mu0 16.940, 1.4 Mu0 = 23.717): M 23.71 is within
//   the cap and goes on; M 23.72 gives r = 40.02 %, above 1.4 Mu0, and stops
//   (printed to two decimals, as 40.0 would not read above 40); M 23.74
//   gives 40.14 % and stops; M 16 goes past the ratio (r < 0) and stops as
//   already carried.
//   b'f 600, h 250, h1 20, h2 25, two holes, a 25, C25, HRB400 As0 1520:
//   D = 205, b = 600 - 2 x 185.94 = 228, h'f = 20 + 102 - 88.77 = 33;
//   x0 = (360 x 1520 - 11.9 x 372 x 33)/(11.9 x 228) = 147.8 > 0.518 x 225
//   = 116.5: over-reinforced.
//   The second-class slab above (Mu0 109.66, b 164, h'f 46): M 150 gives
//   x = 174.2, xi = 0.645 > 0.4400 (0.85 xi_b h0 = 118.8); M 170 leaves
//   F = 186416000 - 79443822 = 106972178 > 14.3 x 164 x 300^2 / 2, a
//   negative value under the root.
TEST(Type520, StopsWriteTheirReason) {
  Slab first;
  Slab over;
  over.bf = 600, over.h = 250, over.h1 = 20, over.h2 = 25, over.n = 2, over.a = 25;
  over.fcu = 25, over.bar = 400, over.As0 = 1520.0, over.M0k = 9.0, over.M = 10.0;
  Slab second;
  second.bf = 600, second.h = 300, second.h1 = 30, second.h2 = 30, second.n = 2, second.a = 30;
  second.bar = 400, second.As0 = 1520.0, second.M0k = 60.0;
  struct Case {
    Slab slab;
    double M;
    const char* result;  // last line of the result file
    const char* status;
  };
  const Case cases[] = {
      {first, 23.71, " 碳纤维布总宽度为：B=  17.1/ 0.111+0.5=   154.mm",
       "Afe=17.1mm^2,应粘贴面积:17.1mm^2,纤维布总宽=154.mm"},
      {first, 23.72, " 弯矩提高系数  40.02%>40%, 不符合粘纤维加固梁的条件！",
       "弯矩提高系数  40.02%>40%, 不符合粘纤维加固梁的条件！"},
      {first, 23.74, " 弯矩提高系数   40.1%>40%, 不符合粘纤维加固梁的条件！",
       "弯矩提高系数   40.1%>40%, 不符合粘纤维加固梁的条件！"},
      {first, 16.0, " 原梁能承担弯矩 Mu0=     16.9kN·m>作用弯矩，不必加固！",
       "原梁能承担弯矩 Mu0=16.9kN·m>作用弯矩，不必加固！"},
      {over, 10.0, " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
       "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
      {second, 150.0, " ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。",
       "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。"},
      {second, 170.0, " 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！",
       "作用的弯矩值过大, 加固后也不能承受！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    Session s;
    Slab x = c.slab;
    x.M = c.M;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.result);
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("B520", 520);
    EXPECT_NE(book.find(R"(\end{document})"), std::string::npos);
    expect_typesets(s, "B520");
  }
}

// "查看简报" before any calculation names the missing file (one blank before
// the mark for this type); after one it shows the result file.
TEST(Type520, ViewShowsTheResultFile) {
  Session s;
  s.view(520);
  Outcome before = s.run();
  ASSERT_EQ(before.boxes.size(), 2u) << before.trace;
  EXPECT_EQ(before.boxes[1].message, "还没计算？工作路径中找不到报告：粘纤维圆孔板加固.out ！");
  calculate(s, Slab{});
  s.view(520).close_view();
  Outcome after = s.run();
  EXPECT_EQ(after.status, 0) << after.trace;
  EXPECT_TRUE(after.boxes.empty()) << after.trace;
}

// Whatever dialog 155 lets through for 520 finishes with a summary, prints
// no NaN or infinity and closes its book; the fields' bounds typeset.
bool has_nan_or_inf(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

// One calculation; false when the dialog rejected the input.
bool run_case(const Slab& x, bool typeset) {
  Session s;
  Outcome r = calculate(s, x);
  EXPECT_EQ(r.status, 0) << r.trace;
  for (const auto& b : r.boxes)
    if (b.message.find("HRB400") == std::string::npos) return false;  // rejected
  const std::string result = s.file(kResult), book = s.book(x.name, 520);
  EXPECT_FALSE(has_nan_or_inf(result)) << result;
  EXPECT_FALSE(has_nan_or_inf(book));
  EXPECT_FALSE(r.statuses().empty());
  if (!r.statuses().empty()) EXPECT_FALSE(has_nan_or_inf(r.statuses().back())) << r.statuses().back();
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})") << r.trace;
  if (typeset) {
    auto tex = s.typeset(x.name, 520, "e2e-random");
    EXPECT_TRUE(tex.ok) << tex.message;
  }
  return true;
}

TEST(Type520, RandomSlabsFinishWithoutNan) {
  std::mt19937 rng(520);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int calculated = 0;
  for (int i = 0; i < 30; ++i) {
    Slab x;
    x.h = pick(80, 600), x.h1 = pick(0, x.h / 3), x.h2 = pick(0, x.h / 3);
    x.n = pick(1, 12);
    const int D = x.h - x.h1 - x.h2;
    x.bf = x.n * D + pick(1, 1500);
    x.a = pick(10, 40), x.ap = pick(0, 1) ? pick(10, 40) : 0;
    x.As0p = x.ap > 0 ? real(50, 1000) : 0.0;
    x.As0 = real(50, 3000);
    x.fcu = 20 + 5 * pick(0, 12), x.bar = std::vector<int>{235, 300, 335, 400, 500}[pick(0, 4)];
    x.kind = pick(1, 7), x.layers = pick(1, 4), x.thickness = pick(1, 2);
    x.M0k = pick(0, 1) ? real(0, 100) : 0.0;
    x.M = x.M0k + real(1, 500);
    if (run_case(x, false)) ++calculated;
  }
  EXPECT_GT(calculated, 20);
}

// The largest values the fields take, and the smallest the checks let pass.
TEST(Type520, FieldBoundsTypeset) {
  Slab big;
  // bf as the book prints it (I4), the holes no wider.
  big.bf = 9999, big.h = 9999, big.h1 = 1, big.h2 = 1, big.n = 1;
  big.a = 999, big.As0 = 99999.9, big.M = 99999.98, big.layers = 4, big.thickness = 2;
  Slab many;
  many.bf = 9999, many.h = 999, many.h1 = 1, many.h2 = 1, many.n = 10;
  many.a = 20, many.ap = 30, many.As0 = 99999.9, many.As0p = 99999.9, many.M0k = 99999.0;
  many.M = 99999.98, many.kind = 7;
  Slab small;
  small.bf = 50, small.h = 50, small.h1 = 10, small.h2 = 10, small.n = 1;
  small.a = 1, small.As0 = 0.1, small.M = 0.01;
  for (const Slab* x : {&big, &many, &small}) EXPECT_TRUE(run_case(*x, true));
}

}  // namespace
