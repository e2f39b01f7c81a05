// Type 113 end to end: the new stirrups that the jacket of a rectangular
// column enlarged on all sides needs for the design shear V, dialog 138.
// Each case enters the column, presses "计算" and compares the result file,
// the status line and key book lines with values worked out by hand; the
// books are typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/column_shear_support.h"

using qov::e2e::enter_enlarged_column;
using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "增截面柱受剪设计.OUT";

// The lines every case of the column of column_shear_support.h shows up to
// the jacket's area (the existing column as in type114_test.cpp: Vu0 =
// 199.71 kN, Ac = 100000 mm2).
std::string head(const char* V) {
  return std::string(" 轴向压力N=   500.00kN; 箍筋间距s=200mm\n") + V +
    " 轴向压力：N=   500.00kN\n"
    " 原柱信息：b1=  400mm, h1=  500mm, a0= 40mm, Hn=  3000mm\n"
    " 加固后柱信息：b2=  500mm, h2=  600mm, a= 40mm\n"
    " 轴向压力N=   500.00kN, 轴向力增量△N=   100.00kN\n"
    " C25; Fc0= 11.9; Ft0= 1.27MPa; βc= 1.00; Fyv=270.MPa\n"
    " C30; Fc2= 14.3; Ft2= 1.43MPa; βc2= 1.00; Fyv2=270.MPa\n"
    " 轴压比n= 0.210 柱截面x,y方向尺寸= 400mm; 500mm; a= 40mm\n"
    " h10=h1-a0= 500- 40= 460mm, fc=Fc0=11.9MPa, Fc=Fc0=11.9MPa, ft=Ft0=1.27MPa, b=b1= 400mm\n"
    " 1、计算静载下柱斜截面受剪尺寸限制条件, βc=1.00, fc=11.9MPa, b= 400mm, h10=h-a= 460mm\n"
    " [V1]=0.25βc×fc×b×h10=0.25×1.00×11.9× 400.× 460.=    547400.0N\n"
    " 2、计算受剪承载力\n"
    " N/(FcA)= 0.210; Ft×b×h10y=       233680.0\n"
    " 柱净高Hn＝  3000mm; λy＝0.5Hn/h10=   3.26\n"
    " Vc=   102.23kN, Vn=    35.00kN, Vs=    62.47kN, Vcal=Vc+Vn+Vs=   102.23+    35.00+    62.47=   199.71kN\n"
    " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   199.71kN\n"
    " Ac=b2×h2-b1×h1= 500× 600- 400× 500=   300000.-   200000.=   100000.mm^2\n";
}

// The jacket, 50 mm a side ((500 - 400)/2, (600 - 500)/2), is thinner than
// the 60 mm of a cast layer on a column (GB50367-2013 5.5.1): said before
// the enlarged section's limit.
const char* const kLimit =
    " 新增混凝土层厚度(b2-b1)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求\n"
    " 3、计算静载下围套加固柱斜截面受剪尺寸限制条件\n"
    " [V]=[V1]+0.175βc2×Fc2×Ac=0.25βc×fc×b×h10+0.175βc2×Fc2×Ac=0.25×1.00×11.9× 400× 460+0.175×1.00× 14.3×  100000.=      797.65kN\n";

}  // namespace

