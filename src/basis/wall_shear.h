// Rules of the shear capacity of a reinforced-concrete wall that its
// calculations share. Forces in N, lengths in mm, stresses in N/mm2.
#pragma once

namespace qov::basis {

// The largest axial compression a wall's shear capacity counts, JGJ3-2010
// 7.2.10 and GB50010-2010 6.3.21 / 11.7.4: N above 0.2 f_c b_w h_w is taken
// as 0.2 f_c b_w h_w. `fcb` is f_c b_w, or the sum of f_c b over the layers
// of a thickened wall; hw the wall's length.
inline float wall_axial_cap(float fcb, float hw) { return 0.2f * fcb * hw; }

}  // namespace qov::basis
