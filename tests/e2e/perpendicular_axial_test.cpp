// Every eccentric compression type checks the column as an axial member
// across its bending plane as well (GB50010-2010 6.2.17, last paragraph),
// N <= 0.9 phi (fc A + f'y A's) with phi of table 6.2.15 by l0/b, the
// strengthening counted by its own clause for an axial member: the angles
// of an outer-bonded steel frame by GB50367-2013 (8.2.1) (403, 404), the
// strut's angles by (7.4.1) (306, 307), a plate or a fibre sheet on the
// tension face not at all (409, 510, 511). A design takes what that plane
// asks where it governs (or says the method cannot strengthen the column);
// a check says the member does not hold, or takes the smaller capacity. One table of members, each worked by hand; every
// book is typeset. (110-112 and 116/117, the jacketed columns, have their
// own tests of the same check.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;
  const char* result_file;
  const char* script;
  std::vector<std::string> result;
  std::string status;
  std::vector<std::string> book;
};

class AcrossTheBendingPlane : public ::testing::TestWithParam<Case> {};

// Column 300 x 600, a 40, C30 (fc 14.3), HRB400 As0 = A's0 = 1520
// (f'y0 360), lc 7200: l0/b = 24, phi 0.65; h/b = 2 > 1.5: psi_sc 1.0.
const char* const k403Governs =
    "open 403\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nset 1007 1520\nset 1015 2600\nset 1017 160\nset 1019 160\nset 1059 15\n"
    "radio 1112\nchoose 1040 3\npress 1113\n";
// The column of 403's own tests: 400 x 500, lc 3000 (l0/b 7.5, phi 1.0;
// 500 <= 600 and 1.25 <= 1.5: psi_sc 1.1), N 800, Mm 400, Mn 300.
const char* const k403Holds =
    "open 403\nset 1029 Z1\nset 1086 400\nset 1089 500\nset 1057 40\nset 1042 3000\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nset 1007 1520\nset 1015 800\nset 1017 400\nset 1019 300\nset 1059 15\n"
    "radio 1112\nchoose 1040 3\npress 1113\n";
const char* const k404 =
    "open 404\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nchoose 1039 21\nset 1007 1520\nset 1015 2600\nset 1017 30\nset 1019 1\n"
    "choose 1040 3\npress 1113\n";
// 300 x 600, As0 = A's0 = 400, lc 12600: l0/b = 42, phi 0.29.
const char* const k409 =
    "open 409\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nset 1007 400\nset 1015 800\nset 1017 150\nset 1019 150\nchoose 1040 3\n"
    "press 1113\n";
const char* const k510 =
    "open 510\nset 1029 Z510\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\nchoose 1035 14\n"
    "choose 1036 4\nchoose 1051 1\nchoose 1040 3\nset 1007 400\nset 1015 800\nset 1017 150\nset 1019 150\n"
    "press 1113\n";
// lc 15000: l0/b = 50, phi 0.19; e0 450, Af 300.
const char* const k511 =
    "open 511\nset 1029 Z511\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 15000\nchoose 1035 14\n"
    "choose 1036 4\nchoose 1051 1\nchoose 1040 3\nset 1007 400\nset 1015 450\nset 1017 300\nset 1019 1\n"
    "press 1113\n";
// 300 x 600, C30, HRB335 (f'y0 300) As0 = A's0 = 1520, L63x6 strut (A'p
// 1458, Q235 215), l0 10800: l0/b = 36, phi 0.40.
const char* const k306 =
    "open 306\nset 1029 Z306\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 10800\nset 1119 60\n"
    "choose 1035 14\nchoose 1036 3\nchoose 1037 1\nchoose 1039 12\nset 1007 1520\nset 1015 1500\n"
    "set 1017 100\nset 1019 100\nradio 1110\npress 1113\n";

// The same members under moments the existing column carries in its
// bending plane (403: Mm = Mn = 140 <= Mu0 150.48; 409, 510: 60 <= 94.35).
const char* const k403Existing =
    "open 403\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nset 1007 1520\nset 1015 2600\nset 1017 140\nset 1019 140\nset 1059 15\n"
    "radio 1112\nchoose 1040 3\npress 1113\n";
const char* const k409Existing =
    "open 409\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nset 1007 400\nset 1015 800\nset 1017 60\nset 1019 60\nchoose 1040 3\n"
    "press 1113\n";
const char* const k510Existing =
    "open 510\nset 1029 Z510\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\nchoose 1035 14\n"
    "choose 1036 4\nchoose 1051 1\nchoose 1040 3\nset 1007 400\nset 1015 800\nset 1017 60\nset 1019 60\n"
    "press 1113\n";

// 300 x 600, a 40, C20 (fc0 9.6) with HRB400 As = A's = 1256, the band
// replaced by C50 (fc 23.1; alpha_c 0.8: 18.48), lc 10800: l0/b = 36, phi 0.40.
const char* const k204 =
    "open 204\nset 1029 P9\nset 1086 300\nset 1089 600\nset 1057 10800\nset 1042 40\nchoose 1035 12\n"
    "choose 1036 2\nset 1017 1256\nset 1019 1256\nset 1015 1200\nset 1021 300\nset 1023 300\nchoose 1037 7\n"
    "press 1113\n";
// The same column of C30 (fc0 14.3) replaced by C35 (fc 16.7; alpha_c
// 0.8: 13.36 < 14.3), N 1260, Mm = Mn = 260.
const char* const k204TooWeak =
    "open 204\nset 1029 P9\nset 1086 300\nset 1089 600\nset 1057 10800\nset 1042 40\nchoose 1035 18\n"
    "choose 1036 2\nset 1017 1256\nset 1019 1256\nset 1015 1260\nset 1021 260\nset 1023 260\nchoose 1037 4\n"
    "press 1113\n";
