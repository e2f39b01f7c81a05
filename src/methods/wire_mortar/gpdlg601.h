// Dialog routine of dialog 120 (code 601: a beam strengthened in flexure by
// a pre-tensioned wire-rope mesh in a mortar layer, design).
#pragma once
#include <string>

namespace qov::wire_mortar {

// The input of dialog 120, in the order of the input-data file's value record.
struct MeshBeamInput {
  int IB = 0;       // width b, mm
  int IH = 0;       // height h, mm
  int IBF = 0;      // compression flange width b'f (0: none), mm
  int IHF = 0;      // compression flange thickness h'f (0: none), mm
  int IA = 0;       // a, tension-bar resultant to the near face, mm
  int IAB = 0;      // a', compression-bar resultant to the near face (0: none), mm
  int ICS = 0;      // concrete cube grade (C..)
  int IS0 = 0;      // existing bar grade (235, 300, 335, 400, 500)
  int ISS = 0;      // wire-rope grade code 1..5 (1000 ... 1670 N/mm2)
  int IH1 = 0;      // height hr1 of the side mesh, mm
  int KDP = 0;      // 1 one row, 2 two rows of tension bars
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class of a seismic appraisal: 1 A, 2 B, 3 C
  float AS = 0;     // existing tension bars As, mm2
  float ASB = 0;    // existing compression bars A's, mm2
  float XMK = 0;    // characteristic moment M0k before strengthening, kN*m
  float Afe = 0;    // design moment M, kN*m
  float ERW = 0;    // wire-rope modulus Erw, N/mm2
};

// MODE 1 fills dialog 120 from "qovbm601.TXT" (the defaults when it is
// missing or empty; a message box and the defaults when a value cannot be
// read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the file and draws the preview again. Any other MODE does nothing.
void GPDLG601(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, MeshBeamInput& in, int& NERR);

}  // namespace qov::wire_mortar
