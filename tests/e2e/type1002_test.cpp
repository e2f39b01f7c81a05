// Types 1002 and 1003 end to end: the shear capacity of post-installed
// anchors without (dialog 139) and with (dialog 151) a lever arm. The anchors
// are entered as a user would, "计算" is pressed, and the result file, the
// result box, the status line and the book are compared with values worked
// out by hand; every book is typeset.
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

// Combo items: concrete C20 ... C80 are items 1 ... 13; sizes " M6", " M8",
// "M10", "M12", ...; grades 4.8 5.8 6.8 8.8; products HDA, HVU, FZA, FHB,
// FHII-S; counts 1 2; seismic none, 6, 7, 8; psi_u,v 1.0 1.2 1.4.
struct Shear {
  int code;
  std::string name;
  int left, right, lower, hef, h, ev, alpha, s2;
  std::string As;
  int concrete, size, grade, product, count, seismic, psi;
};

void enter(Session& s, const Shear& a) {
  s.open(a.code);
  s.set(1029, a.name).set(1122, a.left).set(1121, a.right).set(1123, a.lower);
  s.set(1089, a.hef).set(1042, a.h).set(1057, a.ev).set(1119, a.alpha).set(1086, a.s2);
  s.set(1007, a.As);
  s.choose(1035, a.concrete).choose(1036, a.size).choose(1037, a.grade);
  s.choose(1051, a.product).choose(1052, a.count).choose(1053, a.seismic).choose(1054, a.psi);
}

// One HDA anchor M12, grade 5.8, As = 84.3, in C30, c1 = 420 to the loaded
// edge, 450 to both ends, h = 300, hef = 200, static, alpha 0, e_v 0, psi_u,v 1.
//   A0c,V = 4.5 x 420^2 = 793800; both ends 450 < 1.5 c1 = 630 and h = 300 <
//   630: each end cuts the projection (GB50367 16.3.10):
//   Ac,V = (450 + 450) x min(300, 630) = 270000 (one end only: 324000).
//   psi_s,v = 0.7 + 0.2 x 450 / 420 = 0.9143; psi_h,v = (630/300)^(1/3) =
//   2.1^(1/3) = 1.28058 (printed 1.281; the exponent once 0.333 gave 1.28026,
//   printed 1.280, and Vc 20545 N).
//   psi_v = 0.9143 x 1.28058 x 270000 / 793800 = 0.39824.
//   Vc = 0.18 x 0.3982 x sqrt(30) x 420^1.5 x 12^0.3 x 200^0.2
//      = 0.071683 x 5.4772 x 8607.4 x 2.1074 x 2.8854 = 20550 N.
//   Va = 1.0 x 180 x 1 x 84.3 = 15174 N governs: 15.17 kN.
const Shear kSingle{1002, "MV1", 450, 450, 420, 200, 300, 0, 0, 400, "84.3", 3, 4, 2, 1, 1, 1, 1};

}  // namespace

