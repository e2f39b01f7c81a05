// Type 602 end to end: the flexural check of a beam strengthened with a
// wire-rope mesh in polymer mortar (GB50367-2013 13.2). Each case enters the
// beam into dialog 149 as a user would, presses "计算", and compares the
// result file, the status line and key lines of the calculation book with
// values worked out by hand; every book is typeset.
//
// Design values: C25 fc 11.9, C30 fc 14.3; HRB400 fy 360, Es 2.0e5; xi_b of
// HRB400 up to C50 = 0.8/(1 + 360/(2.0e5 x 0.0033)) = 0.518; wire ropes
// frw 1050 (Erw 1.1e5), 1200 (Erw 1.2e5); strands 3.2 mm 4.71 mm2, 4.0 mm
// 7.45 mm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PSCM梁正截面复核.OUT";

struct Beam {
  std::string name = "L602";
  int b = 200, h = 400, bf = 0, hf = 0, a = 40, ap = 0;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // HRB400
  int rows = 1;            // 1 one row, 2 two rows
  double As = 603, Asp = 0, M0k = 0;
  bool seismic = false;
  int labc = 3;
  int rope_item = 2;       // 1050
  int diameter_item = 2;   // 3.2 mm
  int J = 20, K = 0, spacing = 30;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(602);
  s.set(1029, x.name).set(1089, x.b).set(1120, x.h).set(1086, x.bf).set(1121, x.hf);
  s.set(1057, x.a).set(1059, x.ap);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.script("radio " + std::to_string(x.rows == 1 ? 1112 : 1115) + "\n");
  s.set(1007, x.As).set(1015, x.Asp).set(1017, x.M0k);
  s.check(1103, x.seismic).choose(1040, x.labc);
  s.choose(1052, x.rope_item).choose(1054, x.diameter_item);
  s.set(1042, x.J).set(1090, x.K).set(1119, x.spacing);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 602);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

bool has_line(const std::string& text, const std::string& line) {
  for (const std::string& l : lines_of(text))
    if (l == line) return true;
  return false;
}