const char* const k205 =
    "open 205\nset 1029 Q9\nset 1086 300\nset 1089 600\nset 1057 10800\nset 1042 40\nchoose 1035 12\n"
    "choose 1036 2\nset 1017 1256\nset 1019 1256\nset 1015 250\nset 1021 1\nchoose 1037 7\nset 1059 200\n"
    "press 1123\n";
// 205 of 250 x 1000, a 40, C20 (fc0 9.6) with HRB400 As = A's = 4000, the
// band hn 200 replaced by C50 (alpha_c fc = 0.8 x 23.1), lc 7500 (l0/b 30,
// phi 0.52), e0 1500.
const char* const k205Net =
    "open 205\nset 1029 Q8\nset 1086 250\nset 1089 1000\nset 1057 7500\nset 1042 40\nchoose 1035 12\n"
    "choose 1036 2\nset 1017 4000\nset 1019 4000\nset 1015 1500\nset 1021 1\nchoose 1037 7\nset 1059 200\n"
    "press 1123\n";

}  // namespace

// Hand values (N, mm):
// 403, N 2600, Mm = Mn = 160: the bending plane asks A'a = 743.7 a face
// (small eccentricity). Across it: 0.9 x 0.65 x (1.0 x 14.3 x 180000
//   + 360 x 3040 + 0.9 x 215 x 1487.4) = 0.585 x 3956212 = 2314.38 kN < 2600;
//   the angles that carry N: (2600000 / 0.585 - 2574000 - 1094400)
//   / (0.9 x 215) = 776044 / 193.5 = 4010.6 in all, 2005.3 a face, which
//   the design takes; in a thicker band (f 205) 2005.3 x 215 / 205 = 2103.1.
//   The bending plane's 743.7 is then not given as an answer
//   ("所需角钢截面积Aa=A"a=" of the result file).
// 403, the column of its own tests (A'a = 463.14 a face): 0.9 x 1.0 x
//   (1.1 x 14.3 x 200000 + 360 x 3040 + 0.9 x 215 x 926.28) = 0.9 x 4419635
//   = 3977.67 kN >= 800: nothing added.
// 404, the 403 column of the first row with L75x6 at each corner (A1 880,
//   Aa = A'a = 1760), N 2600, e0 30: N e = 944.86 <= Mu = 1175.15 kN m in
//   the bending plane; across it 0.585 x (2574000 + 1094400 + 193.5 x 3520)
//   = 0.585 x 4349520 = 2544.47 kN < 2600: the angles do not hold (the
//   plane asks 4010.6 mm2 of angles in all, as the design), said before
//   the bending plane's verdict, which is then not written: "所选角钢满足"
//   only of angles that hold in both planes (the summary keeps N e <= Mu).
// 409 and 510, N 800 (Mm = Mn = 150): the layer on the tension face adds
//   nothing; 0.9 x 0.29 x (14.3 x 180000 + 360 x 800) = 0.261 x 2862000
//   = 746.98 kN < 800: the method cannot strengthen this column, and says
//   so once the depth is found (x 223.7 and 281.5, large eccentricities:
//   the two types take the second-order effect each by its clause) before any
//   area is sized: no plate or sheet area (742.4, 177.3 in the bending
//   plane alone) and no detailing layer is printed.
// 511: Nu = 14.3 x 300 x 278.3 - 2300 x 300 = 504.1 kN in the bending plane;
//   across it 0.9 x 0.19 x 2862000 = 489.40 kN governs (its concrete fc,
//   f_c, as 511's own lines name it).
// 306, N 1500, Mm = Mn = 100: the bars suffice in the bending plane
//   (N01 = 1500000 - 0.9 x 215 x 1458 = 1217877, As < 0); across it
//   0.9 x 0.40 x (14.3 x 180000 + 300 x 3040 + 0.9 x 215 x 1458)
//   = 0.36 x 3768123 = 1356.52 kN < 1500; the strut that carries N:
//   (1500000 / 0.36 - 2574000 - 912000) / 193.5 = 3517.7 mm2.
// No "不必加固" where the existing column does not carry N across the
// plane, though it carries M in it:
// 403, Mm = Mn = 140 <= Mu0 = 150.48: the existing column alone,
//   0.585 x (14.3 x 180000 + 360 x 3040) = 0.585 x 3668400 = 2146.01 kN
//   < 2600: the angles are designed (474.2 a face in the bending plane),
//   and the plane across takes 4010.6 / 2 = 2005.3 a face, as above.
// 409 and 510, Mm = Mn = 60 <= Mum0 = 94.35: 746.98 kN < 800, and a layer
//   on the tension face cannot add to it.
// Replaced concrete, GB50367-2013 (6.2.1), 0.9 phi (fc0 Ac0 + alpha_c fc
//   Azh + f'y0 A's0) with 0.36 x (... + 360 x 2512):
// 204, N 1200, Mm = Mn = 300: the bending plane asks hn = 179.52 (Nu
//   1244.09 kN); across it Azh = 300 x 179.523 = 53857: 0.36 x (9.6 x
//   126143 + 18.48 x 53857 + 904320) = 1119.80 kN < 1200; the band that carries N:
//   (1200000 / 0.36 - 9.6 x 180000 - 904320) / (18.48 - 9.6) = 701013 / 8.88
//   = 78942.9 mm2, hn = 263.14 mm, which the design takes; the bending
//   plane's depth (179.52) is then not given as an answer ("置换深度hn=x=").
// 204 of C30 replaced by C35, N 1260, Mm = Mn = 260: x = (-107.2 + 622.0) / 2
//   = 257.43, Nu = 16.7 x 300 x 257.43 = 1289.7 kN >= 1260 in the bending
//   plane; across it Azh = 300 x 257.43 = 77230: 0.36 x (14.3 x 102770 + 0.8
//   x 16.7 x 77230 + 904320) = 0.36 x 3405724 = 1226.06 kN < 1260, and
//   replaced concrete at alpha_c fc = 13.36 below fc0 = 14.3 adds nothing:
//   no depth carries N, the grade is too low, and no depth is given.
// 205, e0 250, hn 200: Nu = 1244.09 kN in the bending plane; across it
//   0.36 x (9.6 x 120000 + 18.48 x 60000 + 904320) = 1139.44 kN governs.
// 205 of 250 x 1000 with As0 = 8000 in all, hn 200: the ratio is of all the
//   bars to the whole section, Ac0 + Azh = 200000 + 50000 = 250000 (the
//   book's A): 8000/250000 = 3.20 % > 3 %, the existing concrete net of
//   them: 0.9 x 0.52 x [9.6 x (200000 - 8000) + 0.8 x 23.1 x 50000 + 360 x
//   8000] = 0.468 x (1843200 + 924000 + 2880000) = 2642.89 kN, above the
//   bending plane's 1130.52 kN.
TEST_P(AcrossTheBendingPlane, IsCheckedByTheStrengtheningsOwnClause) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  // (C20 with HRB400 draws the advice box only; nothing is refused)
  for (const auto& box : r.boxes) EXPECT_EQ(box.message, "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！") << r.trace;
  expect_in_order(s.file(c.result_file), c.result);
  EXPECT_EQ(r.statuses().back(), c.status);
  expect_in_order(s.book(c.member, c.code), c.book);
  // Where the method cannot strengthen the column, no line above the
  // verdict gives an area of the layer as if it held; where the member does
  // not hold, no line says it does.
  const std::string file = s.file(c.result_file), book = s.book(c.member, c.code);
  if (c.status.find("不能用此法加固") != std::string::npos) {
    for (const char* area : {"Asp=", "Af=", "按构造粘贴"}) EXPECT_EQ(file.find(area), std::string::npos) << area;
    for (const char* area : {"A_{sp}=", "A_f=", "按构造粘贴"}) EXPECT_EQ(book.find(area), std::string::npos) << area;
  }
  if (c.status.find("垂直于弯矩作用平面控制") != std::string::npos ||
      c.status.find("置换混凝土强度不足") != std::string::npos) {
    EXPECT_EQ(file.find("所需角钢截面积Aa=A\"a="), std::string::npos);
    EXPECT_EQ(file.find("置换深度hn=x="), std::string::npos);
    EXPECT_EQ(book.find("置换深度$h_n=x="), std::string::npos);
  }
  if (c.status.find("不满足") != std::string::npos) {
    const std::string holds = "满足承载力要求", refused = "不满足承载力要求";
    for (const std::string* text : {&file, &book})
      for (auto p = text->find(holds); p != std::string::npos; p = text->find(holds, p + 1))
        EXPECT_EQ(text->compare(p - (refused.size() - holds.size()), refused.size(), refused), 0)
            << text->substr(p < 60 ? 0 : p - 60, 120);
  }
  auto tex = s.typeset(c.member, c.code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(
    EccentricColumns, AcrossTheBendingPlane,
    ::testing::Values(
        Case{"AnglesDesign403Governs", 403, "Z1", "粘钢板偏压柱设计.OUT", k403Governs,
             {" 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa,tot]=     2314.38kN",
              " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,req=    4010.6mm^2",
              " 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积 2103.1mm^2",
              " 垂直于弯矩作用平面控制, 取Aa=A\"a=      2005.3mm^2"},
             "小偏心受压, 需角钢Aa=A\"a=2005.3mm^2(垂直于弯矩作用平面控制)",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(8.2.1))：\\[9pt])",
              R"($l_0/b= 24.00,\ \varphi=0.6500,\ N_{u\perp}=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+\alpha_af^,_aA^,_{a,tot}]$\\[9pt])",
              R"(\indent$=0.9\times0.6500[1.00\times14.3\times  180000.+360.\times   3040.0+0.9\times215.\times   1487.4]$\\[9pt])",
              R"(\indent$=     2314.38kN$\\[9pt])",
              R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需角钢总面积$A^,_{a,req}=    4010.6mm^2$\\[9pt])",
              R"(垂直于弯矩作用平面控制,\ 取$A_a=A^,_a=      2005.3mm^2$\\[9pt])"}},
        Case{"AnglesDesign403Holds", 403, "Z1", "粘钢板偏压柱设计.OUT", k403Holds,
             {" 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa,tot]=     3977.67kN",
              " 大偏心受压, 所需角钢截面积Aa=A\"a=       463.1mm^2"},
             "大偏压, 需加角钢Aa=A\"a=463.1mm^2",
             {R"(\indent$=0.9\times1.0000[1.10\times14.3\times  200000.+360.\times   3040.0+0.9\times215.\times    926.3]$\\[9pt])"}},
        Case{"AnglesCheck404", 404, "Z1", "粘钢板偏压柱复核.OUT", k404,
             {" 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa,tot]=     2544.47kN",
              " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,req=    4010.6mm^2",
              " 垂直于弯矩作用平面Nu⊥<N, 所选角钢不满足承载力要求！"},
             "Ne=944.86<=1175.15,Nu⊥<N,所选角钢不满足！",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(8.2.1))：\\[9pt])"}},
        Case{"TensionFacePlate409", 409, "Z1", "大偏压柱粘钢设计.OUT", k409,
             {" x=h[1-√(1-2[N(e+a)-F\"y0×A\"s0(h-a\")+Fy0×As0×a]/(α1×Fc0×b×h^2))]=  223.7mm",
              " 垂直于弯矩作用平面: l0/b= 42.00; φ=0.2900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      746.98kN",
              " Nu⊥<N, 垂直于弯矩作用平面承载力不足, 不能用此法加固！"},
             "Nu⊥=746.98kN<N=800.00kN, 不能用此法加固！",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50010-2010式(6.2.15))：\\[9pt])",
              R"($l_0/b= 42.00,\ \varphi=0.2900,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}]$\\[9pt])",
              R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])"}},
        Case{"TensionFaceSheet510", 510, "Z510", "粘纤维大偏压设计.OUT", k510,
             {" x= 281.5 mm; ξ=0.503",
              " 垂直于弯矩作用平面: l0/b= 42.00; φ=0.2900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      746.98kN",
              " Nu⊥<N, 垂直于弯矩作用平面承载力不足, 不能用此法加固！"},
             "Nu⊥=746.98kN<N=800.00kN, 不能用此法加固！",
             {R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])"}},
        Case{"TensionFaceSheetCheck511", 511, "Z511", "粘纤维大偏压复核.OUT", k511,
             {" 垂直于弯矩作用平面: l0/b= 50.00; φ=0.1900; Nu⊥=0.9φ[fc×Ac0+Fy0×As0]=      489.40kN",
              " Nu⊥<Nu, 取Nu=Nu⊥=      489.40kN"},
             "x=278.3mm,大偏压, Nu=  489.4kN",
             {R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=      489.40kN$\\[9pt])"}},
        Case{"StrutCheck306", 306, "Z306", "型钢PS偏压柱复核.OUT", k306,
             {" 垂直于弯矩作用平面: l0/b= 36.00; φ=0.4000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.9Fpy×Ap]=     1356.52kN",
              " Nu⊥<N, 垂直于弯矩作用平面需撑杆角钢总面积A\"p=    3517.7mm^2",
              " 垂直于弯矩作用平面Nu⊥<N, 不满足承载力要求！"},
             "加固后Nu⊥<N, 不满足要求！",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(7.4.1))：\\[9pt])",
              R"($l_0/b= 36.00,\ \varphi=0.4000,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+\beta_2f^,_{py}A^,_p]$\\[9pt])",
              R"(垂直于弯矩作用平面$N_{u\perp}<N$,\ 不满足承载力要求！\\[9pt])"}},
        Case{"AnglesDesign403ExistingCarriesMOnly", 403, "Z1", "粘钢板偏压柱设计.OUT", k403Existing,
             {" 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2146.01kN",
              " 原柱压弯承载力Mu0=      150.48kN·m≥M=      140.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！",
              " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,req=    4010.6mm^2",
              " 垂直于弯矩作用平面控制, 取Aa=A\"a=      2005.3mm^2"},
             "小偏心受压, 需角钢Aa=A\"a=2005.3mm^2(垂直于弯矩作用平面控制)",
             {R"(原柱压弯承载力$M_{u0}=      150.48kN\bullet m\geq M=      140.00kN\bullet m$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\)"}},
        Case{"TensionFacePlate409ExistingCarriesMOnly", 409, "Z1", "大偏压柱粘钢设计.OUT", k409Existing,
             {" 垂直于弯矩作用平面: l0/b= 42.00; φ=0.2900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      746.98kN",
              " 原柱压弯承载力Mum0=       94.35kN·m≥M=       60.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 不能用此法加固！"},
             "Mum0=94.35kN·m≥M=60.00, Nu⊥<N, 不能用此法加固！",
             {R"(原柱压弯承载力$M_{um0}=       94.35kN\bullet m\geq M=       60.00kN\bullet m$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 不能用此法加固！\\)"}},
        Case{"TensionFaceSheet510ExistingCarriesMOnly", 510, "Z510", "粘纤维大偏压设计.OUT", k510Existing,
             {" 垂直于弯矩作用平面: l0/b= 42.00; φ=0.2900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      746.98kN",
              " 原柱压弯承载力Mu0=       94.35kN·m≥M=       60.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 不能用此法加固！"},
             "Mu0=94.35kN·m≥M=       60.00kN·m, Nu⊥<N, 不能用此法加固！",
             {R"(原柱压弯承载力$M_{u0}=       94.35kN\bullet m\geq M=       60.00kN\bullet m$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 不能用此法加固！\\)"}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

INSTANTIATE_TEST_SUITE_P(
    ReplacedConcrete, AcrossTheBendingPlane,
    ::testing::Values(
        Case{"ReplacementDesign204Governs", 204, "P9", "置换法偏压柱设计.OUT", k204,
             {" 垂直于弯矩作用平面: l0/b= 36.00; φ=0.4000; Nu⊥=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=     1119.80kN",
              " Nu⊥<N, 垂直于弯矩作用平面需置换混凝土截面积Azh=   78942.9mm^2",
              " 垂直于弯矩作用平面控制, 取置换深度hn=Azh/b=   263.14mm"},
             "置换深度hn=263.1mm(垂直于弯矩作用平面控制)",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(6.2.1))：\\[9pt])",
              R"($l_0/b= 36.00,\ \varphi=0.4000,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+\alpha_cf_cA_{zh}+f^,_yA_{s,tot}]$\\[9pt])",
              R"(\indent$=0.9\times0.4000[ 9.6\times  126143.+0.8\times23.1\times   53857.+360.\times   2512.0]$\\[9pt])"}},
        Case{"ReplacementDesign204TooWeakAcross", 204, "P9", "置换法偏压柱设计.OUT", k204TooWeak,
             {" 垂直于弯矩作用平面: l0/b= 36.00; φ=0.4000; Nu⊥=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=     1226.06kN",
              " Nu⊥<N, 垂直于弯矩作用平面承载力不足, 置换混凝土强度等级偏低！"},
             "Nu⊥=1226.06kN<N=1260.00kN,置换混凝土强度不足！",
             {R"(\indent$=0.9\times0.4000[14.3\times  102770.+0.8\times16.7\times   77230.+360.\times   2512.0]$\\[9pt])",
              R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 置换混凝土强度等级偏低！\\[9pt])"}},
        Case{"ReplacementCheck205", 205, "Q9", "置换法偏压柱复核.out", k205,
             {" 加固后是大偏心受压,Xn= 179.5mm, Nu=     1244.09kN",
              " 垂直于弯矩作用平面: l0/b= 36.00; φ=0.4000; Nu⊥=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=     1139.44kN",
              " Nu⊥<Nu, 取Nu=Nu⊥=     1139.44kN"},
             "加固后是大偏心受压,Xn=179.5mm, Nu=1244.09kN, 取Nu=Nu⊥=1139.44kN",
             {R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=     1139.44kN$\\[9pt])"}},
        Case{"ReplacementCheck205NetOfBars", 205, "Q8", "置换法偏压柱复核.out", k205Net,
             {" 垂直于弯矩作用平面: l0/b= 30.00; φ=0.5200; Nu⊥=0.9φ[Fc0×(Ac0-As0)+αcFc×Azh+Fy0×As0]=     2642.89kN",
              " 全部纵筋配筋率ρ=As,tot/(Ac0+Azh)=8000.0/(200000+50000)=3.20% 大于 3%, 截面积扣除钢筋面积再算"},
             "加固后是大偏心受压,Xn=195.8mm, Nu=1130.52kN",
             {R"(全部纵筋配筋率$\rho=\frac{A_{s,tot}}{A_{c0}+A_{zh}}=\frac{8000.0}{200000+50000}=3.20\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
              R"(\indent$=0.9\times0.5200[ 9.6\times(  200000.-   8000.0)+0.8\times23.1\times   50000.+360.\times   8000.0]$\\[9pt])"}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

// 403, the column above at N 2300, Mm = Mn = 60: the existing column
// carries M in its bending plane (Mu0 209.35 kN m) but not N across it,
// 0.585 x (14.3 x 180000 + 360 x 3040) = 2146.01 kN < 2300, and the
// bending plane asks no angles (A'a <= 0). With psi_sc 1.0 and no angles
// the frame is the existing column: its capacity is worked and written
// once, and the angles across it are (2300000 / 0.585 - 2574000 -
// 1094400) / (0.9 x 215) = 263223.9 / 193.5 = 1360.3 in all, 680.2 a face,
// which the design takes. The bending plane's "按构造配置角钢" (by
// detailing) is not said where the plane across asks more.
TEST(AcrossTheBendingPlane, AnglesDesign403AskedNoneInItsPlaneTakesThePlaneAcross) {
  Session s;
  std::string script = k403Existing;
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"set 1015 2600", "set 1015 2300"},
                                 {"set 1017 140", "set 1017 60"}, {"set 1019 140", "set 1019 60"}})
    script.replace(script.find(from), from.size(), to);
  const Outcome r = s.run_script(script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string file = s.file("粘钢板偏压柱设计.OUT");
  expect_in_order(file, {
      " 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2146.01kN",
      " 原柱压弯承载力Mu0=      209.35kN·m≥M=       60.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！",
      " 小偏心受压, 计算所需角钢截面积Aa≤0, 由垂直于弯矩作用平面控制",
      " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,req=    1360.3mm^2",
      " 垂直于弯矩作用平面控制, 取Aa=A\"a=       680.2mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "小偏心受压, 需角钢Aa=A\"a=680.2mm^2(垂直于弯矩作用平面控制)");
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(file, "垂直于弯矩作用平面: l0/b="), 1) << file;
  EXPECT_EQ(file.find("按构造配置角钢"), std::string::npos) << file;
  const std::string book = s.book("Z1", 403);
  EXPECT_EQ(count(book, R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力)"), 1);
  EXPECT_EQ(book.find("按构造配置角钢"), std::string::npos);
  expect_in_order(book, {R"(计算所需角钢截面积$A_a\leq0$,\ 由垂直于弯矩作用平面控制\\[9pt])",
                         R"(垂直于弯矩作用平面控制,\ 取$A_a=A^,_a=       680.2mm^2$\\[9pt])"});
  auto tex = s.typeset("Z1", 403);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 403, the 400 x 500 column of its own tests (As0 = A's0 = 1520, C30,
// HRB400) with lc 6000, N 3300, Mm = Mn = 20: l0/b = 15, phi = 0.92 - 0.05
// x 1 / 2 = 0.895. The existing column carries M in its bending plane (Mu0
// 44.58 kN m) but not N across it: 0.9 x 0.895 x (14.3 x 200000 + 360 x
// 3040) = 0.8055 x 3954400 = 3185.27 kN < 3300; the design asks no angles
// in the bending plane (small eccentricity, A'a <= 0), so the frame is
// built by detailing, and a frame confines the concrete whatever its
// angles' calculated area (GB50367-2013 (8.2.1), h 500 <= 600 and h/b 1.25
// <= 1.5: psi_sc 1.1): 0.8055 x (1.1 x 2860000 + 1094400 + 0.9 x 215 x 0)
// = 0.8055 x 4240400 = 3415.64 kN >= 3300, and the answer is the frame by
// detailing.
TEST(AcrossTheBendingPlane, AnglesDesign403ByDetailingCountsTheFramesConfinement) {
  Session s;
  std::string script = k403Holds;
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"set 1042 3000", "set 1042 6000"},
                                 {"set 1015 800", "set 1015 3300"}, {"set 1017 400", "set 1017 20"},
                                 {"set 1019 300", "set 1019 20"}})
    script.replace(script.find(from), from.size(), to);
  const Outcome r = s.run_script(script);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板偏压柱设计.OUT"), {
      " 垂直于弯矩作用平面: l0/b= 15.00; φ=0.8950; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     3185.27kN",
      " 原柱压弯承载力Mu0=       44.58kN·m≥M=       20.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！",
      " 小偏心受压, 计算所需角钢截面积Aa≤0, 按构造配置角钢。",
      " 垂直于弯矩作用平面: l0/b= 15.00; φ=0.8950; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa,tot]=     3415.64kN",
  });
  EXPECT_EQ(r.statuses().back(), "小偏心受压, 计算所需角钢截面积Aa≤0, 按构造配置角钢。");
  expect_in_order(s.book("Z1", 403),
                  {R"(\indent$=0.9\times0.8950[1.10\times14.3\times  200000.+360.\times   3040.0+0.9\times215.\times      0.0]$\\[9pt])",
                   R"(\indent$=     3415.64kN$\\[9pt])"});
}

