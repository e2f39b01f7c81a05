// Type 1007 end to end: the tensile capacity and the anchorage depth of a
// post-installed bar (GB50367-2013 15.2). The bar is entered into dialog 140
// as a user would, "计算" is pressed, and the result file, the result box, the
// status line and the book are compared with values worked out by hand; every
// book is typeset.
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

const char* const kResult = "植筋长度及力计算.OUT";

// Combo items: concrete C13 ... C25 are items 1 ... 13, C30 14, C35 15, C40
// 16, C45 17; bar grades 335 400 500; diameters 8 10 12 14 16 18 20 22 25 28
// 32 36 40 50; stirrups 6 8 10; covers 25 30 35 40; intensity 6 or less, 7,
// 8; site classes 1-2, 3-4.
struct Bar {
  std::string name;
  int concrete, grade, d, stirrup, cover, intensity, site;
  int s1, s2;
  bool fast;
  const char *br, *w, *T;
};

void enter(Session& s, const Bar& b) {
  s.open(1007).set(1029, b.name);
  s.choose(1035, b.concrete).choose(1036, b.grade).choose(1039, b.d).choose(1040, b.stirrup);
  s.choose(1037, b.cover).choose(1051, b.intensity).choose(1052, b.site);
  s.set(1042, b.s1).set(1057, b.s2).check(1060, b.fast);
  s.set(1015, b.br).set(1017, b.w).set(1019, b.T);
  s.calculate();
}

}  // namespace

