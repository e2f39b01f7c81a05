// Every concrete tensile strength a shear book's formulas substitute is
// stated, under the name the formula gives it, before the first line that
// takes it: the coefficients block names f_t, f_{t0}, f_{t1}, f_{t2} with
// their values (two names of one value stated together, "f_{t0}=f_t=1.43"),
// so that a reviewer can check every substitution. One member a type of the
// beam, column, wall and joint shear types; each calculates as a user would
// enter it. (The values themselves are those of GB50010-2010 table 4.1.4-2:
// C20 1.10, C25 1.27, C30 1.43, C40 1.71; the older code's C30 1.50 in an
// A-class appraisal.)
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;
  const char* script;
  const char* statement;  // the statement line of the strength the first formula takes
};

// The tensile-strength symbols of a line, "f_{t}" read as "f_t"; the
// characteristic strength f_{tk} is not among them.
std::vector<std::string> symbols(const std::string& line) {
  static const std::regex sym(R"(f_\{t[0-9]?\}|f_t(?![a-z]))");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), sym); it != std::sregex_iterator(); ++it) {
    std::string s = it->str();
    if (s == "f_{t}") s = "f_t";
    out.push_back(s);
  }
  return out;
}

// Whether `line` states `symbol` with a value: the symbol, then "=" and
// further names of the same value, then "=" and a number.
bool states(const std::string& line, const std::string& symbol) {
  std::string l = std::regex_replace(line, std::regex(R"(f_\{t\})"), "f_t");
  const std::string esc = std::regex_replace(symbol, std::regex(R"([{}])"), R"(\$&)");
  const std::regex statement(esc + R"((?![0-9a-z])(=f_(?:\{t[0-9]?\}|t))*=\s*[0-9])");
  return std::regex_search(l, statement);
}

class TensileStrengthStated : public ::testing::TestWithParam<Case> {};

TEST_P(TensileStrengthStated, BeforeTheFirstLineThatTakesIt) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> book = lines_of(s.book(c.member, c.code));
  ASSERT_FALSE(book.empty());
  std::set<std::string> seen;
  bool found = false;
  for (const std::string& line : book) {
    if (line == c.statement) found = true;
    for (const std::string& sym : symbols(line)) {
      if (seen.count(sym)) continue;
      seen.insert(sym);
      EXPECT_TRUE(states(line, sym)) << sym << " is taken before it is stated: " << line;
    }
  }
  EXPECT_TRUE(found) << c.statement;
  EXPECT_FALSE(seen.empty());
}

