#include "basis/crack_width.h"

namespace qov::basis {

float clamp_strain_factor(Report& rp, float psi) {
  if (psi < 0.2f) {
    psi = 0.2f;
    rp.book(R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
    rp.result(" ψ<0.2, 取 ψ=0.2");
  } else if (psi > 1.0f) {
    psi = 1.0f;
    rp.book(R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])");
    rp.result(" ψ>1.0, 取 ψ=1.0");
  }
  return psi;
}

}  // namespace qov::basis
