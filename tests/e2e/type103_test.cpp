// Type 103 end to end: a beam strengthened for shear by a concrete layer in
// the tension zone with U-stirrups welded to the existing ones; the new
// concrete is given and the effective height h0 is found. Each case enters
// the beam into dialog 106 as a user would, presses "计算", and compares the
// result file, the status line and the key lines of the calculation book with
// values worked out by hand; every book is typeset.
//
// Design values used below (GB50010-2010 tables 4.1.4, 4.2.3):
//   C20 fc 9.6, ft 1.10; C30 fc 14.3, ft 1.43; C40 fc 19.1, ft 1.71;
//   older code (A-class appraisal) C20 fc 10.0, ft 1.1;
//   stirrups fyv 270 (HPB300), 360 (HRB400); one leg 8 mm 50.3 mm2, 10 mm 78.5 mm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/rcbmv103.h"
#include "e2e/e2e_support.h"
#include "methods/enlargement/qovb103.h"
#include "platform/drives.h"
#include "platform/fortran.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "shell/pool.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "增大梁受剪UH设计.OUT";

// A beam as the user enters it (grades, diameters and spacings as values).
struct Beam {
  std::string name = "KL1";
  int b = 200, h01 = 400, t = 0;
  int c0 = 20, cs = 30, s0 = 300;  // existing and new concrete, stirrup steel
  int d = 8, n = 2, s = 200;       // stirrup diameter, legs, spacing
  double V = 250.0;                // kN
  int a = 0;                       // concentrated load at a (0: general load)
  bool seismic = false, kgb = false;
  int labc = 3;
};

// Item numbers of the dialog's lists.
int c13_item(int grade) { return grade <= 25 ? grade - 12 : 13 + (grade - 25) / 5; }
int c20_item(int grade) { return (grade - 20) / 5 + 1; }
int bar_item(int grade) {
  const int g[] = {235, 300, 335, 400, 500};
  for (int i = 0; i < 5; ++i)
    if (g[i] == grade) return i + 1;
  return 0;
}
int diameter_item(int d) {
  const int v[] = {6, 7, 8, 10, 12, 14, 16};
  for (int i = 0; i < 7; ++i)
    if (v[i] == d) return i + 1;
  return 0;
}
int spacing_item(int s) {
  const int v[] = {100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 250};
  for (int i = 0; i < 13; ++i)
    if (v[i] == s) return i + 1;
  return 0;
}

// Types the beam into the open dialog of type 103.
void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1086, x.b).set(1089, x.h01).set(1120, x.t);
  s.choose(1035, c13_item(x.c0)).choose(1036, bar_item(x.s0)).choose(1039, c20_item(x.cs));
  s.choose(1054, diameter_item(x.d)).set(1059, x.n).choose(1074, spacing_item(x.s));
  s.set(1015, x.V);
  s.check(1060, x.a > 0);
  if (x.a > 0) s.set(1042, x.a);
  s.check(1103, x.seismic).check(1069, x.kgb).choose(1040, x.labc);
}

// Runs one calculation of the beam on a fresh working folder.
Outcome calculate(Session& s, const Beam& x) {
  s.open(103);
  enter(s, x);
  s.calculate();
  return s.run();
}

