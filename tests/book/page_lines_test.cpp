// The book's formula lines on its page: the width of a line worked out from
// the type's metrics, and a line wider than the page broken before an "=",
// else before an operator, else inside a fraction's numerator.
#include "book/page_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/report.h"

using qov::book::kTextWidth;
using qov::book::kTypeSize;
using qov::book::width_at_most;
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

// Running text TeX could break but cannot fill: the least bars of a
// jacketed column after an axial formula, 666 pt of a line of 484. TeX's
// places are between its Chinese characters and after its blanks, but the
// glue there stretches too little to fill the line that ends at the last
// of them before the margin (TeX set it 6.6 pt past the margin, broken
// after "GB50010-"). Broken after the last blank that fits (356 pt: the
// first citation closed), the rest on its own line; a code's number stays
// whole.
TEST(PageLines, BreaksRunningTextAfterTheLastBlankThatFits) {
  const std::string line =
      "$A^,_s=    0.0mm^2<10580.1mm^2$(新增纵筋至少$4\\phi14$(GB50367-2013第5.5节),\\ "
      "全部纵筋$\\geq0.0060A$(GB50010-2010第8.5.1条)),\\ 不满足构造要求\\\\[9pt]";
  const std::vector<std::string> lines = lines_on_the_page(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "$A^,_s=    0.0mm^2<10580.1mm^2$(新增纵筋至少$4\\phi14$(GB50367-2013第5.5节),\\\\[9pt]");
  EXPECT_EQ(lines[1], "\\indent 全部纵筋$\\geq0.0060A$(GB50010-2010第8.5.1条)),\\ 不满足构造要求\\\\[9pt]");
  for (const std::string& l : lines) EXPECT_LE(typeset_width(l), kTextWidth - 7) << l;
  // (without a blank that fits: between the last two characters that do,
  // never after an opening bracket nor inside "GB50010-2010")
  const std::string words =
      "$A=1$" + std::string(60, 'x') + "(GB50010-2010第8.5.1条)" + std::string(60, 'y') + "\\\\[9pt]";
  const std::vector<std::string> pieces = lines_on_the_page(words);
  EXPECT_EQ(pieces.size(), 2u);
  for (const std::string& l : pieces) {
    EXPECT_LE(typeset_width(l), kTextWidth) << l;
    EXPECT_EQ(l.find("(\\\\"), std::string::npos) << l;
    EXPECT_EQ(l.find("-\\\\"), std::string::npos) << l;
  }
}

