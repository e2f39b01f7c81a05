// Transformed (net) section of a rectangular or T beam for prestressing and
// stiffness checks: the bars counted as concrete through the modular ratio
// alpha_E = Es/Ec, the section split into four blocks (web, overhanging
// flange, As, A's).
#pragma once
#include "platform/report.h"

namespace qov::basis {

// as, a's: faces to the bar centroids; b, h: web width and height; b'f, h'f:
// flange width (0 or b for a rectangle) and thickness; t: top face down to
// the top of the flange block (all mm). Returns An (m2), In (m4) about the
// net centroid and yn (mm) above the bottom face; writes every step to the
// book and a summary to the result file.
void CALI0(Report& rp, const int& as, const int& as_p, const int& b, const int& h, const int& bf_p,
           const int& hf_p, const int& t, const float& alpha_E, const float& As,
           const float& As_p, float& An, float& In, float& yn);

}  // namespace qov::basis
