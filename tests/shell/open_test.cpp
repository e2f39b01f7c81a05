// Opening a calculation type's dialog and viewing its result file.
#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/qovfig.h"
#include "shell/hooks.h"
#include "type_fixture.h"

using namespace qov::shell;
using qov::tk::model;

namespace {

class Opening : public ShellTypes {
 protected:
  // Test routines for `code`: the fill call loads fixed values into the
  // preview record, as a dialog routine does from its input-data file.
  void wire_fill(int code) {
    wire(
        code,
        [this](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
          calls.push_back({MODE, CODE, &v == &static_cast<Pool&>(preview_vars()), NAME});
          if (MODE != 1) return;
          // As the dialog routine fills b and h01 (from the record, or its
          // defaults when there is none, which leave the pool as it was).
          v.IB = 250, v.IH0 = 560, v.IH01 = 460;
          if (CODE != 103) return;
          WDialogPutInteger(1086, 250);
          WDialogPutInteger(1089, 460);
        },
        [](qov::Report&, int&, std::string&, int&, Pool&) {});
  }
  struct Call {
    int mode, code;
    bool preview_record;
    std::string name;
  };
  std::vector<Call> calls;
};

TEST_F(Opening, DialogAdjustedSmallModelessMenuGreyedAndFilled) {
  wire_fill(103);
  state().IBRIEF = 1;
  state().NAME = qov::gb_pad("KL7", 20);
  open_type(103);
  auto& s = state();
  EXPECT_EQ(s.CODE, 103);
  EXPECT_EQ(s.IBRIEF, 0);
  ASSERT_EQ(model().current_dialog, 106);
  auto& d = dialog();
  EXPECT_EQ(d.title, qov::find_dialog(106)->title);  // 103 keeps the resource title
  EXPECT_TRUE(d.shown);
  EXPECT_EQ(d.x, -1);
  EXPECT_EQ(d.y, 125);
  EXPECT_EQ(d.mode, 2);
  EXPECT_EQ(d.height, 135);
  for (int id : {1030, 1016, 1008, 1004, 1055, 1031}) EXPECT_EQ(text(id), "") << id;
  for (int id : {1090, 1057, 1119, 1037}) EXPECT_EQ(d.field(id)->state, 3) << id;
  EXPECT_FALSE(d.field(1050)->visible());
  for (int id : {1003, 1025, 1029, 1113, 1124, 1105}) EXPECT_TRUE(d.field(id)->visible()) << id;
  // group 1 usable with 101-115 greyed
  EXPECT_EQ(model().menu_state[40005], 1);
  EXPECT_EQ(model().menu_state[40003], 0);
  EXPECT_EQ(model().menu_state[40026], 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].mode, 1);
  EXPECT_EQ(calls[0].code, 103);
  EXPECT_TRUE(calls[0].preview_record);
  EXPECT_EQ(calls[0].name, qov::gb_pad("KL7", 20));
}

TEST_F(Opening, Type103DrawsItsFirstPreviewFromTheFilledValues) {
  wire_fill(103);
  open_type(103);
  const auto drawn = model().picture(106, 1003).ops;
  ASSERT_FALSE(drawn.empty());
  model().pictures.clear();
  IGrSelect(3, 1003);
  SFIG13(ShearWork{ShearWork::Hoops, true, true}, 4, 250, 460, 460, 250);  // h01 as the height: 103 finds h0
  ASSERT_EQ(model().picture(106, 1003).ops.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(model().picture(106, 1003).ops[i].x, drawn[i].x) << i;
    EXPECT_EQ(model().picture(106, 1003).ops[i].text, drawn[i].text) << i;
  }
}

TEST_F(Opening, OtherTypesDrawNoPreviewOnOpening) {
  wire_fill(104);
  open_type(104);
  EXPECT_TRUE(model().picture(106, 1003).ops.empty());
}

