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
const char* const k205 =
    "open 205\nset 1029 Q9\nset 1086 300\nset 1089 600\nset 1057 10800\nset 1042 40\nchoose 1035 12\n"
    "choose 1036 2\nset 1017 1256\nset 1019 1256\nset 1015 250\nset 1021 1\nchoose 1037 7\nset 1059 200\n"
    "press 1123\n";

}  // namespace

// Hand values (N, mm):
// 403, N 2600, Mm = Mn = 160: the bending plane asks A'a = 743.7 a face
// (small eccentricity). Across it: 0.9 x 0.65 x (1.0 x 14.3 x 180000
//   + 360 x 3040 + 0.9 x 215 x 1487.4) = 0.585 x 3956212 = 2314.38 kN < 2600;
//   the angles that carry N: (2600000 / 0.585 - 2574000 - 1094400)
//   / (0.9 x 215) = 776044 / 193.5 = 4010.6 in all, 2005.3 a face, which
//   the design takes; in a thicker band (f 205) 2005.3 x 215 / 205 = 2103.1.
// 403, the column of its own tests (A'a = 463.14 a face): 0.9 x 1.0 x
//   (1.1 x 14.3 x 200000 + 360 x 3040 + 0.9 x 215 x 926.28) = 0.9 x 4419635
//   = 3977.67 kN >= 800: nothing added.
// 404, the 403 column of the first row with L75x6 at each corner (A1 880,
//   Aa = A'a = 1760), N 2600, e0 30: N e = 944.86 <= Mu = 1175.15 kN m in
//   the bending plane; across it 0.585 x (2574000 + 1094400 + 193.5 x 3520)
//   = 0.585 x 4349520 = 2544.47 kN < 2600: the angles do not hold (the
//   plane asks 4010.6 mm2 of angles in all, as the design).
// 409 and 510, N 800 (Mm = Mn = 150): the layer on the tension face adds
//   nothing; 0.9 x 0.29 x (14.3 x 180000 + 360 x 800) = 0.261 x 2862000
//   = 746.98 kN < 800: the method cannot strengthen this column.
// 511: Nu = 14.3 x 300 x 278.3 - 2300 x 300 = 504.1 kN in the bending plane;
//   across it 0.9 x 0.19 x 2862000 = 489.40 kN governs.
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
//   = 78942.9 mm2, hn = 263.14 mm, which the design takes.
// 205, e0 250, hn 200: Nu = 1244.09 kN in the bending plane; across it
//   0.36 x (9.6 x 120000 + 18.48 x 60000 + 904320) = 1139.44 kN governs.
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
  auto tex = s.typeset(c.member, c.code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(
    EccentricColumns, AcrossTheBendingPlane,
    ::testing::Values(
        Case{"AnglesDesign403Governs", 403, "Z1", "粘钢板偏压柱设计.OUT", k403Governs,
             {" 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=     2314.38kN",
              " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,tot=    4010.6mm^2",
              " 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积 2103.1mm^2",
              " 小偏心受压, 所需角钢截面积Aa=A\"a=       743.7mm^2",
              " 垂直于弯矩作用平面控制, 取Aa=A\"a=      2005.3mm^2"},
             "小偏心受压, 需角钢Aa=A\"a=2005.3mm^2(垂直于弯矩作用平面控制)",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(8.2.1))：\\[9pt])",
              R"($l_0/b= 24.00,\ \varphi=0.6500,\ N_{u\perp}=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+\alpha_af^,_aA^,_a]$\\[9pt])",
              R"(\indent$=0.9\times0.6500[1.00\times14.3\times  180000.+360.\times   3040.0+0.9\times215.\times   1487.4]$\\[9pt])",
              R"(\indent$=     2314.38kN$\\[9pt])",
              R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需角钢总面积$A^,_{a,tot}=    4010.6mm^2$\\[9pt])",
              R"(垂直于弯矩作用平面控制,\ 取$A_a=A^,_a=      2005.3mm^2$\\[9pt])"}},
        Case{"AnglesDesign403Holds", 403, "Z1", "粘钢板偏压柱设计.OUT", k403Holds,
             {" 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=     3977.67kN",
              " 大偏心受压, 所需角钢截面积Aa=A\"a=       463.1mm^2"},
             "大偏压, 需加角钢Aa=A\"a=463.1mm^2",
             {R"(\indent$=0.9\times1.0000[1.10\times14.3\times  200000.+360.\times   3040.0+0.9\times215.\times    926.3]$\\[9pt])"}},
        Case{"AnglesCheck404", 404, "Z1", "粘钢板偏压柱复核.OUT", k404,
             {" N×e=      944.86≤        1175.15kN·m, 所选角钢满足承载力要求！",
              " 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=     2544.47kN",
              " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,tot=    4010.6mm^2",
              " 垂直于弯矩作用平面Nu⊥<N, 所选角钢不满足承载力要求！"},
             "Ne=944.86<=1175.15,Nu⊥<N,所选角钢不满足！",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(8.2.1))：\\[9pt])"}},
        Case{"TensionFacePlate409", 409, "Z1", "大偏压柱粘钢设计.OUT", k409,
             {" 垂直于弯矩作用平面: l0/b= 42.00; φ=0.2900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      746.98kN",
              " Nu⊥<N, 垂直于弯矩作用平面承载力不足, 不能用此法加固！",
              " 大偏心受压, 所需粘钢截面积Asp=   742.4mm^2"},
             "大偏心受压, 所需粘钢Asp=742.4mm^2, Nu⊥<N, 不能用此法加固！",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50010-2010式(6.2.15))：\\[9pt])",
              R"($l_0/b= 42.00,\ \varphi=0.2900,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}]$\\[9pt])",
              R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])"}},
        Case{"TensionFaceSheet510", 510, "Z510", "粘纤维大偏压设计.OUT", k510,
             {" 垂直于弯矩作用平面: l0/b= 42.00; φ=0.2900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      746.98kN",
              " Nu⊥<N, 垂直于弯矩作用平面承载力不足, 不能用此法加固！",
              " 大偏心受压, 所需纤维复合材截面积Af=    177.3mm^2"},
             "大偏心受压, 所需纤维复合材截面积Af=177.3mm^2, Nu⊥<N, 不能用此法加固！",
             {R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])"}},
        Case{"TensionFaceSheetCheck511", 511, "Z511", "粘纤维大偏压复核.OUT", k511,
             {" 垂直于弯矩作用平面: l0/b= 50.00; φ=0.1900; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=      489.40kN",
              " Nu⊥<Nu, 取Nu=Nu⊥=      489.40kN"},
             "x=278.3mm,大偏压, Nu=  489.4kN",
             {R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=      489.40kN$\\[9pt])"}},
        Case{"StrutCheck306", 306, "Z306", "型钢PS偏压柱复核.OUT", k306,
             {" 垂直于弯矩作用平面: l0/b= 36.00; φ=0.4000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.9Fy×Ap]=     1356.52kN",
              " Nu⊥<N, 垂直于弯矩作用平面需撑杆角钢总面积A\"p=    3517.7mm^2",
              " 垂直于弯矩作用平面Nu⊥<N, 不满足承载力要求！"},
             "加固后Nu⊥<N, 不满足要求！",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(7.4.1))：\\[9pt])",
              R"($l_0/b= 36.00,\ \varphi=0.4000,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+\beta_2f^,_{py}A^,_p]$\\[9pt])",
              R"(垂直于弯矩作用平面$N_{u\perp}<N$,\ 不满足承载力要求！\\[9pt])"}},
        Case{"AnglesDesign403ExistingCarriesMOnly", 403, "Z1", "粘钢板偏压柱设计.OUT", k403Existing,
             {" 垂直于弯矩作用平面: l0/b= 24.00; φ=0.6500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2146.01kN",
              " 原柱压弯承载力Mu0=      150.48kN·m≥M=      140.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！",
              " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,tot=    4010.6mm^2",
              " 小偏心受压, 所需角钢截面积Aa=A\"a=       474.2mm^2",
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
              " 置换深度hn=x=   179.52mm; Nu=     1244.09kN",
              " 垂直于弯矩作用平面控制, 取置换深度hn=Azh/b=   263.14mm"},
             "置换深度hn=263.1mm(垂直于弯矩作用平面控制)",
             {R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(6.2.1))：\\[9pt])",
              R"($l_0/b= 36.00,\ \varphi=0.4000,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+\alpha_cf_cA_{zh}+f^,_{y0}A^,_{s0}]$\\[9pt])",
              R"(\indent$=0.9\times0.4000[ 9.6\times  126143.+0.8\times23.1\times   53857.+360.\times   2512.0]$\\[9pt])"}},
        Case{"ReplacementCheck205", 205, "Q9", "置换法偏压柱复核.out", k205,
             {" 加固后是大偏心受压,Xn= 179.5mm, Nu=     1244.09kN",
              " 垂直于弯矩作用平面: l0/b= 36.00; φ=0.4000; Nu⊥=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=     1139.44kN",
              " Nu⊥<Nu, 取Nu=Nu⊥=     1139.44kN"},
             "加固后是大偏心受压,Xn=179.5mm, Nu=1244.09kN, 取Nu=Nu⊥=1139.44kN",
             {R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=     1139.44kN$\\[9pt])"}}),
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
      " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,tot=    1360.3mm^2",
      " 小偏心受压, 计算所需角钢截面积Aa≤0, 由垂直于弯矩作用平面控制",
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
                  {R"($l_0/b= 14.29,\ \varphi=0.9128,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}]$\\[9pt])",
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
  } cases[] = {
      {805, "P1", "HPFL偏压杆件设计.OUT",
       "open 805\nset 1029 P1\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
       "choose 1037 4\nset 1089 30\nset 1007 1140\nset 1042 8000\nset 1015 2550\nset 1017 40\nset 1021 40\n"
       "set 1019 400\ncheck 1060 0\ncheck 1103 0\npress 1113\n",
       {" 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2484.54kN",
        " 原柱压弯承载力Mu0=       87.14kN·m≥M=       40.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！"}},
      {418, "Z418", "钢套管偏压柱加固.OUT",
       "open 418\nset 1029 Z418\nset 1059 400\nset 1086 500\nset 1017 8\nset 1042 10400\nchoose 1051 2\n"
       "choose 1035 18\nchoose 1040 4\nchoose 1036 2\nchoose 1037 2\nset 1007 1964\nset 1015 1700\nset 1019 20\n"
       "set 1021 15\npress 1113\n",
       {" 垂直于弯矩作用平面: l0/b= 26.00; φ=0.6000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     1617.32kN",
        " 原柱压弯承载力Mu0=       30.28kN·m≥Mm=       20.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r = s.run_script(c.script);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string file = s.file(c.file);
    expect_in_order(file, c.result);
    EXPECT_EQ(file.find("不必加固"), std::string::npos) << file;
    auto tex = s.typeset(c.member, c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