// phi as it is worked with: to four places, rounded down, in the result
// file and the book alike. 403, the column above 350 wide with lc 5000, N
// 2000: l0/b = 14.29, phi = 0.92 - 0.05 x 0.2857 / 2 = 0.912857, taken as
// 0.9128; 0.9 x 0.9128 x (14.3 x 210000 + 360 x 3040) = 0.82152 x 4097400
// = 3366.10 kN (3366.29 with phi unrounded), >= N: the existing column
// needs nothing.
TEST(AcrossTheBendingPlane, PhiIsPrintedToThePlacesItIsWorkedWith) {
  Session s;
  std::string script = k403Existing;
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"set 1086 300", "set 1086 350"},
                                 {"set 1042 7200", "set 1042 5000"}, {"set 1015 2600", "set 1015 2000"}})
    script.replace(script.find(from), from.size(), to);
  const Outcome r = s.run_script(script);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("粘钢板偏压柱设计.OUT"),
                  {" 垂直于弯矩作用平面: l0/b= 14.29; φ=0.9128; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     3366.10kN"});
  expect_in_order(s.book("Z1", 403),
                  {R"($l_0/b= 14.29,\ \varphi=0.9128,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}]$\\[9pt])",
                   R"(\indent$=0.9\times0.9128[14.3\times  210000.+360.\times   3040.0]$\\[9pt])",
                   R"(\indent$=     3366.10kN$\\[9pt])"});
  EXPECT_EQ(r.statuses().back(), "Mu0=363.44kN·m≥M=140.00kN·m,不必加固！");
}

