// The title screen of the main window looks the same whatever was drawn
// before it: at start-up, and again after a dialog whose preview changed the
// toolkit's text font, drawing area and text orientation has been closed.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "test_support/tex.h"

namespace {

using qov::e2e::bytes_of;

TEST(TitleScreen, SameAfterADialogIsClosed) {
  struct Case {
    const char* name;
    const char* steps;  // what happens between the two pictures
  };
  const Case cases[] = {
      {"closed at once", "open 103\npress 1105\n"},
      {"closed after calculate", "open 103\nset 1029 TITLE1\nset 1120 30\npress 1113\npress 1105\n"},
      {"closed after a field edit", "open 103\nset 1089 465\nfocus 1086\npress 1105\n"},
  };
  const auto dir = qov::test::artifacts_dir() / "e2e";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qov::e2e::Session s;
    const std::string stem = std::string("title-") + std::to_string(&c - cases);
    qov::e2e::Outcome r = s.run_script("svg 0 0 " + stem + "-before.svg\n" + c.steps + "svg 0 0 " +
                                       stem + "-after.svg\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string before = bytes_of(dir / (stem + "-before.svg"));
    ASSERT_NE(before.find("混凝土结构加固计算软件"), std::string::npos);
    EXPECT_EQ(bytes_of(dir / (stem + "-after.svg")), before);
  }
}

}  // namespace
