// The input of the shear check of a shear wall thickened on its faces by new
// concrete with new horizontal bars (type 118, dialog 152). Fields in the
// order of the input-data file's names lines, named as the routines name
// them.
#pragma once

namespace qov::enlargement {

struct ShearWallInput {
  int IA = 0;       // a = a', end bars' centroid to the near edge, mm
  int IB = 0;       // web thickness bw, mm
  int IH = 0;       // wall length hw, mm
  int IBF = 0;      // compression flange width b'f, mm (0: none)
  int IHF = 0;      // compression flange thickness h'f, mm
  int IBB = 0;      // tension flange width bf, mm (0: none)
  int IBT = 0;      // added thickness t (b1 in the book), mm; the pool's IT
  int IHB = 0;      // tension flange thickness hf, mm
  int IC0 = 0;      // existing concrete cube grade (C20..C80)
  int ICS = 0;      // new concrete cube grade (C20..C80)
  int ISS = 0;      // grade of the existing horizontal bars (235..500)
  int JSS = 0;      // grade of the new horizontal bars
  int IDG = 0;      // diameter of the existing horizontal bars, mm (7 stands for 6.5)
  int IDG1 = 0;     // diameter of the new horizontal bars, mm (7 stands for 6.5)
  int JS = 0;       // vertical spacing of the existing horizontal bars, mm
  int JS1 = 0;      // vertical spacing of the new horizontal bars, mm
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class: 1 A, 2 B, 3 C
  int MZS = 0;      // existing horizontal bars per layer
  int MZ1 = 0;      // new horizontal bars per layer (1 or 2)
  float SCV = 0;    // shear amplification factor (raised to 1 when below)
  float ZL = 0;     // axial force N, kN (negative: tension)
  float V = 0;      // shear force V, kN; the pool's VW
  float M = 0;      // bending moment M, kN*m; the pool's XM2
};

}  // namespace qov::enlargement
