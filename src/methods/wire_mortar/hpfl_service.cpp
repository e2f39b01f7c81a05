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
  // the six digits psi is worked with (strain_factor).
  float rte = As / (0.5f * static_cast<float>(b1) * static_cast<float>(h1));
  rp.book({book_head, basis::Ffit(As, 7, 1), "}{", R"(0.5\times)", basis::Ifit(b1, 4), R"(\times)", basis::Ifit(h1, 4), "}=",
           basis::Ffactor(rte, 7, 4, 6), R"($\\[9pt])"});
  rp.result({result_head, basis::Ffit(As, 7, 1), "/[0.5×", basis::Ifit(b1, 4), "×", basis::Ifit(h1, 4), "]=", basis::Ffactor(rte, 7, 4, 6)});
  rte = basis::clamp_effective_ratio(rp, rte);
  return rte;
}

float strain_factor(Report& rp, float ftk, float rte, float ssq) {
  float psi = 0.0f;
  if (ssq > 0.0f || ssq < 0.0f) {
    // Before it is held to 0.2 .. 1.0: in full (rho_te too, of bars of many
    // times the section). Near 0 psi is a difference of two numbers of 1.1:
    // rho_te and sigma_sq to six digits (basis::Ffactor), as rho_te's own
    // line prints it.
    psi = 1.1f - 0.65f * ftk / (rte * ssq);
    // (the ratio and the stress to the places psi, a difference, needs: the
    // quotient moves psi by (1.1 - psi)/rho_te a unit of rho_te)
    const std::string rt = basis::Ffactor_line(rte, 6, 4, 6, (1.1f - psi) / rte, psi, 4);
    const std::string st = basis::Ffactor_line(ssq, 5, 1, 6, (1.1f - psi) / ssq, psi, 4);
    rp.book({R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)",
             basis::Fstr(ftk, 4, 2), "}{", rt, R"(\times)", st, "}=", basis::Ffit(psi, 9, 4), R"($\\[9pt])"});
    rp.result({" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×", basis::Fstr(ftk, 4, 2), "/(", rt, "×", st, ")=",
               basis::Ffit(psi, 9, 4)});
  }
  return basis::clamp_strain_factor(rp, psi);
}

float long_term_factor(Report& rp, float rho_p, float rho) {
  const float ratio = rho_p / rho;
  // Before rho'/rho > 1 holds it to 1.6: in full, and rho' with it; the two
  // ratios to the places their quotient is worked with (basis::Ffactor).
  float theta = 1.6f + 0.4f * (1.0f - ratio);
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
  rp.result({" b=", basis::Ffit(static_cast<float>(b), 5, 0), "; h=", I(h, 4), "; a=", I(a, 2), "; ho=",
             F(static_cast<float>(h0), 5, 0), rest});
}

}  // namespace qov::wire_mortar