// C30, HRB400 (fy = 360), d = 25, stirrups 8, c = 30, s1 = 200, s2 = 100,
// intensity 7 on site class 3 or 4, psi_br 1.0, psi_w 1.1, psi_T 1.0.
//   As = 0.7854 x 25^2 = 490.9 mm2; psi_N = 1.0 x 1.1 x 1.0 = 1.10;
//   psi_ae = 1.25 (C30 is not above C30; 7, site 3 or 4);
//   alpha_spt = 1.00 (d 25, c 30, stirrups 8);
//   fbd: s1 = 200 >= 7d = 175 and s2 = 100 >= 3.5d = 87.5: 4.5;
//   ls = 0.2 x 1.00 x 25 x 360 / 4.5 = 1800 / 4.5 = 400 mm;
//   N = 360 x 490.875 = 176715 N; ld = 1.10 x 1.25 x 400 = 550 mm, above
//   the least anchorage max(0.3 x 400, 10 x 25, 100) = 250 mm (GB50367 15.3.1).
TEST(Type1007, SeismicSiteLowGradeTopTier) {
  Session s;
  enter(s, {"ZJ1", 14, 2, 9, 2, 2, 2, 2, 200, 100, false, "1.0", "1.1", "1.0"});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::vector<std::string> file = lines_of(s.file(kResult));
  EXPECT_EQ(file, (std::vector<std::string>{
                      // (the data the formulas below take, under their names)
                      " d=25mm; As=  490.9mm^2; Fy=360.MPa; ψbr=1.00; ψw=1.10; ψT=1.00",
                      " ψN=ψbr×ψw×ψT=1.00×1.10×1.00=1.10",
                      " 混凝土强度等级不高于C30, 7度区三、四类场地, ψae=1.25",
                      " 保护层c=30mm, 植筋直径=25mm, 箍筋直径≥8mm, αspt=1.00",
                      " C30混凝土, s1≥7d且, s2≥3.5d, Fbd=4.5N/mm^2",
                      " ls=0.2×αspt×d×Fy/Fbd=0.2×1.00×25×360./4.500=  400.mm",
                      " Nbt=Fy×As=360.×  490.9=  176715.N",
                      " ld=ψN×ψae×ls=1.10×1.25×  400.=  550.mm",
                      " lmin=max(0.3ls,10d,100)=max(  120.,250,100)=  250.mm (GB50367-2013第15.3.1条)"}));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Nbt=176.7kN, Ld=550.mm");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  // Figure: We = 30 + 120 + 200 = 350, He = 200, L = 350, m = 100/450:
  //   v = 77, g = 44, A = 6, C = 22, E = 44; F = 50 - 38 = 12, B = 50 - 22 =
  //   28; Y = 50, X1 = 18, X2 = 62.
  expect_in_order(s.book("ZJ1", 1007), {
      "{" + qov::gb_pad("植筋受拉承载力与锚固长度计算", 70) + R"(}\\)",
      R"(三、示意图\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\put(  12,  72){\line(1,0){ 77}})",
      R"(\put(  12,  28){\line(1,0){ 77}})",
      R"(\put(  12,  28){\line(0,1){ 44}})",
      R"(\put(  89,  28){\line(0,1){ 44}})",
      R"(\color{blue})",
      R"(\put(  15,  50){\line(1,0){  6}})",
      R"(\put(  62,  47){\line(0,1){  6}})",
      R"(\put(   7,   2){\line(1,0){ 60}})",
      R"(\put(  14, 4){c})",
      R"(\put(  40, 4){s1})",
      R"(\put(  -1,  25){\line(0,1){ 28}})",
      R"(\put(0,  42){s2})",
      R"(\end{picture})",
      R"(四、输入信息\\)",
      R"(\hspace{4em}\=\ 纵向钢筋保护层厚度：\ $c= 30mm$\\)",
      R"(\>混凝土强度等级：  \ C30\\)",
      R"(\>原箍筋直径：\  8mm\\)",
      R"(\hspace{4em}\=\ 植筋直径：\ $d=25mm$\\)",
      R"(\>植筋截面积$A_s=  490.9mm^2$\\)",
      R"(\>植筋间距$s_1= 200mm$\\)",
      R"(\>植筋边距$s_2= 100mm$\\)",
      R"(\>未采用快固型胶粘剂\\)",
      R"(\hspace{4em}\=\ 设防烈度：7度\\)",
      R"(\>场地类别：3或4类\\)",
      R"(\hspace{2em}1、植筋抗拉强度设计值$f_y=360.N/mm^2$\\)",
      R"(\hspace{2em}2、结构构件受力状态对承载力影响系数$\psi_{br}=1.00$\\)",
      R"(\hspace{3.5em}混凝土孔壁潮湿影响系数$\psi_w=1.10$\\)",
      R"(六、计算\\)",
      R"(\hspace{2em}修正系数$\psi_N=\psi_{br}\psi_w\psi_T=1.00\times1.10\times1.00=1.10$\\)",
      R"(\hspace{2em}混凝土强度等级不高于C30,\ 7度区三、四类场地,\ $\psi_{ae}=1.25$\\)",
      R"(\hspace{2em}保护层c=30mm,\ 植筋直径=25mm,\ 箍筋直径≥8mm,\ $\alpha_{spt}=1.00$\\)",
      R"(确定植筋用胶粘剂的粘结抗剪强度设计值,\ 查GB50367-2013表15.2.4\\)",
      R"(\hspace{2em}C30混凝土,\ $s_1\geq 7d$且,\ $s_2\geq 3.5d,\ f_{bd}=4.5N/mm^2$\\)",
      R"($l_s=0.2\alpha_{spt}df_y/f_{bd}=0.2\times1.00\times25\times360./4.500=  400.mm$\\[9pt])",
      R"($N^b_t=f_yA_s=360.\times  490.9=  176715.N$\\[9pt])",
      R"($l_d=\psi_N\psi_{ae}l_s=1.10\times1.25\times  400.=  550.mm$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("ZJ1", 1007);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// C45, HRB500 (fy = 435), d = 32, stirrups 6, c = 25, s1 = 200, s2 = 100, a
// cantilever (psi_br 1.5), fast-curing adhesive, intensity 8, site 1 or 2.
//   As = 0.7854 x 32^2 = 804.2; psi_N = 1.50; psi_ae = 1.0 (above C30);
//   alpha_spt = 1.25 (d 32, c 25, stirrups 6);
//   fbd: s1 = 200 < 7d = 224; s1 >= 6d = 192 and s2 = 100 >= 3d = 96:
//   C45 lies a quarter of the way from C40 (4.5) to C60 (5.0) in that tier,
//   4.5 + 0.5/4 = 4.625;
//   ls = 0.2 x 1.25 x 32 x 435 / (0.8 x 4.625) = 3480 / 3.7 = 940.5 mm;
//   N = 435 x 804.25 = 349849 N; ld = 1.50 x 1.00 x 940.54 = 1410.8 mm,
//   above the least anchorage of a cantilever 1.5 x max(0.3 x 940.5 = 282,
//   10 x 32, 100) = 1.5 x 320 = 480 mm (GB50367 15.3.1).
TEST(Type1007, FastCuringCantileverMiddleTier) {
  Session s;
  enter(s, {"ZJ2", 17, 3, 11, 1, 1, 3, 1, 200, 100, true, "1.5", "1.0", "1.0"});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)),
            (std::vector<std::string>{
                " d=32mm; As=  804.2mm^2; Fy=435.MPa; ψbr=1.50; ψw=1.00; ψT=1.00",
                " ψN=ψbr×ψw×ψT=1.50×1.00×1.00=1.50",
                " 混凝土强度等级高于C30, ψae=1.0",
                " 保护层c=25mm, 植筋直径=32mm, 箍筋直径=6mm, αspt=1.25",
                " C45混凝土, s1≥6d且, s2≥3d, Fbd=4.625N/mm^2",
                " ls=0.2×αspt×d×Fy/(0.8×Fbd)=0.2×1.25×32×435./(0.8×4.625)=  941.mm",
                " Nbt=Fy×As=435.×  804.2=  349849.N",
                " ld=ψN×ψae×ls=1.50×1.00×  941.= 1411.mm",
                " lmin=1.5×max(0.3ls,10d,100)=1.5×max(  282.,320,100)=  480.mm (GB50367-2013第15.3.1条)"}));
  EXPECT_EQ(r.statuses().back(), "Nbt=349.8kN, Ld=1411.mm");
  expect_in_order(s.book("ZJ2", 1007), {
      R"(\>采用快固型胶粘剂\\)",
      R"(\hspace{4em}\=\ 设防烈度：8度\\)",
      R"(\>场地类别：1或2类\\)",
      R"(\hspace{2em}混凝土强度等级高于C30,\ $\psi_{ae}=1.0$\\)",
      R"(\hspace{2em}C45混凝土,\ $s_1\geq 6d$且,\ $s_2\geq 3d,\ f_{bd}=4.625N/mm^2$\\)",
      R"($l_s=0.2\alpha_{spt}df_y/(0.8f_{bd})=0.2\times1.25\times32\times435./(0.8\times4.625)=  941.mm$\\[9pt])",
  });
  auto tex = s.typeset("ZJ2", 1007);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// C25, HRB400, d = 12, stirrups 6, c = 35, s1 = 60 = 5d, s2 = 30 = 2.5d,
// intensity 6 or less, every factor 1.0.
//   As = 0.7854 x 144 = 113.1; psi_ae = 1.10; alpha_spt = 1.00 (d <= 20);
//   fbd = 2.70 (C25, the only tier); ls = 0.2 x 1 x 12 x 360 / 2.7 = 320 mm;
//   N = 360 x 113.0976 = 40715 N; ld = 1.00 x 1.10 x 320 = 352 mm, above
//   the least anchorage max(0.3 x 320, 10 x 12, 100) = 120 mm (GB50367 15.3.1).
TEST(Type1007, LowGradeAtTheLeastSpacings) {
  Session s;
  enter(s, {"ZJ3", 13, 2, 3, 1, 3, 1, 1, 60, 30, false, "1.0", "1.0", "1.0"});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)),
            (std::vector<std::string>{
                " d=12mm; As=  113.1mm^2; Fy=360.MPa; ψbr=1.00; ψw=1.00; ψT=1.00",
                " ψN=ψbr×ψw×ψT=1.00×1.00×1.00=1.00",
                " 混凝土强度等级不高于C30, 6度区, ψae=1.10",
                " 保护层c≥25mm, 植筋直径≤20mm, αspt=1.00",
                " C25混凝土, s1≥5d, s2≥2.5d, Fbd=2.70N/mm^2",
                " ls=0.2×αspt×d×Fy/Fbd=0.2×1.00×12×360./2.700=  320.mm",
                " Nbt=Fy×As=360.×  113.1=   40715.N",
                " ld=ψN×ψae×ls=1.00×1.10×  320.=  352.mm",
                " lmin=max(0.3ls,10d,100)=max(   96.,120,100)=  120.mm (GB50367-2013第15.3.1条)"}));
  EXPECT_EQ(r.statuses().back(), "Nbt=40.7kN, Ld=352.mm");
  expect_in_order(s.book("ZJ3", 1007), {
      R"(\hspace{4em}\=\ 设防烈度：6度或低于6度\\)",
      R"(\>场地类别：1或2类\\)",
      R"(\hspace{2em}保护层c≥25mm,\ 植筋直径≤20mm,\ $\alpha_{spt}=1.00$\\)",
      R"(\hspace{2em}C25混凝土,\ $s_1\geq 5d$且,\ $s_2\geq 2.5d,\ f_{bd}=2.7N/mm^2$\\)",
  });
  auto tex = s.typeset("ZJ3", 1007);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A bar of 8 mm, HRB335 (fy 300), in C40 at s1 = 60 (>= 7d), s2 = 30 (>= 3.5d),
