#include "basis/shear_limit_lines.h"

#include <cmath>

#include "basis/column_stirrups.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis::lines {

std::string limit_coefficient_text(float k) {
  const bool two_places = std::fabs(k * 100.0f - std::round(k * 100.0f)) < 1.0e-3f;
  return two_places ? Fw(k, 4, 2) : Fw(k, 6, 4);
}

void write_column_limit(Report& rp, const ColumnLimitLine& line, float beta_c, float fc, float V) {
  const std::string bc = Fw(beta_c, 4, 2), f = basis::Fstr(fc, 4, 1);
  const std::string gr = line.gamma_result.empty() ? "" : "/" + line.gamma_result;
  const std::string gb = line.gamma_book.empty() ? "" : "/" + line.gamma_book;
  rp.result({line.result_lead, line.k, "×", bc, "×", f, "×", line.b_result, "×", line.h0_result, gr, "=",
             Fw(V, 12, 1), "N"});
  rp.book({line.book_lead, line.k, R"(\times)", bc, R"(\times)", f, R"(\times)", line.b_book, R"(\times)",
           line.h0_book, gb, "=", Ffit(V / 1000.0f, line.book_width, 1), R"(kN$\\[9pt])"});
}

void write_appraisal_column_limit(Report& rp, float lambda, float k, float beta_c, float fc, float b,
                                  float h0, float gamma, float V, const LimitSection& book) {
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
  write_column_limit(rp,
                     {slender ? " [Vy]=0.2βc×Fc×b×h0/γRa=" : " [Vy]=0.15βc×Fc×b×h0/γRa=",
                      slender ? book.lead_020 : book.lead_015, slender ? "0.2" : "0.15", Fw(b, 5, 0), Fw(h0, 5, 0),
                      book.b, book.h0, Fw(gamma, 7, 4), Fw(gamma, 6, 4), 7},
                     beta_c, fc, V);
  rp.status(" 截面限制条件! [Vy]=" + Ffit(V / 1000.0f, 6, 1) + " kN");
}

namespace {

// The beam's largest stirrup spacing for a shear V (N): table 9.2.9 by the
// depth h and V against 0.7 ft b h0 (Vc, N).
struct BeamSpacingLimit {
  float Vc;
  bool above;
  int smax;
};
BeamSpacingLimit beam_spacing_limit(int h, float V, float ft, float b, float h0) {
  const float Vc = 0.7f * ft * b * h0;
  const bool above = V > Vc;
  return {Vc, above, beam_stirrup_spacing_limit(static_cast<float>(h), above)};
}

}  // namespace

int beam_stirrup_spacing_broken(Report& rp, float s, int h, float V, float ft, float b, float h0,
                               const HoopSymbols& sym, const ShearSymbols& shear) {
  const BeamSpacingLimit l = beam_spacing_limit(h, V, ft, b, h0);
  if (!(s > static_cast<float>(l.smax))) return 0;
  rp.book({"$", sym.book, "=", Ffit(s, 6, 1), R"(mm>s_{max}=)", I(l.smax, 3),
           R"(mm$(GB50010-2010表9.2.9构造要求,\ $h=)", I(h, 4), R"(mm,\ )", shear.book,
           l.above ? R"(>0.7f_tbh_0=)" : R"(\leq0.7f_tbh_0=)", Ffit(l.Vc / 1000.0f, 9, 2),
           R"(kN$),\ 不满足构造要求\\[9pt])"});
  rp.result({" ", sym.plain, "=", Ffit(s, 6, 1), "mm>", sym.plain_max, "=", I(l.smax, 3),
             "mm(GB50010-2010表9.2.9构造要求, h=", I(h, 4), "mm, ", shear.plain, l.above ? ">0.7ftbh0=" : "≤0.7ftbh0=",
             Ffit(l.Vc / 1000.0f, 9, 2), "kN), 不满足构造要求"});
  return l.smax;
}

float hold_to_column_stirrup_spacing(Report& rp, float s, float b, float h, const HoopSymbols& sym) {
  const int smax = column_stirrup_spacing_limit(b, h);
  if (!(s > static_cast<float>(smax))) return s;
  const float held = static_cast<float>(smax);
  rp.book({"$", sym.book, R"(>s_{max}=\min(400,b,h)=)", I(smax, 3), R"(mm$(GB50010-2010第9.3.2条构造要求),\ 取$)",
           sym.book, "=", Ffit(held, 6, 1), R"(mm$\\[9pt])"});
  rp.result({" ", sym.plain, ">", sym.plain_max, "=min(400,b,h)=", I(smax, 3), "mm(GB50010-2010第9.3.2条构造要求), 取",
             sym.plain, "=", Ffit(held, 6, 1), "mm"});
  return held;
}

int column_stirrup_spacing_broken(Report& rp, float s, float b, float h, const HoopSymbols& sym) {
  const int smax = column_stirrup_spacing_limit(b, h);
  if (!(s > static_cast<float>(smax))) return 0;
  rp.book({"$", sym.book, "=", Ffit(s, 6, 1), R"(mm>s_{max}=\min(400,b,h)=)", I(smax, 3),
           R"(mm$(GB50010-2010第9.3.2条构造要求),\ 不满足构造要求\\[9pt])"});
  rp.result({" ", sym.plain, "=", Ffit(s, 6, 1), "mm>", sym.plain_max, "=min(400,b,h)=", I(smax, 3),
             "mm(GB50010-2010第9.3.2条构造要求), 不满足构造要求"});
  return smax;
}

float hold_to_beam_stirrup_spacing(Report& rp, float s, int h, float V, float ft, float b, float h0,
                                   const HoopSymbols& sym) {
  const BeamSpacingLimit l = beam_spacing_limit(h, V, ft, b, h0);
  const float Vc = l.Vc;
  const bool above = l.above;
  const int smax = l.smax;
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
