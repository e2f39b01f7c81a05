// Preview figures of dialog 150, drawn into the preview picture that the
// caller has selected with IGrSelect(3, 1003). Lengths in mm; user units 0 to
// 1000 on both axes.
#pragma once

// Anchor group under N and M (code 1005): the member in elevation above,
// pulled by N and turned by M, with one anchor per column, and in plan below
// with one or two rows of anchors. Two to five columns spaced s.
void FIGMSL(const int& s, const int& rows, const int& columns);

// Anchor group under Vx, Vy and T (code 1006) in plan: the member, the loads
// of at least 0.01, the anchors (up to five rows spaced JY and five columns
// spaced JX) and the dimensions (L - 1) JX below and (N - 1) JY at the right.
void FIGMSV(const int& JY, const int& JX, const int& N, const int& L, const float& Vx,
            const float& Vy, const float& T);
