// Types 508 and 509 end to end: the shear of a rectangular column
// strengthened with closed hoops of bonded fibre sheet (GB50367-2013
// 10.5.2), entered into dialog 131 as a user would. Each case compares the
// result file, the status line and key book lines with values worked out by
// hand; every book is typeset.
//
// The column: 400 x 500, a 40 (h0 460), C30 (fc 14.3, ft 1.43, beta_c 1.0),
// HPB300 stirrups (fyv 270) of 8 mm (50.3) in two legs at 100 (Asv 100.6),
// Hn 3000, N 500 kN, fibre sheet kind 1 of an ordinary member (ff 2300,
// ff' = 0.5 x 2300 = 1150).
//   lambda = 3000/(2 x 460) = 3.26 (>= 3: the row lambda >= 3 of table 10.5.2)
//   n = 500000/(14.3 x 400 x 500) = 0.1748
//   psi_vc = 0.95 - (0.174825 - 0.1)/0.2 x (0.95 - 0.84) = 0.90885 (printed 0.909)
//   static:  [V1] = 0.25 x 14.3 x 400 x 460 = 657800 N
//            Vc = 1.75/(3 + 1) x 1.43 x 400 x 460 = 115115 (lambda taken as 3)
//            Vn = 0.07 x 500000 = 35000; Vs = 270 x 100.6 x 460/100 = 124945.2
//            Vcal = 275060.2 N, Vu = 275.06 kN
//   seismic, class C: Vcal = (1.05/4 x 263120 + 0.056 x 500000 + 124945.2)/0.85
//            = 261193.2 N, Vu = 261.19 kN
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kDesign = "粘纤维柱受剪设计.OUT";
const char* const kCheck = "粘纤维柱受剪复核.OUT";

struct Column {
  int b = 400, h = 500, a = 40, concrete_item = 14 /* C30 */, stirrup_item = 2 /* 300 */;
  int d_item = 3 /* 8 mm */, legs = 2, s_item = 1 /* 100 */, Hn = 3000, class_item = 3 /* C */;
  int fibre_item = 1;
  bool seismic = false, important = false;
  double N = 500.0, load = 400.0;
};