TEST(Type1002, SingleAnchorFailsInTheSteel) {
  Session s;
  enter(s, kSingle);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("锚栓受剪抗力计算.OUT");
  const std::vector<std::string> file = lines_of(result);
  EXPECT_EQ(file, (std::vector<std::string>{
      " 超出锚栓左、右、上、下边的尺寸  450,  450,  600,  420 mm",
      " 单锚栓, 有效锚固深度hef= 200mm, As=  84.3mm^2",
      " 非地震设防，构件厚度h=  300mm, ψuv=1.0",
      " 碳钢及合金钢锚栓，性能等级：5.8，Fud,t=310, Fud,v=180 N/mm^2",
      " 重型自切底锚栓HDA, 机械锚栓",
      " Fcuk=30MPa; ψE=1.00; Fudv=180.MPa; Fudt=310.MPa; n=1",
      " c1=420mm; c2=450mm; c2'=450mm; ev=   0mm",
      " 混凝土C30, A0cV=4.5(c1)^2=4.5× 420^2= 793800.0mm^2",
      " 锚栓直径d0=12mm",
      " AcV=(c2+c2')min(h,1.5c1)=( 450+ 450)×  300.0= 270000.0mm^2",
      " ψsv=0.7+0.2×c2/c1=0.7+0.2× 450/ 420=0.914",
      " ψhv=(1.5×c1/h)^(1/3)=(1.5× 420/ 300)^(1/3)=1.281",
      " ψav=1",
      // (its brackets pair: 1/[1 + 2ev/(3c1)], as GB50367-2013 (16.3.7-5) writes it)
      " ψev=1/[1+2ev/(3c1)]=1",
      " ψv=ψsv×ψhv×ψav×ψev×ψuv×AcV/A0cV",
      " =0.914×1.281×1.000×1.000× 1.00×  270000.0/  793800.0=0.3982",
      " 基材混凝土的受剪承载力设计值Vc",
      " Vc=0.18ψv√(Fcuk)×c1^(1.5)×d0^(0.3)×hef^(0.2)",
      " =0.18×0.3982×√( 30.)× 420^(1.5)×  12^(0.3)× 200^(0.2)=     20550.N",
      " 无杠杆臂锚栓受剪承载力设计值，据GB50367-2013式(16.2.4-1)",
      " Va=ψE×Fudv×n×As=1.00×180.×1×  84.3=     15174.N",
      " 取二者较小值, V=   15174.N"}));
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=15.17kN");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("MV1", 1002), {
      "{" + qov::gb_pad("无杠杆臂锚栓受剪承载力计算", 70) + R"(}\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\hspace{4em}\=\ 植筋品牌型号：\ M12\\)",
      R"(\>锚栓(群)左、右、上、下边的尺寸:\ 左450mm,\ 右450mm,\ 上600mm,\ 下$c_1=420mm$,\ 取左、右的较小值$c_2=450mm$,\ 较大值$c^,_2=450mm$\\)",
      R"(\>锚栓(群)形式：单锚栓,\ $n=1$\\)",
      R"(\hspace{4em}\=\ 非地震设防，构件厚度$h=  300mm,\ \psi_{u,v}=1.0$\\)",
      R"(锚栓直径$d_0=12mm$\\[9pt])",
      R"($f_{cuk}=30N/mm^2$,\ $\psi_{E,v}=1.00$\\[9pt])",
      R"(锚栓两侧边距均小于$1.5c_1$,\ 投影面积被构件两侧边截断,\ 据GB50367-2013第16.3.10条为：\\[9pt])",
      R"($A_{c,V}=(c_2+c^,_2)\min(h,1.5c_1)=( 450+ 450)\times  300.0=   270000.mm^2$\\[9pt])",
      R"(\indent$=0.18\times0.3982\times\sqrt{ 30.}\times 420^{1.5}\times12^{0.3}\times 200^{0.2}=     20550.N$\\[9pt])",
      R"($V^a=\psi_{E,v}f_{ud,v}nA_s=1.00\times180.\times1\times  84.3=   15174.N$\\[9pt])",
      R"(取混凝土破坏和钢材破坏二者较小值,\ $V=   15174.N$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("MV1", 1002, "e2e1002");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A pair of FZA anchors (M12, 5.8, As = 84.3) in C30 at s2 = 1300, 300 from the
// left end and 500 from the right end, c1 = 420, h = 300, hef = 200,
// intensity 7, alpha 60, e_v = 210, psi_u,v = 1.2.
//   s2 = 1300 >= 3c1 = 1260: the two breakout bodies stand apart, and both
//   ends (300 and 500 < 630) cut them: Ac,V = (300 + min(1300, 1260) + 500) x
//   min(300, 630) = 2060 x 300 = 618000 (one end only: 657000).
//   psi_s,v = 0.7 + 0.2 x 300/420 = 0.8429; psi_h,v = 1.28058;
//   psi_alpha,v = 1/(cos 60 + 0.5 sin 60) = 1/(0.5 + 0.4330) = 1.0718;
//   psi_e,v = 1/(1 + 420/1260) = 0.750;
//   psi_v = 0.8429 x 1.28058 x 1.0718 x 0.75 x 1.2 x 618000/793800 = 0.81057
//   (printed 0.811; 0.810 and Vc 41817 N with the exponent 0.333).
//   Vc = 0.18 x 0.81057 x 5.4772 x 8607.4 x 2.1074 x 2.8854 = 41827 N.
//   Steel: V acts 210 off the pair's centre: the loaded anchor takes
//   (0.5 + 210/1300) V = 0.6615 V; Va = 0.8 x 180 x 2 x 84.3 = 24278 N for
//   the two alike, 24278/(2 x 0.6615) = 18350 N governs: 18.35 kN.
TEST(Type1002, WidePairNearAnEndIsNotReportedAsZero) {
  Session s;
  enter(s, {1002, "MV2", 300, 500, 420, 200, 300, 210, 60, 1300, "84.3", 3, 4, 2, 3, 2, 3, 2});
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("锚栓受剪抗力计算.OUT"), {
      " 双锚栓, 有效锚固深度hef= 200mm, As=  84.3mm^2, s2=1300mm",
      " 地震设防烈度7度，构件厚度h=  300mm, ψuv=1.2",
      " 模扩底锚栓FZA, 机械锚栓",
      " AcV=(c2+min(s2,3c1)+c2')min(h,1.5c1)=( 300+ 1260.0+ 500)×  300.0= 618000.0mm^2",
      " ψsv=0.7+0.2×c2/c1=0.7+0.2× 300/ 420=0.843",
      " ψav=1/(cos 60度+0.5sin 60度)=1.072",
      " ψev=1/[1+(2× 210/(3× 420))]= 0.750",
      " =0.843×1.281×1.072×0.750× 1.20×  618000.0/  793800.0=0.8106",
      " =0.18×0.8106×√( 30.)× 420^(1.5)×  12^(0.3)× 200^(0.2)=     41827.N",
      " Va=ψE×Fudv×n×As=0.80×180.×2×  84.3=     24278.N",
      " 剪力偏心ev= 210mm, 受力最大锚栓Vh=(0.5+ev/s2)V= 0.662V",
      " Vae=Va/[n(0.5+ev/s2)]=   24278./(2× 0.662)=     18350.N",
      " 取二者较小值, V=   18350.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=18.35kN");
  expect_in_order(s.book("MV2", 1002), {
      R"(\>锚栓(群)左、右、上、下边的尺寸:\ 左300mm,\ 右500mm,\ 上600mm,\ 下$c_1=420mm$,\ 取左、右的较小值$c_2=300mm$,\ 较大值$c^,_2=500mm$\\)",
      R"(\>锚栓间距$s_2=1300mm$\\)",
      R"(锚栓两侧边距均小于$1.5c_1$,\ 投影面积被构件两侧边截断,\ 据GB50367-2013第16.3.10条为：\\[9pt])",
      R"($\psi_{\alpha,v}=1/(cos 60^\circ+0.5sin 60^\circ)=1.072$\\[9pt])",
      R"(取混凝土破坏和钢材破坏二者较小值,\ $V=   18350.N$\\[9pt])",
  });
  auto tex = s.typeset("MV2", 1002, "e2e1002");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The concrete governs: one FHB anchor M16, grade 8.8, As = 201, in C25,
// c1 = 200, left 350, right 400, h = 400, hef = 200, intensity 6, alpha 100,
// psi_u,v 1.4.
//   A0c,V = 4.5 x 200^2 = 180000; c2 = 350 >= 300 and h = 400 >= 300:
//   Ac,V = A0c,V (16.3.9).
//   psi_s,v = 0.7 + 0.2 x 350/200 = 1.05 > 1: 1; psi_h,v = (300/400)^(1/3) =
//   0.909 < 1: 1; alpha 100 > 90: psi_alpha,v = 2.0; psi_v = 2 x 1.4 = 2.80.
//   Vc = 0.18 x 2.8 x 5 x 200^1.5 x 16^0.3 x 200^0.2 = 2.52 x 2828.43 x 2.2974
//      x 2.8854 = 47248 N < Va = 1.0 x 290 x 201 = 58290 N: 47.25 kN.
TEST(Type1002, ConcreteEdgeGoverns) {
  Session s;
  enter(s, {1002, "MV3", 350, 400, 200, 200, 400, 0, 100, 400, "201", 2, 6, 4, 4, 1, 2, 3});
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("锚栓受剪抗力计算.OUT"), {
      " 地震设防烈度6度，构件厚度h=  400mm, ψuv=1.4",
      " 柱锥式定型化学高强FHB, 胶粘型锚栓",
      " 锚栓直径d0=16mm",
      " AcV=A0cV= 180000.0mm^2",
      " ψsv=0.7+0.2×c2/c1=0.7+0.2× 350/ 200=1.050",
      " 取ψsv=1",
      " ψhv=(1.5×c1/h)^(1/3)=(1.5× 200/ 400)^(1/3)=0.909",
      " 取ψhv=1",
      " ψav=2",
      " =1.000×1.000×2.000×1.000× 1.40×  180000.0/  180000.0=2.800",
      " =0.18×2.800×√( 25.)× 200^(1.5)×  16^(0.3)× 200^(0.2)=     47248.N",
      " Va=ψE×Fudv×n×As=1.00×290.×1× 201.0=     58290.N",
      " 取二者较小值, V=   47248.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=47.25kN");
  expect_in_order(s.book("MV3", 1002), {
      R"(\>锚栓(群)左、右、上、下边的尺寸:\ 左350mm,\ 右400mm,\ 上600mm,\ 下$c_1=200mm$,\ 取左、右的较小值$c_2=350mm$,\ 较大值$c^,_2=400mm$\\)",
      R"(单锚栓$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$,\ 据GB50367-2013式(16.3.9)为：\\[9pt])",
      R"(取$\psi_{s,v}=1$\\[9pt])",
      R"(取$\psi_{h,v}=1$\\[9pt])",
      R"($\psi_{\alpha,v}=2.0$\\[9pt])",
  });
  auto tex = s.typeset("MV3", 1002, "e2e1002");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Type 1003 with the single anchor of the first case, no clamping nut,
// L = 20 mm and N = 5 kN:
//   We1 = 3.1416 x 12^3 / 32 = 169.646 mm3; sigma = 5000 / 84.3 = 59.3 N/mm2;
//   a_m = 1, l0 = 20 + 0.5 x 12 = 26 (stated under l_0 before V^a takes it,
//   with psi_E,v = 1.00 and f_cu,k = 30; the result file states We1, sigma,
//   Am, L and L0 before its one-line Va);
//   Va = 1 x 1.2 x 169.646 x 310 x (1 - 59.3/310) x 1/26 = 51034 / 26 = 1963 N
//   < Vc = 20550 N (the first case's): 1.96 kN.
TEST(Type1003, LeverArmWithoutNut) {
  Session s;
  Shear a = kSingle;
  a.code = 1003;
  a.name = "ML1";
  enter(s, a);
  s.set(1090, 20).set(1015, 5);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("有杠杆臂锚栓受剪.OUT");
  expect_in_order(result, {
      " =0.18×0.3982×√( 30.)× 420^(1.5)×  12^(0.3)× 200^(0.2)=     20550.N",
      " 有杠杆臂锚栓受剪承载力设计值，据GB50367-2013式(16.2.4-2)",
      " Am=1; L=   20mm; L0=L+0.5d0=   20+0.5×12=   26.0mm",
      " We1=  169.646mm^3; σ=  59.3N/mm^2",
      " Va=1.2×n×ψE×We1×Fudt×(1-σ/Fudt)Am/L0=1.2×1×1.00×  169.646×310.×(1-  59.3/310.)× 1./   26.0=      1963.N",
      " 取二者较小值, V=    1963.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=1.96kN");
  expect_in_order(s.book("ML1", 1003), {
      "{" + qov::gb_pad("有杠杆臂锚栓受剪承载力计算", 70) + R"(}\\)",
      R"(\>有杠杆臂锚栓：基材表面有无压紧螺栓：无\\)",
      R"(\>基材表面至被固定件一半厚度的距离$L=   20mm$\\)",
      R"(\>所有锚栓受到的总拉力N=    5.00kN\\)",
      R"(锚栓截面抵抗矩$W_{e1}=\frac{\pi d^3_0}{32}=\frac{3.1416\times 12^3}{32}=  169.646mm^3$\\[9pt])",
      R"(锚栓承受的轴向拉应力$\sigma=\frac{N}{nA_s}=\frac{    5000.}{ 1\times    84.3}=     59.3N/mm^2$\\[9pt])",
      R"(约束系数$a_m=1$,\ 锚栓在基材表面无压紧螺帽。\\[9pt])",
      R"($l_0=L+0.5d_0=   20+0.5\times12=   26.0mm$\\[9pt])",
      R"($=1.2\times 1\times1.00\times  169.646\times310.\times(1-\frac{  59.3}{310.})\frac{ 1.}{   26.0}=    1963.N$\\[9pt])",
      R"(取混凝土破坏和钢材破坏二者较小值,\ $V=    1963.N$\\[9pt])",
  });
  auto tex = s.typeset("ML1", 1003, "e2e1003");
  EXPECT_TRUE(tex.ok) << tex.message;
  // The second record keeps the nut, L and N.
  const std::vector<std::string> stored = lines_of(s.file("qov-1003.TXT"));
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[1], "     0,    20,    5.00");
  EXPECT_EQ(stored[4], " 有压紧螺栓KEY=1,LF基材表面至被固定件半厚距离,锚栓受到的拉力");
}

// With the nut, a_m = 2 and l0 = L = 20, two anchors at s2 = 400, intensity 8
// (psi_E,v = 0.7), N = 8 kN:
//   sigma = 8000 / (2 x 84.3) = 47.4; Va = 2 x (0.7 x 1.2 x 169.646 x 310 x
//   (1 - 47.45/310)) x 2/20 = 2 x 37417 x 0.1 = 7483 N.
// And a tension that the steel cannot carry (N = 30 kN, one anchor:
// sigma = 355.9 >= 310) is reported with no capacity.
TEST(Type1003, LeverArmWithNutAndTooMuchTension) {
  Session s;
  Shear a = kSingle;
  a.code = 1003;
  a.name = "ML2";
  a.count = 2;
  a.seismic = 4;
  enter(s, a);
  s.check(1060, true).set(1090, 20).set(1015, 8);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("有杠杆臂锚栓受剪.OUT"), {
      " Va=1.2×n×ψE×We1×Fudt×(1-σ/Fudt)Am/L0=1.2×2×0.70×  169.646×310.×(1-  47.4/310.)× 2./   20.0=      7483.N",
  });
  auto tex = s.typeset("ML2", 1003, "e2e1003");
  EXPECT_TRUE(tex.ok) << tex.message;

  Session t;
  a.name = "ML3";
  a.count = 1;
  enter(t, a);
  t.set(1090, 20).set(1015, 30);
  t.calculate();
  r = t.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> file = lines_of(t.file("有杠杆臂锚栓受剪.OUT"));
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.back(), " σ≥Fud,t，锚栓承受的轴向拉应力过大，应增强锚栓！");
  EXPECT_EQ(r.statuses().back(), "锚栓拉应力σ≥Fud,t，应增强锚栓！");
  expect_in_order(t.book("ML3", 1003), {
      R"($\sigma\geq f_{ud,t}$锚栓承受的轴向拉应力过大，应增强锚栓！\\[9pt])",
      R"(\end{document})",
  });
  auto tex3 = t.typeset("ML3", 1003, "e2e1003");
  EXPECT_TRUE(tex3.ok) << tex3.message;
}

// The largest values the fields take (distances, h and the lever up to the
// 9999 their records print, As up to 9999.9, hef at most h/1.5): every output
// is a number, never NaN or infinity, and the books typeset.
TEST(AnchorsHostile, LargestValuesGiveNumbersAndTypesetBooks) {
  Session s;
  s.open(1001);
  s.set(1029, "BIG1").set(1122, 9999).set(1123, 9999).set(1089, 6666).set(1042, 9999);
  s.set(1057, 9999).set(1059, 9999).set(1086, 9999).set(1007, "9999.9");
  s.choose(1035, 13).choose(1036, 13).choose(1037, 4).choose(1051, 2).choose(1052, 3);
  s.calculate().press(2);
  // (the undercut anchor FZA: a seismic zone takes no expansion anchor)
  Shear big{1003, "BIG3", 9999, 9999, 9999, 6000, 9999, 9999, 90, 9999,
            "9999.9", 13, 13, 4, 3, 2, 4, 3};
  enter(s, big);
  s.check(1060, true).set(1090, 9999).set(1015, "9999.9");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  for (const std::string& text : {s.file("锚栓受拉抗力计算.OUT"), s.file("有杠杆臂锚栓受剪.OUT"),
                                  s.book("BIG1", 1001), s.book("BIG3", 1003)}) {
    EXPECT_FALSE(text.empty());
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
      EXPECT_EQ(text.find(bad), std::string::npos) << bad << " in\n" << text;
  }
  auto t1 = s.typeset("BIG1", 1001, "e2e-hostile");
  EXPECT_TRUE(t1.ok) << t1.message;
  auto t3 = s.typeset("BIG3", 1003, "e2e-hostile");
  EXPECT_TRUE(t3.ok) << t3.message;
}

// Two M16 anchors of 1003 (HDA, grade 5.8: fud,t = 310, As = 157 each),
// hef 125, C30, static, s2 = 150 along the edge, c1 = 200, 300 to both ends,
// h = 300; no clamping nut, L = 20 (l0 = 20 + 0.5 x 16 = 28), no tension; the
// shear acts e_v = 50 off the pair's centre.
//   One anchor: Va1 = 1.2 x (pi 16^3/32 = 402.12) x 310 x 1/28 = 5342.5 N.
//   A rigid plate shares V as V/2 each and the torsion V x 50 as +-V x 50/150:
//   the loaded anchor takes (0.5 + 50/150) V = 0.833 V, so V <= 5342.5/0.833
//   = 6411 N (the pair's two anchors alike gave 10685 N, +66.7 %).
//   Vc = 18028 N (psi_e,v = 1/(1 + 100/600) = 0.857) does not govern.
// Two M12 anchors of 1002 (HDA, 5.8, As = 84.3), hef 100, C30, across a beam
// 300 wide: 100 to both side faces, s2 = 100, c1 = 150, h = 600.
//   Both faces within 1.5 c1 = 225 cut the projection (GB50367 16.3.10):
//   Ac,V = (100 + 100 + 100) x min(600, 225) = 67500 (the far face uncut:
//   (225 + 100 + 100) x 225 = 95625, +42 %); A0c,V = 4.5 x 150^2 = 101250;
//   psi_s,v = 0.7 + 0.2 x 100/150 = 0.833; psi_h,v = (225/600)^(1/3) < 1: 1;
//   psi_v = 0.833 x 67500/101250 = 0.556;
//   Vc = 0.18 x 0.556 x sqrt(30) x 150^1.5 x 12^0.3 x 100^0.2 = 5327 N
//   (steel 1.0 x 180 x 2 x 84.3 = 30348 N).
TEST(Type1002, EccentricPairAndNarrowMember) {
  Session s;
  enter(s, {1003, "A1003E", 300, 300, 200, 125, 300, 50, 0, 150, "157", 3, 6, 2, 1, 2, 1, 1});
  s.check(1060, false).set(1090, 20).set(1015, 0.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("有杠杆臂锚栓受剪.OUT"), {
      " =0.18×1.071×√( 30.)× 200^(1.5)×  16^(0.3)× 125^(0.2)=     18028.N",
      " Va=1.2×n×ψE×We1×Fudt×(1-σ/Fudt)Am/L0=1.2×2×1.00×  402.125×310.×(1-   0.0/310.)× 1./   28.0=     10685.N",
      " 剪力偏心ev=  50mm, 受力最大锚栓Vh=(0.5+ev/s2)V= 0.833V",
      " Vae=Va/[n(0.5+ev/s2)]=   10685./(2× 0.833)=      6411.N",
      " 取二者较小值, V=    6411.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=6.41kN");
  expect_in_order(s.book("A1003E", 1003), {
      R"(剪力偏心$e_v=  50mm$,\ 受力最大锚栓承受的剪力$V^h=(\frac{1}{2}+\frac{e_v}{s_2})V=(0.5+  50/ 150)V= 0.833V$\\[9pt])",
      R"(取混凝土破坏和钢材破坏二者较小值,\ $V=    6411.N$\\[9pt])",
  });
  auto tex = s.typeset("A1003E", 1003, "e2e1003");
  EXPECT_TRUE(tex.ok) << tex.message;

  enter(s, {1002, "M1002N", 100, 100, 150, 100, 600, 0, 0, 100, "84.3", 3, 4, 2, 1, 2, 1, 1});
  s.calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("锚栓受剪抗力计算.OUT"), {
      " AcV=(c2+min(s2,3c1)+c2')min(h,1.5c1)=( 100+  100.0+ 100)×  225.0=  67500.0mm^2",
      " =0.833×1.000×1.000×1.000× 1.00×   67500.0/  101250.0=0.5556",
      " =0.18×0.5556×√( 30.)× 150^(1.5)×  12^(0.3)× 100^(0.2)=      5327.N",
      " 取二者较小值, V=    5327.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=5.33kN");
  tex = s.typeset("M1002N", 1002, "e2e1002");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The side edges far beyond the loaded edge's distance: c1 = 136, c2 =
// min(7792, 9999) = 7792 (h = 300, hef = 150: c1 >= 0.8 hef = 120 as
// GB50367-2013 16.4.4 asks; the rest as kSingle):
//   psi_s,v = 0.7 + 0.2 x 7792 / 136 = 0.7 + 1558.4 / 136 = 0.7 + 11.459
//           = 12.159, printed as calculated (no asterisks), then held to 1
//           (GB50367-2013 (16.3.7-2));
//   psi_h,v = (1.5 x 136 / 300)^(1/3) = 0.68^(1/3) = 0.879 < 1: taken as 1.
TEST(Type1002, AFarSideEdgesFactorPrintsBeforeItIsHeldToOne) {
  for (int code : {1002, 1003}) {
    SCOPED_TRACE(code);
    Session s;
    Shear a = kSingle;
    a.code = code, a.left = 7792, a.right = 9999, a.lower = 136, a.hef = 150;
    enter(s, a);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(code == 1002 ? "锚栓受剪抗力计算.OUT" : "有杠杆臂锚栓受剪.OUT");
    expect_in_order(result, {
        " ψsv=0.7+0.2×c2/c1=0.7+0.2×7792/ 136=12.159",
        " 取ψsv=1",
        " ψhv=(1.5×c1/h)^(1/3)=(1.5× 136/ 300)^(1/3)=0.879",
        " 取ψhv=1",
    });
    EXPECT_EQ(result.find('*'), std::string::npos) << result;
    expect_in_order(s.book("MV1", code), {
        R"($\psi_{s,v}=0.7+0.2c_2/c_1=0.7+0.2\times7792/ 136=12.159$\\[9pt])",
        R"(取$\psi_{s,v}=1$\\[9pt])",
    });
  }
}

// One anchor of kSingle 1000 from the loaded edge in a slab 100 thick, 100
// to both ends, hef 60: psi_v far below 0.1 is printed to three significant
// digits, as Vc's line multiplies by it.
//   A0c,V = 4.5 x 1000^2 = 4500000; Ac,V = (100 + 100) x min(100, 1500) =
//   20000; psi_s,v = 0.7 + 0.2 x 100/1000 = 0.720; psi_h,v = (1500/100)^(1/3)
//   = 15^(1/3) = 2.46621; psi_v = 0.72 x 2.46621 x 20000/4500000 = 0.0078919,
//   "0.00789".
//   Vc = 0.18 x 0.0078919 x sqrt(30) x 1000^1.5 x 12^0.3 x 60^0.2
//      = 0.00142054 x 5.47723 x 31622.78 x 2.10746 x 2.26793 = 1176 N
//   (0.18 x 0.00789 x ... = 1175.8; with "0.008" the line gave 1192, 1.4 %
//   more). Va = 15174 N: the concrete governs, 1.18 kN.
TEST(Type1002, SmallPsiVPrintedToItsDigits) {
  Session s;
  enter(s, {1002, "MVS", 100, 100, 1000, 60, 100, 0, 0, 400, "84.3", 3, 4, 2, 1, 1, 1, 1});
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("锚栓受剪抗力计算.OUT"), {
      " =0.720×2.466×1.000×1.000× 1.00×   20000.0/ 4500000.0=0.007892",
      " =0.18×0.007892×√( 30.)×1000^(1.5)×  12^(0.3)×  60^(0.2)=      1176.N",
      " 取二者较小值, V=    1176.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=1.18kN");
  expect_in_order(s.book("MVS", 1002), {
      R"(\indent$=0.18\times0.007892\times\sqrt{ 30.}\times1000^{1.5}\times12^{0.3}\times  60^{0.2}=      1176.N$\\[9pt])",
  });
  auto tex = s.typeset("MVS", 1002, "e2e1002");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// kSingle with an anchor area of 0.06 mm2: the steel governs, Va = 1.00 x
// 180 x 1 x 0.06 = 10.8 N, "11." (V = 0.01 kN); the area is printed in Va's
// lines to the places they need (shown "0.1" their numbers gave 18 N).
TEST(Type1002, ATinyAnchorAreaIsPrintedToThePlacesVaNeeds) {
  Session s;
  Shear a = kSingle;
  a.name = "MVA", a.As = "0.06";
  enter(s, a);
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("锚栓受剪抗力计算.OUT"), {" Va=ψE×Fudv×n×As=1.00×180.×1×   0.06=        11.N"});
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值V=0.01kN");
  expect_in_order(s.book("MVA", 1002),
                  {R"($V^a=\psi_{E,v}f_{ud,v}nA_s=1.00\times180.\times1\times   0.06=      11.N$\\[9pt])"});
  auto tex = s.typeset("MVA", 1002, "e2e1002");
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The lever arm l0 = L + 0.5 d as worked, in the result file as in the book:
// 1003's single anchor as above but M27 (d = 27), L = 10, N = 5 kN, no nut:
//   l0 = 10 + 13.5 = 23.5 (printed "24." before, which gives 24220 N);
//   We1 = 3.1416 x 27^3/32 = 1932.378 mm3, sigma = 5000/84.3 = 59.3 N/mm2;
//   Va = 1.2 x 1 x 1.00 x 1932.378 x 310 x (1 - 59.31/310) x 1/23.5
//      = 718844.6 x 0.808671/23.5 = 24736.5, 24737 N.
TEST(Type1003, LeverArmPrintedAsWorked) {
  Session s;
  Shear a = kSingle;
  a.code = 1003;
  a.name = "ML27";
  a.size = 10;
  enter(s, a);
  s.set(1090, 10).set(1015, 5);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("有杠杆臂锚栓受剪.OUT"),
                  {" Va=1.2×n×ψE×We1×Fudt×(1-σ/Fudt)Am/L0=1.2×1×1.00× 1932.378×310.×(1-  59.3/310.)× 1./   23.5=     24737.N"});
}

// A large shear eccentricity leaves psi_e,v below 0.1: printed to four
// significant digits in its line and in psi_v's, as psi_v is. The single
// anchor above with e_v = 6000: psi_e,v = 1/(1 + 2 x 6000/(3 x 420)) =
// 1/10.5238 = 0.09502, "0.09502" ("0.095" put psi_v 0.02 % off, 0.088 for
// 0.0885 0.6 %); psi_v = 0.9143 x 1.2806 x 1 x 0.09502 x 1 x 270000/793800 =
// 0.03784; as printed 0.914 x 1.281 x 0.09502 x 0.340136 = 0.03784.
TEST(Type1002, SmallEccentricityFactorPrintedToItsDigits) {
  Session s;
  Shear a = kSingle;
  a.name = "MVE";
  a.ev = 6000;
  enter(s, a);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("锚栓受剪抗力计算.OUT"),
                  {" ψev=1/[1+(2×6000/(3× 420))]= 0.09502",
                   " =0.914×1.281×1.000×0.09502× 1.00×  270000.0/  793800.0=0.03784"});
}

// The stress of an anchor of a small area from the area as entered: 1003's
// single anchor with A_s = 0.68 mm2, L = 20, N = 0.1 kN:
//   sigma = 100/(1 x 0.68) = 147.1 N/mm2 ("0.7" gave 142.9 from its numbers).
TEST(Type1003, StressFromTheAreaAsEntered) {
  Session s;
  Shear a = kSingle;
  a.code = 1003;
  a.name = "MLA";
  a.As = "0.68";
  enter(s, a);
  s.set(1090, 20).set(1015, "0.1");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("MLA", 1003),
                  {R"(锚栓承受的轴向拉应力$\sigma=\frac{N}{nA_s}=\frac{     100.}{ 1\times     0.68}=    147.1N/mm^2$\\[9pt])"});
}
