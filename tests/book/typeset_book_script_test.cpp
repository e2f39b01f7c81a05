// scripts/typeset-book, the engineer's command for a calculation book: the
// GBK book typesets with xelatex, circled numbers and Chinese included, and
// the PDF and the log land beside the book.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text.h"
#include "test_support/temp_root.h"

namespace fs = std::filesystem;

namespace {

int typeset_book(const std::string& args, std::string& out) {
  const fs::path script = fs::path(QOV_SOURCE_DIR) / "scripts" / "typeset-book";
  FILE* p = popen(("'" + script.string() + "' " + args + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[512];
  out.clear();
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  return WEXITSTATUS(pclose(p));
}

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TypesetBookScript, WritesThePdfBesideTheBook) {
  TempRoot dir;
  const fs::path book = dir.path() / "KL1s103.tex";
  std::ofstream(book, std::ios::binary) << qov::utf8_to_gbk(
      "\\documentclass{article}\n"
      "\\usepackage[space,fntef]{ctex}\n"
      "\\begin{document}\n"
      "\\indent《混凝土结构加固设计规范》GB50367-2013①\\\\\n"
      "温度 20℃，Ⅱ级钢筋\n"
      "\\end{document}\n");
  std::string out;
  ASSERT_EQ(typeset_book("'" + book.string() + "'", out), 0) << out;
  EXPECT_TRUE(fs::file_size(dir.path() / "KL1s103.pdf") > 0) << out;
  const std::string log = read(dir.path() / "KL1s103.log");
  EXPECT_NE(log.find("Output written on"), std::string::npos);
  EXPECT_EQ(log.find("Missing character"), std::string::npos) << log;
  // the book itself is left as it was
  EXPECT_EQ(qov::gbk_to_utf8(read(book)).find("\\ifdefined"), std::string::npos);
}

TEST(TypesetBookScript, ReportsWhatFails) {
  TempRoot dir;
  std::string out;
  EXPECT_EQ(typeset_book("", out), 2) << out;
  EXPECT_EQ(typeset_book("'" + (dir.path() / "missing.tex").string() + "'", out), 2) << out;
  EXPECT_NE(out.find("cannot read the book"), std::string::npos) << out;

  const fs::path book = dir.path() / "bad.tex";
  std::ofstream(book) << "\\documentclass{article}\n\\begin{document}\n\\undefinedcommand\n\\end{document}\n";
  EXPECT_EQ(typeset_book("'" + book.string() + "' '" + (dir.path() / "out").string() + "'", out), 1);
  EXPECT_NE(out.find("Undefined control sequence"), std::string::npos) << out;
  EXPECT_NE(out.find("l.3 \\undefinedcommand"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(dir.path() / "out" / "bad.log"));
  EXPECT_FALSE(fs::exists(dir.path() / "out" / "bad.pdf"));
}

}  // namespace
