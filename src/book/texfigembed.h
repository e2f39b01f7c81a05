// Book figure of code 1007: a LaTeX picture environment (120 x 120 units,
// origin shifted by (-10, -10)) written right after the book head, under
// "三、示意图".
#pragma once
#include "platform/report.h"

namespace qov::book {

// The concrete near a member edge with two post-installed bars (blue
// crosses) at the cover c from the left side and the edge distance s2 above
// the bottom, s1 apart, with the dimensions c, s1 and s2 (mm). The rectangle
// is at least 200 mm high (s2 taken as at least 100 for it); every scaled
// length is the single-precision scale times the length, truncated.
void TEXFIGEMBED(Report& rp, const int& c, const int& s1, const int& s2);

}  // namespace qov::book
