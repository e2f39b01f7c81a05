// In the seismic appraisal of an A- or B-class building (GB50023-2009) the
// existing concrete is worked by the older code (GBJ10-89): its flexural
// strength fcm for the compression zone in the bending plane, and its axial
// strength fca for axial compression. The check across the bending plane
// (GB50010-2010 6.2.17, last paragraph) is an axial one: it takes fca,
// stated in a line of its own right before it ("A类或B类建筑, 垂直于弯矩作用平面
// 按轴心受压验算, 原混凝土取原规范轴心抗压强度...") and named f_{ca} in the book,
// Fca in the result file; never the fcm of the bending plane (which
// overstated the capacity). One row a type that offers the class and checks
// its column across the plane; each row's across check found in the book
// and the result file, its numbers read back and held against the value
// stated, each check's lines after the statement. (Older code: fcm C21
// 11.5, C25 13.5, C30 16.5; fca C21 10.3333, C25 12.5, C30 15.0; today's fc0
// of C25 11.9, of C30 14.3.)
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/across_lines.h"
#include "e2e/e2e_support.h"

using qov::e2e::across_substitutions;
using qov::e2e::AcrossSubstitution;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;
  const char* result_file;
  std::string script;
  std::string fcm;       // the older code's flexural strength as the files print it
  std::string in_plane;  // a piece of a book line of the bending plane that substitutes it
  std::string fca;       // and its axial strength, that of the check across
  int result_across;     // result-file lines of the shared check across
  std::string nu = "";   // its first Nu⊥ (kN) as printed, where worked by hand
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class AcrossInAnOlderClass : public ::testing::TestWithParam<Case> {};

const char* const kStatedBook = R"(A类或B类建筑,\ 垂直于弯矩作用平面按轴心受压验算,\\)";
const char* const kStatedResult = " A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=";

TEST_P(AcrossInAnOlderClass, TakesTheOlderAxialStrengthItStates) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(c.result_file), book = s.book(c.member, c.code);

  // The bending plane works with fcm, stated in both files.
  EXPECT_NE(book.find("f_{cm}=" + c.fcm + "N/mm^2"), std::string::npos) << "f_{cm}=" << c.fcm;
  EXPECT_NE(result.find("Fcm=" + c.fcm), std::string::npos) << "Fcm=" << c.fcm;
  EXPECT_NE(book.find(c.in_plane), std::string::npos) << c.in_plane;

  // Across the plane: fca under the name f_{ca} in every check, the first
  // right after the lines that state it; a later check of the same
  // calculation (403's strengthened column after its existing one) after
  // that statement, which is not said again, or right after its own.
  const std::vector<AcrossSubstitution> across = across_substitutions(book);
  ASSERT_FALSE(across.empty()) << "no check across the bending plane in the book";
  for (const AcrossSubstitution& a : across) {
    EXPECT_EQ(a.name, "f_{ca}");
    EXPECT_EQ(a.value, c.fca);
  }
  const std::vector<std::string> book_lines = lines_of(book);
  int headed = 0;
  for (std::size_t i = 0; i < book_lines.size(); ++i) {
    if (book_lines[i].rfind("按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力", 0) != 0) continue;
    ++headed;
    ASSERT_GE(i, 2u);
    const bool stated_here = book_lines[i - 2] == kStatedBook;
    if (headed == 1 || stated_here) {
      EXPECT_EQ(book_lines[i - 2], kStatedBook);
      EXPECT_EQ(book_lines[i - 1], "原混凝土取原规范轴心抗压强度$f_{ca}=" + c.fca + R"(N/mm^2$\\[9pt])");
    }
  }
  EXPECT_GT(headed, 0);
  const std::vector<std::string> result_lines = lines_of(result);
  int named = 0;
  for (std::size_t i = 0; i < result_lines.size(); ++i) {
    const std::string& line = result_lines[i];
    if (line.find("Nu⊥=0.9φ[") == std::string::npos) continue;
    ++named;
    EXPECT_NE(line.find("Fca×Ac0"), std::string::npos) << line;
    EXPECT_EQ(line.find("Fcm×"), std::string::npos) << line;
    EXPECT_EQ(line.find("Fc0×"), std::string::npos) << line;
    ASSERT_GE(i, 1u);
    if (named == 1 || result_lines[i - 1].rfind(kStatedResult, 0) == 0)
      EXPECT_EQ(result_lines[i - 1], kStatedResult + c.fca + "N/mm^2");
    if (named == 1 && !c.nu.empty()) EXPECT_NE(line.find("]=" + std::string(12 - c.nu.size(), ' ') + c.nu + "kN"), std::string::npos) << line;
  }
  EXPECT_EQ(named, c.result_across);
}