Outcome calculate(Session& s, int code, const Column& x) {
  s.open(code);
  s.set(1029, "Z1").set(1086, x.b).set(1089, x.h).set(1042, x.a).set(1059, x.Hn).set(1057, x.legs);
  s.choose(1035, x.concrete_item).choose(1036, x.stirrup_item).choose(1039, x.d_item);
  s.choose(1037, x.s_item).choose(1040, x.class_item).choose(1051, x.fibre_item);
  s.check(1060, x.seismic).check(1103, x.important);
  s.set(1007, x.N).set(1015, x.load);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("Z1", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// V 400 > Vu 275.06: Vcf = 400 - 275.06 = 124.94 kN
//   Af/sf = 124940/(0.9088 x 1150 x 500) = 0.239 mm
TEST(Type508, StaticDesignGivesTheFibreAmount) {
  Session s;
  Outcome r = calculate(s, 508, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kDesign), {
      " 轴向压力N=   500.00kN; 箍筋间距s=100mm",
      " 轴向压力：N=   500.00kN",
      " 剪力：V=   400.00kN",
      " 原柱受剪承载力",
      " b=  400mm, h=  500mm, a= 40mm, Hn=  3000mm",
      " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa",
      " 轴压比n= 0.175 柱截面x,y方向尺寸=  400.mm;  500.mm; a= 40mm",
      " Vc=   115.11kN, Vn=    35.00kN, Vs=   124.95kN, Vcal=Vc+Vn+Vs=   115.11+    35.00+   124.95=   275.06kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   275.06kN",
      " 3、碳纤维布承担剪力",
      " Vcf=V-Vu0=   400.00-   275.06=   124.94kN",
      " 查GB50367-2013表10.5.2，按λ1=3.00, n=0.175线性插值得ψvc=0.909",
      " Af/sf=Vcf/(ψvc×Ff×h)=    124940./(0.909×1150.× 500)=          0.239mm",
  });
  EXPECT_EQ(r.statuses().back(), "碳纤维承担剪力Vcf=124.94kN, 碳纤维布用量Af/sf=0.239mm");
  expect_in_order(s.book("Z1", 508), {
      R"({粘纤维复合材法加固柱受剪承载力设计                                    }\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b= 400mm$\\)",
      R"(\>原箍筋直径= 8mm\\)",
      R"(\>柱净高：\ $H_n=3000mm$\\)",  // the font has no 浄 (U+6D44)
      R"(2、加固信息\\)",
      R"(\hspace{4em}剪力：\ $V=   400.00kN$\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=270.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_c=14.3N/mm^2$\\)",
      R"($h_0= 500- 40=  460mm,\ A_{sv}= 2\times  50.3= 100.6mm^2$\\[9pt])",
      R"($V_{cf}=V-V_{u0}=   400.00-   275.06=   124.94kN$\\[9pt])",
      R"(4、碳纤维布用量\\[9pt])",
      R"(查GB50367-2013表10.5.2，按$\lambda_1=3.00,\ n=0.175$线性插值得$\psi_{vc}=0.909$\\[9pt])",
      R"(取$f_f=0.5\times2300.=1150.N/mm^2$\\[9pt])",
      R"($\frac{A_f}{s_f}=\frac{V_{cf}}{\psi_{vc}f_f h}=\frac{    124940.}{0.909\times1150.\times 500}=          0.239mm$\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(s.book("Z1", 508).find("A_f/s_f="), std::string::npos);
  expect_typesets(s, 508);
}

// Seismic, class C: the hoops' share and the column's Vu = 261.19 kN
// (already divided) make one capacity divided once by gamma_Ra = 0.85:
//   Vcf = 0.85 x (400 - 261.19) = 117.99 kN
//   Af/sf = 117986/(0.90885 x 1150 x 500) = 0.226 mm
// and 509 with that amount gives the load back (rounding up 0.2258 to 0.226):
//   Vcf = 0.226 x 0.90885 x 1150 x 500 = 118.10 kN; Vu = 261.19 + 118.10/0.85 = 400.14 kN
TEST(Type508, SeismicDesignOfAClassCBuilding) {
  Session s;
  Column x;
  x.seismic = true;
  Outcome r = calculate(s, 508, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kDesign), {
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   261.19kN",
      " Vcf=γRa×(V-Vu0)=0.8500×(   400.00-   261.19)=   117.99kN",
      " Af/sf=Vcf/(ψvc×Ff×h)=    117986./(0.909×1150.× 500)=          0.226mm",
  });
  EXPECT_EQ(r.statuses().back(), "碳纤维承担剪力Vcf=117.99kN, 碳纤维布用量Af/sf=0.226mm");
  expect_in_order(s.book("Z1", 508),
                  {R"($V_{cf}=\gamma_{Ra}(V-V_{u0})=0.8500\times(   400.00-   261.19)=   117.99kN$\\[9pt])"});
  expect_typesets(s, 508);

  Session c;
  x.load = 0.226;
  Outcome k = calculate(c, 509, x);
  ASSERT_EQ(k.status, 0) << k.trace;
  expect_in_order(c.file(kCheck), {" Vu=Vu0+Vcf/γRa=   261.19+   118.10/0.8500=     400.14kN"});
  EXPECT_EQ(k.statuses().back(), "碳纤维加固梁的受剪承载力Vu=400.14 kN");
  expect_typesets(c, 509);
}

// Stirrups of 6.5 mm (33.2): Vs = 270 x 66.4 x 460/100 = 82468.8
//   Vcal = 115115 + 35000 + 82468.8 = 232583.8 N; V 100 <= Vu 232.58.
TEST(Type508, ShearTheColumnCarriesNeedsNoStrengthening) {
  Session s;
  Column x;
  x.d_item = 2;
  x.load = 100.0;
  Outcome r = calculate(s, 508, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kDesign);
  expect_in_order(out, {" 原柱受剪承载力Vu0=      232.58kN≥V=   100.00kN,不必加固！"});
  EXPECT_EQ(out.find("碳纤维布承担剪力"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Vu0=232.58kN≥V=100.00kN,不必加固！");
  expect_in_order(s.book("Z1", 508), {
      R"(\>原箍筋直径=6.5mm\\)",
      R"(原柱受剪承载力$V_{u0}=      232.58kN\geq V=   100.00kN,$不必加固！\\)",
  });
  expect_typesets(s, 508);
}

// V 700 above the section limit 657.80: hoops cannot lift the limit; the
// section is reported too small and no fibre is designed.
TEST(Type508, ShearAboveTheSectionLimitIsRefused) {
  Session s;
  Column x;
  x.load = 700.0;
  Outcome r = calculate(s, 508, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kDesign);
  expect_in_order(out, {" V=   700.00kN＞[V1]=   657.80kN, 截面尺寸不足，不能用粘纤维箍加固！"});
  EXPECT_EQ(out.find("Af/sf"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "V=700.00kN＞[V1]=657.80kN,截面尺寸不足,不能用粘纤维箍加固！");
  expect_typesets(s, 508);
}

// Check, Af/sf 0.2: Vcf = 0.2 x 0.90885 x 1150 x 500 = 104519 N = 104.52 kN
//   Vu = 275.06 + 104.52 = 379.58 kN <= [V1] 657.80
TEST(Type509, StaticCheckAddsTheFibre) {
  Session s;
  Column x;
  x.load = 0.2;
  Outcome r = calculate(s, 509, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kCheck);
  expect_in_order(out, {
      " 轴向压力：N=   500.00kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   275.06kN",
      " 3、碳纤维布承担剪力",
      " Af/sf= 0.200mm",
      " 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h= 0.200×0.909×1150.× 500=   104.52kN",
      " 4、碳纤维布加固梁的受剪承载力",
      " Vu=Vu0+Vcf=   275.06+   104.52=     379.58kN",
  });
  EXPECT_EQ(out.find(" 剪力：V="), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "碳纤维加固梁的受剪承载力Vu=379.58 kN");
  expect_in_order(s.book("Z1", 509), {
      R"({粘纤维复合材法加固柱受剪承载力复核                                    }\\)",
      R"(\>纤维量：\ $A_f/s_f=    0.200mm$\\)",
      R"(查GB50367-2013表10.5.2，按$\lambda_1=3.00,\ n=0.175$线性插值得$\psi_{vc}=0.909$\\[9pt])",
      R"(取$f_f=0.5\times2300.=1150.N/mm^2$\\[9pt])",
      R"(碳纤维布承担剪力$V_{cf}=\frac{A_f}{s_f}\psi_{vc}f_f h= 0.200\times0.909\times1150.\times 500=   104.52kN$\\[9pt])",
      R"($V_u=V_{u0}+V_{cf}=   275.06+   104.52=     379.58kN$\\[9pt])",
  });
  expect_typesets(s, 509);
}

// Seismic appraisal of a B-class building under tension N = -100 kN, Af/sf 2:
//   older-code fc = 15.0, gamma_Ra = 0.85
//   [V1] = 0.2 x 15 x 400 x 460/0.85 = 649411.8 N
//   Vc = 0.16 x 15 x 400 x 460/(3 + 1.5) = 98133.3; Vn = -0.16 x 100000 = -16000
//   Vcal = (98133.3 - 16000 + 124945.2)/0.85 = 243621.8 N, Vu = 243.62 kN
//   n = -100000/(15.0 x 400 x 500) < 0.1: psi_vc = 0.95 (the axial-load
//   ratio, the coefficients and the limits on the one older-code fc, as
//   the book names it: f_c0 = 15.0 where it said the current 14.3)
//   Vcf = 2 x 0.95 x 1150 x 500 = 1092500 N, divided as Vu is:
//   Vu = 243.62 + 1092.50/0.85 = 243.62 + 1285.29 = 1528.92
//   > [V1] 649.41: the capacity is the limit.
TEST(Type509, TensionCheckOfAClassBBuildingHeldToTheSectionLimit) {
  Session s;
  Column x;
  x.seismic = true;
  x.class_item = 2;
  x.N = -100.0;
  x.load = 2.0;
  Outcome r = calculate(s, 509, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kCheck), {
      " 轴向拉力N=   100.00kN; 箍筋间距s=100mm",
      " 轴向拉力：N=   100.00kN",
      " Vu0取[Vy]和计算值Vcal的较小者，即Vu0=   243.62kN",
      " 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h= 2.000×0.950×1150.× 500=  1092.50kN",
      " Vu=Vu0+Vcf/γRa=   243.62+  1092.50/0.8500=    1528.92kN",
  });
  EXPECT_EQ(r.statuses().back(), "碳纤维加固梁的受剪承载力Vu=649.41 kN");
  expect_in_order(s.book("Z1", 509), {
      R"(\hspace{4em}轴向拉力：\ $N=   100.00kN$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_c=15.0N/mm^2$\\)",
      R"(受剪承载力应不大于剪压比限值,\ 取$V_u=[V_{1E}]=   649.41kN$\\[9pt])",
  });
  expect_typesets(s, 509);
}

// An axial compression above 0.3 fc A counts as 0.3 fc A (GB50010-2010
// 6.3.12), and the book says so before the formula that takes it; the
// strength f_t the formula substitutes is stated, and the smaller of the
// two capacities names the limit as its own line does ([V_1]).
// 400 x 500, a 40 (h10 460), C30, HPB300 2 x 8 mm at 200, Hn 2400, N 900 kN,
// static, V 420 kN:
//   0.3 fc A = 0.3 x 14.3 x 400 x 500 = 858 000 N < 900 000: N = 858.00 kN
//   lambda = 2400/(2 x 460) = 2.61; Vc = 1.75/3.6087 x 1.43 x 400 x 460 = 127 597 N
//   Vs = 270 x 100.6/200 x 460 = 62 473 N; 0.07 x 858 000 = 60 060 N
//   Vcal = 250.13 kN < [V_1] = 0.25 x 14.3 x 400 x 460 = 657.80 kN: Vu0 = 250.13 kN
TEST(Type508, AxialForceAboveTheCountedShareIsHeldAndSaid) {
  Session s;
  Column x;
  x.s_item = 12, x.Hn = 2400, x.N = 900.0, x.load = 420.0;
  Outcome r = calculate(s, 508, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kDesign), {
      " N=900.00kN>0.3fcA1=858.00kN, 取N=858.00kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   250.13kN",
  });
  expect_in_order(s.book("Z1", 508), {
      // grade 300 stirrups are the plain bar HPB300 (GB50010-2010 4.2.2)
      R"(\>箍筋强度等级：  \ HPB300\\)",
      R"(\hspace{3.5em}原混凝土抗拉强度$f_t=1.43N/mm^2$\\)",
      R"($[V_1]=0.25\beta_cf_cbh_{10}=0.25\times1.00\times14.3\times 400\times 460=       657.8kN$\\[9pt])",
      R"($0.3f_cA_1=0.3\times14.3\times 400\times 500=  858000.N$\\[9pt])",
      R"($N=900.00kN>0.3f_cA_1=858.00kN$,\ 取$N=858.00kN$\\[9pt])",
      R"($V_{cal}=\frac{1.75}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10}+0.07N$\\[9pt])",
      R"($V_{u0}$取$[V_1]$和计算值$V_{cal}$的较小者，即$V_{u0}=   250.13kN$\\[9pt])",
  });
  expect_typesets(s, 508);
}

// An axial-load ratio below the first column of table 10.5.2 (n <= 0.1)
// reads that column: the book says the ratio worked out and holds 0.1 in
// its place, so that n keeps one value through the book and the file.
// The column of the first case with N 50 kN, static, V 400 kN:
//   n = 50000/(14.3 x 400 x 500) = 0.0175 (printed 0.017) < 0.1: n = 0.1 held
//   lambda 3.26 >= 3: psi_vc = 0.95 (row lambda >= 3, column n <= 0.1)
//   Vcal = 115115 + 0.07 x 50000 + 124945.2 = 243560.2 N, Vu0 = 243.56 kN
//   Vcf = 400 - 243.56 = 156.44 kN; Af/sf = 156440/(0.95 x 1150 x 500) = 0.286 mm
TEST(Type508, RatioBelowTheTablesFirstColumnIsHeldUnderItsOwnName) {
  Session s;
  Column x;
  x.N = 50.0;
  Outcome r = calculate(s, 508, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kDesign), {
      " 轴压比n= 0.017 柱截面x,y方向尺寸=  400.mm;  500.mm; a= 40mm",
      " 查GB50367-2013表10.5.2，按λ1=3.00, n=0.017<0.1, 取n=0.100线性插值得ψvc=0.950",
  });
  EXPECT_EQ(r.statuses().back(), "碳纤维承担剪力Vcf=156.44kN, 碳纤维布用量Af/sf=0.286mm");
  expect_in_order(s.book("Z1", 508), {
      R"(查GB50367-2013表10.5.2，按$\lambda_1=3.00,\ n=0.017<0.1$,\ 取$n=0.100$线性插值得$\psi_{vc}=0.950$\\[9pt])",
  });
  int checked = 0;
  std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(s.book("Z1", 508), checked);
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_name_faults(s.file(kDesign), checked)) faults.push_back(f);
  for (const qov::e2e::LineFault& f : faults) EXPECT_NE(f.label, "n") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, 508);
}

