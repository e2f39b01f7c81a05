// Types 206 and 207 end to end: a beam whose compression-zone concrete is
// replaced by concrete of a higher grade (GB50367-2013 6.2.3), dialog 108.
// 206 finds the depth to replace, 207 checks a given depth. Each case enters
// the beam, presses "计算" and compares the result file, the status line and
// key book lines with values worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C15 fc 7.2, C20 fc 9.6,
// C30 fc 14.3; HRB400 fy 360; xi_b of HRB400 up to C50 0.8 / (1 + 360 / 660) = 0.518.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "shell/pool.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::beams;

namespace {

struct Beam {
  int b = 250, h = 500, bf = 0, hf = 0, a = 40, ap = 0, hn = 100;
  int c0 = 15, cs = 30, s0 = 400;
  double As = 1256, Asp = 0, M = 170;
};

Outcome calculate(Session& s, int code, const Beam& x) {
  s.open(code);
  s.set(1029, "L3").set(1086, x.b).set(1119, x.h).set(1042, x.a).set(1057, x.ap);
  if (code == 207) s.set(1059, x.bf).set(1090, x.hf).set(1089, x.hn);
  s.choose(1035, c9_item(x.c0)).choose(1036, bar_item(x.s0)).choose(1037, c20_item(x.cs));
  s.set(1007, x.As).set(1015, x.Asp).set(1019, x.M);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("L3", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 250 x 500 (a 40, h0 460), C15 existing, C30 replacement, 1256 mm2 HRB400,
// M = 170 kN*m.
//   Existing: x = 360 x 1256 / (7.2 x 250) = 251.2 > 0.51765 x 460 = 238.1: held,
//     Mu0 = 7.2 x 250 x 238.12 x (460 - 119.06) = 146.1 kN*m < 170
//   M = 170 < fy As h0 = 360 x 1256 x 460 = 208.0 kN*m: the bars can carry it
//   GB50367-2013 6.2.3: hn of C30 over xn - hn of C15, each about its own
//   centroid. T = 452160 N; the zone all in C15:
//     M00 = 452160 x 460 - 452160^2 / (2 x 250 x 7.2) = 207993600 - 56791296
//         = 151.20 kN*m;
//   M(hn) = M00 + (14.3/7.2 - 1)(T hn - 14.3 x 250 hn^2 / 2) = 170e6:
//     disc = 452160^2 - 2 x 3575 x 18797696 / 0.986111 = 6.8152e10,
//     sqrt 261059.6; hn = (452160 - 261059.6) / 3575 = 53.45 mm
//     xn = 53.45 + (452160 - 3575 x 53.45) / 1800 = 198.5 <= 238.1
//   (the block's centroid at xn/2 asked 84.32 mm; 207 gives 170 back with 54)
TEST(Type206, DepthOfTheReplacement) {
  Session s;
  Outcome r = calculate(s, 206, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  // HRB400 bars in C15 concrete: advice only, the calculation runs.
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
  const std::string result = s.file("置换法受弯梁设计.OUT");
  expect_in_order(result, {
      " b=  250mm, h=  500mm, a= 40mm, a\"=  0mm, h0=  460mm",
      " Mu<M, 需要加固",
      " 按GB50367-2013式(6.2.3-1,-2), 置换层与原混凝土受压区各绕其合力点取矩",
      " T=Fy×As-F\"y×A\"s=    452.2kN",
      " M00=T×h0-T^2/(2α1×Fc0×b)+F\"y×A\"s×(h0-a\")=   151.20kN·m",
      " hn=[T-√(T^2-2α1×Fc×b×(M-M00)/(Fc/Fc0-1))]/(α1×Fc×b)=    53.45mm",
      " xn=hn+(T-α1×Fc×b×hn)/(α1×Fc0×b)=    198.5mm",
      " hn=(Fy×As-α1×Fc0×b×x)/(α1×b×(Fc-Fc0))=       53.45mm",
  });
  EXPECT_EQ(r.statuses().back(), "xn=  198.5mm,置换混凝土厚度hn=  53.45mm");
  EXPECT_EQ(qov::shell::input_pool().IHN, 53);
  expect_in_order(s.book("L3", 206), {
      R"({置换法受弯梁加固设计(求混凝土置换厚度)                                }\\)",
      R"(\hspace{4em}\=\ 加固后弯矩设计值$M=   170.00kN\bullet m$\\)",
      R"($h_0=h-a_s=  500- 40=  460mm$\\[9pt])",
      R"($M_u<M$,\ 需要加固\\[9pt])",
      R"(按照规范GB50367-2013式(6.2.3-2),\ 置换混凝土厚度\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 206);
}

// A replacement concrete too weak: C20 (9.6). Even the whole zone in C20
// carries M00 + (9.6/7.2 - 1) T^2 / (2 x 9.6 x 250) = 151.20 + 0.3333 x
// 2.04449e11 / 4800 = 151.20 + 14.20 = 165.40 kN*m < 170: no depth
// carries the moment, none is returned.
TEST(Type206, TooWeakReplacementReturnsNoDepth) {
  Session s;
  Beam x;
  x.cs = 20, x.c0 = 15;
  Outcome r = calculate(s, 206, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("置换法受弯梁设计.OUT");
  expect_in_order(result, {
      " 受压区全部置换后Mu=M00+(Fc/Fc0-1)×T^2/(2α1×Fc×b)=   165.40kN·m<M",
      " 表明加固后不能承担作用弯矩，或因置换混凝土强度太低",
  });
  EXPECT_EQ(r.statuses().back(), "受压区全部置换后Mu=165.40kN·m<M,或因置换混凝土强度太低");
  EXPECT_EQ(qov::shell::input_pool().IHN, 0);
  expect_typesets(s, 206);
}

// A moment the bars cannot carry at any depth: M = 220 kN*m > fy As h0 / 1e6
// = 360 x 1256 x 460 / 1e6 = 207.99 kN*m (the depth of a uniform block's
// centroid, 2 (207993600 - 220e6) / 452160 = -53.1, is not printed).
TEST(Type206, MomentBeyondTheBarsFails) {
  Session s;
  Beam x;
  x.M = 220;
  Outcome r = calculate(s, 206, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file("置换法受弯梁设计.OUT")).back(),
            " M≥Fy×As×h0=   207.99kN·m, 受拉钢筋不能承担作用弯矩，不满足要求！");
  EXPECT_EQ(r.statuses().back(), "M≥207.99kN·m,受拉钢筋不能承担作用弯矩，不满足要求！");
  EXPECT_EQ(qov::shell::input_pool().IHN, 0);
  expect_typesets(s, 206);
}

// A moment the existing concrete's own zone would carry, were it not beyond
// the limit: 267 x 462 (a 38, h0 424; a' 41), C15 (7.2), C30 replacing
// (14.3), HRB400 As 1567, A's 234, M = 167.17 kN*m.
//   T = 360 x (1567 - 234) = 479880 N; x0 = 479880 / (7.2 x 267) = 249.6 >
//   xi_b h0 = 0.5176 x 424 = 219.5: the existing beam held there carries
//   Mu0 = 7.2 x 267 x 219.48 x (424 - 109.74) + 360 x 234 x 383 = 164.86 < M;
//   M00 = 479880 x 424 - 479880^2 / (2 x 1922.4) + 32263920 = 175.84 >= M:
//   the balance asks no replacement (its depth, -17.15 mm, is none and is
//   not printed); the zone is held at 219.5 and the replacement is
//   hn = 424 - sqrt(424^2 - 2 x (167.17 - 164.86)e6 / (267 x 7.1)) = 2.88 mm,
//   the one depth named hn in the book.
TEST(Type206, MomentWithinTheUnheldExistingZoneNamesOneDepth) {
  Session s;
  Beam x;
  x.b = 267, x.h = 462, x.a = 38, x.ap = 41, x.As = 1567, x.Asp = 234, x.M = 167.17;
  Outcome r = calculate(s, 206, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("置换法受弯梁设计.OUT");
  expect_in_order(result, {
      " T=Fy×As-F\"y×A\"s=    479.9kN",
      " M00=T×h0-T^2/(2α1×Fc0×b)+F\"y×A\"s×(h0-a\")=   175.84kN·m",
      " M≤M00, 受压区不受ξb×h0限制时原混凝土即可承担M",
      " 原混凝土受压区x0=(Fy×As-F\"y×A\"s)/(α1×Fc0×b)=  249.6mm>ξb×h0=0.518× 424=  219.5mm, 取x=ξb×h0求置换深度",
      " hn=0时Mub=   164.86kN·m; hn=xn时Mut=   295.61kN·m",
      " hn=h0-√[h0^2-2(M-Mub)/(α1×b×(Fc-Fc0))]=        2.88mm",
  });
  EXPECT_EQ(result.find("-17.15"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "xn取ξb×h0=  219.5mm,置换混凝土厚度hn=   2.88mm");
  EXPECT_EQ(qov::shell::input_pool().IHN, 2);
  const std::string book = s.book("L3", 206);
  expect_in_order(book, {
      R"($M\leq M_{00}$,\ 受压区不受$\xi_bh_0$限制时原混凝土即可承担$M$\\[9pt])",
      R"($h_n=h_0-\sqrt{h_0^2-\frac{2(M-M_{ub})}{\alpha_1b(f_c-f_{c0})}}=        2.88mm$\\[9pt])",
  });
  EXPECT_EQ(book.find("-17.15"), std::string::npos);
  EXPECT_EQ(book.find(R"($h_n=\frac{T)"), std::string::npos);
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "hn") << f.what;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_name_faults(result, checked))
    EXPECT_NE(f.label, "hn") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, 206);
}

// The existing beam's zone below 2a' takes its moment about the compression
// bars under the cover's stated name a': 1000 x 500 (a 40, h0 460), a' 40,
// C15, HRB400 As 1473, A's 226, C30 replacing, M = 230 kN*m.
//   x = 360 x (1473 - 226) / (7.2 x 1000) = 62.3 < 2a' = 80: taken as 80,
//   Mu0 = 360 x 1473 x (460 - 40) = 222.72 kN*m < M (GB50010-2010 6.2.14),
//   and the bound of every replacement, the same fy As (h0 - a'), is below M.
TEST(Type206, ExistingMomentAboutTheCompressionBarsNamesTheirCover) {
  Session s;
  Beam x;
  x.b = 1000, x.ap = 40, x.As = 1473, x.Asp = 226, x.M = 230;
  Outcome r = calculate(s, 206, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("置换法受弯梁设计.OUT"), {
      " 原梁能承担弯矩 Mu0=       222.7kN·m",
  });
  const std::string book = s.book("L3", 206);
  expect_in_order(book, {
      R"(\>受压纵筋合力点至砼近边距离：\ $a^,= 40mm$\\)",
      R"($M_{u0}=f_yA_s(h_0-a^,)= 360.\times  1473.0\times( 460- 40)=      222.72kN\bullet m$\\[9pt])",
  });
  EXPECT_EQ(book.find("a^,_s"), std::string::npos);
  expect_typesets(s, 206);
}

// 207, the same beam with hn = 100 and M = 180 kN*m:
//   C = 14.3 x 250 x 100 = 357500 < T = 452160: the zone reaches the existing concrete
//   xn = (452160 - 357500 + 7.2 x 250 x 100) / (7.2 x 250) = 274660 / 1800 = 152.59
//   h0n = 460 - 50 = 410; h00 = 460 - 100 - 52.59 / 2 = 333.71
//   Mu = 357500 x 410 + 7.2 x 250 x 52.59 x 333.71 = 146.575e6 + 31.590e6 = 178.16 kN*m < 180
TEST(Type207, ZoneBelowTheLayerFallsShort) {
  Session s;
  Beam x;
  x.M = 180;
  Outcome r = calculate(s, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("置换法受弯梁复核.OUT");
  expect_in_order(result, {
      " 非抗震设计",
      " b=  250mm, h=  500mm, b\"f=    0mm, h\"f=    0mm, a= 40mm, a\"=  0mm, h0=  460mm",
      " xn≥2a\"=  0mm",
      " Mu=α1×Fc×b×hn×h0n+α10×Fc0×b(xn-hn)h00+F\"y×A\"s(h0-a\")=      178.16kN·m",
      " Xn=  152.6mm, 加固后梁能承担弯矩Mu=    178.2kN·m,不满足要求",
  });
  EXPECT_EQ(r.statuses().back(), "Xn=152.6mm, 加固后梁能承担弯矩Mu=178.2kN·m,不满足要求");
  expect_in_order(s.book("L3", 207), {
      R"({置换混凝土法加固梁正截面受弯承载力复核                                }\\)",
      R"(\>置换用混凝土厚度$h_n=100mm$\\)",
      R"($h_{0n}=h-a_s-0.5h_n=  500- 40-0.5\times 100= 410.0mm$\\[9pt])",
      R"($\alpha_1f_cbh_n=1.00\times14.3\times 250\times 100=  357.5\times10^3N$\\[9pt])",
      R"($h_{00}=h_0-h_n-(x_n-h_n)/2= 460- 100-(  152.6- 100)/2=  333.7mm$\\[9pt])",
      R"($M_u<M$,\ 加固后,\ 梁不满足要求\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 207);
}

// hn = 150: C = 536250 >= T: the zone lies in the layer.
//   xn = 452160 / (14.3 x 250) = 126.48; Mu = 452160 x (460 - 63.24) = 179.40 kN*m >= 170
TEST(Type207, ZoneInTheLayerMeetsTheMoment) {
  Session s;
  Beam x;
  x.hn = 150;
  Outcome r = calculate(s, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("置换法受弯梁复核.OUT"), {
      " xn≥2a\"=  0mm",
      " Mu=α1×Fc×b×xn(h0-0.5xn)+F\"y×A\"s(h0-a\")=      179.40kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "Xn=126.5mm, 加固后梁能承担弯矩Mu=179.4kN·m,满足要求");
  expect_typesets(s, 207);
}

// M below the existing capacity 146.1 kN*m: no strengthening.
TEST(Type207, ExistingBeamCarriesTheMoment) {
  Session s;
  Beam x;
  x.M = 100;
  Outcome r = calculate(s, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "原梁能承担弯矩 Mu=146.1kN·m>作用弯矩，不必加固！");
  expect_typesets(s, 207);
}

// A T section whose zone passes its flange within a replaced layer deeper
// than the flange: b 250, b'f 600, h'f 80, hn 200, 2000 mm2, M = 280 kN*m.
//   Existing: x = 720000 / (7.2 x 600) = 166.7 > h'f; x = (720000 - 201600) / 1800 = 288.0
//     > 238.1: held, Mu0 = 1800 x 238.12 x 340.94 + 201600 x 420 = 230.8 kN*m < 280
//   Layer force 14.3 x (600 x 80 + 250 x 120) = 1115400 >= T = 720000
//   xn = 720000 / (14.3 x 600) = 83.9 > h'f: xn = (720000 - 14.3 x 350 x 80) / (14.3 x 250)
//      = 319600 / 3575 = 89.40
//   Mu = 319600 x (460 - 44.70) + 400400 x (460 - 40) = 132.73e6 + 168.17e6 = 300.9 kN*m >= 280
TEST(Type207, FlangedZonePassingTheFlangeInTheLayer) {
  Session s;
  Beam x;
  x.bf = 600, x.hf = 80, x.hn = 200, x.As = 2000, x.M = 280;
  Outcome r = calculate(s, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("置换法受弯梁复核.OUT"), {
      " xn>h\"f, xn=(Fy×As-F\"y×A\"s-α1×Fc×(b\"f-b)h\"f)/(α1×Fc×b)=  89.40mm",
      " Mu=α1×Fc×b×xn(h0-0.5xn)+α1×Fc×(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\")=      300.90kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "Xn=89.4mm, 加固后梁能承担弯矩Mu=300.9kN·m,满足要求");
  expect_typesets(s, 207);
}


// A zone held at xi_b h0 above 2a' (GB50010-2010 6.2.10), in the existing
// beam's capacity and in the strengthened one's: the tension bars
// are below yield there, so the capacity is never the branch about the
// compression bars (fy As (h0 - a'), which credits them at yield); the
// compression bars take their plane-section stress (6.2.8-1).
// 200 x 500, a 60 (h0 440), a' 110, HRB500 (fy 435, Es 200000) As 4000,
// A's 500; existing C20 (fc0 9.6), replacement C30 (fc 14.3).
//   xi_b = 0.8 / (1 + 435 / 660) = 0.48219; xb = 0.48219 x 440 = 212.16 < 2a' = 220
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 110 / 212.16) = 660 x 0.58522 = 386.2
//   existing beam (C20): x = 435 x 3500 / (9.6 x 200) = 793.0 > xb: held too,
//     Mu0 = 9.6 x 200 x 212.16 x (440 - 106.08) + 386.2 x 500 x 330
//         = 136.02 + 63.72 = 199.75 kN*m (f'y credited gave 207.80)
//   207, hn 250, M 400: alpha1 fc b hn = 715000 < T = 435 x 3500 = 1522500;
//     xn = (1522500 - 715000 + 9.6 x 200 x 250) / 1920 = 670.6 > xb: held at
//     212.16, within the layer:
//     Mu = 14.3 x 200 x 212.16 x (440 - 106.08) + 386.2 x 500 x 330
//        = 202.62 + 63.72 = 266.35 kN*m < 400 (fy As (h0 - a') = 574.2 was
//        printed with "满足要求")
//   206, M 250: T / (alpha1 fc b) = 532.3 > xb: held; Mub = 9.6 x 200 x 212.16
//     x 333.92 + 63.72 = 199.75, Mut = 266.35 (the zone all replaced, as 207);
//     hn = 440 - sqrt(440^2 - 2 (250 - 199.755) x 10^6 / (200 x 4.7)) = 145.56
TEST(Type206, HeldZoneAboveTwiceTheCoverTakesThePlaneSectionStress) {
  Beam x;
  x.b = 200, x.h = 500, x.a = 60, x.ap = 110, x.c0 = 20, x.cs = 30, x.s0 = 500, x.As = 4000, x.Asp = 500;
  x.hn = 250, x.M = 400;
  Session c;
  Outcome r = calculate(c, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const char* const stress =
      " xn=ξb×h0<2a\"=220mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/xn)=200000.×0.00330×(1-0.80×110/ 212.16)= 386.2N/mm^2";
  // (xi_b = 212.16/440 = 0.4822 to the places its line needs: 0.482 x 440
  // = 212.08 is more than a unit of 212.2's last place from it)
  expect_in_order(c.file("置换法受弯梁复核.OUT"), {
      " 取x=ξb×h0=0.4822× 440=   212.2mm",
      " x=ξb×h0<2a\"=220mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×110/ 212.16)= 386.2N/mm^2",
      " Mu0=α1×Fc×b×x(h0-x/2)+σ\"s×A\"s×(h0-a\")",
      " =1.00× 9.6× 200×   212.16×( 440-0.5× 212.16)+ 386.2×    500.0×( 440-110)=      199.75kN·m",
      " Xn=  670.6mm>ξb×h0=  212.2mm, 超筋, 按GB50010-2010第6.2.10条取Xn=ξb×h0=  212.2mm",
      stress,
      " Mu=α1×Fc×b×xn(h0-0.5xn)+σ\"s×A\"s(h0-a\")=      266.35kN·m",
      " Xn=  212.2mm, 加固后梁能承担弯矩Mu=    266.3kN·m,不满足要求",
  });
  EXPECT_EQ(c.file("置换法受弯梁复核.OUT").find("Fy×As×(h0-a\")"), std::string::npos);
  expect_in_order(c.book("L3", 207), {
      R"($\sigma^,_s=E_s\varepsilon_{cu}(1-\beta_1a^,/x_n)=200000.\times0.00330\times(1-0.80\times110/ 212.16)= 386.2N/mm^2$\\[9pt])",
      R"($M_u=\alpha_1f_c b x_n(h_0-0.5x_n)+\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])",
      R"(\indent$+ 386.2\times  500.0\times( 440-110)= 266.35kN\bullet m$\\[9pt])",
  });
  expect_typesets(c, 207);

  Session d;
  x.M = 250;
  r = calculate(d, 206, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  // (Es, eps_cu and beta_1 of the C30 replacement stated before the stress
  // substitutes them)
  expect_in_order(d.file("置换法受弯梁设计.OUT"), {
      " Es=200000.N/mm^2, εcu=0.00330, β1=0.80",
      stress,
      " Mu=α1×Fc×b×hn×(h0-hn/2)+α1×Fc0×b×(xn-hn)×(h0-(xn+hn)/2)+σ\"s×A\"s×(h0-a\")",
      " hn=0时Mub=   199.75kN·m; hn=xn时Mut=   266.35kN·m",
      " hn=h0-√[h0^2-2(M-Mub)/(α1×b×(Fc-Fc0))]=      145.56mm",
  });
  expect_in_order(d.book("L3", 206), {
      R"($E_s=200000.N/mm^2$,\ $\varepsilon_{cu}=0.00330$,\ $\beta_1=0.80$\\[9pt])",
      R"($\sigma^,_s=E_s\varepsilon_{cu}(1-\beta_1a^,/x_n)=200000.\times0.00330\times(1-0.80\times110/ 212.16)= 386.2N/mm^2$\\[9pt])",
  });
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_substitution_faults(d.book("L3", 206), checked))
    for (const char* name : {"Es", "εcu", "β1", "Esεcu", "β1a\""}) EXPECT_NE(f.label, name) << f.what;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_substitution_faults(d.file("置换法受弯梁设计.OUT"), checked))
    for (const char* name : {"Es", "εcu", "β1"}) EXPECT_NE(f.label, name) << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(d, 206);
}

// A moment above the bound of every replacement, on a beam whose zone never
// goes below 2a': 300 x 650 (a 45, h0 605), a' 40, C20 existing, C35
// replacement (fc 16.7), HRB400 As 2281, A's 402, M 470 (the existing beam
// carries 411.6).
//   fy As (h0 - a') = 360 x 2281 x 565 = 463.96 kN*m < 470: no replacement
//   carries M (a zone of 2a' and more has its resultant no higher than a').
//   The zone all in C35 is 360 x 1879 / (16.7 x 300) = 135.0 mm > 2a' = 80,
//   so the lines state the bound as a bound, not a branch "xn < 2a'" and a
//   capacity Mu = 463.96 this beam does not reach (its best replacement
//   gives 445.4).
TEST(Type206, MomentAboveTheBoundOfEveryReplacement) {
  Beam x;
  x.b = 300, x.h = 650, x.a = 45, x.ap = 40, x.c0 = 20, x.cs = 35, x.As = 2281, x.Asp = 402, x.M = 470;
  Session s;
  Outcome r = calculate(s, 206, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("置换法受弯梁设计.OUT");
  expect_in_order(result, {
      " M>Fy×As×(h0-a\")=360.×  2281.0×( 605- 40)=   463.96kN·m, "
      "为置换后受弯承载力的上限(GB50010-2010第6.2.10、6.2.14条), 置换混凝土不能承担作用弯矩！",
  });
  EXPECT_EQ(result.find("xn<2a"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "M>Fy×As×(h0-a')=463.96kN·m(承载力上限),置换混凝土不能承担作用弯矩！");
  EXPECT_EQ(qov::shell::input_pool().IHN, 0);
  expect_typesets(s, 206);
}

// The existing beam's zone between xi_b h0 and 2a' (possible where
// xi_b h0 < 2a'): held at xi_b h0 first (GB50010-2010 6.2.10-3), its
// compression bars at their plane-section stress; never the branch about the
// compression bars, which credits the tension bars, below yield there, at fy.
// 200 x 500, a 60 (h0 440), a' 110, HRB500 (fy 435) As 1450, A's 500,
// existing C20 (fc0 9.6), replacement C30 (fc 14.3) hn 100, M 205.
//   x = 435 x (1450 - 500) / (9.6 x 200) = 215.2 > xb = 0.48219 x 440 = 212.16
//     and < 2a' = 220
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 110 / 212.16) = 386.2
//   Mu0 = 9.6 x 200 x 212.16 x (440 - 106.08) + 386.2 x 500 x 330
//       = 136.02 + 63.72 = 199.75 kN*m (was 435 x 1450 x 330 = 208.15)
//   By plane sections (6.2.1) the section gives 201.7 (neutral axis 269.0,
//   tension bars at 419.5 < fy): the held zone is on the safe side of it,
//   the branch 3.2 % above it.
//   The strengthened zone: xn = (435 x 950 - 14.3 x 200 x 100 + 9.6 x 200 x
//   100) / (9.6 x 200) = 166.3 <= xb and < 2a': the branch stands there,
//   Mu = 208.15 >= 205.
TEST(Type207, ExistingZoneBetweenTheLimitAndTwiceTheCoverIsHeldFirst) {
  Beam x;
  x.b = 200, x.h = 500, x.a = 60, x.ap = 110, x.c0 = 20, x.cs = 30, x.s0 = 500, x.As = 1450, x.Asp = 500;
  x.hn = 100, x.M = 205;
  Session c;
  Outcome r = calculate(c, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = c.file("置换法受弯梁复核.OUT");
  expect_in_order(out, {
      " x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 435.×(  1450.0-   500.0)]/(1× 9.6× 200)=  215.2mm",
      " 取x=ξb×h0=0.4822× 440=   212.2mm",
      " x=ξb×h0<2a\"=220mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×110/ 212.16)= 386.2N/mm^2",
      " =1.00× 9.6× 200×   212.16×( 440-0.5× 212.16)+ 386.2×    500.0×( 440-110)=      199.75kN·m",
      " 原梁能承担弯矩 Mu0=       199.8kN·m",
      " xn<2a\"=220mm",
      " Mu=Fy×As×(h0-a\")=435.×   1450.0×( 440-110)=      208.15kN·m",
  });
  EXPECT_EQ(out.find("算出的x="), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "Xn=166.3mm, 加固后梁能承担弯矩Mu=208.1kN·m,满足要求");
  expect_typesets(c, 207);
}

// The same zone within a flange (b'f 400, h'f 250 deeper than it), As 2400:
//   x = 435 x 1900 / (9.6 x 400) = 215.2 <= h'f, > xb = 212.16, < 2a' = 220: held
//   Mu0 = 9.6 x 400 x 212.16 x 333.92 + 386.2 x 500 x 330 = 272.05 + 63.73
//       = 335.78 kN*m (was 435 x 2400 x 330 = 344.52)
TEST(Type207, ExistingZoneInTheFlangeBetweenTheLimitAndTwiceTheCoverIsHeldFirst) {
  Beam x;
  x.b = 200, x.h = 500, x.bf = 400, x.hf = 250, x.a = 60, x.ap = 110, x.c0 = 20, x.cs = 30, x.s0 = 500;
  x.As = 2400, x.Asp = 500, x.hn = 100, x.M = 340;
  Session c;
  Outcome r = calculate(c, 207, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = c.file("置换法受弯梁复核.OUT");
  expect_in_order(out, {
      " x=fy(As-A\"s)/(α1×Fc×b\"f)= 215.23mm; 中和轴在翼缘内",
      " x>ξb×h0=0.4822× 440= 212.2mm,取x= 212.2mm",
      " x=ξb×h0<2a\"=220mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×110/ 212.16)= 386.2N/mm^2",
      " Mu0=α1×Fc×b\"f×x×(h0-0.5x)+σ\"s×A\"s×(h0-a\")",
      " =1.00× 9.6× 400×   212.16×( 440-0.5× 212.16)+ 386.2×    500.0×( 440-110)=      335.78kN·m",
  });
  EXPECT_EQ(out.find("Mu0=Fy×As×(h0-a\")"), std::string::npos) << out;
  expect_typesets(c, 207);
}

// Each strength, factor and length a line substitutes is stated under its
// name before it, the existing concrete's (subscript 0) apart from the
// replacement's, in the design (206) and the check (207) alike. The beam of
// the first case (C15 existing, C30 replacement, HRB400 1256 mm2, a 40,
// a' 0): f_y = f'_y = 360, f_c0 = 7.2, f_c = 14.3, alpha_10 = alpha_1 = 1.00;
// h0 = 500 - 40 = 460. The existing zone x = 360 x 1256 / (7.2 x 250) =
// 251.2 > xi_b h0 = 0.518 x 460 = 238.1 is held, with xi_b stated first.
// 207's layer hn 150 holds the whole zone xn = 452160 / (14.3 x 250) =
// 126.48 mm: Mu = 1.00 x 14.3 x 250 x 126.48 x (460 - 0.5 x 126.48) =
// 179.40 kN*m, named by xn, not by the existing beam's x.
TEST(Type206, LinesStateWhatTheySubstitute) {
  struct Case {
    int code;
    int hn;
    std::vector<std::string> book, result;
  };
  const Case cases[] = {
      {206, 100,
       {R"(\>受压纵筋合力点至砼近边距离：\ $a^,=  0mm$\\)",
        R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
        R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}= 7.2N/mm^2$\\)",
        R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
        R"(\hspace{2em}3、受压区混凝土矩形应力图系数：原混凝土$\alpha_{10}=1.00$,\ 加固混凝土$\alpha_1=1.00$\\)",
        R"($\xi_b=0.518$,\ $x>\xi_bh_0$取$x=\xi_bh_0=0.518\times 460mm=  238.1mm$\\[9pt])"},
       {" b=  250mm, h=  500mm, a= 40mm, a\"=  0mm, h0=  460mm",
        " Fy=360.; F\"y=360.MPa; As= 1256.0; A\"s=    0.0mm^2; Fc0= 7.2; Fc=14.3MPa; α10=1.00; α1=1.00"}},
      {207, 150,
       {R"(\>受拉钢筋合力点至砼近边距离：\ $a_s= 40mm$\\)",
        R"(\>受压钢筋合力点至砼近边距离：\ $a^,=  0mm$\\)",
        R"(\>置换用混凝土厚度$h_n=150mm$\\)",
        R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
        R"(\hspace{2em}2、混凝土抗压强度：原混凝土$f_{c0}= 7.2N/mm^2$,\ 置换混凝土$f_c=14.3N/mm^2$\\)",
        R"(\hspace{2em}3、受压区混凝土矩形应力图系数：原混凝土$\alpha_{10}=1.00$,\ 置换混凝土$\alpha_1=1.00$\\)",
        R"($M_u=\alpha_1f_c b x_n(h_0-0.5x_n)+f^,_yA^,_s(h_0-a^,)$\\[9pt])"},
       {" b=  250mm, h=  500mm, b\"f=    0mm, h\"f=    0mm, a= 40mm, a\"=  0mm, h0=  460mm",
        " Fy=360.; F\"y=360.MPa; As= 1256.0; A\"s=    0.0mm^2; Fc0= 7.2; Fc=14.3MPa; α10=1.00; α1=1.00",
        " Mu=α1×Fc×b×xn(h0-0.5xn)+F\"y×A\"s(h0-a\")=      179.40kN·m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    Beam x;
    x.hn = c.hn;
    Outcome r = calculate(s, c.code, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.book("L3", c.code), c.book);
    expect_in_order(s.file(c.code == 206 ? "置换法受弯梁设计.OUT" : "置换法受弯梁复核.OUT"), c.result);
  }
}
