// The preview redraw on a change inside a field of the open dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/qovfig.h"
#include "shell/hooks.h"
#include "shell/redraw.h"
#include "type_fixture.h"

using namespace qov::shell;
using qov::tk::model;

namespace {

class Redraw : public ShellTypes {
 protected:
  void open(int code) {
    wire(code, [](int, int&, std::string&, int&, std::string&, int&, Pool&) {},
         [](qov::Report&, int&, std::string&, int&, Pool&) {});
    open_type(code);
    ASSERT_EQ(model().current_dialog, 106);
  }
  // The display list of a figure drawn directly into a cleared picture.
  template <class Draw>
  std::vector<qov::tk::DrawOp> direct(Draw draw) {
    const auto saved = model().pictures;
    model().pictures.clear();
    IGrSelect(3, 1003);
    draw();
    auto ops = model().picture(106, 1003).ops;
    model().pictures = saved;
    return ops;
  }
  static void expect_same(const std::vector<qov::tk::DrawOp>& a, const std::vector<qov::tk::DrawOp>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].kind, b[i].kind) << i;
      EXPECT_EQ(a[i].x, b[i].x) << i;
      EXPECT_EQ(a[i].y, b[i].y) << i;
      EXPECT_EQ(a[i].text, b[i].text) << i;
    }
  }
};

TEST_F(Redraw, StaleResultSmallDialogAndTheBeamFromTheFields) {
  open(103);
  button_pressed(1124);  // brief open
  WDialogPutString(1050, "old result");
  WDialogPutString(1086, "300");
  WDialogPutString(1119, "700");
  WDialogPutString(1089, "520");
  field_changed();
  auto& d = dialog();
  EXPECT_TRUE(d.shown);
  EXPECT_EQ(text(1025), "等待计算。。。");
  EXPECT_EQ(text(1050), "");
  EXPECT_EQ(d.height, 135);
  EXPECT_EQ(text(1124), "打开简报");
  EXPECT_EQ(state().IBRIEF, 0);
  EXPECT_EQ(preview_vars().IB, 300);
  EXPECT_EQ(preview_vars().IH01, 520);
  // 103 finds h0: the hidden field 1119 is not drawn, the height is h01.
  const auto expected = direct([] { SFIG13(ShearWork{ShearWork::Hoops, true, true}, 4, 300, 520, 520, 300); });
  expect_same(model().picture(106, 1003).ops, expected);
  // one press opens the brief again
  button_pressed(1124);
  EXPECT_EQ(d.height, 300);
}

TEST_F(Redraw, JacketDrawnWithOverallHeightH0PlusA) {
  open(107);
  WDialogPutString(1086, "250");
  WDialogPutString(1057, "40");
  WDialogPutString(1119, "560");
  WDialogPutString(1089, "460");
  WDialogPutString(1090, "400");
  WDialogPutString(1120, "100");
  field_changed();
  EXPECT_EQ(preview_vars().IB2, 400);  // the width just typed
  const auto expected = direct([] { SFIG1067(4, 250, 600, 460, 400, 100, 0); });
  expect_same(model().picture(106, 1003).ops, expected);
}

TEST_F(Redraw, BeforeAnyTypeOnlyTheCommonSteps) {
  WDialogLoad(106);
  WDialogPutString(1050, "x");
  field_changed();
  EXPECT_EQ(text(1025), "等待计算。。。");
  EXPECT_EQ(text(1050), "");
  EXPECT_EQ(dialog().height, 300);
  EXPECT_TRUE(model().picture(106, 1003).ops.empty());
}

// A dialog left open all day, its fields typed into again and again: each
// redraw replaces the preview's drawing, so the picture holds what one
// redraw draws, however many there were. Every type with a preview, with
// its own routines and the dialog's values as it opens.
class RedrawEveryType : public ShellTypes, public ::testing::WithParamInterface<int> {};

std::vector<int> previewed_codes() {
  std::vector<int> codes;
  for (const TypeRow& row : all_types())
    if (row.wired() && row.figure) codes.push_back(row.code);
  return codes;
}

TEST_P(RedrawEveryType, TheDrawingDoesNotGrow) {
  const TypeRow* row = find_type(GetParam());
  ASSERT_NE(row, nullptr);
  open_type(row->code);
  ASSERT_EQ(model().current_dialog, row->dialog);
  redraw_preview();
  const std::size_t once = model().picture(row->dialog, 1003).ops.size();
  EXPECT_GT(once, 0u);
  for (int k = 0; k < 3; ++k) redraw_preview();
  EXPECT_EQ(model().picture(row->dialog, 1003).ops.size(), once);
}

INSTANTIATE_TEST_SUITE_P(Types, RedrawEveryType, ::testing::ValuesIn(previewed_codes()));

}  // namespace
