// Types 516 (GB50367-2013) and 517 (GB50608-2020) end to end: the ductility
// of a column raised by strips of fibre sheet (dialog 112). Each case enters
// the column, presses "计算", and compares the result file, the status line
// and key book lines with values worked out by hand; every book typesets.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult516 = "粘纤维提高柱延性.OUT";
const char* const kResult517 = "粘纤维提高柱ρv.OUT";

// 8 mm hoops (item 3) at 100, cover 30, HPB300 (fyv 270), sheet 0.167 mm.
const char* const kHoops =
    "set 1029 Z516\nchoose 1035 3\nset 1086 100\nset 1042 30\nchoose 1037 2\nset 1015 0.167\n";

Outcome calculate(Session& s, int code, const std::string& change) {
  s.open(code).script(kHoops).script(change).calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("Z516", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 516: a 400 x 500 rectangle, 3 legs each way, rc 50, three layers of carbon
// sheet grade I (ordinary member: ff 2300) in strips of 100, rho_v 1.2 %.
//   lx = 400 - 60 + 8 = 348; ly = 448; Acor = 340 x 440 = 149600
//   rho_v,e = (3 x 448 + 3 x 348) x 8^2 x 3.1416 / (4 x 149600 x 100) = 0.8024 %
//   rho_v,f = 1.2 - 0.8024 = 0.3976 %
//   kc = 0.42; Acor = 400 x 500 - 0.8584 x 50^2 = 197854
//   rho_f = 2 x 3 x 0.167 x 900 / 197854 = 0.45579 %
//   sf = 0.42 x 0.0045579 x 100 x 2300 / (0.003976 x 270) = 410 mm
TEST(Type516, Rectangle) {
  Session s;
  Outcome r = calculate(s, 516, "set 1120 400\nset 1121 500\nset 1089 3\nset 1119 3\nset 1090 50\n"
                                "choose 1040 1\nset 1057 3\nset 1059 100\nset 1007 1.2\ncheck 1060 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult516), {
      " 一般构件, 纤维品种编号= 1",
      " 抗震设计",
      " 柱截面宽b=  400mm; 截面高h=  500mm; h/b= 1.25, 纵筋保护层厚c= 30mm",
      " 箍筋直径d= 8mm;箍筋间距s=100mm;箍筋肢数:b边= 3; h边= 3",
      " 原箍筋抗拉强度标准值= 300, 设计值 Fyv= 270. N/mm^2",
      " Lx=   348.mm; Ly=   448.mm; Acor=     149600.mm^2",
      " =(3×   448.+3×   348.)× 8.0^2×π/(4×     149600.×100)=  0.8024%",
      " ρv,f=ρv-ρv,e=  1.200%-  0.802%=  0.398%",
      " ρf=2nf×tf×(b+h)/Ac=  0.45579%",
      " 碳纤维布条带中心的间距sf≤  410.mm",
  });
  EXPECT_EQ(r.statuses().back(), "碳纤维带中心的间距sf≤ 410.mm");
  expect_in_order(s.book("Z516", 516), {
      R"(\>原箍筋肢数：b边\ $n= 3$肢;\ h边\ $m= 3$肢\\)",
      R"(\>倒角半径：\ $r_c=  50mm$\\)",
      R"($h/b=  500/ 400= 1.25\leq 1.5$\\[9pt])",
      // (3 x 448 + 3 x 348) x 8^2 x 3.1416 / (4 x 149600 x 100) = 0.8024 %
      R"($\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{( 3\times   448.+ 3\times   348.)\times 8.0^2\pi}{4\times     149600.\times100}=  0.8024\%$\\[9pt])",
      // (the wrapped section A_c, apart from the stirrups' core A_cor above)
      R"($A_c=bh-(4-\pi)r_c^2=  400\times  500-(4-\pi)\times   50^2=    197854.mm^2$\\[9pt])",
      R"(环向围束的有效约束系数$k_c=0.42$\\[9pt])",
      R"($=0.42\times0.45579\%\times\frac{ 100\times2300.}{   0.3976\%\times270.}=   410.1mm$\\[9pt])",
  });
  // (A_cor keeps the stirrups' core, the corner radius is stated)
  int checked = 0;
  const std::string book = s.book("Z516", 516);
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "Acor") << f.what;
  for (const qov::e2e::LineFault& f : qov::e2e::book_substitution_faults(book, checked))
    EXPECT_TRUE(f.label != "r" && f.label != "rc") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, 516);
}