// Static design, rectangle 200 x 400, a = 40 (h0 = 360), C30, 603 mm2 of
// HRB400 in one row, no compression bars, M0k = 0; 20 strands of 3.2 mm at
// the soffit (frw 1050, the design strength the calculation takes and the
// book names so), no side strands.
//   Existing: x0 = 360 x 603 / (14.3 x 200) = 217080 / 2860 = 75.90 mm
//     Mu0 = 217080 x (360 - 37.95) = 69.91 kN*m
//   eta_r1 = 1.0 (hr1 = 0); eps_rw0 = 0; Arw = 20 x 4.71 = 94.20 mm2
//   A = 1.0 x 1050^2 x 94.2 / 110000 = 944.14
//   D = 217080; B = 217080 x 1050/110000 + 0.0033 x 1050 x 94.2 = 2072.1 + 326.4 = 2398.5
//   C = 0.0033 x 217080 - 0.8 x 14.3 x 200 x 400 x 0.0033 = 716.4 - 3020.2 = -2303.8
//   B/A = 2.5404, C/A = -2.4401, sqrt(6.4538 + 9.7603) = 4.0267
//   psi = (4.0267 - 2.5404)/2 = 0.743
//   x = (217080 + 0.743 x 1050 x 94.2) / 2860 = 290580 / 2860 = 101.6 mm
//     <= 0.85 x 0.518 x 360 = 158.4 mm; x >= 2a' = 0
//   Mu = 2860 x 101.6 x (400 - 50.8) - 217080 x 40 = 101.47e6 - 8.68e6 = 92.79 kN*m
//   1.3 Mu0 = 90.88 < Mu < 1.4 Mu0 = 97.87: the 1.3 warning only.
TEST(Type602, StaticRectangleAboveOnePointThreeMu0) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " PSCM梁正截面加固复核",
      " b= 200mm, h=  400mm, a= 40mm, a\"=  0mm, As=       603.0mm^2, A\"s=         0.0mm^2",
      " 不考虑二次受力，εrw0=0",
      " 梁底钢绞线总截面积Asm= 20× 4.71=   94.20mm^2",
      " 梁侧钢绞线总截面积Asm1=2× 0× 4.71=   0.00mm^2",
      " A=      944.14; B=     2398.53; C=       -2303.80",
      " ψrw=0.743,取不大于1",
      " x=[360.×(  603.0-    0.0)+1.00×0.743×1050.×   94.20]/(1.00×14.3× 200)=  101.6mm",
      " x≤0.85ξb×h0=0.85×0.518× 360= 158.4mm",
      " 由GB50367-2013式(13.2.3-1)",
      " =  92.79kN·m",
      " 加固后Mu>1,3Mu0=  90.88kN·m,规范要求不宜＞1.3Mu0",
  });
  EXPECT_EQ(lines_of(result).back(), " 加固后Mu>1,3Mu0=  90.88kN·m,规范要求不宜＞1.3Mu0");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Mu=92.79kN·m不宜＞1.3Mu0=90.88kN·m！");

  const std::string book = s.book("L602", 602);
  expect_in_order(book, {
      R"({钢丝绳网片-聚合物砂浆加固(PSCM)梁正截面受弯承载力复核                 }\\)",
      R"(\indent《混凝土结构加固设计规范》GB50367-2013②\\)",
      R"(\>受拉钢筋截面积：\ $A_s=  603.0mm^2$,\ 单排配置\\)",
      R"(\hspace{4em}\=\ 钢丝绳抗拉强度设计值：$f_{rw}=1050.N/mm^2$\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\>不计二次受力影响。\\)",
      R"(\hspace{3.5em}钢丝绳网片的抗拉强度设计值$f_{rw}=1050.N/mm^2$\\)",
      R"(\hspace{3.5em}钢丝绳弹性模量$E_{rw}=  110000.N/mm^2$\\)",
      R"($h_{r1}=0mm,\ \eta_{r1}=1.0$\\[5pt])",
      R"($A=\eta_{r1}f^2_{rw}A_{rw}/E_{rw}=1.00\times1050.^2\times  94.20/  110000.=      944.14$\\[9pt])",
      R"($-360.\times  603.0\times( 400-  360.0)=  92.79kN\bullet m$\\[9pt])",
      R"(加固后$M_u> 1.3M_{u0}=1.3\times  69.91=  90.88kN\bullet m$,\ 规范要求不宜大于$1.3M_{u0}$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L602");
}

