// The largest and smallest beams that dialogs 102, 108, 120 and 156 accept give
// calculation books that typeset, print no non-finite value and keep their
// figures within the picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "resources/resource.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A field's upper bound as typed (integers whole, reals with one decimal).
std::string top(int dialog, int field) {
  const qov::ControlSpec* c = qov::find_dialog(dialog)->find(field);
  char buf[40];
  std::snprintf(buf, sizeof buf, c->kind == qov::ControlKind::RealEdit ? "%.1f" : "%.0f",
                c->kind == qov::ControlKind::RealEdit ? c->hi - 0.05 : c->hi);
  return buf;
}
std::string top_less(int dialog, int field, long long less) {
  return std::to_string(std::stoll(top(dialog, field)) - less);
}

struct Case {
  const char* name;
  int code;
  std::vector<std::pair<int, std::string>> fields;  // typed in this order
};

std::vector<Case> cases() {
  return {
      {"Dialog102Largest101", 101,
       {{1059, top(102, 1059)}, {1086, top_less(102, 1086, 2000)}, {1089, top(102, 1089)},
        {1057, "999"}, {1042, "0"}, {1119, "0"}, {1090, "0"}, {1015, top(102, 1015)},
        {1017, top(102, 1017)}, {1019, top(102, 1019)}}},
      {"Dialog102Largest102", 102,
       {{1059, top(102, 1059)}, {1086, top_less(102, 1086, 2000)}, {1089, top(102, 1089)},
        {1057, "999"}, {1042, "40"}, {1007, top(102, 1007)}, {1119, top(102, 1119)},
        {1090, top(102, 1090)}, {1015, top(102, 1015)}, {1017, top(102, 1017)},
        {1019, top(102, 1019)}}},
      {"Dialog102Smallest101", 101,
       {{1059, "50"}, {1086, "51"}, {1089, "53"}, {1057, "1"}, {1042, "0"}, {1119, "0"},
        {1090, "0"}, {1015, "0.1"}, {1017, "0"}, {1019, top(102, 1019)}}},
      {"Dialog102Smallest102", 102,
       {{1059, "50"}, {1086, "51"}, {1089, "53"}, {1057, "1"}, {1042, "0"}, {1119, "0"},
        {1090, "0"}, {1015, "0.1"}, {1017, "0.1"}, {1019, "0"}}},
      {"Dialog108Largest206", 206,
       {{1086, top(108, 1086)}, {1119, top(108, 1119)}, {1042, "1"}, {1057, "0"},
        {1007, top(108, 1007)}, {1019, top(108, 1019)}}},
      {"Dialog108Smallest206", 206,
       {{1086, "50"}, {1119, "50"}, {1042, "49"}, {1057, "0"}, {1007, "0.1"},
        {1019, top(108, 1019)}}},
      {"Dialog108Largest207", 207,
       {{1086, top_less(108, 1086, 1)}, {1119, top(108, 1119)}, {1059, top(108, 1059)},
        {1090, top(108, 1090)}, {1042, "1"}, {1057, "1"}, {1089, top(108, 1089)},
        {1007, top(108, 1007)}, {1015, top(108, 1015)}, {1019, top(108, 1019)}}},
      {"Dialog108Smallest207", 207,
       {{1086, "50"}, {1119, "50"}, {1059, "0"}, {1090, "0"}, {1042, "49"}, {1057, "0"},
        {1089, "0"}, {1007, "0.1"}, {1015, "0"}, {1019, top(108, 1019)}}},
      // Dialog 120 (601): As and A's are typed before a and a', as the checks read them.
      {"Dialog120LargestRectangle", 601,
       {{1042, top(120, 1042)}, {1089, top(120, 1089)}, {1057, "40"}, {1059, "40"},
        {1007, top(120, 1007)}, {1015, top(120, 1015)}, {1017, top(120, 1017)},
        {1019, top(120, 1019)}, {1119, top_less(120, 1089, 1)}}},
      {"Dialog120LargestDesign", 601,
       {{1042, top(120, 1042)}, {1089, top(120, 1089)}, {1057, "40"}, {1007, "160.0"},
        {1017, top(120, 1017)}, {1019, top(120, 1019)}, {1119, top_less(120, 1089, 1)}}},
      {"Dialog120LargestFlange", 601,
       {{1042, "50"}, {1089, top(120, 1089)}, {1086, top(120, 1086)},
        {1090, top_less(120, 1089, 1)}, {1057, top_less(120, 1089, 1)}, {1007, "603.0"},
        {1017, "0"}, {1019, top(120, 1019)}, {1119, top_less(120, 1089, 1)}}},
      {"Dialog120Smallest", 601,
       {{1042, "50"}, {1089, "50"}, {1057, "0"}, {1059, "0"}, {1007, "0.1"}, {1015, "0"},
        {1017, "0"}, {1019, "0.01"}, {1119, "49"}}},
      {"Dialog120ShallowSection", 601,
       {{1042, "50"}, {1089, "50"}, {1057, "49"}, {1059, "49"}, {1007, "2000.0"},
        {1015, "0.1"}, {1017, "0.01"}, {1019, "3.00"}, {1119, "0"}}},
      {"Dialog156Largest", 119,
       {{1042, top(156, 1042)}, {1057, top(156, 1057)}, {1059, top(156, 1059)}, {1086, "1"},
        {1089, "1"}, {1007, top(156, 1007)}, {1015, top(156, 1015)}, {1119, top(156, 1119)}}},
      {"Dialog156Smallest", 119,
       {{1042, "50"}, {1057, "51"}, {1059, "101"}, {1086, "50"}, {1089, "0"}, {1007, "0.1"},
        {1015, "0"}, {1119, "0"}}},
  };
}

class BeamExtremes : public ::testing::TestWithParam<Case> {};

TEST_P(BeamExtremes, BooksTypesetWithFiguresInThePicture) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "KX");
  for (const auto& [field, text] : c.fields) s.set(field, text);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("KX", c.code);
  ASSERT_NE(book.find("\\end{document}"), std::string::npos) << r.trace;
  for (const char* bad : {"nan", "NaN", "inf", "Inf"})
    EXPECT_EQ(book.find(bad), std::string::npos) << bad;
  static const std::regex command(R"(\\(put|multiput|line|vector)\(([^)]*)\)(\{([^}]*)\})?)");
  static const std::regex number(R"(-?\d+)");
  for (auto it = std::sregex_iterator(book.begin(), book.end(), command);
       it != std::sregex_iterator(); ++it) {
    const std::string args = (*it)[2].str() + "," + ((*it)[1] == "line" ? (*it)[4].str() : "");
    EXPECT_EQ(args.find('*'), std::string::npos) << it->str();
    for (auto n = std::sregex_iterator(args.begin(), args.end(), number);
         n != std::sregex_iterator(); ++n)
      EXPECT_LE(std::abs(std::stoll(n->str())), 1000) << it->str();
  }
  auto tex = s.typeset("KX", c.code, "extreme_books");
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamExtremes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
