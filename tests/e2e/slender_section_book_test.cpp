// A slender section entered as a user would still gives a book that
// typesets: type 410 (a tension member with a steel plate bonded to its
// tension face) with b 167 and h 3096.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/picture_check.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

// 3096 > 800: S = 100/(3096 + 100) = 0.0312891; W = trunc(5.23) = 5 would
// leave the plate's halves w2 - 5 = 2 - 5 = -3 long ("Bad \line or \vector
// argument"). The section is drawn 16 wide: w2 = 8, xg = 8 + 10 = 18; the
// plate's halves 8 - 5 = 3 long from x 10 and 26, 2 below the foot
// yb = trunc(50 - 0.5 x 0.0312891 x 3096) = trunc(1.56) = 1. The labels keep
// 167 and 3096.
TEST(SlenderSectionBook, Type410TensionPlateTypesets) {
  Session s;
  PlatedColumn x;
  x.b = 167, x.h = 3096, x.N = 300, x.m = 300, x.second = 628;
  s.open(410);
  enter(s, 410, x);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;

  const std::string book = s.book("Z1", 410);
  expect_in_order(book, {
      R"(\put(  10,  97){\line(1,0){ 16}})",
      R"(\put(  13,-18){ 167})",
      R"(\put(  53,50){3096})",
      R"(\color{blue})",
      R"(\put(  10,  -1){\line(1,0){  3}})",
      R"(\put(  26,  -1){\line(-1,0){  3}})",
  });
  std::vector<std::string> lines;
  for (std::size_t start = 0, nl; (nl = book.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(book.substr(start, nl - start));
  const auto faults = picture_faults(lines, Frame{-20, -20, 140, 120});
  EXPECT_TRUE(faults.empty()) << join(faults);

  auto tex = s.typeset("Z1", 410);
  EXPECT_TRUE(tex.ok) << tex.message;
}