bool has_line(const std::string& text, const std::string& line) {
  for (const std::string& l : lines_of(text))
    if (l == line) return true;
  return false;
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 103);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static design, general load, rectangular beam 200 x h01 400, C20 existing,
// C30 new, 2 legs of 8 mm HPB300 at 200, V = 250 kN.
//   Existing beam (h = 440, h0 = 400):
//     [V1] = 0.25 x 1.00 x 9.6 x 200 x 400 = 192000 N
//     Vcs = 0.7 x 1.10 x 200 x 400 + 270 x 100.6 x 400 / 200 = 61600 + 54324 = 115924 N
//     Vu0 = 115.92 kN < 250 kN: strengthening needed.
//   Section limit, GB50367-2013 5.3.1 (the existing fc0 over the strengthened
//   b h0): [V1] < 250000; 0.25 x 1.00 x 9.6 x 200 x Hv = 250000 gives
//     Hv = 250000 / 480 = 520.83 mm, hw/b = 520/200 = 2.60 <= 4 (0.25 holds)
//   Capacity: h0 = (250000 - 0.7 x 1.10 x 200 x 400 + 0.49 x 1.43 x 200 x 400)
//                  / (0.49 x 1.43 x 200 + 270 x 100.6 / 200)
//               = (250000 - 61600 + 56056) / (140.14 + 135.81) = 244456 / 275.95 = 885.87 mm
//   Adopted 885.87, h0n = 885 + 1 = 886; hw/b = 886/200 = 4.43
//     s2 = 0.025 x (14 - 4.43) = 0.23925, taken as printed to four places,
//     0.2393, not 0.25: re-check
//     [V] = 0.2393 x 1.00 x 9.6 x 886 x 200 = 0.2393 x 1701120 = 407078 N = 407.08 kN >= 250
TEST(Type103, StaticGeneralLoadCapacityGoverns) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b= 200; h01=  400, 翼缘高t=  0; 箍筋直径= 8mm, 箍筋肢数= 2, 箍筋间距=200mm",
      " 原有砼C20; 后浇砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa;剪力设计值V=   250.00 kN",
      " 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接",
      " [V1]=0.25βc×Fc0×b×h01=0.25×1.00× 9.6× 200× 400=      192.00kN",
      " Vcs0=Vc0+Vb+Fyv0×Asv0×h01/s0=       61.60+   0.00+270.×  100.6× 400/ 200=      115.92kN",
      " 由截面限制条件确定有效高度至少需要增加到Hv=  520.8mm",
      " h0=(V-αcv×Ft0×b×h01+αcv×αc×Ft×b×h01)/(αcv×αc×Ft×b+Fyv0×Asv0/s0)=    885.9mm",
      " 取两方法计算结果的较大值h0=    885.9mm",
      " hw/b=  886/ 200=   4.43; [V]=    407.1 kN",
      " 截面有效高度h0需增加到    886.mm,且满足截面限制条件",
  });
  // The last line is the outcome; nothing follows it.
  EXPECT_EQ(lines_of(result).back(), " 截面有效高度h0需增加到    886.mm,且满足截面限制条件");

  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "h0需增加到    886.mm,且满足截面限制条件");
  // The result box shows the result file read back, each line 110 columns.
  std::vector<std::string> box = lines_of(r.result_box()), file = lines_of(result);
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);
  // The adopted height goes back into the pool.
  EXPECT_EQ(qov::shell::input_pool().IH0, 886);

  const std::string book = s.book("KL1", 103);
  expect_in_order(book, {
      R"({增大截面法加固梁斜截面并采用U形箍设计(求h0)                           }\\)",
      R"(四、输入信息\\)",
      R"(\hspace{4em} \=\ 截面宽度：\ $b= 200mm$\\)",
      R"(\>原截面有效高度： \ $h_{01}= 400mm$,\ 假设$a_s=40mm$\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t=   0mm$\\)",
      R"(\>混凝土强度等级：\ C20\\)",
      R"(\>钢筋强度等级：  \ HPB300\\)",
      R"(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=200mm\\)",
      R"(\hspace{4em} \=\ 加固用混凝土强度等级：\ C30\\)",
      R"(3、荷载和地震设防信息\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\hspace{4em} \=\ 非抗震设计,\ 一般荷载梁,\ $V=     250.000kN$\\)",
      R"(\hspace{2em} 1、原箍筋抗拉强度$f_{yv0}=270.N/mm^2$\\)",
      R"(\hspace{3.5em} 原混凝土抗压强度$f_{c0}= 9.6N/mm^2$\\)",
      R"(\hspace{2em} 2、加固用混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"(\indent\heiti【解】\songti\\[9pt])",
      R"(一、原构件截面受剪承载力计算\\[9pt])",
      R"(③$V_u$取$V_{cs0}$和剪压比算出的剪力的较小值，$V_{u0}=      115.92kN$\\[9pt])",
      R"(二、加固后截面受剪承载力计算\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])",
      R"($h_w/b=  520/ 200=  2.60\leq4$\\[9pt])",
      R"($h_v=V/(0.25\beta_{c0}f_{c0}b)$\\[9pt])",
      R"($=     250000./(0.25\times1.00\times 9.6\times 200)=  520.8mm$\\[9pt])",
      R"(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])",
      R"(\indent$=\frac{    250000.-0.7\times 1.10\times 200\times 400+0.7\times0.7\times1.43\times 200\times 400})",
      R"({0.7\times0.7\times1.43\times 200+270.\times\frac{  100.6}{ 200}}=    885.9mm$\\[9pt])",
      R"(取两方法计算结果的较大值$h_0=    885.9mm$\\[9pt])",
      R"(3、再次验算截面尺寸限制条件\\[9pt])",
      R"($4< h_w/b=  886/ 200=  4.43<6$\\[9pt])",
      R"(取值或插值$0.2393b\beta_{c0}f_{c0}h_0=)",
      R"(0.2393\times 200\times1.00\times 9.6\times  886$\\[9pt])",
      R"(\indent$=      407.08kN$)",
      R"($\geq V$,\ 满足截面限制条件！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "KL1");
}

// The existing section alone meets the section limit; the stirrups are below
// the minimum ratio. 250 x h01 500, C25 existing (fc 11.9, ft 1.27), C30 new,
// 2 legs of 6 mm HPB235 (fyv 210, 28.3 mm2) at 200, V = 150 kN.
//   rho_sv = 56.6 / (250 x 200) = 0.113 % < 0.24 x 1.27 / 210 = 0.145 %: reported
//   [V1] = 0.25 x 11.9 x 250 x 500 = 371875 N >= 150000: Hv = h01 = 500
//   Vcs = 0.7 x 1.27 x 250 x 500 + 210 x 56.6 x 500 / 200 = 111125 + 29715 = 140840 N < 150 kN
//   h0 = (150000 - 0.7 x 1.27 x 250 x 500 + 0.49 x 1.43 x 250 x 500)
//        / (0.49 x 1.43 x 250 + 210 x 56.6 / 200)
//      = (150000 - 111125 + 87587.5) / (175.175 + 59.43) = 126462.5 / 234.605 = 539.04 mm
//   h0n = 540: 540/250 = 2.16 -> s2 = 0.25. The coefficient of the existing
//   section (hw = 500 + 40 = 540, 2.16) is 0.25 too: no re-check.
TEST(Type103, ExistingSectionMeetsTheLimitAndStirrupsBelowTheMinimum) {
  Session s;
  Beam x;
  x.b = 250, x.h01 = 500, x.c0 = 25, x.s0 = 235, x.d = 6, x.V = 150.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;

  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b= 250; h01=  500, 翼缘高t=  0; 箍筋直径= 6mm, 箍筋肢数= 2, 箍筋间距=200mm",
      " 原有砼C25; 后浇砼C30; Fc= 14.3; 箍筋Fyv0=  210.MPa;剪力设计值V=   150.00 kN",
      " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！",
      " Vcs0=Vc0+Vb+Fyv0×Asv0×h01/s0=      111.12+   0.00+210.×   56.6× 500/ 200=      140.84kN",
      " [V1]>   150.00kN,原截面对加固后剪力满足截面限制条件。",
      " h0=(V-αcv×Ft0×b×h01+αcv×αc×Ft×b×h01)/(αcv×αc×Ft×b+Fyv0×Asv0/s0)=    539.0mm",
      " 取两方法计算结果的较大值h0=    539.0mm",
      " 剪压比限制条件未变，不必再验算。",
  });
  EXPECT_EQ(r.statuses().back(), "h0需增加到    539.mm,且满足截面限制条件");

  const std::string book = s.book("KL1", 103);
  expect_in_order(book, {
      R"(\>钢筋强度等级：  \ HPB235\\)",
      R"(\>原箍筋直径= 6mm,\ 肢数=2,\ 间距=200mm\\)",
      R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])",
      R"(1、由截面限制条件计算加固所需截面有效高度\\[9pt])",
      // The formula closes before the Chinese text.
      R"($[V1]>   150.00kN$,原截面对加固后剪力满足截面限制条件。\\[9pt])",
      R"(2、由承载力要求计算加固所需截面有效高度\\[9pt])",
      R"(取两方法计算结果的较大值$h_0=    539.0mm$\\[9pt])",
      R"($h_w/b=  540/ 250=  2.16\leq4$\\[9pt])",
      R"(剪压比限制条件未变，不必再验算。\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "KL1");
}

