// Types 407 and 408 end to end: the shear of a beam strengthened by flat
// steel strips bonded round it as hoops, entered into dialog 109 as a user
// would. Each case compares the result file, the status line and key book
// lines with values worked out by hand; every book is typeset.
//
// The beam: 250 x 600, a_s 40 (h0 560), C30 (fc 14.3, ft 1.43, beta_c 1.0),
// HPB300 stirrups (fyv 270) of 8 mm (50.3) in two legs at 200 (Asv 100.6),
// Q235 strips (fsp 215) 4 x 60, h_sp 500.
//   static, general load:
//     [V] = 0.25 x 14.3 x 250 x 560 = 500500 N (hw/b = 2.24)
//     Vc = 0.7 x 1.43 x 250 x 560 = 140140; Vs = 270 x 100.6 x 560/200 = 76053.6
//     Vb0 = Vu0 = 216193.6 N
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

struct StripBeam {
  int b = 250, h = 600, a = 40, hf = 0, fcu = 30, stirrup = 300, steel = 1, anchorage = 2;
  int d_item = 3, legs = 2, s = 200, hsp = 500, t_item = 1, w_item = 5, labc = 3, load_a = 0;
  bool concentrated = false, seismic = false, span_depth = false;
  double load = 300.0;
};

Outcome calculate(Session& s, int code, const StripBeam& x) {
  s.open(code);
  s.set(1029, "L1").set(1089, x.b).set(1090, x.h).set(1042, x.a).set(1120, x.hf);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.stirrup)).choose(1037, x.steel);
  s.choose(1039, x.anchorage).choose(1052, x.d_item).set(1059, x.legs).set(1119, x.s);
  s.set(1086, x.hsp).choose(1053, x.t_item).choose(1054, x.w_item).set(1015, x.load);
  s.check(1060, x.concentrated).set(1057, x.load_a);
  s.check(1103, x.seismic).choose(1040, x.labc).check(1069, x.span_depth);
  s.calculate();
  return s.run();
}

