// Short-term stiffness Bs of an existing rectangular or flanged beam under the
// quasi-permanent moment (GB50010-2010 7.1.2 and 7.2.3). Records go through the report.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// b web width, h depth, a_s tension bars to the tension face (mm); concrete
// grade; As, A's (mm2); bf, hf tension flange and b'f, h'f compression flange
// (mm, width 0 when there is none); Es (N/mm2); the twelfth argument is not
// read; Mq (kN*m), the moment the beam carries, which the result file names
// `moment` (an existing beam before strengthening carries its M0k). Out:
// rho = As/(b h0), rho' = A's/(b h0) and Bs (N*mm2). The book names the
// moment `book_moment` (TeX) and states h0, rho', E_c and alpha_E = Es/Ec
// before the formulas substitute them.
// A width b <= 0 or As <= 0 is reported in both files and the status line
// and gives rho = rho' = Bs = 0.
// The lines of a section whose compression flange adds nothing, gamma'f = 0
// (GB50010-2010 7.2.3): a rectangle, or with a tension flange `inverted_t`
// (an inverted T, the flange on the tension side only).
void no_compression_flange_lines(Report& rp, bool inverted_t);

void DEFLE(Report& rp, const int& b, const int& h, const int& a_s, const int& grade,
           const float& As, const float& As_p, const float& bf, const float& hf, const float& bf_p,
           const float& hf_p, const float& Es, const float& unused, const float& Mq, float& rho,
           float& rho_p, float& Bs, const char* moment = "Mq", const char* book_moment = "M_q");

}  // namespace qov::basis
