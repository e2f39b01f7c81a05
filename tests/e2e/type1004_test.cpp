// Type 1004 end to end: one anchor under combined tension and shear, checked
// by GB50367-2013 (16.3.12). The actions and capacities are entered into
// dialog 154 as a user would, "计算" is pressed, and the result file, the
// result box, the status line and the book are compared with values worked
// out by hand; every book is typeset.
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

const char* const kResult = "锚栓拉剪受力验算.OUT";

// The exponent list: item 1 alpha = 2.0, item 2 alpha = 1.5.
void enter(Session& s, const std::string& name, const char* N, const char* Nc, const char* V,
           const char* Vc, int item) {
  s.open(1004).set(1029, name).set(1007, N).set(1015, Nc).set(1017, V).set(1019, Vc);
  s.choose(1052, item).calculate();
}

}  // namespace

// N = 10, Nc = 20, V = 10, Vc = 20, alpha = 2.0:
//   beta_N = 10/20 = 0.500, beta_V = 10/20 = 0.500;
//   S = 0.5^2 + 0.5^2 = 0.250 + 0.250 = 0.500 <= 1: passes.
// alpha = 2.0 holds only where both tension and shear are governed by the
// anchor steel, so Nc and Vc are named the steel's capacities.
TEST(Type1004, HalfOfBothCapacitiesPasses) {
  Session s;
  enter(s, "MS1", "10", "20", "10", "20", 1);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;

  const std::vector<std::string> file = lines_of(s.file(kResult));
  EXPECT_EQ(file, (std::vector<std::string>{
                      // (the actions and capacities stated before the ratios take them)
                      " N=    10.00kN; V=    10.00kN; Nc=    20.00kN; Vc=    20.00kN; α=2.0",
                      " 拉力作用设计值与锚栓钢材抗拉承载力设计值之比：",
                      " βn=N/Nc=    10.00/    20.00=0.500",
                      " 剪力作用设计值与锚栓钢材抗剪承载力设计值之比：",
                      " βv=V/Vc=    10.00/    20.00=0.500",
                      " 根据GB50367-2013式(16.3.12)",
                      " (βn)^α+(βv)^α=(0.500)^2.0+(0.500)^2.0=  0.500",
                      " (βn)^α+(βv)^α=  0.500满足要求。"}));
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "(βn)^α+(βv)^α=0.500满足。");
  const std::vector<std::string> box = lines_of(r.result_box());
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);

  expect_in_order(s.book("MS1", 1004), {
      "{" + qov::gb_pad("锚栓拉、剪承载力验算", 70) + R"(}\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\put(  10,  60){\line(1,0){ 80}})",
      R"(\put(35,67){\vector(1,0){30}})",
      R"(\put(  50,  35){\line(1,-1){ 10}})",
      R"(\end{picture})",
      R"(四、输入信息\\)",
      R"(\hspace{4em}\=\ 锚栓所受拉力作用设计值：\ $N=    10.00kN$\\)",
      R"(\>锚栓所受剪力作用设计值：\ $V=    10.00kN$\\)",
      R"(\>锚栓钢材抗拉承载力设计值：\ $N_c=    20.00kN$\\)",
      R"(\>锚栓钢材抗剪承载力设计值：\ $V_c=    20.00kN$\\)",
      R"(\>受拉、剪破坏模式影响的指数：\ $\alpha=      2.0$\\)",
      R"(五、计算\\)",
      R"(拉力作用设计值与锚栓钢材抗拉承载力设计值之比：$\beta_N$\\[9pt])",
      R"($\beta_N=N/N_c=    10.00/    20.00=0.500$\\[9pt])",
      R"(剪力作用设计值与锚栓钢材抗剪承载力设计值之比：$\beta_V$\\[9pt])",
      R"($\beta_V=V/V_c=    10.00/    20.00=0.500$\\[9pt])",
      R"(根据GB50367-2013式(16.3.12)\\[9pt])",
      R"($\beta_N^\alpha+\beta_V^\alpha=0.500^{2.0}+0.500^{2.0}=  0.500$\\[9pt])",
      R"(满足要求。\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("MS1", 1004);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// N = 18, Nc = 20, V = 18, Vc = 20, alpha = 1.5 (not all steel failure):
//   beta_N = beta_V = 0.900; 0.9^1.5 = 0.9 x sqrt(0.9) = 0.9 x 0.948683
//   = 0.853815; S = 2 x 0.853815 = 1.708 > 1: fails.
TEST(Type1004, NineTenthsOfBothCapacitiesFails) {
  Session s;
  enter(s, "MS2", "18", "20", "18", "20", 2);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 拉力作用设计值与混凝土抗拉承载力设计值之比：",
      " βn=N/Nc=    18.00/    20.00=0.900",
      " 剪力作用设计值与混凝土抗剪承载力设计值之比：",
      " βv=V/Vc=    18.00/    20.00=0.900",
      " (βn)^α+(βv)^α=(0.900)^1.5+(0.900)^1.5=  1.708",
      " (βn)^α+(βv)^α=  1.708不满足要求！",
  });
  EXPECT_EQ(r.statuses().back(), "(βn)^α+(βv)^α=1.708不满足！");
  const std::string book = s.book("MS2", 1004);
  expect_in_order(book, {
      R"(\>混凝土抗拉承载力设计值：\ $N_c=    20.00kN$\\)",
      R"(\>混凝土抗剪承载力设计值：\ $V_c=    20.00kN$\\)",
      R"(\>受拉、剪破坏模式影响的指数：\ $\alpha=      1.5$\\)",
      R"($\beta_N^\alpha+\beta_V^\alpha=0.900^{1.5}+0.900^{1.5}=  1.708$\\[9pt])",
      R"(不满足要求！\\[9pt])",
  });
  auto tex = s.typeset("MS2", 1004);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// An anchor without tension whose concrete tensile capacity was entered as 0
// (N = Nc = 0 passes the dialog): beta_N is 0, said without a division
// ("0.00/0.00" gave no value from its numbers).
//   beta_V = 5/10 = 0.500; S = 0 + 0.5^2 = 0.250: passes.
// And S exactly 1: N = Nc = 20 with V = 0, Vc = 20: S = 1 + 0 = 1.000 passes.
TEST(Type1004, NoActionGivesARatioOfZeroAndOneExactlyPasses) {
  Session s;
  enter(s, "MS3", "0", "0", "5", "10", 1);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " βn=0 (N=0)",
      " βv=V/Vc=     5.00/    10.00=0.500",
      " (βn)^α+(βv)^α=(0.000)^2.0+(0.500)^2.0=  0.250",
      " (βn)^α+(βv)^α=  0.250满足要求。",
  });
  EXPECT_EQ(r.statuses().back(), "(βn)^α+(βv)^α=0.250满足。");
  EXPECT_EQ(s.book("MS3", 1004).find("nan"), std::string::npos);
  expect_in_order(s.book("MS3", 1004), {R"($\beta_N=0\ (N=0)$\\[9pt])"});
  auto tex = s.typeset("MS3", 1004);
  EXPECT_TRUE(tex.ok) << tex.message;

  enter(s, "MS4", "20", "20", "0", "0", 1);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " βv=0 (V=0)",
      " (βn)^α+(βv)^α=(1.000)^2.0+(0.000)^2.0=  1.000",
      " (βn)^α+(βv)^α=  1.000满足要求。",
  });
  EXPECT_EQ(r.statuses().back(), "(βn)^α+(βv)^α=1.000满足。");
}