// Whether the status line showed `text` during the calculation.
bool said(const Outcome& r, const std::string& text) {
  const auto statuses = r.statuses();
  return std::find(statuses.begin(), statuses.end(), text) != statuses.end();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("L1", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// V 300 > Vu0 216.19: Vb,sp = 300000 - 216193.6 = 83806.4 N; psi_vb 0.92 (kind 2)
//   Asp/ssp = 83806.4/(215 x 0.92 x 500) = 0.847 mm; the spacing by the
//   strips' formula solved for it, with the area of a hoop's two legs
//   Asp = 2 x 4 x 60 = 480 mm2 stated before it substitutes it (the ratio
//   Asp/ssp as one number gave no value to Asp nor to ssp):
//   sa = 0.92 x 215 x 480 x 500/83806.4 = 566.4 mm (= 480/0.84739)
//   300000 < [V] 500500: the section limit holds.
//   The strips are hoops of the beam: h 600 lies in 500 < h <= 800 and
//   V 300 kN > 0.7 ft b h0 = 140.14 kN, so the largest stirrup spacing of
//   GB50010-2010 table 9.2.9 is 250 mm: 566.4 > 250, taken sa = 250.0 mm.
TEST(Type407, StaticDesignGivesTheStripSpacing) {
  Session s;
  Outcome r = calculate(s, 407, StripBeam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {
      " b=   250.; h=   600.; h0=  560.0mm;箍筋 2肢,直径= 8 mm; Asv1= 50.3 mm^2",
      " C30; α1=1.000; Fc= 14.3; 箍筋Fyv=  270.; 钢板Fsp=  215.MPa; s= 200 mm",
      " Vb0=Vc+Fyv×Asv×h0/s=      140.14+270.× 100.6× 560./ 200=      216.19kN",
      " Asp/Ssp=Vbsp/(Fsp×ψvb×Hsp)",
      " =   83806./(215.× 0.92× 500)=       0.847mm",
      " Asp=2t×wsp=2× 4× 60=  480.mm^2",
      " 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp= 0.92×215.×  480.× 500/   83806.= 566.4mm",
      " sa>smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=   140.14kN), 取sa= 250.0mm",
      " 加固后受剪承载力满足剪压比要求",
      " Vcs=  216.2kN,扁钢间距sa=   250.0mm,且满足剪压比要求",
  });
  EXPECT_EQ(r.statuses().back(), "Vcs=216.2kN,扁钢间距s=  250.0mm,且满足剪压比要求");
  expect_in_order(s.book("L1", 407), {
      R"({粘钢板加固梁斜截面受剪承载力设计                                      }\\)",
      R"(\>胶锚或钢板锚U形筋\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\hspace{4em}\=\ 剪力作用值$V=   300.00kN$\\)",
      R"(\hspace{4em}\=\ 一般荷载梁\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=270.MPa$\\)",
      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43MPa$\\)",
      // strips of 4 mm: Q235 at 215 (GB50017-2017 table 4.4.1, t <= 16)
      R"(\hspace{2em}3、扁钢抗拉强度$f_{sp}=215.MPa$,\ (Q235,\ $t\leq16$mm)\\)",
      R"(\hspace{3.5em}钢板抗剪强度折减系数$\psi_{vb}=0.92$\\)",
      R"($V_{b,sp}=V-V_{b0}=        300000.-  216194.=   83806.N$\\[9pt])",
      R"($=\frac{   83806.}{215.\times 0.92\times 500}=       0.847mm$\\[9pt])",
      R"(同一截面箍板各肢截面面积之和$A_{sp}=2tw_{sp}=2\times 4\times 60=  480.mm^2$\\[9pt])",
      R"(扁钢间距$s_a=\frac{\psi_{vb}f_{sp}A_{sp}h_{sp}}{V_{b,sp}}=\frac{ 0.92\times215.\times  480.\times 500}{   83806.}= 566.4mm$\\[9pt])",
      R"($s_a>s_{max}=250mm$(GB50010-2010表9.2.9构造要求,\ $h= 600mm,\ V>0.7f_tbh_0=   140.14kN$),\ 取$s_a= 250.0mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 407);
}

// V 200 <= Vu0 216.19: the beam needs no strips.
TEST(Type407, ShearTheBeamCarriesNeedsNoStrengthening) {
  Session s;
  StripBeam x;
  x.load = 200.0;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("粘钢板梁受剪设计.OUT");
  expect_in_order(out, {" 原梁承载力Vu0=      216.19kN≥V=   200.00kN,不必加固！"});
  EXPECT_EQ(out.find("Asp/Ssp"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Vu0=216.19kN≥V=   200.00kN,不必加固！");
  expect_typesets(s, 407);
}

// Concentrated load at a = 2.25 h0 = 1260 (lambda 2.25), closed anchored
// hoops: psi_vb = 0.68 + 0.75/1.5 x 0.32 = 0.84.
//   Vc = 1.75/3.25 x 1.43 x 250 x 560 = 107800; Vb0 = 107800 + 76053.6 = 183853.6
//   Vb,sp = 300000 - 183853.6 = 116146.4; Asp/ssp = 116146.4/(215 x 0.84 x 500) = 1.286
//   sa = 480/1.28625 = 373.2 mm
TEST(Type407, ConcentratedLoadInterpolatesTheReductionFactor) {
  Session s;
  StripBeam x;
  x.concentrated = true, x.load_a = 1260, x.anchorage = 1;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {
      " =  116146./(215.× 0.84× 500)=       1.286mm",
      " 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp= 0.84×215.×  480.× 500/  116146.= 373.2mm",
  });
  expect_in_order(s.book("L1", 407), {
      R"(\>加锚封闭箍\\)",
      R"(\hspace{4em}\=\ 集中力为主,$a= 1260mm$\\)",
      R"(\hspace{3.5em}$\lambda= 2.25$\\)",
      R"(\hspace{3.5em}$\psi_{vb}=0.68+\frac{\lambda-1.5}{1.5}(1-0.68)=0.840$\\)",
  });
  expect_typesets(s, 407);
}

// Where V reaches the section limit [V] = 500.50 kN (GB50010-2010 6.3.1,
// above) no strip answers it: the verdict comes before any strip is sized,
// and no spacing, ratio or detailing is presented above it as the answer.
//   V 520: 520000 >= 500500. (Sized first, as this design once did, it
//     gave Asp/ssp = (520000 - 216193.6)/(215 x 0.92 x 500) = 3.072 and a
//     spacing of 480/3.072 = 156.3 mm before the verdict.)
//   Stirrups of 16 mm (201.1) in four legs at 100: Vs = 270 x 804.4 x
//     560/100 = 1216253 N, Vb0 = 1356393 N above V = 600 kN, and 600000 >=
//     500500: the verdict alone (once "扁钢箍按构造要求设置,但不满足...").
TEST(Type407, SectionLimitSaidBeforeAnyStripIsSized) {
  const struct {
    StripBeam x;
    std::string result, status;
  } cases[] = {
      {{.load = 520.0},
       " Vcs=  216.2kN,V≥[V]=   500.50kN,不满足剪压比要求",
       "Vcs=216.2kN,V≥[V]=500.50kN,不满足剪压比要求"},
      {{.d_item = 7, .legs = 4, .s = 100, .load = 600.0},
       " Vcs= 1356.4kN,V≥[V]=   500.50kN,不满足剪压比要求",
       "Vcs=1356.4kN,V≥[V]=500.50kN,不满足剪压比要求"},
  };
  for (const auto& c : cases) {
    Session s;
    Outcome r = calculate(s, 407, c.x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file("粘钢板梁受剪设计.OUT"), book = s.book("L1", 407);
    EXPECT_EQ(qov::e2e::lines_of(out).back(), c.result);
    expect_in_order(out, {" 加固后受剪承载力不满足剪压比要求", c.result});
    EXPECT_EQ(r.statuses().back(), c.status);
    for (const char* answer : {"Asp/Ssp", "扁钢间距", "按构造", "nan"}) EXPECT_EQ(out.find(answer), std::string::npos) << answer;
    for (const char* answer : {"加固后截面所能承受的剪力", "扁钢间距", "按构造", R"(rac{A_{sp}}{s_{sp}})"})
      EXPECT_EQ(book.find(answer), std::string::npos) << answer;
    expect_in_order(book, {R"($V=   )" + std::string(c.x.load == 520.0 ? "520.00" : "600.00") +
                           R"(kN\geq[V]=   500.50kN$,\ 加固后受剪承载力不满足剪压比要求\\[9pt])"});
    expect_typesets(s, 407);
  }
}

// The spacing 407 holds to the beam's largest stirrup spacing is one 408
// accepts and that carries V: at V 300 the formula's 566.4 mm is held at
// 250 (table 9.2.9, see above); 408 at S_a 250 (psi_vb 0.92):
//   Va = 0.92 x 215 x 2 x 4 x 60 x 500/250 = 189888 N
//   Vu = 216.19 + 189.89 = 406.08 kN >= 300
TEST(Type407, HeldSpacingIsOneTheCheckAcceptsAndCarriesV) {
  Session s;
  Outcome d = calculate(s, 407, StripBeam{});
  ASSERT_EQ(d.status, 0) << d.trace;
  EXPECT_EQ(d.statuses().back(), "Vcs=216.2kN,扁钢间距s=  250.0mm,且满足剪压比要求");
  StripBeam x;
  x.load = 250.0;
  Outcome c = calculate(s, 408, x);
  ASSERT_EQ(c.status, 0) << c.trace;
  EXPECT_TRUE(c.boxes.empty()) << c.trace;
  EXPECT_EQ(c.statuses().back(), "扁钢缀板加固梁的受剪承载力Vu=406.08 kN");
}

// V at most 0.7 ft b h0 takes the wider column of table 9.2.9. A load
// mainly concentrated at a = 3 h0 = 1680 (lambda 3, closed anchored hoops,
// psi_vb 1.0), stirrups 2 x 8 mm @300:
//   Vc = 1.75/4 x 1.43 x 250 x 560 = 87587.5; Vs = 270 x 100.6 x 560/300 = 50702.4
//   Vb0 = 138289.9 N; V 140 kN > Vb0
//   Asp/ssp = (140000 - 138289.9)/(215 x 1.0 x 500) = 0.01591; sa = 480/0.01591 = 30 173.5 mm
//   V 140 <= 0.7 x 1.43 x 250 x 560 = 140.14 kN, h 600: smax = 350, sa = 350.0 mm
TEST(Type407, ShearWithinTheConcreteShareTakesTheWiderLimit) {
  Session s;
  StripBeam x;
  x.concentrated = true, x.load_a = 1680, x.anchorage = 1, x.s = 300, x.load = 140.0;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {
      " sa>smax=350mm(GB50010-2010表9.2.9构造要求, h= 600mm, V≤0.7ftbh0=   140.14kN), 取sa= 350.0mm",
      " Vcs=  138.3kN,扁钢间距sa=   350.0mm,且满足剪压比要求",
  });
  expect_typesets(s, 407);
}

// Check, S_a 200, closed anchored hoops (psi_vb 1.0):
//   Va = 1.0 x 215 x 2 x 4 x 60 x 500/200 = 258000 N; Vu = 216.19 + 258.00 = 474.19 kN
TEST(Type408, StaticCheckAddsTheStrips) {
  Session s;
  StripBeam x;
  x.load = 200.0, x.anchorage = 1;
  Outcome r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("粘钢板梁受剪复核.OUT");
  expect_in_order(out, {
      " Va=ψvb×Fsp×Hsp×Aa/Sa= 1.00×215.×2× 4×  60× 500/ 200.0=   258.00kN",
      " 扁钢缀板加固梁的受剪承载力",
      " Vu=Vb0+Va= 216.19+ 258.00=   474.19kN",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固梁的受剪承载力Vu=474.19 kN");
  expect_in_order(s.book("L1", 408), {
      R"({粘钢板加固梁斜截面受剪承载力复核                                      }\\)",
      R"(\>加固扁钢缀板间距$s_a= 200.00mm$\\)",
      R"($V_a=\psi_{vb}f_{sp}\frac{A_a}{s_a} h_{sp}= 1.00\times215.\times2\times 4\times  60\times 500/ 200.0=   258.00kN$\\[9pt])",
      R"($V_u=V_{b0}+V_a= 216.19+ 258.00=   474.19kN$\\[9pt])",
  });
  EXPECT_EQ(s.book("L1", 408).find("剪力作用值"), std::string::npos);
  expect_typesets(s, 408);
}

// The strips keep in the check the largest stirrup spacing the design holds
// them to (GB50010-2010 table 9.2.9, h 600 in 500 < h <= 800: 350 where
// V <= 0.7 ft b h0, 250 above it). The check has no load: it judges the
// spacing against both rows and names the load between them,
// 0.7 x 1.43 x 250 x 560 = 140.14 kN. Adhesive anchored U-hoops (psi_vb
// 0.92), general load:
//   S_a 400: Va = 0.92 x 215 x 2 x 4 x 60 x 500/400 = 118.68 kN; Vu = 216.19 + 118.68 = 334.87 kN;
//     400 > 350: broken under any load, the capacity still printed;
//   S_a 300: Va = 0.92 x 215 x 480 x 500/300 = 158.24 kN, Vu = 374.43 kN;
//     250 < 300 <= 350: kept where V <= 140.14 kN, broken above it (Vu > 140.14: such loads occur);
//   S_a 250 (the design's 250 at V 240): Va = 189.89 kN, Vu = 406.08 kN, both rows kept.
TEST(Type408, SpacingBeyondTheDesignsLimitIsSaid) {
  const struct {
    double Sa;
    const char* status;
    const char* result;  // the spacing's line ("": none)
    const char* book;
  } cases[] = {
      {400.0, "扁钢缀板加固梁的受剪承载力Vu=334.87 kN, 但扁钢间距sa>smax=350mm, 不满足构造要求",
       " sa= 400.0mm>smax=350mm(GB50010-2010表9.2.9构造要求, h= 600mm), 不满足构造要求",
       R"($s_a= 400.0mm>s_{max}=350mm$(GB50010-2010表9.2.9构造要求,\ $h= 600mm$),\ 不满足构造要求\\[9pt])"},
      {300.0, "扁钢缀板加固梁的受剪承载力Vu=374.43 kN, V>140.14kN时sa>smax=250mm, 不满足构造要求",
       " sa= 300.0mm≤smax=350mm(GB50010-2010表9.2.9构造要求, h= 600mm, V≤0.7ftbh0=140.14kN时), "
       "V>140.14kN时smax=250mm, 不满足构造要求",
       R"($s_a= 300.0mm\leq s_{max}=350mm$(GB50010-2010表9.2.9构造要求,\ $h= 600mm,\ V\leq0.7f_tbh_0=140.14kN$时),\ $V>140.14kN$时$s_{max}=250mm$,\ 不满足构造要求\\[9pt])"},
      {250.0, "扁钢缀板加固梁的受剪承载力Vu=406.08 kN", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Session s;
    StripBeam x;
    x.load = c.Sa;
    Outcome r = calculate(s, 408, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string out = s.file("粘钢板梁受剪复核.OUT");
    if (*c.result) {
      expect_in_order(out, {c.result});
      expect_in_order(s.book("L1", 408), {c.book});
      expect_typesets(s, 408);
    } else {
      EXPECT_EQ(out.find("构造要求"), std::string::npos);
    }
  }
}

// S_a 60: Va = 258000 x 200/60 = 860000 N; Vu = 1076.19 > [V] 500.50: held.
TEST(Type408, CapacityHeldToTheSectionLimit) {
  Session s;
  StripBeam x;
  x.load = 60.0, x.anchorage = 1;
  Outcome r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪复核.OUT"), {" Vu=Vb0+Va= 216.19+ 860.00=  1076.19kN"});
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固梁的受剪承载力Vu=500.50 kN");
  expect_in_order(s.book("L1", 408), {R"(受剪承载力应不大于剪压比限值,\ 取$V_u=[V]= 500.50kN$\\[9pt])"});
  expect_typesets(s, 408);
}

// Seismic, class C (gamma_Ra 0.85):
//   Vc = 0.42 x 1.43 x 250 x 560 = 84084; Vb0 = (84084 + 76053.6)/0.85 = 188397.2 N
//   [V] = 0.15 x 14.3 x 250 x 560/0.85 = 353294.1 N
//   Vb,sp = 0.85 x (300000 - 188397.2) = 94862.4; Asp/ssp = 94862.4/(0.8 x 215 x 0.92 x 500) = 1.199
//   sa = 480/1.19897 = 400.3 mm, above the largest stirrup spacing of the
//   beam (GB50010-2010 table 9.2.9: h 600, V 300 > 0.7 x 1.43 x 250 x 560
//   = 140.14 kN, 250 mm): sa = 250.0 mm
TEST(Type407, SeismicDesignTakesGammaRa) {
  Session s;
  StripBeam x;
  x.seismic = true;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {
      " Asp/Ssp=Vbsp/(0.8Fsp×ψvb×Hsp)",
      " =   94862./(0.8×215.× 0.92× 500)=       1.199mm",
      " 扁钢间距Sa=0.8ψvb×Fsp×Asp×Hsp/Vbsp=0.8× 0.92×215.×  480.× 500/   94862.= 400.3mm",
      " sa>smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=   140.14kN), 取sa= 250.0mm",
      " Vcs=  188.4kN,扁钢间距sa=   250.0mm,且满足剪压比要求",
  });
  expect_in_order(s.book("L1", 407), {
      R"(\hspace{4em}\=\ 跨高比L/h≤2.5\\)",
      R"($V_{b,sp}=\gamma_{Ra}(V-V_{b0})= 0.8500\times(  300000.-  188397.)=   94862.N$\\[9pt])",
  });
  expect_typesets(s, 407);
}

// Seismic check of an A-class building (gamma_Ra 0.7225, fc of the older
// code 15.0), span over depth above 2.5 (limit 0.20): the strips' share is
// divided by the same gamma_Ra as the concrete and stirrups, the factor 407
// designs with:
//   Vb0 = (0.056 x 15.0 x 250 x 560 + 1.2 x 270 x 100.6 x 560/200)/0.7225
//       = (117600 + 91263.4)/0.7225 = 289.08 kN (289.09 in single precision)
//   Va = 1.0 x 0.8 x 215 x 480 x 500/200 = 206400 N
//   Vu = 289.09 + 206.40/0.7225 = 289.09 + 285.67 = 574.76 kN
//     < [V] = 0.2 x 15.0 x 250 x 560/0.7225 = 581.3 kN
TEST(Type408, SeismicClassATakesGammaRa) {
  Session s;
  StripBeam x;
  x.load = 200.0, x.anchorage = 1, x.seismic = true, x.labc = 1, x.span_depth = true;
  Outcome r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("粘钢板梁受剪复核.OUT");
  expect_in_order(out, {
      " Va=0.8×ψvb×Fsp×Hsp×Aa/Sa=0.8× 1.00×215.×2× 4×  60× 500/ 200.0=   206.40kN",
      " 扁钢缀板加固梁的受剪承载力",
      " Vu=Vb0+Va/γRa= 289.09+ 206.40/0.7225=   574.76kN",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固梁的受剪承载力Vu=574.76 kN");
  const std::string book = s.book("L1", 408);
  EXPECT_EQ(book.find(R"(原混凝土抗拉强度)"), std::string::npos);
  expect_in_order(book, {R"($V_u=V_{b0}+V_a/\gamma_{Ra}= 289.09+ 206.40/0.7225=   574.76kN$\\[9pt])"});
  expect_typesets(s, 408);
}

// The seismic check of a T beam (flange 468 mm: hw = 560 - 468 = 92, the
// record prints it): the seismic limit goes by the span-to-depth ratio
// (GB50010-2010 11.3.3), 0.20 above 2.5 here; the ratio its line prints is
// h0/b = 560/250 = 2.24 and is named so (it was named "hw/b" beside hw = 92);
// [V] = 0.20 x 1.00 x 14.3 x 250 x 560/0.85 = 471.06 kN.
TEST(Type408, SeismicLimitLineNamesTheRatioItPrints) {
  Session s;
  StripBeam x;
  x.load = 200.0, x.hf = 468, x.seismic = true, x.span_depth = true;
  Outcome r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("粘钢板梁受剪复核.OUT");
  expect_in_order(out, {
      // (the flange under this book's name h'_f: t is the strips' thickness)
      " b= 250; h= 600; h0= 560; h\"f= 468; hw=  92; 箍筋直径= 8 mm",
      " h0=  560.; h0/b=   2.24; [V]=0.20βc×Fc×b×h0/0.85=    471.1 kN",
  });
  EXPECT_EQ(out.find("hw/b"), std::string::npos);
}

// A deep beam, 300 x 1340 (h0 1300), V 1100: hw/b = 1300/300 = 4.333 puts
// the section-limit coefficient between 0.25 and 0.20 (GB50010-2010 6.3.1),
// 0.025 x (14 - 4.333) = 0.241667, printed to four places and used as
// printed: [V] = 0.2417 x 1.00 x 14.3 x 300 x 1300 = 0.2417 x 5577000
//   = 1347960.9 N (0.24 printed under the unrounded coefficient gave numbers
//   0.7 % short of the limit).
TEST(Type407, InterpolatedLimitCoefficientTakenAsPrinted) {
  Session s;
  StripBeam x;
  x.b = 300, x.h = 1340, x.hsp = 1200, x.load = 1100.0;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("粘钢板梁受剪设计.OUT");
  const std::string book = s.book("L1", 407);
  expect_in_order(result, {
      " [V]=0.2417βc×Fc0×b×h0=0.2417×1.00×14.3× 300×1300=     1347.96kN",
      " h0= 1300.; hw/b=1300./ 300=   4.33; [V]=0.2417βc×Fc×b×h0=      1348.0 kN",
  });
  EXPECT_NE(book.find(R"(0.2417\times1.00\times14.3\times 300\times1300.=     1347.96kN)"), std::string::npos)
      << book;
  expect_typesets(s, 407);
}

// A check without a load does not refuse what its design gives. Beam 300 x
// 700, a 45, C30 (ft 1.43), HPB300 2 legs d6 @300, mainly concentrated load
// a = 1965 (lambda 3), closed hoops (psi_vb 1.0), Q235 strips 5 x 60, hsp 600:
//   0.7 ft b h0 = 0.7 x 1.43 x 300 x 655 = 196.70 kN;
//   rho_sv = 2 x 28.3/(300 x 300) = 0.063 % < 0.24 x 1.43/270 = 0.127 %,
//   asked only where V > 196.70 kN (GB50010-2010 9.2.9-3);
//   Vb0 = 1.75/(3 + 1) x 1.43 x 300 x 655 + 270 x 56.6 x 655/300 = 122.94 + 33.37 = 156.30 kN.
// 407, V 190 <= 196.70: the least ratio not asked; Asp/s = (190000 -
//   156301)/(215 x 1.0 x 600) = 0.261, sa = 600/0.261 = 2296.8 held to the
//   first row of table 9.2.9 (500 < h <= 800): 350 mm.
// 408, Sa 350: Va = 215 x 2 x 5 x 60 x 600/350 = 221.14 kN, Vu = 377.44 kN:
//   350 keeps the first row (V <= 196.70 kN, the design's load), breaks the
//   second (250 mm) where V > 196.70 kN: said so, not refused; the least
//   ratio said for those loads too.
TEST(Type408, CheckKeepsWhatItsDesignGivesAndNamesTheLoadBetweenTheRows) {
  StripBeam x;
  x.b = 300, x.h = 700, x.a = 45, x.anchorage = 1, x.d_item = 1, x.s = 300, x.hsp = 600, x.t_item = 2;
  x.concentrated = true, x.load_a = 1965, x.load = 190;
  Session s;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string design = s.file("粘钢板梁受剪设计.OUT");
  expect_in_order(design, {
      " 配箍率ρsv=  0.063%；规定的最小配箍率ρsv,min=  0.127%",
      " 配箍率ρsv<ρsv,min, V≤0.7ftbh0=   196.70kN, 不要求最小配箍率(GB50010-2010第9.2.9条)",
      " sa>smax=350mm(GB50010-2010表9.2.9构造要求, h= 700mm, V≤0.7ftbh0=   196.70kN), 取sa= 350.0mm",
  });
  EXPECT_EQ(design.find("不满足"), std::string::npos) << design;
  EXPECT_EQ(r.statuses().back(), "Vcs=156.3kN,扁钢间距s=  350.0mm,且满足剪压比要求");

  x.load = 350;
  r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪复核.OUT"), {
      " 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=   196.70kN时不满足规范要求",
      " Vu=Vb0+Va= 156.30+ 221.14=   377.44kN",
      " sa= 350.0mm≤smax=350mm(GB50010-2010表9.2.9构造要求, h= 700mm, V≤0.7ftbh0=196.70kN时), "
      "V>196.70kN时smax=250mm, 不满足构造要求",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固梁的受剪承载力Vu=377.44 kN, V>196.70kN时sa>smax=250mm, 不满足构造要求");
  expect_in_order(s.book("L1", 408), {
      R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$(GB50010-2010第9.2.9条),\ $V>0.7f_{t0}bh_0=   196.70kN$时不满足规范要求\\[9pt])",
  });
  expect_typesets(s, 408);
}

// The existing stirrups' share Vs = fyv Asv h0 / s (GB50010-2010 6.3.4)
// divides by the spacing: two legs of 8 mm at s = 0 give no capacity to
// calculate with, so the dialog refuses the member with a box naming the
// field and nothing is calculated (it printed "错误！箍筋间距s=0mm..." and went
// on with [V] = 0). The beam's own spacing, 200, calculates (Vs = 270 x
// 100.6 x 560/200 = 76053.6 N, the cases above).
TEST(Type407, StirrupsAtNoSpacingAreRefused) {
  const std::string rejected = "输入数据有误，或超出软件能力！";
  for (int code : {407, 408}) {
    SCOPED_TRACE(code);
    Session s;
    StripBeam x;
    x.s = 0;
    if (code == 408) x.load = 200.0;
    const Outcome r = calculate(s, code, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].message, "箍筋间距不能是 0 ！");
    EXPECT_EQ(r.boxes[0].title, "错误！");
    EXPECT_EQ(r.statuses().back(), rejected);
    const std::string out = s.file(code == 407 ? "粘钢板梁受剪设计.OUT" : "粘钢板梁受剪复核.OUT");
    EXPECT_EQ(out.find("[V]"), std::string::npos) << out;
    EXPECT_EQ(out.find("Vu0"), std::string::npos) << out;
  }
}

// A beam without stirrups (the dialog asks whether 0 legs is meant and
// calculates) and
// deeper than h0 = 800: the strips add to the existing beam's capacity
// (GB50367-2013 9.3.3-1), its concrete alone by GB50010-2010 (6.3.3) with
// beta_h, as the Vu0 the run prints, not the 0.7 ft b h0 of (6.3.4) without
// it (which once left 51 kN of "capacity" to a beam that needs
// strengthening, and no strips). BMVB0 gives it.
// 250 x 1500, a_s 40 (h0 1460), C30 (ft 1.43), V 340 kN, the strips kind
// 2 (psi_vb 0.92), 4 x 60 Q235 (fsp 215), hsp 500:
//   beta_h = (800/1460)^(1/4) = 0.8604,
//   Vu0 = Vb0 = 0.7 x 0.86037 x 1.43 x 250 x 1460 = 314 348.6 N < V
//   (without beta_h 0.7 x 1.43 x 250 x 1460 = 365 365 N)
//   [V]: hw/b = 1460/250 = 5.84, 0.25 - 0.025 x 1.84 = 0.2040,
//     0.2040 x 14.3 x 250 x 1460 = 1 064 778 N > V
//   Vb,sp = 340 000 - 314 348.6 = 25 651.4 N (25 652 in single precision),
//   Asp/ssp = 25 652/(215 x 0.92 x 500) = 0.259 mm,
//   sa = 2 x 4 x 60/0.2594 = 1850.6 mm; h 1500 > 800 and V 340 kN <=
//   0.7 ft b h0 = 365.37 kN: smax = 400 (GB50010-2010 table 9.2.9), sa 400.
// 408 at sa 300 (smax of V above 0.7 ft b h0) takes the same Vb0:
//   Va = 0.92 x 215 x 2 x 4 x 60 x 500/300 = 158.24 kN,
//   Vu = 314.35 + 158.24 = 472.59 kN < [V] 1064.78 kN.
TEST(Type407, BeamWithoutStirrupsAddsTheStripsToItsPrintedCapacity) {
  Session s;
  StripBeam x;
  x.h = 1500, x.legs = 0, x.load = 340.0;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  // (a beam without stirrups is one the kernel takes: the box asks, it
  // calls nothing an error)
  EXPECT_EQ(r.boxes[0].message, "箍筋肢数确实是 0 （无箍筋）吗？");
  EXPECT_EQ(r.boxes[0].title, "提醒！");
  const std::string out = s.file("粘钢板梁受剪设计.OUT");
  expect_in_order(out, {
      " Vc=0.7×βh×Ft0×b×h0=  314.3; Vb=   0.00; Vs=     0.00kN",
      " 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=0.860",
      " Vc=0.7×βh×Ft×b×h0=  314.3; Vs=        0.00 kN",
      " Vb0=Vc+Fyv×Asv×h0/s=      314.35+270.×   0.0×1460./ 200=      314.35kN",
      " =   25652./(215.× 0.92× 500)=       0.259mm",
      " 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp= 0.92×215.×  480.× 500/   25652.=1850.6mm",
      " 加固后受剪承载力满足剪压比要求",
  });
  EXPECT_EQ(out.find("按构造要求设置"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "Vcs=314.3kN,扁钢间距s=  400.0mm,且满足剪压比要求");
  expect_in_order(s.book("L1", 407), {
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1460})^{1/4}=0.860$\\[9pt])",
      R"($V_c=0.7\beta_hf_tbh_0=0.7\times0.860\times1.43\times 250\times1460.=      314.35kN$\\[9pt])",
      R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=      314.35+270.\times    0.0\times 1460./ 200=      314.35kN$\\[9pt])",
      R"($V_{b,sp}=V-V_{b0}=        340000.-  314348.=   25652.N$\\[9pt])",
  });
  expect_typesets(s, 407);

  x.load = 300.0;
  r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪复核.OUT"), {
      " Vb0=Vc+Fyv×Asv×h0/s=      314.35+270.×   0.0×1460./ 200=      314.35kN",
      " Vu=Vb0+Va= 314.35+ 158.24=   472.59kN",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固梁的受剪承载力Vu=472.59 kN");
  expect_typesets(s, 408);
}

// GB50010-2010 9.2.9-3 asks the least stirrup ratio 0.24 ft/fyv of a beam
// where V > 0.7 ft b h0, whether it has stirrups or none: a beam without any
// (rho_sv = 0) fails it as a beam with too few does.
// 300 x 900, a_s 60 (h0 840), C30 (ft 1.43), no stirrups, HPB300 (fyv 270),
// Q235 strips 4 x 60 as closed hoops (psi_vb 1.0), h_sp 800, static:
//   rho_sv,min = 0.24 x 1.43/270 = 0.127 %; 0.7 ft b h0 = 0.7 x 1.43 x 300 x 840
//   = 252 252 N; 407 at V 320 kN > 252.25 kN: not met; 408 (a check, no load)
//   says it for V above 252.25 kN.
TEST(Type407, BeamWithoutStirrupsIsToldItsLeastStirrupRatio) {
  Session s;
  StripBeam x;
  x.b = 300, x.h = 900, x.a = 60, x.legs = 0, x.anchorage = 1, x.d_item = 1, x.hsp = 800, x.load = 320.0;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {
      " 配箍率ρsv=  0.000%；规定的最小配箍率ρsv,min=  0.127%",
      " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！",
  });
  EXPECT_TRUE(said(r, "配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！")) << r.trace;
  expect_in_order(s.book("L1", 407), {
      R"(规定的最小配箍率$\rho_{sv,min}=0.24f_{t0}/f_{yv}=  0.127\%$\\[9pt])",
      R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])",
  });
  expect_typesets(s, 407);

  x.load = 300.0;  // the strips' spacing
  r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "箍筋肢数确实是 0 （无箍筋）吗？");
  EXPECT_EQ(r.boxes[0].title, "提醒！");
  expect_in_order(s.file("粘钢板梁受剪复核.OUT"), {
      " 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=   252.25kN时不满足规范要求",
  });
  EXPECT_TRUE(said(r, "V>252.25kN时配箍率ρsv<ρsv,min，不满足规范要求！")) << r.trace;
  expect_in_order(s.book("L1", 408), {
      R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$(GB50010-2010第9.2.9条),\ $V>0.7f_{t0}bh_0=   252.25kN$时不满足规范要求\\[9pt])",
  });
  expect_typesets(s, 408);
}