// cover 25, stirrups 6, intensity 6 or less, every factor 1.0:
//   fbd = 5.0; ls = 0.2 x 1.00 x 8 x 300/5.0 = 96 mm; ld = 1.0 x 1.0 x 96 = 96 mm
//   is below the least anchorage of a bonded bar in tension (GB50367-2013
//   15.3.1): max(0.3 x 96, 10 x 8, 100) = 100 mm, so ld = 100 mm. As a
//   cantilever (psi_br 1.5): psi_N = 1.5, ld = 1.5 x 96 = 144 mm against
//   1.5 x 100 = 150 mm: ld = 150 mm.
TEST(Type1007, LeastAnchorageOfABondedBar) {
  Session s;
  enter(s, {"ZJ1007", 16, 1, 1, 1, 1, 1, 1, 60, 30, false, "1.0", "1.0", "1.0"});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " ls=0.2×αspt×d×Fy/Fbd=0.2×1.00× 8×300./5.000=   96.mm",
      " ld=ψN×ψae×ls=1.00×1.00×   96.=   96.mm",
      " lmin=max(0.3ls,10d,100)=max(   29., 80,100)=  100.mm (GB50367-2013第15.3.1条)",
      " ld<lmin, 取ld=lmin=  100.mm",
  });
  EXPECT_EQ(r.statuses().back(), "Nbt=15.1kN, Ld=100.mm");
  expect_in_order(s.book("ZJ1007", 1007), {
      R"(最小锚固深度$l_{min}=\max(0.3l_s,10d,100)=\max(   29., 80,100)=  100.mm$\ (GB50367-2013第15.3.1条)\\[9pt])",
      R"($l_d<l_{min}$,\ 取$l_d=l_{min}=  100.mm$\\[9pt])",
  });
  auto tex = s.typeset("ZJ1007", 1007);
  EXPECT_TRUE(tex.ok) << tex.message;

  enter(s, {"ZJ1007C", 16, 1, 1, 1, 1, 1, 1, 60, 30, false, "1.5", "1.0", "1.0"});
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " ld=ψN×ψae×ls=1.50×1.00×   96.=  144.mm",
      " lmin=1.5×max(0.3ls,10d,100)=1.5×max(   29., 80,100)=  150.mm (GB50367-2013第15.3.1条)",
      " ld<lmin, 取ld=lmin=  150.mm",
  });
  EXPECT_EQ(r.statuses().back(), "Nbt=15.1kN, Ld=150.mm");
  tex = s.typeset("ZJ1007C", 1007);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The 6d tier rises with the concrete: a 16 mm HRB400 bar (fy 360), c = 30,
