// Message boxes, the result viewer, the editor window and WinPause on the Qt
// front end.
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "gui/main_window.h"
#include "gui/text_window.h"
#include "gui_support.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

tk::MessageBoxRecord box(int buttons, int icon, int default_button) {
  tk::MessageBoxRecord b;
  b.buttons = buttons;
  b.icon = icon;
  b.default_button = default_button;
  b.message = "是否覆盖已有的计算书？";
  b.title = "请选择！";
  return b;
}

TEST_F(GuiTest, MessageBoxesHaveTheirButtonsIconsAndDefault) {
  auto yes_no = make_message_box(box(3, 2, 2), nullptr);
  EXPECT_EQ(yes_no->icon(), QMessageBox::Question);
  EXPECT_EQ(yes_no->windowTitle().toStdString(), "请选择！");
  EXPECT_EQ(yes_no->text().toStdString(), "是否覆盖已有的计算书？");
  EXPECT_EQ(yes_no->buttons().size(), 2);
  EXPECT_EQ(yes_no->defaultButton(), yes_no->button(QMessageBox::No));

  auto ok = make_message_box(box(0, 3, 1), nullptr);
  EXPECT_EQ(ok->icon(), QMessageBox::Warning);
  ASSERT_EQ(ok->buttons().size(), 1);
  EXPECT_EQ(ok->defaultButton(), ok->button(QMessageBox::Ok));
  EXPECT_EQ(ok->defaultButton()->text().toStdString(), "确定");
}

// Presses the default button of the modal box once it shows.
void press_default_of_modal_box() {
  std::function<void()>* poll = new std::function<void()>;
  *poll = [poll] {
    auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!mb) {
      QTimer::singleShot(10, *poll);
      return;
    }
    mb->defaultButton()->click();
    delete poll;
  };
  QTimer::singleShot(0, *poll);
}

TEST_F(GuiTest, WMessageBoxIsModalAndReturnsTheAnswer) {
  WinKitStart();
  press_default_of_modal_box();
  WMessageBox(3, 2, 2, "是否覆盖已有的计算书？", "请选择！");
  EXPECT_EQ(WinInfo(4), 2);
  press_default_of_modal_box();
  WMessageBox(3, 2, 1, "是否覆盖已有的计算书？", "请选择！");
  EXPECT_EQ(WinInfo(4), 1);
  press_default_of_modal_box();
  WMessageBox(0, 3, 1, "输入的 b 不能小于允许值 50 mm！", "错误！");
  EXPECT_EQ(WinInfo(4), 1);
}

TEST_F(GuiTest, TheResultViewerShowsTheFileAndItsCloseButtonAsksToClose) {
  TempRoot root;
  const int handle = open_result_viewer(root.path(), utf8_to_gbk(" 梁斜截面加固设计结果\r\n V = 150.000 kN\r\n"));
  front->sync();
  TextWindow* v = front->viewer(handle);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowTitle().toStdString(), "查看详细结果：a.out");
  EXPECT_EQ(v->text().toStdString(), " 梁斜截面加固设计结果\n V = 150.000 kN\n");
  EXPECT_TRUE(v->view()->isReadOnly());
  save_screenshot(v, "result-viewer.png");

  tk::model().queue.clear();
  v->close();
  ASSERT_EQ(tk::model().queue.size(), 1u);
  EXPECT_EQ(tk::model().queue.front().type, tk::kCloseRequest);
  EXPECT_EQ(tk::model().queue.front().rec.win, handle);
  EXPECT_TRUE(v->isVisible());  // until the program closes it

  WindowCloseChild(handle);
  front->sync();
  process_events();
  EXPECT_EQ(front->viewer(handle), nullptr);
}

TEST_F(GuiTest, EditorWindowShowsTheTextPutIntoIt) {
  WinKitStart();
  WEditPutTextPart(" ERROR in FT < C15\r\n");
  front->sync();
  ASSERT_NE(front->editor(), nullptr);
  EXPECT_TRUE(front->editor()->isVisible());
  EXPECT_EQ(front->editor()->text().toStdString(), " ERROR in FT < C15\n");
  WEditPutTextPart(" ERROR in FTK > C80\r\n");
  front->sync();
  EXPECT_EQ(front->editor()->text().toStdString(), " ERROR in FT < C15\n ERROR in FTK > C80\n");
}

TEST_F(GuiTest, WinPauseKeepsTheEventLoopRunning) {
  WinKitStart();
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  WinPause(3);
  EXPECT_TRUE(ran);
}

TEST_F(GuiTest, TheMainWindowsCloseButtonIsACloseRequest) {
  WinKitStart();
  WindowOpen2(39, -1, -1, 1180, -1, 0, "混凝土结构加固计算软件20250119");
  front->sync();
  ASSERT_NE(front->main_window(), nullptr);
  QTimer::singleShot(0, [this] { front->main_window()->close(); });
  int type = 0;
  tk::EventRecord rec;
  WinGetMessage(type, rec);
  EXPECT_EQ(type, tk::kCloseRequest);
  EXPECT_EQ(rec.win, 0);
}

}  // namespace
