#include "basis/crack_width.h"

namespace qov::basis {

float clamp_strain_factor(Report& rp, float psi, const StrainFactorLines& lines) {
  const char* book = nullptr;
  const char* result = nullptr;
  if (psi < 0.2f) {
    psi = 0.2f;
    book = lines.below_book, result = lines.below_result;
  } else if (psi > 1.0f) {
    psi = 1.0f;
    book = lines.above_book, result = lines.above_result;
  }
  if (book) rp.book(book);
  if (result) rp.result(result);
  return psi;
}

float clamp_effective_ratio(Report& rp, float rte, const EffectiveRatioLines& lines) {
  if (!(rte < 0.01f)) return rte;
  rp.book(lines.book);
  rp.result(lines.result);
  return 0.01f;
}

}  // namespace qov::basis