// [V1] exactly equal to the design force passes the section limit: the beam
// of the first case with V = 192 kN, [V1] = 0.25 x 9.6 x 200 x 400 = 192000 N.
// Vu0 = 115.92 kN < 192. Capacity: h0 = (192000 - 61600 + 56056) / 275.95
// = 186456 / 275.95 = 675.69 mm; 676/200 = 3.38 -> s2 = 0.25 = s of the
// existing section (440/200 = 2.20): no re-check.
TEST(Type103, SectionLimitEqualToTheForceIsMet) {
  Session s;
  Beam x;
  x.V = 192.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " [V1]>   192.00kN,原截面对加固后剪力满足截面限制条件。",
      " 取两方法计算结果的较大值h0=    675.7mm",
      " 剪压比限制条件未变，不必再验算。",
  });
}

// The comparison of the section-limit coefficients belongs to one
// calculation. A seismic calculation (span/depth above 2.5: s = 0.20) comes
// first in the same session; then the beam of the previous case, whose
// existing section meets the limit, is calculated. Its own coefficient (hw =
// 540, 540/250 = 2.16: 0.25) equals s2 = 0.25, so it does not re-check; the
// 0.20 of the earlier calculation plays no part.
TEST(Type103, SectionLimitCoefficientIsThisCalculationsOwn) {
  Session s;
  Beam first;
  first.seismic = true, first.kgb = true;
  s.open(103);
  enter(s, first);
  s.calculate();
  Beam second;
  second.name = "KL2", second.b = 250, second.h01 = 500, second.c0 = 25, second.s0 = 235,
  second.d = 6, second.V = 150.0;
  enter(s, second);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("KL2", 103);
  EXPECT_TRUE(has_line(book, R"(剪压比限制条件未变，不必再验算。\\[9pt])")) << book;
  EXPECT_FALSE(book.find("取值或插值") != std::string::npos) << book;
}