// The eccentric column of 110 and 111 (dialog 105): 400 x 450 C25 enlarged
// to 500 x 550 with C30, class B, N 1800, Mm 600, Mn 480.
std::string enlarged(int code, const char* bars) {
  return "open " + std::to_string(code) +
         "\nset 1029 Z2\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1057 90\nset 1059 35\n"
         "set 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\ncheck 1060 1\nchoose 1040 2\n"
         "set 1007 1256\nset 1017 1800\nset 1019 600\n" +
         bars + "set 1021 480\npress 1113\n";
}

const char* const kFcc = R"(f_{cc}=0.5(f_{cm}+0.85f_c)=12.8275N/mm^2)";

INSTANTIATE_TEST_SUITE_P(
    Cases, AcrossInAnOlderClass,
    ::testing::Values(
        Case{.what = "110", .code = 110, .member = "Z2", .result_file = "增截面柱对称设计.OUT",
             .script = enlarged(110, ""), .fcm = "13.5", .in_plane = kFcc, .fca = "12.5", .result_across = 1},
        Case{.what = "111", .code = 111, .member = "Z2", .result_file = "增大柱非对称设计.OUT",
             .script = enlarged(111, "set 1015 1256\nset 1023 2500\n"), .fcm = "13.5", .in_plane = kFcc,
             .fca = "12.5", .result_across = 1},
        // 112: e0 20, lc 6000 (l0/b 12, phi 0.95): 0.855 x [12.5 x 180000 +
        // 300 x 2512 + 0.8 x (14.3 x 95000 + 360 x 1256)] = 0.855 x 4452128 =
        // 3806.57 kN (at fcm 13.5 it said 3960.47).
        Case{.what = "112", .code = 112, .member = "Z3", .result_file = "偏压截面加固复核.OUT",
             .script = "open 112\nset 1029 Z3\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1057 90\n"
                       "set 1059 35\nset 1042 6000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\n"
                       "check 1060 1\nchoose 1040 2\nset 1007 1256\nset 1017 20\nset 1019 0.8\nset 1015 1256\n"
                       "set 1023 628\nset 1043 628\npress 1113\n",
             .fcm = "13.5", .in_plane = kFcc, .fca = "12.5", .result_across = 1, .nu = "3806.57"},
        // 116, class A: 400 x 600 C30 to h1 650, N 1000, Mm 150, Mn 120;
        // the enlarged section asks no bars, the existing column checked
        // alone (RCENM's balanced force at fcm, then across): l0/b = 3000 /
        // 400 = 7.5, phi 1.0; 0.9 x 1.0 x (15.0 x 240000 + 360 x 2512) =
        // 0.9 x 4504320 = 4053.89 kN (at fcm 16.5 it said 0.9 x (3960000 +
        // 904320) = 4377.89).
        Case{.what = "116", .code = 116, .member = "Z6", .result_file = "大偏压柱单侧增大.OUT",
             .script = "open 116\nset 1029 Z6\nset 1089 400\nset 1119 600\nset 1057 650\nset 1042 40\nset 1059 90\n"
                       "set 1086 3000\nchoose 1035 14\nchoose 1036 2\nchoose 1037 2\ncheck 1060 1\nchoose 1040 1\n"
                       "set 1007 1256\nset 1017 1000\nset 1019 150\nset 1021 120\npress 1113\n",
             .fcm = "16.5", .in_plane = R"(\indent$=1.00\times16.5\times 400\times 560\times0.518)",
             .fca = "15.0", .result_across = 1, .nu = "4053.89"},
        // 403, C21: the existing column across, then the frame's angles.
        Case{.what = "403", .code = 403, .member = "Z1", .result_file = "粘钢板偏压柱设计.OUT",
             .script = "open 403\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\n"
                       "choose 1035 13\nchoose 1036 4\nchoose 1037 1\nset 1007 1520\nset 1015 2600\nset 1017 160\n"
                       "set 1019 160\nset 1059 15\nradio 1112\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
             .fcm = "11.5", .in_plane = R"(\indent$=1.00\times11.5\times 300\times 560\times0.518)",
             .fca = "10.3333", .result_across = 2},
        Case{.what = "404", .code = 404, .member = "Z1", .result_file = "粘钢板偏压柱复核.OUT",
             .script = "open 404\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\n"
                       "choose 1035 18\nchoose 1036 4\nchoose 1037 1\nchoose 1039 21\nset 1007 1520\n"
                       "set 1015 2600\nset 1017 30\nset 1019 1\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
             .fcm = "16.5", .in_plane = R"($A=1.00\times16.5\times 300= 4950.0$)", .fca = "15.0", .result_across = 1},
        Case{.what = "409", .code = 409, .member = "Z1", .result_file = "大偏压柱粘钢设计.OUT",
             .script = "open 409\nset 1029 Z1\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\n"
                       "choose 1035 18\nchoose 1036 4\nchoose 1037 1\nset 1007 400\nset 1015 800\nset 1017 150\n"
                       "set 1019 150\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
             .fcm = "16.5", .in_plane = R"(\indent$=1.00\times16.5\times 300\times 560\times0.518)",
             .fca = "15.0", .result_across = 1},
        Case{.what = "510", .code = 510, .member = "Z510", .result_file = "粘纤维大偏压设计.OUT",
             .script = "open 510\nset 1029 Z510\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\n"
                       "choose 1035 14\nchoose 1036 4\nchoose 1051 1\ncheck 1103 1\nchoose 1040 2\nset 1007 400\n"
                       "set 1015 800\nset 1017 150\nset 1019 150\npress 1113\n",
             .fcm = "16.5", .in_plane = R"(\indent$=1.00\times16.5\times 300\times 560\times0.518)",
             .fca = "15.0", .result_across = 1},
        Case{.what = "511", .code = 511, .member = "Z511", .result_file = "粘纤维大偏压复核.OUT",
             .script = "open 511\nset 1029 Z511\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 15000\n"
                       "choose 1035 14\nchoose 1036 4\nchoose 1051 1\ncheck 1103 1\nchoose 1040 2\nset 1007 400\n"
                       "set 1015 450\nset 1017 300\nset 1019 1\npress 1113\n",
             .fcm = "16.5", .in_plane = R"($A=\alpha_1f_cb/2=1.00\times16.5\times 300/2=)", .fca = "15.0", .result_across = 1},
        // 805: the HPFL column's own check across (CECS242-2016 5.5.2-1),
        // N1 of the existing concrete; its result line names none.
        Case{.what = "805", .code = 805, .member = "Z805", .result_file = "HPFL偏压杆件设计.OUT",
             .script = "open 805\nset 1029 Z805\nset 1119 400\nset 1090 600\nset 1057 40\nset 1086 30\nset 1089 25\n"
                       "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1007 1256.0\nset 1015 800\n"
                       "set 1017 550\nset 1021 400\nset 1019 500\ncheck 1060 1\ncheck 1103 1\nchoose 1040 2\n"
                       "press 1113\n",
             .fcm = "16.5", .in_plane = R"(\indent$=1.00\times16.5\times 400\times 560\times0.518)",
             .fca = "15.0", .result_across = 0}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string("Type") + i.param.what; });

}  // namespace
