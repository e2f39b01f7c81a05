#include "book/swritex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "book/book_file.h"

using qov::book::TEXHEAD;
using qov::book::TEXHEAD2;

namespace {

std::string blanks(int n) { return std::string(n, ' '); }
std::string forced_blanks(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\\ ";
  return s;
}
// "增大截面法加固梁正截面承载力设计": 16 Chinese characters, 32 columns.
const std::string TITLE101 = "增大截面法加固梁正截面承载力设计";
const std::string GB50010 = "\\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\\\";
const std::string GB50367 = "\\indent《混凝土结构加固设计规范》GB50367-2013②\\\\";

std::vector<std::string> head(int code, const std::string& name, int y = 2026, int m = 3,
                              int d = 7) {
  return book_lines(
      [&](qov::Report& rp) { TEXHEAD2(rp, y, m, d, code, standards_of(code), name, TITLE101); });
}

}  // namespace

TEST(BookHead, WholeHeadOfABeamBook) {
  auto lines = head(101, "KL1" + blanks(17));
  const std::vector<std::string> expected = {
      "% !Mode:: \"TeX:ACP:Hard\"",
      "\\documentclass{article}",
      "\\usepackage[paperwidth=210mm,paperheight=297mm,text={170mm,275mm},left=25.0mm,top=20pt]{geometry}",
      "\\renewcommand{\\rmdefault}{ptm}",
      "\\usepackage[space,fntef]{ctex}",
      "\\everymath{\\displaystyle}",
      "\\usepackage{graphpap,xcolor}",
      "\\usepackage{tikz}",
      "\\begin{document}",
      // "KL1s101.pdf" is 11 characters, shown in 23: 12 blanks follow.
      " {文件名：KL1s101.pdf" + blanks(12) + "}\\\\",
      "\\large \\kaishu",
      // 32 columns of title, 38 blanks to 70.
      "{" + TITLE101 + blanks(38) + "}\\\\",
      "\\zihao{5} \\songti",
      "一、工程信息\\\\",
      "\\indent 工程名称：" + forced_blanks(50) + "构件编号：KL1" + blanks(17) + "\\\\",
      "\\indent 设计人：" + forced_blanks(30) + "校对人：\\\\[9pt]",
      "\\indent 审定人：" + forced_blanks(30) + "负责人：\\\\[9pt]",
      "\\indent 日期：2026年 3月 7日\\\\[9pt]",
      "\\indent 加固原因：\\\\[9pt]",
      "二、依据规范\\\\",
      GB50010,
      GB50367,
      "三、示意图\\\\",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookHead, TitleFieldIsSeventyBytesOnDisk) {
  // On disk (GBK) a Chinese character takes two bytes: the title's field
  // between "{" and "}\\" is 32 + 38 = 70 bytes.
  BookFile book;
  qov::Report& rp = book.rp;
  TEXHEAD2(rp, 2026, 3, 7, 101, standards_of(101), "KL1", TITLE101);
  book.close();
  std::ifstream in(book.path(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> records;
  for (std::size_t s = 0, nl; (nl = bytes.find('\n', s)) != std::string::npos; s = nl + 1)
    records.push_back(bytes.substr(s, nl - s));
  ASSERT_GE(records.size(), 12u);
  EXPECT_EQ(records[11].size(), 1u + 70u + 3u);  // "{" + 70 + "}\\"
}

TEST(BookHead, DateFields) {
  // Year in 4, month and day in 2 columns each.
  struct Case { int y, m, d; std::string line; };
  const Case cases[] = {
      {2026, 3, 7, "\\indent 日期：2026年 3月 7日\\\\[9pt]"},
      {2025, 12, 31, "\\indent 日期：2025年12月31日\\\\[9pt]"},
      {2030, 10, 1, "\\indent 日期：2030年10月 1日\\\\[9pt]"},
  };
  for (const auto& c : cases) {
    auto lines = head(101, "KL1", c.y, c.m, c.d);
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[17], c.line);
  }
}

TEST(BookHead, StandardsByCode) {
  const std::string GB50023_1 = "\\indent《建筑抗震鉴定标准》GB50023-2009①\\\\";
  const std::string GB50023_2 = "\\indent《建筑抗震鉴定标准》GB50023-2009②\\\\";
  const std::string GBJ10 = "\\indent《混凝土结构设计规范》GBJ10-89②\\\\";
  const std::string JGJT325 = "\\indent《预应力高强钢丝绳加固混凝土结构技术规程》JGJ/T325-2014②\\\\";
  const std::string GB50608 = "\\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\\\";
  const std::string CECS1217 = "\\indent《外套钢管混凝土加固混凝土柱技术规程》T/CECS1217-2022③\\\\";
  const std::string CECS242 = "\\indent《水泥复合砂浆钢筋网加固混凝土结构技术规程》CECS242-2016③\\\\";
  const std::string appraisal = "\\indent 鉴定验算\\\\[9pt]";
  const std::string reason = "\\indent 加固原因：\\\\[9pt]";
  struct Case {
    int code;
    std::string line19;
    std::vector<std::string> standards;
  };
  const Case cases[] = {
      {1201, appraisal, {GB50010, GB50023_2}},
      {1202, appraisal, {GB50023_1, GBJ10}},
      {1206, appraisal, {GB50023_1, GBJ10}},
      {1101, reason, {GB50010, JGJT325}},
      {1105, reason, {GB50010, JGJT325}},
      {502, reason, {GB50010, GB50608}},
      {523, reason, {GB50010, GB50608}},
      {501, reason, {GB50010, GB50367}},
      {417, reason, {GB50010, GB50367, CECS1217}},
      {418, reason, {GB50010, GB50367, CECS1217}},
      {801, reason, {GB50010, GB50367, CECS242}},
      {809, reason, {GB50010, GB50367, CECS242}},
      {901, reason, {GB50010, GB50367}},
      {1007, reason, {GB50010, GB50367}},
      {101, reason, {GB50010, GB50367}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto lines = head(c.code, "KL1");
    // Lines 19 and 20, the standards, then the drawing heading last.
    ASSERT_EQ(lines.size(), 20u + c.standards.size() + 1u);
    EXPECT_EQ(lines[18], c.line19);
    EXPECT_EQ(lines[19], "二、依据规范\\\\");
    for (std::size_t i = 0; i < c.standards.size(); ++i) EXPECT_EQ(lines[20 + i], c.standards[i]);
    EXPECT_EQ(lines.back(), "三、示意图\\\\");
  }
}

TEST(BookHead, MemberNameAndFileNameFields) {
  // Line 10 shows the first 23 columns of the PDF name (member name, "s",
  // code tag, ".pdf"); line 15 the member name in 20 columns.
  struct Case {
    const char* what;
    int code;
    std::string name;
    std::string file;    // the 23 columns of line 10
    std::string member;  // the 20 columns of line 15
  };
  const std::string ch10 = "一二三四五六七八九十";  // 10 characters, 20 columns
  const Case cases[] = {
      {"empty name", 101, blanks(20), "s101.pdf" + blanks(15), blanks(20)},
      {"empty text", 1206, "", "sc06.pdf" + blanks(15), blanks(20)},
      {"15 characters show whole", 1001, "ABCDEFGHIJKLMNO",
       "ABCDEFGHIJKLMNOsa01.pdf", "ABCDEFGHIJKLMNO" + blanks(5)},
      {"20 characters lose the tail", 101, "ABCDEFGHIJKLMNOPQRST",
       "ABCDEFGHIJKLMNOPQRSTs10", "ABCDEFGHIJKLMNOPQRST"},
      {"inner blank kept", 522, "L 1", "L 1s522.pdf" + blanks(12), "L 1" + blanks(17)},
      {"longer text cut to 20", 101, "ABCDEFGHIJKLMNOPQRSTUVW",
       "ABCDEFGHIJKLMNOPQRSTs10", "ABCDEFGHIJKLMNOPQRST"},
      // 3 Chinese characters + 3 letters = 9 columns; 9 + 8 = 17, 6 blanks.
      {"Chinese name", 101, "框架梁KL1", "框架梁KL1s101.pdf" + blanks(6),
       "框架梁KL1" + blanks(11)},
      // 11 Chinese characters are 22 columns: the 20-column field holds 10.
      {"Chinese name cut whole", 101, ch10 + "甲", ch10 + "s10", ch10},
      // "A" + 10 Chinese = 21 columns: the 10th character would straddle
      // column 20, so the field holds "A" + 9 characters and a blank.
      {"cut between characters", 101, "A" + ch10, "A一二三四五六七八九s101",
       "A一二三四五六七八九 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = head(c.code, c.name);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[9], " {文件名：" + c.file + "}\\\\");
    EXPECT_EQ(lines[14], "\\indent 工程名称：" + forced_blanks(50) + "构件编号：" + c.member + "\\\\");
  }
}

TEST(BookHead, MemberNameWithLatexSpecialCharactersIsEscaped) {
  // Every one of \ { } $ & # ^ _ % ~ prints as typed.
  const std::string name = "L{1}_a\\b%c$d&e#f^g~h";  // 20 characters
  const std::string escaped =
      "L\\{1\\}\\_a\\textbackslash{}b\\%c\\$d\\&e\\#f\\textasciicircum{}g\\textasciitilde{}h";
  auto lines = head(101, name);
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[9], " {文件名：" + escaped + "s10}\\\\");
  EXPECT_EQ(lines[14], "\\indent 工程名称：" + forced_blanks(50) + "构件编号：" + escaped + "\\\\");
}

TEST(BookHead, MemberNameDashesAndQuotesAreNotTurnedIntoTypography) {
  // xelatex's text mapping would print "--" as an en dash, "---" as an em
  // dash, " as a closing double quote, ' and ` as curly quotes, and !` and ?`
  // as inverted marks. A "-" followed by another "-" gets "{}" after it (a
  // lone "-" stays as it is); " ' ` become \textquotedbl{},
  // \textquotesingle{}, \textasciigrave{}.
  const std::string name = "L--1---2\"a'b`c!`d?`e";  // 20 characters
  const std::string escaped =
      "L-{}-1-{}-{}-2\\textquotedbl{}a\\textquotesingle{}b\\textasciigrave{}c!"
      "\\textasciigrave{}d?\\textasciigrave{}e";
  auto lines = head(101, name);
  ASSERT_GE(lines.size(), 15u);
  // Line 10: the 20 columns of the name, "s" and "10" of the tag "101" make 23.
  EXPECT_EQ(lines[9], " {文件名：" + escaped + "s10}\\\\");
  EXPECT_EQ(lines[14], "\\indent 工程名称：" + forced_blanks(50) + "构件编号：" + escaped + "\\\\");

  // A single dash, as in most member names, is written unchanged.
  lines = head(101, "KL-1");
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[9], " {文件名：KL-1s101.pdf" + blanks(11) + "}\\\\");
  EXPECT_EQ(lines[14], "\\indent 工程名称：" + forced_blanks(50) + "构件编号：KL-1" + blanks(16) + "\\\\");
}

TEST(BookHead, TitleIsWrittenAsItStands) {
  // Titles are the system's own texts and may hold mathematics.
  auto lines = book_lines([&](qov::Report& rp) {
    TEXHEAD2(rp, 2026, 1, 2, 205, standards_of(205), "Z1", "置换混凝土法偏压柱复核(已知$e_0$求N)");
  });
  ASSERT_GE(lines.size(), 12u);
  // 14 Chinese characters (28 columns) + 8 others = 36 columns, 34 blanks.
  EXPECT_EQ(lines[11], "{置换混凝土法偏压柱复核(已知$e_0$求N)" + blanks(34) + "}\\\\");
}

TEST(BookHead, NeverEndsTheDocument) {
  for (int code : {101, 1201}) {
    for (const auto& l : head(code, "KL1")) EXPECT_EQ(l.find("\\end{document}"), std::string::npos);
  }
}

TEST(ErrorPageHead, ThirtyMillimetrePage) {
  auto lines = book_lines([&](qov::Report& rp) { TEXHEAD(rp, 30); });
  const std::vector<std::string> expected = {
      "% !Mode:: \"TeX:ACP:Hard\"",
      "\\documentclass{article}",
      // 30 in a field of 3, 30 - 22 = 8 in a field of 3.
      "\\usepackage[paperwidth=210mm,paperheight= 30mm,text={170mm,  8mm},left=25.0mm,top=20pt]{geometry}",
      "\\renewcommand{\\rmdefault}{ptm}",
      "\\usepackage[space,fntef]{ctex}",
      "\\everymath{\\displaystyle}",
      "\\usepackage{graphpap,xcolor}",
      "\\usepackage{tikz}",
      "\\begin{document}",
      "\\begin{flushright}",
      "\\CJKunderdblline{混凝土结构加固软件QOV计算书}\\\\[5pt]",
      "\\end{flushright}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ErrorPageHead, PaperHeightFields) {
  // 297 gives 275 of text, as in a book's head.
  auto lines = book_lines([&](qov::Report& rp) { TEXHEAD(rp, 297); });
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2],
            "\\usepackage[paperwidth=210mm,paperheight=297mm,text={170mm,275mm},left=25.0mm,top=20pt]{geometry}");
}