// Concentrated load: lambda = a / h0 with h0 = h01 = 400, held to 1.5 ... 3;
// alpha_cv = 1.75 / (lambda + 1). Beam 250 x 400, C20/C30, 2 x 8 mm HPB300 at
// 200, V = 250 kN; fyv0 Asv / s0 = 270 x 100.6 / 200 = 135.81.
//   h0 = (250000 - acv x 1.10 x 250 x 400 + 0.7 acv x 1.43 x 250 x 400)
//        / (0.7 acv x 1.43 x 250 + 135.81);  Vc = acv x 1.43 x 250 x 400
//   a = 400:  1.00 -> 1.5, acv 0.700: (250000 - 77000 + 70070) / (175.175 + 135.81)
//             = 243070 / 310.985 = 781.61; Vc = 100100 N
//   a = 800:  2.00,        acv 0.5833: (250000 - 64166.7 + 58391.7) / (145.979 + 135.81)
//             = 244225 / 281.789 = 866.69; Vc = 83416.7 N
//   a = 1200: 3.00 stays,  acv 0.4375 (0.438): (250000 - 48125 + 43793.75) / (109.484 + 135.81)
//             = 245668.75 / 245.294 = 1001.53; Vc = 62562.5 N
//   a = 1400: 3.50 -> 3, as a = 1200.
// The existing section: [V1] = 0.25 x 9.6 x 250 x 400 = 240000 < 250000;
// Hv by GB50367-2013 5.3.1 with the existing fc0: 250000 / (0.25 x 9.6 x 250)
// = 416.67 (hw/b = 1.67 <= 4), below every h0.
struct LoadCase {
  int a;
  const char* lambda_line;
  const char* acv_line;
  const char* result_line;
  const char* h0;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << "a=" << c.a; }

class Type103Concentrated : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Type103Concentrated, LambdaIsHeldAndEntersTheHeight) {
  const LoadCase& c = GetParam();
  Session s;
  Beam x;
  x.name = "JZ" + std::to_string(c.a);
  x.b = 250, x.a = c.a;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 非抗震设计, 集中力为主, a=" + qov::Iw(c.a, 5) + "mm, V=    250.00kN",
      " 由截面限制条件确定有效高度至少需要增加到Hv=  416.7mm",
      std::string(" h0=(V-αcv×Ft0×b×h01+αcv×αc×Ft×b×h01)/(αcv×αc×Ft×b+Fyv0×Asv0/s0)=") + c.h0 + "mm",
      c.result_line,
      std::string(" 取两方法计算结果的较大值h0=") + c.h0 + "mm",
  });
  const std::string book = s.book(x.name, 103);
  expect_in_order(book, {
      R"(\hspace{4em} \=\ 非抗震设计,\ 集中力为主,\ $a=)" + qov::Iw(c.a, 5) +
          R"(mm,\ V=      250.00kN$\\)",
      R"(2、由承载力要求计算加固所需截面有效高度\\[9pt])",
      c.lambda_line,
      c.acv_line,
      R"($h_0=\frac{V-\alpha_{cv}f_{t0}bh_{01}+\alpha_{cv}\alpha_cf_tbh_{01}}{\alpha_{cv}\alpha_cf_tb+f_{yv0}\frac{A_{sv0}}{s_0}}$\\[9pt])",
  });
  expect_typesets(s, x.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type103Concentrated,
    ::testing::Values(
        LoadCase{400, R"($\lambda=\frac{a}{h_0}=\frac{  400}{ 400}=  1.00<1.5$,\ 取$\lambda=1.5$\\[9pt])",
                 R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{1.50+1}=  0.700$\\[9pt])",
                 " λ=   1.50; Vc=  100.1 kN", "    781.6"},
        LoadCase{800, R"($\lambda=\frac{a}{h_0}=\frac{  800}{ 400}=  2.00$\\[9pt])",
                 R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{2.00+1}=  0.583$\\[9pt])",
                 " λ=   2.00; Vc=   83.4 kN", "    866.7"},
        LoadCase{1200, R"($\lambda=\frac{a}{h_0}=\frac{ 1200}{ 400}=  3.00$\\[9pt])",
                 R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{3.00+1}=  0.438$\\[9pt])",
                 " λ=   3.00; Vc=   62.6 kN", "   1001.5"},
        LoadCase{1400, R"($\lambda=\frac{a}{h_0}=\frac{ 1400}{ 400}=  3.50>3$,\ 取$\lambda=3$\\[9pt])",
                 R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{3.00+1}=  0.438$\\[9pt])",
                 " λ=   3.00; Vc=   62.6 kN", "   1001.5"}),
    [](const ::testing::TestParamInfo<LoadCase>& i) { return "a" + std::to_string(i.param.a); });

