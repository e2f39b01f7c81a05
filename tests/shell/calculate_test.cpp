// The buttons of a calculation dialog and the calculate sequence, run on the
// dialog of types 103-107 with a dialog routine and a calculation routine of
// the test's own hooked into the row.
#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/qovfig.h"
#include "shell/buttons.h"
#include "shell/hooks.h"
#include "test_support/tex.h"
#include "type_fixture.h"

using namespace qov::shell;
using qov::gb_pad;
using qov::rtrim;
using qov::tk::model;

namespace {

class Calculate : public ShellTypes {
 protected:
  void SetUp() override {
    ShellTypes::SetUp();
    model().observer = [this](const std::string& kind, const std::string& text) {
      if (kind == "STATUS" || kind == "RESULT") log.push_back(kind + " " + text);
    };
    wire_test_routines(103);
  }
  void TearDown() override {
    hook(103).order = 'U';
    hook(103).readback = nullptr;
    model().observer = nullptr;  // it refers to this fixture
    ShellTypes::TearDown();
  }

  void wire_test_routines(int code) {
    wire(
        code,
        [this](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
          if (MODE == 1) return;
          NERR = 0;
          log.push_back(std::string("accept") + (qov::unit(8).is_open() ? "" : " (result file closed)"));
          std::string name;
          WDialogGetString(1029, name);
          NAME = gb_pad(name, 20);
          WDialogGetInteger(1086, v.IB);
          jzs_seen = v.JZS;
          v.JZS = 4;
          NERR = rejections;
        },
        [this](qov::Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
          log.push_back(std::string("calc") + (rp.book_open() ? "" : " (no book)"));
          rp.result(" 梁宽 b=" + std::to_string(v.IB) + "mm");
          rp.result(" 第二行");
          rp.book("book of " + rtrim(NAME));
          if (close_streams) rp.close();
        });
  }

  void open_103() {
    open_type(103);
    ASSERT_EQ(model().current_dialog, 106);
    WDialogPutString(1029, "KL1");
    WDialogPutString(1086, "250");
    log.clear();
  }
  void press(int id) { button_pressed(id); }