TEST_F(Opening, SecondTypeOnTheLoadedDialogAddsItsSettings) {
  wire_fill(103);
  wire_fill(104);
  open_type(103);
  WDialogPutString(1086, "typed");
  open_type(104);
  EXPECT_EQ(state().CODE, 104);
  auto& d = dialog();
  EXPECT_EQ(d.title, "QOV-104梁斜截面焊U形箍加固设计(已知h0求新混凝土)");
  EXPECT_EQ(d.field(1119)->state, 3);  // hidden for 103, still hidden
  EXPECT_EQ(d.field(1069)->state, 3);  // hidden for 104
  EXPECT_EQ(text(1086), "typed");      // the dialog was not loaded again
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Opening, TypeWithoutRoutinesOpensNothing) {
  wire(105, nullptr, [](qov::Report&, int&, std::string&, int&, Pool&) {});
  ASSERT_FALSE(find_type(105)->wired());
  open_type(105);
  EXPECT_TRUE(model().dialogs.empty());
  EXPECT_EQ(state().CODE, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(model().menu_state.empty());
}

// "查看简报" shows the result file of every one of the 113 types, the types
// whose calculation is not built here included (an engineer's file from
// another copy of the program): the file of each row's view name, found
// whatever the case of its letters, in a viewer titled with that name.
TEST_F(Opening, EveryTypeViewsItsResultFileBuiltOrNot) {
  wire(105, nullptr, nullptr);  // one type certainly without routines
  ASSERT_EQ(all_types().size(), 113u);
  int unwired = 0;
  for (const TypeRow& row : all_types()) {
    SCOPED_TRACE(row.code);
    const std::string view = qov::rtrim(row.view);
    ASSERT_FALSE(view.empty());
    if (!row.wired()) ++unwired;
    const std::string text = " 结果 " + std::to_string(row.code) + "\n";
    put_file(view, text);
    model().boxes.clear();
    bool shown = false;
    front.add_step([&](qov::tk::Model& m) {
      ASSERT_EQ(m.children.size(), 1u);
      const auto& w = m.children.begin()->second;
      EXPECT_EQ(w.title, "查看详细结果：" + std::string(row.view));
      EXPECT_EQ(w.text, text);
      shown = true;
      m.user_close(m.children.begin()->first);
    });
    view_type(row.code);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(model().children.empty());
    EXPECT_TRUE(boxes().empty());
    std::filesystem::remove(folder() / view);

    // Without the file: the two messages, whether or not the type is built.
    view_type(row.code);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].message, "工作路径中找不到文件:" + qov::rtrim(qov::gb_cut(row.view, 20)));
    EXPECT_EQ(boxes()[1].title, "请重新选择路径。");
  }
  EXPECT_GT(unwired, 0);
}

TEST_F(Opening, ViewerShowsTheResultFileAndDropsEverythingElse) {
  wire_fill(103);
  open_type(103);
  put_file("增大梁受剪UH设计.OUT", " 结果\n");
  front.add_step([](qov::tk::Model& m) {
    ASSERT_EQ(m.children.size(), 1u);
    const auto& w = m.children.begin()->second;
    EXPECT_EQ(w.title, "查看详细结果：增大梁受剪UH设计.out");
    EXPECT_EQ(w.text, " 结果\n");
    EXPECT_TRUE(m.dialogs.empty());
    m.user_menu(40051);
    m.user_button(1113);
    m.user_close(0);  // the main window's close request, dropped too
  });
  view_type(103);
  EXPECT_TRUE(model().children.empty());
  EXPECT_TRUE(model().queue.empty());
  EXPECT_FALSE(model().ended);
  EXPECT_EQ(state().CODE, 103);
  EXPECT_EQ(model().menu_state[40026], 0);  // the menu keeps its states
  EXPECT_EQ(calls.size(), 1u);              // nothing was opened meanwhile
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Opening, EmptyResultFileOpensAnEmptyViewer) {
  wire_fill(103);
  put_file("增大梁受剪uh设计.out", "");
  bool seen = false;
  front.add_step([&](qov::tk::Model& m) {
    seen = m.children.size() == 1 && m.children.begin()->second.text.empty();
  });
  view_type(103);
  EXPECT_TRUE(seen);
}

TEST_F(Opening, MissingResultFileGivesTwoMessagesAndChangesNothing) {
  struct Case {
    int code;
    std::string first, second;
  } cases[] = {
      {103, "工作路径中找不到文件:增大梁受剪UH设计.out", "还没计算？工作路径中找不到报告：增大梁受剪UH设计.out！"},
      {101, "工作路径中找不到文件:增大梁正截面设计.OUT", "还没计算？工作路径中找不到报告:增大梁正截面设计.OUT！"},
      {415, "工作路径中找不到文件:BSP梁的受剪复核.out", "还没计算？工作路径中找不到报告：BSP梁的受剪复核.out ！"},
      {505, "工作路径中找不到文件:梁受剪FRPGB50367.out", "还没计算？工作路径中找不到报告：梁受剪FRPGB50367.out！"},
  };
  wire_fill(103);
  open_type(103);
  for (const auto& c : cases) {
    wire_fill(c.code);
    model().boxes.clear();
    view_type(c.code);
    ASSERT_EQ(boxes().size(), 2u) << c.code;
    EXPECT_EQ(boxes()[0].message, c.first);
    EXPECT_EQ(boxes()[1].message, c.second);
    for (const auto& b : boxes()) {
      EXPECT_EQ(b.title, "请重新选择路径。");
      EXPECT_EQ(b.buttons, 0);
      EXPECT_EQ(b.icon, 3);
    }
    EXPECT_EQ(model().current_dialog, 106) << c.code;  // the open dialog stays
    EXPECT_TRUE(model().children.empty());
  }
}

}  // namespace
