// Material values of bonded fibre sheets (GB50367-2013 chapter 10) and of the
// wire rope of prestressed wire-rope meshes (chapter 13).
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Fibre sheet of kind 1 ... 7 (the stored code of the fibre-sheet list) for an
// important (1) or ordinary (0) member: elastic modulus Ef, strain limit
// eps_f, standard strength ffk and design strength ff (N/mm2). importance is
// clamped in place to 0 or 1. Writes the fibre's lines to the book (within
// the caller's tabbing) and the result file; any other kind is reported there
// and sets nothing.
void WRITEFB(Report& rp, const int& kind, int& importance, float& Ef, float& eps_f, float& ffk,
             float& ff);

// Strain-lag factor alpha_f of GB50367-2013 table 10.2.8 by the tension
// reinforcement ratio rho_te: curve 1 the first row, any other the second;
// linear between 0.007 and 0.06, constant outside. Writes nothing.
float CALALFF(const int& curve, const float& rho);

// Design strength fu (N/mm2) of the wire rope of grade code 1 ... 5 (1000,
// 1050, 1100, 1200, 1670; any other code 1000), with its line for closed
// hoops (form 1) or U-hoops (any other form) in the book (within the caller's
// tabbing) and the result file. The first two arguments are not read.
void WRT6034(Report& rp, const int& unused1, const int& unused2, const int& code, float& fu,
             const int& form);

}  // namespace qov::basis