// 516: a circle D 500 with 10 mm hoops in 4 legs (HRB400, fyv 360), carbon
// grade II (ff 2000) strips of 150, rho_v 2.0 %.
//   lx = 3.1416 x (500 - 60 + 10) = 1413.7, + 3.6 x 440 = 2997.7
//   Acor = 0.7854 x 440^2 = 152053; rho_v,e = 2997.7 x 10^2 x 3.1416 / (4 x 152053 x 100) = 1.5484 %
//   rho_v,f = 0.4516 %; kc = 0.9; rho_f = 4 x 3 x 0.167 / 500 = 0.4008 %
//   sf = 0.9 x 0.004008 x 150 x 2000 / (0.004516 x 360) = 665.6 mm
TEST(Type516, Circle) {
  Session s;
  Outcome r = calculate(s, 516, "set 1120 0\nset 1121 500\nchoose 1035 4\nchoose 1037 4\nset 1089 4\n"
                                "set 1119 4\nchoose 1040 2\nset 1057 3\nset 1059 150\nset 1007 2.0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult516), {
      " 柱截面直径D=  500mm; 纵筋保护层厚c= 30mm",
      " 箍筋直径d=10mm;箍筋间距s=100mm;箍筋肢数:= 4",
      " Lx=π(D-2c+d)=3.1416×( 500-2× 30+10.0)=   1414.mm",
      " Lx=Lx+4×0.9×(D-2c)=   1414.+3.6×( 500-2× 30)=   2998.mm",
      " Acor=π(D-2c)^2/4=     152053.mm^2",
      " =  2998.×10.0^2×π/(4×     152053.×100)=  1.5484%",
      " ρv,f=ρv-ρv,e=  2.000%-  1.548%=  0.452%",
      " ρf=4nf×tf/D=  0.40080%",
      " 碳纤维布条带中心的间距sf≤  666.mm",
  });
  EXPECT_EQ(r.statuses().back(), "碳纤维带中心的间距sf≤ 666.mm");
  expect_in_order(s.book("Z516", 516), {
      R"(\hspace{4em}\=\ 截面直径：\ $D=h= 500mm$\\)",
      R"(\>原箍筋肢数：两方向各\  4肢\\)",
      // 2997.7 x 10^2 x 3.1416 / (4 x 152053 x 100) = 1.5484 %
      R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{  2998.\times10.0^2\pi}{4\times     152053.\times100}=  1.5484\%$\\[9pt])",
      R"(环向围束的有效约束系数$k_c=0.90$\\[9pt])",
  });
  expect_typesets(s, 516);
}

// 517: a 400 x 400 square with rounded corners rc 40, 3 legs each way,
// CFS3000 (Ef 210000) strips 100 wide, rho_v 1.2 %, axial-load ratio <= 0.5.
//   lx = ly = 348; Acor = 340^2 = 115600
//   rho_v,e = 6 x 348 x 64 x 3.1416 / (4 x 115600 x 100) = 0.9079 %; rho_v,f = 0.2921 %
//   eps_fe = 0.005 (carbon, rectangle)
//   u = 2 x (800 - 160) + 6.2832 x 40 = 1531.3; Ac = 160000 - 0.8584 x 1600 = 158627
//   sf = 0.167 x 1531.3 x 100 x 210000 x 0.005 / (158627 x 0.002921 x 270) - 100 = 114.6 mm
TEST(Type517, RoundedCorners) {
  Session s;
  Outcome r = calculate(s, 517, "set 1120 400\nset 1121 400\nset 1089 3\nset 1119 3\nset 1090 40\n"
                                "choose 1040 2\nchoose 1039 1\nset 1059 100\nset 1007 1.2\ncheck 1060 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult517), {
      " 碳纤维布高强型:CFS3000, 抗拉强度标准值Ffk=3000.MPa",
      " 抗震设计",
      " 轴压比≤0.5",
      " =(3×   348.+3×   348.)× 8.0^2×π/(4×     115600.×100)=  0.9079%",
      " ρv,f=ρv-ρv,e=  1.200%-  0.908%=  0.292%",
      " sf=Tf×u×Wf×Ef×εfe/(Ac×ρv,f×Fyv)-Wf=  114.6mm",
  });
  EXPECT_EQ(r.statuses().back(), "纤维条带净间距sf≤  114.6mm");
  expect_in_order(s.book("Z516", 517), {
      R"(\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\)",
      R"(\>矩形截面倒角处理,\ 倒角半径$r_c= 40mm$\\)",
      R"(据截面形状、纤维种类、轴压比查GB50608表5.5.2得$\epsilon_{fe}= 0.0050$\\[9pt])",
      R"(周长$u=2(b+h-4r_c)+2\pi r_c=2\times( 400+ 400-4\times 40)+6.2832\times 40= 1531.3mm$\\[9pt])",
  });
  expect_typesets(s, 517);
}