// T section, flange t = 100: 200 x h01 600, C20/C30, 2 x 8 mm HPB300 at 200, V = 300 kN.
//   Existing: hw = 600 - 100 = 500, 2.50 -> 0.25; [V1] = 0.25 x 9.6 x 200 x 600 = 288000 N
//   Section limit, GB50367-2013 5.3.1: 0.25 x 9.6 x 200 x Hv = 300000,
//     Hv = 625.0 mm, hw = 625 - 100 = 525, 2.62 <= 4 (the book shows the whole
//     millimetres of 624.99994: 524)
//   Capacity: h0 = (300000 - 0.7 x 1.10 x 200 x 600 + 0.49 x 1.43 x 200 x 600) / 275.95
//               = (300000 - 92400 + 84084) / 275.95 = 291684 / 275.95 = 1057.02 mm
//   h0n = 1058; hw = 1058 - 100 = 958, 958/200 = 4.79 -> s2 = 0.025 x 9.21 = 0.23025,
//   taken as printed, 0.2303: [V] = 0.2303 x 9.6 x 1058 x 200 = 0.2303 x 2031360
//   = 467822 N (the result file's ratio is hw/b, 958/200, not h0/b)
TEST(Type103, TSectionFlangeReducesTheWebHeight) {
  Session s;
  Beam x;
  x.name = "TL1", x.h01 = 600, x.t = 100, x.V = 300.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 200; h01=  600, 翼缘高t=100; 箍筋直径= 8mm, 箍筋肢数= 2, 箍筋间距=200mm",
      " [V1]=0.25βc×Fc0×b×h01=0.25×1.00× 9.6× 200× 600=      288.00kN",
      " 由截面限制条件确定有效高度至少需要增加到Hv=  625.0mm",
      " 取两方法计算结果的较大值h0=   1057.0mm",
      " hw/b=  958/ 200=   4.79; [V]=    467.8 kN",
      " 截面有效高度h0需增加到   1057.mm,且满足截面限制条件",
  });
  expect_in_order(s.book("TL1", 103), {
      R"(\>T、或工字形截面翼缘高度：  \ $t= 100mm$\\)",
      R"($h_w/b=  524/ 200=  2.62\leq4$\\[9pt])",
      R"($4< h_w/b=  958/ 200=  4.79<6$\\[9pt])",
      R"(取值或插值$0.2303b\beta_{c0}f_{c0}h_0=)",
      R"(0.2303\times 200\times1.00\times 9.6\times 1058$\\[9pt])",
      R"(\indent$=      467.82kN$)",
  });
  EXPECT_EQ(qov::shell::input_pool().IH0, 1058);
  expect_typesets(s, "TL1");
}

