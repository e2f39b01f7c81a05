// The table of built-in dialogs: each found by its id, and asking whether a
// dialog is there (which builds none) agrees with finding it.
#include <gtest/gtest.h>

#include "resources/resource.h"

namespace {

TEST(DialogRegistry, EveryDialogIsFoundByItsId) {
  const auto all = qov::all_dialogs();
  ASSERT_FALSE(all.empty());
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
