// The headless front end: steps instead of a user, queued answers instead of
// clicks, a virtual clock instead of sleeping.
#include <array>
#include <gtest/gtest.h>

#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov::tk;

namespace {

class HeadlessFront : public ::testing::Test {
 protected:
  void SetUp() override {
    model().front = nullptr;
    model().observer = nullptr;
    reset_model();
    h.install();
  }
  void TearDown() override {
    h.uninstall();
    reset_model();
  }
  static Event next() {
    Event e;
    WinGetMessage(e.type, e.rec);
    return e;
  }
  Headless h;
};

TEST_F(HeadlessFront, PauseRunsOnTheVirtualClock) {
  WinPause(1500);  // the 15-second pause after a text in the editor window
  WinPause(7);
  WinPause(-3);
  EXPECT_EQ(model().virtual_ms, 15070);
}

TEST_F(HeadlessFront, YesNoBoxesTakeQueuedAnswersThenTheirDefault) {
  std::vector<int> told;
  h.answered = [&](const MessageBoxRecord&, int a) { told.push_back(a); };
  h.queue_answer(2);
  h.queue_answer(1);
  WMessageBox(0, 3, 1, "工作路径中找不到文件:a.out", "请重新选择路径。");  // takes no answer
  EXPECT_EQ(WinInfo(4), 1);
  WMessageBox(3, 2, 1, "覆盖吗？", "请选择！");
  EXPECT_EQ(WinInfo(4), 2);
  WMessageBox(3, 2, 2, "覆盖吗？", "请选择！");
  EXPECT_EQ(WinInfo(4), 1);
  WMessageBox(3, 2, 2, "覆盖吗？", "请选择！");  // none left: the default button, No
  EXPECT_EQ(WinInfo(4), 2);
  WMessageBox(3, 2, 1, "覆盖吗？", "请选择！");  // default Yes
  EXPECT_EQ(WinInfo(4), 1);
  EXPECT_EQ(told, (std::vector<int>{1, 2, 1, 2, 1}));
  EXPECT_EQ(h.pending_answers(), 0u);
}

TEST_F(HeadlessFront, StepsRunUntilOneQueuesAnEvent) {
  std::vector<int> ran;
  h.add_step([&](Model& m) { ran.push_back(1); m.fixed_date = std::array<int, 3>{2025, 1, 19}; });
  h.add_step([&](Model& m) { ran.push_back(2); m.user_menu(40002); });
  h.add_step([&](Model& m) { ran.push_back(3); m.user_button(1113); });
  Event e = next();
  EXPECT_EQ(e.type, kMenuSelect);
  EXPECT_EQ(e.rec.value1, 40002);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // the third waits for the next call
  int y = 0, mo = 0, d = 0;
  WinDate(y, mo, d);
  EXPECT_EQ(y * 10000 + mo * 100 + d, 20250119);
  e = next();
  EXPECT_EQ(e.type, kPushButton);
  EXPECT_EQ(e.rec.value1, 1113);
  EXPECT_EQ(h.pending_steps(), 0u);
}

TEST_F(HeadlessFront, EndOfStepsClosesTheViewerFirstThenTheMainWindow) {
  int viewer = 0;
  WindowOpenChild2(viewer, 23, "查看详细结果：增大梁正截面设计.OUT");
  Event e = next();
  EXPECT_EQ(e.type, kCloseRequest);
  EXPECT_EQ(e.rec.win, viewer);
  WindowCloseChild(viewer);
  e = next();
  EXPECT_EQ(e.type, kCloseRequest);
  EXPECT_EQ(e.rec.win, 0);
}

TEST_F(HeadlessFront, AProgramThatNeverEndsIsReportedNotSpunForEver) {
  // A loop that ignores close requests, as a faulty event loop would.
  EXPECT_THROW(
      {
        for (int i = 0; i < 10 * Headless::kMaxIdleWaits; ++i) next();
      },
      HeadlessStuck);
}

TEST_F(HeadlessFront, StopDropsTheRestOfTheSteps) {
  h.add_step([&](Model& m) { h.stop(); });
  h.add_step([&](Model& m) { m.user_menu(40002); });
  EXPECT_EQ(next().type, kCloseRequest);
}

}  // namespace
