// Type 302 end to end: the design of a sagging tie of two ordinary bars
// under a beam for flexure. Each case enters the beam into dialog 107 as a
// user would, presses "计算", and compares the result file, the status line
// and the key lines of the book with values worked out by hand; every book
// is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C25 fc 11.9, C30 fc
// 14.3; fy 300 (HRB335), 360 (HRB400), 435 (HRB500); xi_b 0.518 for HRB400.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "普筋PC加固梁设计.OUT";

// Item numbers: concrete C13..C25 items 1..13, C30 14; bar grades 235 300
// 335 400 500 items 1..5 (the tie bars in field 1037 as well).
struct Beam {
  std::string name = "L302";
  int b = 250, h = 600, a = 40, bf = 0, hf = 0, ap2 = 0;
  int concrete_item = 14, bar_item = 4, tie_item = 5;  // C30, HRB400, HRB500
  double As = 1256.0, Asp = 0.0, M = 350.0, level = 0.85;
  int ap = 100;
};

void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1119, x.b).set(1123, x.h).set(1042, x.a).set(1059, x.bf);
  s.set(1125, x.hf).set(1057, x.ap2);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item).choose(1037, x.tie_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1019, x.M).set(1021, x.level).set(1089, x.ap);
}

Outcome calculate(Session& s, const Beam& x) {
  s.open(302);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 302);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Rectangle 250 x 600, a = 40 (h0 = 560), C30, HRB400, As0 = 1256; tie of
// HRB500 (fpy 435) at 0.85, ap = 100 (hp = 700); M = 350 kN*m.
//   Mu0 = 224.62 kN*m (x = 126.48, within xi_b h0)
//   R = 1 - 2 (350e6 + 360 x 1256 x 140)/(14.3 x 250 x 700^2)
//     = 1 - 826604800/1751750000 = 0.528126; x = 700 (1 - 0.726723) = 191.3
//   x <= 0.85 x 0.518 x 560 = 246.4; y'0 = 95.65
//   dM = 350e6 - 360 x 1256 x (560 - 95.65) = 140.04 kN*m
//   Ap,est = 140039504 / (435 x 0.8 x 700) = 574.875 (574.87 in single
//   precision, dN printed 250068); dN = 435 x 574.9 = 250073
//   sigma_con = 0.85 x 500 = 425.0; 0.8 fpy = 348.0; sigma_l = 21.25
//   Apt = 250073 / (348.0 - 21.25) = 765.3; per bar 382.7 -> 25 mm (490.9)
//   Ap = 2 x 3.1416 x 25^2/4 = 981.75 (printed 981.8)
TEST(Type302, RectangleBelowTheLimit) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 非抗震设计",
      " αsmax= 0.384; ξb= 0.518",
      " 原梁能承担弯矩 Mu0=       224.6kN·m",
      " x= 191.3 mm; ξ=0.342",
      " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=   574.87mm^2",
      " 可配2φ25mm钢筋, Ap=    981.8mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=191.3mm,Ap=765.3mm^2,可配2φ25,Ap=981.8mm^2");
  const std::string book = s.book("L302", 302);
  expect_in_order(book, {
      R"({普通钢筋下撑式拉杆预应力加固梁正截面承载力设计                        }\\)",
      R"(\>梁计算跨度：\ $l_0= 1000mm$\\)",
      R"(\hspace{4em}\=\ 加固用钢筋强度等级：  \ HRB500\\)",
      R"(\>预应力钢筋根数：\ $n= 2$\\)",
      R"(\>预应力钢筋重心至梁顶的距离：\ $h_p=h+a_p=   700mm$\\)",
      R"(\>预应力控制应力程度：\  0.85\\)",
      // (HRB500 as the tie: f_py 435, its characteristic strength 500)
      R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}= 435.N/mm^2$,\ 强度标准值$f_{ptk}= 500N/mm^2$\\)",
      R"($x= 700\times[1-$\\[9pt])",
      R"($=  191.3mm$\\[9pt])",
      R"($x\leq0.85\xi_bh_0=0.85\times0.518\times 560mm= 246.4mm$\\[9pt])",
      R"(求受压区形心至截面上边缘的距离$y^,_0=0.5x=   95.6mm$\\[9pt])",
      R"(\indent$=      350.00\times10^6-360.\times 1256.0\times( 560-   95.6)=      140.04kN\bullet m$\\[9pt])",
      R"(据GB50367-2013式(7.3.1-1)估算预应力筋的截面积\\[9pt])",
      R"($\sigma_{con}=0.85f_{ptk}=0.85\times 500= 425.0N/mm^2$\\[9pt])",
      R"($\sigma_{c,min}=min(\sigma_{con},\ \beta_1f_{py})= 348.00N/mm^2$\\[9pt])",
      R"($A_{pt}=\frac{\Delta N}{\sigma_{c,min}-\sigma_l}=\frac{  250068.}{348.00- 21.25}=  765.3mm^2$\\[9pt])",
      R"(可配2$\phi$25mm钢筋,\ $A_p=    981.8mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L302");
}