// A tension above its capacity is refused and nothing is calculated.
TEST(Type1004, TensionAboveItsCapacityIsRefused) {
  Session s;
  enter(s, "MS5", "25", "20", "10", "20", 1);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "N不能大于Nc ！");
  EXPECT_EQ(r.boxes[0].title, "错误！");
  EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
  EXPECT_EQ(r.result_box(), "输入数据有误，或超出软件能力！");
}

// The dialog names the capacities by the exponent chosen: opened on item 1
// (alpha = 2.0, tension and shear both governed by the anchor steel) the
// fields ask for the anchor steel's capacities; item 2 (alpha = 1.5) turns
// them back to the concrete's, and item 1 again to the steel's. With the
// steel's capacities of an M12 5.8 anchor, Nc = 26.10 kN, and N = 18.30 kN:
// beta_N = 18.30/26.10 = 0.701 (not 18.30/40 = 0.458 of a concrete cone).
TEST(Type1004, CapacityLabelsFollowTheExponent) {
  Session s;
  s.open(1004);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.text(1005), "Nc-锚栓钢材抗拉承载力设计值");
  EXPECT_EQ(r.text(1008), "Vc-锚栓钢材抗剪承载力设计值");

  s.open(1004).choose(1052, 2);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.text(1005), "Nc-混凝土抗拉承载力设计值");
  EXPECT_EQ(r.text(1008), "Vc-混凝土抗剪承载力设计值");

  s.open(1004).choose(1052, 2).choose(1052, 1);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.text(1005), "Nc-锚栓钢材抗拉承载力设计值");

  enter(s, "MS6", "18.3", "26.1", "0", "20", 1);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 拉力作用设计值与锚栓钢材抗拉承载力设计值之比：",
      " βn=N/Nc=    18.30/    26.10=0.701",
  });
}

