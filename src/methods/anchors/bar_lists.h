// Selection lists of dialog 140 (post-installed bars, code 1007): a set
// routine fills the combo box and selects the item of a stored value; a get
// routine turns the selected item (1-based) back into the stored value.
// `items` is the dialog's item text; the routines fill the box with the
// list's own items and do not read it.
#pragma once
#include <string_view>

namespace qov::anchors {

extern const char* const kCoverItems;      // "  25  30  35≥40", 4 columns
extern const char* const kStirrupItems;    // "  6   8 ≥10", 4 columns
extern const char* const kIntensityItems;  // "≤67度8度", 3 columns
extern const char* const kSiteItems;       // "1, 23, 4", 4 columns

// Cover c of the existing bars 25, 30, 35, 40 (40 and more), mm: any other
// value leaves the list unfilled; no selection leaves the value unchanged.
void GTCOMCCC(const int& field, std::string_view items, int& cover);
void STCOMCCC(const int& cover, const int& field, std::string_view items);
// Stirrup diameter 6, 8, 10 (10 and more), mm: any other value selects item
// 1, any other item gives 6.
void GTCOMB3G(const int& field, std::string_view items, int& diameter);
void STCOMB3G(const int& diameter, const int& field, std::string_view items);
// Seismic intensity 1 (6 or less), 2 (7), 3 (8): any other value leaves the
// list unfilled, any other item the value unchanged.
void GETCOMLD(const int& field, std::string_view items, int& intensity);
void SETCOMLD(const int& intensity, const int& field, std::string_view items);
// Site class 1 (classes 1 and 2), 2 (classes 3 and 4): any other value leaves
// the list unfilled, any other item the value unchanged.
void GTCOMMCD(const int& field, std::string_view items, int& site);
void STCOMMCD(const int& site, const int& field, std::string_view items);

}  // namespace qov::anchors
