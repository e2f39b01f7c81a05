#include "basis/flexure_increase.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis {

float flexure_increase_percent(float M, float Mu0) { return (M - Mu0) / Mu0 * 100.0f; }

// 40 % as the ratio is printed (F7.1): 40.04 % prints 40.0 and passes.
bool flexure_increase_within_limit(float percent) { return !(percent > 40.1f); }

std::string write_flexure_increase(Report& rp, const FlexureIncreaseNames& names, float M, float Mu0) {
  if (!(Mu0 > 0.0f)) {
    // No capacity to raise by a ratio (a section the bars cannot work in).
    const std::string why = "原梁受弯承载力计算值≤0，请检查截面尺寸和配筋！";
    rp.book(R"(原梁受弯承载力计算值$\leq0$，请检查截面尺寸和配筋！\\[9pt])");
    rp.result(" " + why);
    return why;
  }
  const float r = flexure_increase_percent(M, Mu0);
  const char* mu_name = names.seismic ? "Mu0E" : "Mu0";
  const char* m_tex = names.seismic ? "M_{u0E}" : "M_{u0}";
  // A slab of almost no capacity of its own gives a rise of 100000% and more,
  // printed in full before it is refused.
  rp.result({" 弯矩提高系数：{(M-", mu_name, ")/", mu_name, "}×100%={(", Fw(M, 12, 2), "-", Fw(Mu0, 9, 2),
             ")/", Fw(Mu0, 9, 2), "}×100%=", Ffit(r, 7, 1), "%"});
  rp.book(R"(弯矩提高系数：\\[9pt])");
  rp.book({R"($\frac{M-)", m_tex, "}{", m_tex, R"(}\times100\%=\frac{)", Fw(M, names.seismic ? 9 : 12, 2), "-",
           Fw(Mu0, 9, 2), "}{", Fw(Mu0, 9, 2), R"(}\times100\%=)", Ffit(r, 7, 1), R"(\%$)"});
  if (flexure_increase_within_limit(r)) {
    rp.book(R"($\leq 40\%$\\[9pt])");
    return "";
  }
  rp.book(R"($>40\%$\\[9pt])");
  rp.book(names.unfit_book);
  rp.result({" 弯矩提高系数", Ffit(r, 7, 1), names.unfit});
  return "弯矩提高系数" + Ffit(r, 7, 1) + names.unfit;
}

}  // namespace qov::basis