// A formula written over two records, its name and symbols in the first
// and its numbers and value in the second: the eccentric column's capacity
// of a bonded sheet, 18.5 pt past the margin as TeX set it. The sink reads
// the two as one text where they close at the end of their line, and
// breaks it by the rule (before the last "=" that fits); where the text
// fits, the records are written as they came.
TEST(PageLines, TheSinkMeasuresAFormulaOpenOverRecords) {
  const std::vector<std::string> wide = {
      "$N_u=\\frac{f_{y0}A_{s0}(h_0-a^,)+f_fA_f(h-a^,)}{e^,}",
      "=\\frac{360.\\times  2737.7\\times( 202- 53)+    1000.\\times    79.5\\times( 255- 53)}{  643.4}=       "
      "253187.9N$\\\\[9pt]"};
  qov::MemorySink book;
  PageSink page(book);
  for (const std::string& r : wide) page.write(r);
  page.close();
  ASSERT_EQ(book.records.size(), 2u);
  EXPECT_EQ(book.records[0],
            "$N_u=\\frac{f_{y0}A_{s0}(h_0-a^,)+f_fA_f(h-a^,)}{e^,} =\\frac{360.\\times  2737.7\\times( 202- "
            "53)+    1000.\\times    79.5\\times( 255- 53)}{  643.4}$\\\\[9pt]");
  EXPECT_EQ(book.records[1], "\\indent$=       253187.9N$\\\\[9pt]");
  for (const std::string& l : book.records) EXPECT_LE(typeset_width(l), kTextWidth) << l;
  // (the same formula with short numbers: as it came, two records)
  const std::vector<std::string> narrow = {"$N_u=\\frac{f_{y0}A_{s0}(h_0-a^,)}{e^,}",
                                           "=\\frac{360.\\times  273.7\\times( 202- 53)}{  643.4}=  22824.2N$\\\\[9pt]"};
  qov::MemorySink short_book;
  PageSink short_page(short_book);
  for (const std::string& r : narrow) short_page.write(r);
  short_page.close();
  EXPECT_EQ(short_book.records, narrow);
  // (records held open and not closed by the book's end: written as they came)
  qov::MemorySink open_book;
  PageSink open_page(open_book);
  open_page.write("$x=\\frac{1}{");
  open_page.write("2");
  open_page.close();
  EXPECT_EQ(open_book.records, (std::vector<std::string>{"$x=\\frac{1}{", "2"}));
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

// Pieces of book text, the kinds a record is made of and those that read
// otherwise (commands the formula parser takes by their first letters,
// spacing of any size, text inside a formula, Chinese marks, bytes that are
// no character).
const std::vector<std::string> kPieces = {
    "0", "7", "12.5", "  ", " ", "x", "W", "M", "m", "A_{s0}", "f^,_y", "h_0", "'", "^2", "_c", "=", "+", "-", "*",
    "<", ">", ":", ",", ";", "(", ")", "[", "]", "!", "?", "~", "/", ".", "|", "%", "&", "#", "@", "\"", "{", "}",
    "{", "}", "$", "$", "$", "\\\\", "\\times", "\\cdot", "\\leq", "\\ge", "\\ll", "\\to", "\\max", "\\arctan",
    "\\ldots", "\\alpha", "\\beta_c", "\\rho", "\\Delta", "\\infty", "\\%", "\\{", "\\}", "\\&", "\\$", "\\_",
    "\\,", "\\;", "\\!", "\\ ", "\\quad", "\\qquad", "\\frac{", "\\frac12", "\\sqrt{", "\\sqrt[3]{", "\\left(",
    "\\right)", "\\left.", "\\right.", "\\right", "\\rightarrow", "\\Rightarrow", "\\end", "\\endgroup", "\\eta",
    "\\begin{array}{l}", "\\end{array}", "\\hspace{3em}", "\\hspace{2.5em}", "\\hspace{9pt}", "\\hspace{1cm}",
    "\\hspace{-2em}", "\\hspace*{4em}", "\\hspace 7", "\\hskip{3em}", "\\kern{12pt}", "\\indent", "\\mathrm{kN}",
    "\\text{满足}", "\\mbox{a b}", "\\operatorname{tg}", "\\textcolor{red}{x}", "\\color{blue}", "\\overline{x}",
    "\\displaystyle", "\\vspace{3pt}", "\\label{a$b}", "\\setlength{a}{b}", "\\unknown", "\\a", "\\@", "\\",
    "混凝土", "强度", "，", "：", "（", "）", "。", "《", "》", "！", "×", "≤", "≥", "…", "α", "°", "①",
    "\xE4", "\xE4\xB8", "\xB8", "\xF0\x9F\x98\x80", "\t", "\n", "\\small", "\\normalsize", "\\heiti", "\\songti"};

std::string random_text(std::mt19937& rng, int pieces) {
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::string s;
  for (int k = 0; k < pieces; ++k) s += kPieces[pick(rng)];
  return s;
}

// The most a text can take (width_at_most), the bound by which the writer
// leaves a line unmeasured, is never below the width it works out for it:
// on random texts of every piece a record is made of, and on the lines
// above.
TEST(PageLines, TheMostATextTakesIsNeverBelowItsWidth) {
  std::mt19937 rng(20261217);
  std::uniform_int_distribution<int> length(1, 60);
  for (int n = 0; n < 40000; ++n) {
    const std::string s = random_text(rng, length(rng));
    const double w = typeset_width(s), most = width_at_most(s);
    ASSERT_GE(most, w * (1 - 1e-12) - 1e-9) << ::testing::PrintToString(s);
  }
  // (and not far above it on a book's lines: the bound leaves them unmeasured)
  const std::string line = "$[V_1]=0.25\\beta_cf_{c0}bh_0=0.25\\times1.00\\times 9.6\\times 200\\times 400=      192.00kN$";
  EXPECT_GE(width_at_most(line), typeset_width(line));
  EXPECT_LE(width_at_most(line), 1.1 * typeset_width(line));
  const std::string text = "按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$";
  EXPECT_LE(width_at_most(text), 1.35 * typeset_width(text));
  // (type scaled up, or fractions set larger than their scripts: not bounded)
  EXPECT_GT(width_at_most("\\Large 1"), 100 * kTextWidth);
  EXPECT_GT(width_at_most("$x^{\\dfrac{1}{2}}$"), 100 * kTextWidth);
}

// The most Chinese text takes counts xeCJK's glue (a third of an em) only
// where a run of Chinese characters meets what is not one, so that a
// sentence of the book is not measured for nothing: twenty characters of
// one em are 20 x 10.54 = 210.8 pt, and the most is 20.666 em = 217.8 pt,
// not 20 x 1.666 em = 351.2 pt (glue on both sides of every character).
// A run of blanks is one blank, as TeX reads it.
TEST(PageLines, TheMostOfChineseTextHasGlueAtTheEndsOfARunOnly) {
  const std::string sentence = "由截面限制条件确定有效高度至少需要增加到";
  EXPECT_NEAR(typeset_width(sentence), 20 * kTypeSize, 0.01);
  EXPECT_NEAR(width_at_most(sentence), (20 + 2 * 0.333) * kTypeSize, 0.01);
  // (two runs round a formula: the glue at the four ends; blanks at the end
  // of a name a third of an em, not one each)
  const std::string mixed = "取值$h_0$计算";
  EXPECT_GE(width_at_most(mixed), typeset_width(mixed));
  EXPECT_LE(width_at_most(mixed), typeset_width(mixed) + 4 * 0.333 * kTypeSize + 1.0);
  // (5 characters 5 em, "KL1" 1.903 em, the seventeen blanks after it none:
  // 72.8 pt; the most: the run's glue 0.666 em and the blanks one third,
  // 83.3 pt, not 17 thirds more)
  const std::string padded = "构件编号：KL1                 ";
  EXPECT_NEAR(typeset_width(padded), 6.903 * kTypeSize, 0.01);
  EXPECT_NEAR(width_at_most(padded), 7.902 * kTypeSize, 0.01);
}

// A line whose records before it on the line take the page already has no
// place to break that fits, nor can TeX shrink it to the margin: it is left
// as it is (the ratio line that is broken at the start of a line, after
// 484 pt of records), and so is a line with nowhere to break at all (one
// brace group, whatever comes before it).
TEST(PageLines, ALineAfterAFullLineIsLeftAsItIs) {
  const std::string line =
      "全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}=17.95\\%>3\\%$,\\ "
      "截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\\\[9pt]";
  EXPECT_EQ(lines_on_the_page(line, 0).size(), 2u);
  EXPECT_EQ(lines_on_the_page(line, kTextWidth), std::vector<std::string>{line});
  const std::string group = " {文件名：KL1s103.pdf            }\\\\";
  EXPECT_EQ(lines_on_the_page(group, 871), std::vector<std::string>{group});
}

// The rule with every record measured, as the writer worked before it left
// unmeasured the lines that cannot outrun the page: the reference the sink
// must agree with, record for record. Records that leave a formula or
// braces open are held until they close; where they close at the end of
// their line they are one text, joined by line ends.
class EveryRecordMeasured : public qov::Sink {
 public:
  explicit EveryRecordMeasured(qov::Sink& book) : book_(book) {}
  void write(std::string_view record) override {
    auto count = [&](const char* what) {
      int n = 0;
      for (std::size_t p = record.find(what); p != std::string_view::npos; p = record.find(what, p + 1)) ++n;
      return n;
    };
    const int begins = count("\\begin{") - count("\\begin{document}") - count("\\begin{array}");
    const int ends = count("\\end{") - count("\\end{document}") - count("\\end{array}");
    const bool was_open = open_;
    const bool mine = environments_ == 0 && begins == 0 && ends == 0 && !open_ && running(record);
    environments_ = std::max(0, environments_ + begins - ends);
    if (open_) {
      pending_ += record;
      open_ = !closed(pending_);
    } else if (!closed(record)) {
      pending_ = std::string(record);
      open_ = true;
    }
    const bool failed = open_ && below(pending_);
    const std::size_t line_ends = record.find("\\\\");
    if (!held_.empty()) {
      held_.emplace_back(record);
      const bool ok = begins == 0 && ends == 0 && joinable(record) && !failed;
      if (open_ && ok && line_ends == std::string_view::npos) return;
      std::vector<std::string> records = std::move(held_);
      held_.clear();
      std::string text;
      for (const std::string& r : records) text += (text.empty() ? "" : "\n") + r;
      const bool one_line_end = line_ends == std::string_view::npos || line_ends == line_end_of(record);
      if (!open_ && ok && one_line_end && closed(text)) {
        put(text, records, true);
      } else {
        for (const std::string& r : records) put(r, {r}, false);
      }
      return;
    }
    if (!was_open && open_ && mine && !failed && joinable(record) && line_ends == std::string_view::npos) {
      held_.emplace_back(record);
      return;
    }
    put(std::string(record), {std::string(record)}, mine);
  }
  void close() override {}
  bool is_open() const override { return true; }

 private:
  void put(const std::string& text, const std::vector<std::string>& records, bool mine) {
    const bool ends_line = ends_line_of(text);
    if (!mine || !ends_line) {
      carried_ = ends_line || text.find_first_not_of(" \t") == std::string::npos
                     ? 0
                     : carried_ + typeset_width(text) + .333 * kTypeSize;
      for (const std::string& r : records) book_.write(r);
      return;
    }
    const std::vector<std::string> lines = lines_on_the_page(text, carried_);
    if (lines.size() == 1 && lines[0] == text) {
      for (const std::string& r : records) book_.write(r);
    } else {
      for (std::string line : lines) {
        std::replace(line.begin(), line.end(), '\n', ' ');
        book_.write(line);
      }
    }
    carried_ = 0;
  }
  static bool running(std::string_view r) {
    return r.find("\\>") == std::string_view::npos && r.find("\\put") == std::string_view::npos &&
           r.find('&') == std::string_view::npos;
  }
  static bool joinable(std::string_view r) {
    for (std::size_t p = r.find('%'); p != std::string_view::npos; p = r.find('%', p + 1))
      if (p == 0 || r[p - 1] != '\\') return false;
    return running(r) && (r.empty() || r.back() != '\\');
  }
  // Whether a brace closes below the depth the text opened at.
  static bool below(std::string_view r) {
    int depth = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (r[k] == '\\' && k + 1 < r.size()) {
        ++k;
        continue;
      }
      depth += r[k] == '{' ? 1 : r[k] == '}' ? -1 : 0;
      if (depth < 0) return true;
    }
    return false;
  }
  // Where the record's "\\\\" that ends its line stands (npos: none).
  static std::size_t line_end_of(std::string_view r) {
    std::size_t e = r.find_last_not_of(" \t");
    if (e == std::string_view::npos) return e;
    if (r[e] == ']') {
      const std::size_t open = r.rfind('[', e);
      if (open == std::string_view::npos || open < 2) return std::string_view::npos;
      e = open - 1;
    }
    return e >= 1 && r[e] == '\\' && r[e - 1] == '\\' ? e - 1 : std::string_view::npos;
  }
  static bool ends_line_of(std::string_view r) { return line_end_of(r) != std::string_view::npos; }
  static bool closed(std::string_view r) {
    int depth = 0, dollars = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (r[k] == '\\' && k + 1 < r.size()) {
        ++k;
        continue;
      }
      depth += r[k] == '{' ? 1 : r[k] == '}' ? -1 : 0;
      if (depth < 0) return false;
      dollars += r[k] == '$';
    }
    return depth == 0 && dollars % 2 == 0;
  }
  qov::Sink& book_;
  int environments_ = 0;
  double carried_ = 0;
  bool open_ = false;
  std::string pending_;
  std::vector<std::string> held_;
};