// A beam without stirrups in seismic design (the dialog asks whether 0 legs
// is meant and calculates): the existing beam's Vu0 is the concrete's seismic share of
// GB50010-2010 11.3.4, the Vb0 the strips add to, not the static 0.7 ft b h0,
// which once said "不必加固" to a beam that needs strengthening.
// 250 x 600, a_s 40 (h0 560), C30 (ft 1.43), C class (gamma_Ra 0.85), V 120 kN:
//   Vu0 = 0.42 x 1.43 x 250 x 560/0.85 = 84084/0.85 = 98 922.4 N < V
//   (the static share 0.7 x 1.43 x 250 x 560 = 140 140 N is above V)
//   Vb0 = Vu0; Vb,sp = 0.85 x (120 000 - 98 922.4) = 17 916 N.
TEST(Type407, SeismicBeamWithoutStirrupsTakesTheSeismicShareOfItsConcrete) {
  Session s;
  StripBeam x;
  x.legs = 0, x.seismic = true, x.load = 120.0;
  Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "箍筋肢数确实是 0 （无箍筋）吗？");
  EXPECT_EQ(r.boxes[0].title, "提醒！");
  const std::string out = s.file("粘钢板梁受剪设计.OUT");
  expect_in_order(out, {" Vc=0.42×Ft0×b×h0/0.85=   98.9kN"});
  EXPECT_EQ(out.find("不必加固"), std::string::npos) << out;
  expect_in_order(s.book("L1", 407), {
      R"(由GB50010-2010式(11.3.4)\\[9pt])",
      R"($V_c=0.42f_{t0}bh_0/0.85=0.42\times1.43\times 250\times 560/0.85=    98.92kN$\\[9pt])",
      R"($V_{b,sp}=\gamma_{Ra}(V-V_{b0})= 0.8500\times(  120000.-   98922.)=   17916.N$\\[9pt])",
  });
  expect_typesets(s, 407);
}

