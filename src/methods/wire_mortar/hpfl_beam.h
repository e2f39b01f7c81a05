// The input of the HPFL beam dialogs of the group as their routines take it:
// 113 (crack width, 808) and 114 (deflection, 809).
#pragma once

namespace qov::wire_mortar {

// Dialog 113, in the order of the input-data file's value record.
struct CrackWidthInput {
  int IB = 0;     // beam width b, mm
  int IH = 0;     // beam height h, mm
  int IA = 0;     // a, tension-bar resultant to the near face, mm
  int IC = 0;     // cover c_s of the strengthening bars at the soffit, mm
  int IT = 0;     // mortar layer thickness t, mm
  int ICS = 0;    // mortar grade number (30..50), taken as a concrete grade for f_tk
  int IH1 = 0;    // diameter of the first kind of existing bottom bars, mm
  int IH2 = 0;    // diameter of the second kind, mm
  int IDG = 0;    // strengthening bar diameter d, mm (7 stands for 6.5)
  int IB1 = 0;    // bars of the first kind
  int IB2 = 0;    // bars of the second kind
  int IBD = 0;    // strengthening bars at the soffit
  int IBF = 0;    // strengthening bars on the sides
  int KZY = 0;    // 1: member under repeated loads (psi = 1)
  float ES = 0;   // modulus E_s of the existing bars, N/mm2
  float EM = 0;   // modulus E_sm of the strengthening bars, N/mm2
  float XM2 = 0;  // quasi-permanent moment M_q after strengthening, kN*m
};

// Dialog 114, in the order of the input-data file's value record.
struct DeflectionInput {
  int IB = 0;     // beam width b, mm
  int IH = 0;     // beam height h, mm
  int IA = 0;     // a, tension-bar resultant to the near face, mm
  int IAB = 0;    // a', compression-bar resultant to the near face (0: none), mm
  int IT = 0;     // mortar layer thickness t, mm
  int ICS = 0;    // concrete grade (C..)
  int ISS = 0;    // existing bar grade
  int JSS = 0;    // strengthening bar grade
  int MC = 0;     // mortar grade number (printed only)
  int IDG = 0;    // strengthening bar diameter d, mm (7 stands for 6.5)
  int LH0 = 0;    // span l0 of the simply supported beam, mm
  int IBD = 0;    // strengthening bars at the soffit
  int IBF = 0;    // strengthening bars on the sides
  float AS = 0;   // A_s of the existing tension bars, mm2
  float ASB = 0;  // A's of the existing compression bars, mm2
  float XM1 = 0;  // quasi-permanent moment M0q before strengthening, kN*m
  float XM2 = 0;  // quasi-permanent moment Mq after strengthening, kN*m
};

}  // namespace qov::wire_mortar
