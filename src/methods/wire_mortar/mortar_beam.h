// The input of dialogs 149 and 126 as the mortar-layer beam routines (602,
// 801) take it, and what differs between the two types.
#pragma once

namespace qov::wire_mortar {

// One beam, its mesh and its load, in the order of the input-data file's
// value record. The names are those of the routines; where 602 and 801 give a
// value another meaning, both are said.
struct MortarBeamInput {
  int IB = 0;       // width b, mm
  int IH = 0;       // height h, mm
  int IBF = 0;      // compression flange width b'f (0: none), mm
  int IHF = 0;      // compression flange thickness h'f (0: none), mm
  int IA = 0;       // a, tension-bar resultant to the near face, mm
  int IAB = 0;      // a', compression-bar resultant to the near face (0: none), mm
  int ICS = 0;      // concrete cube grade (C..)
  int IS0 = 0;      // existing bar grade (235, 300, 335, 400, 500)
  int ISS = 0;      // 602: wire-rope grade code 1..5; 801: mesh bar grade
  float DG = 0;     // 602: strand diameter, mm; 801: mesh bar diameter, mm (7 stands for 6.5)
  int JS = 0;       // 602: strands at the soffit; 801: soffit bar spacing, mm
  int KDP = 0;      // 602: 1 one row, 2 two rows of tension bars; 801: kept as stored
  int KS = 0;       // 602: strands on one side face; 801: side bar spacing, mm
  int MC = 0;       // 602: 1; 801: mortar grade number (30..50)
  int MH = 0;       // 602: side strand spacing, mm; 801: mortar thickness t1, mm
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class of a seismic appraisal: 1 A, 2 B, 3 C
  float AS = 0;     // existing tension bars As, mm2
  float ASB = 0;    // existing compression bars A's, mm2
  float XMK = 0;    // characteristic moment M0k before strengthening, kN*m
  float XM2 = 0;    // second moment, always stored as 0, kN*m
};

// What the dialog routine does differently for each type of the two dialogs.
struct MortarBeamType {
  int code = 0;
  int dialog = 0;              // dialog resource
  const char* data_file = "";  // input-data file in the working folder
  bool wire_rope = false;      // 602: strands and wire-rope grades, rows radio, b'f > b checked
  int seismic_box = 0;         // check box of the seismic design
};

// The row of a code of the two dialogs (801's for any other number).
const MortarBeamType& mortar_beam_type(int code);

}  // namespace qov::wire_mortar
