// Types 1103 and 1104 end to end: beam shear strengthened with prestressed
// high-strength wire-rope hoops (P-SWR, JGJ/T325-2014 4.3), design of the
// rope spacing and check of a given spacing through dialog 125. Values
// worked out by hand; books typeset.
//
// Design values: C30 fc 14.3, ft 1.43; HPB300 stirrups fyv 270, 8 mm legs
// 50.3 mm2; rope frk 1650, fr = 1650/1.47 = 1122.4; rope of 4.5 mm
// Ar1 = 12.08 mm2, a hoop of two legs Ar = 24.16 mm2.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Beam {
  int b = 250, h = 600, a = 35, t = 0, hr = 600, legs = 2;
  double VB = 350;
  bool frame = false, point = false, closed = true;
  int distance = 0;
};

Outcome calculate(Session& s, int code, const Beam& x) {
  s.open(code);
  s.set(1029, "L113").set(1042, x.b).set(1059, x.h).set(1057, x.a).set(1090, x.t);
  s.choose(1054, 3).set(1086, x.legs).choose(1074, 12);  // 2 x 8 mm at 200
  s.choose(1035, 14).choose(1036, 2);                // C30, HPB300
  s.choose(1037, 2).choose(1040, 2).set(1119, x.hr);  // 1650, 4.5 mm
  s.set(1007, x.VB).check(1103, x.frame).check(1060, x.point).set(1089, x.distance);
  s.script(std::string("radio ") + (x.closed ? "1110" : "1111") + "\n");
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name, int code) {
  auto tex = s.typeset(name, code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 1103, general load, closed hoops over the whole height, an ordinary member:
// 250 x 600, a 35 (h0 565), V 350 kN.
//   [V] = 0.25 x 14.3 x 250 x 565 = 504.97 kN >= V
//   Vb0 = 0.7 x 1.43 x 250 x 565 + 270 x 100.6 x 565 / 200 = 141391 + 76733
//       = 218.12 kN; Vbr = 350 - 218.12 = 131.88 kN
//   psi_v1 = 0.95 (closed, lambda 3), psi_v2 = 0.40
//   sr = 0.95 x 0.40 x 1122.4 x 24.16 x 600 / 131876 = 46.9 mm
TEST(Type1103, GeneralLoadClosedHoops) {
  Session s;
  Outcome r = calculate(s, 1103, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("PSWR梁斜截面设计.OUT");
  expect_in_order(result, {
      " b= 250; h=  600; a= 35; hrw=    0; 箍筋直径= 8 mm",
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa;剪力设计值V=   350.00 kN",
      " 钢丝绳标准抗拉强度：Frk=1650,设计值Fr=1122.4MPa",
      " 钢丝绳直径：d= 4.5mm, 截面积Ar1=  12.08mm^2",
      " 钢丝绳箍筋形式：封闭形",
      " 非抗震设计",
      " hw/b=  565/ 250=   2.26",
      " [V]=0.25βc0×Fc0×b×h0=0.25×1.00×14.3× 250× 565=      504.97kN",
      " Vbr=V-Vb0=   350.00-   218.12=   131.88kN",
      " 查JGJ325-2014表4,3,3得ψv1=0.95;ψv2=0.40",
      " Sr=(ψv1×ψv2×Fr×Ar×Hr)/Vbr=(0.95×0.40×1122.4× 24.16× 600)/  131876.=  46.9mm",
      " 满足剪压比要求！V≤[V]=    505.0kN; 预应力高强钢丝绳间距Sr=  46.9mm",
  });
  EXPECT_EQ(r.statuses().back(), "V≤[V]=505.0kN;预应力高强钢丝绳间距Sr=46.9mm");
  expect_in_order(s.book("L113", 1103), {
      R"({预应力高强钢丝绳加固(PSWR)受弯构件斜截面设计                          }\\)",
      R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=1650MPa$\\)",
      R"(\>钢丝绳直径：\ $d= 4.5mm$,\ 截面积$A_{r1}=  12.08mm^2$\\)",
      R"(\>钢丝绳箍筋形式：封闭形\\)",
      // every strength the lines substitute is stated: ft of C30 in Vb0's 0.7 ft b h0
      R"(\hspace{3.5em}原混凝土抗拉强度$f_t=1.43MPa$\\)",
      R"(\hspace{3.5em}高强钢丝绳抗拉强度设计值$f_r=f_{rk}/1.47=1122.4MPa$\\)",
      R"($[V]\geq V$满足截面限制条件！\\[9pt])",
      R"(查JGJ325-2014表4.3.3得：$\psi_{v1}=0.95$,\ 普通构件$\psi_{v2}=0.40$\\[9pt])",
      R"($=\frac{0.95\times0.40\times1122.4\times 24.16\times 600}{    131876.}=  46.9mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L113", 1103);
}

// 1103 with V above the section limit: [V] = 504.97 kN < 600 kN.
TEST(Type1103, SectionTooSmall) {
  Session s;
  Beam x;
  x.VB = 600;
  Outcome r = calculate(s, 1103, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁斜截面设计.OUT");
  EXPECT_EQ(lines_of(result).back(), "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    505.0 kN");
  EXPECT_EQ(r.statuses().back(), "剪力不满足截面限制条件！[V]=505.0 kN");
  expect_typesets(s, "L113", 1103);
}

// 1103 that the existing beam carries: Vbr = 200 - 218.12 <= 0.
TEST(Type1103, NoStrengtheningNeeded) {
  Session s;
  Beam x;
  x.VB = 200;
  Outcome r = calculate(s, 1103, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁斜截面设计.OUT");
  EXPECT_EQ(lines_of(result).back(), " 原梁受剪承载力足够，不需要加固");
  EXPECT_EQ(r.statuses().back(), "原梁受剪承载力足够，不需要加固");
  expect_typesets(s, "L113", 1103);
}

// 1103 where the existing beam carries nearly all of V: the formula's
// spacing is far beyond what hoops may be apart, and the answer is held to
// the largest stirrup spacing of the beam, which 1104 then accepts.
//   V 220 kN: Vbr = 220 - 218.12 = 1.88 kN
//   sr = 0.95 x 0.40 x 1122.45 x 24.16 x 600 / 1876.1 = 3295.6 mm
//   0.7 ft b h0 = 0.7 x 1.43 x 250 x 565 = 141.39 kN < V, h = 600 in
//   500..800: smax = 250 mm (GB50010-2010 table 9.2.9), sr = 250 mm
//   1104 at 250: Vbr = 0.95 x 0.40 x 1122.45 x 24.16 x 600 / 250 = 24.732 kN,
//   Vu = 218.124 + 24.732 = 242.86 kN >= 220
TEST(Type1103, SpacingHeldToTheBeamsLargestStirrupSpacing) {
  Session s;
  Beam x;
  x.VB = 220;
  Outcome r = calculate(s, 1103, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁斜截面设计.OUT"), {
      " Vbr=V-Vb0=   220.00-   218.12=     1.88kN",
      " Sr=(ψv1×ψv2×Fr×Ar×Hr)/Vbr=(0.95×0.40×1122.4× 24.16× 600)/    1876.=3295.6mm",
      " Sr>Smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=   141.39kN), 取Sr= 250.0mm",
      " 满足剪压比要求！V≤[V]=    505.0kN; 预应力高强钢丝绳间距Sr= 250.0mm",
  });
  EXPECT_EQ(r.statuses().back(), "V≤[V]=505.0kN;预应力高强钢丝绳间距Sr=250.0mm");
  expect_typesets(s, "L113", 1103);

  Session c;
  x.VB = 250.0;  // 1104: the spacing in mm
  Outcome k = calculate(c, 1104, x);
  ASSERT_EQ(k.status, 0) << k.trace;
  EXPECT_EQ(k.statuses().back(), "Vu=min([V],Vb0+Vbr)=242.86kN");
}

// 1104, concentrated load at 1130 mm (lambda = 2.0), hoops of another form
// laid over 450 mm of a frame beam, sr = 100 mm.
//   psi_v1 = 0.5 + 0.3 x 0.5/1.5 = 0.60; psi_v2 = 0.25
//   Vbr = 0.60 x 0.25 x 1122.4 x 24.16 x 450 / 100 = 18.30 kN
//   Vb0 = 1.75/3 x 1.43 x 250 x 565 + 76733 = 117826 + 76733 = 194.56 kN
//   Vu = 212.86 kN < [V] = 504.97 kN
TEST(Type1104, ConcentratedLoadOtherHoopsOnAFrameBeam) {
  Session s;
  Beam x;
  x.VB = 100, x.frame = true, x.point = true, x.distance = 1130, x.closed = false, x.hr = 450;
  Outcome r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("PSWR梁斜截面复核.OUT");
  expect_in_order(result, {
      " b= 250; h=  600; a= 35; hrw=  150; 箍筋直径= 8 mm",
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa; Sr= 100.0 mm",
      "钢丝绳箍筋形式：其他形, 钢丝绳布置高度：hr= 450mm",
      " 查JGJ325-2014表4,3,3得ψv1=0.60;ψv2=0.25",
      // (Ar = 2 x 12.08 = 24.16 stated before the one-line formula takes it)
      " Ar=2Ar1=2×  12.08= 24.16mm^2; Hr= 450mm",
      " Vbr=ψv1×ψv2×Fr×Ar×Hr/Sr=0.60×0.25×1122.4× 24.16× 450/ 100.0=  18.30kN",
      " Vu=Vb0+Vbr=  194.56+   18.30=  212.86kN",
      " Vu取[V]和Vb0+Vbr的较小值, Vu=  212.86kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=212.86kN");
  expect_in_order(s.book("L113", 1104), {
      R"({预应力高强钢丝绳加固(PSWR)受弯构件斜截面复核                          }\\)",
      R"(\hspace{4em}\=\ 集中力为主,\ $a= 1130mm,\ s_r=100.000mm$\\)",
      R"(\>此构件是框架梁或悬臂构件\\)",
      R"(查JGJ325-2014表4.3.3得：$\psi_{v1}=0.60$,\ 框架或悬挑构件$\psi_{v2}=0.25$\\[9pt])",
      R"($0.60\times0.25\times1122.4\times 24.16\times 450/ 100.0=   18.30kN$\\[9pt])",
  });
  expect_typesets(s, "L113", 1104);
}

// The same beam with sr = 5.12 mm (the field takes two places; ropes of
// 4.5 mm, so no closer than their diameter): the spacing printed as typed
// in Vbr's line.
//   Vbr = 0.60 x 0.25 x 1122.45 x 24.16 x 450 / 5.12 = 1830494 / 5.12
//       = 357.52 kN (shown "5.1" the line's numbers would give 358.9, 0.4 %
//       off).
TEST(Type1104, SpacingOfTwoPlacesPrintsThem) {
  Session s;
  Beam x;
  x.VB = 5.12, x.frame = true, x.point = true, x.distance = 1130, x.closed = false, x.hr = 450;
  Outcome r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁斜截面复核.OUT"), {
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa; Sr=   5.12 mm",
      " Vbr=ψv1×ψv2×Fr×Ar×Hr/Sr=0.60×0.25×1122.4× 24.16× 450/   5.12= 357.52kN",
  });
}

// Ropes closer than their diameter cannot be laid: the check refuses a
// spacing below the rope's 4.5 mm at "计算" (4.49 refused, 4.50 taken),
// and the design stops where its spacing comes out below it.
//   1103, V 3000 kN on the 250 x 600 beam: [V] = 504.97 kN < V refuses the
//   section first, so the beam is 2000 wide: [V] = 0.25 x 14.3 x 2000 x 565
//   = 4039.75 kN >= V; Vb0 = 0.7 x 1.43 x 2000 x 565 + 76733 = 1131130 +
//   76733 = 1207.86 kN; Vbr = 3000 - 1207.86 = 1792.14 kN;
//   sr = 0.95 x 0.40 x 1122.45 x 24.16 x 600 / 1792137 = 6182993 / 1792137
//      = 3.450 mm, printed 3.5, < 4.5.
TEST(Type1104, RopesCloserThanTheirDiameterAreRefused) {
  for (const char* spacing : {"4.49", "4.50"}) {
    Session s;
    Beam x;
    x.VB = std::stod(spacing);
    Outcome r = calculate(s, 1104, x);
    bool named = false;
    for (const auto& b : r.boxes) named |= b.message == "钢丝绳间距Sr不能小于钢丝绳直径d！";
    EXPECT_EQ(named, std::string(spacing) == "4.49") << r.trace;
  }
  Session s;
  Beam x;
  x.b = 2000, x.VB = 3000;
  Outcome r = calculate(s, 1103, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string why = "钢丝绳间距Sr=3.5mm<钢丝绳直径d=4.5mm，不能按此加固！";
  const std::string result = s.file("PSWR梁斜截面设计.OUT");
  EXPECT_EQ(lines_of(result).back(), " " + why) << result;
  EXPECT_EQ(r.statuses().back(), why);
  expect_typesets(s, "L113", 1103);
}

// 1104 with a very small spacing: Vb0 + Vbr above [V], Vu = [V].
//   General load, closed hoops (psi_v1 0.95, psi_v2 0.40), sr = 5 mm:
//   Vbr = 0.95 x 0.40 x 1122.4 x 24.16 x 600 / 5 = 1236.60 kN; Vu = [V] = 504.97 kN
TEST(Type1104, CapacityHeldToTheSectionLimit) {
  Session s;
  Beam x;
  x.VB = 5;
  Outcome r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁斜截面复核.OUT");
  expect_in_order(result, {
      " Vu>[V]=  504.97kN, 取Vu=[V]",
      " Vu取[V]和Vb0+Vbr的较小值, Vu=  504.97kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=504.97kN");
  // A check has no V: its book compares none with [V] (hw/b = 565/250 of
  // the beam's own width b), and holds Vu to [V] instead.
  const std::string book = s.book("L113", 1104);
  expect_in_order(book, {
      R"(\hspace{3.5em}原混凝土抗拉强度$f_t=1.43MPa$\\)",
      R"($h_w/b=  565/ 250=  2.26\leq4$\\[9pt])",
      R"($[V]=0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times14.3\times 250\times 565=      504.97kN$\\[9pt])",
      R"($V_u$取$[V]$和$V_{b0}+V_{br}$的较小值,\ $V_u=  504.97kN$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"([V]\geq V)"), std::string::npos);
  expect_typesets(s, "L113", 1104);
}

// The rope hoops keep the beam's largest stirrup spacing in the check as the
// design holds them to it (GB50010-2010 table 9.2.9, h 600: 350 where V <=
// 0.7 ft b h0, 250 above it); the check has no load, so it judges both rows
// and names the load between them. General load, closed hoops (psi_v1 0.95,
// psi_v2 0.40):
//   Vb0 = 0.7 x 1.43 x 250 x 565 + 270 x 100.6 x 565/200 = 141391 + 76733 = 218.12 kN
//   Sr 300: Vbr = 0.95 x 0.40 x 1122.4 x 24.16 x 600/300 = 20.61 kN; Vu = 238.73 kN < [V];
//     250 < 300 <= 350: kept where V <= 141.39 kN, broken above it (Vu > 141.39);
//   Sr 400: Vbr = 15.46 kN, Vu = 233.58 kN; 400 > 350: broken under any load;
//   Sr 250: both rows kept (Vbr = 24.73 kN, Vu = 242.86 kN) and nothing is said.
TEST(Type1104, SpacingBeyondTheLargestStirrupSpacingIsSaid) {
  Session s;
  Beam x;
  x.VB = 300;
  Outcome r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁斜截面复核.OUT"), {
      " Vu=Vb0+Vbr=  218.12+   20.61=  238.73kN",
      " Sr= 300.0mm≤Smax=350mm(GB50010-2010表9.2.9构造要求, h= 600mm, V≤0.7ftbh0=141.39kN时), "
      "V>141.39kN时Smax=250mm, 不满足构造要求",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=238.73kN, V>141.39kN时Sr>Smax=250mm, 不满足构造要求");
  expect_in_order(s.book("L113", 1104), {
      R"($s_r= 300.0mm\leq s_{max}=350mm$(GB50010-2010表9.2.9构造要求,\ $h= 600mm,\ V\leq0.7f_tbh_0=141.39kN$时),\ $V>141.39kN$时$s_{max}=250mm$,\ 不满足构造要求\\[9pt])",
  });
  expect_typesets(s, "L113", 1104);

  x.VB = 400;
  r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁斜截面复核.OUT"),
                  {" Sr= 400.0mm>Smax=350mm(GB50010-2010表9.2.9构造要求, h= 600mm), 不满足构造要求"});
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=233.58kN, 但钢丝绳间距Sr>Smax=350mm, 不满足构造要求");

  x.VB = 250;
  r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=242.86kN");
  EXPECT_EQ(s.file("PSWR梁斜截面复核.OUT").find("构造要求"), std::string::npos);
}

// A beam without stirrups (0 legs; the dialog asks and calculates) deeper
// than h0 = 800: the ropes add to the existing beam's capacity, its concrete
// alone by GB50010-2010 (6.3.3) with beta_h (once 0.7 ft b h0 without it, as
// (6.3.4) takes a beam with stirrups: 366.62 kN, above the 1103 V below,
// which left the ropes 13.4 kN).
// 250 x 1500, a 35 (h0 1465), C30 (ft 1.43), closed hoops over hr = 1500:
//   [V]: hw/b = 1465/250 = 5.86, 0.025 x (14 - 5.86) = 0.2035,
//     0.2035 x 14.3 x 250 x 1465 = 1065.81 kN
//   beta_h = (800/1465)^(1/4) = 0.85963
// 1103, general load, V 380 kN:
//   Vb0 = 0.7 x 0.85963 x 1.43 x 250 x 1465 = 315 155 N = 315.16 kN
//   Vbr = 380 - 315.16 = 64.84 kN (64 845 N)
//   sr = 0.95 x 0.40 x 1122.45 x 24.16 x 1500 / 64 845 = 15 457 469 / 64 845
//      = 238.4 mm; h 1500 > 800 and V > 0.7 ft b h0 = 366.62 kN: smax 300,
//      238.4 stands.
// 1104, load at a = 4395 (lambda = 4395/1465 = 3.00), sr 200:
//   Vb0 = 1.75/(3 + 1) x 0.85963 x 1.43 x 250 x 1465 = 196 972 N = 196.97 kN
//   (without beta_h 229.14 kN)
//   psi_v1 = 0.95 (closed, lambda 3): Vbr = 15 457 469 / 200 = 77.29 kN
//   Vu = 196.97 + 77.29 = 274.26 kN < [V]
TEST(Type1103, BeamWithoutStirrupsTakesBetaH) {
  Session s;
  Beam x;
  x.h = 1500, x.hr = 1500, x.legs = 0, x.VB = 380;
  Outcome r = calculate(s, 1103, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁斜截面设计.OUT"), {
      " [V]=0.2035βc0×Fc0×b×h0=0.2035×1.00×14.3× 250×1465=     1065.81kN",
      " 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=0.860",
      " Vc=0.7×βh×Ft×b×h0=  315.2; Vs=   0.00 kN",
      " Vb0=Vc+Fyv×Asv×h0/s=      315.16+270.×   0.0×1465/ 200=      315.16kN",
      " Vbr=V-Vb0=   380.00-   315.16=    64.84kN",
      " Sr=(ψv1×ψv2×Fr×Ar×Hr)/Vbr=(0.95×0.40×1122.4× 24.16×1500)/   64845.= 238.4mm",
      " 满足剪压比要求！V≤[V]=   1065.8kN; 预应力高强钢丝绳间距Sr= 238.4mm",
  });
  expect_in_order(s.book("L113", 1103), {
      R"(原梁无箍筋,\ 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数$\beta_h$\\[9pt])",
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1465})^{1/4}=0.860$\\[9pt])",
      R"($V_c=0.7\beta_hf_tbh_0=0.7\times0.860\times1.43\times 250\times 1465= 315.16kN$\\[9pt])",
  });
  expect_typesets(s, "L113", 1103);

  x.VB = 200, x.point = true, x.distance = 4395;
  r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁斜截面复核.OUT"), {
      " λ=   3.00; Vc=  197.0 kN",
      " Vb0=Vc+Fyv×Asv×h0/s=      196.97+270.×   0.0×1465/ 200=      196.97kN",
      " Vu=Vb0+Vbr=  196.97+   77.29=  274.26kN",
  });
  expect_in_order(s.book("L113", 1104), {
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1465})^{1/4}=0.860$\\[9pt])",
      R"($V_c=\frac{1.75}{\lambda+1.0}\beta_hf_tbh_0=\frac{1.75}{3.00+1}\times0.860\times1.43\times 250\times1465= 196.97kN$\\[9pt])",
  });
  expect_typesets(s, "L113", 1104);
}