// 517: the same square with its faces built out into arcs (rc 40).
//   bx = by = 400 - 0.594 x 40 = 376.24; hx = 18.81; Ry = (4 x 18.81^2 + 376.24^2) / (8 x 18.81) = 950.0
//   theta = 4 atan(0.1) = 0.3987; Ay = (0.3987 x 950^2 - 376.24 x sqrt(950^2 - 188.12^2)) / 2 = 4728
//   Ac = 158626.6 + 2 x (2 x 4728 - 0.297 x 40 x (752.48 + 23.76)) = 159095
//   u = 2 x (2 x 950.0 x 0.3987) = 1515.0
//   sf = 0.167 x 1515.0 x 100 x 210000 x 0.005 / (159095 x 0.002921 x 270) - 100 = 111.7 mm
TEST(Type517, ArcShapedFaces) {
  Session s;
  Outcome r = calculate(s, 517, "set 1120 400\nset 1121 400\nset 1089 3\nset 1119 3\nset 1090 40\n"
                                "choose 1040 2\nchoose 1039 2\nset 1059 100\nset 1007 1.2\ncheck 1060 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult517), {
      " 倒角半径rc= 40mm, 倒角后截面积A1=b×h-(4-π)rc^2=  400×  400-(4-π)× 40^2= 158626.6mm^2",
      " 根据弦长bx=b-0.594×rc= 376.2mm, hx=bx/20=  18.8mm, 确定上、下圆弧半径为Ry=  950.0mm",
      " 圆心角θy= 0.3987弧度，弓形面积Ay=4727.97mm^2",
      " 根据弦长by=h-0.594×rc= 376.2mm, hy=by/20=  18.8mm, 确定左、右圆弧半径为Rx=  950.0mm",
      " 圆心角θx= 0.3987弧度，弓形面积Ax=4727.97mm^2",
      " 加固后截面积Ac=A1+2[Ax+Ay-0.297rc×(bx+by+0.594×rc)]= 159095.0mm^2",
      " sf=Tf×u×Wf×Ef×εfe/(Ac×ρv,f×Fyv)-Wf=  111.7mm",
  });
  EXPECT_EQ(r.statuses().back(), "纤维条带净间距sf≤  111.7mm");
  expect_in_order(s.book("Z516", 517), {
      R"(\>矩形截面圆弧化处理,\ 倒角半径$r_c= 40mm$\\)",
      R"(周长$u=2(R_y\theta_y+R_x\theta_x)=2\times(  950.0\times 0.3987+  950.0\times 0.3987)=  1515.0mm$\\[9pt])",
  });
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_substitution_faults(s.file(kResult517), checked))
    EXPECT_TRUE(f.label != "r" && f.label != "rc") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, 517);
}

namespace {

struct Stop {
  const char* name;
  int code;
  const char* change;
  const char* result;  // a line of the result file
  const char* status;
};
void PrintTo(const Stop& c, std::ostream* os) { *os << c.name; }

class ColumnDuctilityStops : public ::testing::TestWithParam<Stop> {};

// A 400 x 400 square with 3 legs each way, rc 40, strips 100 wide; each
// case changes what it needs.
const char* const kSquare =
    "set 1120 400\nset 1121 400\nset 1089 3\nset 1119 3\nset 1090 40\nchoose 1040 2\nset 1059 100\n"
    "set 1007 1.2\n";

}  // namespace

