// The rules of GB50010-2010 11.6.3 / 11.6.4 and 4.2.3 that every frame joint
// shares (901-905, 1206), end to end through the dialogs: beta_c in the
// section limit [Vj], the confinement factor eta_j refused where the joint's
// own inputs rule it out (tested against the joint as built), the capacity of
// a grade-one frame of intensity 9 (11.6.4-1, no axial term), the stirrup
// strength of a shear capacity at most 360 N/mm2, and the enlarged joint's
// capacity held to its section limit. Values worked out by hand, books typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kInputError = "输入数据有误，或超出软件能力！";

// The message box of a refused input, and no calculation after it.
void expect_refused(const Outcome& r, const std::string& message) {
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, message) << r.trace;
  EXPECT_EQ(r.statuses().back(), kInputError) << r.trace;
}

// 903: column 500 x 500, beams 250 x 600 (both sides), a = a' = 40, C30
// (ft 1.43), joint stirrups HRB335 (fyv 300) d10, 4 legs at 100 (Asvj =
// 4 x 78.5 = 314.0 mm2), C class (gamma_Ra 0.85), N = 1500 kN, Vj = 1150 kN,
// added steel HRB335 (fyv1 300), eta_j = 1.25.
const char* const k903Eta125 =
    "open 903\nset 1122 500\nset 1123 500\nset 1120 250\nset 1121 600\n"
    "set 1057 40\nset 1059 40\nset 1043 1500\nset 1046 1150\nchoose 1039 2\nchoose 1040 3\n"
    "choose 1035 14\nchoose 1052 3\nchoose 1054 4\nset 1086 4\nchoose 1097 1\nchoose 1062 3\n";

// 1206: column 500 x 500, beam 200 x 500, a = a' = 35, C20 (older-code fc
// 10.0), stirrups d8 (201.2 mm2 in 4 legs) at 100, B class (gamma_Ra 0.85),
// N = 1000 kN (0.5 fc Ac = 1250 kN: taken whole).
const char* const k1206 =
    "open 1206\nset 1122 500\nset 1123 500\nset 1120 200\nset 1121 500\nset 1057 35\n"
    "set 1059 35\nset 1042 0\nset 1043 1000\nchoose 1040 2\nchoose 1035 8\nchoose 1054 3\n"
    "set 1086 4\nchoose 1097 1\n";

// 904/905, class A (gamma_Ra 0.7225): column 450 x 450 of C20 (older-code
// fc0 10.0) enlarged to 650 x 650 in C30, beams 250 x 600 on the column's
// axis, a = a' = 40, old stirrups HPB235 d8 (201.2 mm2 in 4 legs) at 100,
// new HRB400 (fyv1 360), N = 1800 kN; 905's new stirrups two-leg d10 at 100.
const char* const k904Enlarged =
    "set 1122 450\nset 1123 450\nset 1120 250\nset 1121 600\nset 1057 40\nset 1059 40\n"
    "set 1042 0\nset 1119 650\nset 1090 650\nset 1043 1800\nchoose 1040 1\nchoose 1035 8\n"
    "choose 1027 14\nchoose 1052 1\nchoose 1054 3\nset 1086 4\nchoose 1097 1\nchoose 1062 4\n";

}  // namespace

// A C60 joint: bc = hc = 600, bb = 300 >= 600/2 (bj = 600), a = a' = 40,
// HRB400 stirrups d10, 4 legs at 100, C class, N = 4000 kN, Vj = 3300 kN.
//   C60: fc = 27.5, beta_c = 1 - (60 - 50) x 0.00667 = 0.9333 (11.6.3);
//   [Vj] = 0.3 x 1.00 x 0.9333 x 27.5 x 600 x 600/0.85 = 3261.06 kN < 3300 kN:
// the core section is too small for bonded steel (without beta_c the limit
// was 3494.12 kN and the method asked for Asj/ss = 7.02 mm2/mm).
TEST(JointClauses, BetaCInTheSectionLimitOfTheCore) {
  Session s;
  s.script(
      "open 903\nset 1029 J903C60\nset 1122 600\nset 1123 600\nset 1120 300\nset 1121 700\n"
      "set 1057 40\nset 1059 40\nset 1043 4000\nset 1046 3300\nchoose 1040 3\nchoose 1035 20\n"
      "choose 1052 4\nchoose 1054 4\nset 1086 4\nchoose 1097 1\nchoose 1062 4\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("外粘型钢节点加固.OUT"), {
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  3261.06kN",
      " Vj>[Vj]=  3261.06kN, 作用剪力大于剪压比限制,不能用此法加固！",
  });
  EXPECT_EQ(r.statuses().back(), "Vj>[Vj]=3261.06kN,不能用此法加固！");
  expect_in_order(s.book("J903C60", 903), {
      R"($[V_j]=0.3\eta_j\beta_cf_cb_jh_j/\gamma_{Ra}=0.3\times1.00\times0.933\times27.50\times 600\times  600./0.8500=     3261.06kN$\\[9pt])",
  });
  auto tex = s.typeset("J903C60", 903);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// eta_j = 1.25 belongs to the joints of intensity 9 (11.6.3): without the box