// The section limit governs the height: strong stirrups, C20 existing and C40
// new concrete (fc 19.1, ft 1.71), 4 legs of 10 mm HRB400 (fyv 360) at 100,
// V = 600 kN. HRB400 with C20 is advised against, not rejected.
//   [V1] = 192000 N; Vcs = 61600 + 360 x 314 x 400 / 100 = 513760 N; Vu0 = 192 kN
//   Section limit, GB50367-2013 5.3.1 with the existing fc0 = 9.6 over b h0:
//     hw/b <= 4: 600000 / (0.25 x 9.6 x 200) = 1250 -> 6.25 > 4, not this band;
//     4 < hw/b < 6: h0^2 - 2800 h0 + 40 x 200 x 600000 / 1920 = 0 has no root
//       (2800^2 = 7.84e6 < 1.0e7);
//     hw/b >= 6: Hv = 600000 / (0.20 x 9.6 x 200) = 1562.5 mm, 7.81 >= 6.
//   Capacity: h0 = (600000 - 61600 + 0.49 x 1.71 x 200 x 400) / (0.49 x 1.71 x 200 + 360 x 314 / 100)
//               = 605432 / 1297.98 = 466.4, below Hv: Hv is adopted
//   h0n = 1563, 1563/200 = 7.82 -> s2 = 0.20 = s: no second check; the limit
//   at 1562.5 mm is 0.20 x 9.6 x 200 x 1562.5 = 600000 N = V.
//   (The program used to find 1010.3 mm with the new concrete's fc and then
//   fail its own check at that height.)
TEST(Type103, SectionLimitGovernsTheHeight) {
  Session s;
  Beam x;
  x.name = "KL9", x.cs = 40, x.s0 = 400, x.d = 10, x.n = 4, x.s = 100, x.V = 600.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].title, "错误！");
  EXPECT_EQ(r.boxes[0].message, "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");

  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原有砼C20; 后浇砼C40; Fc= 19.1; 箍筋Fyv0=  360.MPa;剪力设计值V=   600.00 kN",
      " 由截面限制条件确定有效高度至少需要增加到Hv= 1562.5mm",
      " h0=(V-αcv×Ft0×b×h01+αcv×αc×Ft×b×h01)/(αcv×αc×Ft×b+Fyv0×Asv0/s0)=    466.4mm",
      " 取两方法计算结果的较大值h0=   1562.5mm",
      " 剪压比限制条件未变，不必再验算。",
  });
  EXPECT_EQ(qov::shell::input_pool().IH0, 1563);
  expect_in_order(s.book("KL9", 103), {
      R"(\>钢筋强度等级：  \ HRB400\\)",
      R"($h_w/b= 1562/ 200=  7.81\geq6$\\[9pt])",
      R"($h_v=V/(0.20\beta_{c0}f_{c0}b)$\\[9pt])",
      R"($=     600000./(0.20\times1.00\times 9.6\times 200)= 1562.5mm$\\[9pt])",
      R"(剪压比限制条件未变，不必再验算。\\[9pt])",
  });
  expect_typesets(s, "KL9");
}

// The existing beam carries the force: the first case's beam with V = 100 kN,
// Vu0 = 115.92 kN >= 100. The summary is squeezed after both "=".
TEST(Type103, ExistingBeamNeedsNoStrengthening) {
  Session s;
  Beam x;
  x.V = 100.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), " 原梁承载力Vu0=      115.92kN≥V=   100.00kN,不必加固！");
  EXPECT_EQ(r.statuses().back(), "Vu0=115.92kN≥V=100.00kN,不必加固！");
  const std::string book = s.book("KL1", 103);
  expect_in_order(book, {
      R"(原梁承载力$V_{u0}=      115.92kN\geq V=   100.00kN,$不必加固！\\)",
      R"(\end{document})",
  });
  EXPECT_EQ(book.find("二、加固后截面受剪承载力计算"), std::string::npos);
  expect_typesets(s, "KL1");
}

// Seismic design, general load. gamma_Ra by DEFVGRA: 0.85 (class C), 0.85 x
// 0.85 = 0.7225 (class A, with the older code's fc0 10.0 and ft0 1.1).
// Beam 200 x 400, C20/C30, 2 x 8 mm HPB300 at 200, V = 250 kN.
//   C, span/depth > 2.5 (0.20):
//     [V1] = 0.20 x 9.6 x 200 x 400 / 0.85 = 180706 N
//     Hv by GB50367-2013 5.3.1 with the existing fc0 over b h0:
//       0.85 x 250000 / (0.20 x 1.00 x 9.6 x 200) = 212500 / 384 = 553.39
//     h0 = (0.85 x 250000 - 0.42 x 1.10 x 200 x 400 + 0.294 x 1.43 x 200 x 400)
//          / (0.294 x 1.43 x 200 + 135.81) = (212500 - 36960 + 33633.6) / 219.894 = 951.25
//   A, span/depth <= 2.5 (0.15):
//     [V1] = 0.15 x 9.6 x 200 x 400 / 0.7225 = 159446 N
//     Hv = 0.7225 x 250000 / (0.15 x 1.00 x 10.0 x 200) = 180625 / 300 = 602.08
//     h0 = (0.7225 x 250000 - 36960 + 33633.6) / 219.894 = 177298.6 / 219.894 = 806.29
//   In seismic design s2 = s: the section limit is not checked again.
struct SeismicCase {
  int labc;
  bool kgb;
  const char* factor_line;  // result file
  const char* fc0_line;     // book
  const char* s_line;       // book
  const char* hv_line;      // book
  const char* hv;
  const char* h0;
};
void PrintTo(const SeismicCase& c, std::ostream* os) {
  *os << "LABC=" << c.labc << " KGB=" << c.kgb;
}

