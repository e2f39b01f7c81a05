#include "methods/wire_mortar/wire_winding.h"

#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void STCOMBSD(const int& value, const int& field, std::string_view items) {
  const int k = value == 5 ? 2 : value == 7 ? 3 : 1;
  WDialogPutMenu(field, items.substr(0, 3), 1, 3, k);
}

void GTCOMBSD(const int& field, std::string_view, int& value) {
  int k = 0;
  WDialogGetMenu(field, k);
  value = k == 2 ? 5 : k == 3 ? 7 : 4;
}

}  // namespace qov::wire_mortar
