#include "basis/shear_limit_lines.h"

#include "basis/column_stirrups.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis::lines {

void write_appraisal_column_limit(Report& rp, float lambda, float k, float fc, float b, float h0,
                                  float gamma, float V, const LimitSection& book) {
  // The branch taken: the shear span against 2 (k is 0.20 or 0.15).
  const bool slender = k > 0.175f;
  const std::string lt = Ffit(lambda, 6, 3);
  if (slender) {
    rp.result({" λ=Hn/(2h0)=", lt, "＞2, 截面限制系数取0.2"});
    rp.book({R"($\lambda=)", lt, R"(>2$,\ 截面限制系数取0.2\\[9pt])"});
  } else {
    rp.result({" λ=Hn/(2h0)=", lt, "≤2, 短柱截面限制系数取0.15"});
    rp.book({R"($\lambda=)", lt, R"(\leq2$,\ 短柱截面限制系数取0.15\\[9pt])"});
  }
  rp.result({slender ? " [Vy]=0.2Fc×b×h0/γRa=0.2×" : " [Vy]=0.15Fc×b×h0/γRa=0.15×", Fw(fc, 4, 1), "×",
             Fw(b, 5, 0), "×", Fw(h0, 5, 0), "/", Fw(gamma, 7, 4), "=", Fw(V, 12, 1), "N"});
  rp.book({slender ? book.lead_020 : book.lead_015, Fw(fc, 4, 1), R"(\times)", book.b, R"(\times)", book.h0, "/", Fw(gamma, 6, 4), "=",
           Ffit(V / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
  rp.status(" 截面限制条件! [Vy]=" + Ffit(V / 1000.0f, 6, 1) + " kN");
}

float hold_to_beam_stirrup_spacing(Report& rp, float s, int h, float V, float ft, float b, float h0,
                                   const HoopSymbols& sym) {
  const float Vc = 0.7f * ft * b * h0;  // N
  const bool above = V > Vc;
  const int smax = beam_stirrup_spacing_limit(static_cast<float>(h), above);
  if (!(s > static_cast<float>(smax))) return s;
  const float held = static_cast<float>(smax);
  rp.book({"$", sym.book, R"(>s_{max}=)", I(smax, 3), R"(mm$(GB50010-2010表9.2.9构造要求,\ $h=)", I(h, 4),
           above ? R"(mm,\ V>0.7f_tbh_0=)" : R"(mm,\ V\leq0.7f_tbh_0=)", Ffit(Vc / 1000.0f, 9, 2), R"(kN$),\ 取$)",
           sym.book, "=", Ffit(held, 6, 1), R"(mm$\\[9pt])"});
  rp.result({" ", sym.plain, ">", sym.plain_max, "=", I(smax, 3), "mm(GB50010-2010表9.2.9构造要求, h=", I(h, 4),
             above ? "mm, V>0.7ftbh0=" : "mm, V≤0.7ftbh0=", Ffit(Vc / 1000.0f, 9, 2), "kN), 取", sym.plain, "=",
             Ffit(held, 6, 1), "mm"});
  return held;
}

}  // namespace qov::basis::lines
