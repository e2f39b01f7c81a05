// Books typeset by xelatex: the head with one drawing, and the error page.
// The pages are kept as PNG under the artifacts folder (book/<name>.png).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "book/book_file.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "book/texfigcg.h"
#include "book/texfigpc.h"
#include "book/texzdcfig.h"
#include "test_support/tex.h"

using namespace qov::book;

namespace {

// A book that fails on purpose is never kept by the typeset-book cache, so
// left to the batch (QOV_TYPESET_DEFER) it would only send its test round
// again to be typeset alone: such a test typesets it alone at once.
class TypesetNow {
 public:
  TypesetNow() {
    if (const char* d = std::getenv("QOV_TYPESET_DEFER")) had_ = true, old_ = d;
    unsetenv("QOV_TYPESET_DEFER");
  }
  ~TypesetNow() {
    if (had_) setenv("QOV_TYPESET_DEFER", old_.c_str(), 1);
  }
  TypesetNow(const TypesetNow&) = delete;
  TypesetNow& operator=(const TypesetNow&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

struct BookCase {
  const char* name;
  int code;
  const char* title;
  std::function<void(qov::Report&)> drawing;
};

std::ostream& operator<<(std::ostream& os, const BookCase& c) { return os << c.name; }

const BookCase kBooks[] = {
    {"fig13_105", 105, "增大截面法加固梁斜截面承载力复核",
     [](qov::Report& rp) {
       int t = 200;
       TEXFIG13(rp, qov::book::ShearFigure::WeldedLayer, 0, 4, 300, 600, t, 300, 0, 2);
     }},
    {"fig13_103_large", 103, "增大截面法加固梁斜截面承载力设计",
     [](qov::Report& rp) {
       int t = 0;
       TEXFIG13(rp, qov::book::ShearFigure::WeldedLayerFound, 0, 4, 300, 700, t, 300, 0, 2);
     }},
    {"fig13_106_T", 106, "三面围套加固梁斜截面承载力设计",
     [](qov::Report& rp) {
       int t = 400;
       TEXFIG13(rp, qov::book::ShearFigure::Jacket, 0, 4, 250, 500, t, 350, 100, 2);
     }},
    {"fig13_407", 407, "粘钢板加固梁斜截面受剪承载力设计",
     [](qov::Report& rp) {
       int t = 300;
       TEXFIG13(rp, qov::book::ShearFigure::BondedPlates, 0, 4, 300, 600, t, 300, 0, 1);
     }},
    {"fig13_604", 604, "钢丝绳网片加固梁斜截面承载力复核",
     [](qov::Report& rp) {
       int t = 300;
       TEXFIG13(rp, qov::book::ShearFigure::WireMesh, 1, 4, 300, 600, t, 300, 0, 2);
     }},
    {"fig13_circle", 104, "增大截面法加固梁斜截面承载力复核",
     [](qov::Report& rp) {
       int t = 0;
       TEXFIG13(rp, qov::book::ShearFigure::WeldedLayer, 0, 4, 0, 500, t, 0, 0, 2);
     }},
    {"figpc_405_T", 405, "粘钢板加固梁正截面受弯承载力设计",
     [](qov::Report& rp) {
       int s = 0;
       TEXFIGPC(rp, 405, 250, 500, 600, 100, 0, s, 1, 226.0f, 0.0f);
     }},
    {"figpc_502_cross", 502, "粘纤维受弯梁复核",
     [](qov::Report& rp) {
       int s = 0;
       TEXFIGPC(rp, 502, 200, 500, 500, 100, 100, s, 400, 0.0f, 0.0f);
     }},
    {"figpc_301", 301, "无粘结钢绞线下撑式拉杆预应力加固梁受弯承载力设计",
     [](qov::Report& rp) {
       int s = 0;
       TEXFIGPC(rp, 301, 300, 600, 300, 0, 0, s, 100, 402.0f, 0.0f);
     }},
    {"figpc_801", 801, "水泥复合砂浆钢筋网加固梁受弯承载力设计",
     [](qov::Report& rp) {
       int s = 0;
       TEXFIGPC(rp, 801, 300, 600, 300, 0, 0, s, 200, 0.0f, 1.0f);
     }},
    {"figcg_305", 305, "双侧型钢预应力撑杆加固轴压柱复核",
     [](qov::Report& rp) { TEXFIGCG(rp, column_figure_of(305), 4, 400, 600); }},
    {"figcg_507", 507, "粘纤维复合材法加固轴压柱正截面承载力复核",
     [](qov::Report& rp) { TEXFIGCG(rp, column_figure_of(507), 8, 400, 600); }},
    {"figcg_409_tall", 409, "粘钢板偏压柱设计",
     [](qov::Report& rp) { TEXFIGCG(rp, column_figure_of(409), 4, 400, 1000); }},
    {"zdc_rect", 108, "增大截面法加固轴压柱正截面承载力设计",
     [](qov::Report& rp) { TEXZDCFIG(rp, 300, 500, 400, 600, 0); }},
    {"zdc_circle_5", 121, "增大截面法加固圆柱斜截面承载力设计",
     [](qov::Report& rp) { TEXZDCFIG(rp, 0, 500, 0, 600, 5); }},
};

class TypesetBook : public ::testing::TestWithParam<BookCase> {};

}  // namespace

TEST_P(TypesetBook, HeadAndDrawingTypeset) {
  const BookCase& c = GetParam();
  BookFile book(std::string(c.name) + ".tex");
  qov::Report& rp = book.rp;
  TEXHEAD2(rp, 2026, 3, 7, c.code, standards_of(c.code), "KL1", c.title);
  c.drawing(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
  EXPECT_FALSE(r.png.empty()) << "page 1 was not rendered";
}

INSTANTIATE_TEST_SUITE_P(Books, TypesetBook, ::testing::ValuesIn(kBooks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypesetHead, MemberNamePrintsAsTyped) {
  // A name with every LaTeX special character typesets and prints as typed.
  BookFile book("head_special_name.tex");
  qov::Report& rp = book.rp;
  TEXHEAD2(rp, 2026, 3, 7, 1201, standards_of(1201), "L{1}_a\\b%c$d&e#f^g~h",
           "鉴定计算梁受弯承载力");
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;

  // The text of the page, as a reader would copy it.
  const std::string txt = r.pdf.string() + ".txt";
  const std::string cmd = "pdftotext -enc UTF-8 '" + r.pdf.string() + "' '" + txt + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string text;
  {
    std::FILE* f = std::fopen(txt.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
  }
  EXPECT_NE(text.find("L{1}_a\\b%c$d&e#f^g~h"), std::string::npos) << text;
  EXPECT_NE(text.find("鉴定验算"), std::string::npos) << text;
}

TEST(TypesetHead, MemberNameDashesAndQuotesPrintAsTyped) {
  // Without care xelatex prints "L--1---2" as "L–1—2", " as ”, ' as ’,
  // ` as ‘, !` as ¡ and ?` as ¿.
  BookFile book("head_dash_quote_name.tex");
  qov::Report& rp = book.rp;
  const std::string name = "L--1---2\"a'b`c!`d?`e";  // 20 characters
  TEXHEAD2(rp, 2026, 3, 7, 101, standards_of(101), name, "增大截面法加固梁正截面承载力设计");
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;

  const std::string txt = r.pdf.string() + ".txt";
  const std::string cmd = "pdftotext -enc UTF-8 '" + r.pdf.string() + "' '" + txt + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string text;
  {
    std::FILE* f = std::fopen(txt.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
  }
  // The file-name field (name, "s", "10") and the member-number field.
  const auto file = text.find(name + "s10");
  ASSERT_NE(file, std::string::npos) << text;
  EXPECT_NE(text.find(name, file + name.size()), std::string::npos) << text;
}

TEST(TypesetErrorPage, RejectedInputPage) {
  // The page the shell writes for rejected input: head, type line, message.
  BookFile book("error_page.tex");
  qov::Report& rp = book.rp;
  TEXHEAD(rp, 30);
  rp.book(" qov0101.pdf; 增大截面法梁正截面设计\\\\[9pt]");
  rp.book("输入数据有误，或超出软件能力！\\\\[9pt]");
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GE(r.pages, 1);
  EXPECT_FALSE(r.png.empty());
}

TEST(TypesetHelper, ReportsTheTexError) {
  // A book that does not typeset fails with TeX's own message and line.
  BookFile book("broken_book.tex");
  qov::Report& rp = book.rp;
  TEXHEAD2(rp, 2026, 3, 7, 101, standards_of(101), "KL1", "增大截面法加固梁正截面承载力设计");
  rp.book("\\begin{picture}(120,120)(-10,-10)");
  rp.book("\\put(  10,  10){\\line(1,0){ -5}}");  // a negative length
  rp.book("\\end{picture}");
  rp.book("\\end{document}");
  book.close();
  const TypesetNow now;
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  EXPECT_FALSE(r.ok);
  ASSERT_FALSE(r.errors.empty());
  EXPECT_NE(r.errors[0].find("Bad \\line or \\vector argument"), std::string::npos) << r.errors[0];
  // 23 lines of head, the picture's first line, then the bad one: line 25.
  EXPECT_NE(r.errors[0].find("l.25 \\put(  10,  10){\\line(1,0){ -5}}"), std::string::npos) << r.errors[0];
  EXPECT_NE(r.message.find("Bad \\line"), std::string::npos) << r.message;
}

TEST(TypesetHelper, CharacterWithoutAGlyphFails) {
  // 丂 (U+4E02) is in GBK but not in GB2312, and the Chinese fonts of the
  // TeX system here cover GB2312 only: the page would not show it.
  BookFile book("no_glyph.tex");
  qov::Report& rp = book.rp;
  TEXHEAD2(rp, 2026, 3, 7, 101, standards_of(101), "丂1", "增大截面法加固梁正截面承载力设计");
  rp.book("\\end{document}");
  book.close();
  const TypesetNow now;
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  EXPECT_FALSE(r.ok);
  ASSERT_FALSE(r.missing.empty());
  EXPECT_NE(r.missing[0].find("U+4E02"), std::string::npos) << r.missing[0];
  EXPECT_NE(r.message.find("no font has"), std::string::npos) << r.message;
}

TEST(TypesetHelper, LineOffThePageIsFound) {
  // A fraction TeX cannot break, wider than the text: the book typesets,
  // and the box that runs off the page is reported with how far and where
  // (the paragraph of the book's lines); the line before it, which fits,
  // is not.
  BookFile book("off_the_page.tex");
  qov::Report& rp = book.rp;
  TEXHEAD2(rp, 2026, 3, 7, 101, standards_of(101), "KL1", "增大截面法加固梁正截面承载力设计");
  rp.book("$x=1$\\\\[9pt]");
  std::string wide = "$A=\\frac{";
  for (int i = 0; i < 20; ++i) wide += "1234.5\\times";
  rp.book(wide + "1}{2}$\\\\[9pt]");
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(r.overfull.size(), 1u) << qov::test::overfull_beyond(r, 0);
  EXPECT_GT(r.overfull[0].pt, 50);
  EXPECT_NE(r.overfull[0].where.find("Overfull \\hbox"), std::string::npos) << r.overfull[0].where;
  EXPECT_NE(r.overfull[0].where.find("in paragraph at lines"), std::string::npos) << r.overfull[0].where;
  EXPECT_NE(r.overfull[0].content.find("A"), std::string::npos) << r.overfull[0].content;
  EXPECT_NE(qov::test::overfull_beyond(r), "");
  EXPECT_EQ(qov::test::overfull_beyond(r, 10000), "");
}

TEST(TypesetHelper, HungRunIsStopped) {
  // A run that never ends is killed at the time limit and reported.
  BookFile book("endless_book.tex");
  qov::Report& rp = book.rp;
  rp.book("\\documentclass{article}");
  rp.book("\\begin{document}");
  rp.book("\\def\\x{\\x}\\x");
  rp.book("\\end{document}");
  book.close();
  const TypesetNow now;
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book", 3);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("did not finish"), std::string::npos) << r.message;
}

TEST(TypesetHelper, MissingBook) {
  auto r = qov::test::typeset("/nonexistent/book.tex", qov::test::artifacts_dir() / "book");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("/nonexistent/book.tex"), std::string::npos) << r.message;
}
