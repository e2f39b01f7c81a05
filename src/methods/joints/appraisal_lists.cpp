#include "methods/joints/appraisal_lists.h"

#include "toolkit/toolkit.h"

namespace qov::joints {

namespace {

constexpr int kGrades[20] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                             23, 24, 25, 30, 35, 40, 45, 50, 55, 60};
constexpr int kBars[5] = {235, 315, 335, 370, 400};

template <int N>
int item_of(const int (&values)[N], int value) {
  for (int i = 0; i < N; ++i)
    if (values[i] == value) return i + 1;
  return 1;
}

template <int N>
int value_at(const int (&values)[N], int item) {
  return item >= 1 && item <= N ? values[item - 1] : values[0];
}

}  // namespace

void STCOMAB(const int& value, const int& field, std::string_view items) {
  WDialogPutMenu(field, items, 7, 2, value == 1 ? 1 : 2);
}

void GTCOMAB(const int& field, std::string_view, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  value = item == 1 ? 1 : 2;
}

void STCOMBCJD(const int& value, const int& field, std::string_view items) {
  WDialogPutMenu(field, items, 3, 20, item_of(kGrades, value));
}

void GTCOMBCJD(const int& field, std::string_view, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  value = value_at(kGrades, item);
}

void STCOMBGJD(const int& value, const int& field, std::string_view items) {
  WDialogPutMenu(field, items, 3, 5, item_of(kBars, value));
}

void GTCOMBGJD(const int& field, std::string_view, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  value = value_at(kBars, item);
}

}  // namespace qov::joints
