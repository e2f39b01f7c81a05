// Selection lists of the anchor dialogs (139, 151): a set routine fills the
// combo box with its items and selects the item of a stored value; a get
// routine turns the selected item (1-based) back into the stored value.
// `items` is the dialog's item text, fixed-width items side by side; the
// routines fill the box with the list's own items and do not read it.
#pragma once
#include <string>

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
void SETCOMPP(const int& product, const int& field, const std::string& items);
void GETCOMPP(const int& field, const std::string& items, int& product);
// Number of anchors 1, 2 or 4 (type 1001).
void STCOMMGS(const int& count, const int& field, const std::string& items);
void GTCOMMGS(const int& field, const std::string& items, int& count);
// Anchor size, 3 columns: matched without blanks, unmatched "M32".
void STCOMMXH(const std::string& size, const int& field, const std::string& items);
void GTCOMMXH(const int& field, const std::string& items, std::string& size);
// Steel performance grade 4.8, 5.8, 6.8, 8.8 (within 0.02).
void STCOMMDJ(const float& grade, const int& field, const std::string& items);
void GTCOMMDJ(const int& field, const std::string& items, float& grade);
// Seismic code 5 (non-seismic), 6, 7, 8.
void STCOMCSK(const int& code, const int& field, const std::string& items);
void GTCOMCSK(const int& field, const std::string& items, int& code);
// Factor psi_u,v 1.0, 1.2, 1.4 (within 0.02).
void STCMPSIV(const float& factor, const int& field, const std::string& items);
void GTCMPSIV(const int& field, const std::string& items, float& factor);
// Number of anchors 1 or 2 (types 1002, 1003).
void STCOMMG(const int& count, const int& field, const std::string& items);
void GTCOMMG(const int& field, const std::string& items, int& count);

}  // namespace qov::anchors