// Second-class T: 200 x 500, b'f 400, h'f 80, a = a' = 35 (h0 = 465), C25,
// HRB335, As0 = 942, A's0 = 226; tie HRB400 (fpy 360) at 0.8, ap = 50
// (hp = 550); M = 260 kN*m.
//   Existing: x = 300 x 716 / (11.9 x 400) = 45.13 < 2a' = 70:
//     Mu0 = 300 x 942 x 430 = 121.52 kN*m
//   The kind by the depth equation itself (moments about the tie):
//   Ms = 300 x 226 x 515 = 34917000; fy As0 (hp - h0) = 300 x 942 x 85 = 24021000
//   first kind, b'f wide: R = 1 - 2 (260e6 - 34917000 + 24021000)/(11.9 x 400
//     x 550^2) = 1 - 498208000/1439900000 = 0.653998; x = 550 (1 - 0.808702)
//     = 105.2 > h'f = 80: second kind
//   Mfl = 11.9 x 200 x 80 x (550 - 40) = 97104000
//   R = 1 - 2 (260e6 - 97104000 - 34917000 + 24021000)/(11.9 x 200 x 550^2)
//     = 1 - 304000000/719950000 = 0.577748; x = 550 (1 - 0.760097) = 131.9
//   the existing bars' moment about y'0 = 0.5 x = 65.97 as in the first kind:
//   dM = 260 - 300 x 942 x (465 - 65.97)/1e6 = 260 - 112.765 = 147.235 kN*m;
//   Ap,est = 147.235e6/(360 x 0.8 x 550) = 929.51
//   dN = 360 x 929.5 = 334614; sigma_con = 0.8 x 400 = 320.0; 0.8 fpy = 288.0;
//   sigma_l = 16.00; Apt = 334614/272.0 = 1230.2; per bar 615.1 -> 28 mm
//   (615.8) Ap = 2 x 3.1416 x 28^2/4 = 1231.5
TEST(Type302, SecondClassTeeSection) {
  Session s;
  Beam t;
  t.b = 200, t.h = 500, t.a = 35, t.bf = 400, t.hf = 80, t.ap2 = 35, t.Asp = 226;
  t.concrete_item = 13, t.bar_item = 3, t.tie_item = 4, t.As = 942, t.M = 260, t.level = 0.8;
  t.ap = 50;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 其中α1×Fc0×(b\"f-b)×h\"f×(hp-0.5h\"f)",
      " =1.00×11.9×( 400- 200)× 80×( 550- 80/2)=   97104000.",
      " x= 131.9 mm; ξ=0.284",
      " △M=M-Fy0×As0×(h0-y'0)=   260.00-300.×  942.0×( 465-   66.0)/10^6=   147.24kN·m",
      " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=   929.51mm^2",
      " 可配2φ28mm钢筋, Ap=   1231.5mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=131.9mm,Ap=1230.2mm^2,可配2φ28,Ap=1231.5mm^2");
  expect_in_order(s.book("L302", 302), {
      R"($=  105.2mm$\\[9pt])",
      R"($x>h^,_f= 80mm$,\ 属第2类T形梁,\ 重新求$x$\\[9pt])",
      R"(\begin{small})",
      R"(\indent$=1.00\times11.9( 400- 200)\times 80\times( 550- 80/2)=   97104000.$\\[9pt])",
      R"($f^,_{y0}A^,_{s0}(h_p-a^,)=300.\times  226.0\times( 550-  35)=  34917000.0$\\[9pt])",
      R"(\end{small})",
      R"(与第1类T形梁取同一力矩点,\ $y^,_0=0.5x=   66.0mm$\\[9pt])",
      R"(\indent$=      260.00\times10^6-300.\times  942.0\times( 465-   66.0)=      147.24kN\bullet m$\\[9pt])",
      R"($\sigma_{con}=0.80f_{ptk}=0.80\times 400= 320.0N/mm^2$\\[9pt])",
  });
  expect_typesets(s, "L302");
}

