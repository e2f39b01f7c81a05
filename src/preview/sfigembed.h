// Preview figure of dialog 140 (code 1007), drawn into the preview picture
// that the caller has selected with IGrSelect(3, 1003); user units 0 to 1000
// on both axes.
#pragma once

// The concrete near a member edge with two post-installed bars (crosses) at
// the cover c from the left side and the edge distance s2 above the bottom,
// s1 apart, with the dimensions c, s1 and s2 (mm). The rectangle is at least
// 200 mm high (s2 taken as at least 100 for it).
void SFIGEMBED(const int& c, const int& s1, const int& s2);