// Seismic design, class C, T section 200 x 500 with b'f 400, h'f 100, a 40,
// a' 35, C25, 1256 mm2 HRB400 in two rows, A's 226, M0k = 60 kN*m; 16
// strands of 4.0 mm (frw 1200, Erw 1.2e5) at the soffit, 4 on each side at
// 30 mm (hr1 = 120).
//   Existing: 360 x 1256 = 452160 <= 11.9 x 400 x 100 + 360 x 226 = 557360:
//     x0 = 370800 / 4760 = 77.90 mm within the flange (F = 0)
//     Mu0 = 4760 x 77.9 x (460 - 38.95) + 81360 x 425 = 190.70 kN*m; /0.75 = 254.27
//   eta_r1: h/b = 2.5, hr1/h = 0.24 -> 1.79
//   rho_te = 1256 / (0.5 x 200 x 500) = 0.02512; alpha_rw (two rows)
//     = 1.25 + 0.512 x 0.05 = 1.276; eps_rw0 = 1.276 x 60e6 / (2e5 x 1256 x 460) = 0.00066235
//   Arw = 16 x 7.45 = 119.2; A = 1.79 x 1200^2 x 119.2 / 120000 = 2560.42
//   e = 0.00396235; B = 370800 x 0.01 + e x 1.79 x 1200 x 119.2 = 3708 + 1014.5 = 4722.5
//   C = e x 370800 - 0.8 x 11.9 x 400 x 500 x 0.0033 = 1469.2 - 6283.2 = -4814.0
//   psi = (sqrt(1.8444^2 + 4 x 1.8801) - 1.8444)/2 = (3.3049 - 1.8444)/2 = 0.730
//   R = 452160 + 1.79 x 0.730 x 1200 x 119.2 = 639137 > L = 557360: second type
//   x = (370800 + 186977 - 11.9 x 200 x 100) / 2380 = 319777 / 2380 = 134.4 mm
//     <= 0.518 x 500 = 258.8
//   Mu = [238000 x 450 + 2380 x 134.36 x 432.82 + 81360 x 465 - 452160 x 40]/0.75
//      = 265.25e6 / 0.75 = 353.67 kN*m > 1.3 x 254.27 = 330.55, < 1.4 x 254.27
TEST(Type602, SeismicSecondTypeTeeWithSecondLoading) {
  Session s;
  Beam x;
  x.b = 200, x.h = 500, x.bf = 400, x.hf = 100, x.ap = 35, x.As = 1256, x.Asp = 226;
  x.concrete_item = 13, x.rows = 2, x.M0k = 60, x.seismic = true, x.rope_item = 4;
  x.diameter_item = 4, x.J = 16, x.K = 4, x.spacing = 30;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      // (gamma_Ra = 0.75 stated before the division substitutes it)
      " γRa=0.75",
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  190.70/0.75=  254.27kN·m",
      " h/b= 2.5, hr1/h= 0.24, 查GB50367-2013表13.2.3, ηr1=1.79",
      " 考虑二次受力，εrw0=αrw×M0k/(Es×As×H0)=0.00066235",
      " 梁底钢绞线总截面积Asm= 16× 7.45=  119.20mm^2",
      " 梁侧钢绞线总截面积Asm1=2× 4× 7.45=  59.60mm^2",
      " A=     2560.42; B=     4722.53; C=       -4813.96",
      " ψrw=0.730,取不大于1",
      " α1×Fc×b\"f×h\"f+Fy×A\"s<Fy×As+ηr1×ψrw×Frw×Arw",
      " =  134.4mm",
      " x≤ξ\"b×h=0.518× 500= 258.8mm",
      " Mu=[α1×Fc(b\"f-b)h\"f(h-h\"f/2)+α1×Fc×b×x(h-x/2)+F\"y×A\"s(h-a\")-Fy×As(h-h0)]/γRa",
      " x= 134.4mm, Mu=  353.67kN·m",
      " 加固后Mu>1,3Mu0= 330.55kN·m,规范要求不宜＞1.3Mu0",
  });
  EXPECT_EQ(r.statuses().back(), "Mu=353.67kN·m不宜＞1.3Mu0=330.55kN·m！");
  const std::string book = s.book("L602", 602);
  expect_in_order(book, {
      R"(\>受拉钢筋截面积：\ $A_s= 1256.0mm^2$,\ 双排配置\\)",
      R"(\hspace{4em}\=\ 抗震设计,\ C类建筑,\ 后续使用所限50年,\ $\gamma_{Ra}=\gamma_{RE}=0.75$\\)",
      R"(\>考虑二次受力影响。\\)",
      R"(查GB50367-2013表13.2.4,\ 得$\alpha_{rw}=1.276$,\ 再由GB50367-2013式(13.2.4)\\[9pt])",
      R"($\alpha_1f_cb^,_fh^,_f+f_yA^,_s< f_yA_s+\eta_{r1}\psi_{rw}f_{rw}A_{rw}$,\ 属于是第二类T形梁\\[9pt])",
      R"(\indent$+f^,_yA^,_s(h-a^,)-f_yA_s(h-h_0)]/\gamma_{Ra}$\\[9pt])",
      R"(\indent$+360.\times  226.0\times( 500- 35)-360.\times 1256.0\times( 500-  460.0)]/0.7500$\\[9pt])",
      R"(\indent$= 353.67kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L602");
}

