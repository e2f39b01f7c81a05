// Design values of the fibre plates of GB50367-2013 (table 4.3.4-2).
#pragma once
#include "platform/report.h"

namespace qov::frp {

// Plate kind 1..4 (the stored code of the fibre-plate list) for an important
// member (importance 1) or an ordinary one (any other): modulus Ef, strain
// limit eps_f, standard strength ffu and design strength ff (N/mm2), with
// the plate's line in the book (inside the caller's tabbing) and the result
// file, then the book's modulus line. Another kind is reported and leaves
// the outputs.
void WRITEFP(Report& rp, const int& kind, const int& importance, float& Ef, float& eps_f,
             float& ffu, float& ff);

}  // namespace qov::frp
