// A field that the chosen option makes the dialog routine ignore is disabled
// (greyed), end to end on type 303: with "跨内无支点" (no strut, support
// layout item 3) the routine does not read the drop of the anchors (field
// 1121) and stores 0 for it, so the field cannot take a value that would
// vanish on reopening.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace {

using qov::e2e::Outcome;
using qov::e2e::Session;

int state_of(const Outcome& r, int id) {
  const qov::tk::Field* f = r.field(id);
  return f ? f->state : -1;
}

TEST(IgnoredField, TheDropOf303IsGreyedWithoutStruts) {
  Session s;
  // Opened without a file: two struts (item 2), the drop is read.
  Outcome r = s.open(303).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1039)->selected, 2);
  EXPECT_EQ(state_of(r, 1121), 1);

  // No strut: greyed; one strut: enabled again.
  r = s.open(303).choose(1039, 3).run();
  EXPECT_EQ(state_of(r, 1121), 0);
  r = s.open(303).choose(1039, 3).choose(1039, 1).run();
  EXPECT_EQ(state_of(r, 1121), 1);

  // A greyed field takes no typing.
  r = s.open(303).choose(1039, 3).set(1121, "50").run();
  EXPECT_NE(r.status, 0) << r.trace;

  // Stored with no strut (the file is written whatever the checks say), the
  // layout and the greyed drop of 0 come back.
  s.open(303).set(1121, "50").choose(1039, 3).calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string record = s.file("qov303IN.TXT");
  ASSERT_FALSE(record.empty());
  r = s.open(303).run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1039)->selected, 3);
  EXPECT_EQ(r.text(1121), "0");
  EXPECT_EQ(state_of(r, 1121), 0);

  // 301 reads no drop at all: the field stays hidden.
  r = s.open(301).choose(1039, 1).run();
  EXPECT_EQ(state_of(r, 1121), 3);
}

}  // namespace
