// Types 901 and 902 end to end: a frame joint strengthened with wire-rope
// strands in polymer mortar, entered into dialog 134 as a user would; the
// result file, the status line and the book are compared with values worked
// out by hand, and the book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// Column 400 x 500, beams 250 x 600, a = a' = 40, C30, stirrups HRB335 of
// 8 mm, 4 legs at 100, C-class building, eta_j 1.00, N = 1000 kN, ropes of
// 1000 MPa at s_w = 30.
void enter_joint(Session& s, int code, double vj) {
  s.open(code);
  s.set(1029, "JD1").set(1122, 400).set(1123, 500).set(1120, 250).set(1121, 600);
  s.set(1057, 40).set(1059, 40).set(1043, 1000.0).set(1046, vj);
  s.choose(1035, 14).choose(1052, 3).choose(1054, 3).choose(1097, 1).choose(1040, 3);
  s.set(1086, 4);
  if (code == 901) s.set(1119, 30);
  s.calculate();
}

}  // namespace

// Existing core (GB50010-2010 11.6.4-2, C class, gamma_Ra 0.85):
//   fyv 300, fc 14.3, ft 1.43; e0 = 0 and bb = 250 >= 400/2: bj = bc = 400.
//   Asvj = 4 x 0.5 x 100.6 = 201.2 mm2; Ac = 200000; n = 1e6/(14.3 x 200000) = 0.35.
//   N = 1e6 N < 0.5 x 14.3 x 200000 = 1.43e6: taken as it is.
//   [Vj] = 0.3 x 1.00 x 14.3 x 400 x 500/0.85 = 1009411.8 N = 1009.41 kN.
//   Vcs = (1.1 x 1.43 x 400 x 500 + 0.05 x 1e6 x 400/400 + 300 x 201.2 x (560 - 40)/100)/0.85
//       = (314600 + 50000 + 313872)/0.85 = 798202.4 N = 798.20 kN; Vju0 = 798.20 kN.
// 901, Vj = 1000 kN <= [Vj], not damaged (beta_d 1.0), fyw 1000:
//   Aw = 30 x 0.85 x (1000000 - 798202.4)/(0.3 x 1.0 x 0.85 x 1000 x (560 - 40))
//      = 5145838.8/132600 = 38.81 mm2.
TEST(Type901, PlaneJointNeedsHorizontalStrands) {
  Session s;
  enter_joint(s, 901, 1000.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::string result = s.file("高强钢丝平面节点.OUT");
  expect_in_order(result, {
      " 钢丝绳强度1000.MPa",
      " 抗震设计：C类建筑, γRa= 0.8500",
      " 抗震设计, 各受剪承载力除以γRa=0.8500后与Vj= 1000.00kN比较",
      " 矩形bc×hc= 400mm× 500mm; bb= 250mm; hb= 600mm; a=  40mm; a\"=  40mm, e0=   0mm",
      " C30; Fc= 14.3;Ft= 1.43;Fyv= 300.MPa; ηj=1.00; 箍筋:肢数= 4, 直径= 8, s=100mm",
      " 非9度一级抗震框架节点",
      " Asvj= 4×   50.3=  201.2mm^2",
      " 上层柱底压力=  1000.00kN",
      " FN=     1000000.00N; ec=   0mm",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1009.41kN",
      " Vcs=[1.1ηj×Ft×Bj×Hj+0.05ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=   798.20kN",
      " Vju0=min{[Vj],Vcs}=   798.20kN",
      " 算出的双侧水平向钢绞线面积为：Aw=  38.81mm^2",
  });
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "算出的双侧水平向钢绞线面积为：Aw=38.81mm^2");
  const std::vector<std::string> file = lines_of(result);
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());

  expect_in_order(s.book("JD1", 901), {
      "{" + qov::gb_pad("高强钢绞线网-聚合物砂浆平面框架节点抗震加固", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 柱截面宽度：\ $b_c= 400mm$\\)",
      R"(\>箍筋直径 8mm,\    4肢,\ 间距s= 100mm\\)",
      R"(\>水平钢绞线的间距$s_w= 30mm$\\[9pt])",
      R"(\hspace{4em}\=\ 轴向压力：\ $N=    1000.00kN$\\)",
      R"(\>2、混凝土抗压强度设计值（据GB50010表4.1.4-1）$f_{c}=14.30N/mm^2$\\)",
      R"(根据GB50010-2010公式(11.6.4-2)\\[9pt])",
      R"(\indent$=\frac{ 30\times0.8500\times( 1000000.-  798202.)}{0.3\times1.0\times0.85\times1000.\times( 560- 40)}=  38.81mm^2$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("JD1", 901);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The same joint with V = 700 kN <= Vju0 = 798.20 kN: no strands are needed.
// A joint damaged by an earthquake (beta_d = 0.7) at 1000 kN needs
// 38.81/0.7 = 5145838.8/(0.3 x 0.7 x 0.85 x 1000 x 520) = 55.44 mm2.
TEST(Type901, SufficientJointAndDamagedJoint) {
  Session s;
  enter_joint(s, 901, 700.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("高强钢丝平面节点.OUT"),
                  {" Vju0=min{[Vj],Vcs}=   798.20kN",
                   " 原节点受剪承载力Vju0=      798.20kN≥Vj=   700.00kN,不必加固！"});
  EXPECT_EQ(r.statuses().back(), "Vju0=798.20kN≥Vj=700.00kN,不必加固！");
  expect_in_order(s.book("JD1", 901),
                  {R"(原节点受剪承载力$V_{ju0}=      798.20kN\geq V_j=   700.00kN,$不必加固！\\[9pt])",
                   R"(\end{document})"});
  EXPECT_TRUE(s.typeset("JD1", 901).ok);

  // The dialog opens with the values just stored.
  s.open(901).set(1029, "JD1K").check(1103, true).set(1046, 1000.0).calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "算出的双侧水平向钢绞线面积为：Aw=55.44mm^2");
  expect_in_order(s.book("JD1K", 901), {R"(\>已震损的节点\\[9pt])"});
  auto tex = s.typeset("JD1K", 901);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 902, the same joint in an A-class building (GB50023-2009 E.0.8-2,
// gamma_Ra = 0.85 x 0.85 = 0.7225, older-code fc = 15.0 for C30):
//   [Vj] = 0.3 x 1.00 x 15.0 x 400 x 500/0.7225 = 1245674.7 N;
//   Vcs = (0.1 x 15.0 x 400 x 500 + 0.1 x 1e6 x 400/400 + 313872)/0.7225
//       = 713872/0.7225 = 988058.1 N; Vju0 = 988.06 kN.
//   sin(theta) = 700/sqrt(700^2 + 600^2) = 0.75926, printed 0.7593 (four
//   significant digits: the area's line divides by it);
//   Vj = 1200 kN <= [Vj]:
//   Aw = 0.7225 x (1200000 - 988058.1)/(0.8 x 1000 x 0.75926) = 153128.0/607.41 = 252.10 mm2.
TEST(Type902, SpaceJointOfAnAClassBuildingNeedsCrossedStrands) {
  Session s;
  s.open(902);
  s.set(1029, "JD2").set(1122, 400).set(1123, 500).set(1120, 250).set(1121, 600);
  s.set(1043, 1000.0).set(1046, 1200.0);
  s.choose(1035, 14).choose(1052, 3).choose(1054, 3).choose(1040, 1);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file("高强钢丝空间节点.OUT").find("Ft="), std::string::npos);
  expect_in_order(s.file("高强钢丝空间节点.OUT"), {
      " 抗震设计：A类建筑, γRa= 0.7225",
      // (the appraisal's core takes the older code's fc alone: no Ft)
      " C30; Fc= 15.0;Fyv= 300.MPa; ηj=1.00; 箍筋:肢数= 4, 直径= 8, s=100mm",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1245.67kN",
      " Vcs=[0.1ηj×Fc×Bj×Hj+0.1ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=   988.06kN",
      " Vju0=min{[Vj],Vcs}=   988.06kN",
      " 节点核心区需斜穿X钢绞线截面积：Aw= 252.10mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "节点核心区需斜穿X钢绞线面积：Aw=252.10mm^2");
  // 902 stores the fixed strand spacing and no damage.
  EXPECT_EQ(lines_of(s.file("qov-0902.TXT"))[1].substr(0, 24), "    0,    0,    1,   30,");
  expect_in_order(s.book("JD2", 902), {
      "{" + qov::gb_pad("交叉钢绞线抗震加固空间框架节点", 70) + R"(}\\)",
      R"(\>2、混凝土抗压强度设计值（据GB50023表A.0.2-2）$f_{c}=15.00N/mm^2$\\)",
      R"(根据GB50023-2009公式(E.0.8-2)\\[9pt])",
      R"($sin\theta=\frac{h_c+200}{\sqrt{(h_c+200)^2+h_b^2}}=\frac{ 700}{\sqrt{ 700^2+ 600^2}}=0.7593$\\[9pt])",
      R"(节点核心区需斜穿X钢绞线(双侧总的)截面积：$A_w= 252.10mm^2$\\[9pt])",
  });
  auto tex = s.typeset("JD2", 902);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The core's section limit (GB50010-2010 11.6.3) bounds the strands as it
// bounds 903's stirrups: across the core they add no concrete.
// 902, column 600 x 600 C35, beam 250 x 650, a = a' 45, HRB400 d10 4 legs
// @100, N 4000 kN, A class (gamma_Ra 0.7225, GB50023 fc 17.5), strand 1670:
//   bj = min(250 + 0.5 x 600, 600) = 550;
//   [Vj] = 0.3 x 1.00 x 1.00 x 17.5 x 550 x 600/0.7225 = 1732500/0.7225 = 2397924 N = 2397.92 kN;
//   Vj = 2600 kN > [Vj]: stopped (Aw 365.73 mm2 was answered before).
// 901, column 550 x 550 C30, beam 300 x 700, the same stirrups, N 2500 kN,
// C class (gamma_Ra 0.85), rope 1100 at s_w 40:
//   bj = bc = 550; [Vj] = 0.3 x 14.3 x 550 x 550/0.85 = 1297725/0.85 = 1526735 N = 1526.74 kN;
//   Vj = 1700 kN > [Vj]: stopped (Aw 40.09 mm2 before).
TEST(Type901, StrandsStopAtTheCoresSectionLimit) {
  struct Case {
    int code;
    const char* file;
    const char* result;
    const char* status;
  };
  const Case cases[] = {
      {902, "高强钢丝空间节点.OUT", " Vj>[Vj]=  2397.92kN, 作用剪力大于剪压比限制,不能用此法加固！",
       "Vj>[Vj]=2397.92kN,不能用此法加固！"},
      {901, "高强钢丝平面节点.OUT", " Vj>[Vj]=  1526.74kN, 作用剪力大于剪压比限制,不能用此法加固！",
       "Vj>[Vj]=1526.74kN,不能用此法加固！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    s.open(c.code);
    if (c.code == 902) {
      s.set(1029, "J3V").set(1122, 600).set(1123, 600).set(1120, 250).set(1121, 650);
      s.set(1057, 45).set(1059, 45).choose(1039, 1).set(1043, 4000.0).set(1046, 2600.0).choose(1040, 1);
      s.choose(1035, 15).choose(1052, 4).set(1086, 4).choose(1054, 4).choose(1097, 1).choose(1062, 5);
    } else {
      s.set(1029, "J1V").set(1122, 550).set(1123, 550).set(1120, 300).set(1121, 700);
      s.set(1057, 45).set(1059, 45).choose(1039, 1).set(1043, 2500.0).set(1046, 1700.0).choose(1040, 3);
      s.choose(1035, 14).choose(1052, 4).set(1086, 4).choose(1054, 4).choose(1097, 1).choose(1062, 3);
      s.set(1119, 40).check(1103, false);
    }
    s.calculate();
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(c.file);
    expect_in_order(result, {c.result});
    EXPECT_EQ(result.find("Aw="), std::string::npos) << result;
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string name = c.code == 902 ? "J3V" : "J1V";
    const std::string limit = c.code == 902 ? "2397.92" : "1526.74";
    expect_in_order(s.book(name, c.code),
                    {"$V_j>[V_j]=  " + limit + R"(kN$,\ 作用剪力大于剪压比限制,\ 不能用此法加固！\\[9pt])",
                     R"(\end{document})"});
    EXPECT_TRUE(s.typeset(name, c.code).ok);
  }
}

// What the record says it substitutes is what its lines substitute, and every
// factor of a formula it states has its value.
// J901A (901): column 500 x 500 C30, beam 250 x 600, a = a' = 40, HPB300 d8
// 4 legs @100 (fyv 270), N 1500, class C (gamma_Ra 0.85), ropes 1100 MPa at
// s_w = 30, Vj 1100 kN:
//   Vcs = (1.1 x 1.43 x 500 x 500 + 0.05 x 1500000 + 270 x 201.2 x 520/100)
//       /0.85 = (393250 + 75000 + 282484.8)/0.85 = 883217 N <= [Vj] =
//       0.3 x 14.3 x 500 x 500/0.85 = 1261765 N;
//   Aw = 30 x 0.85 x (1100000 - 883217)/(0.3 x 1.0 x 0.85 x 1100 x 520)
//      = 5527967/145860 = 37.90 mm2: beta_w = 0.3 x 0.85 = 0.255 (the
//      product the line divides by), beta_d = 1.0 (not damaged); the
//      resistances divided by gamma_Ra are compared with Vj = 1100 itself
//      (the record said it took Vj = gamma_Ra Vj = 935 kN, which no line used).
// J902E (902): column 500 x 500 C35, beam 250 x 600, HRB400 d8 4 legs @100,
// N -200 (tension, taken 0), Vj 900: Vcs = (1.1 x 1.57 x 250000 + 0 + 360 x
// 201.2 x 520/100)/0.85 = (431750 + 376646)/0.85 = 951.05 kN >= 900: no
// strengthening, compared with 900 (not with 765 = 0.85 x 900).
TEST(Type901, RecordStatesWhatItSubstitutes) {
  const std::string j901 =
      "open 901\nset 1029 J901A\nset 1122 500\nset 1123 500\nset 1120 250\nset 1121 600\n"
      "set 1057 40\nset 1059 40\nchoose 1039 1\nset 1043 1500\nset 1046 1100\nchoose 1040 3\n"
      "choose 1035 14\nchoose 1052 2\nset 1086 4\nchoose 1054 3\nchoose 1097 1\nchoose 1062 3\n"
      "set 1119 30\ncheck 1103 0\npress 1113\n";
  Session s;
  s.script(j901);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("高强钢丝平面节点.OUT");
  expect_in_order(result, {" 抗震设计, 各受剪承载力除以γRa=0.8500后与Vj= 1100.00kN比较",
                           " Vju0=min{[Vj],Vcs}=   883.22kN", " 算出的双侧水平向钢绞线面积为：Aw=  37.90mm^2"});
  EXPECT_EQ(result.find("代入方程"), std::string::npos);
  expect_in_order(s.book("J901A", 901), {
      R"(再由$V_w=\beta_w\beta_df_{yw}A_w(h_{b0}-a^,)/(s_w\gamma_{Ra})$,\ $\beta_w=0.3\times0.85=0.255$,\ $\beta_d=1.0$(未震损节点),\ 得,\\[9pt])",
      R"(\indent$=\frac{ 30\times0.8500\times( 1100000.-  883217.)}{0.3\times1.0\times0.85\times1100.\times( 560- 40)}=  37.90mm^2$\\[9pt])",
  });
  EXPECT_TRUE(s.typeset("J901A", 901).ok);

  const std::string j902 =
      "open 902\nset 1029 J902E\nset 1122 500\nset 1123 500\nset 1120 250\nset 1121 600\n"
      "set 1057 40\nset 1059 40\nchoose 1039 1\nset 1043 -200\nset 1046 900\nchoose 1040 3\n"
      "choose 1035 15\nchoose 1052 4\nset 1086 4\nchoose 1054 3\nchoose 1097 1\nchoose 1062 5\n"
      "press 1113\n";
  Session t;
  t.script(j902);
  r = t.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(t.file("高强钢丝空间节点.OUT"),
                  {" 抗震设计, 各受剪承载力除以γRa=0.8500后与Vj=  900.00kN比较",
                   " 原节点受剪承载力Vju0=      951.05kN≥Vj=   900.00kN,不必加固！"});
}
