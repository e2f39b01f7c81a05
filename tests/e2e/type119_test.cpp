// Type 119 end to end: a rectangular beam thickened by a concrete layer on its
// compression face, its flexural capacity (limit depth by GB50010-2010
// 6.2.7-1) and the shear capacity of the composite section (H.0.4-1), dialog
// 156. Each case enters the beam, presses "计算" and compares the result
// file, the status line and key book lines with values worked out by hand;
// every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C20 fc 9.6, ft 1.10; C30
// fc 14.3; HRB335 fy 300, Es 2.0e5; HRB400 fy 360; HPB300 stirrups fyv 270,
// one leg of 8 mm 50.3 mm2.
#include <gtest/gtest.h>

#include <string>

#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::beams;

namespace {

const char* const kResult = "梁受压区增大复核.OUT";

struct Beam {
  int b = 200, h1 = 400, d = 120, a = 40, ap = 0;
  int c0 = 20, cs = 30, s0 = 335, sv = 300, ss = 400;
  int dia_item = 3, legs = 2, spacing_item = 12;  // 8 mm, 2 legs, 200 mm
  double As0 = 1256, As1 = 0;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(119);
  s.set(1029, "L4").set(1042, x.b).set(1057, x.h1).set(1059, x.d).set(1086, x.a);
  s.set(1089, x.ap);
  s.choose(1035, c13_item(x.c0)).choose(1036, bar_item(x.s0)).choose(1037, bar_item(x.sv));
  s.choose(1040, c20_item(x.cs)).choose(1051, bar_item(x.ss));
  s.set(1007, x.As0).set(1015, x.As1);
  s.choose(1054, x.dia_item).set(1119, x.legs).choose(1074, x.spacing_item);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L4", 119);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 200 x 400 with a 120 mm layer (h 520, a 40, h0 480), C20 existing, C30 new,
// 1256 mm2 HRB335, no new bars; stirrups 2 x 8 mm HPB300 at 200.
//   xi_b = 0.8 / (1 + 300 / 660) = 0.550; xi_b h0 = 264.0
//   x = 300 x 1256 / (0.9 x 14.3 x 200) = 376800 / 2574 = 146.4 <= 264
//   d = 120 < 1.25 x = 183 and (9.6 + 12.87) / 2 = 11.235 < 12.87: fc = 11.235
//   x = 376800 / (11.235 x 200) = 167.7 <= 264
//   Mu = 376800 x (480 - 83.85) = 149.27e6 N*mm
//   [V] = 0.25 x 1.00 x 9.6 x 200 x 480 = 230.40 kN (520 / 200 = 2.6 <= 4)
//   the joint (H.0.4): V = 1.2 x 1.10 x 200 x 480 + 0.85 x 270 x 100.6 / 200 x 480
//     = 126720 + 55411 = 182.13 kN
//   the composite beam itself (H.0.3 by 6.3.4, C20 the lower grade):
//     Vcs = 0.7 x 1.10 x 200 x 480 + 270 x 100.6 / 200 x 480 = 73920 + 65189 = 139.11 kN
//   Vu = min(230.40, 182.13, 139.11) = 139.11 kN
TEST(Type119, LayerWithoutBarsTakesTheMeanStrength) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Fy0=300.; Fy=360.MPa",
      " 非抗震设计",
      " b=  200mm, h1=  400mm, d=  120mm, a= 40mm, a\"=  0mm",
      " 一、原梁承载力",
      " 二、加固梁承载力复核",
      " ξb=0.8/(1+Fy0/(0.0033×Es0))=0.550",
      " x=(Fy0×As0)/(0.9×α1×Fc×b)=(300.× 1256.0)/(0.9×1.00×14.3× 200)=    146.4mm",
      " x<ξb×h0=0.550× 480= 264.00mm, 满足要求！",
      // The mean strength printed as it is taken, 11.235: the printed numbers
      // give 376800 / (11.235 x 200) = 167.69 (from 11.2 they would give 168.2).
      " x=(Fy0×As0)/(α1×Fc×b)=(300.× 1256.0)/(1.00×11.235× 200)=    167.7mm",
      " 3、计算截面受弯承载力Mu",
      " V=1.2Ft×b×h0+0.85Fyv×h0×n×Asv1/s",
      " 叠合梁斜截面受剪承载力(GB50010-2010 H.0.3, 6.3.4)，混凝土取C20",
      " Vb0=Vc+Fyv×Asv×h0/s=       73.92+270.× 100.6× 480/ 200=      139.11kN",
      " Vu取截面限制条件、叠合面和斜截面受剪承载力三者较小值=  139.11kN(斜截面受剪承载力),ρsv=0.252%",
      " x=  167.7mm, 加固后梁Mu=   149.3kN·m；Vu=    139.1kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=167.7mm, 加固后梁Mu=149.3kN·m；Vu=139.1kN");
  expect_in_order(s.book("L4", 119), {
      R"({梁仅在受压区增大截面加固承载力复核                                    }\\)",
      R"(\>箍筋肢数Jz=   2,\ 箍筋直径$d_{sv}= 8mm$,\ 间距s=200mm\\)",
      R"(\hspace{4em}\=\ 混凝土叠合层高度： \ $d= 120mm$\\)",
      R"($1.25x\geq d,\ and\ (f_{c0}+0.9f_c)/2=11.235<0.9f_c$\\[9pt])",
      // (the mean strength held under f_c with its value, 0.5 (9.6 + 0.9 x
      // 14.3) = 11.235, the depth then worked again; the section limit
      // names the existing concrete's 9.6 f_c0, beta_c 1.00 stated)
      R"(取$f_c=(f_{c0}+0.9f_c)/2=11.235N/mm^2$,\ 重新计算$x$\\[9pt])",
      R"($\beta_c=1.00$\\[9pt])",
      R"($[V]=0.25\beta_cf_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 480=      230.40kN$\\[9pt])",
      // the f_t both shear lines take, C20's 1.10, stated before them
      R"(叠合面和叠合梁斜截面取新旧混凝土中强度较低者C20的抗拉强度$f_t=1.10N/mm^2$\\[9pt])",
      R"($f_{yv}=270.N/mm^2,\ A_{sv}= 2\times  50.3= 100.6mm^2$\\[9pt])",
      R"($V=1.2f_tbh_0+0.85f_{yv}\frac{A_{sv}}{s}h_0$\\[9pt])",
      R"($V=1.2\times1.10\times 200\times 480+0.85\times270.\times\frac{ 100.6}{ 200}\times 480=  182.13kN$\\[9pt])",
      R"(叠合梁斜截面受剪承载力，由GB50010-2010第H.0.3条按式(6.3.4-2)，混凝土取C20\\[9pt])",
      R"($V_c=0.7f_tbh_0=0.7\times1.10\times 200\times  480=  73.92kN$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// New bars 402 mm2 HRB400 at a' 35:
//   x = (376800 - 0.9 x 360 x 402) / 2574 = 246552 / 2574 = 95.8 >= 2a' = 70
//   Mu = 376800 x (480 - 47.89) + 130248 x (47.89 - 35) = 162.82e6 + 1.68e6 = 164.5 kN*m
//   Vu = 139.1 kN as above (the new bars add no shear)
TEST(Type119, LayerWithNewCompressionBars) {
  Session s;
  Beam x;
  x.As1 = 402, x.ap = 35;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=95.8mm, 加固后梁Mu=164.5kN·m；Vu=139.1kN");
  expect_typesets(s);
}

// 4000 mm2 of existing bars: x = 1200000 / 2574 = 466.2 > 264: no capacity;
// the existing beam is over-reinforced too (x = 625 > 0.55 x 360).
TEST(Type119, DepthBeyondTheLimitFails) {
  Session s;
  Beam x;
  x.As0 = 4000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
      " x>ξb×h0=0.550× 480= 264.00mm, 不满足要求！",
  });
  EXPECT_EQ(lines_of(result).back(), " x>ξb×h0=0.550× 480= 264.00mm, 不满足要求！");
  EXPECT_EQ(r.statuses().back(), "x>ξb×h0=0.550×h0=264.00mm,不满足要求！");
  expect_typesets(s);
}


// The layer's new compression bars are printed as the layer's (the dialog's
// "新受压纵筋A's1"), not as the existing beam's A"s0, which the existing
// capacity below takes as none and states so; the existing beam's zone and
// depth are x0 and h01, apart from the strengthened section's X and h0. Member B119C: existing 250 x 500 C25 (fc0
// 11.9), HRB400 As0 1520, a 40; layer d 120 C30 (fc 14.3) with HRB400 A's1
// 402 at a' 40; stirrups HPB300 2 phi 8 @ 150.
//   existing: x0 = 360 x 1520/(11.9 x 250) = 547200/2975 = 183.9,
//     Mu0 = 547200 x (460 - 91.97) = 201.39 kN m (no compression bars)
//   strengthened (h0 580): X = (547200 - 0.9 x 360 x 402)/(0.9 x 14.3 x 250)
//     = 416952/3217.5 = 129.6; Mu = 547200 (580 - 64.8) + 130248 (64.8 - 40)
//     = 281.91e6 + 3.23e6 = 285.15 kN m
TEST(Type119, NewCompressionBarsPrintedAsTheLayers) {
  Session s;
  s.open(119).set(1029, "B119C").set(1042, 250).set(1057, 500).set(1059, 120).set(1086, 40).set(1089, 40);
  s.choose(1035, 13).choose(1036, 4).choose(1037, 2).choose(1040, 3).choose(1051, 4);
  s.set(1007, 1520.0).set(1015, 402.0).choose(1054, 3).set(1119, 2).choose(1074, 7).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有混凝土C25,Fc0= 11.9,既有钢筋:As0= 1520.0mm^2; 新受压纵筋A\"s1=  402.0mm^2",
      " 一、原梁承载力",
      " α10=1.00, Fc0=11.9MPa, h01=h1-a= 460mm, F\"y0=360.MPa, A\"s0=0, a\"0=0",
      " x0=(Fy0×As0-F\"y0×A\"s0)/(α10×Fc0×b)=[ 360.×(  1520.0-     0.0)]/(1×11.9× 250)=  183.9mm",
      " 原梁能承担弯矩 Mu0=       201.4kN·m",
      " X=(Fy0×As0-0.9×F\"y×A\"s1)/(0.9×α1×Fc×b)=(360.×  1520.0-0.9×360.×   402.0)/(0.9×1.00×14.3× 250)=    129.6mm",
      " Mu=Fy0×As0×(h0-X/2)+0.9×F\"y×A\"s1×(X/2-a\")=  285149888.",
  });
  // (A"s0 is the existing beam's, stated as none, never the layer's bars)
  EXPECT_EQ(result.find("A\"s0=", result.find("A\"s0=0,") + 1), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "x=129.6mm, 加固后梁Mu=285.1kN·m；Vu=233.9kN");
}
