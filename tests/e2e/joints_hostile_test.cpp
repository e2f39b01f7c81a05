// The joint types at the ends of what their dialogs accept: every value
// survives the input-data file, and the result file and the book carry no
// NaN or infinity and the book typesets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Extreme {
  const char* name;
  int code;
  const char* result;
  std::function<void(Session&)> edit;
};

bool has_nan(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

class JointExtremes : public ::testing::TestWithParam<Extreme> {};

TEST_P(JointExtremes, CalculatedAndTypeset) {
  const Extreme& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "X");
  c.edit(s);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(c.result), book = s.book("X", c.code);
  ASSERT_FALSE(result.empty());
  EXPECT_FALSE(has_nan(result)) << result;
  EXPECT_FALSE(has_nan(book));
  EXPECT_FALSE(has_nan(r.statuses().back())) << r.statuses().back();
  auto tex = s.typeset("X", c.code, "e2e-joints-extremes");
  EXPECT_TRUE(tex.ok) << tex.message;

  // Opened again, the dialog shows what was stored and calculates the same.
  s.open(c.code).set(1029, "X").answer(true).calculate();
  Outcome again = s.run();
  ASSERT_EQ(again.status, 0) << again.trace;
  ASSERT_EQ(again.boxes.size(), 1u) << again.trace;
  EXPECT_EQ(again.boxes[0].message, "这个名的文件已存在！是否覆盖它？");
  EXPECT_EQ(s.file(c.result), result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JointExtremes,
    ::testing::Values(
        Extreme{"Huge901", 901, "高强钢丝平面节点.OUT",
                [](Session& s) {
                  s.set(1122, 9999).set(1123, 9999).set(1120, 9999).set(1121, 9999);
                  s.set(1057, 999).set(1059, 1).set(1086, 99).set(1119, 999);
                  s.set(1043, 99999.99).set(1046, 9999.99).choose(1054, 7).choose(1035, 24);
                }},
        Extreme{"Small902", 902, "高强钢丝空间节点.OUT",
                [](Session& s) {
                  s.set(1122, 50).set(1123, 50).set(1120, 50).set(1121, 50).set(1057, 1);
                  s.set(1059, 1).set(1086, 0).set(1043, -9999.99).set(1046, 9999.99);
                }},
        Extreme{"Tension903", 903, "外粘型钢节点加固.OUT",
                [](Session& s) {
                  s.set(1122, 1000).set(1123, 1000).set(1120, 1000).set(1121, 9999);
                  s.set(1043, -9999.99).set(1046, 0.0).choose(1040, 1).choose(1035, 20);
                }},
        // e0 at the bound of the joint's width rule, 1000/4 = 250.
        Extreme{"Huge904", 904, "增大截面节点设计.OUT",
                [](Session& s) {
                  s.set(1122, 1000).set(1123, 1000).set(1120, 50).set(1121, 9999);
                  s.set(1119, 9999).set(1090, 9999).set(1042, -250).set(1086, 99);
                  s.set(1043, 99999.99).set(1046, 9999.99).choose(1035, 24).choose(1027, 24);
                }},
        Extreme{"Small905", 905, "增大截面节点复核.OUT",
                [](Session& s) {
                  s.set(1122, 50).set(1123, 50).set(1120, 50).set(1121, 50).set(1057, 1);
                  s.set(1059, 1).set(1119, 51).set(1090, 51).set(1089, 1);
                  s.set(1043, -9999.99).choose(1040, 2);
                }},
        Extreme{"Huge1206", 1206, "鉴定节点的承载力.out",
                [](Session& s) {
                  s.set(1122, 9999).set(1123, 9999).set(1120, 9999).set(1121, 9999);
                  s.set(1057, 1).set(1059, 1).set(1086, 99).set(1042, -999);
                  s.set(1043, 99999.99).choose(1035, 20).choose(1052, 6).choose(1054, 7);
                }}),
    [](const ::testing::TestParamInfo<Extreme>& i) { return std::string(i.param.name); });

}  // namespace
