#include "resources/layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "resources/resource.h"

namespace qov {
namespace {

using K = ControlKind;

ControlSpec ctl(int id, K kind, std::string_view text = "") {  // a literal: the spec views it
  ControlSpec c;
  c.id = id;
  c.kind = kind;
  c.text = text;
  return c;
}

// A dialog in the manner of the calculation dialogs, without positions: two
// framed groups, fields before any group box, check boxes and radio buttons,
// a subscript label, and the common parts.
DialogSpec unplaced_dialog() {
  DialogSpec d;
  d.id = 9001;
  d.title = "测试";
  ControlSpec sub = ctl(2004, K::Label, "0");
  sub.font = "Times New Roman";
  sub.font_size = 10;
  d.controls = {
      ctl(1038, K::Label, "构件名"),
      ctl(1029, K::Edit, "长≤12英文字符"),
      ctl(1003, K::Picture),
      ctl(1110, K::Label, "T形t=h'f"),
      ctl(1020, K::Label, "剪力/kN(输入)"),
      ctl(1015, K::RealEdit, "0.000"),
      ctl(1103, K::CheckBox, "抗震设计"),
      ctl(1001, K::GroupBox, "截面尺寸/mm(输入)"),
      ctl(2001, K::Label, "b"),
      ctl(1086, K::IntegerEdit, "200"),
      ctl(2002, K::Label, "加固后h"),
      sub,
      ctl(1119, K::IntegerEdit, "500"),
      ctl(2003, K::Label, "a"),
      ctl(1057, K::IntegerSpin, "25"),
      ctl(1009, K::GroupBox, "强度/MPa(输入)"),
      ctl(2005, K::Label, "原混凝土"),
      ctl(1035, K::ComboBox),
      ctl(2006, K::Label, "原箍筋"),
      ctl(1036, K::ComboBox),
      ctl(2007, K::Label, "新混凝土"),
      ctl(1039, K::ComboBox),
      ctl(2008, K::Label, "新箍筋"),
      ctl(1037, K::ComboBox),
      ctl(2009, K::Label, "楼层"),
      ctl(1040, K::ComboBox),
      ctl(1012, K::GroupBox, "选项"),
      ctl(1111, K::RadioButton, "一排筋"),
      ctl(1112, K::RadioButton, "两排筋"),
      ctl(1024, K::GroupBox, "输出结果"),
      ctl(1025, K::Edit, "等待计算"),
      ctl(1113, K::DefaultButton, "计算"),
      ctl(1124, K::PushButton, "打开简报"),
      ctl(1105, K::PushButton, "关闭"),
      ctl(1050, K::MultiLineEdit, "等待计算"),
  };
  d.controls[27].group = d.controls[28].group = 1;
  return d;
}

// The group box each control of unplaced_dialog() belongs to.
std::map<int, int> groups_of_unplaced() {
  std::map<int, int> g;
  for (int id : {2001, 1086, 2002, 2004, 1119, 2003, 1057}) g[id] = 1001;
  for (int id : {2005, 1035, 2006, 1036, 2007, 1039, 2008, 1037, 2009, 1040}) g[id] = 1009;
  for (int id : {1111, 1112}) g[id] = 1012;
  g[1025] = 1024;
  return g;
}

bool is_result(const ControlSpec& c) { return c.id == kResultBox || c.id == kResultBoxAlt; }

void expect_inside(const DialogSpec& d, const ControlSpec& c) {
  const Rect r = face_rect(c);
  EXPECT_GE(r.x, 0) << "dialog " << d.id << " control " << c.id;
  EXPECT_GE(r.y, 0) << "dialog " << d.id << " control " << c.id;
  EXPECT_LE(r.right(), d.width) << "dialog " << d.id << " control " << c.id;
  EXPECT_LE(r.bottom(), d.height) << "dialog " << d.id << " control " << c.id;
}

// No two controls overlap, except a group box and a control it contains.
void expect_no_overlap(const DialogSpec& d) {
  for (std::size_t i = 0; i < d.controls.size(); ++i) {
    for (std::size_t j = i + 1; j < d.controls.size(); ++j) {
      const ControlSpec &a = d.controls[i], &b = d.controls[j];
      const Rect ra = face_rect(a), rb = face_rect(b);
      if (!ra.intersects(rb)) continue;
      const bool a_holds_b = a.kind == K::GroupBox && b.kind != K::GroupBox && ra.contains(rb);
      const bool b_holds_a = b.kind == K::GroupBox && a.kind != K::GroupBox && rb.contains(ra);
      EXPECT_TRUE(a_holds_b || b_holds_a) << "controls " << a.id << " and " << b.id << " overlap";
    }
  }
}

void check_layout(const DialogSpec& d, int small_height) {
  for (const ControlSpec& c : d.controls) {
    EXPECT_GT(c.w, 0) << c.id;
    EXPECT_GT(c.h, 0) << c.id;
    expect_inside(d, c);
    const Rect r = face_rect(c);
    if (is_result(c)) {
      EXPECT_GE(r.y, small_height) << "result box must lie below the small height";
    } else {
      EXPECT_LE(r.bottom(), small_height) << "control " << c.id << " below the small height";
    }
  }
  expect_no_overlap(d);
  for (auto [id, box] : groups_of_unplaced())
    EXPECT_TRUE(face_rect(*d.find(box)).contains(face_rect(*d.find(id))))
        << "group box " << box << " does not contain " << id;
}

TEST(Layout, PlacesADialogWithoutPositionsAt145) {
  const DialogSpec d = laid_out(unplaced_dialog(), 145);
  check_layout(d, 145);
  EXPECT_EQ(d.height, 145 + 165);
  // Member name at the top left, the preview under it, its hint under that.
  const Rect name = face_rect(*d.find(1029)), pic = face_rect(*d.find(1003));
  const Rect hint = face_rect(*d.find(1110));
  EXPECT_LT(name.y, 10);
  EXPECT_LE(d.find(1038)->x, 4);
  EXPECT_GE(pic.y, name.bottom());
  EXPECT_GE(hint.y, pic.bottom());
  // Groups to the right of the preview.
  for (int id : {1001, 1009, 1012, 1020, 1015}) EXPECT_GE(d.find(id)->x, pic.right()) << id;
  // Status line and buttons in one row, in the table's order.
  const int row_y = d.find(1025)->y;
  int x = d.find(1025)->x;
  for (int id : {1113, 1124, 1105}) {
    EXPECT_EQ(d.find(id)->y, row_y) << id;
    EXPECT_GT(d.find(id)->x, x) << id;
    x = d.find(id)->x;
  }
  // A label stands left of its field, on its row; the fields of a group line up.
  EXPECT_LT(d.find(2001)->x + d.find(2001)->w, d.find(1086)->x + 1);
  EXPECT_GE(d.find(2001)->y, d.find(1086)->y);
  EXPECT_LT(d.find(2001)->y, d.find(1086)->y + 15);
  EXPECT_EQ(d.find(1086)->x, d.find(1119)->x);
  EXPECT_EQ(d.find(1035)->x, d.find(1037)->x);
}

TEST(Layout, ATightSmallHeightSplitsGroupsIntoColumns) {
  // At 90 units a five-row group no longer fits above or beside the status
  // row.
  const DialogSpec d = laid_out(unplaced_dialog(), 90);
  check_layout(d, 90);
  EXPECT_NE(d.find(1035)->x, d.find(1040)->x);
}

TEST(Layout, AComboBoxWithLongItemsStandsAfterItsLabelAsWideAsTheyNeed) {
  DialogSpec u = unplaced_dialog();
  for (ControlSpec& c : u.controls)
    if (c.id == 1039) c.item_columns = 26;
  const DialogSpec d = laid_out(u, 145);
  check_layout(d, 145);
  // 26 columns of 4.8 units, 3 units of margin and 17 for the arrow.
  EXPECT_EQ(d.find(1039)->w, 125 + 3 + 17);
  EXPECT_EQ(d.find(1039)->x, d.find(2007)->x + d.find(2007)->w + 1);
  // The other fields of its group keep the default width and line up.
  EXPECT_EQ(d.find(1035)->w, 56);
  EXPECT_EQ(d.find(1035)->x, d.find(1037)->x);
}

TEST(Layout, IsDeterministicAndKeepsGivenPositions) {
  DialogSpec a = unplaced_dialog();
  a.controls[5].x = 300, a.controls[5].y = 4, a.controls[5].w = 50, a.controls[5].h = 15;
  const DialogSpec b = laid_out(a, 145), c = laid_out(a, 145);
  ASSERT_EQ(b.controls.size(), c.controls.size());
  for (std::size_t i = 0; i < b.controls.size(); ++i) {
    EXPECT_EQ(b.controls[i].x, c.controls[i].x);
    EXPECT_EQ(b.controls[i].y, c.controls[i].y);
    EXPECT_EQ(b.controls[i].w, c.controls[i].w);
    EXPECT_EQ(b.controls[i].h, c.controls[i].h);
  }
  EXPECT_EQ(b.controls[5].x, 300);
  EXPECT_EQ(b.controls[5].w, 50);
}

TEST(Layout, AComboBoxCoversItsClosedHeightOnly) {
  ControlSpec combo = ctl(1, K::ComboBox);
  combo.x = 10, combo.y = 20, combo.w = 38, combo.h = 240;
  EXPECT_EQ(face_rect(combo).bottom(), 20 + kComboFaceHeight);
  ControlSpec edit = ctl(2, K::IntegerEdit);
  edit.x = 10, edit.y = 20, edit.w = 38, edit.h = 15;
  EXPECT_EQ(face_rect(edit).bottom(), 35);
}

// Every dialog resource: inputs do not overlap each other and every control
// lies inside its dialog.
TEST(Layout, EveryDialogResourceKeepsItsInputsApartAndInside) {
  const auto dialogs = all_dialogs();
  ASSERT_FALSE(dialogs.empty());
  for (const DialogSpec* d : dialogs) {
    ASSERT_GT(d->width, 0) << d->id;
    ASSERT_GT(d->height, 0) << d->id;
    for (const ControlSpec& c : d->controls) {
      EXPECT_GT(c.w, 0) << "dialog " << d->id << " control " << c.id << " has no position";
      expect_inside(*d, c);
    }
    for (std::size_t i = 0; i < d->controls.size(); ++i)
      for (std::size_t j = i + 1; j < d->controls.size(); ++j) {
        const ControlSpec &a = d->controls[i], &b = d->controls[j];
        if (!is_input_kind(a.kind) || !is_input_kind(b.kind)) continue;
        EXPECT_FALSE(face_rect(a).intersects(face_rect(b)))
            << "dialog " << d->id << ": inputs " << a.id << " and " << b.id << " overlap";
      }
  }
}

// A group box and any other control or group box either lie apart or one
// holds the other whole: no frame runs through a field, a label or another
// frame. Over every dialog resource, so that a dialog is covered once it is
// listed in dialog_list.inc.
TEST(Layout, EveryDialogsGroupBoxesHoldOrClearEveryOtherControl) {
  for (const DialogSpec* d : all_dialogs()) {
    for (const ControlSpec& box : d->controls) {
      if (box.kind != K::GroupBox) continue;
      const Rect rb = face_rect(box);
      for (const ControlSpec& c : d->controls) {
        if (&c == &box) continue;
        const Rect rc = face_rect(c);
        if (!rb.intersects(rc) || rb.contains(rc)) continue;
        // A group box inside another is checked from the outer one.
        if (c.kind == K::GroupBox && rc.contains(rb)) continue;
        ADD_FAILURE() << "dialog " << d->id << ": group box " << box.id << " \"" << box.text
                      << "\" runs through control " << c.id << " \"" << c.text << "\"";
      }
    }
  }
}

// Every dialog fits a screen of 1024 x 768 pixels: at most 1000 pixels wide
// (kMaxDialogWidth units), its full height within 700 pixels; a dialog laid
// out within a given width keeps it.
TEST(Layout, EveryDialogFitsA1024By768Screen) {
  for (const DialogSpec* d : all_dialogs()) {
    EXPECT_LE(d->width, kMaxDialogWidth) << "dialog " << d->id << " is " << d->width * kDialogUnitX << " px wide";
    EXPECT_LE(d->height * kDialogUnitY, 700) << "dialog " << d->id;
  }
}

// The layout rule wraps groups under one another rather than widening a
// dialog beyond the width it is given.
TEST(Layout, GroupsWrapUnderOneAnotherRatherThanWidenTheDialog) {
  // Six framed groups of two fields each: side by side they would be far
  // wider than stacked two high.
  DialogSpec u;
  u.id = 9002;
  u.controls = {ctl(1038, K::Label, "构件名"), ctl(1029, K::Edit, "长≤12英文字符"), ctl(1003, K::Picture)};
  int id = 2000;
  for (int g = 0; g < 6; ++g) {
    u.controls.push_back(ctl(id++, K::GroupBox, "尺寸/mm(输入)"));
    for (int f = 0; f < 2; ++f) {
      u.controls.push_back(ctl(id++, K::Label, "宽度b"));
      u.controls.push_back(ctl(id++, K::IntegerEdit, "0"));
    }
  }
  const DialogSpec d = laid_out(u, 145);
  int side_by_side = 0, below = 0;
  for (const ControlSpec& c : d.controls) {
    expect_inside(d, c);
    EXPECT_LE(face_rect(c).bottom(), 145) << c.id;
    if (c.kind != K::GroupBox) continue;
    side_by_side += c.w + 2;
    if (c.y > 3) ++below;
  }
  expect_no_overlap(d);
  EXPECT_GT(below, 0);
  EXPECT_LT(d.width, 130 + side_by_side);
}

// Every combo box of every dialog resource is as wide as the longest item
// its dialog routines put in needs.
TEST(Layout, EveryComboBoxIsAsWideAsItsLongestItem) {
  for (const DialogSpec* d : all_dialogs())
    for (const ControlSpec& c : d->controls)
      if (c.kind == K::ComboBox && c.item_columns > 0)
        EXPECT_GE(c.w, combo_width(c.item_columns))
            << "dialog " << d->id << " combo box " << c.id << " is too narrow for its items";
}

}  // namespace
}  // namespace qov