// A sum judged against 1 prints the places its verdict needs, and its ratios
// the places that give it on its side of 1 (GB50367-2013 16.3.12):
//   D2, alpha 2.0: beta_N = 14.14/20 = 0.7070, beta_V = 14.15/20 = 0.7075,
//     S = 0.49985 + 0.50056 = 1.00041 > 1: "1.0004", fails (it printed
//     "(0.707)^2+(0.707)^2=1.000", which gives 0.9997, and failed);
//   D3, alpha 1.5: 20/20 = 1 and 0/10 = 0: S = 1 exactly, "1.000", passes;
//   D5, alpha 1.5: 12.6/20 = 0.630 both: S = 2 x 0.63^1.5 = 2 x 0.500047 =
//     1.000094: "1.0001", fails ("1.000" failed before, as D3's 1.000 passed).
TEST(Type1004, SumAtOneIsPrintedToThePlacesItsVerdictNeeds) {
  struct Case {
    const char *name, *N, *Nc, *V, *Vc;
    int item;
    std::vector<std::string> result;
    const char* status;
  };
  for (const Case& c : std::vector<Case>{
           {"D2", "14.14", "20", "14.15", "20", 1,
            {" βn=N/Nc=    14.14/    20.00=0.7070", " βv=V/Vc=    14.15/    20.00=0.7075",
             " (βn)^α+(βv)^α=(0.7070)^2.0+(0.7075)^2.0=  1.0004", " (βn)^α+(βv)^α=  1.0004不满足要求！"},
            "(βn)^α+(βv)^α=1.0004不满足！"},
           {"D3", "20", "20", "0", "10", 2,
            {" (βn)^α+(βv)^α=(1.000)^1.5+(0.000)^1.5=  1.000", " (βn)^α+(βv)^α=  1.000满足要求。"},
            "(βn)^α+(βv)^α=1.000满足。"},
           {"D5", "12.6", "20", "12.6", "20", 2,
            {" (βn)^α+(βv)^α=(0.630)^1.5+(0.630)^1.5=  1.0001", " (βn)^α+(βv)^α=  1.0001不满足要求！"},
            "(βn)^α+(βv)^α=1.0001不满足！"}}) {
    SCOPED_TRACE(c.name);
    Session s;
    enter(s, c.name, c.N, c.Nc, c.V, c.Vc, c.item);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), c.result);
    EXPECT_EQ(r.statuses().back(), c.status);
  }
}
