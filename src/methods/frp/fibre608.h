// Fibre-material data of GB50608-2020 for bonded sheets.
#pragma once
#include "platform/report.h"

namespace qov::frp {

// Fibre product 1..8 (the stored code of the fibre-sheet product list):
// modulus Ef, limit strain and standard strength ffk (N/mm2), with its line
// in the book (inside the caller's tabbing) and the result file, then the
// book's modulus line. Another kind is reported and leaves the outputs.
void WRITE608F(Report& rp, const int& kind, float& Ef, float& eps, float& ffk);

// Environment factor gamma_e of GB50608-2020 by fibre product 1..8 and
// environment 1 indoor, 2 outdoor, 3 marine or aggressive; 1.0 outside.
float GETGAME(const int& kind, const int& environment);

}  // namespace qov::frp
