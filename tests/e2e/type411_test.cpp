// Types 411 and 412 end to end: the shear of a frame column strengthened by
// flat steel strips bonded around it as closed hoops, entered into dialog 133
// as a user would. Each case compares the result file, the status line and
// key book lines with values worked out by hand; every book is typeset.
//
// The column: 400 x 500, a 40 (h0 460), C30 (fc 14.3, ft 1.43, beta_c 1.0),
// HPB300 stirrups (fyv 270) of 8 mm (50.3) in two legs at 100 (Asv 100.6),
// Hn 3000 (lambda 3000/920 = 3.26, taken as 3), N 500 kN, Q235 strips
// (fay 215) 4 x 40.
//   static:  [V1] = 0.25 x 14.3 x 400 x 460 = 657800 N
//            Vc = 1.75/4 x 1.43 x 400 x 460 = 115115; Vn = 0.07 x 500000 = 35000
//            (0.3 fc A = 858000 is not reached); Vs = 270 x 100.6 x 460/100 = 124945.2
//            Vcal = 275060.2 N, Vu = 275.06 kN
//   seismic, class C: [V1] = 0.20 x 14.3 x 400 x 460/0.85 = 619105.9 N
//            Vc = 1.05/4 x 263120 = 69069; Vn = 0.056 x 500000 = 28000
//            Vcal = (69069 + 28000 + 124945.2)/0.85 = 261193.2 N, Vu = 261.19 kN
#include <gtest/gtest.h>

#include "e2e/line_faults_support.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

struct Column {
  int b = 400, h = 500, a = 40, fcu = 30, stirrup = 300, steel = 1, d_item = 3, legs = 2, s_item = 1;
  int Hn = 3000, labc = 3, t_item = 1, w_item = 1;
  bool seismic = false;
  double N = 500.0, load = 400.0;
};