// The other designs that say "不必加固" of an eccentric rectangular column
// ask the same across its bending plane before they say it.
// 805: 400 x 500 (a 40) C30 (fc 14.3), HRB400 As0 = A's0 = 1140, lc 8000,
// N 2550, Mm = Mn = 40: Mu0 = 87.14 kN m >= 40 in the bending plane (as
// RCENM works it), but
// across it l0/b = 20, phi 0.75: 0.675 x (14.3 x 200000 + 360 x 2280) =
// 0.675 x 3680800 = 2484.54 kN < 2550: the mesh is designed (the plane
// across asks it) instead of "不必加固".
// 418 (a square column in a square tube): 400 x 400 C30, HRB400 1964 in
// all, l0 10400, N 1700, Mm 20, Mn 15: Mu0 = 30.28 kN m >= 20 in the
// bending plane; across it l0/b = 26, phi 0.60: 0.54 x (14.3 x
// 160000 + 360 x 1964) = 0.54 x 2995040 = 1617.32 kN < 1700: the jacketed
// column is checked instead of "不必加固".
TEST(AcrossTheBendingPlane, HpflAndTubeColumnsShortAcrossAreStrengthened) {
  const struct {
    int code;
    const char* member;
    const char* file;
    const char* script;
    std::vector<std::string> result;
    std::string book;  // the verdict's line (one writer: each type's symbols and widths)
  } cases[] = {
      {805, "P1", "HPFL偏压杆件设计.OUT",
       "open 805\nset 1029 P1\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
       "choose 1037 4\nset 1089 30\nset 1007 1140\nset 1042 8000\nset 1015 2550\nset 1017 40\nset 1021 40\n"
       "set 1019 400\ncheck 1060 0\ncheck 1103 0\npress 1113\n",
       {" 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc×Ac0+Fy0×As0]=     2484.54kN",
        " 原柱压弯承载力Mu0=       87.14kN·m≥M=       40.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！"},
       R"(原柱压弯承载力$M_{u0}=  87.14kN\bullet m\geq M=       40.00kN\bullet m$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\)"},
      {418, "Z418", "钢套管偏压柱加固.OUT",
       "open 418\nset 1029 Z418\nset 1059 400\nset 1086 500\nset 1017 8\nset 1042 10400\nchoose 1051 2\n"
       "choose 1035 18\nchoose 1040 4\nchoose 1036 2\nchoose 1037 2\nset 1007 1964\nset 1015 1700\nset 1019 20\n"
       "set 1021 15\npress 1113\n",
       {" 垂直于弯矩作用平面: l0/b= 26.00; φ=0.6000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     1617.32kN",
        " 原柱压弯承载力Mu0=       30.28kN·m≥Mm=       20.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！"},
       R"(原柱压弯承载力$M_{u0}=       30.28kN\bullet m\geq M_m=       20.00kN\bullet m$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r = s.run_script(c.script);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string file = s.file(c.file);
    expect_in_order(file, c.result);
    EXPECT_EQ(file.find("不必加固"), std::string::npos) << file;
    expect_in_order(s.book(c.member, c.code), {c.book});
    auto tex = s.typeset(c.member, c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// A circular column is checked across its bending plane by the same rule,
// phi by l0/d (table 6.2.15's circular column) and the section
// 0.7854 D^2 the types take, before any of them says the existing column
// needs nothing. Each slender column below carries its small end moment
// in the bending plane; across it (N, mm):
// 120: D1 400 (a1 40), C20 (fc 9.6), HRB335 As 2000 (f'y 300), lc 9600:
//   l0/d = 24, phi = 0.56; A = 0.7854 x 400^2 = 125664 (bars 1.59 % <= 3 %);
//   Nu = 0.9 x 0.56 x (9.6 x 125664 + 300 x 2000) = 0.504 x 1806374.4
//   = 910.41 kN. N 1000 (Mm = Mn = 10) is more: the ring is designed; N 910
//   is carried: "不需要加固". Seismic at N 1100: n = 1100000 / (9.6 x
//   125664) = 0.912 >= 0.15, gamma_RE 0.80, 0.80 x 1100 = 880 <= 910.41:
//   carried. A short column governs too: 120's defaults D1 600, lc 3000
//   (l0/d = 5, phi 1.0), N 3000, Mm 15, Mn 0 carry Mm in the bending plane,
//   but 0.9 x (9.6 x 282744 + 300 x 2000) = 0.9 x 3314342 = 2982.91 kN
//   < 3000 across it.
// 120, the enlarged column checked across as a jacket (GB50367-2013
//   (5.3.1)), phi by lc/D2: D1 400 enlarged to D2 600 (C25, fc 11.9, HRB335
//   300), lc 9600, N 2600, Mm = Mn = 10: the ring's least bars 9 x 12 mm =
//   1017.9; l0/d = 16, phi = 0.81 - 0.04 x 0.5 = 0.79; A2 = 3.1416 x (600^2
//   - 400^2) / 4 = 157080; 0.711 x [9.6 x 125664 + 300 x 2000 + 0.8 (11.9 x
//   157080 + 300 x 1017.9)] = 0.711 x 3546072 = 2521.26 kN < 2600; the new
//   bars that carry N: (2600000 / 0.711 - 1806374.4 - 0.8 x 1869252) /
//   (0.8 x 300) = 355045.4 / 240 = 1479.4 mm2 in all.
// 418 (a round column in a round tube) and 514 (a fibre wrap): D 400 (a
//   40), C30 (fc 14.3), HRB400 As 2000 (f'y 360), l0 9600: l0/d = 24, phi
//   0.56; Nu = 0.504 x (14.3 x 125664 + 360 x 2000) = 0.504 x 2516995.2
//   = 1268.57 kN. N 1350 (Mm = Mn = 10): 418 checks the jacketed column,
//   514 the wrap (which its own slenderness limit l0/d <= 10.27 refuses);
//   N 1265 is carried: "不必加固", "不需要加固".
TEST(AcrossTheBendingPlane, CircularColumnsShortAcrossAreStrengthened) {
  const std::string c120 =
      "open 120\nset 1029 Y9\nset 1042 400\nset 1086 600\nset 1059 9600\nchoose 1036 3\nset 1017 2000\n"
      "set 1019 10\nset 1021 10\n";
  const std::string c418 =
      "open 418\nset 1029 Z9\nset 1059 400\nset 1086 500\nset 1017 8\nset 1042 9600\nchoose 1051 1\n"
      "choose 1035 18\nchoose 1040 4\nchoose 1036 2\nchoose 1037 2\nset 1007 2000\nset 1019 10\nset 1021 10\n";
  const std::string c514 =
      "open 514\nset 1029 Y9\nset 1042 400\nset 1057 40\nset 1059 9600\nchoose 1035 14\nchoose 1036 4\n"
      "set 1019 10\nset 1017 2000\nchoose 1037 1\nset 1007 0.334\nchoose 1039 1\n";
  const std::string across120 =
      " 垂直于弯矩作用平面: l0/d= 24.00; φ=0.5600; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      910.41kN";
  const std::string across =
      " 垂直于弯矩作用平面: l0/d= 24.00; φ=0.5600; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     1268.57kN";
  const struct {
    int code;
    const char* member;
    const char* file;
    std::string script;
    std::vector<std::string> result;
    std::string status;
    std::vector<std::string> book;
  } cases[] = {
      {120, "Y9", "偏压圆柱增大设计.OUT", c120 + "set 1015 1000\n",
       {across120, " M2max≥M, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！", " 2、加固计算："},
       "",
       {R"($l_0/d= 24.00,\ \varphi=0.5600,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}]$\\[9pt])",
        R"(\indent$=0.9\times0.5600[ 9.6\times  125664.+300.\times   2000.0]$\\[9pt])",
        R"(\indent$=      910.41kN$\\[9pt])",
        R"($M_{2max}\geq M$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\[9pt])"}},
      {120, "Y2", "偏压圆柱增大设计.OUT", "open 120\nset 1029 Y2\nchoose 1036 3\nset 1015 3000\nset 1019 15\nset 1021 0\n",
       {" 垂直于弯矩作用平面: l0/d=  5.00; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2982.91kN",
        " M2max≥M, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！", " 2、加固计算："},
       "",
       {}},
      {120, "Y9", "偏压圆柱增大设计.OUT", c120 + "set 1015 910\n",
       {across120, " M2max≥M, 原柱承担力足够，不需要加固！"},
       "M2max≥M, 原柱承担力足够，不需要加固！",
       {R"($M_{2max}\geq M$,\ 原柱承担力足够，不需要加固！\\[9pt])"}},
      {120, "Y9", "偏压圆柱增大设计.OUT", c120 + "set 1015 1100\ncheck 1060 1\n",
       {" 抗震设计, n=N/(Fc1×A1)=0.912≥0.15, γRE=0.80", across120, " M2max≥M, 原柱承担力足够，不需要加固！"},
       "M2max≥M, 原柱承担力足够，不需要加固！",
       {}},
      {120, "Y9", "偏压圆柱增大设计.OUT", c120 + "set 1015 2600\n",
       {" bars 9D12 As= 1017.9mm^2,ρ=0.65%",
        " 垂直于弯矩作用平面: l0/d= 16.00; φ=0.7900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     2521.26kN",
        " Nu⊥<N, 垂直于弯矩作用平面需新增纵筋总面积A\"s,req=    1479.4mm^2"},
       " 9根12mm直径钢筋,As=1017.9mm^2,ρ=0.65%, Nu⊥<N, 新增纵筋总面积需≥1479.4mm^2",
       {R"(\indent$=     2521.26kN$\\[9pt])",
        R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需新增纵筋总面积$A^,_{s,req}=    1479.4mm^2$\\[9pt])"}},
      {418, "Z9", "钢套管偏压柱加固.OUT", c418 + "set 1015 1350\n",
       // (e2max = (88.07 - 20.00)/(1.000 x 4.820) = 14.122, 14.12 as printed;
       // Mu0 = 1350000 x 14.12 = 19.06)
       {across, " 原柱压弯承载力Mu0=       19.06kN·m≥Mm=       10.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！"},
       "",
       {R"($l_0/d= 24.00,\ \varphi=0.5600,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}]$\\[9pt])",
        R"(\indent$=0.9\times0.5600[14.3\times  125664.+360.\times   2000.0]$\\[9pt])",
        R"(\indent$=     1268.57kN$\\[9pt])"}},
      {418, "Z9", "钢套管偏压柱加固.OUT", c418 + "set 1015 1265\n",
       // (e2max = (97.54 - 20.00)/(1.000 x 5.004) = 15.496, 15.50 as printed;
       // Mu0 = 1265000 x 15.50 = 19.61)
       {across, " 原柱压弯承载力Mu0=       19.61kN·m≥Mm=       10.00kN·m,不必加固！"},
       "Mu0=19.61kN·m≥Mm=10.00kN·m,不必加固！",
       {}},
      {514, "Y9", "纤维加固偏压圆柱.OUT", c514 + "set 1015 1350\n",
       {across, " M2max≥M, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！", " L0/h＞[L0/h], 柱长细比＞允许的柱长细比, 不能用此法加固！"},
       "柱长细比＞允许的柱长细比, 不能用此法加固！",
       {R"(\indent$=     1268.57kN$\\[9pt])",
        R"($M_{2max}\geq M$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\[9pt])"}},
      {514, "Y9", "纤维加固偏压圆柱.OUT", c514 + "set 1015 1265\n",
       {across, " M2max≥M, 原柱承担力足够，不需要加固！"},
       "M2max≥M, 原柱承担力足够，不需要加固！",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Session s;
    const Outcome r = s.run_script(c.script + "press 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string file = s.file(c.file);
    expect_in_order(file, c.result);
    const bool short_across = std::any_of(c.result.begin(), c.result.end(), [](const std::string& line) {
      return line.find("Nu⊥<N") != std::string::npos;
    });
    if (short_across) {
      EXPECT_EQ(file.find("不必加固"), std::string::npos) << file;
      EXPECT_EQ(file.find("不需要加固"), std::string::npos) << file;
    }
    if (!c.status.empty()) EXPECT_EQ(r.statuses().back(), c.status);
    expect_in_order(s.book(c.member, c.code), c.book);
    // (the books of the new lines typeset; the others' lines are those of
    // the types' own tests)
    if (short_across) {
      auto tex = s.typeset(c.member, c.code);
      EXPECT_TRUE(tex.ok) << tex.message;
    }
  }
}

// A slenderness beyond the six columns of its record is printed in full, not
// as asterisks. 403, the column of k403Holds 69 wide with lc 73008: l0/b =
// 73008 / 69 = 1058.09 (past table 6.2.15's last row, 104: phi 0.19).
TEST(AcrossTheBendingPlane, SlendernessBeyondItsColumnsIsPrintedInFull) {
  Session s;
  std::string script = k403Holds;
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"set 1086 400", "set 1086 69"},
                                 {"set 1042 3000", "set 1042 73008"}})
    script.replace(script.find(from), from.size(), to);
  const Outcome r = s.run_script(script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string file = s.file("粘钢板偏压柱设计.OUT");
  EXPECT_NE(file.find(" 垂直于弯矩作用平面: l0/b=1058.09; φ=0.1900;"), std::string::npos) << file;
  EXPECT_EQ(file.find("*"), std::string::npos) << file;
  EXPECT_NE(s.book("Z1", 403).find(R"($l_0/b=1058.09,\ \varphi=0.1900)"), std::string::npos);
}