// V = 400 kN, static. [V] = 797650 N >= V.
//   The existing part is Vu0 (GB50010-2010 6.3.12 superposition, as 114
//   checks it); the jacket's concrete takes the strengthened column's ratio
//   lambda2 = 3000/(2 x 560) = 2.679 (h20 = 600 - 40 = 560), as 114 does:
//   Vcz = 400000 - 199707.6 = 200292.4
//   Asv2/s2 = (200292.4 - 1.75/3.679 x 0.7 x 1.43 x 100000 - 70 x 100)
//             /(0.9 x 270 x 560) = (200292.4 - 47620.4 - 7000)/136080 = 1.070
TEST(Type113, StaticDesign) {
  Session s;
  enter_enlarged_column(s, 113, "Z3").set(1021, 400.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            head(" 剪力设计值V= 400.00kN\n") + kLimit +
                " [V]≥V, 满足截面限制条件。\n"
                " 4、钢筋混凝土围套加固柱须配置的箍筋\n"
                " h20=h2-a=  600- 40= 560.0mm\n"
                " λ2=Hn/(2h20)=  3000/(2× 560.0)=  2.68\n"
                " 原柱部分取原柱的受剪承载力Vu1=Vu0=   199.71kN\n"
                " 取λ= 2.68, Asv2=2×  50.3= 100.6mm^2\n"
                " Vcz=V-Vu0= 400.00- 199.71=   200.29kN\n"
                " Asv2/s2={Vcz-[1.75/(λ+1)]×αc×Ft2×Ac-0.07△N}/(αs×Fyv2×h20)=  1.070mm^2/mm, αc=0.7, αs=0.90\n");
  EXPECT_EQ(r.statuses().back(), "混凝土围套加固柱须配置箍筋Asv2/s2=1.070mm, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z3", 113), {
      R"(\hspace{4em}剪力设计值$V= 400.00kN$\\)",
      R"($[V]=[V_1]+0.7\times0.25\beta_{c2}f_{c2}A_c=0.25\beta_cf_cbh_{10}+0.175\beta_{c2}f_{c2}A_c$\\[9pt])",
      R"(\indent$=0.25\times1.00\times11.9\times 400\times 460+0.175\times1.00\times14.3\times  100000.=       797.7kN$\\[9pt])",
      R"($[V]\geq V$,\ 满足截面限制条件。\\[9pt])",
      R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   199.71kN$\\[9pt])",
      R"(\indent$=\frac{   200292.-\frac{1.75}{ 2.68+1.0}\times0.7\times1.43\times   100000.-0.07\times  100000.}{ 0.90\times270.\times 560}=  1.070mm^2/mm$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("Z3", 113);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The design counts the axial increment only as far as the existing
// column's 0.3 fc1 A0 leaves it. N = 600, Delta N = 150, V = 500 kN:
//   0.3 x 11.9 x 400 x 500 = 714000 N: Delta N taken as 114000 N
//   Vu0 = 102235 + 42000 + 62472.6 = 206707.6 N; Vcz = 293292.4 N
//   Asv2/s2 = (293292.4 - 47620.5 - 0.07 x 114000) / (0.9 x 270 x 560)
//           = 237691.9 / 136080 = 1.747 (1.740 with the whole 150 kN)
TEST(Type113, AxialIncrementHeldToTheExistingColumnsLimit) {
  Session s;
  enter_enlarged_column(s, 113, "Z11").set(1017, 600.0).set(1019, 150.0).set(1021, 500.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " N+△N≤0.3fcA: 0.3fcA-N=0.3×11.9× 400× 500-    600000.=    114000.N, 取△N=    114000.N",
      " Vcz=V-Vu0= 500.00- 206.71=   293.29kN",
      " Asv2/s2={Vcz-[1.75/(λ+1)]×αc×Ft2×Ac-0.07△N}/(αs×Fyv2×h20)=  1.747mm^2/mm, αc=0.7, αs=0.90",
  });
  EXPECT_EQ(r.statuses().back(), "混凝土围套加固柱须配置箍筋Asv2/s2=1.747mm, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z11", 113), {
      R"(加固增加的轴力受$N+\Delta N\leq0.3f_cA$限制，$0.3f_cA-N=0.3\times11.9\times 400\times 500-    600000.=    114000.N$，取$\Delta N=    114000.N$\\[9pt])",
      R"(\indent$=\frac{   293292.-\frac{1.75}{ 2.68+1.0}\times0.7\times1.43\times   100000.-0.07\times  114000.}{ 0.90\times270.\times 560}=  1.747mm^2/mm$\\[9pt])",
  });
  auto tex = s.typeset("Z11", 113);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A short column, Hn = 600: lambda1 = 300/460 = 0.652. The kernel takes 1:
//   Vc = 1.75/2 x 1.27 x 400 x 460 = 204470; Vu0 = 204470 + 35000 + 62472.6
//      = 301942.6
// and the design takes lambda2 = 300/560 = 0.536 as 1 (GB50010-2010 6.3.12
// bounds lambda at 1) in the jacket's concrete:
//   Asv2/s2 = (400000 - 301942.6 - 1.75/2 x 0.7 x 1.43 x 100000 - 7000)
//             /136080 = (98057.4 - 87587.5 - 7000)/136080 = 0.025
// (with 0.652 itself the concrete would take 106038 and the ratio be < 0).
TEST(Type113, ShortColumnTakesLambdaOne) {
  Session s;
  enter_enlarged_column(s, 113, "Z4").set(1042, 600).set(1021, 400.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "混凝土围套加固柱须配置箍筋Asv2/s2=0.025mm, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z4", 113), {
      R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   301.94kN$\\[9pt])",
      R"(\indent$=\frac{    98057.-\frac{1.75}{ 1.00+1.0}\times0.7\times1.43\times   100000.-0.07\times  100000.}{ 0.90\times270.\times 560}=  0.025mm^2/mm$\\[9pt])",
  });
}

