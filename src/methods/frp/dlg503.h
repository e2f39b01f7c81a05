// Dialog routine of dialogs 115 (code 505) and 166 (code 506), and the lists
// of the strip anchorage (505) and the strengthening kind (506).
#pragma once
#include <string>

#include "methods/frp/strip_shear.h"

namespace qov::frp {

// Strip anchorage kinds of 505 (3 x 21) and strengthening kinds of 506 (2 x 23).
extern const std::string_view STRIP_ANCHORAGES;
extern const std::string_view STRENGTHENING_KINDS;

// Anchorage kind 1..3: the selected item, anything else 1.
void GTCOMBGM(const int& field, std::string_view items, const int& width, int& value);
// Fills the three items and selects a stored 1..3, otherwise item 1.
void STCOMBGM(const int& value, const int& field, std::string_view items, const int& width);
// Strengthening kind: item 2 is 2, anything else 1.
void GTCOMBG8(const int& field, std::string_view items, const int& width, int& value);
// Fills the two items and selects item 2 for a stored 2, otherwise item 1.
void STCOMBG8(const int& value, const int& field, std::string_view items, const int& width);

// MODE 1 fills the dialog from the type's input-data file (defaults, with
// the shear the pool holds, when it is missing or empty; a message and the
// defaults when it is malformed) and draws the preview; MODE 0 reads and
// checks the fields into `in` and NAME, counts the rejections in NERR,
// rewrites the file and redraws the preview.
void DLG503(const int& MODE, const int& LPATH, std::string& PATH, const StripShearType& type,
            std::string& NAME, StripShearInput& in, int& NERR);

}  // namespace qov::frp
