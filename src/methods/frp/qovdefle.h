// Mid-span deflection of a simply supported beam before and after a fibre
// sheet is bonded to its tension face (code 504).
#pragma once
#include <string>

#include "methods/frp/beam_service.h"
#include "platform/report.h"

namespace qov::frp {

// What DEFLEXW finds of the existing beam: reinforcement ratios rho = As/(b
// h0) and rho' = A's/(b h0), the modular ratio alpha_E = Es/Ec, the flange
// ratio gamma'_f and the short-term stiffness Bs (N*mm2).
struct BeamStiffness {
  float rho = 0, rhop = 0, aE = 0, gf = 0, Bs = 0;
};

// Short-term stiffness of the existing beam under Mq1 (GB50010-2010 7.2.3):
// psi from rho_te (at least 0.01) and sigma_sq, gamma'_f of the compression
// flange. Lengths in mm, areas in mm2, Es in N/mm2, Mq1 in kN*m.
BeamStiffness DEFLEXW(Report& rp, int b, int h, int a, int fcu, float As, float Asp, int bf, float hf,
                      int bfc, float hfc, float Es, float Mq1);

// Deflection f1 of the existing beam under Mq1 and the additional
// deflection f2 of the strengthened beam under Mq2 - Mq1 (the sheet as an
// equivalent steel area Ef/Es Af), with the long-term factor theta
// (GB50010-2010 7.2.2, 7.2.5), and their sum. Writes the result file, the
// book and the status line; closes the report. The input's IC is a, IA the
// span l0, DEQ As and AS A's (dialog 163).
void QOVDEFLE(Report& rp, const std::string& NAME, const BeamServiceInput& in);

}  // namespace qov::frp
