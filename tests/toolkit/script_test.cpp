// The script engine on a tiny event loop of the test's own: commands become
// the user's actions and events, and the session's output comes out in order.
#include <filesystem>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "resources/menu30001.h"
#include "test_dialog.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/script.h"
#include "toolkit/toolkit.h"

using namespace qov::tk;
using namespace qov::tk::testing;

namespace {

constexpr int kOpen = 40002, kView = 40003, kGreyed = 40099;

int resolver(int code, bool view) { return code == 101 ? (view ? kView : kOpen) : 0; }

struct Seen {
  int type, win, v1, v2;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Seen& s) {
  return o << "{" << s.type << "," << s.win << "," << s.v1 << "," << s.v2 << "}";
}

// A program in miniature: a dialog opened from the menu, a calculate button
// that asks before it writes, a close button, a result viewer that drops every
// event until its own close request.
struct Tiny {
  std::vector<Seen> seen;     // events of the main loop
  std::vector<Seen> dropped;  // events the viewer dropped

  void run() {
    WinKitStart();
    WindowOpen2(0, -1, -1, -1, -1, 0, "试验程序");
    WinSetOption(10, 1);
    WinStatusBarParts({200, -1});
    WinStatusBarText("工程路径", 1);
    WinStatusBarText("D:\\qovPROJ\\", 2);
    for (;;) {
      int type = 0;
      EventRecord r;
      WinGetMessage(type, r);
      seen.push_back({type, r.win, r.value1, r.value2});
      if (type == kCloseRequest) {
        WinKitEnd();
        return;
      }
      if (type == kMenuSelect && r.value1 == kOpen) open();
      if (type == kMenuSelect && r.value1 == kView) view();
      if (type == kPushButton && r.value1 == 1113) calculate();
      if (type == kPushButton && r.value1 == 2) {
        WDialogHide();
        WDialogUnload();
      }
    }
  }
  void open() {
    load_test_dialog();
    WDialogPutMenu(1020, "C20C25C30", 3, 3, 1);
    WDialogSize(-1, 145);
    WDialogShow(-1, 125, 0, 2);
    WMenuSetState(kGreyed, 1, 0);
    WDialogPutString(1025, "");
    WDialogPutString(1025, "等待计算。。。");
    IGrSelect(3, 1003);
    WinGrFlush();
    IGrColourN(110);
    WinGrFillStyle(1, 1, 1);
    IGrUnits(0, 0, 1000, 1000);
    IGrRectangle(350, 200, 650, 800);
  }
  void calculate() {
    WMessageBox(3, 2, 1, "计算书已存在，覆盖吗？", "请选择！");
    if (WinInfo(4) != 1) {
      WDialogPutString(1025, "未计算。");
      return;
    }
    WDialogPutString(1025, "计算中。。。");
    std::string name;
    WDialogGetString(1029, name);
    int y = 0, m = 0, d = 0;
    WinDate(y, m, d);
    WDialogPutString(1050, "构件 " + name + "  " + std::to_string(y) + "." + std::to_string(m) +
                               "." + std::to_string(d) + "\n  b=300\n  M=125.0");
  }
  void view() {
    WDialogUnload();
    int h = 0;
    WindowOpenChild2(h, 23, "查看详细结果：增大梁正截面设计.OUT");
    for (;;) {
      int type = 0;
      EventRecord r;
      WinGetMessage(type, r);
      if (type == kCloseRequest && r.win == h) break;
      dropped.push_back({type, r.win, r.value1, r.value2});
    }
    WindowCloseChild(h);
  }
};

class Script : public ::testing::Test {
 protected:
  void SetUp() override { reset_model(); }
  void TearDown() override { reset_model(); }
  int run(const std::string& text, const std::filesystem::path& svg_dir = {}) {
    return run_script(text, resolver, out, svg_dir, [this] { tiny.run(); });
  }
  std::ostringstream out;
  Tiny tiny;
};

TEST_F(Script, ASessionActsAsTheUserAndPrintsWhatTheUserSees) {
  TempRoot dir;
  const std::string script =
      "# a session of the tiny program\n"   // 1
      "date 2025 1 19\n"                    // 2
      "\n"                                  // 3
      "open 101\n"                          // 4
      "set 1086 300\n"                      // 5
      "set 1087 25.5\n"                     // 6
      "# set 1086 50 would show 50 (see the model tests)\n"  // 7
      "check 1010 0\n"                      // 8
      "choose 1020 2\n"                     // 9
      "radio 1012\n"                        // 10
      "focus 1029\n"                        // 11
      "set 1029 梁 KL 2  \n"                // 12
      "answer no\n"                         // 13
      "press 1113\n"                        // 14
      "answer yes\n"                        // 15
      "press 1113\n"                        // 16
      "  svg 990 1003 preview.svg\r\n"      // 17
      "view 101\n"                          // 18
      "close\n"                             // 19 dropped by the viewer
      "closeview\n";                        // 20
  EXPECT_EQ(run(script, dir.path()), 0) << out.str();
  EXPECT_EQ(out.str(),
            "STATUSBAR 1 工程路径\n"
            "STATUSBAR 2 D:\\qovPROJ\\\n"
            "STATUS\n"
            "STATUS 等待计算。。。\n"
            "MSGBOX [请选择！] 计算书已存在，覆盖吗？\n"
            "ANSWER no\n"
            "STATUS 未计算。\n"
            "MSGBOX [请选择！] 计算书已存在，覆盖吗？\n"
            "ANSWER yes\n"
            "STATUS 计算中。。。\n"
            "RESULT\n"
            "| 构件 梁 KL 2  2025.1.19\n"
            "|   b=300\n"
            "|   M=125.0\n");
  const int D = kTestDialog;
  const std::vector<Seen> expected = {
      {kMenuSelect, 0, kOpen, 0},
      {kFieldChanged, D, 0, 1086}, {kFieldChanged, D, 1086, 1086},        // focus moves in, then the change
      {kFieldChanged, D, 1086, 1087}, {kFieldChanged, D, 1087, 1087},
      {kFieldChanged, D, 1087, 1010}, {kFieldChanged, D, 1010, 1010},
      {kFieldChanged, D, 1010, 1020}, {kFieldChanged, D, 1020, 1020},
      {kFieldChanged, D, 1020, 1012}, {kFieldChanged, D, 1012, 1012},
      {kFieldChanged, D, 1012, 1029},                                    // focus only
      {kFieldChanged, D, 1029, 1029},
      {kPushButton, D, 1113, 0}, {kPushButton, D, 1113, 0},
      {kMenuSelect, 0, kView, 0},
      {kCloseRequest, 0, 0, 0},                                          // the end of the script
  };
  EXPECT_EQ(tiny.seen, expected);
  EXPECT_EQ(tiny.dropped, (std::vector<Seen>{{kCloseRequest, 0, 0, 0}}));

  std::ifstream svg(dir.path() / "preview.svg");
  std::stringstream picture;
  picture << svg.rdbuf();
  EXPECT_NE(picture.str().find("<rect x=\"84\""), std::string::npos) << picture.str();
}

TEST_F(Script, BadLinesAreReportedWithTheirNumbersAndNothingRuns) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"frobnicate 1", "unknown command 'frobnicate'"},
      {"Press 1113", "unknown command 'Press'"},
      {"date 2025 2 29", "no such date"},
      {"date 2025 1", "'date' takes a year, a month and a day"},
      {"open 999", "no calculation type 999"},
      {"view", "'view' takes a calculation code"},
      {"press x", "'x' is not a whole number"},
      {"press 1113 2", "'press' takes a button id"},
      {"set", "'set' takes a field id and the text to type"},
      {"set 10x6 300", "'set' takes a field id and the text to type"},
      {"choose 1020 0", "items are numbered from 1"},
      {"check 1010 2", "a check box is set to 0 or 1"},
      {"answer maybe", "'maybe' is neither yes nor no"},
      {"answer", "'answer' takes yes or no"},
      {"closeview now", "'closeview' takes nothing"},
      {"svg 990 1003 ../x.svg", "'../x.svg' is not a plain file name"},
      {"svg 990 1003 /tmp/x.svg", "'/tmp/x.svg' is not a plain file name"},
  };
  for (const Case& c : cases) {
    std::ostringstream o;
    ScriptRunner r(o, resolver);
    EXPECT_FALSE(r.load(std::string("# comment\n\nopen 101\n") + c.line + "\npress 1113\n")) << c.line;
    ASSERT_EQ(r.errors().size(), 1u) << c.line;
    EXPECT_EQ(r.errors()[0].line, 4) << c.line;
    EXPECT_EQ(r.errors()[0].message, c.message);
    EXPECT_EQ(o.str(), "ERROR line 4: " + std::string(c.message) + "\n");
    EXPECT_EQ(r.front().pending_steps(), 0u) << c.line;
  }
  // Without the program's menu, calculation codes mean nothing.
  std::ostringstream o;
  ScriptRunner r(o);
  EXPECT_FALSE(r.load("open 101"));
  EXPECT_EQ(o.str(), "ERROR line 1: 'open' needs the program's menu of calculation types\n");

  // Every bad line is reported, and the program does not start.
  EXPECT_EQ(run("open 101\npress\nset 1086 300\nanswer si\n"), 2);
  EXPECT_EQ(out.str(),
            "ERROR line 2: 'press' takes a button id\n"
            "ERROR line 4: 'si' is neither yes nor no\n");
  EXPECT_FALSE(model().started);
}