// V = 100 kN <= Vu0 = 199.71 kN: the existing column suffices; no section
// limit, no stirrups.
TEST(Type113, ExistingColumnSuffices) {
  Session s;
  enter_enlarged_column(s, 113, "Z5").set(1021, 100.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(s.file(kResult),
            head(" 剪力设计值V= 100.00kN\n") + " 原柱受剪承载力Vu0=      199.71kN≥V=   100.00kN,不必加固！\n");
  EXPECT_EQ(r.statuses().back(), "Vu0=199.71kN≥V=100.00kN,不必加固！");
  const std::string book = s.book("Z5", 113);
  EXPECT_NE(book.find(R"(原柱受剪承载力$V_{u0}=      199.71kN\geq V=   100.00kN,$不必加固！\\)"
                      "\n\\end{document}"),
            std::string::npos);
  auto tex = s.typeset("Z5", 113);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// V = 900 kN > [V] = 797.65 kN: the enlarged section is too small.
TEST(Type113, SectionLimitExceeded) {
  Session s;
  enter_enlarged_column(s, 113, "Z6").set(1021, 900.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(s.file(kResult), head(" 剪力设计值V= 900.00kN\n") + kLimit + " [V]<V, 不满足截面限制条件！\n");
  EXPECT_EQ(r.statuses().back(), "[V]=797.7<V,不满足截面限制条件！, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z6", 113), {R"($[V]<V$,\ 不满足截面限制条件！\\[9pt])", R"(\end{document})"});
}

// Seismic, class C, V = 250 kN, gamma_Ra 0.85:
//   lambda1 3.26 > 2: [V1E] = 0.2 x 11.9 x 400 x 460/0.85 = 515200 N
//   Vcal = (1.05/4 x 1.27 x 400 x 460 + 0.056 x 500000 + 62472.6)/0.85
//        = (61341 + 28000 + 62472.6)/0.85 = 178604.2 N = Vu0
//   Vcz = 250000 - 178604.2 = 71395.8; the jacket carries 0.85 x Vcz (its
//   share divided by the same gamma_Ra as Vu0), its concrete at lambda2 2.679:
//   Asv2/s2 = (0.85 x 71395.8 - 1.05/3.679 x 0.7 x 1.43 x 100000 - 56 x 100)
//             /(0.85 x 270 x 560) = (60686.4 - 28572.2 - 5600)/128520 = 0.206
TEST(Type113, SeismicDesign) {
  Session s;
  enter_enlarged_column(s, 113, "Z7").set(1021, 250.0).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "混凝土围套加固柱须配置箍筋Asv2/s2=0.206mm, 新增层厚50mm<60mm不满足构造要求");
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(" VczE=V-Vu0E= 250.00- 178.60=    71.40kN\n"
                        " Asv2/s2={γRa×VczE-[1.05/(λ+1)]×αc×Ft2×Ac-0.056△N}/(αs×Fyv2×h20)=  0.206mm^2/mm, αc=0.7, αs=0.85\n"),
            std::string::npos)
      << result;
  auto tex = s.typeset("Z7", 113);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The result file's stirrup line names every factor its value takes. Member
// S113A (static): existing 400 x 400 C25, a0 40, HPB300 2 phi 8 @ 200,
// Hn 3600 -> jacket 520 x 520 C30 (ft2 1.43), a 40, new HRB400 (fyv2 360);
// N 1000, dN 150 (held at 0: N >= 0.3 x 11.9 x 400 x 400 = 571.2 kN), V 450.
//   h20 = 480, lambda2 = 3600/960 = 3.75 -> 3; Ac = 520^2 - 400^2 = 110400
//   Vcz = 450 - 168.89 = 281.11 kN
//   Asv2/s2 = (281110 - 1.75/4 x 0.7 x 1.43 x 110400)/(0.9 x 360 x 480)
//           = 232761/155520 = 1.497 (by the line without alpha_s 0.9 a
//           reader got 232761/172800 = 1.347)
// S113C (seismic, class C): 450 x 450 C30 -> 570 x 570 C40, Hn 2700,
//   N 1500, dN 300 (held at 0), V 760; the line names lambda and dN as the
//   book does (it printed the routine's DLAMY and DZ):
//   lambda2 = 2700/1060 = 2.55, Ac = 122400, ft2 1.71, VczE = 760 - 593.09
//   Asv2/s2 = (0.85 x 166910 - 1.05/3.55 x 0.7 x 1.71 x 122400)/(0.85 x 360 x 530)
//           = (141873.5 - 43332.6)/162180 = 0.6076 (0.607 in single precision)
TEST(Type113, StirrupLineNamesItsFactors) {
  const struct {
    const char* name;
    int b1, b2, Hn;
    int c1035, c1036, c1039, c1054, legs, c1074;  // the combos and the existing legs as the dialog takes them
    bool seismic;
    double N, dN, V;
    const char* line;
  } rows[] = {
      {"S113A", 400, 520, 3600, 13, 3, 2, 3, 2, 12, false, 1000.0, 150.0, 450.0,
       " Asv2/s2={Vcz-[1.75/(λ+1)]×αc×Ft2×Ac-0.07△N}/(αs×Fyv2×h20)=  1.497mm^2/mm, αc=0.7, αs=0.90"},
      {"S113C", 450, 570, 2700, 14, 5, 3, 4, 4, 1, true, 1500.0, 300.0, 760.0,
       " Asv2/s2={γRa×VczE-[1.05/(λ+1)]×αc×Ft2×Ac-0.056△N}/(αs×Fyv2×h20)=  0.607mm^2/mm, αc=0.7, αs=0.85"},
  };
  for (const auto& m : rows) {
    Session s;
    s.open(113).set(1029, m.name).set(1089, m.b1).set(1090, m.b2).set(1119, m.b1).set(1120, m.b2);
    s.set(1057, 40).set(1059, 40).set(1042, m.Hn);
    s.choose(1035, m.c1035).choose(1036, m.c1036).choose(1039, m.c1039).choose(1052, 4).choose(1054, m.c1054);
    s.set(1086, m.legs).choose(1074, m.c1074);
    s.set(1017, m.N).set(1019, m.dN).set(1021, m.V).check(1060, m.seismic).choose(1040, 3).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    EXPECT_NE(result.find(std::string(m.line) + "\n"), std::string::npos) << m.name << "\n" << result;
    EXPECT_EQ(result.find("DLAMY"), std::string::npos) << m.name;
  }
}

// The design on the member whose jacket makes the column short (S114J of
// type114_test.cpp, V 950 kN): the strengthened column's own shear span
// lambda2 = 2000/(2 x 580) = 1.72 <= 2 gives GB50010-2010 11.4.6's 0.15, and
// [V] = 580.41 + 277.26 = 857.67 kN < V = 950: the section is refused (with
// the existing column's lambda1 = 2.17 it said 1143.56 kN, "满足", and
// designed stirrups for a section that cannot take the load).
TEST(Type113, SeismicLimitTakesTheStrengthenedShearSpan) {
  Session s;
  s.open(113).set(1029, "S113J").set(1089, 500).set(1090, 620).set(1119, 500).set(1120, 620);
  s.set(1057, 40).set(1059, 40).set(1042, 2000);
  s.choose(1035, 14).choose(1036, 4).choose(1039, 2).choose(1052, 4).choose(1054, 3).set(1086, 2);
  s.choose(1074, 7).set(1017, 2000.0).set(1019, 0.0).set(1021, 950.0);
  s.check(1060, true).choose(1040, 3).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " λ2=Hn/(2h20)=  2000/(2× 580.0)=  1.72≤2, 截面限制系数取0.15",
      " =0.15×1.00×14.3× 500× 460/0.8500+0.7×0.15×1.00× 16.7×  134400./0.8500=   580.41+   277.26=   857.67kN",
      " [V]<V, 不满足截面限制条件！",
  });
  EXPECT_EQ(r.statuses().back(), "[V]=857.7<V,不满足截面限制条件！");
  expect_in_order(s.book("S113J", 113), {R"($=   580.41+   277.26=   857.67kN$\\[9pt])",
                                         R"($[V]<V$,\ 不满足截面限制条件！\\[9pt])", R"(\end{document})"});
  auto tex = s.typeset("S113J", 113);
  EXPECT_TRUE(tex.ok) << tex.message;
}