// Strands far beyond the existing capacity: a first-type T section (b'f 1200,
// h'f 100, b 150, h 300, h0 260, C30, As 1500 HRB400) with 100 strands of
// 4.5 mm (frw 1670, Erw 1.2e5).
//   Existing: x0 = 540000 / (14.3 x 1200) = 31.47 mm; Mu0 = 540000 x (260 - 15.73) = 131.90
//   Arw = 962.0; A = 1670^2 x 962 / 120000 = 22357.7; B = 540000 x 1670/120000
//     + 0.0033 x 1670 x 962 = 7515 + 5301.6 = 12816.6; C = 0.0033 x 540000
//     - 0.8 x 14.3 x 1200 x 300 x 0.0033 = 1782 - 13591 = -11809
//   psi = (sqrt(0.5733^2 + 4 x 0.5282) - 0.5733)/2 = 0.495
//   R = 540000 + 0.495 x 1670 x 962 <= 14.3 x 1200 x 100: first type, width b'f
//   x = 1335.0e3 / 17160 = 77.8 mm; Mu = 17160 x 77.8 x (300 - 38.9) - 540000 x 40 = 326.88
//   > 1.4 x 131.90 = 184.66: the capacity taken is 184.66 kN*m.
TEST(Type602, CapacityHeldToOnePointFourMu0) {
  Session s;
  Beam x;
  x.b = 150, x.h = 300, x.bf = 1200, x.hf = 100, x.As = 1500, x.rope_item = 5;
  x.diameter_item = 6, x.J = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " α1×Fc×b\"f×h\"f+Fy×A\"s≥Fy×As+ηr1×ψrw×Frw×Arw, 属于是第一类T形梁",
      " x=[360.×( 1500.0-    0.0)+1.00×0.495×1670.×  962.00]/(1.00×14.3×1200)=   77.8mm",
      " = 326.88kN·m",
      " 加固后Mu>1,3Mu0= 171.47kN·m,规范要求不宜＞1.3Mu0",
      " 加固后Mu>1,4Mu0= 184.66,取Mu= 184.66kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "Mu=326.88kN·m不应＞1.4Mu0=184.66kN·m！");
  expect_typesets(s, "L602");
}

// Early stops: each writes its reason to the result file, the book and the
// status line, and the book still closes and typesets.
TEST(Type602, StopsSayWhyAndCloseTheBook) {
  struct Case {
    const char* what;
    Beam beam;
    const char* line;    // last line of the result file
    const char* status;
  };
  Beam over;  // x0 = 360 x 3000 / 2860 = 377.6 > 0.518 x 360
  over.As = 3000;
  // A second-type T section whose zone is deeper than xi_b h: 100 x 300,
  // b'f 600, h'f 50, C20 (9.6), As 948 HRB335 (fy 300, xi_b = 0.55): x0 =
  // 284400 / 5760 = 49.4 within the flange; 20 strands of 4.5 mm (frw 1670)
  // give psi = 0.50 and x = (284400 + 0.50 x 1670 x 192.4 - 9.6 x 500 x 50)
  // / 960 = 212 mm > 0.55 x 300 = 165.0: no capacity by these formulas.
  Beam tee;
  tee.b = 100, tee.h = 300, tee.bf = 600, tee.hf = 50, tee.As = 948, tee.concrete_item = 8;
  tee.bar_item = 3, tee.rope_item = 5, tee.diameter_item = 6, tee.J = 20;
  const Case cases[] = {
      {"over-reinforced", over, " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
       "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
      {"second-type T beyond xi_b h", tee, " x>ξ\"b, 待开发，请与作者联系",
       "x>ξ\"b, 待开发，请与作者联系"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    EXPECT_EQ(lines_of(result).back(), c.line);
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("L602", 602);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    if (std::string(c.what) == "second-type T beyond xi_b h") {
      // The depth limited to xi_b h = 0.55 x 300 = 165.0 mm, and no capacity.
      expect_in_order(book, {R"($x>\xi^,_bh,\ $取$x=\xi^,_bh=0.550\times 300mm= 165.0mm$\\[9pt])",
                             R"(待开发，请与作者联系\\[9pt])", R"(\end{document})"});
    }
    expect_typesets(s, "L602");
  }
}

// A class B building under seismic design with a T section whose existing
// compression zone reaches below the flange: the existing capacity by the
// older code (fcm of C30 16.5) gives x0 = (360 x 1900 - 16.5 x 200 x 60) /
// (16.5 x 200) = 147.3 mm > h'f = 60, so the strengthened zone is taken
// below the flange too (the formula with the overhang alpha1 fc h'f (b'f - b)).
TEST(Type602, ClassBTeeBelowTheFlangeTakesTheWebFormula) {
  Session s;
  Beam x;
  x.b = 200, x.h = 500, x.bf = 400, x.hf = 60, x.As = 1900, x.seismic = true, x.labc = 2;
  x.J = 10;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_TRUE(has_line(result, " Mu=α1×Fc×b×x(h-x/2)+α1×Fc×h\"f(b\"f-b)(h-h\"f/2)+F\"y×A\"s(h-a\")-Fy×As(h-h0)"))
      << result;
  expect_typesets(s, "L602");
}


// A zone held at 0.85 xi_b h0 above 2a' (GB50367-2013 13.2.3, GB50010-2010
// 6.2.10): the tension steel is below yield there, so the capacity is never
// the branch about the compression bars (which credits the bars and the mesh
// at their full strength); the compression bars take their plane-section
// stress (6.2.8-1) in (13.2.3-1). The rectangle above with As 1600, A's 300
// at a' 100.
//   x = (360 x 1300 + 0.291 x 1050 x 94.2) / 2860 = 173.7 > 0.85 x 0.51765 x 360
//     = 158.40: held, < 2a' = 200
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 100 / 158.40) = 660 x 0.49495 = 326.7
//   Mu = 2860 x 158.40 x (400 - 79.20) + 326.7 x 300 x 300 - 360 x 1600 x 40
//      = 145.33 + 29.40 - 23.04 = 151.69 kN*m (the moment about the
//      compression bars gave 360 x 1600 x 260 + 28783 x 300 = 158.39)
TEST(Type602, HeldZoneAboveTwiceTheCoverTakesThePlaneSectionStress) {
  Session s;
  Beam x;
  x.ap = 100, x.As = 1600, x.Asp = 300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x>0.85ξb×h0,取x=0.85ξb×h0=0.85×0.518× 360= 158.4mm",
      " x=0.85ξb×h0<2a\"=200mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×100/ 158.40)= 326.7N/mm^2",
      " 由GB50367-2013式(13.2.3-1)",
      " Mu=α1Fcbx(h-x/2)+σ\"sA\"s(h-a\")-FyAs(h-h0)",
      " = 151.69kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=158.4mm, Mu=151.69kN·m");
  expect_in_order(s.book("L602", 602), {
      R"($M_u=\alpha_1f_c b x(h-x/2)+\sigma^,_sA^,_s(h-a^,)-f_yA_s(h-h_0)$\\[9pt])",
  });
  expect_typesets(s, "L602");
}

