// A new concrete layer thinner than GB50367-2013 5.5.1 allows (60 mm cast on
// a beam or a column, 50 mm sprayed; the fields do not say which, so 60) is
// said as every other detailing verdict is: its line in the result file (and
// so in the result box) and its words at the end of the status line, in
// every type that adds a layer. The types whose own tests hold no thin
// layer: 118 (the wall thickened by t), 120 and 121 (a ring (D2 - D1)/2
// thick), 905 (the joint's column jacket, its thinner side). Each member is
// run with the layer thinner than 60 mm (50 mm, or the least its dialog
// takes), then 60 mm (not said).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "e2e/e2e_support.h"
#include "shell/types.h"

namespace {

using qov::e2e::Outcome;
using qov::e2e::Session;

struct ThinLayer {
  const char* what;
  int code;
  const char* member;  // qov-script lines over the type's defaults
  const char* thin;    // the lines that make the layer 50 mm thick
  const char* full;    // ... 60 mm
  const char* line;    // the result file's line of the thin layer
  const char* words;   // the status line's words for it
};

void PrintTo(const ThinLayer& c, std::ostream* os) { *os << c.code << " " << c.what; }

class ThinLayerVerdict : public ::testing::TestWithParam<ThinLayer> {};

TEST_P(ThinLayerVerdict, IsSaidInTheResultFileAndTheStatusLine) {
  const ThinLayer& c = GetParam();
  const qov::shell::TypeRow& row = *qov::shell::find_type(c.code);
  for (const bool thin : {true, false}) {
    SCOPED_TRACE(thin ? "thin" : "60 mm");
    Session s;
    s.open(c.code).set(1029, "T1").script(c.member).script(thin ? c.thin : c.full).press(row.calc_button);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(row.result);
    const std::string status = r.statuses().back();
    if (thin) {
      EXPECT_NE(result.find(c.line), std::string::npos) << result;
      const std::string words = c.words;
      ASSERT_GE(status.size(), words.size()) << status;
      EXPECT_EQ(status.substr(status.size() - words.size()), words) << status;
    } else {
      EXPECT_EQ(result.find("新增混凝土层厚度"), std::string::npos) << result;
      EXPECT_EQ(status.find("新增层厚"), std::string::npos) << status;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, ThinLayerVerdict,
    ::testing::Values(
        // 118: a wall 200 thick, 3000 long, under V 1000 kN (the existing
        // wall carries 865.87): thickened by t.
        ThinLayer{"wall thickened by t", 118,
                  "set 1059 200\nset 1086 3000\nset 1042 200\nchoose 1039 3\nset 1057 2\nchoose 1037 3\n"
                  "choose 1035 2\nchoose 1040 2\nset 1007 2000\nset 1015 1000\nset 1017 1000\nchoose 1036 3\n"
                  "choose 1051 2\nchoose 1052 4\nset 1122 2\nset 1123 150\n",
                  "set 1121 50\n", "set 1121 60\n",
                  " 新增混凝土层厚度t=50mm<60mm(GB50367-2013第5.5.1条,墙按柱现浇; 喷射混凝土不小于50mm), 不满足构造要求", ", 新增层厚50mm<60mm不满足构造要求"},
        // 120: the circle of D1 600 in a ring to D2 710 (the dialog takes
        // more than D1 + 100): (710 - 600)/2 = 55; to 720: 60 (N 3000, Mm
        // 600, Mn 400 of the defaults).
        ThinLayer{"ring round a circular column", 120, "choose 1036 3\n", "set 1086 710\n", "set 1086 720\n",
                  " 新增混凝土层厚度(D2-D1)/2=55mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), "
                  "不满足构造要求",
                  ", 新增层厚55mm<60mm不满足构造要求"},
        // 121: D1 500 to D2 600: 50; to 620: 60.
        ThinLayer{"ring for shear", 121,
                  "set 1119 500\nset 1057 40\nset 1059 40\nset 1042 3000\nchoose 1035 13\nchoose 1036 3\n"
                  "choose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\n"
                  "choose 1076 1\nset 1017 500\nset 1019 100\nchoose 1040 3\n",
                  "set 1120 600\n", "set 1120 620\n",
                  " 新增混凝土层厚度(D2-D1)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), "
                  "不满足构造要求",
                  ", 新增层厚50mm<60mm不满足构造要求"},
        // 905: the column 400 x 500 jacketed to 500 x 700: (500 - 400)/2 =
        // 50 the thinner side; to 520 x 700: 60.
        ThinLayer{"joint's column jacket", 905,
                  "set 1122 400\nset 1123 500\nset 1120 250\nset 1121 600\nset 1090 700\nset 1043 1000\n"
                  "choose 1035 14\nchoose 1027 16\nchoose 1052 3\nchoose 1054 3\nchoose 1040 3\nchoose 1062 4\n"
                  "choose 1061 4\nset 1089 100\n",
                  "set 1119 500\n", "set 1119 520\n",
                  " 新增混凝土层厚度(b1-bc)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), "
                  "不满足构造要求",
                  ", 新增层厚50mm<60mm不满足构造要求"}),
    [](const ::testing::TestParamInfo<ThinLayer>& i) {
      std::string name = std::to_string(i.param.code) + "_";
      for (char ch : std::string(i.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
