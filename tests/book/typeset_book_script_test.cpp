// scripts/typeset-book, the engineer's command for a calculation book: the
// GBK book typesets with xelatex, circled numbers and Chinese included, and
// the PDF and the log land beside the book.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "test_support/temp_root.h"
#include "test_support/tex.h"

namespace fs = std::filesystem;

namespace {

// `env` is put before the command as the shell's assignments.
int typeset_book(const std::string& args, std::string& out, const std::string& env = "") {
  const fs::path script = fs::path(QOV_SOURCE_DIR) / "scripts" / "typeset-book";
  FILE* p = popen((env + " '" + script.string() + "' " + args + " 2>&1").c_str(), "r");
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

// What the tests read from a log: the errors with the line they name, the
// overfull boxes with their content, and the page count.
std::string what_the_tests_read(const std::string& log) {
  std::istringstream in(log);
  std::string line, out;
  int content = 0;
  while (std::getline(in, line)) {
    if (content > 0 && !line.empty()) {
      out += line + "\n";
      continue;
    }
    content = 0;
    if (line.rfind("! ", 0) == 0 || line.rfind("l.", 0) == 0 || line.rfind("Overfull \\", 0) == 0) {
      out += line + "\n";
      if (line.rfind("Overfull", 0) == 0) content = 1;
    }
    if (auto p = line.find("Output written on "); p != std::string::npos)
      out += line.substr(p, line.find(')', p) - p) + "\n";
  }
  return out;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// A book of the program's own preamble (any paper height) runs on the format
// that holds graphpap, xcolor and tikz, made once into the typeset-book
// cache; the log reports the same overfull box (a formula wider than the
// line, in a box TeX cannot break), the same pages and the same error as a
// plain run. A run that fails
// on the format is run plainly, so a failure's log is the plain run's.
TEST(TypesetBookScript, OwnPreambleRunsOnTheFormatAndReportsAsAPlainRun) {
  TempRoot dir;
  const std::string head =
      "% !Mode:: \"TeX:ACP:Hard\"\n"
      "\\documentclass{article}\n"
      "\\usepackage[paperwidth=210mm,paperheight=160mm,text={170mm,138mm},left=25.0mm,top=20pt]{geometry}\n"
      "\\renewcommand{\\rmdefault}{ptm}\n"
      "\\usepackage[space,fntef]{ctex}\n"
      "\\everymath{\\displaystyle}\n"
      "\\usepackage{graphpap,xcolor}\n"
      "\\usepackage{tikz}\n"
      "\\begin{document}\n";
  const fs::path good = dir.path() / "R1s103.tex";
  std::ofstream(good, std::ios::binary) << qov::utf8_to_gbk(
      head +
      "\\indent《混凝土结构加固设计规范》GB50367-2013②\\\\\n"
      "\\mbox{$M=123456789012345678901234567890123456789012345678901234567890\\times10^6N\\cdot mm"
      "=123456789012345678901234567890$}\\\\\n"
      "\\begin{tikzpicture}\\draw[red] (0,0) rectangle (3,2);\\end{tikzpicture}\n"
      "\\newpage 温度 20℃\n"
      "\\end{document}\n");
  const fs::path bad = dir.path() / "R2s103.tex";
  std::ofstream(bad, std::ios::binary) << qov::utf8_to_gbk(head + "\\undefinedcommand\n\\end{document}\n");

  const std::string cache = "QOV_TYPESET_CACHE='" + (dir.path() / "cache").string() + "'";
  const std::string fmt_out = (dir.path() / "fmt").string(), plain_out = (dir.path() / "plain").string();
  std::string out;
  ASSERT_EQ(typeset_book("'" + good.string() + "' '" + fmt_out + "'", out, cache), 0) << out;
  ASSERT_EQ(typeset_book("'" + good.string() + "' '" + plain_out + "'", out, "QOV_TYPESET_CACHE=off"), 0)
      << out;
  const std::string on_format = read(dir.path() / "fmt" / "R1s103.log");
  const std::string plainly = read(dir.path() / "plain" / "R1s103.log");
  EXPECT_NE(first_line(on_format).find("format=qovbook"), std::string::npos) << first_line(on_format);
  EXPECT_NE(first_line(plainly).find("format=xelatex"), std::string::npos) << first_line(plainly);
  // The formula overflows the 170 mm line by some 115 pt; the picture and
  // the \\newpage make two pages.
  EXPECT_NE(on_format.find("Overfull \\hbox"), std::string::npos) << on_format;
  EXPECT_NE(on_format.find("(2 pages"), std::string::npos) << on_format;
  EXPECT_EQ(what_the_tests_read(on_format), what_the_tests_read(plainly));
  EXPECT_EQ(on_format.find("Missing character"), std::string::npos) << on_format;
  EXPECT_TRUE(fs::exists(dir.path() / "fmt" / "R1s103.pdf"));

  std::string out_plain;
  EXPECT_EQ(typeset_book("'" + bad.string() + "' '" + fmt_out + "'", out, cache), 1) << out;
  EXPECT_EQ(typeset_book("'" + bad.string() + "' '" + plain_out + "'", out_plain, "QOV_TYPESET_CACHE=off"), 1)
      << out_plain;
  EXPECT_NE(out.find("l.10 \\undefinedcommand"), std::string::npos) << out;
  EXPECT_EQ(what_the_tests_read(read(dir.path() / "fmt" / "R2s103.log")),
            what_the_tests_read(read(dir.path() / "plain" / "R2s103.log")));
  EXPECT_FALSE(fs::exists(dir.path() / "fmt" / "R2s103.pdf"));
}

// Sets an environment variable (or unsets it, for nullptr) while it lives.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    set(value);
  }
  ~EnvVar() { set(had_ ? old_.c_str() : nullptr); }
  void set(const char* value) {
    if (value) setenv(name_, value, 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

std::string overfull_of(const qov::test::TexResult& r) {
  std::string out;
  for (const qov::test::Overfull& o : r.overfull) out += o.where + "\n" + o.content + "\n";
  return out;
}

// The books the typeset-book cache lacks are typeset many to a run when the
// test shards ask for it (scripts/shards): a test asking for one under
// QOV_TYPESET_DEFER has it queued, and scripts/typeset-book --batch puts the
// queue into the cache. Read back, each book reads as a run of its own
// reads: its pages, its overfull box (the lines it names), its errors, no
// missing character and the same page image, though the books before it set
// colours and pages; a book with an error, or of another preamble, is left
// out of the batch and typeset alone when asked again (its log a plain
// run's).
TEST(TypesetBookScript, BatchReadsAsEachBookAlone) {
  TempRoot dir;
  const std::string head =
      "% !Mode:: \"TeX:ACP:Hard\"\n"
      "\\documentclass{article}\n"
      "\\usepackage[paperwidth=210mm,paperheight=160mm,text={170mm,138mm},left=25.0mm,top=20pt]{geometry}\n"
      "\\renewcommand{\\rmdefault}{ptm}\n"
      "\\usepackage[space,fntef]{ctex}\n"
      "\\everymath{\\displaystyle}\n"
      "\\usepackage{graphpap,xcolor}\n"
      "\\usepackage{tikz}\n"
      "\\begin{document}\n";
  struct Book {
    const char* name;
    std::string text;
  };
  const std::vector<Book> books = {
      {"R1s103", head +
                     "\\indent《混凝土结构加固设计规范》GB50367-2013②\\\\\n"
                     "\\color{blue}\n"
                     "\\mbox{$M=123456789012345678901234567890123456789012345678901234567890\\times10^6N\\cdot mm"
                     "=123456789012345678901234567890$}\\\\\n"
                     "\\begin{tikzpicture}\\draw[red] (0,0) rectangle (3,2);\\end{tikzpicture}\n"
                     "\\newpage 温度 20℃\n"
                     "\\color{magenta}\n"
                     "\\end{document}\n"},
      {"R2s103", head + "\\undefinedcommand\n\\end{document}\n"},
      {"R3s103", head +
                     "{\\large \\kaishu 增大截面法加固梁正截面承载力设计}\\\\\n"
                     "\\begin{picture}(100,40)\\put(0,0){\\line(1,0){100}}\\put(50,20){\\circle{20}}\\end{picture}\\\\\n"
                     "$A_s=\\frac{1234+5678}{9}=768.0mm^2$\\\\\n"
                     "\\end{document}\n"},
      {"R4s103", "\\documentclass{article}\n\\usepackage[space,fntef]{ctex}\n\\begin{document}\n"
                 "温度 20℃，Ⅱ级钢筋\n\\end{document}\n"},
  };
  for (const Book& b : books)
    std::ofstream(dir.path() / (std::string(b.name) + ".tex"), std::ios::binary) << qov::utf8_to_gbk(b.text);

  const fs::path cache = dir.path() / "cache", defer = dir.path() / "defer";
  EnvVar cache_env("QOV_TYPESET_CACHE", cache.c_str());
  EnvVar defer_env("QOV_TYPESET_DEFER", defer.c_str());
  for (const Book& b : books) {
    const qov::test::TexResult r = qov::test::typeset(dir.path() / (std::string(b.name) + ".tex"), dir.path() / "queued");
    EXPECT_FALSE(r.ok) << b.name;
    EXPECT_NE(r.message.find("deferred"), std::string::npos) << b.name << ": " << r.message;
  }
  std::string out;
  ASSERT_EQ(typeset_book("--batch '" + (defer / "queue").string() + "'", out,
                         "QOV_TYPESET_CACHE='" + cache.string() + "'"),
            0)
      << out;
  int entries = 0;
  for (const auto& e : fs::directory_iterator(cache))
    entries += e.path().filename().string().rfind("format-", 0) != 0;
  EXPECT_EQ(entries, 2) << "the two good books of the program's preamble";

  defer_env.set(nullptr);
  for (const char* name : {"R1s103", "R3s103"}) {
    const fs::path book = dir.path() / (std::string(name) + ".tex");
    cache_env.set(cache.c_str());
    const qov::test::TexResult batched = qov::test::typeset(book, dir.path() / "batched");
    cache_env.set("off");
    const qov::test::TexResult alone = qov::test::typeset(book, dir.path() / "alone");
    EXPECT_TRUE(batched.ok) << name << ": " << batched.message;
    EXPECT_TRUE(alone.ok) << name << ": " << alone.message;
    EXPECT_EQ(batched.pages, alone.pages) << name;
    EXPECT_EQ(batched.errors, alone.errors) << name;
    EXPECT_EQ(batched.missing, alone.missing) << name;
    EXPECT_EQ(overfull_of(batched), overfull_of(alone)) << name;
    ASSERT_FALSE(batched.png.empty()) << name;
    ASSERT_FALSE(alone.png.empty()) << name;
    EXPECT_TRUE(read(batched.png) == read(alone.png)) << name;
    if (std::string(name) == "R1s103") {
      // The formula overflows its line (the paragraph of lines 10 to 14:
      // the colour, the formula, the picture and the new page); two pages.
      EXPECT_EQ(batched.pages, 2);
      ASSERT_EQ(batched.overfull.size(), 1u);
      EXPECT_NE(batched.overfull[0].where.find("at lines 10--14"), std::string::npos) << batched.overfull[0].where;
    }
  }
}


// A book of the batch carries the run's end as a run of its own has it: the
// end-of-run warnings TeX writes after the last page ("There were undefined
// references" here) stand in its log before its page count. And a book
// whose page 1 pdftoppm cannot render is not put into the cache (it would
// be read back as typeset without its image): the batch says so, and the
// next batch, with pdftoppm working, typesets it into the cache.
TEST(TypesetBookScript, BatchCarriesTheRunsEndAndCachesNoBookItCouldNotRender) {
  TempRoot dir;
  const fs::path queue = dir.path() / "queue", cache = dir.path() / "cache", bin = dir.path() / "bin";
  fs::create_directories(queue);
  fs::create_directories(bin);
  std::ofstream(queue / "K1.tex", std::ios::binary) << qov::utf8_to_gbk(
      "% !Mode:: \"TeX:ACP:Hard\"\n"
      "\\documentclass{article}\n"
      "\\usepackage[paperwidth=210mm,paperheight=160mm,text={170mm,138mm},left=25.0mm,top=20pt]{geometry}\n"
      "\\renewcommand{\\rmdefault}{ptm}\n"
      "\\usepackage[space,fntef]{ctex}\n"
      "\\everymath{\\displaystyle}\n"
      "\\usepackage{graphpap,xcolor}\n"
      "\\usepackage{tikz}\n"
      "\\begin{document}\n"
      "见式\\ref{nowhere}，温度 20℃\n"
      "\\end{document}\n");
  {
    std::ofstream broken(bin / "pdftoppm");
    broken << "#!/bin/sh\necho 'pdftoppm: cannot render this page' >&2\nexit 1\n";
  }
  fs::permissions(bin / "pdftoppm", fs::perms::owner_all);
  const std::string env = "QOV_TYPESET_JOBS=1 QOV_TYPESET_CACHE='" + cache.string() + "'";
  const std::string args = "--batch '" + queue.string() + "'";

  std::string out;
  ASSERT_EQ(typeset_book(args, out, "PATH='" + bin.string() + "':\"$PATH\" " + env), 0) << out;
  EXPECT_FALSE(fs::exists(cache / "K1")) << out;
  EXPECT_NE(out.find("pdftoppm rendered no page 1 of K1"), std::string::npos) << out;
  EXPECT_NE(out.find("cannot render this page"), std::string::npos) << out;

  ASSERT_EQ(typeset_book(args, out, env), 0) << out;
  ASSERT_TRUE(fs::exists(cache / "K1" / "ok")) << out;
  EXPECT_TRUE(fs::file_size(cache / "K1" / "book.png") > 0);
  const std::string log = read(cache / "K1" / "book.log");
  const std::size_t own = log.find("Reference `nowhere' on page 1 undefined");
  const std::size_t end = log.find("LaTeX Warning: There were undefined references.");
  const std::size_t pages = log.find("Output written on K1.pdf (1 page).");
  EXPECT_NE(own, std::string::npos) << log;
  EXPECT_NE(end, std::string::npos) << log;
  EXPECT_NE(pages, std::string::npos) << log;
  EXPECT_TRUE(own < end && end < pages) << log;
  EXPECT_EQ(log.find("batch.xdv"), std::string::npos) << "the run's own page count is not the book's\n" << log;
}

}  // namespace
