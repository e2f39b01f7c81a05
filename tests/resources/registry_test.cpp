// The table of built-in dialogs: each listed under the id its function builds
// and names, found by that id, and asking whether a dialog is there (which
// builds none) agrees with finding it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/builtin.h"
#include "resources/resource.h"

namespace {

struct Listed {
  const char* function;
  int id;
  const qov::DialogSpec& (*build)();
};

const Listed kListed[] = {
#define QOV_DIALOG(fn, id) {#fn, id, &qov::fn},
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
};

TEST(DialogRegistry, EachDialogIsListedUnderTheIdItsFunctionBuildsAndNames) {
  std::set<int> ids;
  for (const Listed& l : kListed) {
    EXPECT_EQ(l.build().id, l.id) << l.function;
    EXPECT_EQ(std::string(l.function), "dialog_" + std::to_string(l.id));
    EXPECT_TRUE(ids.insert(l.id).second) << "id " << l.id << " listed twice";
  }
}

TEST(DialogRegistry, EveryDialogIsFoundByItsId) {
  const auto all = qov::all_dialogs();
  ASSERT_EQ(all.size(), std::size(kListed));
  for (const qov::DialogSpec* d : all) {
    EXPECT_EQ(qov::find_dialog(d->id), d) << "dialog " << d->id;
    EXPECT_TRUE(qov::has_dialog(d->id)) << "dialog " << d->id;
  }
}

TEST(DialogRegistry, HasDialogAgreesWithFindDialog) {
  for (int id = -1; id <= 40000; ++id) {
    const qov::DialogSpec* d = qov::find_dialog(id);
    ASSERT_EQ(qov::has_dialog(id), d != nullptr) << "id " << id;
    if (d) EXPECT_EQ(d->id, id);
  }
}

}  // namespace