// A rectangle whose compression bars do not yield: x < 2a' is held at 2a',
// the moment of the existing bars taken about the compression bars.
// 250 x 600, a = 40, a' = 60, A's0 = 402, C30, HRB400, As0 = 1256; tie
// HRB500 at 0.85, ap = 100; M = 260.
//   Existing: x = 360 x 854 / (14.3 x 250) = 86.0 < 120:
//     Mu0 = 360 x 1256 x (560 - 60) = 226.08 kN*m
//   R = 1 - 2 (260e6 - 360 x 402 x 640 + 360 x 1256 x 140)/1751750000
//     = 1 - 461363200/1751750000 = 0.736627; x = 700 (1 - 0.858270) = 99.2 < 120
//   x = 120, y'0 = 60: dM = 260e6 - 360 x 1256 x 500 = 33.92 kN*m
//   Ap,est = 33.92e6/243600 = 139.2; Apt = 435 x 139.2/(348 - 21.25) = 185.4
//   per bar 92.7 -> 12 mm: Ap = 2 x 3.1416 x 144/4 = 226.2
TEST(Type302, RectangleCompressionBarsHeldAtTwiceTheirCover) {
  Session s;
  Beam t;
  t.ap2 = 60, t.Asp = 402, t.M = 260;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x= 99.2<2a\"=120mm",
      " 可配2φ12mm钢筋, Ap=    226.2mm^2",
  });
  expect_in_order(s.book("L302", 302), {
      R"($x<2a^,=120mm$\\[9pt])",
      R"(取$x=2a^,=  120.0mm$\\[9pt])",
      R"(求受压区形心至截面上边缘的距离$y^,_0=0.5x=   60.0mm$\\[9pt])",
      R"(\indent$=      260.00\times10^6-360.\times 1256.0\times( 560-   60.0)=       33.92kN\bullet m$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "x=120.0mm,Ap=185.4mm^2,可配2φ12,Ap=226.2mm^2");
  expect_typesets(s, "L302");
}

// The other ends: a moment above 2.5 Mu0 is only warned of; a beam strong
// enough is reported after x and dM; a zone deeper than 0.85 xi_b h0, a
// negative radicand and a tie at the beam top end without a tie.
TEST(Type302, WarningsAndEnds) {
  struct Case {
    const char* what;
    Beam beam;
    std::string status;
    std::vector<std::string> result;
  };
  Beam warn;  // 600 > 2.5 x 224.62 = 561.6; R = 1 - 2 x 663302400/1751750000 = 0.242686,
  warn.M = 600;  // x = 700 (1 - 0.492632) = 355.16 (printed 355.1 in single precision) > 246.4
  Beam strong;  // M = 200 < 224.62: R = 1 - 2 x 263302400/1751750000 = 0.699383,
  strong.M = 200;  // x = 700 (1 - 0.836291) = 114.6
  Beam root;  // R = 1 - 2 x 1063302400/1751750000 < 0
  root.M = 1000;
  Beam top;  // hp = 600 - 600 = 0: the tie has no lever arm
  top.ap = -600;
  const Case cases[] = {
      {"warn", warn, "算得x=355.1mm>0.85ξb,不符合要求，不能用此法加固",
       {" M＞2.5×Mu0=2.5×   224.62kN·m，不宜用此法提高梁的受弯承载力",
        " 算得x= 355.1mm,不符合要求，不能用此法加固"}},
      {"strong", strong, "原梁能承担弯矩 Mu=224.6kN·m>作用弯矩，不必加固！",
       {" x= 114.6 mm; ξ=0.205", " 原梁能承担弯矩 Mu0=       224.6kN·m>作用弯矩，不必加固！"}},
      {"root", root, "根号下小于0,不能求解！可能是作用弯矩太大。",
       {" 根号下小于0,不能求解！可能是作用弯矩太大。"}},
      {"top", top, "预应力钢筋重心不在梁顶以下，不能计算！", {" 预应力钢筋重心不在梁顶以下，不能计算！"}},
  };
  for (const Case& c : cases) {
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << c.what << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status) << c.what;
    const std::string result = s.file(kResult);
    expect_in_order(result, c.result);
    EXPECT_EQ(lines_of(result).back(), c.result.back()) << c.what;
    EXPECT_EQ(lines_of(s.book("L302", 302)).back(), R"(\end{document})") << c.what;
    expect_typesets(s, "L302");
  }
}

