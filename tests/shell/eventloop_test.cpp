// The event loop: which events reach the per-type shell, and how the program
// ends. Events are queued before QOV(); an empty queue gives a close request.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shell/menu.h"
#include "shell/qov.h"
#include "shell/state.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

using qov::tk::model;

namespace {

std::vector<std::string> calls;

class EventLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    qov::shell::reset_state();
    calls.clear();
    saved_ = qov::shell::type_shell();
    qov::shell::type_shell() = {
        [](int code) {
          calls.push_back("open " + std::to_string(code));
          if (code / 100 == 12) qov::shell::CLSEMENU(12);
        },
        [](int code) { calls.push_back("view " + std::to_string(code)); },
        [](int id) { calls.push_back("button " + std::to_string(id)); },
        [] { calls.push_back("field"); },
    };
  }
  void TearDown() override {
    qov::shell::type_shell() = saved_;
    qov::tk::reset_model();
    qov::shell::reset_state();
  }
  void event(int type, int v1 = 0, int v2 = 0, int win = 0) {
    model().queue.push_back({type, {win, v1, v2}});
  }
  void run() {
    qov::shell::QOV();
    EXPECT_TRUE(model().ended);
    EXPECT_FALSE(qov::shell::state().running);
  }

  TempRoot root;
  qov::shell::TypeShell saved_{};
};

TEST_F(EventLoop, FieldChangeActsOnlyOnEqualValues) {
  event(qov::tk::kFieldChanged, 1086, 1089);  // the focus moved on
  event(qov::tk::kFieldChanged, 1089, 1089);
  event(qov::tk::kFieldChanged, 0, 0);
  event(qov::tk::kFieldChanged, 1029, 1086);
  run();
  EXPECT_EQ(calls, (std::vector<std::string>{"field", "field"}));
}

TEST_F(EventLoop, MenuCommandsButtonsAndOtherEventsInOrder) {
  event(qov::tk::kMenuSelect, 40051);   // 101 input
  event(qov::tk::kMenuSelect, 40128);   // 410 "查看详细结果"
  event(qov::tk::kMenuSelect, 40000);   // below the range
  event(qov::tk::kMenuSelect, 40362);   // above it
  event(qov::tk::kMenuSelect, 0);
  event(qov::tk::kMenuSelect, 40305);   // a dash command
  event(qov::tk::kMenuSelect, 40002);   // an identifier with no command
  event(qov::tk::kMenuSelect, 40005);   // a group popup's identifier
  event(qov::tk::kPushButton, 1113);
  event(qov::tk::kPushButton, 77777);   // every button goes to the handler
  event(5, 40051, 40051);               // not one of the four kinds
  event(0);
  event(qov::tk::kMenuSelect, 40289);   // 1206 input
  event(qov::tk::kMenuSelect, 40293);   // 1206 view
  run();
  EXPECT_EQ(calls, (std::vector<std::string>{"open 101", "view 410", "button 1113",
                                             "button 77777", "open 1206", "view 1206"}));
  EXPECT_TRUE(model().queue.empty());
}

TEST_F(EventLoop, CloseRequestFromAnyWindowEndsAtOnce) {
  for (int win : {0, 3}) {
    SCOPED_TRACE(win);
    qov::tk::reset_model();
    calls.clear();
    event(qov::tk::kPushButton, 1113);
    event(qov::tk::kCloseRequest, 0, 0, win);
    event(qov::tk::kPushButton, 2);
    event(qov::tk::kMenuSelect, 40051);
    run();
    EXPECT_EQ(calls, std::vector<std::string>{"button 1113"});
    EXPECT_EQ(model().queue.size(), 2u);  // nothing after the close was fetched
  }
}

TEST_F(EventLoop, ExitCommandEndsLikeACloseRequest) {
  event(qov::tk::kMenuSelect, 40001);
  event(qov::tk::kMenuSelect, 40051);
  run();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(model().queue.size(), 1u);
  EXPECT_FALSE(model().main_open);
}

TEST_F(EventLoop, ActivateCommandEnablesTheMenuAgain) {
  auto greyed = [] {
    int n = 0;
    for (const auto& [id, s] : model().menu_state) n += s == 0;
    return n;
  };
  event(qov::tk::kMenuSelect, 40266);  // opening 1201 greys all twelve groups
  run();
  EXPECT_EQ(greyed(), 12);

  qov::tk::reset_model();
  event(qov::tk::kMenuSelect, 40266);
  event(qov::tk::kMenuSelect, 40215);
  run();
  EXPECT_EQ(greyed(), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"open 1201", "open 1201"}));
}

TEST_F(EventLoop, ButtonHandlerLeavesTheBriefToggleStateItSet) {
  qov::shell::type_shell().button_pressed = [](int id) {
    if (id == 1124) qov::shell::state().IBRIEF = 1 - qov::shell::state().IBRIEF;
    calls.push_back("IBRIEF " + std::to_string(qov::shell::state().IBRIEF));
  };
  event(qov::tk::kPushButton, 1124);
  event(qov::tk::kPushButton, 1113);
  event(qov::tk::kPushButton, 1124);
  run();
  EXPECT_EQ(calls, (std::vector<std::string>{"IBRIEF 1", "IBRIEF 1", "IBRIEF 0"}));
}

// qov-script runs the program on a script file and prints what it shows.
TEST(QovScript, RunsTheProgramOnAScriptFile) {
  TempRoot root;
  const auto script = root.path() / "session.txt";
  std::ofstream(script) << "menu 40215\nmenu 40305\n";
  auto run = [](const std::string& args, std::string& out) {
    FILE* p = popen((std::string(QOV_SCRIPT_EXE) + " " + args + " 2>&1").c_str(), "r");
    char buf[256];
    out.clear();
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    return WEXITSTATUS(pclose(p));
  };
  std::string out;
  EXPECT_EQ(run(script.string() + " --svg-dir " + root.path().string(), out), 0);
  EXPECT_NE(out.find("STATUSBAR 1 工程路径\nSTATUSBAR 2 D:\\qovPROJ\\\n"), std::string::npos) << out;
  EXPECT_EQ(run("", out), 2);
  EXPECT_EQ(run(script.string() + " --svg-dir", out), 2);
  EXPECT_EQ(run((root.path() / "missing.txt").string(), out), 2);
}

}  // namespace
