// Selection lists of the prestressed high-strength wire-rope dialogs: the
// rope's characteristic tensile strength and its diameter. The set routine
// fills the combo box with the list's items and selects the item of a stored
// value; the get routine turns the selected item back into the value.
// `items` is the dialog's item text (fixed-width items one after the other);
// only the list's own items of it are used.
#pragma once
#include <string_view>

namespace qov::wire_mortar {

// Strengths frk 1560, 1650, 1770 N/mm2 (3 x 4); the diameters 3.0, 4.5, 5.0,
// 5.5, 6.0, 7.0 mm (6 x 3), the same as the rope-area table ASOFGSS knows.
inline constexpr std::string_view PSWR_ROPE_STRENGTHS = "156016501770";
inline constexpr std::string_view PSWR_ROPE_DIAMETERS = "3.04.55.05.56.07.0";

// Any other value selects item 1; no or another selection reads as 1560.
void STCOMGSS(const int& value, const int& field, std::string_view items);
void GTCOMGSS(const int& field, std::string_view items, int& value);
// A diameter selects the first item less than 0.1 mm from it, item 1 when
// none is; no or another selection reads as 3.0.
void STCMBGD(const float& value, const int& field, std::string_view items);
void GTCMBGD(const int& field, std::string_view items, float& value);

}  // namespace qov::wire_mortar
