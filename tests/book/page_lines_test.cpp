// The book's formula lines on its page: the width of a line worked out from
// the type's metrics, and a line wider than the page broken before an "=",
// else before an operator, else inside a fraction's numerator.
#include "book/page_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report.h"

using qov::book::kTextWidth;
using qov::book::lines_on_the_page;
using qov::book::PageSink;
using qov::book::typeset_width;

namespace {

struct Measured {
  const char* text;
  double tex;  // pt: the width of the text in an \hbox, as xelatex sets it in the book's preamble
};

// The estimate is a little wide rather than narrow: within 1.5 % below what
// TeX sets (the slack the rule leaves) and 10 % above it.
TEST(PageLines, WidthsAsTeXSetsThem) {
  const std::vector<Measured> cases = {
      {"全部纵筋配筋率", 73.77557},  // seven characters of one em (10.54 pt)
      {"字$1$字", 33.36766},          // xeCJK's glue of a third of an em each side of a formula
      {"字,\\ 字", 27.5183},           // none before a comma; the blank merged into the glue after it
      {"条)：", 25.17854},            // none before a closing bracket nor by a Chinese mark
      {"(GB50010-2010", 70.77185},
      {"$e^{(0.0040\\times  2.1+ 0.20\\times0.1700)}$", 99.58833},  // a superscript in the 7 pt fonts
      {"$\\frac{1.15\\psi+0.2+\\frac{6\\alpha\\rho}{1+3.5\\gamma^,_f}}{2}$", 99.19313},
      {"$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}=17.95\\%>3\\%$", 235.90607},
      {"全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}=17.95\\%>3\\%$,\\ "
       "截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\\\[9pt]",
       572.49133},
  };
  for (const Measured& c : cases) {
    const double w = typeset_width(c.text);
    EXPECT_GE(w, c.tex * 0.985) << c.text;
    EXPECT_LE(w, c.tex * 1.10) << c.text;
  }
}

TEST(PageLines, ALineThatFitsIsLeftAsItIs) {
  const std::string line = "$N_u=0.9\\times0.980\\times( 8.6\\times  120000.+210.\\times       727.3)=    1049.17\\ kN$\\\\[9pt]";
  EXPECT_EQ(lines_on_the_page(line), std::vector<std::string>{line});
  // (nor one that a record before it leaves open, nor one without a line's end)
  const std::string open = "$x=\\frac{N-f^,_yA^,_s+f_yA_s}{\\alpha_1f_cb}=\\frac{";
  EXPECT_EQ(lines_on_the_page(open), std::vector<std::string>{open});
}

// The total ratio of a jacketed column with six-digit areas: 572 pt on a
// line of 484. The rest after the last "=" that lets the line fit goes on
// its own line, where the reader of the book takes it up as the chain's
// value.
TEST(PageLines, BreaksBeforeTheLastEqualsThatFits) {
  const std::string line =
      "全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}=17.95\\%>3\\%$,\\ "
      "截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\\\[9pt]";
  const std::vector<std::string> lines = lines_on_the_page(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}$\\\\[9pt]");
  EXPECT_EQ(lines[1], "\\indent$=17.95\\%>3\\%$,\\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\\\[9pt]");
  for (const std::string& l : lines) EXPECT_LE(typeset_width(l), kTextWidth) << l;
}

// Numbers whose pieces between operators are fractions, which TeX sets
// whole: five fractions of some 95 pt joined by "+" and the value are
// 618 pt, and the spaces round the four operators and the relation
// stretch by some 15 pt, too little to fill the line that ends at the
// last "+" (24 pt short). No "=" after the first fits: broken before the
// last "+" that does, and the line above names what the chain computes.
TEST(PageLines, BreaksBeforeAnOperatorWhereNoEqualsFits) {
  const std::string fraction = "\\frac{1234567.8\\times2345.6}{3456789.0}";
  std::string sum = "$M=";
  for (int k = 0; k < 5; ++k) sum += (k ? "+" : "") + fraction;
  sum += "=123456.78kN\\bullet m$\\\\[9pt]";
  const std::vector<std::string> lines = lines_on_the_page(sum);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "$M=" + fraction + "+" + fraction + "+" + fraction + "+" + fraction + "$\\\\[9pt]");
  EXPECT_EQ(lines[1], "\\indent$+" + fraction + "=123456.78kN\\bullet m$\\\\[9pt]");
  std::string joined;
  for (const std::string& l : lines) {
    EXPECT_LE(typeset_width(l), kTextWidth) << l;
    joined += l;
  }
  // (the pieces are the record's, in order)
  const std::string seam = "$\\\\[9pt]\\indent$";
  for (std::size_t p = joined.find(seam); p != std::string::npos; p = joined.find(seam)) joined.erase(p, seam.size());
  EXPECT_EQ(joined, sum);
}

// A line TeX fills by itself is left to it: the total ratio with smaller
// areas, 545 pt, which TeX breaks in its words (a gap between two Chinese
// characters lands within a character of the margin).
TEST(PageLines, ALineTeXBreaksInItsWordsIsLeftToIt) {
  const std::string line =
      "全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{1256.0+10689.8}{120000+180000}=3.98\\%>3\\%$,\\ "
      "截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\\\[9pt]";
  EXPECT_GT(typeset_width(line), kTextWidth);
  EXPECT_EQ(lines_on_the_page(line), std::vector<std::string>{line});
}

// A strengthened beam's depth with five terms of seven-digit areas over its
// fraction: 36 pt past the margin on a line of its own. Its numerator is set
// in rows, broken before "+" or "-", each row within the line.
TEST(PageLines, SetsAWideNumeratorInRows) {
  const std::string line =
      "$x_1=\\frac{205.\\times 0.00\\times  20100.0+360.\\times  78206.1-360.\\times  56180.5-205.\\times    "
      "349.3-1.00\\times13.0\\times(5654- 115)\\times  12}{1.00\\times13.0\\times 115}= 4677.9mm$\\\\[9pt]";
  const std::vector<std::string> lines = lines_on_the_page(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "$x_1=\\frac{\\begin{array}{l}205.\\times 0.00\\times  20100.0+360.\\times  78206.1-360.\\times  "
            "56180.5-205.\\times    349.3\\\\-1.00\\times13.0\\times(5654- 115)\\times  12\\end{array}}"
            "{1.00\\times13.0\\times 115}= 4677.9mm$\\\\[9pt]");
  EXPECT_LE(typeset_width(lines[0]), kTextWidth);
}

// The sink breaks the lines of the running text only: a tabbing's, a
// drawing's and the records of a formula left open pass as they are.
TEST(PageLines, TheSinkLeavesTabbingsDrawingsAndOpenFormulas) {
  qov::MemorySink book;
  PageSink page(book);
  const std::string wide =
      "全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}=17.95\\%>3\\%$,\\ "
      "截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)截面积扣除钢筋面积再算\\\\[9pt]";
  const std::vector<std::string> records = {
      "\\begin{tabbing}", "\\>" + wide, "\\end{tabbing}", "\\begin{picture}(100,100)", wide, "\\end{picture}",
      "$x=\\frac{", wide, "}{2}$\\\\[9pt]"};
  for (const std::string& r : records) page.write(r);
  EXPECT_EQ(book.records, records);
  page.write(wide);
  EXPECT_EQ(book.records.size(), records.size() + 2);
}

}  // namespace
