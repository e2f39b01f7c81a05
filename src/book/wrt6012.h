// Material line of a wire-rope mesh strengthening, in the calculation book
// and the result file.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Design strength f_yw of a wire rope (MPa) by its kind: 1 1000, 2 1050,
// 3 1100, 4 1200, 5 1670, any other 1000.
float wire_rope_strength(int rope);

// Sets fyw from the rope kind and writes the material line by mode to the
// book (a tabbing line) and to the result file:
//   0 concrete, bars and rope strength
//   1 rope strength, h_r1 and E_rw (result file: single row of bars)
//   2 as 1 (result file: double row of bars)
//   3 rope strength only
//   other: nothing is written
void WRT6012(Report& rp, int mode, int hr1, int grade, int fy, int rope, float& fyw, float Erw);

}  // namespace qov::book
