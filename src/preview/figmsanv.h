// Preview figure of dialog 154 (code 1004), drawn into the preview picture
// that the caller has selected with IGrSelect(3, 1003); user units 0 to 1000
// on both axes.
#pragma once

// One anchor set into a member cut off below and at both sides, with the
// arrows of the tension N and the shear V. Takes no values.
void FIGMSANV();