// Strips that would have to overlap: the beam of StaticDesignGivesTheStripSpacing
// 1000 wide ([V] = 0.25 x 14.3 x 1000 x 560 = 2002 kN; Vb0 = 0.7 x 1.43 x
// 1000 x 560 + 76053.6 = 560560 + 76053.6 = 636613.6 N), strips 4 x 60.
//   V 1500 kN: Asp/ssp = (1500000 - 636613.6)/(215 x 0.92 x 500) = 863386.4
//     / 98900 = 8.730 mm; sa = 2 x 4 x 60/8.730 = 55.0 mm < w = 60 mm: no
//     spacing of these strips carries V, the beam cannot be strengthened so.
//   V 1400 kN: 763386.4 / 98900 = 7.719 mm; sa = 480/7.719 = 62.2 mm >= 60,
//     answered (below the 250 mm the stirrup rule keeps).
TEST(Type407, StripsThatWouldOverlapAreRefused) {
  StripBeam x;
  x.b = 1000;
  {
    Session s;
    x.load = 1500.0;
    const Outcome r = calculate(s, 407, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string why = "扁钢间距Sa=55.0mm<扁钢宽度wsp=60mm，不能按此加固！";
    expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {" 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp= 0.92×215.×  480.× 500/  863386.=  55.0mm", " " + why});
    EXPECT_EQ(qov::e2e::lines_of(s.file("粘钢板梁受剪设计.OUT")).back(), " " + why);
    EXPECT_TRUE(said(r, why)) << r.trace;
    expect_in_order(s.book("L1", 407), {R"(扁钢间距$s_a=55.0mm<$扁钢宽度$w_{sp}=60mm$，不能按此加固！\\[9pt])"});
    expect_typesets(s, 407);
  }
  Session s;
  x.load = 1400.0;
  const Outcome r = calculate(s, 407, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板梁受剪设计.OUT"),
                  {" 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp= 0.92×215.×  480.× 500/  763386.=  62.2mm", " Vcs=  636.6kN,扁钢间距sa=    62.2mm,且满足剪压比要求"});
}

