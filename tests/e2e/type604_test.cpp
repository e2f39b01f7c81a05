// Type 604 end to end: the check of a wire-rope mesh in polymer mortar for
// beam shear (GB50367-2013 13.3), through dialog 118 with the mesh ratio
// Arw/srw in the shear field. Values worked out by hand; books typeset.
//
// Design values: C30 fc 14.3, ft 1.43; HPB300 stirrups fyv 270, 8 mm legs
// 50.3 mm2; wire rope of grade 1200 fu = 1200.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PSCM梁斜截面复核.OUT";

struct Beam {
  int b = 250, h = 500, a = 35, tm = 30, tf = 0;
  double ratio = 0.5;
  bool frame = true, point = true;
  int distance = 930;
  bool ring = false;
  bool seismic = false, span = false;  // seismic design (class C), L/h > 2.5
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(604);
  s.set(1029, "L604").set(1057, x.b).set(1119, x.h).set(1042, x.a).set(1089, x.tm);
  s.set(1090, x.tf).choose(1054, 3).set(1086, 2).choose(1074, 12);
  s.choose(1035, 14).choose(1036, 2).choose(1037, 4);
  s.set(1007, x.ratio).check(1103, x.frame).check(1060, x.point).set(1059, x.distance);
  s.check(1069, x.seismic).choose(1040, 3).check(1070, x.span);
  s.script(std::string("radio ") + (x.ring ? "1111" : "1112") + "\n");
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name, int code) {
  auto tex = s.typeset(name, code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static check, concentrated load at 930 mm (lambda = 930/465 = 2.0), U-hoops
// on a frame beam: 250 x 500, a 35, C30, HPB300 2 x 8 mm at 200, tm 30,
// rope 1200, Arw/srw 0.5 mm.
//   Vb0 = 1.75/3 x 1.43 x 250 x 465 + 270 x 100.6 x 465 / 200
//       = 96972 + 63152 = 160.12 kN
//   U-hoop psi_vb = 0.5 + 0.3 x (2.0 - 1.5)/1.5 = 0.60; frw = 0.25 x 1200 = 300
//   Vbr = 0.60 x 300 x 0.5 x 500 = 45.00 kN; Vu = 205.12 kN
//   [V] = 0.25 x 14.3 x 310 x 525 = 581.83 kN: Vu = 205.12 kN.
TEST(Type604, StaticConcentratedLoadUHoopsOnAFrameBeam) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b= 250; h=  500; a= 35; hrw=  500; 箍筋直径= 8 mm",
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa; Arw/Srw= 0.500 mm",
      " 钢丝绳网片U形箍, 钢丝强度1200.MPa",
      " 查GB50367-2013表13,3,3得ψvb=0.60, Frw= 300.N/mm^2",
      " Vbr=ψvb×Frw×hrw×Arw/Srw=  45.00kN",
      " 取Vu=min([V],Vb0+Vbr)=      205.12kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=205.12kN");
  expect_in_order(s.book("L604", 604), {
      R"({钢丝绳网片-聚合物砂浆加固(PSCM)受弯构件斜截面复核                     }\\)",
      R"(\hspace{4em}\=\ 集中力为主,\ $a=  930mm,\ A_{rw}/s_{rw}=  0.500mm$\\)",
      R"(\>此构件是框架梁或悬臂构件\\)",
      R"($0.60\times 300.\times 0.500\times 500=   45.00kN$\\[9pt])",
      R"($V_u=V_{b0}+V_{br}=  160.12+   45.00=  205.12kN$\\[9pt])",
      R"($V_u$取$[V]$和$V_{b0}+V_{br}$的较小值,\ $V_u=  205.12kN$\\[9pt])",
  });
  expect_typesets(s, "L604", 604);
}

// A large ratio: Vb0 + Vbr above the section limit, taken on the beam's own
// section (GB50367-2013 13.3.2).
//   Arw/srw = 5 on a general load with ring hoops (psi 1.00), a frame beam:
//   Vbr = 1.00 x 300 x 5 x 500 = 750 kN; Vb0 = 179.52 kN; Vu = 929.52 kN
//   > [V] = 0.25 x 1.00 x 14.3 x 250 x 465 = 415.59 kN: Vu = 415.59 kN.
TEST(Type604, CapacityHeldToTheSectionLimit) {
  Session s;
  Beam x;
  x.ratio = 5, x.point = false, x.distance = 0, x.ring = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Vbr=ψvb×Frw×hrw×Arw/Srw= 750.00kN",
      " 取Vu=min([V],Vb0+Vbr)=      415.59kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr)=415.59kN");
  expect_in_order(s.book("L604", 604), {
      R"($V_u=V_{b0}+V_{br}=  179.52+  750.00=  929.52kN$\\[9pt])",
      R"($V_u>[V]=  415.59kN$,\ 取$V_u=[V]$\\[9pt])",
  });
  expect_typesets(s, "L604", 604);
}

