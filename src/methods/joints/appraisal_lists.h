// Selection lists of the appraisal of existing A- and B-class buildings
// (GB50023-2009): the building class A or B, the concrete grades C13 to C60
// of existing concrete, and the characteristic grades of existing bars. The
// set routine fills the combo box of the current dialog from the caller's
// item text and selects the item of a stored value (the first item for a
// value not in the list); the get routine turns the selected item back into
// the stored value (the first item's value for a selection outside the
// list, the B class for the class list).
#pragma once
#include <string_view>

namespace qov::joints {

// Item texts every caller passes.
inline constexpr std::string_view kAppraisalClasses = "A类建筑B类建筑";  // 2 x 7
inline constexpr std::string_view kAppraisalConcrete =
    "C13C14C15C16C17C18C19C20C21C22C23C24C25C30C35C40C45C50C55C60";  // 20 x 3
inline constexpr std::string_view kAppraisalBarGrades = "235315335370400";    // 5 x 3
// Design strengths of existing bars (STCOMBGSJ, GTCOMBGSJ), 6 x 4.
inline constexpr std::string_view kAppraisalSteelStrengths = " 210 290 310 340 3601000";

// Building class: 1 A (item 1), every other value B (item 2, stored 2).
void STCOMAB(const int& value, const int& field, std::string_view items);
void GTCOMAB(const int& field, std::string_view items, int& value);
// Concrete grades 13 ... 25 step 1, 30 ... 60 step 5.
void STCOMBCJD(const int& value, const int& field, std::string_view items);
void GTCOMBCJD(const int& field, std::string_view items, int& value);
// Characteristic bar yield strengths 235, 315, 335, 370, 400 N/mm2.
void STCOMBGJD(const int& value, const int& field, std::string_view items);
void GTCOMBGJD(const int& field, std::string_view items, int& value);

}  // namespace qov::joints
