// The input-data file of a dialog routine: which file gives the defaults
// silently, which is reported and with the number of which value, and the
// rewritten file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "basis/input_file.h"
#include "platform/drives.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

namespace {

using qov::basis::InputFile;

const char* const kFile = "D:\\qovPROJ\\qovtstIN.TXT";

const qov::tk::Model& m() { return qov::tk::model(); }

std::string malformed(int number) {
  return std::string("输入数据文件") + kFile + "的第" + std::to_string(number) +
         "个数据有误，不能读入，改用默认值！";
}

struct ReadCase {
  const char* name;
  std::optional<std::string> text;  // nullopt: no file
  bool accepted;
  int reported;  // number of the value in the box; 0: no box; -1: the file cut short
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class InputFileRead : public ::testing::TestWithParam<ReadCase> {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    ASSERT_TRUE(qov::make_folder("D:\\qovPROJ"));
  }
  void TearDown() override { qov::tk::reset_model(); }
  TempRoot root_;
};

// A record of an integer, a real, a text and an integer; the real must be
// below 100 (checked after the whole record, as a field range is).
TEST_P(InputFileRead, AcceptsOrReportsTheFirstFailure) {
  const ReadCase& c = GetParam();
  if (c.text) ASSERT_TRUE(qov::write_text_file(kFile, *c.text));
  int n = -1, k = -1;
  float x = -1;
  std::string s = "none";
  InputFile f(kFile);
  f.read(n, x, s, k);
  f.check(2, x < 100.0f);
  EXPECT_EQ(f.accepted(), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(n, 1);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(s, "M8");
    EXPECT_EQ(k, 4);
  }
  if (c.reported == 0) {
    EXPECT_TRUE(m().boxes.empty());
  } else {
    ASSERT_EQ(m().boxes.size(), 1u);
    EXPECT_EQ(m().boxes[0].message, c.reported < 0 ? std::string("输入数据文件") + kFile +
                                                         "不完整，不能读入，改用默认值！"
                                                   : malformed(c.reported));
    EXPECT_EQ(m().boxes[0].title, "错误！");
    EXPECT_EQ(m().boxes[0].buttons, 0);
    EXPECT_EQ(m().boxes[0].icon, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputFileRead,
    ::testing::Values(ReadCase{"Missing", std::nullopt, false, 0},
                      ReadCase{"Empty", "", false, 0},
                      ReadCase{"Whole", "1, 2.5,'M8',4\n 这是屏幕交互输入形成的输入数据文件\n", true, 0},
                      ReadCase{"RunsOnOverTheNextLine", "1,\n 2.5 M8\n4\n 这是T屏幕交互输入形成的输入数据文件\n", true, 0},
                      // A file cut short: the last value read may be a number
                      // cut inside its digits ("4000" as "4"), so it is not
                      // taken without the header line that follows the values.
                      ReadCase{"CutInsideTheLastValue", "1, 2.5,'M8',4", false, -1},
                      ReadCase{"CutAfterTheValues", "1, 2.5,'M8',4\n", false, -1},
                      ReadCase{"CutInsideTheHeader", "1, 2.5,'M8',4\n 这是屏幕交互输入形成的输", false, -1},
                      ReadCase{"AnotherLineForAHeader", "1, 2.5,'M8',4\n IB,AS\n", false, -1},
                      ReadCase{"Short", "1, 2.5\n", false, 3},
                      ReadCase{"NotANumber", "1, x, M8, 4\n", false, 2},
                      ReadCase{"Refused", "1, 500, M8, 4\n", false, 2},
                      // The record is read before its values are checked: the
                      // value that does not read is the one reported.
                      ReadCase{"RefusedThenShort", "1, 500, M8\n", false, 4}),
    [](const ::testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

TEST(InputFile, ACheckAfterEachValueReportsTheFirstValueRefused) {
  TempRoot root;
  qov::tk::reset_model();
  ASSERT_TRUE(qov::make_folder("D:\\qovPROJ"));
  ASSERT_TRUE(qov::write_text_file(kFile, "7, 1234567, x\n"));
  int a = 0, b = 0, c = 0;
  InputFile f(kFile);
  for (int* v : {&a, &b, &c}) {
    f.read(*v);
    f.check(f.count(), *v <= 999999);
  }
  EXPECT_FALSE(f.accepted());
  EXPECT_FALSE(f.accepted());  // asked again: still one box
  ASSERT_EQ(m().boxes.size(), 1u);
  EXPECT_EQ(m().boxes[0].message, malformed(2));
  qov::tk::reset_model();
}

TEST(InputFile, RewritesTheFileOrReportsItAndKeepsTheOldText) {
  TempRoot root;
  qov::tk::reset_model();
  ASSERT_TRUE(qov::make_folder("D:\\qovPROJ"));
  qov::basis::write_input_file(kFile, {"     1,   2.50", " 这是输入数据文件", " IB,AS"});
  std::string text;
  ASSERT_TRUE(qov::read_text_file(kFile, text));
  EXPECT_EQ(text, "     1,   2.50\n 这是输入数据文件\n IB,AS\n");
  EXPECT_TRUE(m().boxes.empty());

  // A folder at the file's name: nothing is written, the user is told.
  const char* const blocked = "D:\\qovPROJ\\blocked.TXT";
  ASSERT_TRUE(qov::make_folder(blocked));
  qov::basis::write_input_file(blocked, {"1"});
  ASSERT_EQ(m().boxes.size(), 1u);
  EXPECT_EQ(m().boxes[0].message.rfind(std::string("不能写入输入数据文件：") + blocked, 0), 0u);
  EXPECT_EQ(m().boxes[0].title, "错误！");
  qov::tk::reset_model();
}

// A stored real is checked as its field shows it: rounded to the display's
// last decimal and held in single precision, so that 99999.87 shown as
// 99999.9 stays within a range whose top is that shown value as a float
// (99999.8984375); in double precision it would lie just above it.
TEST(InputFile, AStoredRealIsCheckedAsItsFieldShowsIt) {
  using qov::basis::as_shown;
  EXPECT_EQ(as_shown(99999.87f, 0.1), 99999.9f);
  EXPECT_LE(static_cast<double>(as_shown(99999.87f, 0.1)), 99999.8984375);
  EXPECT_EQ(as_shown(123.456f, 0.01), 123.46f);
  EXPECT_EQ(as_shown(0.04f, 0.1), 0.0f);
}

}  // namespace
