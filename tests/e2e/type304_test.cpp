// Type 304 end to end: the shear check of a beam strengthened by an unbonded
// prestressed sagging tie. Each case enters the beam into dialog 148 as a
// user would, presses "计算", and compares the result file, the status line
// and the key lines of the book with values worked out by hand; every book is
// typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C25 fc 11.9, ft 1.27;
// C30 fc 14.3, ft 1.43; stirrups HPB235 fyv 210, HPB300 fyv 270; one leg of
// 6.5 mm 33.2 mm2, of 8 mm 50.3 mm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PC加固梁受剪复核.OUT";

struct Beam {
  std::string name = "L304";
  int b = 250, h = 600, a = 40, bf = 0, hf = 0;
  int concrete_item = 14, stirrup_item = 2;  // C30, HPB300
  int legs = 2, diameter_item = 3, spacing_item = 12;  // 2 legs of 8 mm at 200
  bool point_load = false;
  int load_distance = 1000;
  int tendon_item = 8;  // 钢绞线1860 (stored 1866)
  double level = 0.65, Ap = 280.0;
  int ap = 50, ab = 400, L = 1000;
};

void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1057, x.b).set(1121, x.h).set(1042, x.a).set(1059, x.bf).set(1122, x.hf);
  s.choose(1035, x.concrete_item).choose(1036, x.stirrup_item);
  s.set(1090, x.legs).choose(1039, x.diameter_item).choose(1052, x.spacing_item);
  s.check(1060, x.point_load).set(1120, x.load_distance);
  s.choose(1037, x.tendon_item).set(1021, x.level).set(1089, x.ap).set(1023, x.Ap);
  s.set(1086, x.ab).set(1119, x.L);
}

Outcome calculate(Session& s, const Beam& x) {
  s.open(304);
  enter(s, x);
  s.calculate();
  return s.run();
}

}  // namespace

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 304);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// General load. 250 x 600, a = 40 (h0 = 560), C30, 2 legs of 8 mm HPB300 at
// 200; strand 1860 (f_ptk 1860) at the level 0.65, Ap = 280, ap = 50,
// a_b = 400, L = 1000.
//   [V] = 0.25 x 1.0 x 14.3 x 250 x 560 = 500500 N (hw/b = 560/250 = 2.24)
//   Vb0 = 0.7 x 1.43 x 250 x 560 + 270 x 100.6 x 560 / 200
//       = 140140 + 76053.6 = 216193.6 N
//   sigma_con = 0.65 x 1860 = 1209.0; sigma_l = 0.05 x 1209 = 60.45;
//   sigma_p = 1148.55 N/mm2
//   hp = 400 + 50 = 450; alpha = arctan(450/1000) = 0.4229 rad = 24.2 deg,
//   sin = 0.45 / sqrt(1.2025) = 0.41036
//   Vbp = 0.8 x 1148.55 x 280 x 0.41036 = 105577 N
//   Vu = 216194 + 105577 = 321770 N < [V]
TEST(Type304, GeneralLoadTieAddsItsVerticalComponent) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 钢绞线1860MPa, 设计值Fpy=1320.MPa",
      " 非抗震设计",
      " 1、计算原梁受剪承载力",
      " Vb0=Vc+Fyv×Asv×h0/s=      140.14+270.× 100.6× 560./ 200=      216.19kN",
      " 2、复核加固梁承载力（根据GB50367-2013式(7.2.4)）",
      " 预应力筋应力值σp=σcon-σl=1209.0- 60.45=1148.6N/mm^2",
      " 预应力筋倾斜段高度差hp=ab+ap= 400+(    50)= 450mm",
      " 支座区段预应力筋与梁纵向轴线的夹角α=arctan(hp/L)= 24.2度",
      " Vbp=0.8×σp×Ap×sin(α)=0.8× 1148.6×  280.0×sin(  24.23°)=   105577.N",
      " 加固后，梁总的受剪承载力Vu=Vb0+Vbp=   216194.+   105577.=   321770.N",
  });
  EXPECT_EQ(lines_of(result).back(), " 加固后，梁总的受剪承载力Vu=Vb0+Vbp=   216194.+   105577.=   321770.N");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Vb0=216.19kN,[V]=500.50kN,加固后Vu=321.77kN");

  const std::string book = s.book("L304", 304);
  expect_in_order(book, {
      R"({下撑式拉杆预应力加固梁受剪承载力复核                                  }\\)",
      R"(\>箍筋肢数Jz=   2,\ 箍筋直径d= 8mm,\ 间距s=200mm\\)",
      R"(\>一般受弯构件\\)",
      R"(钢绞线1860MPa,\ 设计值$f_{py}=1320.MPa$\\)",
      R"(\>预应力钢筋截面面积：\ $A_p=  280.0mm^2$\\)",
      R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}= 1320.N/mm^2$\\)",
      R"(预应力筋张拉控制应力$\sigma_{con}=0.65f_{ptk}=0.65\times1860=1209.0N/mm^2$\\[9pt])",
      R"(预应力松弛损失：$\sigma_l=\sigma_{l4}=0.05\sigma_{con}=0.05\times1209.0= 60.45N/mm^2$\\[9pt])",
      R"(预应力筋应力值$\sigma_p=\sigma_{pe}=\sigma_{con}-\sigma_l=1148.6N/mm^2$\\[9pt])",
      R"($\alpha=\arctan(\frac{h_p}{L})=\arctan(\frac{ 450}{ 1000})=  0.42$弧度$= 24.2^\circ$\\[9pt])",
      R"($V_{bp}=0.8\sigma_pA_p\sin\alpha=0.8\times 1148.6\times  280.0\times\sin  24.23^\circ=   105577.N$\\[9pt])",
      R"($V_{u}=V_{b0}+V_{bp}=   216194.+   105577.=   321770.N$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L304");
}

