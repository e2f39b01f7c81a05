// Type 903 end to end: a frame joint strengthened with bonded steel sections,
// entered into dialog 103, over its three outcomes (added steel, section too
// small, no strengthening needed); values worked out by hand, books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// The joint of the 901 case: column 400 x 500, beams 250 x 600, a = a' = 40,
// C30, stirrups HRB335 of 8 mm, 4 legs at 100, C class, N = 1000 kN; added
// steel HRB400 (fyv1 360).
Outcome run_903(Session& s, const std::string& member, double vj) {
  s.open(903);
  s.set(1029, member).set(1122, 400).set(1123, 500).set(1120, 250).set(1121, 600);
  s.set(1043, 1000.0).set(1046, vj);
  s.choose(1035, 14).choose(1052, 3).choose(1054, 3).choose(1040, 3).choose(1062, 4);
  s.calculate();
  return s.run();
}

}  // namespace

// Existing core as for 901: [Vj] = 1009.41 kN, Vj0 = Vcs = 798202.4 N, Vju = 798.20 kN.
// V = 900 kN: Vju < V <= [Vj]: Vst = 900000 - 798202.4 = 101797.6 N;
//   Asj/ss = 0.85 x 101797.6/(0.7 x 360 x (560 - 40)) = 86528.0/131040 = 0.660 mm2/mm.
TEST(Type903, AddedSteelForTheShareAboveTheCore) {
  Session s;
  Outcome r = run_903(s, "JD3", 900.0);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("外粘型钢节点加固.OUT"), {
      " 抗震设计, Vj=  900.00kN,轴向压力N= 1000.00kN",
      " ①原有节点受剪承载力",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1009.41kN",
      " Vj0=Vcs=   798.20kN",
      " Vju=min{[Vj],Vj0}=   798.20kN",
      " ②新增箍筋须承担的剪力：",
      " Vst=Vj-Vju=  900000.-  798202.=  101798.N",
      " Asj/ss=γRa×Vst/[0.7×fyv1×(hb0-a\")]=0.8500×  101798./[0.7×360.×( 560- 40)]=  0.660mm^2/mm",
      " 算出的新增水平箍筋面积为：Asj/ss=   0.66mm^2/mm",
  });
  EXPECT_EQ(r.statuses().back(), "算出的新增水平箍筋面积为：Asj/ss=0.66mm^2/mm");
  expect_in_order(s.book("JD3", 903), {
      "{" + qov::gb_pad("外粘型钢节点的加固计算", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 加固用箍筋强度设计值：\ $f_{yv1}= 360.N/mm^2$\\)",
      R"(\hspace{4em}\=\ 非9度一级抗震框架节点\\)",
      R"($V_{j0}=V_{cs}=   798.20kN$\\[9pt])",
      R"(算出的新增水平箍筋面积为：$\frac{A_{sj}}{s_s}=   0.66mm^2/mm$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("JD3", 903);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// V = 1100 kN > [Vj] = 1009.41 kN: the core section is too small for the
// method. V = 500 kN <= Vju = 798.20 kN: no strengthening.
TEST(Type903, SectionTooSmallAndSufficientJoint) {
  Session s;
  Outcome r = run_903(s, "JD3A", 1100.0);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("外粘型钢节点加固.OUT"),
                  {" Vj>[Vj]=  1009.41kN, 作用剪力大于剪压比限制,不能用此法加固！"});
  EXPECT_EQ(r.statuses().back(), "Vj>[Vj]=1009.41kN,不能用此法加固！");
  auto tex = s.typeset("JD3A", 903);
  EXPECT_TRUE(tex.ok) << tex.message;

  r = run_903(s, "JD3B", 500.0);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("外粘型钢节点加固.OUT"),
                  {" 原节点受剪承载力Vju=      798.20kN≥Vj=   500.00kN,不必加固！"});
  EXPECT_EQ(r.statuses().back(), "Vju=798.20kN≥Vj=500.00kN,不必加固！");
  tex = s.typeset("JD3B", 903);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 901 to 903 calculate joints whose beams lie on the column's axis. The
// eccentricity field is hidden in their dialog, but a stored input-data file
// can carry e0 > 0. Column 500 x 500 C30, beams 250 x 600, a = a' 40, HRB335
// 4 legs of 10 mm @100, class C, N 1500 kN, V 1100 kN, e0 = 100 (<= bc/4 =
// 125) written into the file: by GB50010-2010 11.6.3 bj = min(125 + 250 +
// 125 - 100, 250 + 250, 500) = 400, [Vj] = 0.3 x 14.3 x 400 x 500/0.85 =
// 1009.4 kN < V, where the joint taken on the axis (bj = 500) gives [Vj] =
// 1261.76 and Vcs = 1127.16 kN >= V, "不必加固". The joint is refused: the
// box, the status line and the result file say so and nothing is calculated;
// the file keeps the joint on the axis the dialog shows for the next press.
class EccentricJointFromFile : public ::testing::TestWithParam<int> {};

TEST_P(EccentricJointFromFile, IsRefusedNotCalculatedOnTheAxis) {
  const int code = GetParam();
  Session s;
  auto enter = [&](const std::string& member) {
    s.open(code);
    s.set(1029, member);
    if (member == "JE1") {
      s.set(1122, 500).set(1123, 500).set(1120, 250).set(1121, 600).set(1057, 40).set(1059, 40);
      s.set(1043, 1500.0).set(1046, 1100.0);
      s.choose(1039, 1).choose(1040, 3).choose(1035, 14).choose(1052, 3).choose(1054, 4);
      s.set(1086, 4).choose(1097, 1);
      if (code == 901) s.set(1119, 30);
    }
    s.calculate();
    return s.run();
  };
  Outcome r = enter("JE1");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string data = "qov-0" + std::to_string(code) + ".TXT";
  std::string text = s.file(data);
  const std::size_t end = text.find('\n');
  ASSERT_NE(end, std::string::npos);
  std::size_t cut = end;
  if (cut > 0 && text[cut - 1] == '\r') --cut;
  ASSERT_EQ(text.substr(cut - 5, 5), "    0");
  text.replace(cut - 5, 5, "  100");
  s.put_file(data, text);

  r = enter("JE2");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "暂不能计算柱与梁偏心的节点！") << r.trace;
  EXPECT_EQ(r.statuses().back(), "暂不能计算柱与梁偏心的节点！");
  const std::string out = s.file(code == 901   ? "高强钢丝平面节点.OUT"
                                 : code == 902 ? "高强钢丝空间节点.OUT"
                                               : "外粘型钢节点加固.OUT");
  EXPECT_NE(out.find(" 暂不能计算柱与梁偏心的节点！"), std::string::npos) << out;
  EXPECT_EQ(out.find("不必加固"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Vj]"), std::string::npos) << out;
  EXPECT_EQ(out.find("Vcs"), std::string::npos) << out;
  auto tex = s.typeset("JE2", code);
  EXPECT_TRUE(tex.ok) << tex.message;
  // Stored on the axis again.
  text = s.file(data);
  cut = text.find('\n');
  if (cut > 0 && text[cut - 1] == '\r') --cut;
  EXPECT_EQ(text.substr(cut - 5, 5), "    0");
}

INSTANTIATE_TEST_SUITE_P(Joints901To903, EccentricJointFromFile, ::testing::Values(901, 902, 903));
