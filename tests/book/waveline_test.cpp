#include "book/waveline.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/picture.h"
#include "book/swritex.h"
#include "platform/streams.h"
#include "test_support/tex.h"

using qov::book::DOT81LINEX;
using qov::book::WAVELINE;

TEST(BreakLine, Horizontal) {
  // (10, 50) to (90, 50): L = 80/2 - 3 = 37, c = 10 + 37 = 47; starts at
  // 10 - 5 = 5, zig-zag from c - 5 = 42, c - 1 = 46 (y 50 + 9), c + 7 = 54
  // (y 50 - 9), back on the line at c + 11 = 58 and 58 + 37 = 95.
  auto lines = book_lines([&](qov::Report& rp) { WAVELINE(rp, 10, 50, 90, 50); });
  const std::vector<std::string> expected = {
      "\\put(   5,  50){\\line(1,0){ 37}}",
      "\\put(  42,  50){\\line(2,5){4}}",
      "\\put(  46,  59){\\line(2,-5){8}}",
      "\\put(  54,  41){\\line(2,5){4}}",
      "\\put(  58,  50){\\line(1,0){ 37}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BreakLine, Vertical) {
  // (30, 10) to (30, 100): M = 90/2 - 3 = 42, a = 10 + 42 = 52; from y = 5,
  // zig-zag at a - 5 = 47, (39, a - 1 = 51), (21, a + 7 = 59), then a + 11 = 63.
  auto lines = book_lines([&](qov::Report& rp) { WAVELINE(rp, 30, 10, 30, 100); });
  const std::vector<std::string> expected = {
      "\\put(  30,   5){\\line(0,1){ 42}}",
      "\\put(  30,  47){\\line(5,2){ 10}}",
      "\\put(  39,  51){\\line(-5,2){ 18}}",
      "\\put(  21,  59){\\line(5,2){ 10}}",
      "\\put(  30,  63){\\line(0,1){ 42}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BreakLine, ShortSpan) {
  // (42, 158) to (58, 158): L = 16/2 - 3 = 5, c = 47.
  auto lines = book_lines([&](qov::Report& rp) { WAVELINE(rp, 42, 158, 58, 158); });
  const std::vector<std::string> expected = {
      "\\put(  37, 158){\\line(1,0){  5}}",
      "\\put(  42, 158){\\line(2,5){4}}",
      "\\put(  46, 167){\\line(2,-5){8}}",
      "\\put(  54, 149){\\line(2,5){4}}",
      "\\put(  58, 158){\\line(1,0){  5}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BreakLine, SlantedWritesNothing) {
  EXPECT_TRUE(book_lines([&](qov::Report& rp) { WAVELINE(rp, 0, 0, 10, 20); }).empty());
}

TEST(BreakLine, SinglePointWritesBothHorizontalFirst) {
  // (20, 20) twice: L = M = -3, c = a = 17; a span too short for the
  // straight pieces has none (LaTeX has no negative line, and one of length
  // 0 draws nothing): the two zig-zags of three strokes each.
  auto lines = book_lines([&](qov::Report& rp) { WAVELINE(rp, 20, 20, 20, 20); });
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "\\put(  12,  20){\\line(2,5){4}}");
  EXPECT_EQ(lines[3], "\\put(  20,  12){\\line(5,2){ 10}}");
}

TEST(CentreLine, EightDashes) {
  // (92 - 9)/10 = 8 dashes from 9, 7 dots from 9 + 9 = 18.
  auto lines = book_lines([&](qov::Report& rp) { DOT81LINEX(rp, 9, 130, 92); });
  const std::vector<std::string> expected = {
      "\\multiput(   9, 130)(11,0){   8}{\\line(1,0){8}}",
      "\\multiput(  18, 130)(11,0){   7}{\\line(1,0){1}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(CentreLine, OneDashNoDot) {
  // 11/10 = 1 dash, 0 dots.
  auto lines = book_lines([&](qov::Report& rp) { DOT81LINEX(rp, 0, 50, 11); });
  const std::vector<std::string> expected = {
      "\\multiput(   0,  50)(11,0){   1}{\\line(1,0){8}}",
      "\\multiput(   9,  50)(11,0){   0}{\\line(1,0){1}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BreakAndCentreLines, Typeset) {
  BookFile book("waveline_lines.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 1206, standards_of(1206), "KL1", "梁柱节点复核");
  qov::book::begin_picture(rp);
  WAVELINE(rp, 10, 50, 90, 50);
  WAVELINE(rp, 30, 10, 30, 100);
  WAVELINE(rp, 42, 98, 58, 98);
  DOT81LINEX(rp, 9, 80, 92);
  DOT81LINEX(rp, 0, 20, 11);
  qov::book::end_picture(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}
