// The input of a beam strengthened in flexure on its tension face (bonded
// fibre sheets 501, a prestressed fibre plate 518, a hollow-core slab with
// sheets 520, a wire-rope mesh in polymer mortar 601), and what differs
// between the types of dialog 104.
#pragma once
#include "platform/report.h"
#include "preview/qovfig.h"

namespace qov::frp {

// One beam and its load, the names those of the routines.
struct BeamFlexureInput {
  int IA = 0;      // a, tension-bar centroid to the soffit, mm
  int IAB = 0;     // a', compression-bar centroid to the top, mm
  int IB = 0;      // web width b, mm (520: found, the web of the equivalent I-section)
  int IH = 0;      // height h, mm
  int IBF = 0;     // compression-flange width b'f (0: rectangle; 520: slab width), mm
  int IHF = 0;     // compression-flange thickness h'f, mm (520: found)
  int IH1 = 0;     // 520: concrete above the holes h1; 601: mesh height on the sides hr1, mm
  int IH2 = 0;     // 520: concrete below the holes h2, mm
  int NK = 0;      // 520: number of holes
  int ICS = 0;     // concrete cube grade (C..)
  int IS0 = 0;     // bar grade 235..500
  int ISS = 0;     // sheet kind 1..7 (501, 520), plate kind 1..4 (518), rope code 1..5 (601)
  int KZY = 0;     // 1: important member
  int KDP = 0;     // tension bars in 1 or 2 rows
  int KDZ = 0;     // 1: seismic design
  int LABC = 0;    // building class 1 A, 2 B, 3 C
  int NF = 0;      // number of sheet layers
  float AS = 0;    // tension bars As0, mm2
  float ASB = 0;   // compression bars A's0, mm2
  float XMK = 0;   // moment acting at strengthening M0k, kN*m
  float XM2 = 0;   // design moment M, kN*m
  float ERW = 0;   // 601: wire-rope modulus Erw, N/mm2
  float TF = 0;    // single-layer sheet thickness tf, mm
};

// What the dialog routine does differently for each type of dialog 104.
struct BeamFlexureType {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool sheets = true;          // fibre sheets in layers (501); else a plate (518)
  int min_concrete = 15;       // lowest concrete grade accepted
  int default_concrete = 6;    // item of the concrete list when there is no file
  SoffitWork preview{SoffitWork::Layer};  // what the preview draws at the soffit and top
};

// Seismic design of the flexure designs: dividing the capacity by gamma_Ra is
// the same as multiplying the moment by it. Writes the book line, which takes
// M = gamma_Ra M for the formulas below ("以下取M=γRaM=..."), and returns
// gamma_Ra*M (kN*m).
float seismic_moment(Report& rp, float gamma_Ra, float M);

// The row of a code of dialog 104: 501 or 518 (501's for any other number).
const BeamFlexureType& beam_flexure_type(int code);

}  // namespace qov::frp