// Blanks and tabs alike separate words: a line of tabs is blank, and a line
// whose first word starts with '#' is a comment wherever it starts.
TEST_F(Script, TabsAreBlanksForEmptyLinesAndComments) {
  std::ostringstream o;
  ScriptRunner r(o, resolver);
  EXPECT_TRUE(r.load("\t\n \t \n\t\t\r\n\t# after a tab\n \t#close\nopen 101\n\tpress 1113\n")) << o.str();
  EXPECT_TRUE(r.errors().empty());
  EXPECT_EQ(o.str(), "");
  EXPECT_EQ(r.front().pending_steps(), 2u);
}

TEST_F(Script, ACommandTheUserCouldNotGiveStopsTheScript) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"press 1113\n", "ERROR line 1: no dialog is open"},
      {"open 101\nset 1050 x\n", "ERROR line 2: field 1050 is hidden"},
      {"open 101\nset 1010 1\n", "ERROR line 2: field 1010 is not an edit field"},
      {"open 101\npress 1086\n", "ERROR line 2: field 1086 is not a button"},
      {"open 101\nchoose 1020 4\n", "ERROR line 2: field 1020 has 3 items"},
      {"open 101\nset 4711 1\n", "ERROR line 2: dialog 990 has no field 4711"},
      {"open 101\nmenu 40099\n", "ERROR line 2: menu item 40099 is greyed"},
      {"closeview\n", "ERROR line 1: no result viewer is open"},
      {"open 101\nsvg 990 1050 a.svg\n", "ERROR line 2: nothing is drawn in dialog 990 field 1050"},
  };
  for (const Case& c : cases) {
    SetUp();
    out.str("");
    tiny = Tiny{};
    EXPECT_EQ(run(std::string(c.script) + "press 2\n"), 1) << c.script;
    EXPECT_EQ(out.str().substr(out.str().find("ERROR")), std::string(c.error) + "\n") << c.script;
    // Nothing after the error acted: the session ended with the close request.
    for (const Seen& s : tiny.seen) EXPECT_NE(s.type, kPushButton) << c.script;
    EXPECT_EQ(tiny.seen.back().type, kCloseRequest);
  }
}