// "9度的一级抗震框架" ticked it is refused. With it the capacity is that of
// (11.6.4-1), with no term of the axial force:
//   bj = 500 (250 >= 500/2);
//   Vcs = (0.9 x 1.25 x 1.43 x 500 x 500 + 300 x 314.0 x (560 - 40)/100)/0.85
//       = (402187.5 + 489840)/0.85 = 1049.44 kN < 1150 kN (by 11.6.4-2 it was
//       1264.89 kN, "不必加固");
//   Vst = 1150000 - 1049444 = 100556 N;
//   Asj/ss = 0.85 x 100556/(0.7 x 300 x 520) = 0.783 mm2/mm.
TEST(JointClauses, EtaJ125OnlyForAGradeOneFrameOfIntensity9) {
  Session s;
  s.script(std::string(k903Eta125) + "set 1029 J903R\npress 1113\n");
  Outcome r = s.run();
  expect_refused(r, "约束影响系数ηj=1.25仅用于9度的一级抗震框架节点！");

  s.script(std::string(k903Eta125) + "set 1029 J903E125\ncheck 1103 1\npress 1113\n");
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("外粘型钢节点加固.OUT"), {
      " 9度的一级抗震框架节点",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1577.21kN",
      " Vcs=[0.9ηj×Ft×Bj×Hj+Fyv×Asvj×(Hb0-a\")/s]/γRa=  1049.44kN",
      " Vst=Vj-Vju= 1150000.- 1049444.=  100556.N",
      " 算出的新增水平箍筋面积为：Asj/ss=   0.78mm^2/mm",
  });
  EXPECT_EQ(r.statuses().back(), "算出的新增水平箍筋面积为：Asj/ss=0.78mm^2/mm");
  expect_in_order(s.book("J903E125", 903), {
      R"(\hspace{4em}\=\ 9度的一级抗震框架节点\\)",
      R"(9度的一级抗震框架节点,\ 根据GB50010-2010公式(11.6.4-1)\\[9pt])",
      R"(\indent$=\frac{1}{ 0.8500}(0.9\times1.25\times1.43\times  500\times  500.)$\\[9pt])",
  });
  auto tex = s.typeset("J903E125", 903);
  EXPECT_TRUE(tex.ok) << tex.message;

  // The same joint with 1.50 in intensity 9: the code takes 1.25 there.
  s.script(std::string(k903Eta125) + "set 1029 J903R15\nchoose 1039 3\ncheck 1103 1\npress 1113\n");
  r = s.run();
  expect_refused(r, "9度的一级抗震框架节点，约束影响系数ηj取1.25！");
}

// eta_j = 1.50 asks for beams on four sides, each at least half the column's
// width, on the column's axis (11.6.3): each input that rules it out is named.
TEST(JointClauses, EtaJ150RefusedWhereTheJointRulesItOut) {
  struct Case {
    const char* what;
    const char* edit;
    const char* message;  // nullptr: accepted
  };
  for (const Case& c : std::vector<Case>{
           {"beams on one side", "set 1120 250\ncheck 1060 1\n",
            "验算方向单侧有梁，约束影响系数ηj应取1.00！"},
           {"beam 200 < 500/2", "", "梁宽bb小于柱宽bc的1/2，约束影响系数ηj应取1.00！"},
           {"beam 50 off the axis", "set 1120 250\nset 1042 50\n",
            "梁柱轴线偏心(e0≠0)，约束影响系数ηj应取1.00！"},
           {"beam 250 = 500/2 on the axis", "set 1120 250\n", nullptr},
       }) {
    SCOPED_TRACE(c.what);
    Session s;
    s.script(std::string(k1206) + "set 1029 J1206\nchoose 1039 3\nchoose 1052 1\n" + c.edit +
             "press 1113\n");
    Outcome r = s.run();
    if (c.message) {
      expect_refused(r, c.message);
    } else {
      ASSERT_EQ(r.status, 0) << r.trace;
      EXPECT_TRUE(r.boxes.empty()) << r.trace;
    }
  }
}

