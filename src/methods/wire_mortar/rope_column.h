// The input of dialog 136 as the routines of a column wrapped with
// prestressed high-strength wire ropes (1105) take it.
#pragma once

namespace qov::wire_mortar {

// One axially loaded column, its stirrups and its rope wrapping, in the
// order of the calculation's arguments (the input-data file keeps IA first).
struct RopeColumnInput {
  int IA = 0;     // cover a of the longitudinal bars, mm
  int IB = 0;     // width b (0: circular column of diameter h), mm
  int IH = 0;     // height h, or the diameter D of a circular column, mm
  int ICS = 0;    // concrete cube grade (C..)
  int ISS = 0;    // existing stirrup grade (235, 300, 335, 400, 500)
  int JSS = 0;    // existing longitudinal bar grade
  int IGS = 0;    // rope characteristic strength frk 1560, 1650 or 1770, N/mm2
  int IDG = 0;    // stirrup diameter, mm (7 stands for 6.5)
  int JS = 0;     // stirrup spacing s, mm
  int ISR = 0;    // spacing sr of the rope turns, mm
  int NB = 0;     // stirrup legs on the b side (circular: each way)
  int NH = 0;     // stirrup legs on the h side
  int LH0 = 0;    // effective length l0, mm
  float AS = 0;   // existing longitudinal bars A's, mm2
  float DG = 0;   // rope diameter 3.0, 4.5, 5.0, 5.5, 6.0 or 7.0 mm
};

}  // namespace qov::wire_mortar
