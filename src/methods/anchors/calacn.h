// Projected area Ac,N of the concrete cone of a tension anchor, pair or group
// of four (GB50367-2013 16.3.4, 16.3.5) for an anchor group near the left and
// the lower edge of a member; the right and upper edges lie farther than
// 1.5 hef and never cut the area.
#pragma once
#include "platform/report.h"

namespace qov::anchors {

struct ConeGroup {
  int c1 = 0;     // distance to the left edge, mm
  int right = 0;  // distance to the right edge, mm (greater than 1.5 hef)
  int c2 = 0;     // distance to the lower edge, mm
  int upper = 0;  // distance to the upper edge, mm (greater than 1.5 hef)
  int s1 = 0;     // horizontal spacing, mm (two and four anchors)
  int s2 = 0;     // vertical spacing, mm (four anchors)
  int hef = 0;    // effective embedment depth, mm
  int n = 0;      // number of anchors: 1, 2 or 4
};

// Stores Ac,N (mm2) and writes the steps to the book and the result file.
// An edge is near when its distance is at most the integer limit
// hef + hef/2, a spacing close when it is at most 3 hef. Any count other than
// 1, 2 and 4 writes the common lines only and leaves AcN as it was.
void CALACN(Report& rp, const ConeGroup& g, float& AcN);

}  // namespace qov::anchors