// M above 2.5 Mu0 is warned of and the tie is designed all the same.
// Rectangle of the first case with As0 = 300; M = 160.
//   x0 = 108000/3575 = 30.21, Mu0 = 108000 x (560 - 15.105) = 58.85 kN*m;
//   2.5 Mu0 = 147.1 < 160
//   R = 1 - 2 (160e6 + 108000 x 140)/1751750000 = 0.800063, x = 700 x 0.105538 = 73.9
//   dM = 160e6 - 108000 x (560 - 36.94) = 103.51 kN*m; Ap,est = 103.51e6/243600 = 424.9
//   Apt = 435 x 424.9/(348 - 21.25) = 565.7; per bar 282.9 -> 20 mm: 628.3 mm2
// First-class T whose compression bars do not yield: 200 x 500, b'f 500,
// h'f 100, a = 35 (h0 = 465), a' = 40, A's0 = 226, C25, HRB335, As0 = 942;
// tie HRB400 at 0.8, ap = 50 (hp = 550); M = 150.
//   Mu0 = 300 x 942 x (465 - 40) = 120.105 kN*m (x0 = 36.1 < 80)
//   R = 1 - 2 (150e6 - 34578000 + 24021000)/(11.9 x 500 x 550^2) = 0.845053,
//   x = 550 x 0.080732 = 44.4 <= h'f: first kind; < 2a' = 80: x = 80, y'0 = 40
//   dM = 150e6 - 282600 x 425 = 29.90 kN*m; Ap,est = 29.895e6/158400 = 188.7
//   Apt = 360 x 188.7/(288 - 16) = 249.8; per bar 124.9 -> 14 mm: 307.9 mm2
TEST(Type302, WarnedMomentAndFirstClassTeeAtTwiceTheCover) {
  {
    Session s;
    Beam t;
    t.As = 300, t.M = 160;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {
        " M＞2.5×Mu0=2.5×    58.85kN·m，不宜用此法提高梁的受弯承载力",
        " x=  73.9 mm; ξ=0.132",
        " 可配2φ20mm钢筋, Ap=    628.3mm^2",
    });
    expect_in_order(s.book("L302", 302), {R"(M＞2.5×Mu0=2.5×    58.85kN·m，不宜用此法提高梁的受弯承载力。\\[9pt])"});
    expect_typesets(s, "L302");
  }
  {
    Session s;
    Beam t;
    t.b = 200, t.h = 500, t.a = 35, t.bf = 500, t.hf = 100, t.ap2 = 40, t.Asp = 226;
    t.concrete_item = 13, t.bar_item = 3, t.tie_item = 4, t.As = 942, t.M = 150, t.level = 0.8;
    t.ap = 50;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {
        " 算出的x=  44.4mm, 取x=2a\"=  80.00mm",
        " 可配2φ14mm钢筋, Ap=    307.9mm^2",
    });
    expect_in_order(s.book("L302", 302), {
        R"($x\leq h^,_f=100mm$,\ 属第1类T形梁\\[9pt])",
        R"(算出的$x=  44.4mm,\ $取$x=2a^,=   80.0mm$\\[9pt])",
        R"(求受压区形心至截面上边缘的距离$y^,_0=0.5x=   40.0mm$\\[9pt])",
    });
    expect_typesets(s, "L302");
  }
}

// A needed depth beyond 0.85 xi_b h0 is refused even below 2a' (the branch
// about the compression bars would design the tie at full strength where the
// zone does not give it). The first beam with A's 300 at a' 150, M 520:
//   2 (520e6 - 360 x 300 x 550 + 360 x 1256 x 140) / (14.3 x 250 x 700^2)
//     = 1047804800 / 1751750000 = 0.598147
//   x = 700 (1 - sqrt(0.401853)) = 700 x 0.366081 = 256.3 > 246.4 (and < 2a'
//   = 300: the branch took x = 2a' and designed the tie)
TEST(Type302, DepthBeyondTheLimitBelowTwiceTheCoverIsRefused) {
  Session s;
  Beam t;
  t.ap2 = 150, t.Asp = 300, t.M = 520;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {" 算得x= 256.3mm,不符合要求，不能用此法加固"});
  EXPECT_EQ(out.find("<2a\"=300mm"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "算得x=256.3mm>0.85ξb,不符合要求，不能用此法加固");
  expect_typesets(s, "L302");
}

