// Fibre-material data of GB50608-2020 for bonded sheets.
#pragma once
#include "platform/report.h"

namespace qov::frp {

// Fibre-sheet product of GB50608-2020: designation ("CFS2500"), the name the
// bonded-sheet lines set before it ("高强型碳纤维布"), the name the column-wrap
// lines set before it ("碳纤维布高强型:"), standard strength ffk and modulus
// Ef (N/mm2), limit strain.
struct FibreProduct {
  const char* designation;
  const char* name;
  const char* wrap_name;
  float ffk, Ef, eps;
};

// Product 1..8 (the stored code of the fibre-sheet product lists); nullptr
// for another code.
const FibreProduct* fibre_product(int kind);

// Fibre product 1..8 (the stored code of the fibre-sheet product list):
// modulus Ef, limit strain and standard strength ffk (N/mm2), with its line
// in the book (inside the caller's tabbing) and the result file, then the
// book's modulus line. Another kind is reported and leaves the outputs.
void WRITE608F(Report& rp, const int& kind, float& Ef, float& eps, float& ffk);

// Environment factor gamma_e of GB50608-2020 by fibre product 1..8 and
// environment 1 indoor, 2 outdoor, 3 marine or aggressive; 1.0 outside.
float GETGAME(const int& kind, const int& environment);

}  // namespace qov::frp