// The beam that 603 designs in seismic design (class C, general load, L/h >
// 2.5, a ring mesh on a beam that is no frame beam: psi_vb 1.00, frw = 0.50 x
// 1200 = 600) checked with the mesh 603 asked for, Arw/srw = 0.407 mm:
//   Vb0 = (0.42 x 1.43 x 250 x 465 + 63151.7)/0.85 = (69820.9 + 63151.7)/0.85
//       = 156.438 kN (BMVB0E)
//   Vbr = 1.00 x 600 x 0.407 x 500 = 122.10 kN, divided by the same 0.85:
//   Vu = 156.438 + 122.10/0.85 = 156.438 + 143.647 = 300.08 kN, the 300 kN 603
//   designed for (rounding 0.4067 up to 0.407), below the limit 391.15 kN.
TEST(Type604, SeismicCheckOfTheMesh603Designs) {
  Session s;
  Beam x;
  x.frame = false, x.point = false, x.ring = true, x.seismic = true, x.span = true, x.ratio = 0.407;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Vbr=ψvb×Frw×hrw×Arw/Srw= 122.10kN",
      " Vu=Vb0+Vbr/γRa=  156.44+  122.10/0.8500=  300.08kN",
      " 取Vu=min([V],Vb0+Vbr/γRa)=      300.08kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=min([V],Vb0+Vbr/γRa)=300.08kN");
  expect_in_order(s.book("L604", 604), {
      R"($V_u=V_{b0}+V_{br}/\gamma_{Ra}=  156.44+  122.10/0.8500=  300.08kN$\\[9pt])",
  });
  expect_typesets(s, "L604", 604);
}

// The same seismic member: every quantity the shear formulas substitute is
// stated before them under the formula's own name, in the book and the
// result file alike, and the shares the strengthened capacity sums (before
// gamma_Ra) are named apart from the existing beam's seismic shares (which
// carry 1/gamma_RE):
//   h0 = 500 - 35 = 465 mm; s = 200 mm; Asv = 2 x 50.3 = 100.6 mm2;
//   beta_c = 1.00 (C30); ft = ft0 = 1.43, fc = fc0 = 14.3 N/mm2; gamma_Ra 0.85;
//   no bent-up bars, Vb = 0.
//   Seismic share Vc = 0.42 x 1.43 x 250 x 465/0.85 = 82.14 kN (GB50010-2010
//   11.3.4); the share Vb0 sums Vc0 = 0.42 x 1.43 x 250 x 465 = 69.82 kN,
//   Vs0 = 270 x 100.6 x 465/200 = 63.15 kN.
TEST(Type604, SeismicBookStatesWhatItsShearFormulasSubstitute) {
  Session s;
  Beam x;
  x.frame = false, x.point = false, x.ring = true, x.seismic = true, x.span = true, x.ratio = 0.407;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L604", 604), {
      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43N/mm^2$\\)",
      R"(\hspace{3.5em}混凝土强度影响系数$\beta_c=1.00$,\ 计算中$f_t=f_{t0}=1.43N/mm^2$,\ $f_c=f_{c0}=14.3N/mm^2$\\)",
      R"(\hspace{2em}3、原梁有效高度$h_0= 465mm$,\ 箍筋间距$s= 200mm$,\ 箍筋截面积$A_{sv}=  100.6mm^2$,\ 网片高度$h_{rw}= 500mm$\\)",
      R"(\hspace{3.5em}原梁无弯起钢筋,\ $V_b=0.00kN$\\)",
      R"(\hspace{2em}4、承载力抗震调整系数$\gamma_{Ra}=0.8500$\\)",
      R"($V_c=0.42f_{t0}bh_0/0.85=0.42\times1.43\times 250\times 465/0.85=    82.14kN$\\[9pt])",
      R"($V_{c0}=0.42f_tbh_0=0.42\times1.43\times 250.\times 465.=  69.82kN$\\[9pt])",
      R"($V_{b0}=\frac{1}{\gamma_{Ra}}(V_{c0}+f_{yv}A_{sv}h_0/s)=\frac{1}{0.85}(  69.82+270.\times100.6\times 465./ 200)= 156.44kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " h0= 465mm; s= 200mm; Asv=  100.6mm^2; βc=1.00; Fc0= 14.3N/mm^2; Ft0=1.43N/mm^2; Ft=1.43N/mm^2; Vb=0.00kN",
      " γRa=0.8500",
      " Vc=0.42×Ft0×B×H0/0.85=   82.1; Vs=    74.30kN",
      " Vc0=0.42×Ft×b×h0=   69.8; Vs0=  63.15 kN",
      " γRa=0.85; Vb0=(Vc0+Fyv×Asv×h0/s)/γRa=(  69.82+270.×100.6× 465./ 200)/0.85= 156.44kN",
      " 查GB50367-2013表13,3,3得ψvb=1.00, Frw= 600.N/mm^2",
  });
}