// The sink measures only the lines that could outrun the page, and writes
// every book as the rule with every record measured writes it: random books
// of formula lines short and too long (to be broken), lines that go on in
// the next record, drawings, tabbings and tables, formulas and braces left
// open over records, records ending in a backslash, blank records.
TEST(PageLines, TheSinkWritesWhatMeasuringEveryRecordWrites) {
  const std::string wide =
      "全部纵筋配筋率$\\rho=\\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\\frac{727.3+428213.5}{120000+2269200}=17.95\\%>3\\%$,\\ "
      "截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)";
  const std::string fraction = "\\frac{1234567.8\\times2345.6}{3456789.0}";
  const std::string sum = "$M=" + fraction + "+" + fraction + "+" + fraction + "+" + fraction + "+" + fraction +
                          "=123456.78kN\\bullet m$";
  const std::vector<std::string> kinds = {
      "$h_w/b=  400/ 200=  2.00\\leq4$", wide, sum, "\\indent$=\\frac{    250000.-0.7\\times 1.10", "{0.7\\times 200}=  885.9mm$",
      "取值$0.2393b\\beta_{c0}f_{c0}h_0=", "\\begin{tabbing}", "\\end{tabbing}", "\\>", "\\begin{picture}(100,100)",
      "\\put(  30,  70){\\line(1,0){ 20}}", "\\end{picture}", "\\begin{tabular}{ll}", "a&b", "\\end{tabular}",
      "\\begin{document}", "\\hspace{4em}\\=\\ ", "\\large \\kaishu", "\\zihao{5} \\songti", " ", "", "\\", "\\\\",
      "{", "}", "$", "\\{", "混凝土强度", "\\quad"};
  const std::vector<std::string> endings = {"", "", "\\\\", "\\\\[9pt]", "\\\\[9pt]", "\\\\[9pt] ", "\\\\"};
  std::mt19937 rng(1217);
  std::uniform_int_distribution<std::size_t> kind(0, kinds.size() - 1), ending(0, endings.size() - 1);
  std::uniform_int_distribution<int> parts(1, 3), noise(0, 9);
  int broken = 0;
  for (int book = 0; book < 400; ++book) {
    qov::MemorySink fast_book, every_book;
    PageSink fast(fast_book);
    EveryRecordMeasured every(every_book);
    for (int r = 0; r < 60; ++r) {
      std::string record;
      for (int k = parts(rng); k > 0; --k) record += kinds[kind(rng)];
      if (noise(rng) == 0) record += random_text(rng, 3);
      record += endings[ending(rng)];
      fast.write(record);
      every.write(record);
    }
    ASSERT_EQ(fast_book.records, every_book.records) << "book " << book;
    broken += fast_book.records.size() > 60 ? 1 : 0;
  }
  EXPECT_GT(broken, 20);  // (books with lines the rule broke among them)
}

}  // namespace