// What the shear lines substitute is stated under the name they use, before
// its first use, in the book and the result file: the existing beam's
// beta_c, f_c0, f_t0 and V_b (no bent-up bars) beside the limit and the
// capacity they enter, h0 and A_sv beside the coefficients, the strips'
// A_a = 2 t w_sp and the seismic gamma_RE of an A-class building.
// The beam of StaticDesignGivesTheStripSpacing: C30 beta_c 1.00, fc0 14.3,
// ft0 1.43; h0 = 600 - 40 = 560; Asv = 2 x 50.3 = 100.6; 408 strips 4 x 60
// at 200: A_a = 2 x 4 x 60 = 480 mm2; A class: gamma_RE 0.85 (shear),
// gamma_Ra = 0.85 x 0.85 = 0.7225; Vb0 by GB50023-2009 (E.0.3-1) at the
// appraisal's fc 15.0: (0.056 x 15.0 x 250 x 560 + 1.2 x 270 x 100.6 x
// 560/200)/0.7225 = (117600 + 91264.3)/0.7225 = 289.09 kN.
TEST(Type407, ShearLinesStateWhatTheySubstitute) {
  {
    Session s;
    const Outcome r = calculate(s, 407, StripBeam{});
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.book("L1", 407), {
        R"(\hspace{2em}4、截面有效高度$h_0= 560.mm$,\ 原箍筋截面面积$A_{sv}=  100.6mm^2$,\ $f_t=1.43MPa$\\)",
        R"(①剪压比允许的剪力,\ $\beta_c=1.00$,\ $f_{c0}=14.3N/mm^2$\\[9pt])",
        R"(②混凝土、箍筋、弯起筋承担的剪力,\ $f_{t0}=1.43N/mm^2$,\ 无弯起筋,\ $V_b=0$\\[9pt])",
        R"($V_{cs}=V_c+V_b+f_{yv}A_{sv}h_0/s$\\[9pt])",
    });
    expect_in_order(s.file("粘钢板梁受剪设计.OUT"), {
        " V=   300.00kN; h0= 560.mm; Asv=  100.6mm^2; t=  4mm; wsp=  60mm; Hsp=  500mm; ψvb= 0.92",
        " βc=1.00; Fc0= 14.3; Ft0=1.43MPa; Asv=  100.6mm^2",
        " [V]=0.25βc×Fc0×b×h0=0.25×1.00×14.3× 250× 560=      500.50kN",
    });
  }
  StripBeam x;
  x.seismic = true, x.labc = 1, x.load = 200.0;
  Session s;
  const Outcome r = calculate(s, 408, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L1", 408), {
      R"(\hspace{4em}A类建筑,\ 后续使用所限30年,\ $\gamma_{RE}=0.85$,\ $\gamma_{Ra}=0.85\gamma_{RE}=0.85\times0.85=0.7225$\\[9pt])",
      R"($A_a=2tw_{sp}=2\times 4\times  60=    480.mm^2$\\[9pt])",
  });
  expect_in_order(s.file("粘钢板梁受剪复核.OUT"), {
      " Aa=2t×wsp=2× 4×  60=    480.mm^2; Sa= 200.0mm; Vb0= 289.09kN",
  });
}

