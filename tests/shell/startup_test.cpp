// Start-up: the path file chooses the working folder; the main window, the
// status bar and the title screen are set up before the event loop runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/drives.h"
#include "shell/qov.h"
#include "shell/setspath.h"
#include "shell/state.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

namespace fs = std::filesystem;
using qov::tk::model;

namespace {

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    qov::shell::reset_state();
  }
  void TearDown() override {
    qov::tk::reset_model();
    qov::shell::reset_state();
  }
  // Writes the path file "c:\qovpath.txt" with these bytes.
  void path_file(const std::string& bytes) {
    fs::create_directories(root.path() / "C");
    std::ofstream(root.path() / "C" / "qovpath.txt", std::ios::binary) << bytes;
  }
  const std::string& status(int part) { return model().status_texts.at(part - 1); }

  TempRoot root;
};

struct PathCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no path file
  std::string folder;               // working folder chosen
  bool d_created;                   // "d:\qovproj" made by start-up
  bool reported;                    // the folder does not exist: a box says so
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathFileCases : public StartUp, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathFileCases, ChooseTheWorkingFolder) {
  const PathCase& c = GetParam();
  if (c.file) path_file(*c.file);
  for (const char* drive : {"C", "E", "F"}) fs::create_directories(root.path() / drive / "qovPROJ");

  qov::shell::QOV();

  const auto& s = qov::shell::state();
  EXPECT_EQ(s.PATH, c.folder + std::string(89, ' '));
  EXPECT_EQ(s.LPATH, 11);
  EXPECT_EQ(status(1), "工程路径");
  EXPECT_EQ(status(2), c.folder);
  EXPECT_EQ(fs::is_directory(root.path() / "D" / "qovproj"), c.d_created);
  EXPECT_EQ(model().boxes.size(), c.reported ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, PathFileCases,
    ::testing::Values(
        PathCase{"Missing", std::nullopt, "D:\\qovPROJ\\", true, false},
        PathCase{"Empty", "", "D:\\qovPROJ\\", false, true},
        PathCase{"UpperC", "C", "C:\\qovPROJ\\", false, false},
        PathCase{"LowerD", "d\r\n", "D:\\qovPROJ\\", false, true},
        PathCase{"LowerEWithMore", "e:\\somewhere else\nF\n", "E:\\qovPROJ\\", false, false},
        PathCase{"UpperE", "E", "E:\\qovPROJ\\", false, false},
        PathCase{"LowerF", "f", "F:\\qovPROJ\\", false, false},
        PathCase{"LeadingBlank", " C", "D:\\qovPROJ\\", false, true},
        PathCase{"EmptyFirstLine", "\nC\n", "D:\\qovPROJ\\", false, true},
        PathCase{"OtherLetter", "G", "D:\\qovPROJ\\", false, true},
        PathCase{"Digit", "1", "D:\\qovPROJ\\", false, true},
        PathCase{"ChineseFirst", "\xB9\xA4\xB3\xCC", "D:\\qovPROJ\\", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, SetspathReportsWhetherThePathFileExists) {
  char drive = ' ';
  qov::shell::SETSPATH(drive);
  EXPECT_EQ(drive, 'd');
  EXPECT_TRUE(fs::is_directory(root.path() / "D" / "qovproj"));

  fs::remove_all(root.path() / "D");
  path_file("");
  qov::shell::SETSPATH(drive);
  EXPECT_EQ(drive, 'z');
  EXPECT_FALSE(fs::exists(root.path() / "D"));
}

TEST_F(StartUp, AFolderInPlaceOfThePathFileCountsAsMissing) {
  fs::create_directories(root.path() / "C" / "qovpath.txt");
  qov::shell::QOV();
  EXPECT_EQ(status(2), "D:\\qovPROJ\\");
  EXPECT_TRUE(fs::is_directory(root.path() / "D" / "qovproj"));
  EXPECT_TRUE(model().boxes.empty());
}

TEST_F(StartUp, MainWindowStatusBarAndTitleScreen) {
  qov::shell::QOV();
  const auto& m = model();
  EXPECT_EQ(m.caption, "混凝土结构加固计算软件20250119");
  EXPECT_EQ(m.menu_id, 30001);
  EXPECT_EQ(m.options.at(10), 1);
  EXPECT_TRUE(m.beep);
  EXPECT_EQ(m.status_parts, (std::vector<int>{600, 5000, -1}));
  EXPECT_TRUE(m.status_texts.size() < 3 || m.status_texts[2].empty());
  for (const auto& [id, st] : m.menu_state) EXPECT_EQ(st, 1) << id;

  const auto& ops = m.pictures.at(qov::tk::Target{0, 0}).ops;
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, "混凝土结构加固计算软件");
  EXPECT_EQ(ops[0].x.at(0), 40.0f);
  EXPECT_EQ(ops[0].y.at(0), 40.0f);
  EXPECT_EQ(ops[0].state.colour, 20);
  EXPECT_EQ(ops[0].state.size_x, 1.5f);
  EXPECT_EQ(ops[1].text, "2025年1月19日");
  EXPECT_EQ(ops[1].y.at(0), 1.0f);
  EXPECT_EQ(ops[1].state.colour, 160);
  EXPECT_EQ(ops[1].state.size_y, 1.0f);
  const float units[4] = {-10, -10, 90, 54};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ops[0].state.units[i], units[i]);

  const auto& s = qov::shell::state();
  EXPECT_EQ(s.CODE, 0);
  EXPECT_EQ(s.IBRIEF, 0);
  EXPECT_FALSE(s.running);
  EXPECT_TRUE(m.ended);
}

TEST_F(StartUp, TitleScreenGoesToTheMainWindowWhateverWasSelected) {
  model().target = qov::tk::Target{106, 1003};
  qov::shell::QOVTITLE();
  EXPECT_EQ(model().picture(0, 0).ops.size(), 2u);
  EXPECT_TRUE(model().picture(106, 1003).ops.empty());
}

// A working folder that cannot be made or written is reported, and the
// program still runs its event loop.
TEST_F(StartUp, UnusableWorkingFolderIsReportedAndTheProgramRuns) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    std::string folder;
  };
  const Case cases[] = {
      {"d cannot be created",
       [](const fs::path& r) { std::ofstream(r / "D") << "a file where the drive folder belongs"; },
       "D:\\qovPROJ\\"},
      {"chosen folder missing",
       [](const fs::path& r) {
         fs::create_directories(r / "C");
         std::ofstream(r / "C" / "qovpath.txt") << "F";
       },
       "F:\\qovPROJ\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempRoot fresh;
    qov::tk::reset_model();
    c.prepare(fresh.path());
    model().queue.push_back({qov::tk::kMenuSelect, {0, 40215}});
    qov::shell::QOV();
    ASSERT_EQ(model().boxes.size(), 1u);
    EXPECT_EQ(model().boxes[0].title, "请重新选择路径。");
    EXPECT_NE(model().boxes[0].message.find(c.folder), std::string::npos);
    EXPECT_FALSE(status(3).empty());
    EXPECT_EQ(status(2), c.folder);
    EXPECT_FALSE(fs::is_directory(qov::map_path(c.folder)));  // nothing made in its place
    EXPECT_TRUE(model().queue.empty());
    EXPECT_TRUE(model().ended);
  }
}

}  // namespace
