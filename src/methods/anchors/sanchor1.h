// Type 1001: design tensile capacity of a post-installed anchor, a pair or a
// group of four near the left and the lower edge of a concrete member
// (GB50367-2013 16.2.2, 16.3.2 to 16.3.5): the smaller of the concrete cone
// Nct and the anchor steel Nat.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::anchors {

struct Input1001 {
  std::string name;   // member name, 20 columns
  int h = 0;          // member thickness, mm
  int e0 = 0;         // eccentricity of the tension on the group, mm
  int c1 = 0;         // distance to the left edge, mm
  int c2 = 0;         // distance to the lower edge, mm
  int s1 = 0;         // horizontal spacing, mm (2 and 4 anchors)
  int s2 = 0;         // vertical spacing, mm (4 anchors)
  int concrete = 0;   // cube grade 20 ... 80, also fcu,k in N/mm2
  int product = 0;    // anchor product 1 ... 5
  std::string size;   // " M6" ... "M32"
  int hef = 0;        // effective embedment depth, mm
  int n = 0;          // number of anchors 1, 2, 4
  int seismic = 0;    // 5 non-seismic, 6, 7, 8 the intensity
  float As = 0;       // stressed section of one anchor, mm2
  float grade = 0;    // steel performance grade 4.8 ... 8.8
};

// Writes the result file, the book and the status line, and closes both files.
void SANCHOR1(Report& rp, const Input1001& in);

}  // namespace qov::anchors
