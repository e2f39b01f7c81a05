#include "e2e/printable_case.h"

#include <gtest/gtest.h>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "shell/types.h"

namespace qov::e2e {

void PrintTo(const PrintableCase& c, std::ostream* os) { *os << c.what; }

void expect_printable(const PrintableCase& c, const std::string& dir) {
  constexpr auto npos = std::string::npos;
  const shell::TypeRow* row = shell::find_type(c.code);
  ASSERT_NE(row, nullptr) << c.code;
  Session s;
  if (c.seed) {
    const auto [input, seed] = calculated_case(c.code);
    if (!input.empty()) s.put_bytes(input, seed);  // else the type's defaults
  }
  s.open(c.code).set(1029, "Z1").script(c.script).press(row->calc_button);
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  // (the boxes before a refusal: warnings, or other refusals)
  std::vector<std::string> boxes = c.warnings;
  if (c.refused) boxes.push_back(c.refused);
  ASSERT_EQ(r.boxes.size(), boxes.size()) << r.trace;
  for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(r.boxes[i].message, boxes[i]) << i;

  const std::string result = s.file(row->result);
  expect_in_order(result, c.result);
  EXPECT_EQ(result.find("**"), npos) << result;
  if (c.absent) EXPECT_EQ(result.find(c.absent), npos) << result;

  const std::vector<std::string> statuses = r.statuses();
  ASSERT_FALSE(statuses.empty()) << r.trace;
  if (c.status) EXPECT_EQ(statuses.back(), c.status) << r.trace;
  for (const std::string& line : statuses) EXPECT_EQ(line.find("**"), npos) << line;

  const std::string book = s.book("Z1", c.code);
  expect_in_order(book, c.book);
  EXPECT_EQ(book.find("**"), npos) << book;
  if (c.refused) return;  // the book says only that the input is refused
  // The book typesets, every character with a glyph (a value named with a
  // Greek letter or mm^2 included).
  const auto tex = s.typeset("Z1", c.code, dir);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace qov::e2e
