// Files that cannot be written, end to end on type 103: a disk that fills
// while the input-data file, the result file or the book is written, and an
// input-data file the program may not write. The files of one calculation
// are replaced together or not at all: when one cannot be written whole,
// every one keeps its old text, and the user is told which file it is in a
// message box, the status line and the result box.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "test_support/file_size_limit.h"

using qov::e2e::Outcome;
using qov::e2e::Session;
namespace fs = std::filesystem;

namespace {

const char* const kInput = "qovbmvUH.TXT";
const char* const kResult = "增大梁受剪UH设计.OUT";
const char* const kFolder = "D:\\qovPROJ\\";
const std::string kHint = "\n请检查工作路径是否存在、文件是否正被别的程序使用、磁盘是否已满。";

const char* const kReplace = "这个名的文件已存在！是否覆盖它？";

// Beam KL1 of type 103 with the shear force V; an existing book is replaced.
void beam(Session& s, double V, bool book_exists) {
  s.open(103).set(1029, "KL1").set(1086, 200).set(1089, 400).set(1015, V);
  if (book_exists) s.answer(true);
  s.calculate();
}

std::vector<std::string> messages(const Outcome& r) {
  std::vector<std::string> m;
  for (const auto& b : r.boxes) m.push_back(b.message);
  return m;
}

// What is in the working folder besides the three files.
std::vector<std::string> strays(const Session& s) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(s.folder())) {
    const std::string n = e.path().filename().string();
    if (n != kInput && n != kResult && n != Session::book_name("KL1", 103)) r.push_back(n);
  }
  return r;
}

long long bytes(const Session& s, const std::string& name) {
  return static_cast<long long>(fs::file_size(s.folder() / name));
}

}  // namespace

const std::string kKept = "本次计算未替换任何文件，输入数据文件、结果文件和计算书保留原有内容。";

// The disk fills at three points of the second calculation of the same beam:
// before anything is written, after the input-data file, and after the
// result file (as under "ulimit -f 1", where the input-data file and the
// result file of type 103 fit in a kilobyte and the book does not). The
// files of one calculation are replaced together: every one keeps the first
// calculation's text, each file that could not be written is reported, and
// the result box shows no result of a result file that was not replaced.
TEST(FileFaults, AFullDiskKeepsAllTheOldFilesTogether) {
  Session first;
  beam(first, 250.0, false);
  ASSERT_EQ(first.run().status, 0);
  const long long input = bytes(first, kInput), result = bytes(first, kResult),
                  book = bytes(first, Session::book_name("KL1", 103));
  ASSERT_LT(input, result);
  ASSERT_LT(result, book);

  enum Written { kNone, kInputOnly, kInputAndResult };
  for (Written w : {kNone, kInputOnly, kInputAndResult}) {
    SCOPED_TRACE(w);
    Session s;
    beam(s, 250.0, false);
    ASSERT_EQ(s.run().status, 0);
    const std::string old_input = s.file(kInput), old_result = s.file(kResult), old_book = s.book("KL1", 103);

    // Without an input-data file nothing is calculated, and the book is not
    // asked about.
    beam(s, 300.0, w != kNone);
    Outcome r;
    {
      // Room for the files that are to be written, not for the next one;
      // the second calculation's files are a little longer than the first's
      // at most by the few digits of V.
      FileSizeLimit disk(w == kNone ? 0 : w == kInputOnly ? input + 16 : result + 64);
      r = s.run();
    }
    EXPECT_EQ(r.status, 0) << r.trace;

    std::vector<std::string> told;
    const std::string input_name = std::string(kFolder) + kInput;
    const std::string result_name = std::string(kFolder) + kResult;
    const std::string book_name = std::string(kFolder) + Session::book_name("KL1", 103);
    std::string first_failure;
    if (w == kNone) {
      told.push_back("不能写入输入数据文件：" + input_name + kHint);
      first_failure = "不能写入输入数据文件：" + input_name;
    } else {
      told.push_back(kReplace);
      if (w == kInputOnly) told.push_back("不能写入结果文件：" + result_name + kHint);
      told.push_back("不能写入计算书：" + book_name + kHint);
      first_failure = w == kInputOnly ? "不能写入结果文件：" + result_name : "不能写入计算书：" + book_name;
    }
    EXPECT_EQ(messages(r), told) << r.trace;
    for (const auto& b : r.boxes) {
      if (b.message != kReplace) {
        EXPECT_EQ(b.title, "错误！");
      }
    }

    EXPECT_EQ(s.file(kInput), old_input);
    EXPECT_EQ(s.file(kResult), old_result);
    EXPECT_EQ(s.book("KL1", 103), old_book);
    EXPECT_EQ(strays(s), std::vector<std::string>{});
    // The status line tells of the last failure, the result box of the
    // first and that every file was kept.
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), told.back().substr(0, told.back().size() - kHint.size()));
    EXPECT_EQ(r.result_box(), first_failure + "\n" + kKept);
  }
}

// An input-data file the program may not write (a folder at its name, or a
// read-only file) is reported as an unwritable result file is; nothing is
// calculated, and the result file and the book keep what they held.
TEST(FileFaults, AnUnwritableInputDataFileIsReportedAndNothingReplaced) {
  for (bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "folder" : "read-only");
    Session s;
    if (folder) {
      fs::create_directories(s.folder() / kInput);
    } else {
      beam(s, 250.0, false);
      ASSERT_EQ(s.run().status, 0);
      fs::permissions(s.folder() / kInput, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    const std::string old_input = folder ? "" : s.file(kInput);
    const std::string old_result = s.file(kResult), old_book = s.book("KL1", 103);
    beam(s, 300.0, false);
    Outcome r = s.run();
    EXPECT_EQ(r.status, 0) << r.trace;
    const std::string failure = "不能写入输入数据文件：" + std::string(kFolder) + kInput;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].message, failure + kHint);
    EXPECT_EQ(r.boxes[0].title, "错误！");
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), failure);
    EXPECT_EQ(r.result_box(), failure + "\n" + kKept);
    EXPECT_EQ(fs::is_directory(s.folder() / kInput), folder);
    if (!folder) {
      EXPECT_EQ(s.file(kInput), old_input);
    }
    EXPECT_EQ(s.file(kResult), old_result);
    EXPECT_EQ(s.book("KL1", 103), old_book);
    EXPECT_EQ(strays(s), std::vector<std::string>{});
  }
}

// A file-size limit (ulimit -f) left as the shell set it, signal and all: the
// program takes a write past it as a failed write, reports it and lives on.
TEST(FileFaults, AFileSizeLimitIsAReportedWriteFailure) {
  Session s;
  beam(s, 250.0, false);
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &l);
        const Outcome r = s.run();
        const auto told = messages(r);
        const bool reported =
            !told.empty() && told.front() == "不能写入输入数据文件：" + std::string(kFolder) + kInput + kHint;
        std::_Exit(reported && strays(s).empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