class Type103Seismic : public ::testing::TestWithParam<SeismicCase> {};

TEST_P(Type103Seismic, AdjustmentFactorAndFixedCoefficient) {
  const SeismicCase& c = GetParam();
  Session s;
  Beam x;
  x.name = c.labc == 1 ? "KZA" : "KZC";
  x.seismic = true, x.kgb = c.kgb, x.labc = c.labc;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      c.factor_line,
      std::string(" 由截面限制条件确定有效高度至少需要增加到Hv=") + c.hv + "mm",
      std::string(" h0=(γRa×V-0.6αcv×Ft0×b×h01+0.6αcv×αc×Ft×b×h01)/(0.6αcv×αc×Ft×b+Fyv0×Asv0/s0)=") +
          c.h0 + "mm",
      std::string(" 取两方法计算结果的较大值h0=") + c.h0 + "mm",
      " 剪压比限制条件未变，不必再验算。",
  });
  expect_in_order(s.book(x.name, 103), {
      std::string(R"(\hspace{4em} \=\ 抗震设计：)") + (c.labc == 1 ? "A" : "C") + R"(类建筑\\)",
      R"(\>一般荷载梁,\ $V=     250.000kN$\\)",
      c.kgb ? R"(\>跨高比L/h＞2.5\\)" : R"(\>跨高比L/h≤2.5\\)",
      c.fc0_line,
      c.s_line,
      c.hv_line,
      R"(参照GB50010-2010第11.3.4条，抗震时混凝土承载力乘系数$0.6\alpha_{cv}=0.42$\\[9pt])",
      std::string(R"(\indent$=)") + c.h0 + R"(mm$\\[9pt])",
      R"(剪压比限制条件未变，不必再验算。\\[9pt])",
  });
  expect_typesets(s, x.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type103Seismic,
    ::testing::Values(
        SeismicCase{3, true, " 抗震设计：C类建筑, γRa= 0.8500",
                    R"(\hspace{3.5em} 原混凝土抗压强度$f_{c0}= 9.6N/mm^2$\\)",
                    R"(抗震设计，跨高比＞$2.5$，$s=0.20/\gamma_{Ra}$\\[9pt])",
                    R"($=0.8500\times     250000./(0.20\times1.00\times 9.6\times 200)=  553.4mm$\\[9pt])",
                    "  553.4", "    951.2"},
        SeismicCase{1, false, " 抗震设计：A类建筑, γRa= 0.7225",
                    R"(\hspace{3.5em} 原混凝土抗压强度$f_{c0}=10.0N/mm^2$\\)",
                    R"(抗震设计，跨高比≤$2.5$，$s=0.15/\gamma_{Ra}$\\[9pt])",
                    R"($=0.7225\times     250000./(0.15\times1.00\times10.0\times 200)=  602.1mm$\\[9pt])",
                    "  602.1", "    806.3"}),
    [](const ::testing::TestParamInfo<SeismicCase>& i) {
      return i.param.labc == 1 ? std::string("ClassA") : std::string("ClassC");
    });

// Vu0 exactly equal to V: no strengthening. The routine is called directly
// with V set to the capacity that the existing-beam kernel finds for the
// beam of the first case.
TEST(Type103, CapacityExactlyEqualToTheForceNeedsNoStrengthening) {
  Session s;
  qov::tk::reset_model();
  int d = 8;
  float V1 = 0, Vu0 = 0;
  qov::MemoryReport kernel;
  qov::basis::RCBV103(kernel,
                      {.b = 200,
                       .h = 440,
                       .t = 0,
                       .grade = 20,
                       .stirrup_grade = 300,
                       .a_s = 40,
                       .n = 2,
                       .load_case = 0,
                       .kdz = 0,
                       .kgb = 0,
                       .bent_grade = 0,
                       .bent_d = 6,
                       .bent_n = 0,
                       .bent_angle = 45,
                       .a = 0,
                       .s = 200},
                      d, 0.85f, V1, Vu0);
  const float V = Vu0 / 1000.0f;
  ASSERT_TRUE(qov::make_folder("D:\\qovPROJ\\"));
  ASSERT_TRUE(qov::unit(8).open("D:\\qovPROJ\\" + std::string(kResult)));
  ASSERT_TRUE(qov::unit(9).open("D:\\qovPROJ\\KL1s103.tex"));
  int IH0 = 400, IDG = 8;
  qov::Report rp(qov::unit(8), qov::unit(9),
                 [](const std::string& text) { WDialogPutString(1025, text); });
  qov::enlargement::BeamShearInput in{.IB = 200, .IH0 = IH0, .IH01 = 400, .IT = 0, .IC0 = 20,
                                      .ICS = 30, .IS0 = 300, .ISS = 400, .IDG = IDG, .JZS = 2,
                                      .JS = 200, .JIZONG = 0, .KDZ = 0, .KGB = 0, .LABC = 3,
                                      .LDIS = 0, .V = V};
  qov::enlargement::QOVB103(rp, 103, "KL1", in);
  IH0 = in.IH0, IDG = in.IDG;
  EXPECT_FALSE(qov::unit(8).is_open());
  EXPECT_FALSE(qov::unit(9).is_open());
  EXPECT_EQ(lines_of(s.file(kResult)).back(),
            " 原梁承载力Vu0=      115.92kN≥V=   115.92kN,不必加固！");
  EXPECT_EQ(IH0, 400);  // no height found
}

