// The preview redraw of the anchor types 1001 to 1003 on their real dialogs:
// the number of anchors from its list, the far edges as the shell sets them,
// and the figure drawn as a direct call with those values draws it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "preview/figanchor.h"
#include "shell/hooks.h"
#include "type_fixture.h"

using namespace qov::shell;
using qov::tk::model;

namespace {

class RedrawAnchors : public ShellTypes {
 protected:
  void open(int code, int dialog) {
    WDialogLoad(dialog);
    WDialogShow(-1, 125, 0, 2);
    state().CODE = code;
  }
  std::vector<qov::tk::DrawOp> picture() { return model().picture(model().current_dialog, 1003).ops; }
  std::vector<qov::tk::DrawOp> direct(const std::function<void()>& draw) {
    const auto saved = model().pictures;
    model().pictures.clear();
    IGrSelect(3, 1003);
    draw();
    auto ops = picture();
    model().pictures = saved;
    return ops;
  }
  static void expect_same(const std::vector<qov::tk::DrawOp>& a,
                          const std::vector<qov::tk::DrawOp>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].kind, b[i].kind) << i;
      EXPECT_EQ(a[i].x, b[i].x) << i;
      EXPECT_EQ(a[i].y, b[i].y) << i;
      EXPECT_EQ(a[i].text, b[i].text) << i;
    }
  }
};

// 1001, four anchors (item 3), hef 400: 1.5 hef = 600 is not above 600, so
// both far edges drawn are 600; hef 450 gives 676.
TEST_F(RedrawAnchors, TensionGroupWithTheFarEdges) {
  open(1001, 139);
  WDialogPutMenu(1052, "124", 1, 3, 3);
  WDialogPutInteger(1122, 250), WDialogPutInteger(1123, 300);
  WDialogPutInteger(1059, 200), WDialogPutInteger(1086, 150), WDialogPutInteger(1089, 400);
  field_changed();
  EXPECT_EQ(preview_vars().JZS, 4);
  EXPECT_EQ(preview_vars().JU, 600);
  EXPECT_EQ(preview_vars().JR, 600);
  expect_same(picture(), direct([] { FIGANCHOR1(4, 250, 600, 300, 600, 200, 150, 400); }));
  EXPECT_EQ(dialog().height, 160);

  WDialogPutInteger(1089, 450);
  field_changed();
  EXPECT_EQ(preview_vars().JU, 676);
  EXPECT_EQ(preview_vars().JR, 676);
}

// 1002: upper 600 always, the right edge from its field; one anchor clears s2.
TEST_F(RedrawAnchors, ShearWithoutLeverArm) {
  open(1002, 139);
  WDialogPutMenu(1052, "12", 1, 2, 1);
  WDialogPutInteger(1121, 380), WDialogPutInteger(1123, 420), WDialogPutInteger(1122, 450);
  WDialogPutInteger(1042, 300), WDialogPutInteger(1086, 400), WDialogPutInteger(1089, 500);
  WDialogPutInteger(1119, 30);
  field_changed();
  EXPECT_EQ(preview_vars().JU, 600);
  EXPECT_EQ(preview_vars().JS2, 0);
  expect_same(picture(), direct([] {
                int s2 = 400;
                FIGANCHORV(1, 450, 600, 420, 380, 0, s2, 300, 500, 30);
              }));
}

// 1003, a pair: upper 600 for hef 300 and 751 for hef 500; the right edge
// drawn is the one typed into field 1121 in both.
TEST_F(RedrawAnchors, ShearWithLeverArmKeepsTheTypedRightEdge) {
  open(1003, 151);
  WDialogPutMenu(1052, "12", 1, 2, 2);
  WDialogPutInteger(1121, 250), WDialogPutInteger(1123, 420), WDialogPutInteger(1122, 450);
  WDialogPutInteger(1042, 800), WDialogPutInteger(1086, 300), WDialogPutInteger(1089, 300);
  field_changed();
  EXPECT_EQ(preview_vars().JZS, 2);
  EXPECT_EQ(preview_vars().JU, 600);
  EXPECT_EQ(preview_vars().JR, 250);
  WDialogPutInteger(1089, 500);
  field_changed();
  EXPECT_EQ(preview_vars().JU, 751);
  EXPECT_EQ(preview_vars().JR, 250);
  expect_same(picture(), direct([] {
                int s2 = 300;
                FIGANCHORV(2, 450, 751, 420, 250, 0, s2, 800, 500, 0);
              }));
  EXPECT_EQ(dialog().height, 185);
}

}  // namespace
