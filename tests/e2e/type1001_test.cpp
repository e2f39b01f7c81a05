// Type 1001 end to end: the tensile capacity of post-installed anchors. The
// anchors are entered into dialog 139 as a user would, "计算" is pressed, and
// the result file, the result box, the status line and the book are compared
// with values worked out by hand; every book is typeset.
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
// "M10", "M12", "M14", "M16", "M20", ...; grades 4.8 5.8 6.8 8.8; products
// HDA, HVU, FZA, FHB, FHII-S; counts 1 2 4; seismic none, 6, 7, 8.
struct Anchors {
  std::string name;
  int left, lower, hef, h, e0, s1, s2;
  std::string As;
  int concrete, size, grade, product, count, seismic;
};

void enter(Session& s, const Anchors& a) {
  s.open(1001);
  s.set(1029, a.name).set(1122, a.left).set(1123, a.lower).set(1089, a.hef).set(1042, a.h);
  s.set(1057, a.e0).set(1059, a.s1).set(1086, a.s2).set(1007, a.As);
  s.choose(1035, a.concrete).choose(1036, a.size).choose(1037, a.grade);
  s.choose(1051, a.product).choose(1052, a.count).choose(1053, a.seismic);
  s.calculate();
}

}  // namespace

// One mechanical anchor (HDA, M12, grade 5.8, As = 84.3) in C30, 250 mm from
// the left and 450 mm from the lower edge, hef = 200, static, e0 = 0.
//   scr,N = 600, ccr,N = 300, A0c,N = 360000; left 250 <= 300 near, lower
//   450 > 300 far: Ac,N = (250 + 0.5 x 600) x 600 = 330000 (GB50367 16.3.5-2).
//   psi_N = 0.95 x 1 x 330000 / 360000 = 0.8708; psi_a = 0.9 (C30), stated
//   with f_cu,k = 30, psi_s,h = 0.95, psi_E,t = 1.00 and n = 1 before the
//   formulas that take them.
//   Nct = 2.8 x 0.9 x 0.8708 x sqrt(30) x 200^1.5 = 2.1945 x 5.4772 x 2828.43
//       = 33997 N (psi_N printed to four significant digits, 0.8708).
//   Nat = 1.0 x 310 x 1 x 84.3 = 26133 N < Nct: the capacity is 26.13 kN.
TEST(Type1001, MechanicalAnchorNearTheLeftEdgeFailsInTheSteel) {
  Session s;
  enter(s, {"MD1", 250, 450, 200, 300, 0, 0, 0, "84.3", 3, 4, 2, 1, 1, 1});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("锚栓受拉抗力计算.OUT");
  const std::vector<std::string> file = lines_of(result);
  EXPECT_EQ(file, (std::vector<std::string>{
                      " 超出锚栓左、下边的尺寸  250,  450mm,右、上边大于1.5hef",
                      " 单锚栓, 有效锚固深度hef= 200mm, As=  84.3mm^2",
                      " 非地震设防，构件厚度h=  300mm",
                      " 碳钢及合金钢锚栓，性能等级：5.8，Fud,t=310, Fud,v=180 N/mm^2",
                      " 重型自切底锚栓HDA, 机械锚栓",
                      " ψa= 0.90",
                      " Fcuk=30MPa; ψsh=0.95; ψE=1.00; Fudt=310.MPa; n=1; c1=250mm; c2=450mm",
                      " 混凝土C30, ScrN=3hef=3× 200= 600.0mm",
                      " A0cN=ScrN^2= 600.0^2= 360000.0mm^2",
                      " AcN=(c1+0.5×ScrN)ScrN=( 250+0.5× 600.0)× 600.0= 330000.0mm^2",
                      " ψeN=1/[1+(2eN/ScrN)]=1",
                      " ψN=ψsh×ψeN×AcN/A0cN=0.95×1.000×  330000.0/  360000.0=0.8708",
                      " 基材混凝土受拉承载力设计值Nct",
                      " Nct=2.8ψa×ψN√(Fcuk)×hef^(1.5)=2.8× 0.90×0.8708×√( 30.)× 200^(1.5)=     33997.N",
                      " 锚栓钢材受拉承载力Nat",
                      " Nat=ψE×Fudt×n×As=1.00×310.×1×   84.3=     26133.N",
                      " 取二者较小值, Nt=min{Nct,Nat}=   26133.N"}));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值Nt=26.13kN");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("MD1", 1001), {
      "{" + qov::gb_pad("锚栓受拉承载力计算", 70) + R"(}\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\>\hspace{3.5em}左边$c_1=250mm$,\ 下边$c_2=450mm$,\ 上、右边距离大于$1.5h_{ef}$\\)",
      R"(\>单锚栓\\)",
      R"(\hspace{4em}\=\ 锚栓型号：\ M12\\)",
      R"(\hspace{4em}\=\ 非地震设防\\)",
      R"(碳钢及合金钢锚栓，性能等级：5.8,\ $f_{ud,t}=310,\ f_{ud,v}=180N/mm^2$\\[9pt])",
      R"($\psi_a= 0.90$\\[9pt])",
      R"($f_{cuk}=30N/mm^2$,\ $\psi_{s,h}=0.95$,\ $\psi_{E,t}=1.00$,\ $n=1$\\[9pt])",
      R"(据GB50367-2013表16.4.4：$c_{cr,N}=1.5h_{ef}=1.5\times 200=    300.0mm$\\[9pt])",
      R"(据GB50367-2013式(16.3.4)：$A^0_{c,N}=s^2_{cr,N}=  600.0^2= 360000.0mm^2$\\[9pt])",
      R"($A_{c,N}=(c_1+0.5s_{cr,N})s_{cr,N}=( 250+0.5\times 600.0)\times 600.0=   330000.mm^2$\\[9pt])",
      R"($\psi_{e,N}=\frac{1}{1+(2e_N/s_{cr,N})}=1$\\[9pt])",
      R"($N^c_t=2.8\psi_a\psi_N\sqrt{f_{cuk}}h^{1.5}_{ef}=2.8\times 0.90\times0.8708\times\sqrt{ 30.}\times 200^{1.5}=     33997.N$\\[9pt])",
      R"($N^a_t=\psi_{E,t}f_{ud,t}nA_s=1.00\times310.\times1\times   84.3=   26133.N$\\[9pt])",
      R"(3、最终结果取二者较小值,\ $N_t=min\{N^c_t,N^a_t\}=   26133.N$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("MD1", 1001);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Four adhesive anchors (HVU, M20, grade 8.8, As = 245) in C40 at s1 = 500,
// s2 = 550, 250 mm from the left and 260 mm from the lower edge, hef = 200,
// intensity 8, e0 = 100.
//   Both spacings <= 600 close, both edges <= 300 near:
//   Ac,N = (250 + 500 + 300) x (260 + 550 + 300) = 1050 x 1110 = 1165500.
//   psi_e,N = 1 / (1 + 2 x 100 / 600) = 0.750; psi_N = 0.95 x 0.75 x
//   1165500 / 360000 = 2.3067 (not limited); psi_b = 0.85 (d = 20).
//   Nct = 2.4 x 0.85 x 2.3067 x sqrt(40) x 200^1.5 = 4.7057 x 6.3246 x 2828.43
//       = 84178 N.
//   The steel of the most loaded anchor: e0 = 100 taken along the smaller
//   spacing, s = 500: y = +-250, Sum y^2 = 4 x 250^2 = 250000, every anchor
//   in tension (1/4 - 100 x 250/250000 = 0.15 >= 0), k_h = 1/4 + 0.1 = 0.35
//   (GB50367 F.1.2-1); Nat1 = 0.75 x 490 x 245 = 90037.5 N,
//   Nat = 90037.5/0.35 = 257250 N (n x Nat1 = 360150 N before): the concrete
//   governs, 84.18 kN.
TEST(Type1001, FourAdhesiveAnchorsInTheCornerSeismicAndEccentric) {
  Session s;
  enter(s, {"MD4", 250, 260, 200, 300, 100, 500, 550, "245", 5, 7, 4, 2, 3, 4});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("锚栓受拉抗力计算.OUT");
  expect_in_order(result, {
      " 四锚栓, 有效锚固深度hef= 200mm, As= 245.0mm^2, s1= 500, s2= 550mm",
      " 地震设防烈度8度，构件厚度h=  300mm",
      " 碳钢及合金钢锚栓，性能等级：8.8，Fud,t=490, Fud,v=290 N/mm^2",
      " HVU配合HAS螺杆, 胶粘型锚栓",
      " 锚栓直径d=20mm, ψb=0.85",
      " AcN=(c1+s1+CcrN)(c2+s2+CcrN)=( 250+ 500+ 300.0)×( 260+ 550+ 300.0)=1165500.0mm^2",
      " ψeN=1/[1+(2× 100/600.0)]= 0.750",
      " ψN=ψsh×ψeN×AcN/A0cN=0.95×0.750× 1165500.0/  360000.0=2.307",
      " Nct=2.4ψb×ψN√(Fcuk)×hef^(1.5)=2.4× 0.85×2.307×√( 40.)× 200^(1.5)=     84178.N",
      " 单锚栓Nat1=ψE×Fudt×As=0.75×490.×  245.0=   90038.N",
      " 拉力偏心方向取较小间距方向(偏于安全): s=min{s1,s2}= 500mm",
      " 锚板刚性, 受力最大锚栓Nh=khN(GB50367-2013附录F), y1=  250.0mm, Σyi^2=  250000.mm^2",
      " 1/n-e0×y1/Σyi^2=1/4- 100×  250.0/  250000.= 0.1500≥0, 锚栓均受拉, 据式(F.1.2-1)",
      " kh=1/n+e0×y1/Σyi^2=1/4+ 100×  250.0/  250000.=0.3500",
      " Nat=Nat1/kh=   90038./0.3500=    257250.N",
      " 取二者较小值, Nt=min{Nct,Nat}=   84178.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值Nt=84.18kN");
  expect_in_order(s.book("MD4", 1001), {
      R"(\>四锚栓,\ $s_1= 500,\ s_2= 550mm$\\)",
      R"(\hspace{4em}\=\ 地震设防烈度8度，\\)",
      R"(\>拉力偏心距$e_0=    100mm$\\)",
      R"(锚栓直径$d=20mm,\ \psi_b=0.85$\\[9pt])",
      R"(四锚栓,\ 水平锚栓间距$s_1\le s_{cr,N}$,\ 竖向锚栓间距$s_2\le s_{cr,N}$\\[9pt])",
      R"(左边距、下边距$c\le c_{cr,N}$,\ 其余二边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])",
      R"($=( 250+ 500+ 300.0)\times( 260+ 550+ 300.0)=  1165500.mm^2$\\[9pt])",
      R"($\psi_{e,N}=\frac{1}{1+(2e_N/s_{cr,N})}=\frac{1}{1+(2\times 100/600.0)}= 0.750$\\[9pt])",
      R"(据GB50367-2013式(16.3.2-2)计算基材混凝土受拉承载力设计值$N^c_t$\\[9pt])",
      R"(3、最终结果取二者较小值,\ $N_t=min\{N^c_t,N^a_t\}=   84178.N$\\[9pt])",
  });
  auto tex = s.typeset("MD4", 1001);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// One anchor with both edges near the cone's limit: hef = 200 gives the
// dialog's limit G = 300, so left 290 and lower 300 pass it, and ccr,N = 300
// makes both edges near, a combination the one-edge formulas do not cover.
// The corner formula of GB50367 (16.3.5-4) gives the area:
// Ac,N = (290 + 300) x (300 + 300) = 354000, psi_N = 0.95 x 354000 /
// 360000 = 0.9342; HDA in C35 (psi_a = 1.0), M16, grade 4.8, As = 157:
//   Nct = 2.8 x 1.0 x 0.9342 x sqrt(35) x 200^1.5 = 2.6157 x 5.9161 x 2828.43
//       = 43768 N; Nat = 250 x 157 = 39250 N governs: 39.25 kN.
TEST(Type1001, BothEdgesAtTheLimitTakeTheCornerArea) {
  Session s;
  enter(s, {"MDC", 290, 300, 200, 300, 0, 0, 0, "157", 4, 6, 1, 1, 1, 1});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("锚栓受拉抗力计算.OUT"), {
      " AcN=(c1+CcrN)(c2+CcrN)=( 290+ 300.0)×( 300+ 300.0)= 354000.0mm^2",
      " ψN=ψsh×ψeN×AcN/A0cN=0.95×1.000×  354000.0/  360000.0=0.9342",
      " Nct=2.8ψa×ψN√(Fcuk)×hef^(1.5)=2.8× 1.00×0.9342×√( 35.)× 200^(1.5)=     43768.N",
      " 取二者较小值, Nt=min{Nct,Nat}=   39250.N",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土和钢材破坏较小值Nt=39.25kN");
  auto tex = s.typeset("MDC", 1001);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// In a seismic zone a load-bearing connection takes no expansion anchor
// (GB50367-2013 16.1.4, 16.1.5: undercut anchors and special cone-shaped
// adhesive anchors only). One M16 anchor, grade 5.8, As = 157, hef = 150,
// in a C30 member 400 thick, 450 from the left and lower edges, e0 = 0: the
// sleeve expansion anchor (item 5) is refused in intensities 6, 7 and 8
// (before, intensity 8 gave Nct = 24.09 kN with no word on the anchor); it
// is calculated without seismic fortification, and the undercut anchor HDA
// (item 1) is calculated in intensity 8. The shear dialog of 1002 refuses it
// the same way.
TEST(Type1001, ExpansionAnchorRefusedInASeismicZone) {
  const std::string message =
      "抗震设防区承重结构的连接不得采用膨胀型锚栓，应采用后扩底锚栓或特殊倒锥形化学锚栓"
      "(GB50367-2013第16.1.4、16.1.5条) ！";
  struct Case {
    int product, seismic;
    bool refused;
  };
  for (const Case& c : std::vector<Case>{
           {5, 2, true}, {5, 3, true}, {5, 4, true}, {5, 1, false}, {1, 4, false}}) {
    SCOPED_TRACE(std::to_string(c.product) + " " + std::to_string(c.seismic));
    Session s;
    enter(s, {"MA1001E", 450, 450, 150, 400, 0, 0, 0, "157", 3, 6, 2, c.product, 1, c.seismic});
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    if (c.refused) {
      ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
      EXPECT_EQ(r.boxes[0].message, message);
      EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
    } else {
      EXPECT_TRUE(r.boxes.empty()) << r.trace;
      EXPECT_NE(s.file("锚栓受拉抗力计算.OUT").find("Nct="), std::string::npos);
    }
  }

  Session s;
  s.script(
      "open 1002\nset 1029 M1002E\nset 1122 300\nset 1121 300\nset 1123 200\nset 1042 400\n"
      "set 1057 0\nset 1086 100\nset 1089 150\nchoose 1035 3\nchoose 1036 6\nchoose 1037 2\n"
      "choose 1051 5\nchoose 1052 1\nchoose 1053 4\nchoose 1054 1\nset 1119 0\nset 1007 157\n"
      "press 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, message);
}

// A group under eccentric tension carries what the steel of its most loaded
// anchor allows (GB50367-2013 16.2.2 an anchor; appendix F, F.1.2 the
// tensions over a rigid plate): N^a_t = psi_E,t f_ud,t A_s / k_h, k_h the
// share of N that anchor takes. Two M10 HDA anchors of grade 4.8 (f_ud,t =
// 250), A_s = 58, hef = 200 in C40, 300 thick, edges 400 (beyond c_cr,N =
// 300), non-seismic: N^a_t1 = 250 x 58 = 14500 N.
//   A pair at s1 = 200, e0 = 50: y = +-100, Sum y^2 = 20000; 1/2 - 50 x
//   100/20000 = 0.25 >= 0, every anchor in tension (F.1.2-1): k_h = 1/2 +
//   50 x 100/20000 = 0.75, N^a_t = 14500/0.75 = 19333 N, below N^c_t =
//   2.8 x 1.086 x sqrt(40) x 200^1.5 = 54381 N (psi_N = 0.95 x 0.8571 x
//   480000/360000 = 1.0857): 19.33 kN (both anchors at full strength gave
//   29.00 kN, 50 % above what the loaded anchor carries).
//   The same pair at e0 = 150: 1/2 - 150 x 100/20000 < 0, the plate turns
//   about the far anchor (F.1.2-2): l = 100, y'_1 = 200, Sum y'^2 = 200^2 =
//   40000, k_h = (150 + 100) x 200/40000 = 1.25 (= 1/2 + e0/s1 again),
//   N^a_t = 14500/1.25 = 11600 N; N^c_t with psi_e,N = 1/(1 + 300/600) =
//   0.6667: 2.8 x 0.8444 x 6.3246 x 2828.43 = 42297 N: 11.60 kN.
//   Four anchors at s1 = 300, s2 = 150, e0 = 60: the eccentricity has no
//   direction, so it is taken along the smaller spacing s = 150 (the safe
//   side): y = +-75 (two anchors each), Sum y^2 = 4 x 75^2 = 22500, 1/4 -
//   60 x 75/22500 = 0.05 >= 0: k_h = 1/4 + 0.2 = 0.45, N^a_t = 14500/0.45 =
//   32222 N; N^c_t: Ac,N = (300 + 600)(150 + 600) = 675000, psi_N = 0.95 x
//   0.8333 x 675000/360000 = 1.4844, 2.8 x 1.4844 x 6.3246 x 2828.43 =
//   74351 N: 32.22 kN.
TEST(Type1001, EccentricGroupTakesTheSteelOfItsMostLoadedAnchor) {
  struct Case {
    const char* name;
    int e0, s1, s2, count;
    std::vector<std::string> result;
    std::vector<std::string> book;
    const char* status;
  };
  const std::vector<Case> cases = {
      {"A8", 50, 200, 0, 2,
       {" 单锚栓Nat1=ψE×Fudt×As=1.00×250.×   58.0=   14500.N",
        " 锚板刚性, 受力最大锚栓Nh=khN(GB50367-2013附录F), y1=  100.0mm, Σyi^2=   20000.mm^2",
        " 1/n-e0×y1/Σyi^2=1/2-  50×  100.0/   20000.= 0.2500≥0, 锚栓均受拉, 据式(F.1.2-1)",
        " kh=1/n+e0×y1/Σyi^2=1/2+  50×  100.0/   20000.=0.7500",
        " Nat=Nat1/kh=   14500./0.7500=     19333.N", " 取二者较小值, Nt=min{Nct,Nat}=   19333.N"},
       {R"(群锚受偏心拉力，锚栓钢材承载力由受力最大锚栓控制\\[9pt])",
        R"($k_h=\frac{1}{n}+\frac{e_0y_1}{\Sigma y^2_i}=\frac{1}{2}+\frac{  50\times  100.0}{   20000.}=0.7500$\\[9pt])",
        R"($N^a_t=\frac{N^a_{t1}}{k_h}=\frac{   14500.}{0.7500}=   19333.N$\\[9pt])"},
       "混凝土和钢材破坏较小值Nt=19.33kN"},
      {"A8R", 150, 200, 0, 2,
       {" 1/n-e0×y1/Σyi^2=1/2- 150×  100.0/   20000.=-0.2500<0, 锚板绕最外锚栓转动, 据式(F.1.2-2)",
        " l=  100.0mm, y\"1=  200.0mm, Σy\"i^2=   40000.mm^2",
        " kh=(e0+l)y\"1/Σy\"i^2=( 150+  100.0)×  200.0/   40000.=1.2500",
        " Nat=Nat1/kh=   14500./1.2500=     11600.N", " 取二者较小值, Nt=min{Nct,Nat}=   11600.N"},
       {R"($\frac{1}{n}-\frac{e_0y_1}{\Sigma y^2_i}=\frac{1}{2}-\frac{ 150\times  100.0}{   20000.}=-0.2500<0$，锚板绕最外锚栓转动，据式(F.1.2-2)\\[9pt])",
        R"($l=  100.0mm,\ y^,_1=  200.0mm,\ \Sigma (y^,_i)^2=   40000.mm^2$\\[9pt])",
        R"($k_h=\frac{(e_0+l)y^,_1}{\Sigma (y^,_i)^2}=\frac{( 150+  100.0)\times  200.0}{   40000.}=1.2500$\\[9pt])"},
       "混凝土和钢材破坏较小值Nt=11.60kN"},
      {"A4E", 60, 300, 150, 3,
       {" 拉力偏心方向取较小间距方向(偏于安全): s=min{s1,s2}= 150mm",
        " 1/n-e0×y1/Σyi^2=1/4-  60×   75.0/   22500.= 0.0500≥0, 锚栓均受拉, 据式(F.1.2-1)",
        " kh=1/n+e0×y1/Σyi^2=1/4+  60×   75.0/   22500.=0.4500",
        " Nat=Nat1/kh=   14500./0.4500=     32222.N"},
       {R"(拉力偏心方向未定，取较小间距方向(偏于安全)：$s=min\{s_1,s_2\}= 150mm$\\[9pt])"},
       "混凝土和钢材破坏较小值Nt=32.22kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    enter(s, {c.name, 400, 400, 200, 300, c.e0, c.s1, c.s2, "58", 5, 3, 1, 1, c.count, 1});
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file("锚栓受拉抗力计算.OUT"), c.result);
    expect_in_order(s.book(c.name, 1001), c.book);
    EXPECT_EQ(r.statuses().back(), c.status);
  }
  Session s;
  enter(s, {"A8T", 400, 400, 200, 300, 50, 200, 0, "58", 5, 3, 1, 1, 2, 1});
  ASSERT_EQ(s.run().status, 0);
  auto tex = s.typeset("A8T", 1001);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The anchor's area as entered, in every line that states or multiplies it:
// an A_s of 0.03 mm2 (the field takes two decimals) printed "0.0" gave
// 0.75 x 490 x 4 x 0.0 = 0 for the 44 N the line printed. One anchor of
// grade 8.8 (490), intensity 8 (psi_E,t 0.75), e0 = 0:
//   A_s = 0.03: N^a_t = 0.75 x 490 x 1 x 0.03 = 11.025 N, "11.";
//   A_s = 2.58: 0.75 x 490 x 2.58 = 948.15 N, "948." (2.6 gave 955.5).
// psi_N to four significant digits: one anchor 300 mm from the lower edge
// with hef 300 (s_cr,N = 900, c_cr,N = 450, A0 = 810000) and c1 = 2000:
// Ac,N = 900 x (300 + 450) = 675000, psi_N = 0.95 x 675000/810000 = 0.7917
// (three places, "0.792").
TEST(Type1001, AreaAndFactorsPrintedToTheDigitsTheirLinesNeed) {
  struct Case {
    const char* name;
    const char* As;
    std::vector<std::string> result;
  };
  for (const Case& c : std::vector<Case>{
           {"AS003", "0.03",
            {" 单锚栓, 有效锚固深度hef= 300mm, As=   0.03mm^2",
             " ψN=ψsh×ψeN×AcN/A0cN=0.95×1.000×  675000.0/  810000.0=0.7917",
             " Nat=ψE×Fudt×n×As=0.75×490.×1×    0.03=        11.N"}},
           {"AS258", "2.58", {" 单锚栓, 有效锚固深度hef= 300mm, As=   2.58mm^2",
                              " Nat=ψE×Fudt×n×As=0.75×490.×1×    2.58=       948.N"}}}) {
    SCOPED_TRACE(c.name);
    Session s;
    enter(s, {c.name, 2000, 300, 300, 450, 0, 0, 0, c.As, 3, 7, 4, 1, 1, 4});
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file("锚栓受拉抗力计算.OUT"), c.result);
  }
}

// The cone-area line names what it substitutes. A6: one M20 FHB anchor
// (adhesive, psi_b 0.85), grade 6.8, As 245, hef 170 (s_cr,N = 510, c_cr,N =
// 255), C30, 260 thick, left edge 300 (far), lower edge 200 (near),
// intensity 7: GB50367 (16.3.5-2) for the lower edge,
//   Ac,N = s_cr,N (c2 + 0.5 s_cr,N) = 510 x (200 + 255) = 232050 mm2
// (the result file named 0.5 x CcrN, which would be 510 x 327.5 = 167025).
TEST(Type1001, ConeAreaLineNamesWhatItSubstitutes) {
  Session s;
  enter(s, {"A6", 300, 200, 170, 260, 0, 0, 0, "245", 3, 7, 3, 4, 1, 3});
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("锚栓受拉抗力计算.OUT"),
                  {" AcN=ScrN(c2+0.5×ScrN)= 510.0×( 200+0.5× 510.0)= 232050.0mm^2"});
  expect_in_order(s.book("A6", 1001),
                  {R"($A_{c,N}=s_{cr,N}(c_2+0.5s_{cr,N})= 510.0\times( 200+0.5\times 510.0)=   232050.mm^2$\\[9pt])"});
}
