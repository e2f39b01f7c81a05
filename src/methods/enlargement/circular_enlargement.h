// The input of the routines of dialog 159: an existing circular column under
// eccentric compression enlarged by a concentric ring of new concrete with
// new longitudinal bars (type 120). Fields in the order of the input-data
// file's value records, named as the routines name them.
#pragma once

namespace qov::enlargement {

// Dialog 159: the existing circle D1 with its bars, the enlarged circle D2,
// the grades, the target minimum ratio of the ring and the load.
struct CircularEnlargementInput {
  int IA = 0;         // a1, existing bar centres to the existing face, mm
  int IAS = 0;        // a, new bar centres to the new face, mm
  int ID1 = 0;        // existing diameter D1, mm
  int ID2 = 0;        // diameter after enlargement D2, mm
  int IC0 = 0;        // existing concrete cube grade (C9..C80)
  int ICS = 0;        // new concrete cube grade (C20..C80)
  int ISS = 0;        // existing bar grade (235, 300, 335, 400, 500)
  int JSS = 0;        // new bar grade (235, 300, 335, 400, 500)
  int KDZ = 0;        // 1: seismic design
  int LH0 = 0;        // calculation length lc, mm
  float PJLMIN = 0;   // target minimum reinforcement ratio of the ring, per cent
  float AS = 0;       // existing longitudinal bars As, mm2
  float XM1 = 0;      // smaller end moment Mn (M1), kN*m, signed
  float XM2 = 0;      // larger end moment Mm (M2), kN*m
  float ZL = 0;       // axial compression N, kN
};

}  // namespace qov::enlargement