// The kind of a T section is told by the depth equation itself (its moments
// about the tie): a zone within the flange is the first kind. T beam b 250,
// h 650, b'f 600, h'f 100, a 40 (h0 610), a' 35, C30 (fc 14.3), HRB400 (fy
// 360), As0 1520, A's0 226; tie HRB400 (fpy 360) at 0.5, ap 100 (hp 750).
//   Existing: x0 = 360 x (1520 - 226)/(14.3 x 600) = 54.3 < 2a' = 70:
//     Mu0 = 360 x 1520 x (610 - 35) = 314.64 kN*m
// M 500: R = 1 - 2 (500e6 - 360 x 226 x 715 + 360 x 1520 x 140)/(14.3 x 600
//     x 750^2) = 1 - 2 x 518435600/4826250000 = 0.785160; x = 750 (1 -
//     0.886093) = 85.4 <= h'f = 100: first kind (a test of the flange about h0,
//     14.3 x 600 x 100 x 560 = 480.48 < 500, would call it the second)
//   70 <= 85.4 <= 0.85 x 0.518 x 610 = 268.6
//   dM = 500e6 - 547200 x (610 - 42.72) = 189.58 kN*m
//   Ap,est = 189.58e6/(360 x 0.8 x 750) = 877.69; dN = 360 x 877.69 = 315970
//   sigma_con = 0.5 x 400 = 200 (< 0.8 fpy = 288); sigma_l = 10
//   Apt = 315970/190 = 1663.0; per bar 831.5 -> 36 mm: 2 x 1017.9 = 2035.8
// M 700: first kind R = 1 - 2 x 718435600/4826250000 = 0.702280, x = 750 (1 -
//   0.838021) = 121.5 > 100: second kind
//   Mfl = 14.3 x 350 x 100 x 700 = 350350000
//   R = 1 - 2 (700e6 - 350350000 - 58172400 + 76608000)/(14.3 x 250 x 750^2)
//     = 1 - 2 x 368085600/2010937500 = 0.633916; x = 750 (1 - 0.796189) = 152.9
//   dM = 700 - 547200 x (610 - 76.43)/1e6 = 700 - 291.97 = 408.03 kN*m;
//   Ap,est = 408.03e6/216000 = 1889.03
//   Apt = 360 x 1889.03/190 = 3579.2; per bar 1789.6 > 1256.6 (40 mm): no pair
TEST(Type302, TeeKindToldAboutTheTie) {
  Beam t;
  t.name = "L302A", t.b = 250, t.h = 650, t.bf = 600, t.hf = 100, t.a = 40, t.ap2 = 35;
  t.As = 1520, t.Asp = 226, t.tie_item = 4, t.level = 0.5, t.ap = 100;
  {
    Session s;
    t.M = 500;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), "x=85.4mm,Ap=1663.0mm^2,可配2φ36,Ap=2035.8mm^2");
    const std::string result = s.file(kResult);
    expect_in_order(result, {
        " 原梁能承担弯矩 Mu0=       314.6kN·m",
        " x=  85.4 mm; ξ=0.140",
        " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=   877.69mm^2",
        " 可配2φ36mm钢筋, Ap=   2035.8mm^2",
    });
    EXPECT_EQ(result.find("第2类"), std::string::npos) << result;
    expect_in_order(s.book("L302A", 302), {
        R"($=   85.4mm$\\[9pt])",
        R"($x\leq h^,_f=100mm$,\ 属第1类T形梁\\[9pt])",
        R"($A_{pt}=\frac{\Delta N}{\sigma_{c,min}-\sigma_l}=\frac{  315970.}{200.00- 10.00}= 1663.0mm^2$\\[9pt])",
    });
    expect_typesets(s, "L302A");
  }
  {
    Session s;
    t.name = "L302B", t.M = 700;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {
        " x=  121.5mm>h\"f=100mm, 属第2类T形梁",
        " 重新求x",
        " =1.00×14.3×( 600- 250)×100×( 750-100/2)=  350350016.",
        " x= 152.9 mm; ξ=0.251",
        " △M=M-Fy0×As0×(h0-y'0)=   700.00-360.× 1520.0×( 610-   76.4)/10^6=   408.03kN·m",
        " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=  1889.03mm^2",
        " 所需钢筋面积, Ap=   3579.2mm^2",
    });
    expect_in_order(s.book("L302B", 302), {R"($x>h^,_f=100mm$,\ 属第2类T形梁,\ 重新求$x$\\[9pt])"});
    EXPECT_EQ(r.statuses().back(), "所需钢筋面积,Ap=3579.2mm^2,两根直径40mm的钢筋不足");
    expect_typesets(s, "L302B");
  }
}

// No pair of bars up to 40 mm carries the tie force: the result file says so
// in the engineer's terms and what can be done, never the selection
// routine's own name. Rectangle 300 x 500, a = a' = 40 (h0 460), C30,
// HRB335 (fy 300) As0 942, A's0 402; tie HRB400 (fpy 360) at 0.5, ap 80
// (hp 580); M 420.
//   Mu0 = 300 x 942 x (460 - 40) = 118.69 kN*m; 2.5 Mu0 = 296.7 < 420: warned
//   R = 1 - 2 (420e6 - 300 x 402 x 540 + 300 x 942 x 120)/(14.3 x 300 x 580^2)
//     = 1 - 2 x 388788000/1443156000 = 0.461198; x = 580 (1 - 0.679115) = 186.1
//     (80 <= 186.1 <= 0.85 x 0.55 x 460 = 215.1)
//   dM = 420e6 - 282600 x (460 - 93.06) = 316.30 kN*m
//   Ap,est = 316.30e6/(360 x 0.8 x 580) = 1893.57; dN = 681685
//   Apt = 681685/(200 - 10) = 3587.8; per bar 1793.9 > 1256.6 (40 mm)
TEST(Type302, NoPairOfBarsSaysWhatCanBeDone) {
  Session s;
  Beam t;
  t.name = "P302F", t.b = 300, t.h = 500, t.a = 40, t.ap2 = 40, t.bar_item = 3, t.tie_item = 4;
  t.As = 942, t.Asp = 402, t.M = 420, t.level = 0.5, t.ap = 80;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " M＞2.5×Mu0=2.5×   118.69kN·m，不宜用此法提高梁的受弯承载力",
      " x= 186.1 mm; ξ=0.405",
      " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=  1893.57mm^2",
      " 单根钢筋所需面积1793.9mm^2>直径40mm钢筋面积1256.6mm^2, 无合适直径的钢筋",
      " 所需钢筋面积, Ap=   3587.8mm^2",
      " 两根直径40mm的钢筋不足，可加大拉杆至梁底的距离ap、提高拉杆钢筋强度等级，或改用预应力钢绞线拉杆",
  });
  EXPECT_EQ(result.find("FINDSD"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "所需钢筋面积,Ap=3587.8mm^2,两根直径40mm的钢筋不足");
  expect_in_order(s.book("P302F", 302), {
      R"(所需钢筋面积,\ $A_p=   3587.8mm^2$\\[9pt])",
      R"(两根直径40mm的钢筋不足，可加大拉杆至梁底的距离ap、提高拉杆钢筋强度等级，或改用预应力钢绞线拉杆\\[9pt])",
  });
  expect_typesets(s, "P302F");
}

