// The shear section limits end to end, one run of the program per case as an
// engineer would enter it: the status lines of each run against values
// worked out by hand (in each case's comment), and the book typeset.
// Design values: GB50010-2010 (C15 fc 7.2, C20 9.6/1.10, C30 14.3/1.43),
// the older code of A- and B-class appraisals (C25 12.5/1.30, C30 15.0/1.50).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

struct LimitCase {
  const char* name;
  const char* script;                  // qov-script lines
  std::vector<std::string> statuses;   // in this order among the status lines
  const char* member;                  // the book typeset
  int code;
};

std::ostream& operator<<(std::ostream& os, const LimitCase& c) { return os << c.name; }

class ShearLimitRuns : public ::testing::TestWithParam<LimitCase> {};

// Only the status lines that end a run (or report its outcome) are compared.
bool contains_in_order(const std::vector<std::string>& all, const std::vector<std::string>& want,
                       std::string& missing) {
  std::size_t i = 0;
  for (const std::string& w : want) {
    while (i < all.size() && all[i] != w) ++i;
    if (i == all.size()) {
      missing = w;
      return false;
    }
    ++i;
  }
  return true;
}

}  // namespace

TEST_P(ShearLimitRuns, StatusAndBook) {
  const LimitCase& c = GetParam();
  qov::e2e::Session s;
  const qov::e2e::Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  std::string missing;
  EXPECT_TRUE(contains_in_order(r.statuses(), c.statuses, missing)) << "missing: " << missing << "\n"
                                                                    << r.trace;
  auto tex = s.typeset(c.member, c.code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShearLimitRuns,
    ::testing::Values(
        // 509, B class, column 400 x 400, h0 = 360, older-code fc 15.0,
        // lambda = 1200/(2 x 360) = 1.67 <= 2: [Vy] = 0.15 x 15.0 x 400 x 360/0.85
        // = 381176.5 N; Vu0 + Vcf = 290.87 + 163.08 = 453.95 kN is held to 381.18 kN
        // (0.20 gave 508.2 kN and let 453.95 kN stand).
        LimitCase{"ClassBShortColumnFibreHoops509",
                  "open 509\nset 1029 S509B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1200\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 0.5\npress 1113\n",
                  {"碳纤维加固梁的受剪承载力Vu=381.18 kN"},
                  "S509B", 509},
        // 114, B class, 400 x 400 (h10 360, fc 12.5) jacketed to 600 x 600 (C30,
        // fc 14.3), lambda 1.67 <= 2: [V] = 0.15 x 12.5 x 400 x 360/0.85
        // + 0.7 x 0.15 x 14.3 x 200000/0.85 = 317647 + 353294 = 670.94 kN
        // (the existing part took 0.20 before: 776.82 kN).
        LimitCase{"ClassBShortColumnJacket114",
                  "open 114\nset 1029 S114B\nset 1089 400\nset 1119 400\nset 1090 600\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1200\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 6\nchoose 1076 4\nset 1017 1200\nset 1019 300\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  {"增截面柱加固柱的Vu=670.94kN"},
                  "S114B", 114},
        // 411 and 412, the column of 509 with Q235 strips: [Vy] = 381.18 kN as
        // above. 411 refuses V = 400 kN (> 381.18); 412 holds the capacity with
        // strips at 400 mm (the largest spacing of the column's hoops,
        // min(400, b, h) = 400, which 400.1 would break) to 381.18 kN (290.87 +
        // 144.48/0.85 = 460.85 before). 1205 on the same column prints the same
        // limit.
        LimitCase{"ClassBShortColumnStrips411And412",
                  "open 411\nset 1029 S411B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400\nset 1059 1200\ncheck 1060 1\nchoose 1040 2\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\nopen 412\nset 1029 S412B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400\nset 1059 1200\ncheck 1060 1\nchoose 1040 2\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\nopen 1205\nset 1029 S1205B\nset 1089 400\nset 1119 400\nset 1042 40\nchoose 1035 14\nchoose 1036 1\nset 1059 1200\nchoose 1039 3\nset 1057 2\nset 1086 100\nset 1015 800\nchoose 1040 2\npress 1113\n",
                  {"V=400.00kN＞[Vy]=381.18kN,截面尺寸不足,不能用粘扁钢箍加固！", "扁钢缀板加固柱的受剪承载力Vu=381.18 kN"},
                  "S412B", 412},
        // 807, the same column with a bar mesh in mortar: Vu0 + Vcm = 290.87
        // + 124.54 = 415.42 kN, held to [Vy] = 381.18 kN.
        LimitCase{"ClassBShortColumnBarMesh807",
                  "open 807\nset 1029 S807B\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 30\nchoose 1035 14\nchoose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 1200\nset 1089 100\nchoose 1051 1\nchoose 1053 3\nchoose 1052 3\nset 1086 2\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 0\nset 1017 0\npress 1113\n",
                  {"HPFL加固柱的Vu=381.18kN"},
                  "S807B", 807},
        // 105, 200 wide, h01 400 -> h0 600, C15 (fc 7.2) under a C30 layer:
        // hw/b = 600/200 = 3 <= 4, [V] = 0.25 x 1.00 x 7.2 x 200 x 600 = 216.0 kN
        // (GB50367-2013 5.3.1, the existing concrete) < Vcs = 276.81 kN
        // (244.10 kN before, with 0.7 fc(C30) on the layer).
        LimitCase{"LayerLimitWithExistingConcrete105",
                  "open 105\nset 1029 B105A\nset 1086 200\nset 1089 400\nset 1119 600\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\npress 1113\n",
                  {"取Vcs与剪压比限值二者较小值Vu=216.00kN"},
                  "B105A", 105},
        // 106/107, 200 wide, h01 400, C15, jacket to 300 wide, h0 500: hw/b2 =
        // 500/300 = 1.67, [V] = 0.25 x 1.00 x 7.2 x 300 x 500 = 270.0 kN for
        // every load. 106 refuses V = 300 kN; 107 with Asv2/s2 = 2.0 gives 270.0
        // under general load (319.2 before) as under the concentrated load.
        // The jacket's (300 - 200)/2 = 50 mm a side is thinner than the 60 mm
        // of GB50367-2013 5.5.1: each status line ends with it.
        LimitCase{"JacketLimitWithExistingConcrete106And107",
                  "open 106\nset 1029 B106B\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 300\nset 1120 0\nchoose 1035 3\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\ncheck 1060 0\nset 1042 1000\nset 1015 300\npress 1113\npress 1105\nopen 107\nset 1029 B107B\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 300\nset 1120 0\nchoose 1035 3\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\ncheck 1060 0\nset 1042 1000\nset 1015 2.000\npress 1113\npress 1105\nopen 107\nset 1029 B107C\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 300\nset 1120 0\nchoose 1035 3\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\ncheck 1060 1\nset 1042 1000\nset 1015 2.000\npress 1113\npress 1105\n",
                  {"剪力大于[V]=270.00kN,不满足截面限制条件！, 新增层厚50mm<60mm不满足构造要求",
                   "[V]=270.0kN;受剪承载力Vu=270.0 kN, 新增层厚50mm<60mm不满足构造要求",
                   "[V]=270.00kN;受剪承载力Vu=270.00 kN, 新增层厚50mm<60mm不满足构造要求"},
                  "B107B", 107},
        // 103, 200 wide, h01 400, C15 (fc 7.2), V = 240 kN: 0.25 x 7.2 x 200 x h0
        // >= 240000 gives h0 = 666.7 mm (hw/b = 3.33 <= 4), the capacity 521.7 mm:
        // 667 mm (592 before). 105 at the old 592 mm: 0.25 x 7.2 x 200 x 592
        // = 213.12 kN < 240 kN.
        LimitCase{"DesignedHeightMeetsTheLimit103",
                  "open 103\nset 1029 B103A\nset 1086 200\nset 1089 400\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\nset 1015 240\npress 1113\npress 1105\nopen 105\nset 1029 B105B\nset 1086 200\nset 1089 400\nset 1119 592\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\npress 1113\n",
                  {"h0需增加到    667.mm,且满足截面限制条件", "取Vcs与剪压比限值二者较小值Vu=213.12kN"},
                  "B103A", 103},
        // 103, 200 wide, h01 760, C15, V = 400 kN: hw/b <= 4 would need 1111 mm
        // (5.56 > 4); 4..6 has no root (2800^2 < 160 x 200 x 400000/1440);
        // hw/b >= 6: 400000/(0.20 x 7.2 x 200) = 1388.9 mm (6.94): 1389 mm
        // (1013 mm before, which failed its own check).
        LimitCase{"DeepBeamHeightInTheLastBand103",
                  "open 103\nset 1029 B103B\nset 1086 200\nset 1089 760\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\nset 1015 400\npress 1113\npress 1105\n",
                  {"h0需增加到   1389.mm,且满足截面限制条件"},
                  "B103B", 103},
        // 415, 250 x 600 (h0 560), C30, two 2 mm plates 440 wide from 150 below
        // the top: the search ends at x = 104.5 (a swing between 104 and 105),
        // sigma_c = (474292 - 360 x 402)/(250 x 104.5 - 402) = 12.8 MPa < fc and
        // tau_c/fc = 1.579/14.3 = 0.110, [tau_c/fc] = 0.111: a zone not crushed.
        // Vb0 + Tp cos(alpha) = 201.82 + 366366 x cos 26.84 deg/1000 = 201.82 +
        // 326.9 = 528.7 kN, above [V] = 0.25 x 1.00 x 14.3 x 250 x 560 = 500.5 kN
        // (hw/b 2.24 <= 4): Vb = 500.50 kN, (500.5 - 201.82)/201.82 = 148.0 %
        // more. (Two 3 mm plates from 80 below the top reach the limit state
        // only with sigma_c = 54.7 MPa: a crushed zone, no capacity.)
        LimitCase{"SidePlatesHeldToTheLimit415",
                  "open 415\nset 1029 L415V\nset 1120 250\nset 1121 600\nset 1042 40\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1059 2\nchoose 1039 3\nchoose 1052 12\nset 1007 1473\nset 1015 402\nset 1086 1000\nset 1057 100\nset 1127 4\nset 1089 440\nset 1119 150\nset 1090 235\nset 1123 16\nset 1122 16\nset 1125 2\nset 1091 640\ncheck 1060 1\npress 1113\n",
                  {"x=104.5mm,受剪承载力提高148.0%, Vb=500.50kN"},
                  "L415V", 415},
        // 415, lambda 2.7, two 4 mm plates: at x = 150, Vc = Pu/2 - Vd - Tp cos
        // - Tv = 802 - 14 - 950 - 190 = -352 kN, and every depth from 1 to 559 mm
        // leaves Vc < 0: the zone never reaches the limit state; the stop says so
        // (it said x = 1.0 mm was out of range).
        LimitCase{"PlatesTooStrongForTheMethod415",
                  "open 415\nset 1029 L415N\nset 1120 250\nset 1121 600\nset 1042 40\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1059 2\nchoose 1039 3\nchoose 1052 12\nset 1007 1473\nset 1015 402\nset 1086 1500\nset 1057 100\nset 1127 8\nset 1089 440\nset 1119 80\nset 1090 235\nset 1123 16\nset 1122 20\nset 1125 2\nset 1091 640\ncheck 1060 1\npress 1113\n",
                  {"钢板过强, 剪压区混凝土剪力Vc≤0, 本方法不适用！"},
                  "L415N", 415},
        // 604, 250 x 600 (h0 560), C30, mortar 30 mm: GB50367-2013 13.3.2 on the
        // beam's own section, 0.25 x 14.3 x 250 x 560 = 500.5 kN (687.11 kN on
        // the thickened section before).
        LimitCase{"MeshLimitOnTheBeamsOwnSection604And603",
                  "open 604\nset 1029 L604V\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 0\nchoose 1040 3\ncheck 1070 0\npress 1113\n",
                  {"Vu=min([V],Vb0+Vbr)=500.50kN"},
                  "L604V", 604},
        // 603, the same beam for V = 600 kN > 500.5 kN: refused (a mesh was
        // designed against 687.1 kN before).
        LimitCase{"MeshDesignRefusedAboveTheLimit603",
                  "open 603\nset 1029 L603V\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 600\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 0\nchoose 1040 3\ncheck 1070 0\npress 1113\n",
                  {"剪力不满足截面限制条件！[V]=500.5 kN"},
                  "L603V", 603},
        // 604, B class, span/depth <= 2.5: 0.15 x 15.0 x 250 x 560/0.85
        // = 370.59 kN < Vb0 + Vbr/0.85 = 245.72 + 472.50/0.85 = 801.61 kN (the
        // kernel took 0.20: 494.12 kN).
        LimitCase{"ClassBShortBeamMesh604",
                  "open 604\nset 1029 P604B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 2\ncheck 1070 0\npress 1113\n",
                  {"Vu=min([V],Vb0+Vbr/γRa)=370.59kN"},
                  "P604B", 604},
        // 516: 350 x 600 and 600 x 350 alike, 600/350 = 1.71 > 1.5, refused
        // (the wide one was designed before); 700 x 700 exceeds the 600 mm side.
        LimitCase{"LongerSideOverShorter516",
                  "open 516\nset 1029 Z516-A\nset 1120 350\nset 1121 600\nchoose 1035 3\nchoose 1037 2\nchoose 1040 1\nset 1042 30\nset 1057 3\nset 1059 100\nset 1086 100\nset 1089 2\nset 1119 4\nset 1090 60\nset 1007 1.2\nset 1015 0.167\npress 1113\nset 1029 Z516-B\nset 1120 600\nset 1121 350\nset 1089 4\nset 1119 2\npress 1113\nset 1029 Z516-C\nset 1120 700\nset 1121 700\nset 1090 70\npress 1113\n",
                  {"据GB50367-2013第10.4.2条不能计算", "据GB50367-2013第10.4.2条不能计算", "据GB50367-2013第10.4.2条不能计算"},
                  "Z516-B", 516},
        // 517: the same column both ways, 1.71 > 1.5, refused.
        LimitCase{"LongerSideOverShorter517",
                  "open 517\nset 1029 Z517-A\nset 1120 350\nset 1121 600\nchoose 1035 3\nchoose 1037 2\nchoose 1040 2\nchoose 1039 1\nset 1042 30\nset 1059 100\nset 1086 100\nset 1089 2\nset 1119 4\nset 1090 60\nset 1007 1.2\nset 1015 0.167\npress 1113\nset 1029 Z517-B\nset 1120 600\nset 1121 350\nset 1089 4\nset 1119 2\npress 1113\n",
                  {"据GB50367-2013第10.4.2条不能计算", "据GB50367-2013第10.4.2条不能计算"},
                  "Z517-B", 517},
        // B class, 250 wide, h01 460, C25 (older-code ft0 1.30, fc0 12.5) under
        // new C30 at today's ft 1.43: 103 asks (0.85 x 300000 - 0.42 x 1.30 x 250
        // x 460 + 0.294 x 1.43 x 250 x 460)/(0.294 x 1.43 x 250 + 270 x 100.6/125)
        // = 746.1 mm; 105 at 747: (0.42 x 250 x (1.30 x 460 + 0.7 x 1.43 x 287)
        // + 270 x 100.6 x 747/125)/0.85 = 300.3 kN (302.06 with the older ft 1.50),
        // below 0.20 x 12.5 x 250 x 747/0.85 = 549.3 kN.
        LimitCase{"NewConcreteAtTodaysStrengths103And105",
                  "open 103\nset 1029 L103K2\nset 1086 250\nset 1089 460\nchoose 1035 13\nchoose 1039 3\nchoose 1036 2\nchoose 1054 3\nchoose 1074 4\nset 1059 2\ncheck 1103 1\ncheck 1069 1\nchoose 1040 2\nset 1015 300\npress 1113\npress 1105\nopen 105\nset 1029 L105K2\nset 1086 250\nset 1089 460\nset 1119 747\nchoose 1035 13\nchoose 1039 3\nchoose 1036 2\nchoose 1054 3\nchoose 1074 4\nset 1059 2\ncheck 1103 1\ncheck 1069 1\nchoose 1040 2\npress 1113\n",
                  {"h0需增加到    746.mm,且满足截面限制条件", "取Vcs与剪压比限值二者较小值Vu=300.32kN"},
                  "L105K2", 105},
        // 104, 250 wide, h01 400 -> h0 500, C30, V = 440 kN: ft = 0.049 MPa would
        // be C15; GB50367-2013 4.1.2 takes one grade above the existing: C35.
        // 105 with C35: [V] = 0.25 x 14.3 x 250 x 500 = 446.88 kN (the existing
        // concrete), Vcs above it: 446.88 kN >= 440 kN (420.06 before).
        LimitCase{"ProposedGradeTheCheckAccepts104And105",
                  "open 104\nset 1029 B104A\nset 1086 250\nset 1089 400\nset 1119 500\nset 1120 0\nchoose 1035 14\nchoose 1036 4\nchoose 1054 5\nchoose 1074 3\nset 1059 2\nset 1015 440\npress 1113\npress 1105\nopen 105\nset 1029 B105C\nset 1086 250\nset 1089 400\nset 1119 500\nset 1120 0\nchoose 1035 14\nchoose 1036 4\nchoose 1039 4\nchoose 1054 5\nchoose 1074 3\nset 1059 2\npress 1113\n",
                  {"求得Ft= 0.049MPa,需混凝土为：C35", "取Vcs与剪压比限值二者较小值Vu=446.88kN"},
                  "B104A", 104},
        // 107, 200 wide, h01 400, C20 (ft1 1.10), h0 500, new C30 (ft2 1.43),
        // Asv2/s2 = 0.5 (HRB400), old stirrups 270 x 100.6 x 400/200 = 54324 N.
        // Width 200: Ac = 200 x (500 - 400) = 20000 (28000 before, the cover
        // once more): 0.7 x (88000 + 0.7 x 1.43 x 20000) + 0.9 x 360 x 0.5 x 500
        // + 54324 = 210.9 kN, [V] = 0.25 x 9.6 x 200 x 500 = 240.0 kN.
        // Width 201: Ac = 201 x 100 + 1 x 400 = 20500: 211.3 kN, [V] = 241.2 kN;
        // its (201 - 200)/2 = 0.5 mm a side is a layer thinner than 60 mm.
        LimitCase{"WiderJacketNoWeaker107",
                  "open 107\nset 1029 W200\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 0.500\npress 1113\npress 1105\nopen 107\nset 1029 W201\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 201\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 0.500\npress 1113\npress 1105\n",
                  {"[V]=240.0kN;受剪承载力Vu=210.9 kN", "[V]=241.2kN;受剪承载力Vu=211.3 kN, 新增层厚0.5mm<60mm不满足构造要求"},
                  "W201", 107}
),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });
