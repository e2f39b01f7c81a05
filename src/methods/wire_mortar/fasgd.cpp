#include "methods/wire_mortar/fasgd.h"

#include <cmath>

#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

float FASGD(Report& rp, const float& d) {
  // Strands (areas of the strand, not pi d^2/4), then round wires.
  static const float kDiameter[] = {3.0f, 3.2f, 3.6f, 4.0f, 4.2f, 4.5f, 6.0f, 8.0f, 10.0f};
  static const float kArea[] = {3.94f, 4.71f, 6.16f, 7.45f, 7.79f, 9.62f, 28.27f, 50.27f, 78.54f};
  for (int i = 0; i < 9; ++i)
    if (std::fabs(d - kDiameter[i]) < 0.1f) return kArea[i];
  WEditPutTextPart(" ERROR ! in FASGD\r\n");
  rp.result({" ERROR ! in FASGD,dg=", F(d, 5, 1)});
  return 0.0f;
}

}  // namespace qov::wire_mortar
