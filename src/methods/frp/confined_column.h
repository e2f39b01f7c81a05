// The input of the axial column confined by wrapping it with fibre sheet
// (507 by GB50367-2013 10.4, dialog 122).
#pragma once

namespace qov::frp {

// The names those of the input pool; lengths mm, areas mm2.
struct ConfinedColumnInput {
  int IB = 0;      // width b; 0: a circular column of diameter h
  int IH = 0;      // height h, the diameter D of a circle
  int IRS = 0;     // corner radius r of a rectangle
  int IC0 = 0;     // concrete cube grade
  int ISS = 0;     // longitudinal bar grade 235..500
  int IEF = 0;     // modulus Ef of the fibre sheet, N/mm2
  int LH0 = 0;     // effective length l0
  int NH = 0;      // fibre layers nf
  float ASB = 0;   // area A's0 of the existing longitudinal bars
  float EPSF = 0;  // effective strain: 0.0045 ordinary, 0.0035 important member
  float TF = 0;    // thickness tf of one layer
};

}  // namespace qov::frp
