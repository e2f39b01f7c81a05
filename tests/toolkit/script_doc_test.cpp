// The example of docs/qov-script.md runs as written: its script is taken from
// the document, run through qov-script on a new working folder, and the
// output shown in the document is what qov-script prints ("..." in the
// document stands for any number of lines).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/temp_root.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The indented blocks (four blanks) of the document's "## Example" section.
std::vector<std::vector<std::string>> example_blocks() {
  std::ifstream in(fs::path(QOV_SOURCE_DIR) / "docs" / "qov-script.md");
  std::ostringstream s;
  s << in.rdbuf();
  std::vector<std::vector<std::string>> blocks;
  bool in_section = false, in_block = false;
  for (const std::string& l : split(s.str())) {
    if (l.rfind("## ", 0) == 0) {
      in_section = l == "## Example";
      in_block = false;
      continue;
    }
    if (!in_section) continue;
    if (l.rfind("    ", 0) == 0) {
      if (!in_block) blocks.emplace_back();
      blocks.back().push_back(l.substr(4));
      in_block = true;
    } else if (!l.empty()) {
      in_block = false;
    }
  }
  return blocks;
}

int run_script(const fs::path& script, const fs::path& svg_dir, std::string& out) {
  FILE* p = popen((std::string(QOV_SCRIPT_EXE) + " '" + script.string() + "' --svg-dir '" +
                   svg_dir.string() + "' 2>&1")
                      .c_str(),
                  "r");
  if (!p) return -1;
  char buf[512];
  out.clear();
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  return WEXITSTATUS(pclose(p));
}

// Whole lines in order; "..." matches any number of lines.
bool matches(const std::vector<std::string>& shown, std::size_t i, const std::vector<std::string>& got,
             std::size_t j) {
  if (i == shown.size()) return j == got.size();
  if (shown[i] == "...") {
    for (std::size_t k = j; k <= got.size(); ++k)
      if (matches(shown, i + 1, got, k)) return true;
    return false;
  }
  return j < got.size() && shown[i] == got[j] && matches(shown, i + 1, got, j + 1);
}

TEST(QovScriptDocument, ExampleRunsAndPrintsWhatTheDocumentShows) {
  const auto blocks = example_blocks();
  ASSERT_GE(blocks.size(), 3u) << "the example's script, its output and the question of a second run";
  TempRoot root;
  const fs::path script = root.path() / "example.txt";
  {
    std::ofstream f(script);
    for (const std::string& l : blocks[0]) f << l << "\n";
  }

  std::string out;
  ASSERT_EQ(run_script(script, root.path(), out), 0) << out;
  const std::vector<std::string> got = split(out);
  EXPECT_TRUE(matches(blocks[1], 0, got, 0)) << "qov-script printed:\n" << out;
  for (const std::string& l : got) EXPECT_TRUE(l.empty() || l.back() != ' ') << "[" << l << "]";
  EXPECT_TRUE(fs::exists(root.path() / "kl1.svg"));

  // Run again on the same folder: the question about the book, answered by
  // its default button.
  ASSERT_EQ(run_script(script, root.path(), out), 0) << out;
  std::string shown;
  for (const std::string& l : blocks[2]) shown += l + "\n";
  EXPECT_NE(out.find(shown), std::string::npos) << out;
}

}  // namespace
