#include <gtest/gtest.h>

#include <set>

#include "resources/layout.h"
#include "resources/resource.h"

namespace qov {
namespace {

const DialogSpec& d106() {
  const DialogSpec* d = find_dialog(106);
  EXPECT_NE(d, nullptr);
  return *d;
}

TEST(Dialog106, TitleSizeAndControls) {
  const DialogSpec& d = d106();
  EXPECT_EQ(d.title, "QOV-103梁斜截面焊U形箍加固设计(已知新混凝土求h0)");
  EXPECT_EQ(d.width, 520);
  EXPECT_EQ(d.height, 300);
  EXPECT_EQ(d.controls.size(), 50u);
  std::set<int> ids;
  for (const auto& c : d.controls) EXPECT_TRUE(ids.insert(c.id).second) << "duplicate " << c.id;

  const ControlSpec* v = d.find(1015);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->kind, ControlKind::RealEdit);
  EXPECT_EQ(v->format, "(F12.3)");
  EXPECT_TRUE(v->has_range);
  EXPECT_EQ(v->lo, 0);
  // No upper bound of its own: the largest run of nines in three decimals
  // that the F15.3 record and the F12.3 display hold and that a float keeps
  // to its last decimal (99999.999 is the float 100000).
  EXPECT_EQ(v->record, "F15.3");
  EXPECT_EQ(v->hi, 9999.999);
  EXPECT_EQ(v->x, 452);
  EXPECT_EQ(v->y, 18);
  EXPECT_EQ(v->w, 62);
  EXPECT_EQ(v->h, 15);

  EXPECT_EQ(d.find(1113)->kind, ControlKind::DefaultButton);
  EXPECT_EQ(d.find(1113)->text, "计算");
  EXPECT_EQ(d.find(1057)->kind, ControlKind::IntegerSpin);
  EXPECT_EQ(d.find(1059)->kind, ControlKind::IntegerSpin);
  EXPECT_EQ(d.find(1003)->kind, ControlKind::Picture);
  EXPECT_EQ(d.find(1050)->kind, ControlKind::MultiLineEdit);
  EXPECT_EQ(d.find(1022)->align, Align::Right);
  EXPECT_EQ(d.find(1029)->text, "长≤12英文字符");
  EXPECT_EQ(d.find(1074)->h, 270);
}

TEST(Dialog106, FieldTable) {
  const DialogSpec& d = d106();
  // As far as the I6 record holds, the digits the field shows, or what the
  // result file and the book print (the sections in I4, the load's distance
  // in I5, the stirrup legs in I1).
  const std::pair<int, double> highest[] = {{1042, 99999}, {1120, 999999}, {1089, 9999}, {1086, 9999},
                                            {1119, 9999},  {1090, 9999},    {1057, 999},  {1059, 9}};
  for (const auto& [id, hi] : highest) {
    const ControlSpec* c = d.find(id);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_TRUE(c->has_range) << id;
    EXPECT_EQ(c->lo, 0) << id;
    EXPECT_EQ(c->hi, hi) << id;
    EXPECT_EQ(c->record, "I6") << id;
  }
  for (int id : {1060, 1103, 1069}) {
    EXPECT_EQ(d.find(id)->kind, ControlKind::CheckBox) << id;
    EXPECT_EQ(d.find(id)->checked, 0) << id;
  }
  for (const auto& c : d.controls) {
    if (c.id == 1004 || c.id == 1041 || c.id == 1055) {
      EXPECT_EQ(c.font, "Times New Roman") << c.id;
      EXPECT_EQ(c.font_size, 10) << c.id;
    } else {
      EXPECT_EQ(c.font, "MS Sans Serif") << c.id;
      EXPECT_EQ(c.font_size, c.id == 1060 ? 10 : 12) << c.id;
    }
    EXPECT_EQ(c.weight, 400) << c.id;
  }
}

// At the small height of codes 103-107 only the result box lies outside.
TEST(Dialog106, OnlyTheResultBoxLiesBelowTheSmallHeight) {
  for (const auto& c : d106().controls) {
    if (c.id == kResultBox) EXPECT_GT(face_rect(c).bottom(), 135);
    else EXPECT_LE(face_rect(c).bottom(), 135) << c.id;
  }
}

}  // namespace
}  // namespace qov
