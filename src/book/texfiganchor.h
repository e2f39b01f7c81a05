// Book figures of anchor groups: LaTeX picture environments (120 x 120 units,
// origin shifted by (-10, -10)) written right after the book head, under
// "三、示意图". Lengths in mm; every scaled length is the single-precision
// scale times the length, truncated toward zero.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Tension anchor group in plan (code 1001): the member, the projected areas
// of the concrete cones (blue), the anchors (red) and the chains of c1, s1,
// c2 and s2. n is 1, 2 or 4; upper and right lie farther than 1.5 hef.
void TEXFIGANCHOR1(Report& rp, const int& n, const int& left, const int& upper,
                   const int& lower, const int& right, const int& s1, const int& s2,
                   const int& hef);

// Shear anchor or pair (codes 1002, 1003) on a member in oblique view: the
// box, the base of the breakout on the loaded face (blue, 1.5 c1 to each side
// of the anchors, cut at the right end of the face), the anchors and the shear
// arrow (red), and the dimensions c1, c2, s2 and h. With one anchor the
// caller's s2 becomes 0. hef and alpha are not drawn.
void TEXFIGANCHORV(Report& rp, const int& n, const int& left, const int& upper, const int& c1,
                   const int& right, const int& s1, int& s2, const int& h, const int& hef,
                   const int& alpha);

}  // namespace qov::book