// Seismic design and check (class C): the existing beam's seismic capacity
// states its V_c and V_s with 1/gamma_RE, and the shares V_b0 sums before
// gamma_Ra are named apart (V_c0, Vs0), not as a second V_c and V_s:
//   V_c = 0.42 x 1.43 x 250 x 560/0.85 = 98.92 kN,
//   Vs = 270 x 100.6 x 560/(0.85 x 200) = 89.47 kN, Vcs = 188.40 kN;
//   V_c0 = 0.42 x 1.43 x 250 x 560 = 84.08 kN, Vs0 = 270 x 100.6 x 560/200
//   = 76.05 kN, V_b0 = (84.08 + 76.05)/0.85 = 188.40 kN.
TEST(Type407, SeismicSharesNamedApartFromTheExistingBeamsCapacity) {
  for (const int code : {407, 408}) {
    SCOPED_TRACE(code);
    Session s;
    StripBeam x;
    x.seismic = true;
    Outcome r = calculate(s, code, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(code == 407 ? "粘钢板梁受剪设计.OUT" : "粘钢板梁受剪复核.OUT"), {
        " Vc=0.42×Ft0×B×H0/0.85=   98.9; Vs=    89.47kN",
        " Vc0=0.42×Ft×b×h0=   84.1; Vs0=  76.05 kN",
        " γRa=0.85; Vb0=(Vc0+Fyv×Asv×h0/s)/γRa=(  84.08+270.×100.6× 560./ 200)/0.85= 188.40kN",
    });
    expect_in_order(s.book("L1", code), {
        R"($V_c=0.42f_{t0}bh_0/0.85=0.42\times1.43\times 250\times 560/0.85=    98.92kN$\\[9pt])",
        R"($V_{c0}=0.42f_tbh_0=0.42\times1.43\times 250.\times 560.=  84.08kN$\\[9pt])",
        R"($V_{b0}=\frac{1}{\gamma_{Ra}}(V_{c0}+f_{yv}A_{sv}h_0/s)=\frac{1}{0.85}(  84.08+270.\times100.6\times 560./ 200)= 188.40kN$\\[9pt])",
    });
  }
}