// An independent beam under a point load 1000 mm from the support, the
// stirrups of 6.5 mm, a tie of HRB400 bars; the section limit governs.
// 200 x 500, a = 40 (h0 = 460), C25, 2 legs of 6.5 mm HPB235 at 200; level
// 0.5, Ap = 5000, ap = 100, a_b = 300, L = 1000 (the tie inclined as far
// as the load: every section of the shear span gets its vertical component).
//   [V] = 0.25 x 1.0 x 11.9 x 200 x 460 = 273700 N (hw/b = 2.30)
//   lambda = 1000 / 460 = 2.174; Vc = 1.75/3.174 x 1.27 x 200 x 460 = 64422 N
//   Vs = 210 x 66.4 x 460 / 200 = 32071 N; Vb0 = 96494 N
//   sigma_con = 0.5 x 400 = 200; sigma_p = 200 - 10 = 190 N/mm2
//   hp = 300 + 100 = 400: alpha = arctan(400/1000) = 21.8 deg
//   Vbp = 0.8 x 190 x 5000 x 0.37139 = 282257 N
//   Vb0 + Vbp = 378751 N > [V]: Vu = 273700 N, held there (取)
TEST(Type304, PointLoadOnAnIndependentBeamHeldToTheSectionLimit) {
  Session s;
  Beam x;
  x.b = 200, x.h = 500, x.concrete_item = 13, x.stirrup_item = 1, x.diameter_item = 2;
  x.point_load = true, x.load_distance = 1000;
  x.tendon_item = 1, x.level = 0.5, x.Ap = 5000.0, x.ap = 100, x.ab = 300, x.L = 1000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " HRB钢筋400MPa, 设计值Fpy= 360.MPa",
      " 预应力筋应力值σp=σcon-σl= 200.0- 10.00= 190.0N/mm^2",
      " 支座区段预应力筋与梁纵向轴线的夹角α=arctan(hp/L)= 21.8度",
      " Vbp=0.8×σp×Ap×sin(α)=0.8×  190.0× 5000.0×sin(  21.80°)=   282257.N",
      " 加固后，梁总的受剪承载力不能超过截面限制值，取Vu=[V]=   273700.N",
  });
  EXPECT_EQ(r.statuses().back(), "Vb0=96.49kN,[V]=273.70kN,加固后Vu=273.70kN");
  const std::string book = s.book("L304", 304);
  expect_in_order(book, {
      R"(\>箍筋肢数Jz=   2,\ 箍筋直径d=6.5mm,\ 间距s=200mm\\)",
      R"(\>集中荷载作用下的独立梁\\)",
      R"(\>集中荷载作用点至支座的距离$L_{ds}= 1000mm$\\)",
      // (the shear span under its stated name: a is the cover, 40)
      R"($\lambda=\frac{L_{ds}}{h_0}=\frac{ 1000}{ 460.}=  2.17$\\[9pt])",
      // (the limit held in place of the sum, said with 取)
      R"(加固后，梁总的受剪承载力不能超过截面限制值，取$V_u=[V]=   273700.N$\\[9pt])",
  });
  expect_typesets(s, "L304");
}

