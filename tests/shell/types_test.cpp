// The table of calculation types read row by row: what every type needs to be
// opened, calculated, viewed and redrawn, and its agreement with the menu and
// with the dialog resources that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "platform/text.h"
#include "resources/menu30001.h"
#include "resources/resource.h"
#include "shell/types.h"

using namespace qov::shell;

namespace {

// The file a stored name denotes: without trailing blanks, letter case ignored.
std::string file_of(const char* name) {
  std::string s = qov::rtrim(name ? name : "");
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int expected_group(int code) {
  if (code >= 110 && code <= 112) return 0;
  if (code == 514 || code == 515 || code == 521) return 7;
  if (code == 520) return 4;
  return code / 100;
}

TEST(TypeTable, OneRowForEveryTypeOfTheMenu) {
  std::set<int> menu_codes;
  for (const auto& g : qov::menu_30001_groups())
    for (const auto& e : g.entries)
      if (e.code) menu_codes.insert(e.code);
  std::set<int> rows;
  for (const TypeRow& r : all_types()) {
    EXPECT_TRUE(rows.insert(r.code).second) << "twice: " << r.code;
    EXPECT_EQ(find_type(r.code), &r);
  }
  EXPECT_EQ(rows.size(), 113u);
  EXPECT_EQ(rows, menu_codes);
  EXPECT_EQ(find_type(0), nullptr);
  EXPECT_EQ(find_type(100), nullptr);
  EXPECT_THROW(hook(1207), std::out_of_range);
}

TEST(TypeTable, EveryRowCanBeOpenedCalculatedAndViewed) {
  for (const TypeRow& r : all_types()) {
    SCOPED_TRACE(r.code);
    EXPECT_GT(r.dialog, 100);
    EXPECT_GE(r.small_height, 110);
    EXPECT_LT(r.small_height, r.full_height);
    EXPECT_TRUE(std::set<int>({280, 300, 320, 330, 375}).count(r.full_height));
    EXPECT_EQ(r.group, expected_group(r.code));
    EXPECT_NE(std::string("UNAD").find(r.order), std::string::npos);
    EXPECT_NE(*r.dialog_name, '\0');
    EXPECT_NE(*r.calc_name, '\0');
    // result file: a name of at most 21 columns ending in ".out" in some case
    const std::string result = file_of(r.result);
    EXPECT_LE(qov::gb_width(r.result), 21);
    ASSERT_GT(result.size(), 4u);
    EXPECT_EQ(result.substr(result.size() - 4), ".out");
    // read back and viewed: the same file
    if (r.readback) EXPECT_EQ(file_of(r.readback), result);
    EXPECT_EQ(file_of(r.view), result);
    EXPECT_LE(qov::gb_width(r.view), 20);
    // the calculate button, the toggle and the result box
    EXPECT_EQ(r.calc_button, r.code == 205 ? 1123 : 1113);
    EXPECT_EQ(r.result_box, r.code >= 1203 && r.code <= 1205 ? 1028 : 1050);
    EXPECT_EQ(r.toggle, r.code == 414 ? 1126 : r.code == 415 ? 0 : 1124);
    // the redraw returns to the small height or keeps the height
    if (r.redraw_height) EXPECT_EQ(r.redraw_height, r.code == 304 ? 160 : r.small_height);
  }
}

TEST(TypeTable, TypesOfOneDialogShareItsFullHeight) {
  std::map<int, int> full;
  for (const TypeRow& r : all_types()) {
    auto [it, fresh] = full.emplace(r.dialog, r.full_height);
    EXPECT_EQ(it->second, r.full_height) << r.code << " dialog " << r.dialog;
  }
  EXPECT_EQ(full.size(), 66u);  // the system's 66 dialogs
}

TEST(TypeTable, HeightsCutOffOnlyTheResultBoxOfEachExistingDialog) {
  int checked = 0;
  for (const TypeRow& r : all_types()) {
    const qov::DialogSpec* d = qov::find_dialog(r.dialog);
    if (!d) continue;
    SCOPED_TRACE(r.code);
    ++checked;
    EXPECT_EQ(d->height, r.full_height);
    auto inside = [&](int id, int height) {
      const qov::ControlSpec* c = d->find(id);
      EXPECT_NE(c, nullptr) << "no control " << id;
      return c && c->y + c->h <= height;
    };
    EXPECT_FALSE(inside(r.result_box, r.small_height));
    EXPECT_TRUE(inside(r.result_box, r.full_height));
    for (int id : {1003, 1025, 1029, r.calc_button}) EXPECT_TRUE(inside(id, r.small_height)) << id;
    if (r.toggle) EXPECT_TRUE(inside(r.toggle, r.small_height));
    if (r.redraw_height) EXPECT_FALSE(inside(r.result_box, r.redraw_height));
    for (int id : r.emptied) EXPECT_NE(d->find(id), nullptr) << id;
    for (const LabelText& t : r.texts) EXPECT_NE(d->find(t.field), nullptr) << t.field;
    for (int id : r.hidden) EXPECT_NE(d->find(id), nullptr) << id;
    for (const FieldRead& f : r.reads) EXPECT_NE(d->find(f.field), nullptr) << f.field;
  }
  EXPECT_GT(checked, 0);
}

TEST(TypeTable, ThirtyFiveTypesHaveAnErrorPageTitle) {
  int titled = 0;
  for (const TypeRow& r : all_types()) titled += r.error_title != nullptr;
  EXPECT_EQ(titled, 35);
}

}  // namespace
