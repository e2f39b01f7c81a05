#include "methods/wire_mortar/axial_lines.h"

#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

float utilisation_factor(Report& rp, float beta, bool result_lines) {
  if (beta <= 0.2f) {
    rp.book(R"(因$\beta\leq0.2$,\ 加固层材料强度利用系数$\mu=1$\\[9pt])");
    if (result_lines) rp.result(" 因β≤0.2, 加固层材料强度利用系数μ=1");
    return 1.0f;
  }
  if (beta < 0.7f) {
    const float mu = 2.0f * (0.7f - beta);
    rp.book({R"(因$0.2<\beta<0.7$,\ 加固层材料强度利用系数$\mu=2(0.7-\beta)=)", F(mu, 5, 3),
             R"($\\[9pt])"});
    if (result_lines) rp.result({" 因0.2<β<0.7, 加固层材料强度利用系数μ=2(0.7-β)=", F(mu, 5, 3)});
    return mu;
  }
  rp.book(R"(因$\beta\geq0.7$,\ 加固层材料强度利用系数$\mu=0$\\[9pt])");
  if (result_lines) rp.result(" 因β≥0.7, 加固层材料强度利用系数μ=0");
  return 0.0f;
}

float confinement_factor(int IC0) {
  if (IC0 <= 50) return 2.0f;
  if (IC0 < 80) return 2.0f - 0.3f * static_cast<float>(IC0 - 50) / 30.0f;
  return 1.7f;
}

}  // namespace qov::wire_mortar