// Each stop ends the calculation with its reason in the result file and the
// status line, and the book typesets.
TEST_P(ColumnDuctilityStops, ReasonInResultAndStatus) {
  const Stop& c = GetParam();
  Session s;
  // Three layers (516), or rounded corners (517) unless the case says otherwise.
  const std::string own = c.code == 516 ? "set 1057 3\n" : "choose 1039 1\n";
  Outcome r = calculate(s, c.code, kSquare + own + c.change);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(c.code == 516 ? kResult516 : kResult517);
  EXPECT_NE(result.find(std::string(c.result) + "\n"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), c.status);
  expect_typesets(s, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnDuctilityStops,
    ::testing::Values(
        // h/b = 460 / 300 = 1.53 > 1.5 (GB50367-2013 10.4.2); rc >= 46
        Stop{"TallRectangle516", 516, "set 1120 300\nset 1121 460\nset 1090 46\n",
             " 据《混凝土结构加固设计规范》GB50367-2013第10.4.2条, 不能进行环向约束加固计算",
             "据GB50367-2013第10.4.2条不能计算"},
        Stop{"TallRectangle517", 517, "set 1120 300\nset 1121 460\nset 1090 46\n",
             " 据《混凝土结构加固设计规范》GB50367-2013第10.4.2条, 不能进行环向约束加固计算",
             "据GB50367-2013第10.4.2条不能计算"},
        // A rectangle wider than high: the longer side over the shorter,
        // 460 / 300 = 1.53 > 1.5, is refused as the tall one is.
        Stop{"WideRectangle516", 516, "set 1120 460\nset 1121 300\nset 1090 46\nset 1007 0.5\n",
             " 长边/短边=  460/ 300= 1.53>1.5", "据GB50367-2013第10.4.2条不能计算"},
        Stop{"WideRectangle517", 517, "set 1120 460\nset 1121 300\nset 1090 46\n",
             " 据《混凝土结构加固设计规范》GB50367-2013第10.4.2条, 不能进行环向约束加固计算",
             "据GB50367-2013第10.4.2条不能计算"},
        // 440 / 300 = 1.47 <= 1.5 passes the proportion check whichever side
        // is named first; the result prints h/b as it names it, 300 / 440 =
        // 0.68 (the book the longer side over the shorter as b/h).
        Stop{"WideRectangleWithin516", 516, "set 1120 440\nset 1121 300\nset 1090 46\nset 1007 0.5\n",
             " 柱截面宽b=  440mm; 截面高h=  300mm; h/b= 0.68, 纵筋保护层厚c= 30mm",
             "原柱体积配箍率≥需要的,不需加固！"},
        // A 700 x 700 square: the longer side above the 600 mm the clause allows.
        Stop{"LargeSquare516", 516, "set 1120 700\nset 1121 700\nset 1090 70\n",
             " 截面长边h=  700mm>600mm", "据GB50367-2013第10.4.2条不能计算"},
        // rho_v,e = 0.9079 % >= 0.9 %
        Stop{"EnoughHoops517", 517, "set 1007 0.9\n", " 原柱的体积配箍率不小于需要的体积配箍率，不需要加固！",
             "原柱体积配箍率≥需要的,不需加固！"},
        // rho_v 9 %: sf = 0.167 x 1531.3 x 100 x 1050 / (158627 x 0.0809 x 270) - 100 = 7.8 - 100 < 0
        Stop{"StripsCannotGiveTheRatio517", 517, "set 1007 9\n",
             " sf<0, 纤维条带连续粘贴也不能满足需要的体积配箍率！",
             "sf<0, 纤维条带连续粘贴也不能满足需要的体积配箍率！"},
        // Arc-shaped faces with rc 700 on the 400 square, and 201: a corner
        // radius past half the smaller side (200) leaves no rectangle to
        // round, refused before the section's area (400 x 400 - (4 - pi) x
        // 700^2 = -260584 was printed first, and 201 was calculated on).
        Stop{"ArcsWithoutChord517", 517, "choose 1039 2\nset 1090 700\n",
             " 倒角半径rc=  700mm过大，大于截面短边的一半，不能圆弧化处理！",
             "倒角半径过大，不能圆弧化处理，无法计算！"},
        Stop{"CornerRadiusPastHalfTheSide517", 517, "choose 1039 2\nset 1090 201\n",
             " 倒角半径rc=  201mm过大，大于截面短边的一半，不能圆弧化处理！",
             "倒角半径过大，不能圆弧化处理，无法计算！"}),
    [](const ::testing::TestParamInfo<Stop>& i) { return std::string(i.param.name); });

// A cover of half the side leaves no core inside the hoops (100 - 2 x 50 =
// 0): the dialog refuses it at "计算", naming the field, for each side it
// fills, in 516 and 517 (it stopped in the calculation); a circle (b = 0)
// of D 100 for D alone. A millimetre inside, c 49, the core is there: with
// the 8 mm hoops lx = ly = 100 - 2 (49 - 4) = 10, Acor = (10 - 8)^2 = 4 mm2,
// and the existing hoops' ratio (3 x 10 + 3 x 10) x 8^2 x 3.1416 / (4 x 4 x
// 100) = 753.98 % is enough.
TEST(Type516, CoverOfHalfTheSectionIsRefused) {
  const std::string b_half = "纵筋保护层厚度c应小于b/2！", h_half = "纵筋保护层厚度c应小于h/2(圆截面D/2)！";
  for (int code : {516, 517}) {
    SCOPED_TRACE(code);
    const std::string own = code == 516 ? "set 1057 3\n" : "choose 1039 1\n";
    const std::string small = kSquare + own + "set 1120 100\nset 1121 100\nset 1090 20\n";
    {
      Session s;
      const Outcome r = calculate(s, code, small + "set 1042 50\n");
      qov::e2e::expect_member_refused(code, s, r, {b_half, h_half});
    }
    {
      Session s;
      const Outcome r = calculate(s, code, small + "set 1120 0\nset 1089 2\nset 1119 2\nset 1042 50\n");
      qov::e2e::expect_member_refused(code, s, r, {h_half});
      for (const auto& b : r.boxes) EXPECT_NE(b.message, b_half);
    }
    if (code == 517) continue;
    Session s;
    const Outcome r = calculate(s, code, small + "set 1042 49\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult516), {" Lx=    10.mm; Ly=    10.mm; Acor=          4.mm^2",
                                         " =(3×    10.+3×    10.)× 8.0^2×π/(4×          4.×100)=753.9839%"});
    EXPECT_EQ(r.statuses().back(), "原柱体积配箍率≥需要的,不需加固！");
    expect_typesets(s, code);
  }
}