// A beam off the column's axis by e0: GB50010-2010 11.6.3 (GB50011-2010
// D.1.2) defines the joint's effective width for e0 <= bc/4 only, and the
// existing and the enlarged joint take the same e0. Edge beams flush with the
// column's face, eta_j 1.00:
// 1206, column 500 x 500, beam 200 x 500, a = a' = 35, C20 (fc 10.0), B class,
//   N = 1000 kN, HPB235 (210) d8 4 legs at 100 (Asvj 201.2 mm2); e0 = 125 = 500/4:
//   bj = min(0.5 x 200 + 0.5 x 500 + 0.25 x 500 - 125, 200 + 0.5 x 500, 500) = 350;
//   [Vj] = 0.3 x 1.00 x 1.00 x 10.0 x 350 x 500/0.85 = 617.65 kN;
//   Vr = (0.1 x 10.0 x 350 x 500 + 0.1 x 1000000 x 350/500 + 210 x 201.2 x 430/100)/0.85
//      = (175000 + 70000 + 181684)/0.85 = 501.98 kN = Vj.
// 905, column 600 x 600 of C25 (fc 11.9, ft 1.27) enlarged to 800 x 800 in C30
//   (ft 1.43), beam 250 x 600, a = a' = 40, C class (gamma_Ra 0.85), N = 2000 kN,
//   old HPB235 d8 4 legs at 100, new HRB400 d10 two legs at 100; e0 = 150 = 600/4:
//   bj = min(125 + 300 + 150 - 150, 250 + 300, 600) = 425;
//   b1j = min(125 + 400 + 200 - 150, 250 + 400, 800) = 575 (the same e0);
//   [Vj] = 0.3 x 11.9 x 425 x 600/0.85 = 1071.00 kN, [Vj1] = 0.3 x 11.9 x 575 x 800/0.85
//   = 1932.00 kN; Vc0 = 1.1 x 1.27 x 425 x 600 + 0.05 x 2000000 x 425/600 = 427068 N,
//   psi_c = 1 + 0.1 x 280000/360000 = 1.0778, Vs0 = 210 x 201.2 x 520/100 = 219710 N,
//   Vc1 = 1.1 x 1.43 x (575 x 800 - 425 x 600) = 322465 N, Vs1 = 360 x 157.0 x 520/100
//   = 293904 N: Vj = (460285 + 219710 + 161233 + 146952)/0.85 = 1162.56 kN.
// One millimetre beyond bc/4 either joint is refused by name (the width was
// held at e0 = bc/4 before: 1206 gave 501.98 kN at e0 = 150, 905 took the
// existing joint at 150 and the enlarged one at 175).
TEST(JointClauses, BeamEccentricityWithinAQuarterOfTheColumn) {
  const std::string k905 =
      "open 905\nset 1122 600\nset 1123 600\nset 1120 250\nset 1121 600\nset 1057 40\n"
      "set 1059 40\nset 1119 800\nset 1090 800\nset 1043 2000\nchoose 1040 3\nchoose 1035 13\n"
      "choose 1027 14\nchoose 1052 1\nchoose 1054 3\nset 1086 4\nchoose 1097 1\nchoose 1062 4\n"
      "choose 1061 4\nset 1089 100\n";
  const std::string k1206Edge =
      "open 1206\nset 1122 500\nset 1123 500\nset 1120 200\nset 1121 500\nset 1057 35\n"
      "set 1059 35\nset 1043 1000\nchoose 1040 2\nchoose 1035 8\nchoose 1052 1\n"
      "choose 1054 3\nset 1086 4\nchoose 1097 1\n";
  struct Case {
    const char* what;
    std::string script;
    int code;
    const char* result;                // the result file, empty: refused
    std::vector<std::string> lines;    // in the result file
    const char* status;
  };
  for (const Case& c : std::vector<Case>{
           {"1206 at bc/4", k1206Edge + "set 1029 J1206Q\nset 1042 125\npress 1113\n", 1206,
            "鉴定节点的承载力.out",
            {" e0= 125mm≤bc/4= 125mm, bj=min{0.5bb+0.5bc+0.25hc-e0,bb+0.5hc,bc}",
             " =min{0.5× 200+0.5× 500+0.25× 500- 125, 200+0.5× 500, 500}= 350mm",
             " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=0.3×1.00×1.00×10.0×  350.0×  500.0/ 0.8500=     617.65kN",
             " Vj=min{[Vj],Vr}=   501.98kN"},
            "Vj=min{[Vj],Vr}=501.98kN"},
           {"1206 beyond", k1206Edge + "set 1029 J1206Q\nset 1042 126\npress 1113\n", 1206, "", {}, ""},
           {"905 at bc/4", k905 + "set 1029 J905Q\nset 1042 -150\npress 1113\n", 905,
            "增大截面节点复核.OUT",
            {" =min{0.5× 250+0.5× 600+0.25× 600- 150, 250+0.5× 600, 600}= 425mm",
             " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1071.00kN",
             " e0= 150mm≤b1/4= 200mm, b1j=min{0.5bb+0.5b1+0.25h1-e0,bb+0.5h1,b1}",
             " =min{0.5× 250+0.5× 800+0.25× 800- 150, 250+0.5× 800, 800}= 575mm",
             " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  1932.00kN",
             " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=  1162.56kN"},
            "[Vj]=1932.00kN, Vj=1162.56kN"},
           {"905 beyond", k905 + "set 1029 J905Q\nset 1042 175\npress 1113\n", 905, "", {}, ""},
       }) {
    SCOPED_TRACE(c.what);
    Session s;
    s.script(c.script);
    Outcome r = s.run();
    if (*c.result == '\0') {
      expect_refused(r, "梁柱偏心距e0大于bc/4，超出GB50010-2010第11.6.3条节点有效宽度bj的适用范围！");
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(c.result), c.lines);
    EXPECT_EQ(r.statuses().back(), c.status);
    auto tex = s.typeset(c.code == 905 ? "J905Q" : "J1206Q", c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The beam of one side only, 200 wide, with eta_j = 1.00 as the code leaves
// (1.50 gave 769.63 kN):
//   bj = min(200 + 500/2, 500) = 450;
//   [Vj] = 0.3 x 1.00 x 1.00 x 10.0 x 450 x 500/0.85 = 794.12 kN;
//   Vr = (0.1 x 10.0 x 450 x 500 + 0.1 x 1000000 x 450/500 + 210 x 201.2 x (465 - 35)/100)/0.85
//      = (225000 + 90000 + 181684)/0.85 = 584.33 kN = Vj.
TEST(JointClauses, AppraisedJointWithBeamsOnOneSide) {
  Session s;
  s.script(std::string(k1206) +
           "set 1029 J1206E1\ncheck 1060 1\nchoose 1039 1\nchoose 1052 1\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定节点的承载力.out"), {
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=0.3×1.00×1.00×10.0×  450.0×  500.0/ 0.8500=     794.12kN",
      " Vj=min{[Vj],Vr}=   584.33kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vj=min{[Vj],Vr}=584.33kN");
  auto tex = s.typeset("J1206E1", 1206);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The stirrup strength "1000" of the appraisal list enters the shear at
// 360 N/mm2 (GB50010-2010 4.2.3); both beams 200 wide, eta_j 1.00:
//   Vr = (225000 + 90000 + 360 x 201.2 x 430/100)/0.85 = (315000 + 311458)/0.85
//      = 737.01 kN < [Vj] = 794.12 kN: Vj = 737.01 kN (with 1000 N/mm2 the
//      stirrups' term alone was 865.2 kN and Vj = [Vj] = 794.12 kN).
TEST(JointClauses, StirrupStrengthOfTheShearAtMost360) {
  Session s;
  s.script(std::string(k1206) +
           "set 1029 J1206F1000\nchoose 1039 1\nchoose 1052 6\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定节点的承载力.out"), {
      " C20; Fc= 10.0;Fyv=1000.MPa; ηj=1.00; 箍筋:肢数= 4, 直径= 8, s=100mm",
      " 箍筋强度1000.N/mm^2用于受剪时取360.N/mm^2 (GB50010-2010第4.2.3条)",
      " Vj=min{[Vj],Vr}=   737.01kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vj=min{[Vj],Vr}=737.01kN");
  expect_in_order(s.book("J1206F1000", 1206), {
      R"(\hspace{2em}1、箍筋抗拉强度取$f_{yv}= 360.N/mm^2$\\)",
      R"(\hspace{3.5em}箍筋强度$1000.N/mm^2$用于受剪时取$360.N/mm^2$ (GB50010-2010第4.2.3条)\\)",
      R"(\indent$+\frac{1}{ 0.8500}(360.\times 201.2\times\frac{  465.0-  35}{100})= 737.01kN$\\[9pt])",
  });
  auto tex = s.typeset("J1206F1000", 1206);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// eta_j = 1.50 is tested against the joint as built: the old column (250 >=
// 450/2) would allow it, the enlarged one does not (250 < 650/2), so 904 and
// 905 refuse it. With eta_j = 1.00 (bj = 450, b1j = 250 + 650/2 = 575):
//   Vc0 = 0.1 x 10.0 x 450 x 450 + 0.1 x 1012500 x 450/450 = 303750 N (N capped
//     at 0.5 fc0 bc hc = 1012500 N); psi_c = 1 + 0.1 x 220000/202500 = 1.1086;
//   Vs0 = 210 x 201.2 x 520/100 = 219710 N; Vc1 = 1.1 x 1.43 x (575 x 650 - 450 x 450)
//     = 269376 N;
//   904, V = 1300 kN: Asv1/s1 = (0.7225 x 1300000 - 1.1086 x 303750 - 219710
//     - 0.5 x 269376)/(0.5 x 360 x 520) = 248102/93600 = 2.651 mm2/mm
//     (with 1.50 kept: 0.852);
//   905: Vj = (336750 + 219710 + 0.5 x 269376 + 0.5 x 360 x 157.0 x 520/100)/0.7225
//     = 838100/0.7225 = 1160.00 kN (with 1.50 kept: 1393.05 kN).
TEST(JointClauses, EtaJAgainstTheEnlargedJoint) {
  const std::string message = "梁宽bb小于加固后柱宽b1的1/2，约束影响系数ηj应取1.00！";
  Session s;
  s.script("open 904\nset 1029 J904R\n" + std::string(k904Enlarged) +
           "set 1046 1300\nchoose 1039 3\npress 1113\n");
  expect_refused(s.run(), message);
  s.script("open 905\nset 1029 J905R\n" + std::string(k904Enlarged) +
           "choose 1061 4\nset 1089 100\nchoose 1039 3\npress 1113\n");
  expect_refused(s.run(), message);

  s.script("open 904\nset 1029 J904E\n" + std::string(k904Enlarged) +
           "set 1046 1300\nchoose 1039 1\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"), {
      " e0=0, bb<0.5b1, b1j=min{bb+0.5h1,b1}=min{ 250+0.5× 650, 650}= 575mm",
      " Vs0=Fyv×Asvj×(hb0-a\")/s=    219710.N; Vc1=1.1Ft1×(b1j×h1j-bj×hj)=    269376.N",
      " Asv1/s1=(γRa×Vj-ψc×Vc0-Vs0-0.5×Vc1)/[0.5×Fyv1×(hb0-a\")]=  2.651mm^2/mm",
  });
  auto tex = s.typeset("J904E", 904);
  EXPECT_TRUE(tex.ok) << tex.message;

  s.script("open 905\nset 1029 J905E\n" + std::string(k904Enlarged) +
           "choose 1061 4\nset 1089 100\nchoose 1039 1\npress 1113\n");
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点复核.OUT"), {
      " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=  1160.00kN",
  });
  EXPECT_EQ(r.statuses().back(), "[Vj]=1551.90kN, Vj=1160.00kN");
  tex = s.typeset("J905E", 905);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The enlarged joint's capacity is held to the section limit it prints, the
// limit at which the design type refuses. Column 400 x 400 of C20 enlarged to
// 520 x 520 in C30, beam 250 x 600, a = a' = 40, e0 = 0, B class (gamma_Ra
// 0.85), old HPB235 d8 4 legs at 100, new HRB400, N = 1500 kN:
//   b1j = 250 + 520/2 = 510; [Vj1] = 0.3 x 1.00 x 10.0 x 510 x 520/0.85 = 936.00 kN.
// 905 with two-leg d14 at 100: psi_c = 1.069; 1.069 x (0.1 x 10 x 400 x 400
//   + 0.1 x 800000) = 256560 N; Vs0 = 219710 N; 0.5 Vc1 = 0.5 x 1.1 x 1.43 x
//   (510 x 520 - 400 x 400) = 82740 N; 0.5 Vs1 = 0.5 x 360 x 307.9 x 520/100
//   = 288200 N: (847210)/0.85 = 996.60 kN > [Vj1]: Vj = 936.00 kN.
// 904 asked for 990 kN refuses: the pair agrees at 936.00 kN.
TEST(JointClauses, EnlargedJointHeldToItsSectionLimit) {
  const std::string joint =
      "set 1122 400\nset 1123 400\nset 1120 250\nset 1121 600\nset 1057 40\nset 1059 40\n"
      "set 1042 0\nset 1119 520\nset 1090 520\nset 1043 1500\nchoose 1040 2\nchoose 1035 8\n"
      "choose 1027 14\nchoose 1052 1\nchoose 1054 3\nset 1086 4\nchoose 1097 1\nchoose 1062 4\n";
  Session s;
  s.script("open 905\nset 1029 J905C\n" + joint + "choose 1061 6\nset 1089 100\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点复核.OUT"), {
      " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=   936.00kN",
      " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=   996.60kN",
      " Vj>[Vj1], 受剪承载力取截面限制值Vj=[Vj1]=   936.00kN",
  });
  EXPECT_EQ(r.statuses().back(), "[Vj]=936.00kN, Vj=936.00kN");
  expect_in_order(s.book("J905C", 905), {
      R"($=   996.60kN$\\[9pt])",
      R"($V_j>[V_{j1}]$,\ 受剪承载力取截面限制值$V_j=[V_{j1}]=   936.00kN$\\[9pt])",
  });
  auto tex = s.typeset("J905C", 905);
  EXPECT_TRUE(tex.ok) << tex.message;

  s.script("open 904\nset 1029 J904C\n" + joint + "set 1046 990\npress 1113\n");
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"), {
      " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=   936.00kN",
      " 作用剪力超出增大节点加固后的截面抗力(尺寸限制)",
  });
}

