// Several copies of the program calculating in one working folder at once
// (two windows on one project, or a script replaying calculations while the
// window is open). Every run must succeed, each member's input-data file,
// result file and book must come from one and the same run, each run's result
// box must show its own result, and no temporary file may be left behind.
//
// Each run calculates type 103 (beam shear, dialog 106) with a shear force V
// of its own, which the three files and the result box all print: the
// input-data file as its last value (F15.3), the result file as
// "剪力设计值V=" (F9.2) and the book as "$V=" (F12.3) "kN$".
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "test_support/temp_root.h"

namespace fs = std::filesystem;

namespace {

std::string read_gbk(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return qov::gbk_to_utf8(s.str());
}

// The number printed after the first occurrence of key, or -1.
double value_after(const std::string& text, const std::string& key) {
  const auto at = text.find(key);
  if (at == std::string::npos) return -1;
  return std::atof(text.c_str() + at + key.size());
}

struct Copy {
  FILE* pipe = nullptr;
  double V = 0;
  std::string member;
  std::string out;
};

// Starts a qov-script process calculating member `member` with shear V.
Copy start(const fs::path& dir, int id, const std::string& member, double V) {
  const fs::path script = dir / ("run" + std::to_string(id) + ".txt");
  std::ofstream(script) << "open 103\nset 1029 " << member << "\nset 1015 " << V << "\npress 1113\n";
  Copy r{nullptr, V, member, {}};
  r.pipe = popen((std::string(QOV_SCRIPT_EXE) + " '" + script.string() + "' 2>&1").c_str(), "r");
  return r;
}

void finish(Copy& r) {
  char buf[512];
  while (std::fgets(buf, sizeof buf, r.pipe)) r.out += buf;
  EXPECT_EQ(WEXITSTATUS(pclose(r.pipe)), 0) << r.out;
}

// The input-data file's last value: the shear force.
double stored_V(const std::string& input) {
  const auto line_end = input.find('\n');
  const std::string first = input.substr(0, line_end);
  return std::atof(first.c_str() + first.rfind(',') + 1);
}

class ConcurrentRuns : public ::testing::Test {
 protected:
  TempRoot root;
  fs::path work() const { return root.path() / "D" / "qovproj"; }

  // Runs `rounds` rounds of `copies` processes at once; member(i) names the
  // member of the i-th copy.
  void rounds(int copies, int count, const std::function<std::string(int)>& member) {
    for (int round = 0; round < count; ++round) {
      std::vector<Copy> runs;
      for (int i = 0; i < copies; ++i)
        runs.push_back(start(root.path(), i, member(i), 100 + 10 * i + round));
      for (Copy& r : runs) finish(r);
      for (const Copy& r : runs) {
        SCOPED_TRACE("round " + std::to_string(round) + ", V=" + std::to_string(r.V));
        EXPECT_EQ(r.out.find("不能"), std::string::npos) << r.out;
        // The result box shows this run's own result.
        EXPECT_DOUBLE_EQ(value_after(r.out.substr(r.out.rfind("RESULT")), "剪力设计值V="), r.V)
            << r.out;
      }
      // The three files of each member come from one run.
      const std::string result = read_gbk(work() / "增大梁受剪UH设计.OUT");
      const double V = stored_V(read_gbk(work() / "qovbmvUH.TXT"));
      EXPECT_DOUBLE_EQ(value_after(result, "剪力设计值V="), V) << "round " << round;
      for (const Copy& r : runs) {
        const std::string book = read_gbk(work() / (r.member + "s103.tex"));
        const double book_V = value_after(book, "$V=");
        if (member(0) == member(1)) {
          EXPECT_DOUBLE_EQ(book_V, V) << "round " << round;
        } else {
          EXPECT_DOUBLE_EQ(book_V, r.V) << "round " << round;
        }
      }
      for (const auto& e : fs::directory_iterator(work()))
        EXPECT_EQ(e.path().filename().string().find(".~writing"), std::string::npos)
            << e.path() << " left behind";
    }
  }
};

TEST_F(ConcurrentRuns, EightCopiesOnOneMember) {
  rounds(8, 4, [](int) { return std::string("KL1"); });
}

TEST_F(ConcurrentRuns, EightCopiesOnEightMembers) {
  rounds(8, 3, [](int i) { return "KL" + std::to_string(i + 1); });
}

// A write cut off by a killed program leaves its temporary file; the next
// write of the same file removes it, and leaves alone one of a program that
// is still running.
TEST_F(ConcurrentRuns, LeftoverTemporaryFilesAreRemovedByTheNextWrite) {
  std::vector<Copy> first{start(root.path(), 0, "KL1", 100)};
  finish(first[0]);
  const fs::path dead = work() / "qovbmvUH.TXT.~writing.999999999.0";
  const fs::path old_form = work() / "qovbmvUH.TXT.~writing";
  const fs::path live = work() / ("qovbmvUH.TXT.~writing." + std::to_string(getpid()) + ".7");
  for (const fs::path& p : {dead, old_form, live}) std::ofstream(p) << "1,2,3\n";
  std::vector<Copy> second{start(root.path(), 0, "KL1", 120)};
  finish(second[0]);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(old_form));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_DOUBLE_EQ(stored_V(read_gbk(work() / "qovbmvUH.TXT")), 120);
}

}  // namespace
