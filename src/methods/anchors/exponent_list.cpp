#include "methods/anchors/exponent_list.h"

#include <cmath>
#include <string>

#include "resources/dialog154_fields.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

const char* const kExponentItems =
    "N,V均受锚栓钢材破坏模式控制α=2.0  N,V不全受锚栓钢材破坏模式控制α=1.5";

int exponent_item(float alpha) {
  if (std::fabs(alpha - 2.0f) < 0.5f) return 1;
  if (std::fabs(alpha - 1.5f) < 0.5f) return 2;
  return 1;
}

void GTCOMCAL(const int& field, std::string_view, float& alpha) {
  int item = 0;
  WDialogGetMenu(field, item);
  if (item == 1) alpha = 2.0f;
  else if (item == 2) alpha = 1.5f;
}

void STCOMCAL(const float& alpha, const int& field, std::string_view) {
  WDialogPutMenu(field, kExponentItems, 35, 2, exponent_item(alpha));
}

const char* capacity_owner(float alpha) { return exponent_item(alpha) == 1 ? "锚栓钢材" : "混凝土"; }

void label_capacities(float alpha) {
  const std::string owner = capacity_owner(alpha);
  WDialogPutString(dlg154::kTensionCapacityLabel, "Nc-" + owner + "抗拉承载力设计值");
  WDialogPutString(dlg154::kShearCapacityLabel, "Vc-" + owner + "抗剪承载力设计值");
}

}  // namespace qov::anchors
