// Forces in the anchors of a group under a rigid plate (GB50367-2013
// appendix F): the share of the most loaded anchor by the elastic
// distribution over the group. Values only; the callers write the records.
#pragma once
#include <vector>

namespace qov::basis {

// Ordinates (mm) of the anchors of a rectangular group from its centroid,
// along the lever of the moment: `lines` lines of anchors at `spacing`
// (mm) across the lever, each line `per_line` anchors that share its
// ordinate; largest first (the first is the most loaded anchor's, the last
// the anchor the plate turns about). Halves of the spacing are kept. None
// for fewer than one line or anchor.
std::vector<float> group_ordinates(int lines, int per_line, int spacing);

// The anchors' tensions under a tension N at the group's centroid and a
// moment M about it, the plate rigid (GB50367-2013 F.1.2). Units: N any force
// unit, M that unit times mm, the ordinates y (from group_ordinates) mm.
//   Every anchor in tension, N/n - M y_1/Σy_i^2 >= 0 (F.1.2-1):
//     N_h = N/n + M y_1/Σy_i^2;
//   else the plate turns about the last anchor (F.1.2-2), l the distance from
//   the centroid to it, y'_i the ordinates from it:
//     N_h = (M + N l) y'_1/Σ(y'_i)^2.
// The same distribution gives a pair's shear under the torsion V e_v of a
// shear off its centre (F.2): N_h = V/2 + V e_v (s/2)/(2 (s/2)^2) =
// (1/2 + e_v/s) V. A group whose ordinates are all nought (one anchor, or
// one line) has no lever: each anchor takes N/n and the moment is not shared
// (sum_y2 = 0). Worked in single precision, left to right, as the records
// print it.
struct PlateTension {
  bool all_in_tension = true;  // F.1.2-1 holds (else F.1.2-2)
  float least = 0;             // N/n - M y_1/Σy_i^2, the tension F.1.2-1 gives the far anchor
  float sum_y2 = 0;            // Σy_i^2 about the centroid, mm2
  float lever = 0;             // l, centroid to the last anchor, mm (F.1.2-2)
  float y1_last = 0;           // y'_1, last anchor to the most loaded, mm (F.1.2-2)
  float sum_y2_last = 0;       // Σ(y'_i)^2 about the last anchor, mm2 (F.1.2-2)
  float Nh = 0;                // tension of the most loaded anchor
};
PlateTension plate_tension(const std::vector<float>& y, float N, float M);

// The share of a force on the plate that its most loaded anchor takes when
// the force acts at e (mm) off the centroid along the ordinates y: N_h/N of
// plate_tension at N = 1, M = e (1/n + e y_1/Σy_i^2 where every anchor is in
// tension; a group without a lever, 1/n). 0 for no anchors.
float most_loaded_share(const std::vector<float>& y, float e);

}  // namespace qov::basis
