// Preview figures of the anchor dialogs (139, 151), drawn into the preview
// picture that the caller has selected with IGrSelect(3, 1003). Lengths in
// mm; user units 0 to 1000 on both axes.
#pragma once

// Tension anchor group in plan (code 1001): the member, the projected area of
// the concrete cone of each anchor or of the group (an edge at least
// hef + hef/2 away does not cut it; spacings above 3 hef split it), the
// anchors, and the chains of edge distances and spacings. n is 1, 2 or 4;
// left and lower are labelled c1 and c2.
void FIGANCHOR1(const int& n, const int& left, const int& upper, const int& lower,
                const int& right, const int& s1, const int& s2, const int& hef);

// Shear anchor or pair (codes 1002, 1003) on a member in oblique view, the
// whole of it within x 130-810 and y 200-820 whatever its sizes: the front
// face towards the loaded edge (left + s2 + right long, h thick, the depth
// c1 + upper behind it), the base of the concrete breakout (1.5 c1 to each
// side of the anchors and 1.5 c1 deep, cut by the ends and the underside of
// the member; past the right end it goes on along the side face), the
// anchors, the shear arrow and the dimensions h, c2, s2 and c1 outside the
// member. With one anchor the caller's s2 becomes 0. s1, hef and alpha are
// not drawn.
void FIGANCHORV(const int& n, const int& left, const int& upper, const int& c1,
                const int& right, const int& s1, int& s2, const int& h, const int& hef,
                const int& alpha);
