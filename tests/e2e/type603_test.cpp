// Type 603 end to end: the design of a wire-rope mesh in polymer mortar for
// beam shear (GB50367-2013 13.3). Each case enters the beam into dialog 118
// as a user would, presses "计算", and compares the result file, the status
// line and key lines of the calculation book with values worked out by hand;
// every book is typeset.
//
// Design values: C25 fc 11.9, ft 1.27; C30 fc 14.3, ft 1.43; HPB300
// stirrups fyv 270, HRB400 360; stirrup legs 8 mm 50.3 mm2, 12 mm 113.1 mm2;
// wire rope of grade 1200 fu = 1200.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PSCM梁斜截面设计.OUT";

struct Beam {
  int b = 250, h = 500, a = 35, tm = 30, tf = 0;
  int stirrup_item = 3;    // 8 mm
  int legs = 2;
  int spacing_item = 12;   // 200 mm
  int concrete_item = 14;  // C30
  int steel_item = 2;      // HPB300
  int rope_item = 4;       // 1200
  double V = 300;
  bool frame = false, point = false, seismic = false, span = false;
  int distance = 0;
  int labc = 3;
  bool ring = true;
};

Outcome calculate(Session& s, const Beam& x, int code = 603) {
  s.open(code);
  s.set(1029, "L603").set(1057, x.b).set(1119, x.h).set(1042, x.a).set(1089, x.tm);
  s.set(1090, x.tf).choose(1054, x.stirrup_item).set(1086, x.legs).choose(1074, x.spacing_item);
  s.choose(1035, x.concrete_item).choose(1036, x.steel_item).choose(1037, x.rope_item);
  s.set(1007, x.V).check(1103, x.frame).check(1060, x.point).set(1059, x.distance);
  s.check(1069, x.seismic).choose(1040, x.labc).check(1070, x.span);
  s.script(std::string("radio ") + (x.ring ? "1111" : "1112") + "\n");
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name, int code) {
  auto tex = s.typeset(name, code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static design, general load, ring hoops: 250 x 500, a 35 (h0 465), C30,
// HPB300 stirrups 2 legs of 8 mm at 200, mortar 30 mm, rope 1200, V 300 kN.
//   Existing (WUGBMVC): [V] = 0.25 x 14.3 x 250 x 465 = 415.59 kN;
//     Vc = 0.7 x 1.43 x 250 x 465 = 116366; Vs = 270 x 100.6 x 465 / 200
//     = 63152; Vu0 = 179.52 kN < 300: strengthening needed.
//   Section limit on the beam's own section (GB50367-2013 13.3.2; the mortar
//     adds no concrete): hw/b = 465/250 = 1.86 <= 4,
//     [V] = 0.25 x 1.00 x 14.3 x 250 x 465 = 415.59 kN >= V.
//   Vb0 = 179.52 kN; Vbr = 300 - 179.52 = 120.48 kN.
//   General load: lambda 3, ring psi_vb = 1.00; frw = 0.50 x 1200 = 600.
//   Arw/srw = 120482 / (1.00 x 600 x 500) = 0.402 mm.
TEST(Type603, StaticGeneralLoadRing) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b= 250; h=  500; a= 35; hrw=  500; 箍筋直径= 8 mm",
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa;剪力设计值V=   300.00 kN",
      " 钢丝绳网片环形箍, 钢丝强度1200.MPa",
      " hw/b=  465/ 250=   1.86; [V]=    415.6 kN",
      " Vbr=V-Vb0=   300.00-   179.52=   120.48kN",
      " 查GB50367-2013表13,3,3得ψvb=1.00, Frw= 600.N/mm^2",
      " Arw/Srw=Vbr/(ψvb×Frw×hrw)=  120482./(1.00× 600.× 500)=0.402mm",
      " 剪力满足剪压比要求！V≤[V]=    415.6kN; Af/Sf=0.402 mm",
  });
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "V≤[V]=415.6kN;钢丝绳用量Arw/Srw=0.402mm");
  const std::string book = s.book("L603", 603);
  expect_in_order(book, {
      R"({钢丝绳网片-聚合物砂浆加固(PSCM)受弯构件斜截面设计                     }\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b= 250mm$\\)",
      R"(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=200mm\\)",
      R"(\>聚合物砂浆层厚：\  30mm\\)",
      R"(\>钢丝绳箍筋形式：环形箍\\)",
      R"(\hspace{4em}\=\ 一般荷载梁,\ $V=      300.00kN$\\)",
      R"(\>此构件不是框架梁也不是悬臂构件\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(按GB50367-2013第13.3.2条，取原梁截面$bh_0$和原混凝土强度\\[9pt])",
      R"($h_w/b=  465/ 250=  1.86\leq4$\\[9pt])",
      R"($[V]=0.25\beta_cf_{c0}bh_0=0.25\times1.00\times14.3\times 250\times 465=      415.59kN$\\[9pt])",
      R"($[V]\geq V$满足截面限制条件！\\[9pt])",
      R"(查GB50367-2013表13.3.3得：$\psi_{vb}=1.00$,\ $f_{rw}=0.50\times1200.= 600.N/mm^2$\\[9pt])",
      R"($\frac{  120482.}{1.00\times 600.\times 500}=0.402mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L603", 603);
}

