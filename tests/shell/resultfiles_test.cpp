// Names of the working folder's files, the calculation book's name and opening,
// the error page of a rejected input and the read-back of a result file.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/files.h"
#include "type_fixture.h"

using namespace qov::shell;
using qov::gb_pad;
using qov::gb_width;
using qov::tk::model;

namespace {

struct BookName {
  std::string member;
  int code;
  int kind;
  std::string expected;  // without the blanks up to 32 columns
};

TEST(BookFileName, MemberNameTagAndExtension) {
  const BookName cases[] = {
      {"KL1", 101, 1, "KL1s101.tex"},
      {"KL1", 101, 2, "KL1s101.pdf"},
      {"KL1", 101, 0, "KL1s101.tex"},  // any kind but 2 is ".tex"
      {"B2", 1003, 1, "B2sa03.tex"},
      {"B2", 1105, 1, "B2sb05.tex"},
      {"B2", 1206, 1, "B2sc06.tex"},
      {"B2", 110, 1, "B2s110.tex"},
      {"B2", 522, 1, "B2s522.tex"},
      {"", 101, 1, "s101.tex"},
      {"L 1", 101, 1, "L 1s101.tex"},               // an inner blank stays
      {"ABCDEFGHIJKLMNOPQRST", 905, 1, "ABCDEFGHIJKLMNOPQRSTs905.tex"},
      {"框架梁KL1", 1201, 2, "框架梁KL1sc01.pdf"},
  };
  for (const auto& c : cases) {
    std::string fname;
    int nlen = -1;
    FMNMGA(c.code, c.kind, nlen, gb_pad(c.member, 20), fname);
    EXPECT_EQ(fname, gb_pad(c.expected, 32)) << c.member << " " << c.code;
    EXPECT_EQ(nlen, gb_width(c.member)) << c.member;
  }
}

TEST(BookFileName, TwentyColumnNameLeavesFourBlanks) {
  std::string fname;
  int nlen = 0;
  FMNMGA(101, 1, nlen, "ABCDEFGHIJKLMNOPQRST", fname);
  EXPECT_EQ(nlen, 20);
  EXPECT_EQ(fname.size(), 32u);
  EXPECT_EQ(fname.substr(28), "    ");
}

TEST(FullFileName, NameAreaAfterTheFolder) {
  // Columns 44..100 carry marks to show that they are never touched.
  std::string path = gb_pad("D:\\qovPROJ\\", 43) + std::string(57, 'x');
  PATHANDNAMEF(11, "qov-0115.TXT", path);
  EXPECT_EQ(path.size(), 100u);
  EXPECT_EQ(path.substr(0, 11), "D:\\qovPROJ\\");
  EXPECT_EQ(path.substr(11, 12), "qov-0115.TXT");
  EXPECT_EQ(path.substr(23, 20), std::string(20, ' '));
  EXPECT_EQ(path.substr(43), std::string(57, 'x'));

  PATHANDNAMEF(11, "ABCDEFGHIJKLMNOPQRST", path);
  EXPECT_EQ(path.substr(11, 32), gb_pad("ABCDEFGHIJKLMNOPQRST", 32));
  PATHANDNAMEF(11, "qov.TXT", path);  // a shorter name blanks what the longer one left
  EXPECT_EQ(qov::rtrim(path.substr(0, 43)), "D:\\qovPROJ\\qov.TXT");
  EXPECT_EQ(path.substr(43), std::string(57, 'x'));
}

TEST(FullFileName, ChineseNamesCountTwoColumnsAndAreNeverSplit) {
  std::string path = gb_pad("D:\\qovPROJ\\", 100);
  PATHANDNAMEF(11, "置换法偏压柱复核.out ", path);
  EXPECT_EQ(gb_width(path), 100);
  EXPECT_EQ(qov::rtrim(path), "D:\\qovPROJ\\置换法偏压柱复核.out");
  // 17 Chinese characters are 34 columns: the 17th does not fit and is left out whole.
  PATHANDNAMEF(11, "一二三四五六七八九十一二三四五六七", path);
  EXPECT_EQ(qov::rtrim(path), "D:\\qovPROJ\\一二三四五六七八九十一二三四五六");
  EXPECT_EQ(gb_width(path), 100);
}

class ReadBack : public ShellTypes {};

TEST_F(ReadBack, LinesOf110ColumnsWithCrLfUpTo50) {
  struct Case {
    std::string name;
    int lines;       // records in the file
    int width;       // columns of each record
    int shown;       // lines expected back
  } cases[] = {{"three.out", 3, 20, 3}, {"sixty.out", 60, 8, 50}, {"full.out", 2, 110, 2},
               {"empty.out", 0, 0, 0}};
  for (const auto& c : cases) {
    std::string content;
    for (int i = 0; i < c.lines; ++i) {
      std::string line = std::to_string(i % 10);
      content += line + std::string(c.width - 1, 'a' + i % 26) + "\n";
    }
    put_file(c.name, content);
    std::string brief;
    ASSERT_TRUE(RDPUTSTR("D:\\qovPROJ\\" + c.name + "   ", brief)) << c.name;
    ASSERT_EQ(brief.size(), 6000u) << c.name;  // all ASCII here: bytes are columns
    for (int i = 0; i < c.shown; ++i) {
      const std::string line = brief.substr(112 * i, 112);
      const int kept = std::min(c.width, 110);
      EXPECT_EQ(line.substr(0, kept), content.substr(i * (c.width + 1), kept)) << c.name << i;
      EXPECT_EQ(line.substr(kept, 110 - kept), std::string(110 - kept, ' ')) << c.name << i;
      EXPECT_EQ(line.substr(110), "\r\n") << c.name << i;
    }
    EXPECT_EQ(brief.substr(112 * c.shown), std::string(6000 - 112 * c.shown, ' ')) << c.name;
  }
}

TEST_F(ReadBack, ThreeLinesLeave5664Blanks) {
  put_file("r.OUT", "a\nb\nc\n");
  std::string brief;
  ASSERT_TRUE(RDPUTSTR(gb_pad("D:\\qovPROJ\\r.out", 100), brief));
  EXPECT_EQ(brief, gb_pad("a", 110) + "\r\n" + gb_pad("b", 110) + "\r\n" + gb_pad("c", 110) + "\r\n" +
                       std::string(5664, ' '));
}

TEST_F(ReadBack, AChineseCharacterAcrossColumn110GoesOnWholeInTheNextLine) {
  // 109 ASCII columns, then a two-column character over columns 110 and 111;
  // a record of 54 + 20 + 40 = 114 columns with no blank after its start,
  // broken between its Chinese characters and its "=" signs.
  put_file("cn.out", std::string(109, '-') + "梁" + "\n" + std::string(54, ' ') + "一二三四五六七八九十" +
                         std::string(40, '=') + "\n");
  std::string brief;
  ASSERT_TRUE(RDPUTSTR("D:\\qovPROJ\\cn.out", brief));
  EXPECT_EQ(gb_width(brief), 6000);
  EXPECT_EQ(brief.substr(0, 112), std::string(109, '-') + " \r\n");
  // (bytes: the character takes 3 and 2 columns)
  const std::string second = gb_pad("    梁", 110) + "\r\n";
  EXPECT_EQ(brief.substr(112, second.size()), second);
  const std::size_t at = 112 + second.size();
  const std::string third = std::string(54, ' ') + "一二三四五六七八九十" + std::string(36, '=') + "\r\n";
  EXPECT_EQ(brief.substr(at, third.size()), third);
  EXPECT_EQ(brief.substr(at + third.size(), 112), gb_pad("    ====", 110) + "\r\n");
}

// A record wider than the box goes on in the lines below it, indented by 4
// blanks, broken after a blank or "=" in the piece's second half: 116's
// line of 134 columns shows its ei; a record with no such place breaks at
// column 110. A record the 50 lines have no room for is left out whole.
TEST_F(ReadBack, ARecordWiderThanTheBoxGoesOnInTheLinesBelow) {
  const std::string head = " Mn/Mm= 0.595≤0.9, lc/i= 23.96≤34-12(Mn/Mm)= 26.86, 不考虑自身挠曲二阶效应, ";
  const std::string ei = "ei=e0+ea=       466.7+  21.7=       488.3mm";
  EXPECT_EQ(gb_width(head + ei), 121);
  const std::vector<std::string> lines = brief_lines(head + ei);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(qov::rtrim(lines[0]), head + "ei=e0+ea=       466.7+  21.7=");
  EXPECT_EQ(lines[1].substr(0, 4), "    ");
  EXPECT_EQ(qov::trim(lines[1]), "488.3mm");
  EXPECT_EQ(brief_lines(std::string(250, 'a')),
            (std::vector<std::string>{std::string(110, 'a'), "    " + std::string(106, 'a'), "    " + std::string(34, 'a')}));
  EXPECT_EQ(brief_lines(std::string(110, 'a') + "   "), std::vector<std::string>{std::string(110, 'a')});

  std::string content;
  for (int i = 0; i < 49; ++i) content += " a=" + std::to_string(i) + "\n";
  put_file("full.out", content + head + ei + "\n b=1\n");
  std::string brief;
  ASSERT_TRUE(RDPUTSTR("D:\\qovPROJ\\full.out", brief));
  EXPECT_EQ(brief.size(), 6000u);
  EXPECT_EQ(brief.substr(112 * 48, 112), gb_pad(" a=48", 110) + "\r\n");
  EXPECT_EQ(brief.substr(112 * 49), std::string(6000 - 112 * 49, ' '));
}

TEST_F(ReadBack, MissingFileIsReportedNotRead) {
  std::string brief = "old";
  EXPECT_FALSE(RDPUTSTR("D:\\qovPROJ\\nothing.out", brief));
  EXPECT_EQ(brief, std::string(6000, ' '));
}

class BookOpening : public ShellTypes {
 protected:
  std::string path = gb_pad("D:\\qovPROJ\\", 100);
  std::string texfile;
  bool open() { return OPFILE9(11, path, 101, gb_pad("KL1", 20), texfile); }
};

TEST_F(BookOpening, MissingOrEmptyBookIsOpenedWithoutAQuestion) {
  for (bool empty : {false, true}) {
    if (empty) put_file("KL1s101.tex", "");
    ASSERT_TRUE(open());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(qov::unit(9).is_open());
    EXPECT_EQ(qov::rtrim(path), "D:\\qovPROJ\\KL1s101.tex");
    EXPECT_EQ(texfile, gb_pad("D:\\qovPROJ\\KL1s101.tex", 100));
    qov::unit(9).write("new");
    qov::unit(9).close();
    EXPECT_EQ(file("KL1s101.tex"), "new\n");
  }
}

TEST_F(BookOpening, ExistingBookIsReplacedOnYes) {
  put_file("KL1s101.tex", "old book\n");
  front.queue_answer(1);
  ASSERT_TRUE(open());
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].message, "这个名的文件已存在！是否覆盖它？");
  EXPECT_EQ(boxes()[0].title, "请选择！");
  EXPECT_EQ(boxes()[0].buttons, 3);
  EXPECT_EQ(boxes()[0].icon, 2);
  qov::unit(9).write("new");
  qov::unit(9).close();
  EXPECT_EQ(file("kl1s101.TEX"), "new\n");
}