  std::vector<std::string> log;
  int rejections = 0;
  int jzs_seen = -1;
  bool close_streams = true;
};

const std::string kBusy = "STATUS 计算中。。。";
const std::string kRejected = "输入数据有误，或超出软件能力！";

TEST_F(Calculate, AcceptedInputRunsTheWholeSequence) {
  open_103();
  press(1113);
  const std::string shown = gb_pad(" 梁宽 b=250mm", 110) + "\r\n" + gb_pad(" 第二行", 110) + "\r\n";
  EXPECT_EQ(log, (std::vector<std::string>{kBusy, "accept", kBusy, "calc", "RESULT " + shown}));
  EXPECT_EQ(file("增大梁受剪UH设计.OUT"), " 梁宽 b=250mm\n 第二行\n");
  EXPECT_EQ(file("KL1s103.tex"), "book of KL1\n");
  EXPECT_EQ(text(1050), shown);
  EXPECT_EQ(input_pool().IB, 250);
  EXPECT_FALSE(qov::unit(8).is_open());
  EXPECT_FALSE(qov::unit(9).is_open());
  // the dialog stays open at its height
  EXPECT_EQ(model().current_dialog, 106);
  EXPECT_EQ(dialog().height, 135);
}

TEST_F(Calculate, SecondCalculationAsksBeforeReplacingTheBook) {
  open_103();
  press(1113);
  WDialogPutString(1086, "300");
  front.queue_answer(2);  // keep the book
  log.clear();
  press(1113);
  EXPECT_EQ(boxes().back().message, "请改构件名 ！");
  EXPECT_EQ(file("KL1s103.tex"), "book of KL1\n");
  EXPECT_EQ(file("增大梁受剪UH设计.OUT"), " 梁宽 b=300mm\n 第二行\n");
  EXPECT_EQ(log[1], "accept");
  EXPECT_EQ(log[3], "calc (no book)");
  front.queue_answer(1);
  press(1113);
  EXPECT_EQ(boxes().back().message, "这个名的文件已存在！是否覆盖它？");
  EXPECT_EQ(file("KL1s103.tex"), "book of KL1\n");  // replaced by the same text
  EXPECT_EQ(log.back().substr(0, 7), "RESULT ");
}

TEST_F(Calculate, RejectedInputWritesTheErrorEverywhereAndStops) {
  open_103();
  WDialogPutString(1050, "the previous result");
  log.clear();
  rejections = 2;
  press(1113);
  EXPECT_EQ(log, (std::vector<std::string>{kBusy, "accept", "STATUS " + kRejected, "RESULT " + kRejected}));
  EXPECT_EQ(file("增大梁受剪UH设计.OUT"), kRejected + "\n");
  EXPECT_EQ(text(1025), kRejected);
  EXPECT_EQ(text(1050), kRejected);
  EXPECT_FALSE(qov::unit(8).is_open());
  EXPECT_FALSE(qov::unit(9).is_open());
  // the error page is the member's book
  const std::string book = file("KL1s103.tex");
  EXPECT_NE(book.find(" qov0103.pdf; 增大梁斜截面设计\\\\[9pt]\n" + kRejected + "\\\\[9pt]\n\\end{document}\n"),
            std::string::npos)
      << book;
  auto r = qov::test::typeset(folder() / "KL1s103.tex", qov::test::artifacts_dir() / "shell");
  EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(Calculate, RejectedInputLeavesTheErrorForTheViewer) {
  open_103();
  press(1113);
  rejections = 1;
  press(1113);
  front.add_step([](qov::tk::Model& m) {
    ASSERT_EQ(m.children.size(), 1u);
    EXPECT_EQ(m.children.begin()->second.text, kRejected + "\n");
  });
  view_type(103);
  EXPECT_TRUE(model().children.empty());
}

TEST_F(Calculate, MemberNameThatLeadsOutOfTheFolderIsRejected) {
  for (const char* name : {"..\\KL1", "a/b", "..", "K:1"}) {
    open_103();
    WDialogPutString(1029, name);
    const std::size_t before = boxes().size();
    press(1113);
    ASSERT_EQ(boxes().size(), before + 1) << name;
    EXPECT_EQ(boxes().back().title, "错误！");
    EXPECT_NE(boxes().back().message.find("构件名"), std::string::npos);
    EXPECT_EQ(log, (std::vector<std::string>{kBusy, "accept", "STATUS " + kRejected, "RESULT " + kRejected}))
        << name;
    EXPECT_EQ(file("增大梁受剪UH设计.OUT"), kRejected + "\n");
  }
  // no book anywhere, in the folder or above it
  for (const auto& e : std::filesystem::recursive_directory_iterator(root.path())) {
    if (e.is_regular_file()) {
      EXPECT_EQ(e.path().filename(), "增大梁受剪UH设计.OUT");
    }
  }
}

TEST_F(Calculate, OrdersOfTheSteps) {
  struct Case {
    char order;
    std::vector<std::string> log;
  } cases[] = {
      {'U', {kBusy, "accept", kBusy, "calc"}},
      {'N', {"accept", kBusy, "calc"}},
      {'A', {"accept", kBusy, kBusy, "calc"}},
      {'D', {"accept (result file closed)", kBusy, "calc"}},
  };
  for (const auto& c : cases) {
    hook(103).order = c.order;
    open_103();
    press(1113);
    ASSERT_EQ(log.size(), c.log.size() + 1) << c.order;
    log.pop_back();  // the result box
    EXPECT_EQ(log, c.log) << c.order;
  }
  // a rejection of order D still reaches the result file
  hook(103).order = 'D';
  rejections = 1;
  open_103();
  press(1113);
  EXPECT_EQ(file("增大梁受剪UH设计.OUT"), kRejected + "\n");
}

TEST_F(Calculate, EventLoopVariablesServeAsPoolVariables) {
  open_103();
  preview_vars().JZS = 3;
  press(1113);
  EXPECT_EQ(jzs_seen, 3);
  EXPECT_EQ(preview_vars().JZS, 4);
  EXPECT_EQ(input_pool().JZS, 4);
}

TEST_F(Calculate, ResultFileThatCannotBeCreatedStopsBeforeTheAcceptCall) {
  open_103();
  std::filesystem::remove_all(folder());
  press(1113);
  EXPECT_EQ(log.size(), 2u);  // status line and result box, no accept call
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "错误！");
  EXPECT_NE(boxes()[0].message.find("D:\\qovPROJ\\增大梁受剪UH设计.OUT"), std::string::npos);
  EXPECT_EQ(text(1025).rfind("不能打开结果文件：", 0), 0u);
  EXPECT_FALSE(qov::unit(8).is_open());
  EXPECT_EQ(model().current_dialog, 106);
}

TEST_F(Calculate, ResultFileThatCannotBeReadIsReported) {
  open_103();
  WDialogPutString(1050, "the previous result");
  hook(103).readback = "不在的结果.OUT";  // read back from a file that is not there
  press(1113);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(text(1025).rfind("不能读取结果文件：", 0), 0u);
  EXPECT_EQ(text(1050), text(1025));
}

TEST_F(Calculate, StreamsLeftOpenByARoutineAreClosed) {
  open_103();
  close_streams = false;
  press(1113);
  EXPECT_FALSE(qov::unit(8).is_open());
  EXPECT_FALSE(qov::unit(9).is_open());
  EXPECT_EQ(text(1050).rfind(" 梁宽 b=250mm", 0), 0u);
}

TEST_F(Calculate, JacketPreviewIsDrawnFromTheAcceptedValuesEvenWhenRejected) {
  wire_test_routines(107);
  open_type(107);
  input_pool() = Pool{};
  rejections = 1;
  WDialogPutString(1029, "KL1");
  WDialogPutString(1086, "280");
  press(1113);
  const auto drawn = model().picture(106, 1003).ops.size();
  EXPECT_GT(drawn, 0u);
  // the same drawing, made directly
  model().pictures.clear();
  const Pool& p = input_pool();
  IGrSelect(3, 1003);
  SFIG1067(4, p.IB, p.IH0 + p.IA, p.IH01, p.IB2, p.IT, 0);
  EXPECT_EQ(model().picture(106, 1003).ops.size(), drawn);
}

TEST_F(Calculate, BriefToggleSwitchesHeightAndLabel) {
  open_103();
  auto& s = state();
  press(1124);
  EXPECT_EQ(s.IBRIEF, 1);
  EXPECT_EQ(dialog().height, 300);
  EXPECT_EQ(text(1124), "关闭简报");
  EXPECT_TRUE(dialog().field(1050)->visible());
  press(1124);
  EXPECT_EQ(s.IBRIEF, 0);
  EXPECT_EQ(dialog().height, 135);
  EXPECT_EQ(text(1124), "打开简报");
  EXPECT_FALSE(dialog().field(1050)->visible());
  // closed with the brief open, opened again: small height, toggle closed
  press(1124);
  press(1105);
  open_type(103);
  EXPECT_EQ(s.IBRIEF, 0);
  EXPECT_EQ(dialog().height, 135);
}

TEST_F(Calculate, CloseButtonsUnloadEnableTheMenuAndDrawTheTitle) {
  for (int id : {2, 1105}) {
    open_103();
    EXPECT_EQ(model().menu_state[40004], 0);  // 101's popup greyed while 103 is open
    press(id);
    EXPECT_EQ(model().current_dialog, 0) << id;
    EXPECT_TRUE(model().dialogs.empty());
    EXPECT_EQ(model().menu_state[40004], 1);
    EXPECT_EQ(model().menu_state[40005], 1);
    const auto& title = model().picture(0, 0).ops;
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.back().text, "2025年1月19日");
  }
}

TEST_F(Calculate, OtherButtonsDoNothing) {
  open_103();
  for (int id : {1106, 1112, 1114, 1122, 1123, 1125, 1, 0, 99999}) {
    press(id);
    EXPECT_EQ(model().current_dialog, 106) << id;
    EXPECT_EQ(dialog().height, 135) << id;
  }
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(file("增大梁受剪UH设计.OUT"), "");
}

}  // namespace
