#include "basis/flexure_increase.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis {

float flexure_increase_percent(float M, float Mu0) { return (M - Mu0) / Mu0 * 100.0f; }

float flexure_increase_cap(float Mu0) { return 1.4f * Mu0; }

// The moments compared, not the printed ratio: a design 0.05 % above the
// cap, printed 40.0 % or 40.1 %, would otherwise pass and its check cap the
// capacity below M.
bool flexure_increase_within_limit(float M, float Mu0) { return !(M > flexure_increase_cap(Mu0)); }

float flexure_increase_advised_cap(float Mu0) { return 1.3f * Mu0; }

std::string write_flexure_increase_advice(Report& rp, const char* lead, const char* lead_tex, const char* name,
                                          float Mu, float Mu0) {
  const float advised = flexure_increase_advised_cap(Mu0);
  if (!(Mu > advised)) return "";
  rp.book({lead_tex, Ffit(Mu0, 7, 2), "=", Ffit(advised, 7, 2),
           R"(kN\bullet m$,\ 规范要求不宜大于$1.3M_{u0}$\\[9pt])"});
  rp.result({" ", lead, ">1,3Mu0=", Ffit(advised, 7, 2), "kN·m,规范要求不宜＞1.3Mu0"});
  return std::string(name) + "=" + Ffit(Mu, 7, 2) + "kN·m不宜＞1.3Mu0=" + Ffit(advised, 7, 2) + "kN·m！";
}

std::string flexure_increase_moment(float v, int w) { return Ffactor(v, w, 2); }

int flexure_increase_decimals(float M, float Mu0) {
  return flexure_increase_within_limit(M, Mu0) || flexure_increase_percent(M, Mu0) >= 40.05f ? 1 : 2;
}

std::string write_flexure_increase(Report& rp, const FlexureIncreaseNames& names, float M, float Mu0) {
  if (!(Mu0 > 0.0f)) {
    // No capacity to raise by a ratio (a section the bars cannot work in).
    const std::string why = "原梁受弯承载力计算值≤0，请检查截面尺寸和配筋！";
    rp.book(R"(原梁受弯承载力计算值$\leq0$，请检查截面尺寸和配筋！\\[9pt])");
    rp.result(" " + why);
    return why;
  }
  const float r = flexure_increase_percent(M, Mu0);
  const bool within = flexure_increase_within_limit(M, Mu0);
  const int d = flexure_increase_decimals(M, Mu0);
  const char* mu_name = names.seismic ? "Mu0E" : "Mu0";
  const char* m_tex = names.seismic ? "M_{u0E}" : "M_{u0}";
  // A slab of almost no capacity of its own gives a rise of 100000% and more,
  // printed in full before it is refused.
  const std::string mu0 = flexure_increase_moment(Mu0, 9);
  rp.result({" 弯矩提高系数：{(M-", mu_name, ")/", mu_name, "}×100%={(", flexure_increase_moment(M, 12), "-", mu0,
             ")/", mu0, "}×100%=", Ffit(r, 7, d), "%"});
  rp.book(R"(弯矩提高系数：\\[9pt])");
  rp.book({R"($\frac{M-)", m_tex, "}{", m_tex, R"(}\times100\%=\frac{)",
           flexure_increase_moment(M, names.seismic ? 9 : 12), "-", mu0, "}{", mu0, R"(}\times100\%=)", Ffit(r, 7, d),
           R"(\%$)"});
  if (within) {
    rp.book(R"($\leq 40\%$\\[9pt])");
    return "";
  }
  rp.book(R"($>40\%$\\[9pt])");
  rp.book(names.unfit_book);
  rp.result({" 弯矩提高系数", Ffit(r, 7, d), names.unfit});
  return "弯矩提高系数" + Ffit(r, 7, d) + names.unfit;
}

}  // namespace qov::basis