// The same beam under 100 kN: the existing beam carries it (Vu0 = 179.52 kN).
TEST(Type603, ExistingBeamSuffices) {
  Session s;
  Beam x;
  x.V = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), " 原梁承载力Vu0=      179.52kN≥V=   100.00kN,不必加固！");
  EXPECT_EQ(r.statuses().back(), "Vu0=179.52kN≥V=100.00kN,不必加固！");
  expect_in_order(s.book("L603", 603),
                  {R"(原梁承载力$V_{u0}=      179.52kN\geq V=   100.00kN,$不必加固！\\)",
                   R"(\end{document})"});
  expect_typesets(s, "L603", 603);
}

// Heavy stirrups on a small section: the section limit of the beam's own
// section (GB50367-2013 13.3.2) is below V, so no mesh is designed (the mesh
// and the mortar do not enlarge the strut).
//   200 x 400, a 35 (h0 365), C25, HRB400 4 legs of 12 mm at 100, tm 30.
//   Existing [V] = 0.25 x 11.9 x 200 x 365 = 217.18 kN = Vu0 < V = 250.
//   Strengthened: hw/b = 365/200 = 1.83 <= 4, [V] = 0.25 x 1.00 x 11.9 x 200
//     x 365 = 217.18 kN < V = 250 kN: the section is too small. (The
//     thickened section's 328.74 kN was taken before.)
TEST(Type603, SectionTooSmallWhateverTheStirrups) {
  Session s;
  Beam x;
  x.b = 200, x.h = 400, x.concrete_item = 13, x.steel_item = 4, x.stirrup_item = 5;
  x.legs = 4, x.spacing_item = 1, x.V = 250;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " hw/b=  365/ 200=   1.83; [V]=    217.2 kN",
      "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    217.2 kN",
  });
  EXPECT_EQ(r.statuses().back(), "剪力不满足截面限制条件！[V]=217.2 kN");
  expect_typesets(s, "L603", 603);
}

// Seismic design of a C-class building, general load, L/h > 2.5, the beam of
// the first case.
//   Section limit on the beam's own section (GB50367-2013 13.3.2, 0.20 of
//   GB50010-2010 11.3.3): 0.20 x 14.3 x 250 x 465 / 0.85 = 391.15 kN >= V.
//   BMVB0E: existing limit 0.20 x 14.3 x 250 x 465 / 0.85 = 391.15 kN;
//     Vb0 = (0.42 x 1.43 x 250 x 465 + 63152) / 0.85 = 156.44 kN.
//   The mesh's share and Vb0 make one capacity divided once by 0.85:
//   Vbr = 0.85 x (300 - 156.44) = 122.03 kN; Arw/srw = 122028 / (1.00 x 600 x 500)
//     = 0.407 mm, and the result line shows the existing section's limit.
TEST(Type603, SeismicClassCGeneralLoad) {
  Session s;
  Beam x;
  x.seismic = true, x.span = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 跨高比L/h＞2.5",
      " L/h＞2.5; [V]=    391.1 kN",
      " Vbr=γRa×(V-Vb0)=0.8500×(   300.00-   156.44)=   122.03kN",
      " 剪力满足剪压比要求！V≤[V]=    391.1kN; Af/Sf=0.407 mm",
  });
  EXPECT_EQ(r.statuses().back(), "V≤[V]=391.1kN;钢丝绳用量Arw/Srw=0.407mm");
  expect_in_order(s.book("L603", 603), {
      R"(\hspace{4em}C类建筑,\ 后续使用所限50年,\ $\gamma_{Ra}=\gamma_{RE}=0.85$\\[9pt])",
      R"(\>跨高比L/h＞2.5\\)",
      R"($[V]=0.20\beta_cf_cbh_0/\gamma_{Ra}=0.20\times1.00\times14.3\times 250\times 465/0.8500=   391.15kN$\\[9pt])",
  });
  expect_typesets(s, "L603", 603);
}