TEST_F(BookOpening, ExistingBookIsKeptOnNo) {
  put_file("KL1s101.tex", "old book\n");
  front.queue_answer(2);
  ASSERT_TRUE(open());  // not a failure: the calculation goes on without its book
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].message, "请改构件名 ！");
  EXPECT_EQ(boxes()[1].title, "提示！");
  EXPECT_EQ(boxes()[1].icon, 3);
  EXPECT_FALSE(qov::unit(9).is_open());
  qov::unit(9).write("discarded");
  EXPECT_EQ(file("KL1s101.tex"), "old book\n");
  EXPECT_EQ(texfile, gb_pad("D:\\qovPROJ\\KL1s101.tex", 100));
}

TEST_F(BookOpening, BookThatCannotBeOpenedIsAFailure) {
  std::filesystem::remove_all(folder());
  EXPECT_FALSE(open());
  EXPECT_FALSE(qov::unit(9).is_open());
}

class ErrorPage : public ShellTypes {
 protected:
  // The report over streams 8 and 9 as the calculate sequence builds it.
  qov::Report rp{qov::unit(8), qov::unit(9),
                 [](const std::string& text) { WDialogPutString(1025, text); }};
  // The streams as the calculate sequence has them when the input is rejected.
  void run(int code) {
    ASSERT_TRUE(qov::unit(8).open("D:\\qovPROJ\\r.OUT"));
    ASSERT_TRUE(qov::unit(9).open("D:\\qovPROJ\\b.tex"));
    ERRDEALW(rp, code);
  }
};

