#include "book/wrt6012.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/drives.h"
#include "test_support/tex.h"

using qov::book::WRT6012;

namespace {

struct Written {
  std::vector<std::string> book;    // stream 9
  std::vector<std::string> result;  // stream 8
  float fyw = -1.0f;
};

Written wrt(int mode, int rope, int hr1 = 150, float Erw = 120000.0f) {
  Written w;
  qov::MemoryReport rp;
  WRT6012(rp, mode, hr1, 30, 360, rope, w.fyw, Erw);
  w.result = rp.result_records();
  w.book = rp.book_records();
  return w;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(WireRopeLine, StrengthByRopeKind) {
  EXPECT_EQ(qov::book::wire_rope_strength(1), 1000.0f);
  EXPECT_EQ(qov::book::wire_rope_strength(2), 1050.0f);
  EXPECT_EQ(qov::book::wire_rope_strength(3), 1100.0f);
  EXPECT_EQ(qov::book::wire_rope_strength(4), 1200.0f);
  EXPECT_EQ(qov::book::wire_rope_strength(5), 1670.0f);
  EXPECT_EQ(qov::book::wire_rope_strength(0), 1000.0f);
  EXPECT_EQ(qov::book::wire_rope_strength(6), 1000.0f);
}

TEST(WireRopeLine, Mode0Materials) {
  // Kind 5: 1670 and its point fill the field of 5.
  auto w = wrt(0, 5);
  EXPECT_EQ(w.fyw, 1670.0f);
  EXPECT_EQ(w.book, Lines{"\\hspace{4em}\\=\\ 混凝土C30,\\ 纵筋360MPa,\\ 钢丝绳强度1670.MPa\\\\[9pt]"});
  EXPECT_EQ(w.result, Lines{" 混凝土C30, 纵筋360MPa, 钢丝绳强度1670.MPa"});
}

TEST(WireRopeLine, Modes1And2SingleAndDoubleRow) {
  // E_rw = 120000 as F8.0: " 120000."; h_r1 = 150 as I4: " 150".
  const std::string book =
      "\\hspace{4em}\\=\\ 钢丝绳强度1000.$MPa,\\ h_{r1}= 150mm,\\ E_{rw}= 120000.MPa$\\\\";
  auto w1 = wrt(1, 1);
  EXPECT_EQ(w1.fyw, 1000.0f);
  EXPECT_EQ(w1.book, Lines{book});
  EXPECT_EQ(w1.result,
            Lines{" 混凝土C30, 纵筋360MPa, 钢丝绳强度1000.MPa, hr1= 150mm, 单排筋, Erw= 120000.MPa"});
  auto w2 = wrt(2, 1);
  EXPECT_EQ(w2.book, Lines{book});
  EXPECT_EQ(w2.result,
            Lines{" 混凝土C30, 纵筋360MPa, 钢丝绳强度1000.MPa, hr1= 150mm, 双排筋, Erw= 120000.MPa"});
}

TEST(WireRopeLine, Mode3RopeStrengthOnly) {
  auto w = wrt(3, 2);
  EXPECT_EQ(w.fyw, 1050.0f);
  EXPECT_EQ(w.book, Lines{"\\hspace{4em}\\=\\ 钢丝绳强度$f_{yw}=1050.MPa$\\\\"});
  EXPECT_EQ(w.result, Lines{" 钢丝绳强度1050.MPa"});
}

TEST(WireRopeLine, OtherModesOnlySetTheStrength) {
  for (int rope : {0, 6}) {
    auto w = wrt(4, rope);
    EXPECT_EQ(w.fyw, 1000.0f);
    EXPECT_TRUE(w.book.empty());
    EXPECT_TRUE(w.result.empty());
  }
}

TEST(WireRopeLine, BookTypesets) {
  BookFile book("wrt6012.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 601, standards_of(601), "KL1",
                      "钢丝绳网片加固梁受弯承载力设计");
  rp.book("\\begin{tabbing}");
  float fyw = 0;
  for (int mode : {0, 1, 2, 3}) WRT6012(rp, mode, 150, 30, 360, 5, fyw, 120000.0f);
  rp.book("\\end{tabbing}");
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}
