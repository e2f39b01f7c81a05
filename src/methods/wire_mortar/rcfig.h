// Preview of type 804: the existing rectangle inside the circular section it
// is wrapped into.
#pragma once

namespace qov::wire_mortar {

// b, h, cover c and mortar thickness t_m in mm. The circle through the
// rectangle b x (h - 2c) has the radius r0 = 0.5 sqrt(b^2 + (h - 2c)^2); the
// new section the radius r0 + t_m; the label gives D = 2 r0. Scale 1, or
// 400/(h + 100) above h = 400, at most 700/(D + 100) for the new section's
// diameter D. Draws into the picture selected before.
void RCFIG(const int& IB, const int& IH, const int& IC, const int& IT);

}  // namespace qov::wire_mortar
