#include "methods/wire_mortar/wire_rope_lists.h"

#include <cmath>

#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const int kStrength[] = {1560, 1650, 1770};
const float kDiameter[] = {3.0f, 4.5f, 5.0f, 5.5f, 6.0f, 7.0f};

int selected(int field) {
  int k = 0;
  WDialogGetMenu(field, k);
  return k;
}

}  // namespace

void STCOMGSS(const int& value, const int& field, std::string_view items) {
  int k = 1;
  for (int i = 0; i < 3; ++i)
    if (value == kStrength[i]) k = i + 1;
  WDialogPutMenu(field, items.substr(0, 12), 4, 3, k);
}

void GTCOMGSS(const int& field, std::string_view, int& value) {
  const int k = selected(field);
  value = k >= 1 && k <= 3 ? kStrength[k - 1] : kStrength[0];
}

void STCMBGD(const float& value, const int& field, std::string_view items) {
  // Less than 0.1 mm apart as decimals: a difference that is 0.1 but for the
  // rounding of single precision (4.4 against 4.5) does not match.
  int k = 0;
  for (int i = 0; i < 6 && k == 0; ++i)
    if (std::fabs(static_cast<double>(value) - kDiameter[i]) < 0.1 - 1e-5) k = i + 1;
  WDialogPutMenu(field, items.substr(0, 18), 3, 6, k > 0 ? k : 1);
}

void GTCMBGD(const int& field, std::string_view, float& value) {
  const int k = selected(field);
  value = k >= 1 && k <= 6 ? kDiameter[k - 1] : kDiameter[0];
}

}  // namespace qov::wire_mortar