const Case kCases[] = {
    {"Type304.GeneralLoadTieAddsItsVerticalComponent", 304, "L304",
     "date 2025 1 19\n"
         "open 304\n"
         "set 1029 L304\n"
         "set 1057 250\n"
         "set 1121 600\n"
         "set 1042 40\n"
         "set 1059 0\n"
         "set 1122 0\n"
         "choose 1035 14\n"
         "choose 1036 2\n"
         "set 1090 2\n"
         "choose 1039 3\n"
         "choose 1052 12\n"
         "check 1060 0\n"
         "set 1120 1000\n"
         "choose 1037 8\n"
         "set 1021 0.65\n"
         "set 1089 50\n"
         "set 1023 280\n"
         "set 1086 400\n"
         "set 1119 1000\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}混凝土抗拉强度$f_t=1.43N/mm^2$\\)"},
    {"Type415.CapacityHeldToTheSectionLimit", 415, "L1",
     "date 2025 1 19\n"
         "open 415\n"
         "set 1029 L1\n"
         "set 1120 200\n"
         "set 1121 400\n"
         "set 1042 40\n"
         "set 1057 75\n"
         "set 1086 600\n"
         "choose 1035 14\n"
         "choose 1036 4\n"
         "choose 1037 2\n"
         "set 1059 2\n"
         "choose 1039 3\n"
         "choose 1052 12\n"
         "set 1007 942\n"
         "set 1015 226\n"
         "set 1127 4\n"
         "set 1089 250\n"
         "set 1119 100\n"
         "set 1090 235\n"
         "set 1123 16\n"
         "set 1122 10\n"
         "set 1125 2\n"
         "set 1091 640\n"
         "check 1060 1\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}混凝土抗拉强度$f_t=1.43MPa$\\)"},
    {"Type901.PlaneJointNeedsHorizontalStrands", 901, "JD1",
     "date 2025 1 19\n"
         "open 901\n"
         "set 1029 JD1\n"
         "set 1122 400\n"
         "set 1123 500\n"
         "set 1120 250\n"
         "set 1121 600\n"
         "set 1057 40\n"
         "set 1059 40\n"
         "set 1043 1000\n"
         "set 1046 1000\n"
         "choose 1035 14\n"
         "choose 1052 3\n"
         "choose 1054 3\n"
         "choose 1097 1\n"
         "choose 1040 3\n"
         "set 1086 4\n"
         "set 1119 30\n"
         "press 1113\n"
         "",
     R"(\>\hspace{1em}混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_t= 1.43N/mm^2$\\)"},
    {"Type903.AddedSteelForTheShareAboveTheCore", 903, "JD3",
     "date 2025 1 19\n"
         "open 903\n"
         "set 1029 JD3\n"
         "set 1122 400\n"
         "set 1123 500\n"
         "set 1120 250\n"
         "set 1121 600\n"
         "set 1043 1000\n"
         "set 1046 900\n"
         "choose 1035 14\n"
         "choose 1052 3\n"
         "choose 1054 3\n"
         "choose 1040 3\n"
         "choose 1062 4\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_t= 1.43N/mm^2$\\)"},
    {"Type904.DesignOfTheNewStirrups", 904, "JD4",
     "date 2025 1 19\n"
         "open 904\n"
         "set 1029 JD4\n"
         "set 1122 400\n"
         "set 1123 500\n"
         "set 1120 250\n"
         "set 1121 600\n"
         "set 1119 600\n"
         "set 1090 700\n"
         "set 1043 1000\n"
         "set 1046 1500\n"
         "choose 1035 14\n"
         "choose 1027 16\n"
         "choose 1052 3\n"
         "choose 1054 3\n"
         "choose 1040 3\n"
         "choose 1062 4\n"
         "press 1113\n"
         "",
     R"(\>原混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_{t0}= 1.43N/mm^2$\\)"},
    {"Type103.StaticGeneralLoadCapacityGoverns", 103, "KL1",
     "date 2025 1 19\n"
         "open 103\n"
         "set 1029 KL1\n"
         "set 1086 200\n"
         "set 1089 400\n"
         "set 1120 0\n"
         "choose 1035 8\n"
         "choose 1036 2\n"
         "choose 1039 3\n"
         "choose 1054 3\n"
         "set 1059 2\n"
         "choose 1074 12\n"
         "set 1015 250\n"
         "check 1060 0\n"
         "check 1103 0\n"
         "check 1069 0\n"
         "choose 1040 3\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em} 原混凝土抗拉强度$f_{t0}=1.10N/mm^2$\\)"},
    {"Type105.StaticCheckOfATBeamWithStirrupsBelowTheMinimum", 105, "KL5",
     "date 2025 1 19\n"
         "open 105\n"
         "set 1029 KL5\n"
         "set 1086 200\n"
         "set 1089 400\n"
         "set 1119 520\n"
         "set 1120 100\n"
         "choose 1035 8\n"
         "choose 1039 3\n"
         "choose 1036 1\n"
         "choose 1054 1\n"
         "set 1059 2\n"
         "choose 1074 13\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=1.10N/mm^2$\\)"},
    {"Type1103.GeneralLoadClosedHoops", 1103, "L113",
     "date 2025 1 19\n"
         "open 1103\n"
         "set 1029 L113\n"
         "set 1042 250\n"
         "set 1059 600\n"
         "set 1057 35\n"
         "set 1090 0\n"
         "choose 1054 3\n"
         "set 1086 2\n"
         "choose 1074 12\n"
         "choose 1035 14\n"
         "choose 1036 2\n"
         "choose 1037 2\n"
         "choose 1040 2\n"
         "set 1119 600\n"
         "set 1007 350\n"
         "check 1103 0\n"
         "check 1060 0\n"
         "set 1089 0\n"
         "radio 1110\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_t=1.43MPa$\\)"},
    {"Type113.StaticDesign", 113, "Z3",
     "date 2025 1 19\n"
         "open 113\n"
         "set 1029 Z3\n"
         "set 1089 400\n"
         "set 1090 500\n"
         "set 1119 500\n"
         "set 1120 600\n"
         "set 1057 40\n"
         "set 1059 40\n"
         "set 1042 3000\n"
         "choose 1035 13\n"
         "choose 1036 3\n"
         "choose 1039 2\n"
         "choose 1052 2\n"
         "choose 1054 3\n"
         "set 1086 2\n"
         "choose 1074 12\n"
         "set 1017 500\n"
         "set 1019 100\n"
         "choose 1040 3\n"
         "set 1021 400\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t1}=f_t=1.27N/mm^2$\\)"},
    {"Type118.StaticCompression", 118, "W1",
     "date 2025 1 19\n"
         "open 118\n"
         "set 1029 W1\n"
         "set 1059 200\n"
         "set 1086 3000\n"
         "set 1042 200\n"
         "choose 1039 3\n"
         "set 1057 2\n"
         "choose 1037 3\n"
         "choose 1035 2\n"
         "choose 1040 2\n"
         "set 1007 2000\n"
         "set 1015 1000\n"
         "set 1017 1000\n"
         "set 1121 100\n"
         "choose 1036 3\n"
         "choose 1051 2\n"
         "choose 1052 4\n"
         "set 1122 2\n"
         "set 1123 150\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}= 1.27N/mm^2$\\)"},
    {"Type121.Static", 121, "C2",
     "date 2025 1 19\n"
         "open 121\n"
         "set 1029 C2\n"
         "set 1119 500\n"
         "set 1120 700\n"
         "set 1057 40\n"
         "set 1059 40\n"
         "set 1042 3000\n"
         "choose 1035 13\n"
         "choose 1036 3\n"
         "choose 1039 2\n"
         "choose 1052 2\n"
         "choose 1054 3\n"
         "set 1086 2\n"
         "choose 1074 12\n"
         "choose 1061 3\n"
         "choose 1076 1\n"
         "set 1017 500\n"
         "set 1019 100\n"
         "choose 1040 3\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t1}=f_t=1.27N/mm^2$\\)"},
    {"Type407.StaticDesignGivesTheStripSpacing", 407, "L1",
     "date 2025 1 19\n"
         "open 407\n"
         "set 1029 L1\n"
         "set 1089 250\n"
         "set 1090 600\n"
         "set 1042 40\n"
         "set 1120 0\n"
         "choose 1035 18\n"
         "choose 1036 2\n"
         "choose 1037 1\n"
         "choose 1039 2\n"
         "choose 1052 3\n"
         "set 1059 2\n"
         "set 1119 200\n"
         "set 1086 500\n"
         "choose 1053 1\n"
         "choose 1054 5\n"
         "set 1015 300\n"
         "check 1060 0\n"
         "set 1057 0\n"
         "check 1103 0\n"
         "choose 1040 3\n"
         "check 1069 0\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43MPa$\\)"},
    {"Type505.StaticDesign", 505, "L505",
     "date 2025 1 19\n"
         "open 505\n"
         "set 1029 L505\n"
         "set 1057 250\n"
         "set 1089 600\n"
         "set 1042 40\n"
         "set 1119 0\n"
         "choose 1035 13\n"
         "choose 1036 2\n"
         "choose 1054 3\n"
         "choose 1074 1\n"
         "set 1086 2\n"
         "check 1060 0\n"
         "set 1059 0\n"
         "set 1007 350\n"
         "choose 1040 3\n"
         "check 1070 0\n"
         "choose 1039 1\n"
         "radio 1110\n"
         "choose 1052 2\n"
         "check 1103 0\n"
         "check 1069 0\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=1.27N/mm^2$\\)"},
    {"Type603.StaticGeneralLoadRing", 603, "L603",
     "date 2025 1 19\n"
         "open 603\n"
         "set 1029 L603\n"
         "set 1057 250\n"
         "set 1119 500\n"
         "set 1042 35\n"
         "set 1089 30\n"
         "set 1090 0\n"
         "choose 1054 3\n"
         "set 1086 2\n"
         "choose 1074 12\n"
         "choose 1035 14\n"
         "choose 1036 2\n"
         "choose 1037 4\n"
         "set 1007 300\n"
         "check 1103 0\n"
         "check 1060 0\n"
         "set 1059 0\n"
         "check 1069 0\n"
         "choose 1040 3\n"
         "check 1070 0\n"
         "radio 1111\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43N/mm^2$\\)"},
    {"Type802.AppraisalClassAConcentratedLoad", 802, "L802",
     "date 2025 1 19\n"
         "open 802\n"
         "set 1029 L802\n"
         "set 1089 250\n"
         "set 1090 500\n"
         "set 1042 35\n"
         "set 1120 0\n"
         "choose 1054 3\n"
         "set 1086 2\n"
         "choose 1074 12\n"
         "choose 1035 14\n"
         "choose 1036 2\n"
         "choose 1037 2\n"
         "set 1119 30\n"
         "choose 1040 4\n"
         "choose 1061 1\n"
         "set 1057 100\n"
         "set 1007 50\n"
         "check 1060 1\n"
         "check 1069 0\n"
         "set 1059 558\n"
         "check 1103 1\n"
         "choose 1052 1\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.50N/mm^2$\ (原规范)\\)"},
    {"Type802.StaticGeneralLoad", 802, "L802",
     "date 2025 1 19\n"
         "open 802\n"
         "set 1029 L802\n"
         "set 1089 250\n"
         "set 1090 500\n"
         "set 1042 35\n"
         "set 1120 0\n"
         "choose 1054 3\n"
         "set 1086 2\n"
         "choose 1074 12\n"
         "choose 1035 14\n"
         "choose 1036 2\n"
         "choose 1037 2\n"
         "set 1119 30\n"
         "choose 1040 4\n"
         "choose 1061 1\n"
         "set 1057 100\n"
         "set 1007 50\n"
         "check 1060 0\n"
         "check 1069 0\n"
         "set 1059 0\n"
         "check 1103 0\n"
         "choose 1052 3\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43N/mm^2$\\)"},
    {"Type807.Static", 807, "Z807",
     "date 2025 1 19\n"
         "open 807\n"
         "set 1029 Z807\n"
         "set 1119 400\n"
         "set 1090 400\n"
         "set 1042 40\n"
         "set 1057 40\n"
         "choose 1035 14\n"
         "choose 1036 2\n"
         "choose 1039 2\n"
         "choose 1037 3\n"
         "set 1059 2000\n"
         "set 1089 100\n"
         "choose 1051 12\n"
         "choose 1053 3\n"
         "choose 1052 1\n"
         "set 1086 2\n"
         "check 1060 0\n"
         "choose 1040 3\n"
         "set 1007 500\n"
         "set 1015 100\n"
         "set 1017 0\n"
         "press 1113\n"
         "",
     R"(\hspace{3.5em}原混凝土抗拉强度$f_t=1.43N/mm^2$\\)"},
};

INSTANTIATE_TEST_SUITE_P(ShearTypes, TensileStrengthStated, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "t" + std::to_string(info.param.code) + "_" + std::to_string(info.index);
                         });

}  // namespace