// The existing beam of a B-class building (GB50023-2009 E.0.2 with fcm):
// a zone between xi_b h0 and 2a' is held at xi_b h0 first, never the branch
// about the compression bars. 200 x 400 (h0 360), a' 120, C30 (fcm 16.5),
// HRB400 As 2200, A's 300, seismic.
//   x = 360 x 1900 / (16.5 x 200) = 207.3 > xi_b h0 = 0.51765 x 360 = 186.35,
//     < 2a' = 240: held
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 120 / 186.35) = 320.0
//   Mu = 3300 x 186.35 x (360 - 93.18) + 320.0 x 300 x 240 = 164.09 + 23.04
//      = 187.1 kN*m, Mu0E = 187.13 / 0.75 = 249.50 (the branch gave
//      360 x 2200 x 240 = 190.08, 253.44); the beam is over-reinforced, and
//      strengthening its soffit does not raise its capacity.
TEST(Type602, ClassBExistingZoneBetweenTheLimitAndTwiceTheCoverIsHeldFirst) {
  Session s;
  Beam x;
  x.h = 400, x.ap = 120, x.As = 2200, x.Asp = 300, x.seismic = true, x.labc = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0>ξb×h0=0.518× 360= 186.4mm,取x0= 186.4mm",
      " x0=ξb×h0<2a\"=240mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x0)=200000.×0.00330×(1-0.80×120/ 186.35)= 320.0N/mm^2",
      " Mu=α1×Fcm×b×x0×(h0-x0/2)+σ\"s×A\"s×(h0-a\")",
      " 原梁能承担弯矩 Mu=    187.1kN·m",
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  249.50kN·m",
      " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
  });
  EXPECT_EQ(r.statuses().back(), "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
}

