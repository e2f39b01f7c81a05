// Quantities printed into a line that subtracts forces some hundred times the
// value it leaves: a depth x, an eccentricity e, a ratio or a stress printed
// to 0.1 mm (0.0001, 0.01 MPa) moved the value by more than a reader allows
// (one unit of its last place or 0.5 %), so that the numbers a line printed
// did not give the value it printed. Each is now printed to the places the
// line needs (basis::places_in_line: half a unit of its last place moves the
// value by no more than a fifth of that allowance); the value is worked with
// all its decimals, as before. The members are those the property
// Properties.BookFormulaLinesGiveTheirValue found; each line's arithmetic is
// worked from its printed numbers below.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace {

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

struct Case {
  int code;
  const char* script;  // the member, after "open CODE" and "set 1029 P1"
  std::string line;    // the line of the book, whole
};

// 101, a seismic beam of 235 x 601 (C25 fc 11.9, HRB400), As0 1511, A's0
// 405, M 332.8 kN m: x = 145.856 mm.
//   As = (1.00 x 11.9 x 235 x 145.856 - 360 x 1511.0 + 360 x 405.0) / (0.9 x 360)
//      = (407888.3 - 543960 + 145800) / 324 = 9728.3 / 324 = 30.02 -> 30.0 mm2
//   x moves As by 11.9 x 235 / 324 = 8.63 mm2 a mm; 30.0 allows 0.15 (0.5 %),
//   a fifth 0.03: at 0.1 mm half a unit moves it 0.43 (the line printed 145.9,
//   its numbers gave 30.40), at 0.01 mm 0.043, at 0.001 mm 0.0043: three places.
// 110, symmetric side jacket (fcc 14.2475, sigma's 360, k 0.85): e = 611.75,
//   x = 144.058, sigma's0 = 315.47.
//   (1011000 x 611.75 - 14.2475 x 521 x 144.058 x (505 - 72.029)) / (0.85 x 360 x 462)
//   + (-315.47 x 1310 x 411 + 360 x 1310 x 51) / (0.85 x 360 x 462) = 68.53 -> 68.5 mm2
//   x moves it 14.2475 x 521 x (505 - 144.06) / 141372 = 18.95 mm2 a mm, e
//   1011000 / 141372 = 7.15: 68.5 allows 0.34, a fifth 0.069; e at 0.01
//   (0.036), x at 0.001 (0.0095).
// 111, one-sided jacket, the stresses by plane sections: x = 147.26,
//   sigma's0 = 147.28:
//   (794912 - 14.2475 x 564 x 147.26) / (0.85 x 360)
//   + (-147.28 x 1372 + 0.85 x 360 x 602 + 360 x 1296) / (0.85 x 360) = 197.04 -> 197.1 mm2
//   (x moves it 26.26 mm2 a mm: 197.1 allows 0.99, a fifth 0.20: two places.)
// 117, A's = (275700 - 14.665 x 431 x 76.532 - 183.96 x 1200.6 + 360 x 1200.6) / (0.9 x 360)
//   = 3324.2 / 324 = 10.26 -> 10.3 mm2 (x moves it 19.5 mm2 a mm: three places).
// 403, angles: (743710 x 761.28 - 14.30 x 382 x 136.15 x (503 - 68.075)) / (0.9 x 215 x 488)
//   + (-360 x 1481 x 459 + 360 x 1481 x 29) / (0.9 x 215 x 488) = 142.38 -> 142.4 mm2
// 405, bonded plate: (9.6 x 269 x 164.363 - 270 x 1547.4) / (1.000 x 215) = 30.944 -> 30.94 mm2
// 409: (584592 x 767.71 - 14.3 x 399 x 111.339 x (411 - 55.670) - 360 x 1663.2 x 369)
//   / (215 x 42) = 235.65 -> 235.7 mm2
// 416, a flange 1200 wide, x = 7.323 mm:
//   (14.3 x 1200 x 7.323 - 270 x 400.0 + 270 x 0.0) / (1.000 x 215) = 82.15 -> 82.17 (0.5 %: 0.41)
//   (x moves it 79.8 mm2 a mm: at 0.1 mm 4.0, far beyond; three places.)
// 512, fibre sheet on a column in tension:
//   (42990 x 6794.5 - 14.3 x 299 x 83.65 x (451 - 41.825) - 360 x 884 x 411) / (2300 x 40)
//   = 162.53 -> 162.5 mm2
// 520, the same flange under sheets: (14.3 x 1200 x 7.323 - 270 x (400 - 0)) / (1.0000 x 2300)
//   = 7.68 -> 7.7 mm2 (x moves it 7.46 mm2 a mm; 7.7 allows 0.1: at 0.1 mm its numbers
//   gave 7.51).
// 504, theta with rho = 0.00022716 (little tension steel):
//   1.6 + 0.4 (1 - 0.0012311 / 0.00022716) = 1.6 + 0.4 x (1 - 5.4195) = -0.168, then held
//   at 1.6 (GB50010-2010 7.2.5); rho moves theta by 0.4 rho' / rho^2 = 9543 a unit: at
//   four places (0.0002) its numbers gave -0.4.
// 120, circular column: M2max = N e2max = 2951470.0 x 0.421 = 1.2426e6 N mm -> 1.24 kN m
//   (e2max at 0.1 mm, "0.4", gave 1.18).
// 112, B = 1.00 x 14.665 x 488 x (507.93 - 502) = 7156.5 x 5.93 = 42438 -> 42470.9 (0.5 %:
//   212; e moves B by 7156.5 a mm: at 0.1 mm 358, at 0.01 mm 36 within a fifth, 42.5).
// 204, the existing column's quadratic: B = 1.00 x 9.6 x 303 x (ei - 0.5 x 632) with
//   ei = 313.521: 2908.8 x (-2.479) = -7211 -> -7210. (allowed 36: ei at 0.1 mm, "313.5",
//   gave -7272; at 0.001 mm within 1.5).
// 206, hn = (360 x 1441 - 360 x 214 - 7.2 x 274 x 216.96) / (274 x (14.3 - 7.2))
//   = 13698.4 / 1945.4 = 7.04 mm (xn moves hn by 7.2 / 7.1 = 1.01 a mm: 7.04 allows 0.035,
//   a fifth 0.007: three places; "217.0" gave 7.00).
// 302, dM = 326.24e6 - 360 x 1356.2 x (711 - 42.558) = -0.115e6 N mm -> -0.11 kN m
//   (y'0 moves it by 0.488 kN m a mm: at 0.1 mm "42.6" gave -0.09).
// 515, M = N e0 = 3206280 x 3.140 = 10067719 -> 10069087. (0.5 %: 50345; "3.1" gave
//   9.94e6), and the wrapped column's 3206 x 0.00573 = 18.37 kN m.
// 415, sigma_c = (320465 - 360 x 226.4) / (207 x 9.45 - 226.4) = 238961 / 1729.75 = 138.15 MPa
//   (x moves it by 138.15 x 207 / 1729.75 = 16.5 MPa a mm: "9.4" gave 138.98).
// 416, the existing beam's Mu0 = 1.00 x 14.3 x 1185 x 6.33 x (157 - 3.165) = 16.50 -> 16.51 kN m
//   (x moves it 2.55 kN m a mm: 16.51 allows 0.083, a fifth 0.017; "6.3" gave 16.42).
const Case kCases[] = {
    {101,
     "set 1059 235\nset 1086 515\nset 1089 601\nset 1119 0\nset 1090 0\nset 1057 38\nset 1042 43\nset 1007 405\n"
     "set 1015 1511\nset 1017 0\nchoose 1035 13\nchoose 1036 4\nchoose 1037 4\nchoose 1040 3\ncheck 1060 1\n"
     "set 1019 332.8\n",
     R"(\indent$=\frac{1.00\times11.9\times 235\times  145.856-360.\times   1511.0+360.\times    405.0}{0.9\times360.}=     30.0mm^2$\\[9pt])"},
    {110,
     "set 1086 382\nset 1089 437\nset 1119 521\nset 1090 548\nset 1057 94\nset 1059 43\nset 1042 4133\n"
     "choose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1310\ncheck 1060 1\nchoose 1040 3\n"
     "set 1017 1263.75\nset 1019 353.85\nset 1021 353.85\n",
     R"($=\frac{   1011000.\times  611.75-1.00\times14.2475\times 521\times  144.058\times( 505-0.5\times  144.058)}{0.85\times 360.0\times( 505- 43)}$\\[9pt])"},
    {111,
     "set 1086 426\nset 1089 387\nset 1119 564\nset 1090 578\nset 1057 143\nset 1059 40\nset 1042 4086\n"
     "choose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1296\nset 1015 1372\ncheck 1060 1\n"
     "choose 1040 3\nset 1023 602\nset 1017 993.64\nset 1019 496.82\nset 1021 248.41\n",
     R"($+\frac{-( 147.28)\times 1372.0+0.85\times 360.0\times  602.0+( 360.0)\times 1296.0}{0.85\times 360.0}=   197.1mm^2$\\[9pt])"},
    {117,
     "choose 1035 14\nchoose 1039 4\nchoose 1036 2\nchoose 1037 2\ncheck 1060 0\nchoose 1040 3\nset 1089 431\n"
     "set 1119 519\nset 1042 38\nset 1057 579\nset 1059 69\nset 1017 275.7\nset 1019 213.6\nset 1021 185.4\n"
     "set 1007 1200.6\nset 1086 4263\n",
     R"($=\frac{     275700.-1.00\times14.665\times 431\times   76.532-  183.96\times   1200.6+  360.0\times   1200.6}{0.9\times360.}$\\[9pt])"},
    {403,
     "choose 1035 18\nchoose 1036 4\ncheck 1060 0\nchoose 1040 3\nchoose 1037 1\nset 1086 382\nset 1089 518\n"
     "set 1057 44\nset 1059 15\nset 1042 2780\nset 1007 1481.0\nset 1015 743.71\nset 1017 369.83\nset 1019 313.31\n",
     R"($=\frac{    743710.\times  761.28-1.00\times14.30\times 382\times 136.15\times( 503- 136.15/2)}{0.9\times215.\times( 503- 15)}$\\[9pt])"},
    {405,
     "choose 1035 12\nchoose 1036 2\nchoose 1037 1\ncheck 1060 0\nchoose 1040 3\nset 1089 269\nset 1119 606\n"
     "set 1042 43\nset 1059 0\nset 1090 0\nset 1057 0\nset 1007 1547.4\nset 1015 0.0\nset 1017 0.00\n"
     "set 1019 204.37\nset 1021 0.0\nset 1086 0\n",
     R"(\indent$=\frac{1.00\times 9.6\times 269\times  164.363-270.\times 1547.4+270.\times    0.0+215.\times    0.0}{  1.000\times215.}$\\[9pt])"},
    {409,
     "choose 1035 18\nchoose 1036 4\ncheck 1060 1\nchoose 1040 3\nchoose 1037 1\nset 1086 399\nset 1089 453\n"
     "set 1057 42\nset 1042 3073\nset 1007 1663.2\nset 1015 730.74\nset 1017 411.56\nset 1019 272.15\n",
     R"($=\frac{     584592.\times  767.71-1.000\times14.3\times 399\times  111.339\times(  411.0-  111.339/2)- 360.\times 1663.2\times(  411.0- 42)}{   215.\times 42}$\\[9pt])"},
    {416,
     "choose 1035 18\nchoose 1036 2\nchoose 1037 1\nset 1089 1200\nset 1119 180\nset 1042 20\nset 1059 25\n"
     "set 1090 25\nset 1057 0\nset 1120 8\nset 1007 400.0\nset 1015 0.0\nset 1017 0.00\nset 1019 20.00\n",
     R"(\indent$=\frac{1.00\times14.3\times1200\times    7.323-270.\times  400.0+270.\times    0.0}{  1.000\times215.}$\\[9pt])"},
    {512,
     "set 1086 299\nset 1089 491\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 3746\nset 1007 959\n"
     "set 1019 884\nchoose 1051 1\ncheck 1103 0\nset 1015 42.99\nset 1017 300.93\n",
     R"(\indent$=\frac{    42990.\times 6794.5-1.00\times 14.3\times 299\times   83.65\times(  451.0-   83.65/2)-360.\times  884.0\times(  451.0- 40)}{  2300.\times 40}$\\[9pt])"},
    {520,
     "choose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 1\nset 1089 1200\nset 1119 180\nset 1042 20\n"
     "set 1059 25\nset 1090 25\nset 1057 0\nset 1120 8\nset 1007 400.0\nset 1015 0.0\nset 1017 0.00\n"
     "set 1019 20.00\nset 1121 1\n",
     R"(\indent$=\frac{1.00\times14.3\times1200\times   7.323-270.\times(  400.0-    0.0)}{ 1.0000\times 2300.}=     7.7mm^2$\\[9pt])"},
    {504,
     "choose 1035 6\nchoose 1036 3\nchoose 1037 3\nset 1059 88\nset 1089 1289\nset 1086 4860\nset 1019 0.0\n"
     "set 1090 8314\nset 1023 124.5\nset 1057 8712\nset 1042 317\nset 1015 19.43\nset 1017 105.3\nset 1007 0.16\n"
     "set 1043 5.05\nset 1021 0.098\nset 1119 4765\n",
     R"($\theta=1.6+0.4(1-\frac{\rho^,}{\rho})=1.6+0.4(1-\frac{0.0012311}{0.00022716})=-.168$\\[9pt])"},
    {120,
     "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 592\n"
     "set 1057 40\nset 1059 2947\nset 1015 2951.47\nset 1019 599.61\nset 1021 399.98\nset 1017 2020.2\n"
     "set 1086 805\nset 1089 45\n",
     R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2951470.0\times      0.4209=     1.24kN\bullet m$\\[9pt])"},
    {112,
     "set 1086 364\nset 1089 379\nset 1119 488\nset 1090 545\nset 1057 92\nset 1059 43\nset 1042 3989\n"
     "choose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1366\nset 1015 1285\nset 1023 1111\n"
     "set 1043 2318.5\nset 1017 200\nset 1019 1\n",
     R"($B=\alpha_1f_{cc}b(e-h_0)=1.00\times14.665\times 488\times(    507.93- 502)=      42470.9$\\[9pt])"},
    {204,
     "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nset 1086 303\nset 1089 632\nset 1057 2970\nset 1042 38\n"
     "set 1017 1312.8\nset 1019 1245.5\nset 1015 1015.2\nset 1021 296.9\nset 1023 207.9\n",
     R"($B=1.00\times 9.6\times 303\times( 313.521-0.5\times 632)=    -7210.$\\[9pt])"},
    {206,
     "set 1086 274\nset 1119 524\nset 1042 42\nset 1057 40\nchoose 1035 7\nchoose 1036 4\nchoose 1037 3\n"
     "set 1007 1441\nset 1015 214\nset 1019 200.48\n",
     R"(\indent$=\frac{360.\times  1441.0-360.\times   214.0-1.00\times 7.2\times 274\times       216.96}{1.00\times 274\times(14.3- 7.2)}=        7.04mm$\\[9pt])"},
    {302,
     "choose 1035 14\nchoose 1036 4\nchoose 1037 5\nset 1119 218\nset 1123 751\nset 1042 40\nset 1059 401\n"
     "set 1125 100\nset 1057 0\nset 1007 1356.2\nset 1015 0.0\nset 1019 326.24\nset 1021 0.82\nset 1089 53\n",
     R"(\indent$=      326.24\times10^6-360.\times 1356.2\times( 711-   42.558)=       -0.11kN\bullet m$\\[9pt])"},
    {515,
     "choose 1035 14\nchoose 1036 4\nchoose 1040 2\ncheck 1060 0\nchoose 1037 1\nchoose 1039 1\nset 1042 416\n"
     "set 1057 475\nset 1059 37\nset 1086 2763\nset 1007 3206.28\nset 1017 1014.5\nset 1089 50\nset 1019 0.325\n",
     R"($M_{u1}=Ne_0=    3206280.\times   3.140=       10069087.=       10.07kN\bullet m$\\[9pt])"},
    {515,
     "choose 1035 14\nchoose 1036 4\nchoose 1040 2\ncheck 1060 0\nchoose 1037 1\nchoose 1039 1\nset 1042 416\n"
     "set 1057 475\nset 1059 37\nset 1086 2763\nset 1007 3206.28\nset 1017 1014.5\nset 1089 50\nset 1019 0.325\n",
     R"($M_u=Ne_0=       3206.\times  0.00573=       18.37kN\bullet m$\\[9pt])"},
    {416,
     "choose 1035 18\nchoose 1036 2\nchoose 1037 1\nset 1089 1185\nset 1119 177\nset 1042 20\nset 1059 24\n"
     "set 1090 25\nset 1057 0\nset 1120 8\nset 1007 397.4\nset 1015 0.0\nset 1017 0.00\nset 1019 20.13\n",
     R"(\indent$=1.00\times14.3\times1185\times     6.33\times( 157-     6.33/2)+270.\times     0.0\times( 157-  0)=       16.51kN\bullet m$\\[9pt])"},
    {415,
     "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nchoose 1039 3\nchoose 1052 7\ncheck 1060 1\nset 1120 207\n"
     "set 1121 395\nset 1042 42\nset 1059 2\nset 1007 882.8\nset 1015 226.4\nset 1086 649\nset 1057 74\n"
     "set 1127 6\nset 1089 236\nset 1119 90\nset 1090 242\nset 1123 17\nset 1122 9\nset 1125 2\nset 1091 614\n",
     R"($\sigma_c=\frac{P_c-f^,_yA^,_s}{bx-A^,_s}=\frac{  320465.- 360.\times  226.4}{ 207\times    9.45-  226.4}= 138.15MPa$\\[9pt])"},
};

TEST(PrintedPlaces, AQuantityInADifferenceIsPrintedToThePlacesTheLineNeeds) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r =
        s.run_script("open " + std::to_string(c.code) + "\nset 1029 P1\n" + c.script + "press 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.book("P1", c.code), {c.line});
  }
}

}  // namespace