// A tie anchored at the height of its mid-span part (a_b = -ap) has no
// inclination and adds nothing.
TEST(Type304, LevelTieAddsNoShear) {
  Session s;
  Beam x;
  x.ap = -100, x.ab = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Vbp=0.8×σp×Ap×sin(α)=0.8× 1148.6×  280.0×sin(   0.0°)=        0.N",
      " 加固后，梁总的受剪承载力Vu=Vb0+Vbp=   216194.+        0.=   216194.N",
  });
}

// "查看简报" after a calculation shows the result file; before any, the two
// messages name the missing file.
TEST(Type304, ViewShowsTheResultFile) {
  Session s;
  s.view(304);
  Outcome before = s.run();
  ASSERT_EQ(before.boxes.size(), 2u) << before.trace;
  EXPECT_EQ(before.boxes[1].message, "还没计算？工作路径中找不到报告：PC加固梁受剪复核.out！");
  calculate(s, Beam{});
  s.view(304).close_view();
  Outcome after = s.run();
  EXPECT_EQ(after.status, 0) << after.trace;
  EXPECT_TRUE(after.boxes.empty()) << after.trace;
}

// What the lines substitute is stated before them (the beam of the first
// case: 250 x 600, a 40, 2 legs of 8 mm HPB300 at 200, strand 1860 at 0.65):
// h0 = 600 - 40 = 560; A_sv = 2 x 50.3 = 100.6 mm2; beta_c = 1.00 (C30);
// f_ptk = 1860 before sigma_con = 0.65 x 1860 = 1209.0 N/mm2; in the result
// file sigma_con and sigma_l = 0.05 x 1209.0 = 60.45 before sigma_p, a_b 400
// and a_p 50 before h_p.
TEST(Type304, LinesStateWhatTheySubstitute) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L304", 304), {
      R"(\>截面有效高度：\ $h_0=h-a= 560mm$,\ 箍筋截面面积$A_{sv}=  100.6mm^2$,\ $s=200mm$\\)",
      R"(\hspace{2em}4、混凝土强度影响系数$\beta_c=1.00$,\ 预应力筋强度标准值$f_{ptk}=1860N/mm^2$\\)",
      R"(预应力筋张拉控制应力$\sigma_{con}=0.65f_{ptk}=0.65\times1860=1209.0N/mm^2$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " h0= 560mm; Fyv=270.MPa; Asv=  100.6mm^2; s=200mm; ab= 400mm; ap=    50mm",
      " 预应力筋张拉控制应力σcon=1209.0N/mm^2; 预应力松弛损失σl=σl4=0.05σcon= 60.45N/mm^2",
      " 预应力筋应力值σp=σcon-σl=1209.0- 60.45=1148.6N/mm^2",
  });
}
