// The input of dialog 111 as the deflection routine of a beam strengthened
// with a wire-rope mesh in polymer mortar (605) takes it.
#pragma once

namespace qov::wire_mortar {

// One simply supported beam, its mesh and its moments, in the order of the
// routines' arguments (the input-data file keeps them in another order).
struct MeshDeflectionInput {
  int IB = 0;       // web width b, mm
  int IH = 0;       // height h, mm
  int IBF = 0;      // compression flange width b'f (0: none), mm
  int IHF = 0;      // compression flange height h'f (0: none), mm
  int IA = 0;       // a, tension-bar resultant to the near face, mm
  int IAB = 0;      // a', compression-bar resultant to the near face (0: none), mm
  int IT = 0;       // polymer mortar thickness t, mm
  int ICS = 0;      // concrete cube grade (C..)
  int IS0 = 0;      // existing bar grade (235, 300, 335, 400, 500)
  int ISS = 0;      // mesh-wire grade code 1..5 (1000 ... 1670 N/mm2)
  int JS = 0;       // mesh wires under the soffit
  int KS = 0;       // spacing s of the side wires, mm
  int MH = 0;       // mesh wires on one side (m)
  int LH0 = 0;      // span l0, mm
  float DG = 0;     // mesh-wire diameter d, mm
  float AS = 0;     // existing tension bars As0, mm2
  float ASB = 0;    // existing compression bars A's0, mm2
  float XM0 = 0;    // M0k acting when the mesh is applied (after unloading), kN*m
  float XMK = 0;    // Mq of the quasi-permanent combination, kN*m
  float ERW = 0;    // mesh-wire modulus Erw, N/mm2
};

}  // namespace qov::wire_mortar