TEST_F(ErrorPage, MessageInResultFileStatusLineAndResultBox) {
  WDialogLoad(106);
  run(103);
  EXPECT_FALSE(qov::unit(8).is_open());
  EXPECT_FALSE(qov::unit(9).is_open());
  EXPECT_EQ(file("r.out"), "输入数据有误，或超出软件能力！\n");
  EXPECT_EQ(text(1025), "输入数据有误，或超出软件能力！");
  EXPECT_EQ(text(1050), "输入数据有误，或超出软件能力！");
  const std::string book = file("b.tex");
  EXPECT_NE(book.find("\n qov0103.pdf; 增大梁斜截面设计\\\\[9pt]\n输入数据有误，或超出软件能力！\\\\[9pt]\n"
                      "\\end{document}\n"),
            std::string::npos)
      << book;
  EXPECT_EQ(book.rfind("\\end{document}\n"), book.size() - 15);
}

TEST_F(ErrorPage, TitleLineOnlyForTheTitledCodes) {
  struct Case {
    int code;
    std::string line;  // "" when the page has no title line
  } cases[] = {{101, " qov0101.pdf; 增大截面法梁正截面设计\\\\[9pt]"},
               {204, " qov0204.pdf; 置换混凝土法偏压柱设计(求hn)\\\\[9pt]"},
               {602, " qov0602.pdf; 钢丝绳网片-聚合物砂浆加固受弯梁复核\\\\[9pt]"},
               {105, ""},
               {1206, ""}};
  for (const auto& c : cases) {
    run(c.code);
    const std::string book = file("b.tex");
    const std::string rest = "输入数据有误，或超出软件能力！\\\\[9pt]\n\\end{document}\n";
    if (c.line.empty()) {
      EXPECT_EQ(book.find(" qov"), std::string::npos) << c.code;
      EXPECT_NE(book.find("\n" + rest), std::string::npos) << c.code;
    } else {
      EXPECT_NE(book.find("\n" + c.line + "\n" + rest), std::string::npos) << c.code;
    }
  }
}

