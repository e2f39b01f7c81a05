#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line.h"
#include "platform/report.h"

namespace qov {
namespace {

TEST(Line, JoinsTextAndEditDescriptors) {
  const std::string name = "梁";
  EXPECT_EQ(line({" b=", I(250, 4), "; fc=", F(14.3f, 5, 1), "; ", A(name, 4), E(1234.5, 10, 3)}),
            " b= 250; fc= 14.3;   梁 0.123E+04");
  EXPECT_EQ(line({"x=", I(12345, 3), F(2.0, 4, 0)}), "x=***  2.");
}

TEST(Report, RecordsGoToTheirSinksAndAreDroppedOnceClosed) {
  MemoryReport rp;
  rp.result({" V=", F(12.5, 6, 2)});
  rp.book(R"(\\)");
  rp.status("完成");
  rp.close();
  rp.result("lost");
  rp.book("lost");
  EXPECT_EQ(rp.result_records(), std::vector<std::string>{" V= 12.50"});
  EXPECT_EQ(rp.book_records(), std::vector<std::string>{R"(\\)"});
  EXPECT_EQ(rp.last_status(), "完成");
}

// A notice goes to its handler, also once the files are closed; a notice
// without a handler is dropped.
TEST(Report, NoticesGoToTheirHandlersOrAreDropped) {
  MemoryReport rp;
  rp.message_box("lost", "错误");
  std::vector<std::string> shown;
  rp.set_notices({.message_box = [&](const std::string& m,
                                     const std::string& t) { shown.push_back("box " + t + " " + m); },
                  .editor = [&](const std::string& t) { shown.push_back("editor " + t); },
                  .pause = [&](int cs) { shown.push_back("pause " + std::to_string(cs)); },
                  .status_bar = nullptr});
  rp.close();
  rp.message_box("砼立方抗压强度 < C9！", "错误");
  rp.editor(" ERROR in FT < C15\r\n");
  rp.pause(1500);
  rp.status_bar(" ERROR in GETEC", 3);
  EXPECT_EQ(shown, (std::vector<std::string>{"box 错误 砼立方抗压强度 < C9！",
                                             "editor  ERROR in FT < C15\r\n", "pause 1500"}));
}

}  // namespace
}  // namespace qov
