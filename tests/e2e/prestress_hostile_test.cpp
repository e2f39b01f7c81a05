// Sagging-tie types at the bounds of their fields: every calculation ends
// with a summary, prints no nan or inf, and its book typesets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

bool has_nan_or_inf(const std::string& text) {
  for (const char* bad : {"nan", "inf", "NaN", "Inf"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

// One run: the fields as text, then "计算".
struct HostileRun {
  int code;
  std::vector<std::pair<int, std::string>> fields;
  std::vector<std::pair<int, int>> choices;
};

// The largest of an I6 field; the flange, u and a' fields take what they
// show (99999 and 9999).
const std::string big = "999999";
const HostileRun kRuns[] = {
  // 301: the largest section and moment, the smallest level, each layout.
  {301, {{1119, big}, {1123, big}, {1042, "1"}, {1059, "0"}, {1125, "0"}, {1057, "0"},
         {1007, "99999"}, {1015, "0"}, {1019, "99999"}, {1021, "0.01"}, {1089, "-999"},
         {1090, big}}, {{1039, 1}}},
  {301, {{1119, "50"}, {1123, "350"}, {1042, "49"}, {1059, "99999"}, {1125, "149"}, {1091, "200"},
         {1057, "0"}, {1007, "0.1"}, {1015, "0"}, {1019, "99999"}, {1021, "9.9"},
         {1089, "1000"}}, {{1039, 2}, {1037, 10}}},
  {301, {{1119, big}, {1123, "50"}, {1042, "1"}, {1059, "0"}, {1125, "0"}, {1057, "9999"},
         {1007, "99999"}, {1015, "99999"}, {1019, "0.01"}, {1021, "0.01"}, {1089, "1000"}},
   {{1039, 3}}},
  // 302: the largest and the smallest.
  {302, {{1119, big}, {1123, big}, {1042, "1"}, {1059, "0"}, {1125, "99999"}, {1057, "9999"},
         {1007, "99999"}, {1015, "99999"}, {1019, "99999"}, {1021, "9.9"},
         {1089, "-999"}}, {{1037, 1}}},
  {302, {{1119, "50"}, {1123, "50"}, {1042, "49"}, {1059, "99999"}, {1125, "49"}, {1057, "0"},
         {1007, "0.1"}, {1015, "0"}, {1019, "0.01"}, {1021, "0.01"}, {1089, "1000"}}, {}},
  // 303: the largest section, span and loads with the smallest tie and
  // level; the smallest section with the largest tie; a tie above the
  // centroid without struts under a large point load; a mid-span strut.
  {303, {{1119, big}, {1123, big}, {1042, "1"}, {1059, "0"}, {1125, "0"}, {1057, "0"},
         {1007, "99999"}, {1015, "0"}, {1017, "0"}, {1019, "99999"}, {1021, "0.01"},
         {1089, "-999"}, {1023, "0.1"}, {1086, big}, {1090, big}, {1120, "1"}, {1122, big},
         {1043, "99999.9"}, {1048, "99999.9"}, {1052, "9.99"}, {1027, "99.99"}, {1026, "99.99"}},
   {{1039, 3}}},
  {303, {{1119, "50"}, {1123, "50"}, {1042, "49"}, {1059, "0"}, {1125, "0"}, {1057, "0"},
         {1007, "0.1"}, {1015, "0"}, {1017, "0"}, {1019, "0.01"}, {1021, "9.99"},
         {1089, "1000"}, {1023, "99999"}, {1086, "0"}, {1090, "1"}, {1120, "1"}, {1122, "2"},
         {1043, "0.003"}, {1048, "0"}}, {{1039, 2}, {1037, 12}}},
  {303, {{1119, "250"}, {1123, "600"}, {1042, "40"}, {1059, "0"}, {1125, "0"}, {1057, "0"},
         {1007, "1256"}, {1017, "0"}, {1019, "300"}, {1021, "0.6"}, {1089, "-999"},
         {1023, "280"}, {1086, "0"}, {1090, "6000"}, {1120, "6000"}, {1122, "6200"},
         {1043, "0"}, {1048, "99999.9"}}, {{1039, 3}, {1037, 8}}},
  {303, {{1119, "250"}, {1123, "600"}, {1042, "40"}, {1059, "99999"}, {1125, "100"}, {1057, "0"},
         {1007, "99999"}, {1017, "0"}, {1019, "99999"}, {1021, "0.6"}, {1089, "1000"},
         {1023, "99999"}, {1086, "0"}, {1090, "1"}, {1121, "-1000"}, {1122, big},
         {1043, "99999.9"}, {1048, "99999.9"}}, {{1039, 1}, {1037, 10}}},
  // 304: the largest section, the smallest tie, and the reverse.
  {304, {{1057, big}, {1121, big}, {1042, "1"}, {1059, "0"}, {1122, "0"}, {1023, "0.1"},
         {1021, "0.01"}, {1089, "-999"}, {1086, "0"}, {1119, "1"}, {1120, big}},
   {{1090, 0}}},
  {304, {{1057, "50"}, {1121, "50"}, {1042, "49"}, {1059, "99999"}, {1122, "49"}, {1023, "99999"},
         {1021, "9.9"}, {1089, "1000"}, {1086, big}, {1119, big}, {1120, "0"}}, {}},
};

}  // namespace

// One run a test, each with its typesetting.
class PrestressHostile : public ::testing::TestWithParam<HostileRun> {};

TEST_P(PrestressHostile, ExtremeAcceptedValuesGiveFiniteResultsAndTypesetBooks) {
  const HostileRun& run = GetParam();
  Session s;
  s.open(run.code).set(1029, "HX");
  for (const auto& [id, text] : run.fields) s.set(id, text);
  for (const auto& [id, item] : run.choices) {
    if (id == 1090)
      s.set(id, item);
    else
      s.choose(id, item);
  }
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_FALSE(r.statuses().empty());
  // The calculation's own summary: the last status that is not the busy
  // text (the rejection when the summary could not print its values).
  std::string status;
  for (const std::string& t : r.statuses())
    if (t.rfind("计算中", 0) != 0 && t.rfind("等待", 0) != 0) status = t;
  EXPECT_FALSE(status.empty()) << r.trace;
  EXPECT_FALSE(has_nan_or_inf(status)) << status;
  const char* result = run.code == 301   ? "PC加固受弯梁设计.OUT"
                       : run.code == 302 ? "普筋PC加固梁设计.OUT"
                       : run.code == 303 ? "PC加固受弯梁复核.OUT"
                                         : "PC加固梁受剪复核.OUT";
  EXPECT_FALSE(has_nan_or_inf(s.file(result))) << s.file(result);
  const std::string book = s.book("HX", run.code);
  EXPECT_FALSE(has_nan_or_inf(book));
  auto tex = s.typeset("HX", run.code, "e2e-hostile");
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(Runs, PrestressHostile, ::testing::ValuesIn(kRuns),
                         [](const auto& info) {
                           return "Run" + std::to_string(info.index) + "Of" +
                                  std::to_string(info.param.code);
                         });