TEST_F(ErrorPage, WithNoBookOpenOnlyTheBookLinesAreLost) {
  ASSERT_TRUE(qov::unit(8).open("D:\\qovPROJ\\r.OUT"));
  ERRDEALW(rp, 101);
  EXPECT_EQ(file("r.OUT"), "输入数据有误，或超出软件能力！\n");
  EXPECT_FALSE(qov::unit(8).is_open());
}

TEST(FileExistence, KhavetdataTellsAndOptionallySays) {
  TempRoot root;
  qov::tk::reset_model();
  std::filesystem::create_directories(root.path() / "D" / "qovPROJ");
  ASSERT_TRUE(qov::write_text_file("D:\\qovPROJ\\empty.out", ""));
  std::string path = gb_pad("D:\\qovPROJ\\", 100);
  EXPECT_EQ(KHAVETDATA(11, path, 1, "EMPTY.OUT"), 1);  // an empty file counts
  EXPECT_EQ(qov::rtrim(path), "D:\\qovPROJ\\EMPTY.OUT");
  EXPECT_EQ(KHAVETDATA(11, path, 0, "none.out"), 0);
  EXPECT_TRUE(model().boxes.empty());
  EXPECT_EQ(KHAVETDATA(11, path, 1, "增大梁正截面复核.out"), 0);
  ASSERT_EQ(model().boxes.size(), 1u);
  EXPECT_EQ(model().boxes[0].message, "工作路径中找不到文件:增大梁正截面复核.out");
  EXPECT_EQ(model().boxes[0].title, "请重新选择路径。");
  EXPECT_EQ(model().boxes[0].icon, 3);
  qov::tk::reset_model();
}

TEST(MemberName, CharactersThatAFileNameCannotHold) {
  for (const char* ok : {"KL1", "", "L 1", "框架梁KL-1", "a.b", ".KL", "KL(1)#2"})
    EXPECT_TRUE(member_name_usable(gb_pad(ok, 20))) << ok;
  for (const char* bad : {"..", ".", "...   ", "..\\..\\x", "a/b", "C:x", "K*", "K?", "K\"1", "<K>", "a|b",
                          "a\tb", "a\x7f"})
    EXPECT_FALSE(member_name_usable(gb_pad(bad, 20))) << bad;
}

}  // namespace