// A beam of metres, 9999 x 8983 (a 35, h0 8948), the ropes over its whole
// height at Sr 10 mm: the check gives the capacity in full, as the design
// takes such a beam, where it stopped at the 99999.99 kN its records print.
//   Vb0 = 0.7 x 1.43 x 9999 x 8948 + 270 x 100.6 x 8948 / 200
//       = 89560.52 + 1215.23 = 90775.73 kN
//   Vbr = 0.95 x 0.40 x 1122.45 x 24.16 x 8983 / 10 = 9256.965 kN (9256.96 in
//       the single precision it is worked in)
//   Vu = 90775.73 + 9256.965 = 100032.70 kN < [V] = 0.25 x 14.3 x 9999 x 8948
//      = 319859.00 kN
TEST(Type1104, CapacityOfABeamOfMetresInFull) {
  Session s;
  Beam x;
  x.b = 9999, x.h = 8983, x.hr = 8983, x.VB = 10;
  Outcome r = calculate(s, 1104, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁斜截面复核.OUT");
  expect_in_order(result, {
      " Vu=Vb0+Vbr=90775.73+ 9256.96=100032.70kN",
      " Vu取[V]和Vb0+Vbr的较小值, Vu=100032.70kN",
  });
  EXPECT_EQ(result.find("超出输出范围"), std::string::npos) << result;
  expect_typesets(s, "L113", 1104);
}