// A beam without stirrups (0 legs) of 250 x 1500, a 35 (h0 1465), C30,
// V 330 kN: the mesh adds to the existing beam's capacity (GB50367-2013
// 13.3.3-1), its concrete alone by GB50010-2010 (6.3.3) with beta_h, as the
// Vu0 the run prints (0.7 ft b h0 of (6.3.4) without it once left the mesh
// nothing to carry on a beam whose printed capacity lies below V). BMVB00
// gives it:
//   beta_h = (800/1465)^(1/4) = 0.85963,
//   Vb0 = Vc = 0.7 x 0.85963 x 1.43 x 250 x 1465 = 315.16 kN < V
//   (without beta_h 0.7 x 1.43 x 250 x 1465 = 366.6 kN)
//   Vbr = 330 - 315.16 = 14.84 kN
TEST(Type603, BeamWithoutStirrupsAddsTheMeshToItsPrintedCapacity) {
  Session s;
  Beam x;
  x.h = 1500, x.legs = 0, x.V = 330;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=0.860",
                           " Vc=0.7×βh×Ft×b×h0=  315.2; Vs=   0.00 kN",
                           " Vb0=Vc+Fyv×Asv×h0/s=      315.16+270.×   0.0×1465/ 200=      315.16kN",
                           " Vbr=V-Vb0=   330.00-   315.16=    14.84kN"});
  EXPECT_EQ(result.find("不必加固"), std::string::npos) << result;
  expect_in_order(s.book("L603", 603), {
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1465})^{1/4}=0.860$\\[9pt])",
      R"($V_c=0.7\beta_hf_tbh_0=0.7\times0.860\times1.43\times 250\times 1465= 315.16kN$\\[9pt])",
      R"($V_{br}=V-V_{b0}=   330.00-   315.16=    14.84kN$\\[9pt])",
  });
  expect_typesets(s, "L603", 603);
}

// A beam deeper than 800 mm with 6 mm stirrups: the existing beam's kernel
// counts them at the least diameter of GB50010-2010 9.2.9, 8 mm (as 505 and
// 506 do), and the existing beam's share V_b0 that the mesh adds to counts
// the same stirrups, stated once as A_sv = 100.6 mm2 (6 mm would be 56.6).
//   250 x 900, a 35 (h0 865), C30, HPB300 2 legs at 200, mortar 30, rope
//   1200, ring hoops, general load, static; hrw = 900.
//   Vc = 0.7 x 1.43 x 250 x 865 = 216466; Vs = 270 x 100.6 x 865 / 200 =
//   117476; Vu0 = V_b0 = 333.94 kN (with 56.6 mm2 V_b0 was 282.57 kN).
//   603, V 500: Vbr = 500 - 333.94 = 166.06 kN,
//     Arw/srw = 166058 / (1.00 x 600 x 900) = 0.308 mm.
//   604, Arw/srw 0.308: Vbr = 1.00 x 600 x 0.308 x 900 = 166.32 kN,
//     Vu = 333.94 + 166.32 = 500.26 kN (< [V] = 0.25 x 14.3 x 250 x 865
//     = 773.09 kN).
TEST(Type603, DeepBeamCountsOneStirrupDiameterThroughout) {
  struct Case {
    int code;
    double load;  // 603: V kN; 604: Arw/srw mm
    const char* result;
    std::vector<std::string> book, file;
  };
  const Case cases[] = {
      {603, 500, kResult,
       {R"(箍筋截面积$A_{sv}=  100.6mm^2$)",
        R"($V_{cs}=V_c+V_b+f_{yv}A_{sv}h_0/s$\\[9pt])",
        R"($=      216.47+   0.00+270.\times  100.6\times 865/ 200=      333.94kN$\\[9pt])",
        R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=      216.47+270.\times  100.6\times  865/ 200=      333.94kN$\\[9pt])",
        R"($V_{br}=V-V_{b0}=   500.00-   333.94=   166.06kN$\\[9pt])",
        R"($\frac{  166058.}{1.00\times 600.\times 900}=0.308mm$\\[9pt])"},
       {" h0= 865mm; s= 200mm; Asv=  100.6mm^2; βc=1.00; Fc0= 14.3N/mm^2; Ft0=1.43N/mm^2; Ft=1.43N/mm^2; Vb=0.00kN",
        " Vb0=Vc+Fyv×Asv×h0/s=      216.47+270.× 100.6× 865/ 200=      333.94kN",
        " Arw/Srw=Vbr/(ψvb×Frw×hrw)=  166058./(1.00× 600.× 900)=0.308mm"}},
      {604, 0.308, "PSCM梁斜截面复核.OUT",
       {R"(箍筋截面积$A_{sv}=  100.6mm^2$)",
        R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=      216.47+270.\times  100.6\times  865/ 200=      333.94kN$\\[9pt])",
        R"($1.00\times 600.\times 0.308\times 900=  166.32kN$\\[9pt])",
        R"($V_u=V_{b0}+V_{br}=  333.94+  166.32=  500.26kN$\\[9pt])"},
       {" Vb0=Vc+Fyv×Asv×h0/s=      216.47+270.× 100.6× 865/ 200=      333.94kN",
        " 取Vu=min([V],Vb0+Vbr)=      500.26kN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    Beam x;
    x.h = 900;
    x.stirrup_item = 1;  // 6 mm
    x.V = c.load;
    Outcome r = calculate(s, x, c.code);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("L603", c.code);
    for (const std::string& line : c.book) EXPECT_NE(book.find(line), std::string::npos) << line;
    expect_in_order(s.file(c.result), c.file);
    // (no line takes the 6 mm legs' 2 x 28.3 = 56.6 mm2)
    EXPECT_EQ(book.find("56.6"), std::string::npos);
    expect_typesets(s, "L603", c.code);
  }
}