TEST_F(Script, AMenuCommandInAGreyedPopupCannotBeChosen) {
  const qov::MenuGroup& group = qov::menu_30001_groups()[0];
  const qov::MenuTypeEntry& type = group.entries[0];
  ASSERT_GT(type.code, 0);
  const int none = 0;
  for (int greyed : {group.popup, type.id, type.input, none}) {
    SetUp();
    std::ostringstream o;
    std::vector<int> chosen;
    auto program = [&] {
      WindowOpen2(0, -1, -1, -1, -1, qov::kMenuMain, "试验程序");
      if (greyed) WMenuSetState(greyed, 1, 0);
      for (;;) {
        int type = 0;
        EventRecord r;
        WinGetMessage(type, r);
        if (type == kCloseRequest) return;
        chosen.push_back(r.value1);
      }
    };
    const std::string script = "menu " + std::to_string(type.input) + "\n";
    if (greyed) {
      EXPECT_EQ(run_script(script, resolver, o, {}, program), 1) << greyed;
      EXPECT_EQ(o.str(), "ERROR line 1: menu item " + std::to_string(type.input) + " is greyed\n");
      EXPECT_TRUE(chosen.empty());
    } else {
      EXPECT_EQ(run_script(script, resolver, o, {}, program), 0) << o.str();
      EXPECT_EQ(chosen, std::vector<int>{type.input});
    }
  }
}

TEST_F(Script, WhatTheSessionLeftUndoneIsReported) {
  struct Case {
    const char* script;
    const char* tail;
  };
  const Case cases[] = {
      {"open 101\nanswer yes no\npress 1113\n", "ERROR end: 1 answer(s) not used\n"},
      {"open 101\nclose\npress 1113\n", "ERROR line 3: not run: the program ended before it\n"},
  };
  for (const Case& c : cases) {
    SetUp();
    out.str("");
    EXPECT_EQ(run(c.script), 1) << c.script;
    const std::string o = out.str();
    ASSERT_GE(o.size(), std::string(c.tail).size());
    EXPECT_EQ(o.substr(o.size() - std::string(c.tail).size()), c.tail) << o;
  }
}

TEST_F(Script, TheEndOfTheScriptClosesAnOpenViewerAndTheProgram) {
  EXPECT_EQ(run("open 101\nview 101\n"), 0) << out.str();
  ASSERT_EQ(tiny.seen.size(), 3u);
  EXPECT_EQ(tiny.seen.back(), (Seen{kCloseRequest, 0, 0, 0}));
  EXPECT_TRUE(tiny.dropped.empty());
  EXPECT_TRUE(model().ended);
}

TEST_F(Script, AProgramThatIgnoresTheCloseRequestIsReported) {
  auto deaf = [] {
    for (;;) {
      int type = 0;
      EventRecord r;
      WinGetMessage(type, r);
    }
  };
  EXPECT_EQ(run_script("menu 40001\n", resolver, out, {}, deaf), 1);
  EXPECT_EQ(out.str(),
            "ERROR end: the program keeps waiting for events after the end of its script\n");
  EXPECT_EQ(model().front, nullptr);
}

}  // namespace
