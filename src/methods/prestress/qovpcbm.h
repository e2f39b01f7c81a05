// Design of an unbonded prestressed sagging tie under a beam for flexure
// (calculation type 301): the existing capacity (GB50010-2010 6.2.10-6.2.14),
// the tendon area for the design moment (GB50367-2013 7.2.3), the strands or
// threaded bars chosen for it, and the check of the tie stress.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Strand layout for a needed area Ap (mm2): n strands of diameter d (mm)
// with the area Ap_sel (mm2); err 1 when even 16 strands of 21.6 mm are too
// small (n, d and Ap_sel are then left).
void RFINDNPSD(Report& rp, const float& Ap, int& n, float& d, float& Ap_sel, int& err);

// Writes the result file and the book, puts the summary into the status
// line and closes both files. MGH and XM0 are not used; the end anchorage of
// the layouts with struts is at the beam top (m_p = h).
void QOVPCBM(Report& rp, const int& CODE, const std::string& NAME, const SaggingTieBeam& in);

}  // namespace qov::prestress
