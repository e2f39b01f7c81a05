// Entering a beam into the flexure dialogs of section enlargement (102) in the
// end-to-end tests of types 101 and 102: item numbers of the dialog's lists.
#pragma once

namespace qov::e2e::beams {

// CONCRETE_GRADES_C13_C80: C13 ... C25 step 1, then C30 ... C80 step 5.
inline int c13_item(int grade) { return grade <= 25 ? grade - 12 : 13 + (grade - 25) / 5; }
// CONCRETE_GRADES_C9_C80: C9 ... C25 step 1, then C30 ... C80 step 5.
inline int c9_item(int grade) { return grade <= 25 ? grade - 8 : 17 + (grade - 25) / 5; }
// CONCRETE_GRADES_C20_C80, step 5.
inline int c20_item(int grade) { return (grade - 20) / 5 + 1; }
// BAR_GRADES 235, 300, 335, 400, 500.
inline int bar_item(int grade) {
  const int g[] = {235, 300, 335, 400, 500};
  for (int i = 0; i < 5; ++i)
    if (g[i] == grade) return i + 1;
  return 0;
}

}  // namespace qov::e2e::beams