// The kind of a T beam at its boundary: the depth equation of the first kind
// decides it, and the existing bars' moment is taken about y'0 = 0.5 x in
// both kinds, so the tie grows with M across the boundary. T beam b 250, h
// 600, b'f 500, h'f 100, a 40 (h0 560), a' 35, C30 (fc 14.3), HRB400 As0
// 1256, A's0 226; tie HRB400 (fpy 360) at 0.5, ap 120 (hp 720).
//   Ms = 360 x 226 x 685 = 55731600; Mt = 360 x 1256 x 160 = 72345600
//   first kind: x = 720 [1 - sqrt(1 - 2 (M - Ms + Mt)/(14.3 x 500 x 720^2))],
//     x = h'f = 100 at M = 462.44 kN*m
//   second kind: Mfl = 14.3 x 250 x 100 x 670 = 239525000, x = 720 [1 -
//     sqrt(1 - 2 (M - Mfl - Ms + Mt)/(14.3 x 250 x 720^2))]
//   dM = M - 360 x 1256 x (560 - 0.5 x); Apt = 360 dM/(360 x 0.8 x 720)/(0.5
//     x 400 - 0.05 x 200) = dM/39398.4 (dM in N mm)
//   M 462: R = 1 - 2 x 478614000/3706560000 = 0.741747, x = 99.9 <= 100:
//     first kind; dM = 462e6 - 452160 x 510.05 = 231.38e6; Apt = 2114.2
//   M 463: first-kind x = 720 (1 - 0.860934) = 100.1 > 100: second kind, R
//     = 1 - 2 x 240089000/1853280000 = 0.740903, x = 100.25; dM = 463e6 -
//     452160 x 509.87 = 232.46e6; Apt = 2124.05 (10 mm2 for 1 kN*m, as below
//     the boundary)
//   M 470: first-kind x = 101.7 > 100 (it was called the first kind and the
//     tie 2191.0): second kind R = 1 - 2 x 247089000/1853280000 = 0.733348,
//     x = 103.4; dM = 470e6 - 452160 x 508.29 = 240.17e6; Apt = 2194.6
//   M 478: second kind x = 107.1; dM = 478e6 - 452160 x 506.45 = 249.00e6;
//     Apt = 2275.2 (2267.9 before)
//   M 480: x = 108.0; dM = 480e6 - 452160 x 506.0 = 251.20e6; Apt = 2295.3
//     (2216.9 before, with dM = M - Mu0 about a': less tie for more moment)
TEST(Type302, TeeKindByTheDepthEquationAndTheTieGrowsAcrossIt) {
  Beam t;
  t.name = "T2B", t.b = 250, t.h = 600, t.bf = 500, t.hf = 100, t.a = 40, t.ap2 = 35;
  t.As = 1256, t.Asp = 226, t.tie_item = 4, t.level = 0.5, t.ap = 120;
  const struct {
    double M;
    bool second;
    const char* status;
  } rows[] = {
      {462, false, "x=99.9mm,Ap=2114.2mm^2,"},
      {463, true, "x=100.3mm,Ap=2124.0mm^2,"},
      {470, true, "x=103.4mm,Ap=2194.6mm^2,"},
      {478, true, "x=107.1mm,Ap=2275.2mm^2,"},
      {480, true, "x=108.0mm,Ap=2295.3mm^2,"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "M " << row.M);
    Session s;
    t.M = row.M;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back().rfind(row.status, 0), 0u) << r.statuses().back();
    const std::string out = s.file(kResult);
    EXPECT_EQ(out.find("属第2类T形梁") != std::string::npos, row.second) << out;
    EXPECT_EQ(out.find("属第1类T形梁") != std::string::npos, !row.second) << out;
    if (row.M == 470) {
      expect_in_order(out, {
          " x=  101.7mm>h\"f=100mm, 属第2类T形梁",
        " 重新求x",
          " x= 103.4 mm; ξ=0.185",
          " △M=M-Fy0×As0×(h0-y'0)=   470.00-360.× 1256.0×( 560-   51.7)/10^6=   240.17kN·m",
      });
      expect_typesets(s, "T2B");
    }
  }
}

