#include "methods/wire_mortar/asofgss.h"

#include <cmath>

#include "platform/line.h"

namespace qov::wire_mortar {

float ASOFGSS(Report& rp, const float& d) {
  // Rope areas of the table (not pi d^2/4).
  static const float kDiameter[] = {3.0f, 4.5f, 5.0f, 5.5f, 6.0f, 7.0f};
  static const float kArea[] = {5.37f, 12.08f, 14.92f, 18.06f, 21.49f, 29.25f};
  for (int i = 0; i < 6; ++i)
    if (std::fabs(d - kDiameter[i]) <= 0.2f) return kArea[i];
  rp.result({" ERROR ! in ASOFGSS,d=", F(d, 5, 1)});
  return 0.0f;
}

}  // namespace qov::wire_mortar
