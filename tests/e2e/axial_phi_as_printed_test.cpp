// The axial designs that solve N / (0.9 phi) less forces of its own size
// (108: new bars of a jacket, GB50367-2013 5.3.1; 201: the replaced band,
// 202: the band's strength, 6.3.1) work phi as their lines print it: to four
// places, the places beyond dropped (basis::phi_as_printed), so the numbers
// a line prints give the value it prints, and the design never asks less than
// the table's phi would. Each case is worked by hand below; the lines are
// read from the result file and the book.
//
// 201, 350 x 450 of C20 (fc0 9.6), A's0 1256 HRB335 (300), l0 3600, C30
// (14.3) propped (alpha_c 1.0), N 1700:
//   l0/b = 3600/350 = 10.2857, phi = 0.98 - 0.015 x 0.2857 = 0.975714,
//   worked as 0.9757; Nu0 = 0.9 x 0.975714 x (9.6 x 157500 + 300 x 1256)
//   = 1658.64 kN < N;
//   Nd = 1.7e6 / (0.9 x 0.9757) = 1935932; Azh = (1935932 - 376800 -
//   1512000) / 4.7 = 47132 / 4.7 = 10028.1 mm2.
//   (With phi unrounded the band is 10022.1: the design asks 6 mm2 more, on
//   the safe side; printed "0.976" the line's numbers gave 9901.5 against the
//   10022 it printed, 1.2 % off.)
// 202, the same column with a band t 60, not given a grade: Azh = 2 x 60 x
// (800 - 120) = 81600, Ac0 = 230 x 330 = 75900;
//   fc = (1935932 - 9.6 x 75900 - 300 x 1256) / (1.0 x 81600) = 830492 /
//   81600 = 10.18 MPa.
// 108, the circle D0 400 jacketed to D 500 (C20 in C30, HRB400), N 3500,
// l0 4000: l0/D = 8, phi = 1 - 0.013333 = 0.986667, worked as 0.9866;
//   Nd = 3.5e6 / (0.9 x 0.9866) = 3941708, A's = (3941708 - 9.6 x 125664 -
//   300 x 1256 - 0.8 x 14.3 x 70686) / (0.8 x 360) = 1549886 / 288 =
//   5381.5 (above 3 % of all the bars, then net: 5647.8).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/axial_column_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::axial;

TEST(AxialPhiAsPrinted, TheDesignLinesWorkPhiAsPrinted) {
  const struct {
    int code;
    const char* member;
    const char* result_file;
    Column x;
    std::vector<std::string> result, book;
  } cases[] = {
      {201,
       "Z3",
       "置换法轴压柱求Ac.OUT",
       {350, 450, 500, 600, 3600, 20, 30, 335, 1, 1256, 1700},
       {" L0/b=  10.29; φ= 0.9757",
        " =[    1700000./(0.9×0.9757)-300.×      1256.0- 9.6× 157500.]/(1.0×14.3- 9.6)",
        " =[   1935932.-    376800.-   1512000.]/ 4.70=       10028.1mm^2"},
       {R"(长细比$l_0/b=   3600/ 350=   10.29,\ \varphi=0.9757$\\[9pt])",
        R"(\indent$=\frac{\frac{    1700000.}{0.9\times0.9757}-300.\times      1256.0- 9.6\times 157500.}{1.0\times14.3- 9.6}$\\[9pt])",
        R"(\indent$=\frac{      1935932.-    376800.-   1512000.}{ 4.70}=        10028.mm^2$\\[9pt])"}},
      {202,
       "Z3",
       "置换法轴压柱求CS.OUT",
       {350, 450, 60, 600, 3600, 20, 30, 335, 1, 1256, 1700},
       {" L0/b=  10.29; φ= 0.9757", " Fc=[N/(0.9φ)-Fc0×Ac0-Fy0×As0]/(αc×Azh)=    10.18MPa"},
       {R"(\indent$=\frac{\frac{    1700000.}{0.9\times0.9757}- 9.6\times   75900.-300.\times      1256.0}{1.0\times   81600.}=    10.18MPa$\\[9pt])"}},
      {108,
       "Z1",
       "增截面轴压柱设计.OUT",
       {0, 400, 0, 500, 4000, 20, 30, 335, 400, 1256, 3500},
       {" D=  500., L0/D=   8.00; φ= 0.9866",
        " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   5381.5mm^2"},
       {R"(长细比$l_0/d=   4000/  500.=    8.00,\ \varphi=0.9866$\\[9pt])",
        R"(\indent$=\frac{\frac{    3500000.}{0.9\times0.9866}- 9.6\times 125664.-300.\times      1256.0-0.8\times14.3\times  70686.}{0.8\times360.}$\\[9pt])"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    enter(s, c.code, c.member, c.x);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(c.result_file), c.result);
    expect_in_order(s.book(c.member, c.code), c.book);
    auto tex = s.typeset(c.member, c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