// The hoops wrap the longitudinal bars: their inside at the cover c from the
// face, their outside at c - d. A cover below the hoops' diameter puts them
// out of the concrete (with c 2 and 6 mm hoops on the 400 square lx = 400 -
// 2 (2 - 3) = 402 mm was printed, longer than the side): the dialog refuses
// it at "计算", in 516 and 517, for 8 mm hoops at c 7 and the 6.5 mm ones
// (stored as 7) at c 6. At c = d the hoops are in: with 8 mm hoops at c 8,
// lx = ly = 400 - 2 (8 - 4) = 392, Acor = 384 x 384 = 147456 mm2 and
// rho_v,e = (3 x 392 + 3 x 392) x 8^2 x 3.1416 / (4 x 147456 x 100) =
// 472898.8 / 58982400 = 0.8018 %; with 6.5 mm ones at c 7, lx = 400 - 2 (7 -
// 3.25) = 392.5 (printed 392. or 393.), Acor = 386 x 386 = 148996 mm2.
TEST(Type516, CoverBelowTheHoopsIsRefused) {
  const std::string below = "纵筋保护层厚度c不能小于箍筋直径d！";
  for (int code : {516, 517}) {
    SCOPED_TRACE(code);
    const std::string own = code == 516 ? "set 1057 3\n" : "choose 1039 1\n";
    for (const char* refused : {"set 1042 7\n", "choose 1035 2\nset 1042 6\n", "set 1042 1\n"}) {
      SCOPED_TRACE(refused);
      Session s;
      const Outcome r = calculate(s, code, kSquare + own + refused);
      qov::e2e::expect_member_refused(code, s, r, {below});
    }
    {
      Session s;
      const Outcome r = calculate(s, code, kSquare + own + "set 1042 8\n");
      ASSERT_EQ(r.status, 0) << r.trace;
      EXPECT_TRUE(r.boxes.empty()) << r.trace;
      expect_in_order(s.file(code == 516 ? kResult516 : kResult517),
                      {" Lx=   392.mm; Ly=   392.mm; Acor=     147456.mm^2",
                       " =(3×   392.+3×   392.)× 8.0^2×π/(4×     147456.×100)=  0.8018%"});
    }
    Session s;
    const Outcome r = calculate(s, code, kSquare + own + "choose 1035 2\nset 1042 7\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_NE(s.file(code == 516 ? kResult516 : kResult517).find("Acor=     148996.mm^2"), std::string::npos);
  }
}

// A rectangle wider than high, b 440, h 300: the result's h/b is 300 / 440
// = 0.682, the book's proportion line names the ratio it prints, the longer
// side over the shorter, b/h = 440 / 300 = 1.467 <= 1.5.
TEST(Type516, WideRectangleNamesItsRatioAsItStands) {
  Session s;
  Outcome r = calculate(s, 516, "set 1120 440\nset 1121 300\nset 1090 46\nset 1007 0.5\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(s.file(kResult516).find(" 柱截面宽b=  440mm; 截面高h=  300mm; h/b= 0.68, 纵筋保护层厚c= 30mm\n"),
            std::string::npos);
  expect_in_order(s.book("Z516", 516), {
      R"(判断构件截面高宽比条件\\[9pt])",
      R"($b/h=  440/ 300= 1.47\leq 1.5$\\[9pt])",
  });
  expect_typesets(s, 516);
}

// 517 on a circle with a glass product and the axial-load ratio above 0.5:
// eps_fe = 0.008 x 0.8 = 0.0064 (GB50608-2020 table 5.5.2).
//   u = 3.1416 x 500 = 1570.8
// The book gives GFS1500's own characteristic strength, 1500 MPa (the one
// the calculation takes).
TEST(Type517, GlassOnACircleAboveHalfTheAxialRatio) {
  Session s;
  Outcome r = calculate(s, 517, "set 1120 0\nset 1121 500\nset 1089 4\nset 1119 4\nchoose 1040 5\n"
                                "set 1059 100\nset 1007 1.5\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_NE(s.file(kResult517).find(" 轴压比＞0.5\n"), std::string::npos);
  expect_in_order(s.book("Z516", 517), {
      R"(\hspace{4em}\=\ 玻璃纤维布:GFS1500,\ 抗拉强度标准值$f_{fk}=1500.MPa$\\)",
      R"(\>轴压比＞0.5\\)",
      R"(据截面形状、纤维种类、轴压比查GB50608表5.5.2得$\epsilon_{fe}= 0.0064$\\[9pt])",
      R"(周长$u=\pi D=3.1416\times  500= 1570.8mm$\\[9pt])",
  });
  expect_typesets(s, 517);
}

// 517's spacing line names its divisor the missing hoop ratio rho_v,f (its
// book's \rho_{v,f}), not 516's fibre ratio rho_f. Member G1: circle D 600,
// cover 35, HPB300 hoops (fyv 270) d 10 @ 100, CFS2500 strips tf 0.167, wf
// 100, axial-load ratio above 0.5 (eps_fe = 0.8 x 0.006 = 0.0048), rho_v 1.6 %.
//   Lx = 3.1416 x (600 - 70 + 10) + 3.6 x 530 = 1696 + 1908 = 3604 mm;
//   Acor = 0.7854 x 530^2 = 220619; rho_v,e = 3604 x 100 x 3.1416/(4 x 220619
//   x 100) = 1.283 %; rho_v,f = 1.600 - 1.283 = 0.317 %
//   u = 3.1416 x 600 = 1885.0; Ac = 282744
//   sf = 0.167 x 1885.0 x 100 x 210000 x 0.0048/(282744 x 0.003168 x 270) - 100
//      = 31.2 mm
TEST(Type517, SpacingLineNamesTheMissingHoopRatio) {
  Session s;
  s.open(517).set(1029, "G1").set(1120, 0).set(1121, 600).set(1042, 35).choose(1035, 4).set(1086, 100);
  s.set(1089, 4).set(1119, 4).choose(1037, 2).choose(1040, 1).choose(1039, 1).set(1015, 0.167).set(1059, 100);
  s.set(1090, 25).set(1007, 1.6).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult517), {
      " ρv,f=ρv-ρv,e=  1.600%-  1.283%=  0.317%",
      " sf=Tf×u×Wf×Ef×εfe/(Ac×ρv,f×Fyv)-Wf=   31.2mm",
  });
}
