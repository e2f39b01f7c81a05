#include "basis/flexure_lines.h"

#include <cmath>
#include <string>

#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"

namespace qov::basis::flexure {

using lines::F;
using lines::I;

bool write_tee_class(Report& rp, float x, int hf, const std::string& bound_book) {
  if (x < 0.0f) {
    rp.book({"$", bound_book, R"($,\ 属于第一类T形截面\\[9pt])"});
    return false;
  }
  if (x <= static_cast<float>(hf)) {
    rp.book({"$=", F(x, 7, 1), R"(mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"});
    return false;
  }
  rp.book({"$=", F(x, 7, 1), R"(mm> h^,_f$,\ 属于第二类T形截面,\ 重算$x$\\[9pt])"});
  return true;
}

void write_x_within_limit(Report& rp, float xib, int h0, float xb) {
  rp.book({R"($x\leq\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "=", F(xb, 6, 1),
           R"(mm$\\[9pt])"});
  rp.result({" x≤ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), "×", I(h0, 4), "=", F(xb, 6, 1), "mm"});
}

void write_x_held_to_limit(Report& rp, float xib, int h0, float xb) {
  rp.book({R"($x>\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "=", F(xb, 6, 1),
           R"(mm$,\ 取$x=\xi_bh_0=)", F(xb, 6, 1), R"(mm$\\[9pt])"});
  rp.result({" x>ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), "×", I(h0, 4), "=", F(xb, 6, 1), "mm,取x=", F(xb, 6, 1),
             "mm"});
}

void write_x_flange(Report& rp, float fy, float As, float As_p, float alpha1, float fc, int b_fp,
                    float x, int a_sp, const char* fc_name) {
  rp.book({R"($x=\frac{f_y(A_s-A^,_s)}{\alpha_1)", fc_name, R"(b^,_f}=\frac{)", F(fy, 4, 0), R"(\times()",
           F(As, 7, 1), "-", F(As_p, 7, 1), ")}{", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
           R"(\times)", I(b_fp, 4), "}", depth_or_branch(x, Ffit(x, 7, 2) + "mm", twice_cover_bound_book(a_sp)),
           R"($\\[9pt])"});
}

std::string depth_or_branch(float x, const std::string& shown, const std::string& branch) {
  return x < 0.0f ? branch : "=" + shown;
}

std::string twice_cover_bound(int a_sp) { return "<2a\"=" + Ifit(2LL * a_sp, 1) + "mm"; }
std::string twice_cover_bound_book(int a_sp) { return "<2a^,=" + Ifit(2LL * a_sp, 1) + "mm"; }

std::string no_depth_bound(int a_sp, bool to_branch, bool book) {
  if (!to_branch) return book ? R"(\leq0)" : "≤0";
  return book ? twice_cover_bound_book(a_sp) : twice_cover_bound(a_sp);
}

std::string depth_end(float x, const std::string& shown, int a_sp, bool to_branch, bool book) {
  return depth_or_branch(x, shown, no_depth_bound(a_sp, to_branch, book));
}

std::string tension_root_not_real_book(float xib) {
  return R"(\indent 根号内为负，$\xi$无实数解，按$\xi>\xi_b=)" + F(xib, 5, 3) + R"($计算\\[9pt])";
}
std::string tension_root_not_real_result() { return "ξ无实数解, 按ξ>ξb计算"; }

std::string web_term_numbers(float alpha1, float fc, int b, float x, int h0) {
  return R"(\indent$=)" + F(alpha1, 5, 3) + R"(\times)" + basis::Fstr(fc, 4, 1) + R"(\times)" + I(b, 4) +
         R"(\times)" + F(x, 6, 1) + R"(\times()" + I(h0, 4) + R"(-0.5\times)" + F(x, 6, 1) +
         ")";
}

void write_x_against_2a(Report& rp, bool at_least, int a_sp) {
  rp.book({(at_least ? R"(且$x\geq 2a^,_s=2\times)" : R"(且$x<2a^,_s=2\times)"), I(a_sp, 4), "=",
           I(2 * a_sp, 4), R"(mm$\\[9pt])"});
}

void write_mu_tension_only(Report& rp, float fy, float As, int h0, int a_sp, float Mu, int fy_width,
                           int as_width) {
  rp.book({R"($M_{u0}=f_yA_s(h_0-a^,_s)=)", F(fy, fy_width, 0), R"(\times)", F(As, as_width, 1),
           R"(\times()", I(h0, 4), "-", I(a_sp, 3), ")=", F(Mu / 1.0e6f, 12, 2),
           R"(kN\bullet m$\\[9pt])"});
}

std::string over_reinforced_after(Report& rp, float Mu, float Mu0, bool top_steel) {
  const std::string why = top_steel ? "加固后是超筋梁，所粘钢材不能提高梁的受弯承载力"
                                    : "加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力";
  rp.book({"$M_u=", Ffit(Mu / 1.0e6f, 9, 2), R"(kN\bullet m\leq M_{u0}=)", Ffit(Mu0 / 1.0e6f, 9, 2),
           R"(kN\bullet m$,\ )", why, R"(\\[9pt])"});
  rp.result(" Mu≤Mu0, " + why);
  return why;
}

void write_below_twice_cover(Report& rp, float x, int a_sp) {
  const std::string twice = Ifit(2LL * a_sp, 1);
  const char* why = "受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩";
  if (x > 0.0f) {
    rp.book({"$x=", Ffit(x, 6, 1), R"(mm<2a^,=)", twice, R"(mm$,\ )", why, R"(\\[9pt])"});
    rp.result({" x=", Ffit(x, 6, 1), "mm<2a\"=", twice, "mm, ", why});
  } else {
    rp.book({R"($x<2a^,=)", twice, R"(mm$(受压区高度不为正),\ )", why, R"(\\[9pt])"});
    rp.result({" x<2a\"=", twice, "mm(受压区高度不为正), ", why});
  }
}

std::string below_twice_cover_brief(float x, int a_sp, bool book) {
  const std::string twice = Ifit(2LL * a_sp, 1);
  const char* const bound = book ? "<2a^,=" : "<2a'=";
  if (x > 0.0f) return "x=" + Ffit(x, 3, 1) + bound + twice + "mm";
  return "x" + std::string(bound) + twice + "mm";
}

void write_depth_held(Report& rp, float x, float limit, const std::string& name,
                      const std::string& book_name, const std::string& clause) {
  rp.book({"$x=", Ffit(x, 7, 1), "mm>", book_name, "=", Ffit(limit, 7, 1), R"(mm$,\ 按)", clause,
           R"(取$x=)", book_name, "=", Ffit(limit, 7, 1),
           R"(mm$,\ 受拉钢筋未达屈服，其合力与受压区合力平衡\\[9pt])"});
  rp.result({" x=", Ffit(x, 7, 1), "mm>", name, "=", Ffit(limit, 7, 1), "mm, 按", clause, "取x=",
             name, "=", Ffit(limit, 7, 1), "mm, 受拉钢筋未达屈服，其合力与受压区合力平衡"});
}

namespace {

// The stress the strain gives, and whether the strengths hold it (sp).
struct HeldStressText {
  std::string v, two_a, given;
  bool held;
};
HeldStressText held_stress_texts(int a_sp, float x, float beta1, float eps_cu, float Es, float sp) {
  // A cover of 500 mm and more (2a' of four digits) in full.
  HeldStressText t;
  t.v = Ffit(sp, 6, 1), t.two_a = Ifit(2LL * a_sp, 3);
  // The strain's stress as the formula gives it; held to the strengths
  // (sp), the line says so after it.
  const double raw = static_cast<double>(Es) * eps_cu * (1.0 - static_cast<double>(beta1) * a_sp / x);
  t.held = std::abs(raw - static_cast<double>(sp)) > 0.05;
  t.given = t.held ? Ffit(static_cast<float>(raw), 6, 1) : t.v;
  return t;
}

}  // namespace

std::string held_bar_stress_result(const HeldDepthNames& names, float x, int a_sp, float beta1, float eps_cu,
                                   float Es, float sp) {
  const HeldStressText t = held_stress_texts(a_sp, x, beta1, eps_cu, Es, sp);
  return line({" ", names.held_result, x < 2.0f * static_cast<float>(a_sp) ? "<2a\"=" : "≥2a\"=", t.two_a,
               "mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): σ\"s=Es×εcu×(1-β1×a\"/", names.x_result, ")=",
               F(Es, 7, 0), "×", F(eps_cu, 7, 5), "×(1-", F(beta1, 4, 2), "×", Ifit(a_sp, 3), "/", F(x, 7, 2), ")=",
               t.given, "N/mm^2", t.held ? ", 取σ\"s=" + t.v + "N/mm^2" : ""});
}

void write_held_bar_stress_book(Report& rp, const HeldDepthNames& names, float x, int a_sp, float beta1,
                                float eps_cu, float Es, float sp) {
  const HeldStressText t = held_stress_texts(a_sp, x, beta1, eps_cu, Es, sp);
  // (the relation the depth has to 2a': a depth found by the strain may lie
  // beyond it)
  const char* rel = x < 2.0f * static_cast<float>(a_sp) ? "<2a^,=" : R"(\geq 2a^,=)";
  rp.book({"$", names.held_book, rel, t.two_a, R"(mm$,\ 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条)\\[9pt])"});
  // (the modulus, the ultimate strain and beta_1 the stress substitutes,
  // stated before it)
  rp.book({"$E_s=", F(Es, 7, 0), R"(N/mm^2$,\ $\varepsilon_{cu}=)", F(eps_cu, 7, 5), R"($,\ $\beta_1=)",
           F(beta1, 4, 2), R"($\\[9pt])"});
  rp.book({R"($\sigma^,_s=E_s\varepsilon_{cu}(1-\beta_1a^,/)", names.x_book, ")=", F(Es, 7, 0), R"(\times)",
           F(eps_cu, 7, 5), R"(\times(1-)", F(beta1, 4, 2), R"(\times)", Ifit(a_sp, 3), "/", F(x, 7, 2), ")=", t.given,
           t.held ? R"(N/mm^2$,\ 取$\sigma^,_s=)" + t.v : "", R"(N/mm^2$\\[9pt])"});
}

std::string held_bar_stress_factors_result(float beta1, float eps_cu, float Es) {
  return line({" Es=", F(Es, 7, 0), "N/mm^2, εcu=", F(eps_cu, 7, 5), ", β1=", F(beta1, 4, 2)});
}

void write_held_bar_stress(Report& rp, const HeldDepthNames& names, float x, int a_sp, float beta1, float eps_cu,
                           float Es, float sp) {
  rp.result(held_bar_stress_factors_result(beta1, eps_cu, Es));
  rp.result(held_bar_stress_result(names, x, a_sp, beta1, eps_cu, Es, sp));
  write_held_bar_stress_book(rp, names, x, a_sp, beta1, eps_cu, Es, sp);
}

float held_bar_stress(Report& rp, const HeldDepthNames& names, float x, int a_sp, float As_p, float grade,
                      int bar_grade, float fy) {
  if (!(As_p > 0.01f) || !(x < 2.0f * static_cast<float>(a_sp))) return fy;
  const float beta1 = stress_block(grade).beta1, ecu = eps_cu(grade), Es = GETES(bar_grade);
  const float sp = static_cast<float>(branches::held_zone_compression_stress(x, a_sp, beta1, ecu, Es, fy, fy));
  write_held_bar_stress(rp, names, x, a_sp, beta1, ecu, Es, sp);
  return sp;
}

std::string held_stress_text(double sp, int w, int d) {
  const std::string t = Ffit(sp, w, d);
  return sp < 0.0 ? "(" + t + ")" : t;
}

}  // namespace qov::basis::flexure
