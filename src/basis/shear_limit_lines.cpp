#include "basis/shear_limit_lines.h"

#include <cmath>

#include "basis/column_stirrups.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis::lines {

float write_existing_column_capacity(Report& rp, float Vy, float Vcal, const LimitName& limit) {
  const float Vu0 = (Vy < Vcal ? Vy : Vcal) / 1000.0f;
  rp.result({" Vu0取", limit.plain, "和计算值Vcal的较小者，即Vu0=", Ffit(Vu0, 9, 2), "kN"});
  rp.book({R"($V_{u0}$取$)", limit.tex, R"($和计算值$V_{cal}$的较小者，即$V_{u0}=)", Ffit(Vu0, 9, 2),
           R"(kN$\\[9pt])"});
  return Vu0;
}

void write_axial_force_held(Report& rp, float N, float Nmax, const char* name_tex, const char* name_plain) {
  if (!(N > Nmax)) return;
  const std::string n = Ffit(N / 1000.0f, 1, 2), held = Ffit(Nmax / 1000.0f, 1, 2);
  rp.result({" N=", n, "kN>", name_plain, "=", held, "kN, 取N=", held, "kN"});
  rp.book({"$N=", n, "kN>", name_tex, "=", held, R"(kN$,\ 取$N=)", held, R"(kN$\\[9pt])"});
}

void write_column_capacity_terms(Report& rp, float Vc, float Vn, float Vs, float Vcal, const char* divisor,
                                 float gamma) {
  const std::string vc = Ffit(Vc / 1000.0f, 9, 2), vn = Ffit(Vn / 1000.0f, 9, 2), vs = Ffit(Vs / 1000.0f, 9, 2);
  // (a tension's term with its sign, as stated: "Vc+Vn+Vs= 68.95+(-12.40)+ 44.00")
  const std::string terms = vc + (Vn < 0.0f ? "+(" + Ffit(Vn / 1000.0f, 1, 2) + ")" : "+" + vn) + "+" + vs;
  const std::string value = Fw(Vcal / 1000.0f, 9, 2);
  const std::string parts = " Vc=" + vc + "kN, Vn=" + vn + "kN, Vs=" + vs + "kN, ";
  if (divisor == nullptr) {
    rp.result({parts, "Vcal=Vc+Vn+Vs=", terms, "=", value, "kN"});
    return;
  }
  // (gamma_RE = 0.85 to two places as the codes give it, gamma_Ra to four)
  const std::string g = std::string(divisor) == "γRE" ? Fw(gamma, 4, 2) : Fw(gamma, 7, 4);
  rp.result({parts, divisor, "=", g, ", Vcal=(Vc+Vn+Vs)/", divisor, "=(", terms, ")/", g, "=", value, "kN"});
}

LimitName existing_column_limit(bool appraisal) {
  return appraisal ? LimitName{"[V_{1E}]", "[Vy]"} : LimitName{"[V_1]", "[V1]"};
}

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

// The one line of a hoop spacing against its largest spacing, in the result
// file and the book: the spacing's symbol, its value where the line judges a
// given spacing (`given`, else the formula's spacing is held), the relation
// (">", "≤"), the limit's formula up to its value ("" or "min(400,b,h)=",
// "\min(400,b,h)="), the limit, the rule in brackets and what follows.
struct SpacingLine {
  bool given = false;
  float s = 0;
  bool within = false;
  const char* formula_plain = "";
  const char* formula_book = "";
  int smax = 0;
  std::string rule_plain, rule_book;  // inside the brackets
  std::string tail_plain, tail_book;  // after ", "
};

void write_spacing_line(Report& rp, const HoopSymbols& sym, const SpacingLine& l) {
  const std::string value = l.given ? "=" + Ffit(l.s, 6, 1) + "mm" : "";
  rp.book({"$", sym.book, value, l.within ? R"(\leq )" : ">", "s_{max}=", l.formula_book, I(l.smax, 3), "mm$(",
           l.rule_book, R"(),\ )", l.tail_book, R"(\\[9pt])"});
  rp.result({" ", sym.plain, value, l.within ? "≤" : ">", sym.plain_max, "=", l.formula_plain, I(l.smax, 3), "mm(",
             l.rule_plain, "), ", l.tail_plain});
}

std::string beam_rule_plain(int h) { return "GB50010-2010表9.2.9构造要求, h=" + I(h, 4) + "mm"; }
std::string beam_rule_book(int h) { return R"(GB50010-2010表9.2.9构造要求,\ $h=)" + I(h, 4) + "mm"; }
const char* const kColumnRule = "GB50010-2010第9.3.2条构造要求";
const char* const kBroken = "不满足构造要求";

}  // namespace