// The joint of a grade-one frame of intensity 9 enlarged (905, C class):
// column 400 x 500 of C30 (ft0 1.43) enlarged to 600 x 700 in C40 (ft1
// 1.71), beams 250 x 600, a = a' = 40, old HRB335 d8 4 legs at 100 (Vs0 =
// 300 x 201.2 x 520/100 = 313872 N), new HRB400 two-leg d10 at 100 (Vs1 =
// 360 x 157.0 x 520/100 = 293904 N), N = 1000 kN, eta_j 1.00. The old core's
// share has no axial term (11.6.4-1):
//   Vc0 = 0.9 x 1.00 x 1.43 x 400 x 500 = 257400 N (by 11.6.4-2 it was 364600);
//   existing core: Vcs = (257400 + 313872)/0.85 = 672.08 kN;
//   psi_c = 1.110; Vc1 = 1.1 x 1.71 x (600 x 700 - 400 x 500) = 413820 N;
//   Vj = (1.11 x 257400 + 313872 + 0.5 x 413820 + 0.5 x 293904)/0.85
//      = 953448/0.85 = 1121.70 kN.
TEST(JointClauses, EnlargedJointOfAGradeOneFrameOfIntensity9) {
  Session s;
  s.open(905);
  s.set(1029, "JD9").set(1122, 400).set(1123, 500).set(1120, 250).set(1121, 600);
  s.set(1119, 600).set(1090, 700).set(1043, 1000.0);
  s.choose(1035, 14).choose(1027, 16).choose(1052, 3).choose(1054, 3).choose(1040, 3);
  s.choose(1062, 4).choose(1061, 4).set(1089, 100).check(1103, true);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点复核.OUT"), {
      " 9度的一级抗震框架节点",
      " Vcs=[0.9ηj×Ft×Bj×Hj+Fyv×Asvj×(Hb0-a\")/s]/γRa=   672.08kN",
      " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=  1121.70kN",
  });
  EXPECT_EQ(r.statuses().back(), "[Vj]=2119.76kN, Vj=1121.70kN");
  expect_in_order(s.book("JD9", 905), {
      R"(\hspace{4em}\=\ 9度的一级抗震框架节点\\)",
      R"($0.9\eta_jf_{t0}b_jh_j=0.9\times1.00\times1.43\times 400\times 500=    257400.N$\\[9pt])",
  });
  auto tex = s.typeset("JD9", 905);
  EXPECT_TRUE(tex.ok) << tex.message;
}
