// Selection lists of the anchor dialogs (139, 151): a set routine fills the
// combo box with its items and selects the item of a stored value; a get
// routine turns the selected item (1-based) back into the stored value.
// `items` is the dialog's item text, fixed-width items side by side; the
// product and size routines fill the box with the list's own items and do
// not read it.
#pragma once
#include <string>
#include <string_view>

#include "basis/lists.h"

namespace qov::anchors {

// Item texts as the dialogs pass them.
extern const char* const kProductItems;   // 5 x 20: the anchor products
extern const char* const kCountItems124;  // "124": anchors of type 1001
extern const char* const kCountItems12;   // "12": anchors of types 1002, 1003
extern const char* const kSizeItems;      // 13 x 3: " M6" ... "M32"
extern const char* const kSteelItems;     // "4.85.86.88.8"
extern const char* const kSeismicItems;   // 4 x 13: non-seismic, intensities 6, 7, 8
extern const char* const kPsiUvItems;     // "1.01.21.4"

// Anchor product 1 to 5 (any other product leaves the box unfilled).
void SETCOMPP(const int& product, const int& field, std::string_view items);
void GETCOMPP(const int& field, std::string_view items, int& product);
// Anchor size, 3 columns: matched without blanks, unmatched "M32".
void STCOMMXH(const std::string& size, const int& field, std::string_view items);
void GTCOMMXH(const int& field, std::string_view items, std::string& size);

// The lists kept with the others in basis: the number of anchors (1, 2 or 4
// for type 1001, 1 or 2 for 1002 and 1003), the steel grade, the seismic
// code and psi_u,v. The dialogs pass them the item texts above.
using basis::GTCMPSIV;
using basis::GTCOMCSK;
using basis::GTCOMMDJ;
using basis::GTCOMMG;
using basis::GTCOMMGS;
using basis::STCMPSIV;
using basis::STCOMCSK;
using basis::STCOMMDJ;
using basis::STCOMMG;
using basis::STCOMMGS;

}  // namespace qov::anchors
