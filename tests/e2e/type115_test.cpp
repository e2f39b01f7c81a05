// Type 115 end to end: the longitudinal reinforcement ratio and the
// volumetric stirrup ratio of a rectangular column enlarged on all sides, the
// existing and the new hoops together, dialog 123. Each case enters the
// column, presses "确定" and compares the result file, the status line and key
// book lines with values worked out by hand; the book is typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "增大截面柱配筋率.OUT";

// 550 x 550 enlarged to 700 x 700, covers 30, As0 2036, As1 1256; the
// existing hoops of `d0_item` (2: 6.5 mm) at 100 with `legs` on each side, the
// new ones of `d_item` at the spacing of `s_item`.
Outcome calculate(Session& s, int d0_item, int legs, int d_item, int s_item) {
  s.open(115);
  s.set(1029, "Z4").set(1089, 550).set(1119, 550).set(1042, 30).set(1007, 2036.0);
  s.choose(1035, d0_item).choose(1036, 1).set(1057, legs).set(1059, legs);
  s.set(1090, 700).set(1120, 700).set(1015, 1256.0).set(1086, 30);
  s.choose(1053, d_item).choose(1054, s_item);
  s.calculate();
  return s.run();
}

// The same member with the covers c0 and c.
Outcome calculate_covers(Session& s, int c0, int d0_item, int c, int d_item) {
  s.open(115);
  s.set(1029, "Z4").set(1089, 550).set(1119, 550).set(1042, c0).set(1007, 2036.0);
  s.choose(1035, d0_item).choose(1036, 1).set(1057, 2).set(1059, 2);
  s.set(1090, 700).set(1120, 700).set(1015, 1256.0).set(1086, c);
  s.choose(1053, d_item).choose(1054, 1);
  s.calculate();
  return s.run();
}

}  // namespace

// The hoops wrap the bars, their outside at c - d from the face: a cover
// below the hoops' diameter puts them out of the concrete (c 2 with 8 mm
// new hoops gave lx = 700 - 2 (2 - 4) = 704 on the 700 side), and the
// dialog refuses it at "计算", for the existing hoops (6.5 mm, stored as 7,
// at c0 6) and the new ones (8 mm at c 7). At c0 = 7 with the 6.5 mm hoops
// and c = d = 8 they are in: lx0 = 550 - 2 (7 - 3.25) = 542.5, lx = 700 -
// 2 (8 - 4) = 692, Acor = 684^2 = 467856 mm2.
TEST(Type115, CoverBelowTheHoopsIsRefused) {
  {
    Session s;
    const Outcome r = calculate_covers(s, 6, 2, 30, 3);
    qov::e2e::expect_member_refused(115, s, r, {"原纵筋保护层厚度C0不能小于原箍筋直径d0！"});
  }
  {
    Session s;
    const Outcome r = calculate_covers(s, 30, 2, 7, 3);
    qov::e2e::expect_member_refused(115, s, r, {"纵筋保护层厚度C不能小于新增箍筋直径d！"});
  }
  Session s;
  const Outcome r = calculate_covers(s, 7, 2, 8, 3);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {" Lx=   692. mm; Ly=   692. mm; Acor=     467856. mm^2"});
}

// Existing hoops 6.5 mm (entered with its own diameter, not as 7 mm), 2 legs
// a side at 100; new hoops 8 mm at 100:
//   lx0 = ly0 = 550 - 2 x 30 + 6.5 = 496.5 (printed 496.); lx = ly = 700 - 60 + 8 = 648
//   Acor = 640 x 640 = 409600
//   rho_v = [(2 x 496.5 + 2 x 496.5) x 6.5^2 x 3.1416 / 100
//           + 2 x (648 + 648) x 8^2 x 3.1416 / 100] / (4 x 409600)
//         = (2636.1 + 5211.5) / 1638400 = 0.4790 %
//   rho = (2036 + 1256) / (700 x 700) = 0.672 %
TEST(Type115, ExistingAndNewHoops) {
  Session s;
  Outcome r = calculate(s, 2, 2, 3, 1);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 抗震设计\n"
            " 原柱截面宽b0=  550mm; 截面高h0=  550mm; 纵筋保护层厚c0= 30mm\n"
            " 加固后柱截面宽b=  700mm; 截面高h=  700mm; 纵筋保护层厚c= 30mm\n"
            " 原箍筋直径d0=6.5mm;原箍筋间距s0=100mm;箍筋肢数:b边= 2; h边= 2\n"
            " 新增箍筋直径d= 8mm;箍筋间距s=100mm;箍筋肢数:b边=2; h边=2\n"
            " Lx0=   496.mm;Ly0=   496.mm\n"
            " Lx=   648. mm; Ly=   648. mm; Acor=     409600. mm^2\n"
            " 加固后柱纵筋配筋率ρ=(As0+As)/(bh)=0.672%,体积配箍率ρv=  0.479%\n");
  EXPECT_EQ(r.statuses().back(), "加固后柱纵筋配筋率ρ=0.672%,体积配箍率ρv=0.479%");
  expect_in_order(s.book("Z4", 115), {
      R"({增大截面法加固矩形柱配箍特征值的计算                                  }\\)",
      // (each quantity the ratios substitute stated under its name: d0, n, m,
      // s0 of the existing hoops, d and s of the new ones)
      R"(\>原箍筋直径$d_0=6.5mm$\\)",
      R"(\>原箍筋肢数：b边$n= 2$肢;\ h边$m= 2$肢\\)",
      R"(\>原箍筋间距：\ $s_0=100mm$\\)",
      R"(\>箍筋直径：\ $d=   8mm$\\)",
      R"(\>箍筋间距：\ $s= 100mm$\\)",
      R"(\hspace{4em}\=\ 抗震设计\\)",
      R"($l_{x0}=b_0-2(c_0-d_0/2)=  550-2\times( 30-6.5/2)=    496.mm$\\[9pt])",
      // (the new hoops' legs and core by the lines the wrapped columns
      // write: lx = 700 - 2 x (30 - 8/2) = 648, d as I2 as in the rho_v
      // line below)
      R"($l_x=b-2(c-d/2)=  700-2\times( 30- 8/2)=    648.mm$\\[9pt])",
      R"($l_y=h-2(c-d/2)=  700-2\times( 30- 8/2)=    648.mm$\\[9pt])",
      R"($A_{cor}=(b-2c)(h-2c)=(  700-2\times 30)\times(  700-2\times 30)=     409600.mm^2$\\[9pt])",
      R"($=\frac{\frac{( 2\times   496.+ 2\times   496.)\times6.5^2\pi}{100}+\frac{(2\times   648.+2\times   648.)\times 8^2\pi}{100}}{4\times     409600.}=  0.4790\%$\\[9pt])",
      R"(加固后柱纵筋配筋率$\rho=\frac{A_{s0}+A_s}{bh}=\frac{ 2036.0+ 1256.0}{  700\times  700}=0.672\%$\\[9pt])",
  });
  auto tex = s.typeset("Z4", 115);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// No existing legs: only the new hoops count, 10 mm at 150:
//   lx = ly = 700 - 60 + 10 = 650; rho_v = 2 x 1300 x 100 x 3.1416 / 150
//   / 1638400 = 5445.4 / 1638400 = 0.332 %
TEST(Type115, OnlyTheNewHoopsWithoutExistingLegs) {
  Session s;
  Outcome r = calculate(s, 1, 0, 4, 7);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "加固后柱纵筋配筋率ρ=0.672%,体积配箍率ρv=0.332%");
}
