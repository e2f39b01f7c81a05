// Random input inside what dialogs 101 (306, 307) and 165 (417, 418) accept,
// calculated end to end: whatever the dialog lets through, the calculation
// finishes with a summary, prints no NaN or infinity, shows no asterisks in
// a summary that reports a result, and closes its book. (The field-range
// campaign over every type mostly meets the dialogs' rejections here.)
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

bool has_nan_or_inf(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

bool reports_failure(const std::string& status) {
  for (const char* word : {"有误", "错误", "超出", "不能", "失败", "不满足", "不足", "无法", "不适用", "不符合"})
    if (status.find(word) != std::string::npos) return true;
  return false;
}

// One calculation; false when the dialog rejected the input.
bool finishes_cleanly(Session& s, int code, const char* result, const std::string& name) {
  s.calculate();
  Outcome r = s.run();
  EXPECT_EQ(r.status, 0) << r.trace;
  for (const auto& b : r.boxes)
    if (b.title == "错误！" && b.message.find("HRB400") == std::string::npos) return false;
  const std::string book = s.book(name, code);
  EXPECT_FALSE(has_nan_or_inf(s.file(result))) << s.file(result);
  EXPECT_FALSE(has_nan_or_inf(book));
  EXPECT_FALSE(r.statuses().empty());
  if (!r.statuses().empty()) {
    const std::string last = r.statuses().back();
    EXPECT_FALSE(has_nan_or_inf(last)) << last;
    if (!reports_failure(last)) EXPECT_EQ(last.find('*'), std::string::npos) << last;
  }
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})") << r.trace;
  return true;
}

}  // namespace

TEST(StrutTubeRandomInput, OneSidedStrutColumnsFinishCleanly) {
  std::mt19937 rng(3067);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int calculated = 0;
  for (int i = 0; i < 40; ++i) {
    const int code = i % 2 == 0 ? 306 : 307;
    const std::string name = "R" + std::to_string(i);
    const int h = pick(200, 1500);
    Session s;
    s.open(code).set(1029, name).set(1086, pick(200, 1200)).set(1089, h);
    s.set(1057, pick(20, h / 4)).set(1042, pick(1000, 15000)).set(1119, pick(50, 120));
    s.choose(1035, pick(1, 24)).choose(1036, pick(1, 5)).choose(1037, pick(1, 5));
    s.choose(1039, pick(1, 84)).set(1007, real(200, 8000));
    const double Mm = real(1, 2000);
    s.set(1015, real(1, 20000)).set(1017, Mm);
    if (code == 306) s.set(1019, real(0, Mm));
    s.script(pick(0, 1) ? "radio 1110" : "radio 1111");
    if (finishes_cleanly(s, code, code == 306 ? "型钢PS偏压柱复核.OUT" : "型钢PS排架柱复核.OUT", name))
      ++calculated;
  }
  EXPECT_GT(calculated, 30);
}

TEST(StrutTubeRandomInput, SteelTubeJacketsFinishCleanly) {
  std::mt19937 rng(4178);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int calculated = 0;
  for (int i = 0; i < 40; ++i) {
    const int code = i % 2 == 0 ? 417 : 418;
    const std::string name = "T" + std::to_string(i);
    // A tube that clears the column, with a wall thick enough for D/t <= 75
    // (within every grade's limit) and new concrete above C35.
    const int jacket = pick(1, 4), D1 = pick(150, 700);
    const int least = jacket == 3 ? static_cast<int>(1.414 * D1) + 51 : D1 + 50;
    const int D = pick(least, least + 400);
    const double t = std::min(20.0, std::max(4.0, D / 75.0 + real(0.1, 3)));
    Session s;
    s.open(code).set(1029, name).set(1059, D1).set(1086, D).set(1017, t);
    s.choose(1051, jacket).choose(1035, pick(1, 19)).choose(1040, pick(1, 5));
    s.choose(1036, pick(1, 4)).choose(1037, pick(1, 9)).set(1042, pick(1000, 20000));
    s.set(1007, real(100, 0.05 * D1 * D1)).set(1015, real(1, 60000));
    if (code == 418) {
      const double Mm = real(1, 3000);
      s.set(1019, Mm).set(1021, real(-Mm, Mm));
    }
    if (finishes_cleanly(s, code, code == 417 ? "钢套管轴压柱加固.OUT" : "钢套管偏压柱加固.OUT", name))
      ++calculated;
  }
  EXPECT_GT(calculated, 20);
}