// A class B building: the existing concrete at the older code's fcm in every
// in-plane line, the strengthened section's as the existing beam's
// (GB50023-2009 appendix E; GB50367-2013 13.2.3). 250 x 600, a 40, a' 35,
// C25 (fcm 13.5), HRB335 As 1140, A's 402, M0k 80; 14 ropes of 3.0 mm
// (Arw 55.16) of grade 1050 on the soffit, none on the sides; gamma_Ra 0.75.
//   Existing: x0 = 300 x 738 / (13.5 x 250) = 65.6 < 2a' = 70: Mu0 = 300 x
//     1140 x (560 - 35) = 179.55, Mu0E = 179.55 / 0.75 = 239.40 kN*m
//   psi_rw > 1, taken 1
//   x = (300 x 738 + 1.00 x 1.000 x 1050 x 55.16) / (1.00 x 13.5 x 250)
//     = (221400 + 57918) / 3375 = 82.76 mm (>= 2a' = 70, <= 0.85 xi_b h0)
//   MuE = [3375 x 82.76 x (600 - 41.38) + 300 x 402 x 565 - 300 x 1140 x 40]
//       / 0.75 = (156.03 + 68.14 - 13.68) / 0.75 = 280.66 kN*m
//   (today's fc 11.9 in these lines gave x 93.9, 278.58)
TEST(Type602, ClassBStrengthenedSectionAtTheOlderCodesFcm) {
  Session s;
  Beam x;
  x.name = "W602", x.b = 250, x.h = 600, x.a = 40, x.ap = 35, x.concrete_item = 13, x.bar_item = 3;
  x.As = 1140, x.Asp = 402, x.M0k = 80, x.seismic = true, x.labc = 2;
  x.rope_item = 2, x.diameter_item = 1, x.J = 14, x.K = 0, x.spacing = 30;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=82.8mm, Mu=280.66kN·m");
  expect_in_order(s.book("W602", 602), {
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=f_{cm}=13.5N/mm^2$\\)",
      R"($x_0=\frac{f_y A_s-f^,_y A^,_s}{\alpha_{10}f_{cm}b}=\frac{ 300.\times(   1140.0-    402.0)}{1\times13.5\times 250}=   65.6mm$\\[9pt])",
      R"($x=\frac{300.\times( 1140.0-  402.0)+1.00\times1.000\times1050.\times   55.16}{1.00\times13.5\times 250}=   82.8mm$\\[9pt])",
  });
  expect_typesets(s, "W602");
}

// The first member's book and result file state, before the existing beam's
// capacity (GB50010-2010 6.2.10) substitutes them, the quantities under the
// names its formulas use; the existing beam's depth is x_0, apart from the
// strengthened section's x; the normalised quadratic's coefficients are
// named A', B', C', apart from A, B, C:
//   fy = f'y = 360 (HRB400); fc0 = fc = 14.3 (C30); alpha_1 = alpha_10 =
//   1.00; xi_b = 0.518; h0 = 400 - 40 = 360 mm; a' = 0 mm.
//   x_0 = 360 x 603 / (1 x 14.3 x 200) = 75.9 mm; x = 101.6 mm.
//   A' = 1, B' = 2398.53/944.14 = 2.5404, C' = -2303.80/944.14 = -2.4401,
//   sqrt(2.5404^2 + 4 x 2.4401) = 4.0267.
TEST(Type602, StatesWhatTheExistingCapacitySubstitutesAndNamesEachDepthApart) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L602", 602), {
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"(\hspace{3.5em}原梁$f_{c0}=14.3N/mm^2$,\ $\alpha_1=1.00$,\ $\alpha_{10}=1.00$,\ $\xi_b=0.518$\\)",
      R"(\hspace{3.5em}原梁有效高度$h_0= 360mm$,\ 受压钢筋合力点至截面近边距离$a^,=  0mm$\\)",
      R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(   603.0-     0.0)}{1\times14.3\times 200}=   75.9mm$\\[9pt])",
      R"($M_{u0}=\alpha_{10}f_{c0}bx_0(h_0-0.5x_0)+f^,_yA^,_s(h_0-a^,)$\\[9pt])",
      R"(化为标准二次方程$x^2+B'x+C'=0$\\[9pt])",
      R"($A'=1,\ B'=      2.5404,\ C'=        -2.4401,\ \sqrt{B'^2-4C'}=         4.0267$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Fy=360.N/mm^2; F\"y=360.N/mm^2; Fc0=14.3N/mm^2; α10=1.00; h0= 360mm",
      " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(   603.0-     0.0)]/(1×14.3× 200)=   75.9mm",
      " x=[360.×(  603.0-    0.0)+1.00×0.743×1050.×   94.20]/(1.00×14.3× 200)=  101.6mm",
  });
}
