// Rejected input and the member's calculation book: a book that a good
// calculation wrote stays as it is, and nobody is asked about replacing it;
// the rejection is still reported in the message boxes, the status line, the
// result box and the result file. A member without a book gets the error page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const std::string kRejected = "输入数据有误，或超出软件能力！";

std::vector<std::string> boxes_of(const Outcome& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines())
    if (l.rfind("MSGBOX", 0) == 0 || l.rfind("ANSWER", 0) == 0) out.push_back(l);
  return out;
}

void expect_rejection_reported(const Session& s, const Outcome& r) {
  EXPECT_EQ(boxes_of(r), (std::vector<std::string>{"MSGBOX [错误！] 输入的 b 不能小于允许值 50 mm！"}));
  EXPECT_EQ(r.statuses().back(), kRejected);
  EXPECT_EQ(r.result_box(), kRejected);
  EXPECT_EQ(qov::e2e::lines_of(s.file("增大梁受剪UH设计.OUT")), std::vector<std::string>{kRejected});
}

TEST(RejectedInput, LeavesTheMembersBookAsItIs) {
  Session s;
  s.open(103).set(1029, "KL5").set(1086, 250).set(1089, 465).set(1015, 120.0).calculate();
  Outcome good = s.run();
  ASSERT_EQ(good.status, 0) << good.trace;
  const std::string book = s.book("KL5", 103);
  ASSERT_NE(book.find("\\end{document}"), std::string::npos) << book;
  ASSERT_EQ(book.find(kRejected), std::string::npos);

  // The same member with a width below 50 mm, twice: no answer is queued,
  // and an answer nothing asks for would make the run fail.
  s.open(103).set(1029, "KL5").set(1086, 49).calculate().calculate();
  Outcome r = s.run();
  EXPECT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.trace.find("这个名的文件已存在"), std::string::npos) << r.trace;
  EXPECT_EQ(s.book("KL5", 103), book);
  // one box per press
  auto boxes = boxes_of(r);
  ASSERT_EQ(boxes.size(), 2u) << r.trace;
  EXPECT_EQ(boxes[0], boxes[1]);
  Outcome once = s.run_script("open 103\nset 1029 KL5\nset 1086 49\npress 1113\n");
  EXPECT_EQ(once.status, 0) << once.trace;
  expect_rejection_reported(s, once);
  EXPECT_EQ(s.book("KL5", 103), book);

  // Answering yes in advance changes nothing: the question is not asked.
  Outcome yes = s.run_script("open 103\nset 1029 KL5\nset 1086 49\nanswer yes\npress 1113\n");
  EXPECT_EQ(yes.status, 1) << yes.trace;
  EXPECT_NE(yes.trace.find("ERROR end: 1 answer(s) not used"), std::string::npos) << yes.trace;
  EXPECT_EQ(s.book("KL5", 103), book);
}

TEST(RejectedInput, MemberWithoutABookGetsTheErrorPage) {
  Session s;
  s.open(103).set(1029, "KL7").set(1086, 49).set(1015, 120.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_rejection_reported(s, r);
  const std::string book = s.book("KL7", 103);
  EXPECT_NE(book.find(kRejected + "\\\\[9pt]"), std::string::npos) << book;
  EXPECT_NE(book.find("\\end{document}"), std::string::npos) << book;
}

}  // namespace
