// The exponent alpha of the tension and shear interaction of an anchor
// (GB50367-2013 16.3.12): 2.0 when tension and shear are both governed by
// the steel of the anchor, 1.5 otherwise. List of field 1052 of dialog 154.
#pragma once
#include <string_view>

namespace qov::anchors {

// Two items of 35 columns, the first ending in two blanks.
extern const char* const kExponentItems;

// The item that shows alpha: item 2 for a value within 0.5 of 1.5 (and not
// within 0.5 of 2.0), item 1 for any other.
int exponent_item(float alpha);

// Item 1 gives 2.0, item 2 gives 1.5; any other item leaves alpha as it was.
void GTCOMCAL(const int& field, std::string_view items, float& alpha);
// Fills the list and selects the item of alpha.
void STCOMCAL(const float& alpha, const int& field, std::string_view items);

// Whose capacities Nc and Vc are: alpha = 2.0 is taken only when tension and
// shear are both governed by the steel of the anchor, so the ratios are
// then N and V over the anchor steel's capacities; with 1.5 over the
// concrete's. "锚栓钢材" or "混凝土", as the labels and the lines name them.
const char* capacity_owner(float alpha);

// Labels 1005 and 1008 of dialog 154 named after the capacities alpha
// stands for.
void label_capacities(float alpha);

}  // namespace qov::anchors