Outcome calculate(Session& s, int code, const Column& x) {
  s.open(code);
  s.set(1029, "Z1").set(1086, x.b).set(1089, x.h).set(1042, x.a).set(1059, x.Hn).set(1057, x.legs);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.stirrup)).choose(1037, x.steel);
  s.choose(1039, x.d_item).choose(1052, x.s_item).choose(1040, x.labc);
  s.choose(1053, x.t_item).choose(1054, x.w_item).check(1060, x.seismic);
  s.set(1007, x.N).set(1015, x.load);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("Z1", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// V 400 > Vu: Va = 400 - 275.06 = 124.94 kN
//   Aa/sa = 124940/(0.9 x 215 x 500) = 1.291 mm; a strip's two legs Aa = 2 x 4
//   x 40 = 320 mm2, stated before the spacing substitutes it (it was not);
//   sa = 2 x 4 x 40/1.291 = 247.8 mm
TEST(Type411, StaticDesignWithTheReducedStripStrength) {
  Session s;
  Outcome r = calculate(s, 411, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢设计.OUT"), {
      " 轴向压力N=   500.00kN; 箍筋间距s=100mm",
      " 轴向压力：N=   500.00kN",
      " 剪力：V=   400.00kN",
      " 原柱受剪承载力",
      " b=  400mm, h=  500mm, a= 40mm, Hn=  3000mm",
      " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa",
      " 轴压比n= 0.175 柱截面x,y方向尺寸=  400.mm;  500.mm; a= 40mm",
      " [V1]=0.25βc×fc×b×h10=0.25×1.00×14.3× 400.× 460.=    657800.0N",
      " Vc=   115.11kN, Vn=    35.00kN, Vs=   124.95kN, Vcal=Vc+Vn+Vs=   115.11+    35.00+   124.95=   275.06kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   275.06kN",
      " 3、扁钢缀板承担剪力",
      " Va=V-Vu0=   400.00-   275.06=   124.94kN",
      " 4、扁钢缀板用量",
      " Aa/sa=Va/(0.9×Fay×h)=    124940./(0.9×215.× 500)= 1.291mm",
      " 扁钢缀板截面积Aa=2×t×w=2× 4× 40=   320.mm^2",
      " 扁钢缀板间距sa=2×t×w/{Aa/sa}=2× 4× 40/{    1.291}= 247.8mm",
  });
  for (const auto& f : qov::e2e::line_faults(s.book("Z1", 411), s.file("柱斜截面粘钢设计.OUT")))
    EXPECT_NE(f.label, "Aa") << f.what << " | " << f.line;
  EXPECT_EQ(r.statuses().back(), "扁钢缀板承担Va=124.94kN, 缀板用量Aa/s=1.291mm,缀板s= 247.8mm");
  expect_in_order(s.book("Z1", 411), {
      R"({粘钢板法加固柱斜截面承载力设计                                        }\\)",
      R"(\hspace{4em}剪力：\ $V=   400.00kN$\\)",
      R"(\hspace{2em}混凝土抗拉强度$f_t=1.43N/mm^2$\\)",
      // strips of 4 mm: Q235 at 215 (GB50017-2017 table 4.4.1, t <= 16)
      R"(\hspace{2em}扁钢缀板抗拉强度$f_{ay}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
      R"($h_0= 500- 40=  460mm,\ A_{sv}= 2\times  50.3= 100.6mm^2$\\[9pt])",
      R"(按JGJ116-2009式(6.3.5-3),并取静力下扁钢强度折减系数0.9得\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 411);
}

// Seismic, class C (gamma_Ra 0.85): the strips' share and the column's
// Vu = 261.19 kN (already divided) make one capacity divided once, so the
// strips carry gamma_Ra (V - Vu) = 0.85 x (400 - 261.19) = 117.99 kN
//   Aa/sa = 117986/(0.7 x 215 x 500) = 1.568 mm; sa = 320/1.568 = 204.1 mm
// and 412 with those strips gives the load back:
//   Va = 0.7 x 215 x 320/204.1 x 500 = 117980 N; Vu = 261.19 + 117.98/0.85 = 399.99 kN
TEST(Type411, SeismicDesignTakesTheFactor07) {
  Session s;
  Column x;
  x.seismic = true;
  Outcome r = calculate(s, 411, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢设计.OUT"), {
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   261.19kN",
      " Va=γRa×(V-Vu0)=0.8500×(   400.00-   261.19)=   117.99kN",
      " Aa/sa=Va/(0.7×Fay×h)=    117986./(0.7×215.× 500)=    1.568mm",
      " 扁钢缀板间距sa=2×t×w/{Aa/sa}=2× 4× 40/{    1.568}= 204.1mm",
  });
  expect_in_order(s.book("Z1", 411), {
      R"($V_a=\gamma_{Ra}(V-V_{u0})=0.8500\times(   400.00-   261.19)=   117.99kN$\\[9pt])",
      R"(按JGJ116-2009式(6.3.5-3)得\\[9pt])",
  });
  expect_typesets(s, 411);

  Session c;
  x.load = 204.1;
  Outcome k = calculate(c, 412, x);
  ASSERT_EQ(k.status, 0) << k.trace;
  expect_in_order(c.file("柱斜截面粘钢复核.OUT"), {" Vu=Vu0+Va/γRa= 261.19+ 117.98/0.8500=   399.99kN"});
  expect_typesets(c, 412);
}

// V 200 <= Vu 275.06: the column needs no strips.
TEST(Type411, ShearTheColumnCarriesNeedsNoStrengthening) {
  Session s;
  Column x;
  x.load = 200.0;
  Outcome r = calculate(s, 411, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("柱斜截面粘钢设计.OUT");
  expect_in_order(out, {" 原柱受剪承载力Vu0=      275.06kN≥V=   200.00kN,不必加固！"});
  EXPECT_EQ(out.find("扁钢缀板"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Vu0=275.06kN≥V=200.00kN,不必加固！");
  expect_typesets(s, 411);
}

// V 700 above the section limit 657.80: strips cannot lift the limit; the
// section is reported too small and no strips are designed.
TEST(Type411, ShearAboveTheSectionLimitIsRefused) {
  Session s;
  Column x;
  x.load = 700.0;
  Outcome r = calculate(s, 411, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("柱斜截面粘钢设计.OUT");
  expect_in_order(out, {" V=   700.00kN＞[V1]=   657.80kN, 截面尺寸不足，不能用粘扁钢箍加固！"});
  EXPECT_EQ(out.find("Aa/sa"), std::string::npos);
  expect_typesets(s, 411);
}

// Check, S 100: Va = 0.9 x 215 x 2 x 4 x 40/100 x 500 = 309600 N
//   Vu = 275.06 + 309.60 = 584.66 kN <= 657.80
TEST(Type412, StaticCheckAddsTheStrips) {
  Session s;
  Column x;
  x.load = 100.0;
  Outcome r = calculate(s, 412, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢复核.OUT"), {
      " 轴向压力：N=   500.00kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   275.06kN",
      " 3、扁钢缀板承担剪力",
      " Va=0.9Fay×h×Aa/sa=0.9×215.×2× 4× 40× 500/ 100.0=   309.60kN",
      " 4、扁钢缀板加固柱的受剪承载力",
      " Vu=Vu0+Va= 275.06+ 309.60=   584.66kN",
  });
  EXPECT_EQ(s.file("柱斜截面粘钢复核.OUT").find(" 剪力：V="), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固柱的受剪承载力Vu=584.66 kN");
  expect_in_order(s.book("Z1", 412), {
      R"({粘钢板法加固柱斜截面承载力复核                                        }\\)",
      R"(\>扁钢缀板间距：\ $S=   100.00mm$\\)",
      R"($V_u=V_{u0}+V_a= 275.06+ 309.60=   584.66kN$\\[9pt])",
  });
  expect_typesets(s, 412);
}

// Check, S 2.25 (the field takes two places): the spacing printed as typed.
//   Va = 0.9 x 215 x 2 x 4 x 40 x 500/2.25 = 30960000/2.25 = 13760.00 kN
//   (shown "2.3" the line's numbers gave 13460.87); Vu = 275.06 + 13760.00
//   = 14035.06 > [V1] 657.80, the limit.
TEST(Type412, SpacingOfTwoPlacesPrintsThem) {
  Session s;
  Column x;
  x.load = 2.25;
  Outcome r = calculate(s, 412, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢复核.OUT"), {
      " Va=0.9Fay×h×Aa/sa=0.9×215.×2× 4× 40× 500/   2.25= 13760.00kN",
      " Vu=Vu0+Va= 275.06+13760.00= 14035.06kN",
  });
  expect_typesets(s, 412);
}

// Check, S 40 and tension N -100: Vn = -0.2 x 100000 = -20000
//   Vcal = 115115 - 20000 + 124945.2 = 220060.2 N; Va = 309600 x 100/40 = 774000
//   Vu = 220.06 + 774.00 = 994.06 > [V1] 657.80: the capacity is the limit.
TEST(Type412, CapacityHeldToTheSectionLimitUnderTension) {
  Session s;
  Column x;
  x.load = 40.0;
  x.N = -100.0;
  Outcome r = calculate(s, 412, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢复核.OUT"), {
      " 轴向拉力N=   100.00kN; 箍筋间距s=100mm",
      " 轴向拉力：N=   100.00kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   220.06kN",
      " Vu=Vu0+Va= 220.06+ 774.00=   994.06kN",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固柱的受剪承载力Vu=657.80 kN");
  expect_in_order(s.book("Z1", 412), {R"(受剪承载力应不大于剪压比限值,\ 取$V_u=[V_1]= 657.80kN$\\[9pt])"});
  expect_typesets(s, 412);
}

// The strips keep in the check the largest spacing of the column's hoops
// the design holds them to, min(400, b, h) (GB50010-2010 9.3.2). Column
// 400 x 500 (h0 460), C30, 2 x 8 mm at 200, N 800, Hn 3000, strips 4 x 60:
//   Vu = 115.11 + 56.00 + 62.47 = 233.59 kN (the column as it is)
//   S 500: Va = 0.9 x 215 x 2 x 4 x 60 x 500/500 = 92.88 kN, Vu = 326.47 kN;
//     500 > min(400, 400, 500) = 400: said so, the capacity still printed
//   S 400: Va = 116.10 kN, Vu = 349.69 kN, the limit kept.
TEST(Type412, SpacingBeyondTheDesignsLimitIsSaid) {
  const std::string column =
      "set 1029 Z1\nset 1086 400\nset 1089 500\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\n"
      "choose 1039 3\nset 1057 2\nchoose 1052 12\nset 1007 800\nset 1059 3000\nchoose 1053 1\nchoose 1054 5\n";
  Session s;
  s.open(412).script(column + "set 1015 500");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢复核.OUT"), {
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   233.59kN",
      " Vu=Vu0+Va= 233.59+  92.88=   326.47kN",
      " sa= 500.0mm>smax=min(400,b,h)=400mm(GB50010-2010第9.3.2条构造要求), 不满足构造要求",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板加固柱的受剪承载力Vu=326.47 kN, 但缀板间距sa>smax=400mm, 不满足构造要求");
  expect_in_order(s.book("Z1", 412), {
      R"($s_a= 500.0mm>s_{max}=\min(400,b,h)=400mm$(GB50010-2010第9.3.2条构造要求),\ 不满足构造要求\\[9pt])",
  });
  expect_typesets(s, 412);

  Session c;
  c.open(412).script(column + "set 1015 400");
  c.calculate();
  Outcome q = c.run();
  ASSERT_EQ(q.status, 0) << q.trace;
  EXPECT_EQ(q.statuses().back(), "扁钢缀板加固柱的受剪承载力Vu=349.69 kN");
  EXPECT_EQ(c.file("柱斜截面粘钢复核.OUT").find("构造要求"), std::string::npos);
}

// A seismic design (class C) whose strips carry little: column 400 x 500, a
// 40 (h0 460), C35 (fc 16.7), HPB300 2 x 8 mm at 100, Hn 1656 (lambda 1.8 <
// 2: 0.15), N 879 kN, Q235 strips 6 x 80, V 337 kN.
//   [V1] = 0.15 x 16.7 x 400 x 460/0.85 = 542.26 kN; Vcal = (108.33 + 49.22
//   + 124.95)/0.85 = 332.35 kN
//   Va = 0.85 x (337 - 332.35) = 3.95 kN; Aa/sa = 3951/(0.7 x 215 x 500) =
//   0.053 mm; sa = 960/0.0525 = 18284.7 mm, beyond the largest spacing of a
//   column's hoops, min(400, b, h) = 400 mm (GB50010-2010 9.3.2): sa = 400
//   (it proposed 18284.7 mm, which 412 refuses as out of range).
// 412 with S = 400: Va = 0.7 x 215 x 960/400 x 500 = 180.60 kN,
//   Vu = 332.35 + 180.60/0.85 = 544.82 > [V1]: Vu = 542.26 kN >= 337.
TEST(Type411, DesignHoldsTheLargestSpacingAndTheCheckAcceptsIt) {
  const std::string column =
      "set 1029 Z1\nset 1086 400\nset 1089 500\nset 1042 40\nchoose 1035 19\nchoose 1036 2\nchoose 1037 1\n"
      "choose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 879\nset 1059 1656\nchoose 1053 3\nchoose 1054 6\n"
      "check 1060 1\nchoose 1040 3\n";
  Session s;
  s.open(411).script(column + "set 1015 337");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("柱斜截面粘钢设计.OUT"), {
      " 扁钢缀板间距sa=2×t×w/{Aa/sa}=2× 6× 80/{    0.0525}=18284.7mm",
      " sa>smax=min(400,b,h)=400mm(GB50010-2010第9.3.2条构造要求), 取sa= 400.0mm",
  });
  EXPECT_EQ(r.statuses().back(), "扁钢缀板承担Va=3.95kN, 缀板用量Aa/s=0.053mm,缀板s= 400.0mm");
  expect_in_order(s.book("Z1", 411), {R"($s_a>s_{max}=\min(400,b,h)=400mm$(GB50010-2010第9.3.2条构造要求),\ 取$s_a= 400.0mm$\\[9pt])"});
  expect_typesets(s, 411);

  Session c;
  c.open(412).script(column + "set 1015 400");
  c.calculate();
  Outcome q = c.run();
  ASSERT_EQ(q.status, 0) << q.trace;
  EXPECT_TRUE(q.boxes.empty()) << q.trace;
  EXPECT_EQ(q.statuses().back(), "扁钢缀板加固柱的受剪承载力Vu=542.26 kN");
}

// The section limit prints beta_c among its numbers, the factor it applies
// (GB50010-2010 6.3.1: beta_c = 1 - 0.00667 a grade above C50, 0.7999 for
// C80, printed 0.80; 0.9333 for C60, printed 0.93).
//   static, C80 (fc 35.9): [V1] = 0.25 x 0.7999 x 35.9 x 400 x 460
//     = 0.19998 x 35.9 x 184000 = 1320955 N (0.80 printed gives 1321120)
//   A-class appraisal, C60 (the older code's fc 26.5), lambda 3.26 > 2, k 0.2,
//   gamma_Ra 0.7225: [Vy] = 0.2 x 0.9333 x 26.5 x 184000 / 0.7225
//     = 910154 / 0.7225 = 1259729 N (the printed 0.93 gives 1255304, within
//     the half unit of its last digit)
TEST(Type411, SectionLimitPrintsBetaC) {
  struct Row {
    int fcu, labc;
    bool seismic;
    const char* result;
    const char* book;
  };
  const Row rows[] = {
      {80, 3, false, " [V1]=0.25βc×fc×b×h10=0.25×0.80×35.9× 400.× 460.=   1320954.8N",
       R"($[V_1]=0.25\beta_cf_cbh_{10}=0.25\times0.80\times35.9\times 400\times 460=      1321.0kN$\\[9pt])"},
      {60, 1, true, " [Vy]=0.2βc×Fc×b×h0/γRa=0.2×0.93×26.5× 400.× 460./ 0.7225=   1259728.9N",
       R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=0.2\times0.93\times26.5\times 400\times 460/0.7225= 1259.7kN$\\[9pt])"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fcu);
    Session s;
    Column x;
    x.fcu = row.fcu;
    x.labc = row.labc;
    x.seismic = row.seismic;
    Outcome r = calculate(s, 411, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file("柱斜截面粘钢设计.OUT"), {row.result});
    expect_in_order(s.book("Z1", 411), {row.book});
    expect_typesets(s, 411);
  }
}

// What the column's shear lines substitute is stated under its own name
// before its first use: b1 = 400, h10 = 500 - 40 = 460, beta_c 1.00 and, in
// seismic design (class C), gamma_RE = 0.85 in the head of the limit; fc
// 14.3 and the strips' fay 215 (its band after a comma, the value alone),
// t 4, w 40 in the result file; 412 with the strips at 300: A_a = 2 x 4 x 40
// = 320 mm2, s_a 300.
TEST(Type411, ShearLinesStateWhatTheySubstitute) {
  Column x;
  x.seismic = true;
  Session s;
  Outcome r = calculate(s, 411, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z1", 411), {
      R"(\hspace{2em}扁钢缀板抗拉强度$f_{ay}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
      R"(1、计算地震下柱斜截面受剪尺寸限制条件,\ $b_1= 400mm$,\ $h_{10}=h-a= 460mm$,\ $\beta_c=1.00$,\ $\gamma_{RE}=0.85$\\[9pt])",
  });
  expect_in_order(s.file("柱斜截面粘钢设计.OUT"), {
      " b1=  400mm; h10=  460mm; fc= 14.3MPa; γRE=0.85",
      " Fay=215.MPa; t=  4mm; w=  40mm; γRa=0.8500",
      " [V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 400.× 460./0.85=    619105.9N",
  });
  Column c;
  c.load = 300.0;
  Session t;
  r = calculate(t, 412, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(t.book("Z1", 412), {R"($A_a=2tw=2\times 4\times 40=   320.mm^2$,\ $s_a= 300.0mm$\\[9pt])"});
  expect_in_order(t.file("柱斜截面粘钢复核.OUT"), {" Aa=2t×w=2× 4× 40=   320.mm^2; sa= 300.0mm"});
}