// A beam deeper than 800 mm with 6 mm stirrups: the existing beam's kernel
// counts them at 8 mm (GB50010-2010 9.2.9), and the area stated and the V_b0
// the strips add to count the same stirrups (the head still shows the
// entered 6 mm legs, 28.3 mm2 each):
//   250 x 900, a 40 (h0 860), C30, HPB300 2 legs at 200, V 450 kN, static.
//   Vc = 0.7 x 1.43 x 250 x 860 = 215215 (215.21 kN in single precision);
//   Vs = 270 x 100.6 x 860/200
//   = 116797; Vu0 = V_b0 = 332.01 kN (with 56.6 mm2 V_b0 was 280.94 kN).
TEST(Type407, DeepBeamCountsOneStirrupDiameterThroughout) {
  for (const int code : {407, 408}) {
    SCOPED_TRACE(code);
    Session s;
    StripBeam x;
    x.h = 900;
    x.d_item = 1;  // 6 mm
    x.load = 450.0;
    Outcome r = calculate(s, code, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(code == 407 ? "粘钢板梁受剪设计.OUT" : "粘钢板梁受剪复核.OUT");
    expect_in_order(result, {
        " b=   250.; h=   900.; h0=  860.0mm;箍筋 2肢,直径= 6 mm; Asv1= 28.3 mm^2",
        " Vcs=Vc+Vb+Fyv×Asv×h0/s=      215.21+   0.00+270.×  100.6× 860/ 200=      332.01kN",
        " Vb0=Vc+Fyv×Asv×h0/s=      215.21+270.× 100.6× 860./ 200=      332.01kN",
    });
    const std::string book = s.book("L1", code);
    EXPECT_NE(book.find(R"(原箍筋截面面积$A_{sv}=  100.6mm^2$)"), std::string::npos) << book;
    EXPECT_EQ(book.find("56.6"), std::string::npos) << book;
    EXPECT_EQ(result.find("56.6"), std::string::npos) << result;
  }
}