// Members the dialog accepts whose moments and forces pass the columns the
// records once gave them: every number is printed in full.
//   D1: rectangle 300 x 3000, a = a' = 40 (h0 2960), C30 (fc 14.3), HRB400
//     (fy 360), As0 = A's0 = 99 999 mm2 (199 998 inside b h = 900 000);
//     tie HRB400 at 0.5, ap 120 (hp 3120); M 1000 kN*m.
//     Existing: x = 360 (99999 - 99999)/(14.3 x 300) = 0 < 2a':
//       Mu0 = 360 x 99999 x (2960 - 40) = 105 118.95 kN*m (105119.0 in
//       single precision).
//     R = 1 - 2 (1000e6 - 360 x 99999 x 3080 + 360 x 99999 x 160)/(14.3 x
//       300 x 3120^2) = 1 + 208 237 897 600/41 760 576 000 = 5.9865,
//       x = 3120 (1 - 2.4467) < 0 < 2a' = 80: x = 80, y'0 = 40.
//     dM = 1000e6 - 360 x 99999 x (2960 - 40) = -104 118.95 kN*m: ten
//       columns where F9.2 has nine (it printed "*********"); M < Mu0, no
//       strengthening.
//   D2: rectangle 9999 x 1000, a 50 (h0 950), C80 (alpha1 0.94, fc 35.9,
//     xi_b 0.463), HRB400 As0 1000; tie HRB500 (fpy 435) at 0.85, ap 100
//     (hp 1100); M 99 999 kN*m.
//     Existing: x = 360000/(0.94 x 35.9 x 9999) = 1.067, Mu0 = 360000 x
//       (950 - 0.53) = 341.81 kN*m.
//     R = 1 - 2 (99999e6 + 360000 x 150)/(33.746 x 9999 x 1100^2) = 1 -
//       200 106e6/408 285.8e6 = 0.509886, x = 1100 (1 - 0.714063) = 314.5
//       <= 0.85 x 0.463 x 950 = 373.9; y'0 = 157.27
//     dM = 99999e6 - 360000 x (950 - 157.27) = 99 713.62 kN*m
//     Ap,est = 99713.62e6/(435 x 0.8 x 1100) = 260 484.9 mm2
//     dN = 435 x 260 484.9 = 113 310 930 N (113310928. in single
//       precision): ten columns where the Apt line's F9.0 has nine.
//     Apt = 113 310 928/(348 - 21.25) = 346 781.7 mm2: no pair of bars.
TEST(Type302, MomentsAndForcesOfLargeMembersPrintedInFull) {
  Beam d1;
  d1.name = "D1", d1.b = 300, d1.h = 3000, d1.ap2 = 40, d1.As = 99999, d1.Asp = 99999;
  d1.M = 1000, d1.tie_item = 4, d1.level = 0.5, d1.ap = 120;
  Beam d2;
  d2.name = "D2", d2.b = 9999, d2.h = 1000, d2.a = 50, d2.concrete_item = 24, d2.As = 1000;
  d2.M = 99999, d2.ap = 100;
  {
    Session s;
    Outcome r = calculate(s, d1);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string out = s.file(kResult);
    expect_in_order(out, {
        " 原梁能承担弯矩 Mu0=    105119.0kN·m",
        " x<2a\"= 80mm",
        " △M=M-Fy0×As0×(h0-y'0)=  1000.00-360.×99999.0×(2960-   40.0)/10^6=-104118.95kN·m",
        " 原梁能承担弯矩 Mu0=    105119.0kN·m>作用弯矩，不必加固！",
    });
    EXPECT_EQ(out.find('*'), std::string::npos) << out;
    expect_in_order(s.book("D1", 302), {
        R"(\indent$=     1000.00\times10^6-360.\times99999.0\times(2960-   40.0)=  -104118.95kN\bullet m$\\[9pt])"});
    expect_typesets(s, "D1");
  }
  {
    Session s;
    Outcome r = calculate(s, d2);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {
        " x= 314.5 mm; ξ=0.331",
        " △M=M-Fy0×As0×(h0-y'0)= 99999.00-360.× 1000.0×( 950-  157.3)/10^6= 99713.62kN·m",
        " 所需钢筋面积, Ap= 346781.7mm^2",
    });
    const std::string book = s.book("D2", 302);
    expect_in_order(book, {
        R"($\Delta N=f_{py}A_{p,est}= 435.\times   260484.89= 113310928.N$\\[9pt])",
        R"($A_{pt}=\frac{\Delta N}{\sigma_{c,min}-\sigma_l}=\frac{113310928.}{348.00- 21.25}=346781.7mm^2$\\[9pt])",
    });
    EXPECT_EQ(book.find("**"), std::string::npos);
    EXPECT_EQ(r.statuses().back(), "所需钢筋面积,Ap=346781.7mm^2,两根直径40mm的钢筋不足");
    expect_typesets(s, "D2");
  }
}

