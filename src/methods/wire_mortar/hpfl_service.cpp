#include "methods/wire_mortar/hpfl_service.h"

#include "basis/crack_width.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

float equivalent_area(float As, float Esm, float Es, int h, int d, int h0, float Asm, float Asm1) {
  const float lever = (static_cast<float>(h) + 0.5f * static_cast<float>(d)) / static_cast<float>(h0);
  return As + Esm / Es * (lever * Asm + 0.68f * Asm1);
}

void book_equivalent_area(Report& rp) {
  rp.book(R"($A_{s0}=A_s+\frac{E_{sm}}{E_s}(\frac{h+0.5d}{h_0}A_{sm}+0.68A_{sm1})$\\[9pt])");
}

std::string equivalent_area_numbers(float As, float Esm, float Es, int h, int d, int h0, float Asm,
                                    float Asm1) {
  // Many bars of the mesh give areas of 100000 mm2 and more: in full.
  return line({basis::Ffit(As, 7, 1), R"(+\frac{)", F(Esm, 9, 0), "}{", F(Es, 9, 0), R"(}(\frac{)", basis::Ifit(h, 4),
               R"(+0.5\times)", I(d, 2), "}{", basis::Ifit(h0, 4), R"(}\times)", basis::Ffit(Asm, 7, 1),
               R"(+0.68\times)", basis::Ffit(Asm1, 7, 1), ")"});
}

float effective_ratio(Report& rp, float As, int b1, int h1, const char* book_head,
                      const char* result_head) {
  // A strengthened section wider or deeper than 9999 mm in full; rho_te to
  // the six digits psi is worked with (basis::write_strain_factor).
  float rte = As / (0.5f * static_cast<float>(b1) * static_cast<float>(h1));
  rp.book({book_head, basis::Ffit(As, 7, 1), "}{", R"(0.5\times)", basis::Ifit(b1, 4), R"(\times)", basis::Ifit(h1, 4), "}=",
           basis::Ffactor(rte, 7, 4, 6), R"($\\[9pt])"});
  rp.result({result_head, basis::Ffit(As, 7, 1), "/[0.5×", basis::Ifit(b1, 4), "×", basis::Ifit(h1, 4), "]=", basis::Ffactor(rte, 7, 4, 6)});
  rte = basis::clamp_effective_ratio(rp, rte);
  return rte;
}

float long_term_factor(Report& rp, float rho_p, float rho) {
  const float ratio = rho_p / rho;
  // Before rho'/rho > 1 holds it to 1.6: in full, and rho' with it; the two
  // ratios to the places their quotient is worked with (basis::Ffactor).
  float theta = basis::long_term_theta(ratio);
  // (the ratios to the places theta and rho'/rho need, four digits at least:
  // a small rho moves the quotient much)
  rp.book({R"($\theta=1.6+0.4(1-\frac{\rho^,}{\rho})=1.6+0.4(1-\frac{)",
           basis::Ffactor_line(rho_p, 6, 4, 4, 0.4f / rho, theta, 3), "}{",
           basis::Ffactor_line(rho, 6, 4, 4, 0.4f * ratio / rho, theta, 3), "})=", basis::Ffit(theta, 5, 3),
           R"($\\[9pt])"});
  // (with the ratios it divides: the strengthened section's are printed
  // nowhere else)
  rp.result({" ρ\"/ρ=", basis::Ffactor_line(rho_p, 6, 4, 4, 1.0f / rho, ratio, 3), "/",
             basis::Ffactor_line(rho, 6, 4, 4, ratio / rho, ratio, 3), "=", basis::Ffit(ratio, 6, 3), " θ=",
             basis::Ffit(theta, 5, 3)});
  if (ratio > 1.0f) {
    theta = 1.6f;
    rp.book(R"($\rho^,>\rho$,\ 取$\theta=1.6$\\[9pt])");
    rp.result(" ρ\">ρ, 取 θ=1.6");
  }
  return theta;
}

void write_section_summary(Report& rp, int b, int h, int a, int h0, const std::string& rest) {
  // A section of 10000 mm and more in full.
  rp.result({" b=", basis::Ffit(static_cast<float>(b), 5, 0), "; h=", I(h, 4), "; a=", I(a, 2), "; h0=",
             F(static_cast<float>(h0), 5, 0), rest});
}

}  // namespace qov::wire_mortar