SpacingJudgement judge_beam_stirrup_spacing(Report& rp, float s, int h, float Vu, float ft, float b, float h0,
                                            const HoopSymbols& sym) {
  const BeamStirrupRows rows = beam_stirrup_rows(static_cast<float>(h), ft, b, h0);
  // The second row binds only a load above Vc, which the beam can carry
  // only where its capacity exceeds Vc.
  const bool above_possible = Vu > rows.Vc;
  const std::string vc = Ffit(rows.Vc / 1000.0f, 1, 2);
  if (s > static_cast<float>(rows.at_most_Vc)) {
    write_spacing_line(rp, sym, {.given = true, .s = s, .smax = rows.at_most_Vc,
                                 .rule_plain = beam_rule_plain(h), .rule_book = beam_rule_book(h) + "$",
                                 .tail_plain = kBroken, .tail_book = kBroken});
    return {rows.at_most_Vc, false, rows.Vc};
  }
  if (!above_possible || !(s > static_cast<float>(rows.above_Vc))) return {0, false, rows.Vc};
  write_spacing_line(rp, sym,
                     {.given = true, .s = s, .within = true, .smax = rows.at_most_Vc,
                      .rule_plain = beam_rule_plain(h) + ", V≤0.7ftbh0=" + vc + "kN时",
                      .rule_book = beam_rule_book(h) + R"(,\ V\leq0.7f_tbh_0=)" + vc + "kN$时",
                      .tail_plain = "V>" + vc + "kN时" + sym.plain_max + "=" + I(rows.above_Vc, 3) + "mm, " + kBroken,
                      .tail_book = "$V>" + vc + "kN$时$s_{max}=" + I(rows.above_Vc, 3) + R"(mm$,\ )" + kBroken});
  return {rows.above_Vc, true, rows.Vc};
}

float hold_to_column_stirrup_spacing(Report& rp, float s, float b, float h, const HoopSymbols& sym) {
  const int smax = column_stirrup_spacing_limit(b, h);
  if (!(s > static_cast<float>(smax))) return s;
  const float held = static_cast<float>(smax);
  write_spacing_line(rp, sym, {.formula_plain = "min(400,b,h)=", .formula_book = R"(\min(400,b,h)=)", .smax = smax,
                               .rule_plain = kColumnRule, .rule_book = kColumnRule,
                               .tail_plain = std::string("取") + sym.plain + "=" + Ffit(held, 6, 1) + "mm",
                               .tail_book = std::string("取$") + sym.book + "=" + Ffit(held, 6, 1) + "mm$"});
  return held;
}

int column_stirrup_spacing_broken(Report& rp, float s, float b, float h, const HoopSymbols& sym) {
  const int smax = column_stirrup_spacing_limit(b, h);
  if (!(s > static_cast<float>(smax))) return 0;
  write_spacing_line(rp, sym, {.given = true, .s = s, .formula_plain = "min(400,b,h)=",
                               .formula_book = R"(\min(400,b,h)=)", .smax = smax, .rule_plain = kColumnRule,
                               .rule_book = kColumnRule, .tail_plain = kBroken, .tail_book = kBroken});
  return smax;
}

float hold_to_beam_stirrup_spacing(Report& rp, float s, int h, float V, float ft, float b, float h0,
                                   const HoopSymbols& sym) {
  const BeamStirrupRows rows = beam_stirrup_rows(static_cast<float>(h), ft, b, h0);
  const bool above = V > rows.Vc;
  const int smax = above ? rows.above_Vc : rows.at_most_Vc;
  if (!(s > static_cast<float>(smax))) return s;
  const float held = static_cast<float>(smax);
  const std::string vc = Ffit(rows.Vc / 1000.0f, 9, 2);
  write_spacing_line(rp, sym,
                     {.smax = smax,
                      .rule_plain = beam_rule_plain(h) + (above ? ", V>0.7ftbh0=" : ", V≤0.7ftbh0=") + vc + "kN",
                      .rule_book = beam_rule_book(h) + (above ? R"(,\ V>0.7f_tbh_0=)" : R"(,\ V\leq0.7f_tbh_0=)") +
                                   vc + "kN$",
                      .tail_plain = std::string("取") + sym.plain + "=" + Ffit(held, 6, 1) + "mm",
                      .tail_book = std::string("取$") + sym.book + "=" + Ffit(held, 6, 1) + "mm$"});
  return held;
}

}  // namespace qov::basis::lines