// stirrups 8, s1 = 100 (6.25d, below 7d = 112), s2 = 50 (3.125d), intensity
// 6 or less, every factor 1.0, in C45 and then in C50.
//   C45: fbd = 4.5 + (5.0 - 4.5)/4 = 4.625 (a quarter of the way from C40
//   to C60); ls = 0.2 x 1.00 x 16 x 360/4.625 = 1152/4.625 = 249.1 mm;
//   ld = 1.00 x 1.0 x 249.1 = 249 mm, above max(0.3 x 249 = 75, 160, 100)
//   = 160 mm; N = 360 x 0.7854 x 16^2 = 360 x 201.06 = 72382 N.
//   C50: fbd = 4.75; ls = 1152/4.75 = 242.5 mm: the weaker concrete needs the
//   longer bar.
TEST(Type1007, MiddleTierBondRisesWithTheConcrete) {
  Session s;
  enter(s, {"ZJ45", 17, 2, 5, 2, 2, 1, 1, 100, 50, false, "1.0", "1.0", "1.0"});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " C45混凝土, s1≥6d且, s2≥3d, Fbd=4.625N/mm^2",
      " ls=0.2×αspt×d×Fy/Fbd=0.2×1.00×16×360./4.625=  249.mm",
      " ld=ψN×ψae×ls=1.00×1.00×  249.=  249.mm",
  });
  EXPECT_EQ(r.statuses().back(), "Nbt=72.4kN, Ld=249.mm");
  expect_in_order(s.book("ZJ45", 1007), {
      R"(\hspace{2em}C45混凝土,\ $s_1\geq 6d$且,\ $s_2\geq 3d,\ f_{bd}=4.625N/mm^2$\\)",
  });

  enter(s, {"ZJ50", 18, 2, 5, 2, 2, 1, 1, 100, 50, false, "1.0", "1.0", "1.0"});
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " C50混凝土, s1≥6d且, s2≥3d, Fbd=4.75N/mm^2",
      " ls=0.2×αspt×d×Fy/Fbd=0.2×1.00×16×360./4.750=  243.mm",
  });
}

// The first bar with psi_T 0.33: psi_N = 1.00 x 1.10 x 0.33 = 0.363, the
// product printed to its digits (shown "0.36" the line read 0.36 x 1.25 x
// 400 = 180 beside the 182 worked); ld = 0.363 x 1.25 x 400 = 181.5, 182 mm,
// below the least anchorage 250 mm, which it takes.
TEST(Type1007, FactorsProductPrintsItsDigits) {
  Session s;
  enter(s, {"ZJ1", 14, 2, 9, 2, 2, 2, 2, 200, 100, false, "1.0", "1.1", "0.33"});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " ψN=ψbr×ψw×ψT=1.00×1.10×0.33=0.363",
      " ld=ψN×ψae×ls=0.363×1.25×  400.=  182.mm",
  });
  expect_in_order(s.book("ZJ1", 1007), {
      R"(\hspace{2em}修正系数$\psi_N=\psi_{br}\psi_w\psi_T=1.00\times1.10\times0.33=0.363$\\)",
      R"($l_d=\psi_N\psi_{ae}l_s=0.363\times1.25\times  400.=  182.mm$\\[9pt])",
  });
}