// A rectangle without compression bars whose depth equation gives no zone:
// 250 x 1000, a 40 (h0 960), C30, HRB400 As0 2000, the tie 950 mm above
// the soffit (ap -950, hp 50).
//   Existing: x0 = 360 x 2000/(14.3 x 250) = 201.4, Mu0 = 720000 x (960 -
//     100.7) = 618.70 kN*m.
//   R = 1 - 2 (M + 720000 x (50 - 960))/(14.3 x 250 x 50^2), the bars'
//     term -655.2e6:
//   M 600: R = 1 + 110.4e6/8.9375e6 = 13.35, x = 50 (1 - 3.654) < 0: the
//     zone at nought, y'0 = 0, dM = 600e6 - 720000 x 960 = -91.20 kN*m;
//     M <= Mu0, no tie (it printed x = -132.7 mm).
//   M 640 > Mu0: R = 1 + 30.4e6/8.9375e6 = 4.401, x < 0 again: the tie lies
//     above the existing zone's resultant (hp 50 < x0/2 = 100.7), where it
//     adds no moment: the method stops.
TEST(Type302, NoZoneWithoutCompressionBars) {
  Beam t;
  t.h = 1000, t.As = 2000, t.ap = -950;
  {
    t.M = 600;
    Session s;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {
        " x=hp×(1-√R)≤0, 取x=0",
        " △M=M-Fy0×As0×(h0-y'0)=   600.00-360.× 2000.0×( 960-    0.0)/10^6=   -91.20kN·m",
        " 原梁能承担弯矩 Mu0=       618.7kN·m>作用弯矩，不必加固！",
    });
    expect_in_order(s.book("L302", 302), {R"($\leq0$\\[9pt])", R"($x\leq0$,\ 取$x=0$\\[9pt])"});
    expect_typesets(s, "L302");
  }
  {
    t.M = 640;
    Session s;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(kResult);
    EXPECT_EQ(lines_of(out).back(), " x=hp×(1-√R)≤0, 拉杆在原梁受压区合力点以上，不能用此法提高受弯承载力！") << out;
    EXPECT_EQ(out.find("△M"), std::string::npos) << out;
    EXPECT_EQ(r.statuses().back(), "拉杆在原梁受压区合力点以上，不能用此法提高受弯承载力！");
    expect_typesets(s, "L302");
  }
}

// Each value a line substitutes is stated under its name first, and a name
// keeps one value (the beam of the first case): the existing bars A_s0 1256,
// A'_s0 0 at f_y0 = f'_y0 = 360 in f_c0 14.3 (alpha_10 = alpha_1 = 1.00),
// the tie's f_ptk 500 (HRB500); h0 = 600 - 40 = 560; the existing zone
// x0 = 360 x 1256 / (1 x 14.3 x 250) = 126.5 mm apart from the depth x =
// 191.3 mm the tie asks; y'0 = 0.5 x 191.3 = 95.6 mm stated in the result
// file before dM takes it; the estimate Ap,est = 574.87 mm2 apart from the
// bars chosen, Ap = 981.8 mm2.
TEST(Type302, EachLineStatesWhatItSubstitutes) {
  Session s;
  const Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L302", 302), {
      R"(\>受拉钢筋截面积：\ $A_{s0}= 1256.0mm^2$\\)",
      R"(\>受压钢筋截面积：\ $A^,_{s0}=    0.0mm^2$\\)",
      R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$,\ 受压区混凝土矩形应力图系数$\alpha_{10}=1.00$,\ $\alpha_1=1.00$\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2$,\ $f^,_{y0}=360.N/mm^2$\\)",
      R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}= 435.N/mm^2$,\ 强度标准值$f_{ptk}= 500N/mm^2$\\)",
      R"($h_0=h-a_s=  600- 40=  560mm$\\[9pt])",
      R"($x_0=\frac{f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " b=  250mm, h0=  560mm, hp=  700mm, a\"=  0mm; As0= 1256.0; A\"s0=    0.0mm^2; Fy0=360.; F\"y0=360.; "
      "Fc0=14.3MPa; α10=1.00; α1=1.00; M=   350.00kN·m",
      " x0=(Fy0×As0-F\"y0×A\"s0)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
      " y'0=0.5x=   95.6mm",
      " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=   574.87mm^2",
      " 可配2φ25mm钢筋, Ap=    981.8mm^2",
  });
}

// The section's limits are said once in the result file: the existing beam's
// capacity writes them for a rectangle, 302 itself for a T section, whose
// capacity does not.
//   Rectangle (C30, HRB400): xi_b = 0.8/(1 + 360/(0.0033 x 200000)) = 0.5176,
//   alpha_s,max = 0.5176 x (1 - 0.5 x 0.5176) = 0.3836.
//   T section (C25, HRB335): xi_b = 0.8/(1 + 300/660) = 0.5500, alpha_s,max =
//   0.55 x 0.725 = 0.3988.
TEST(Type302, LimitsSaidOnce) {
  Beam t;
  t.b = 200, t.h = 500, t.a = 35, t.bf = 400, t.hf = 80, t.ap2 = 35, t.Asp = 226;
  t.concrete_item = 13, t.bar_item = 3, t.tie_item = 4, t.As = 942, t.M = 260, t.level = 0.8;
  t.ap = 50;
  for (const auto& [beam, line] : {std::pair{Beam{}, " αsmax= 0.384; ξb= 0.518"}, std::pair{t, " αsmax= 0.399; ξb= 0.550"}}) {
    SCOPED_TRACE(line);
    Session s;
    const Outcome r = calculate(s, beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::vector<std::string> lines = lines_of(s.file(kResult));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(line)), 1) << s.file(kResult);
  }
}