// A shear that asks an effective depth beyond any beam this program takes
// (four digits, h0 <= 9999 mm): the default beam 200 x h01 400, C20/C30,
// 2 legs of 8 mm HPB300 at 200.
//   h0 = (V - 0.7 x 1.10 x 200 x 400 + 0.49 x 1.43 x 200 x 400)
//        / (0.49 x 1.43 x 200 + 270 x 100.6 / 200) = (V - 5544) / 275.95
//   V = 2800 kN: 2794456 / 275.95 = 10126.7 mm, adopted 10127 > 9999: the
//     beam cannot be strengthened so, and no height is answered.
//   V = 2750 kN: 2744456 / 275.95 = 9945.5 mm, adopted 9946 <= 9999, above
//     the section limit's Hv = 2750000 / (0.20 x 9.6 x 200) = 7161.5 mm (hw/b
//     beyond 6 at both heights, the coefficient 0.20 unchanged): answered.
TEST(Type103, DepthBeyondTheLargestBeamIsRefused) {
  {
    Session s;
    Beam x;
    x.V = 2800.0;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, {
        " h0=(V-αcv×Ft0×b×h01+αcv×αc×Ft×b×h01)/(αcv×αc×Ft×b+Fyv0×Asv0/s0)=  10126.7mm",
        " 所需有效高度h0=10127mm＞9999mm，不能按此加固！",
    });
    EXPECT_EQ(lines_of(result).back(), " 所需有效高度h0=10127mm＞9999mm，不能按此加固！");
    EXPECT_EQ(result.find("需增加到"), std::string::npos) << result;
    EXPECT_EQ(r.statuses().back(), "所需有效高度h0=10127mm＞9999mm，不能按此加固！");
    EXPECT_NE(s.book("KL1", 103).find(R"(所需有效高度$h_0=10127mm>9999mm$，不能按此加固！\\[9pt])"),
              std::string::npos);
    expect_typesets(s, "KL1");
  }
  Session s;
  Beam x;
  x.V = 2750.0;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 由截面限制条件确定有效高度至少需要增加到Hv= 7161.5mm",
      " 取两方法计算结果的较大值h0=   9945.5mm",
      " 剪压比限制条件未变，不必再验算。",
  });
  EXPECT_EQ(r.statuses().back(), "h0需增加到   9945.mm,且满足截面限制条件");
}

// A beam deeper than 2000 mm without stirrups: GB50010-2010 6.3.3 takes
// 2000 mm in the place of h0 in beta_h alone, the capacity keeps the
// section's b h01. 250 x h01 5814, C25 (ft0 1.27), V = 1 kN:
//   beta_h = (800/2000)^(1/4) = 0.7953 (printed 0.795)
//   Vu0 = 0.7 x 0.7953 x 1.27 x 250 x 5814 = 1027.6 kN (1027.62 printed)
// The book names no second h01 (it once held "h01 = 2000" and then
// substituted 5814 under the same name).
TEST(Type103, DepthFactorTakes2000mmWithoutHoldingTheDepth) {
  Session s;
  Beam x;
  x.b = 250, x.h01 = 5814, x.c0 = 25, x.n = 0, x.s = 125, x.V = 1.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("KL1", 103);
  expect_in_order(book, {
      R"($h_{01}=5814mm>2000mm$,\ 以2000mm代$h_{01}$计算$\beta_h=(\frac{800}{2000})^{1/4}=0.795$\\[9pt])",
      R"($V_{c0}=0.7\beta_hf_{t0}bh_{01}$\\[9pt])",
      R"($=0.7\times0.795\times1.27\times 250\times5814=  1027.62kN$\\[9pt])",
  });
  EXPECT_EQ(book.find("取$h_{01}=2000mm$"), std::string::npos);
}
