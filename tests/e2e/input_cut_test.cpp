// An input-data file cut short (copied in part, or written by a program that
// ran out of disk) is a malformed file, end to end on type 108: its last
// value may be a number cut inside its digits, so the dialog reports the file
// and takes its defaults rather than the value the cut leaves.
#include <gtest/gtest.h>

#include <string>

#include "e2e/axial_column_support.h"
#include "e2e/e2e_support.h"

namespace {

using qov::e2e::Outcome;
using qov::e2e::Session;

const char* const kFile = "qovzdCIN.TXT";

TEST(InputCut, AFileCutInsideItsLastNumberIsReportedAndGivesTheDefaults) {
  Session s;
  qov::e2e::axial::Column column;
  column.b1 = 350;
  column.N = 2500.0;
  qov::e2e::axial::enter(s, 108, "Z1", column);
  s.calculate();
  ASSERT_EQ(s.run().status, 0);
  const std::string whole = s.file(kFile);
  // N is the last value of the record, written "2500.00".
  const std::size_t n = whole.find("2500.00\n");
  ASSERT_NE(n, std::string::npos) << whole;

  struct Cut {
    const char* name;
    std::string text;
  };
  const Cut cuts[] = {
      {"inside N", whole.substr(0, n + 3)},                                // "... 250"
      {"after the record", whole.substr(0, n + 8)},                        // the line end kept
      {"inside the header", whole.substr(0, whole.find("屏幕交互"))},  // " 这是VAVADID"
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.name);
    s.put_file(kFile, c.text);
    s.open(108);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].title, "错误！");
    EXPECT_EQ(r.boxes[0].message, "输入数据文件D:\\qovPROJ\\" + std::string(kFile) + "不完整，不能读入，改用默认值！");
    // The dialog's defaults (N 2000, b1 300), not N = 250 nor b1 = 350.
    EXPECT_EQ(r.text(1015), "2000.00");
    EXPECT_EQ(r.text(1059), "300");
  }

  // The whole file comes back without a word.
  s.put_file(kFile, whole);
  s.open(108);
  const Outcome r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.text(1015), "2500.00");
  EXPECT_EQ(r.text(1059), "350");
}

}  // namespace
