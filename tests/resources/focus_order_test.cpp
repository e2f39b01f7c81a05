// The order in which a dialog's controls take the focus is the order of its
// table: a calculation dialog opens with the cursor in the member name, so
// that a name typed first lands there, and the inputs follow.
#include <gtest/gtest.h>

#include "resources/layout.h"
#include "resources/resource.h"

namespace {

using qov::ControlKind;

bool takes_focus(ControlKind k) { return qov::is_input_kind(k) || k == ControlKind::MultiLineEdit; }

TEST(FocusOrder, EveryDialogWithAMemberNameTakesItFirst) {
  int dialogs = 0;
  for (const qov::DialogSpec* d : qov::all_dialogs()) {
    if (!d->find(qov::kMemberName)) continue;
    ++dialogs;
    for (const qov::ControlSpec& c : d->controls) {
      if (!takes_focus(c.kind)) continue;
      EXPECT_EQ(c.id, qov::kMemberName) << "dialog " << d->id << " first takes the focus in " << c.id;
      break;
    }
  }
  EXPECT_GT(dialogs, 60);
}

}  // namespace