// Every symbol the column's capacity substitutes is stated before it, under
// the name its formulas use, in the static design (508) and check (509) and
// the seismic design of a class C building (gamma_RE = 0.85): the column of
// the cases above, h0 = h10 = 500 - 40 = 460, b1 = b = 400, beta_c = 1.00
// (C30), s = 100, Hn = 3000; half the sheet's strength held as f_f = 0.5 x
// 2300 = 1150 (509 checks Af/sf = 0.3 mm).
TEST(Type508, EverySubstitutedSymbolIsStated) {
  struct Case {
    int code;
    bool seismic;
    const char* factors_book;
    const char* factors_result;
  };
  const Case cases[] = {
      {508, false, R"($b_1=b= 400mm,\ h_{10}=h_0=  460mm,\ \beta_c=1.00$\\[9pt])", " h0=  460mm, h10=  460mm, b1= 400mm"},
      {509, false, R"($b_1=b= 400mm,\ h_{10}=h_0=  460mm,\ \beta_c=1.00$\\[9pt])", " h0=  460mm, h10=  460mm, b1= 400mm"},
      {508, true, R"($b_1=b= 400mm,\ h_{10}=h_0=  460mm,\ \beta_c=1.00,\ \gamma_{RE}=0.85$\\[9pt])",
       " h0=  460mm, h10=  460mm, b1= 400mm, γRa=γRE=0.85"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    Column x;
    x.seismic = c.seismic;
    if (c.code == 509) x.load = 0.3;
    Outcome r = calculate(s, c.code, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(c.code == 508 ? kDesign : kCheck), {c.factors_result});
    expect_in_order(s.book("Z1", c.code), {
        R"(\>原箍筋间距：\ $s=100mm$\\)",
        R"(\>柱净高：\ $H_n=3000mm$\\)",
        R"(\hspace{2em}2、原混凝土抗压强度$f_c=14.3N/mm^2$\\)",
        c.factors_book,
        R"(取$f_f=0.5\times2300.=1150.N/mm^2$\\[9pt])",
    });
  }
}
