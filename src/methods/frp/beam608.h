// The input of the flexural check of a beam with one bonded fibre sheet on
// its soffit by GB50608-2020 (code 502, dialog 161).
#pragma once

namespace qov::frp {

// One beam, its sheet and the moment at bonding, the names those of the
// routines.
struct Beam608Input {
  int IB = 0;     // web width b, mm
  int IH = 0;     // height h, mm
  int IBF = 0;    // flange width b'f (0: rectangle), mm
  int IHF = 0;    // flange thickness h'f, mm
  int IA = 0;     // a, tension-bar centroid to the tension face, mm
  int IAB = 0;    // a', compression-bar centroid to the compression face, mm
  int ICS = 0;    // concrete cube grade (C..)
  int IS0 = 0;    // bar grade 235..500
  int ISS = 0;    // fibre-sheet product 1..8
  int IHJ = 0;    // environment 1 indoor, 2 outdoor, 3 marine or aggressive
  int KDZ = 0;    // 1: seismic design
  int LABC = 0;   // building class 1 A, 2 B, 3 C
  int KNE = 0;    // 1: negative moment at a T-beam end (the flange in tension)
  int JBF = 0;    // sheet width Bf, mm
  int LF = 0;     // extension length Ld of the sheet, mm
  float AS = 0;   // tension bars As, mm2
  float ASB = 0;  // compression bars A's, mm2
  float XMK = 0;  // moment acting when the sheet is bonded Mi, kN*m
  float TF = 0;   // sheet thickness tf, mm
};

}  // namespace qov::frp
