#include "basis/hoop_ratio.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::basis::lines {

HoopLegs rectangular_legs(int n, float ly, int m, float lx) {
  return {.length = static_cast<float>(n) * ly + static_cast<float>(m) * lx,
          .book_symbol = "(nl_y+ml_x)",
          .book_numbers = line({"(", Iw(n, 2), R"(\times)", Fw(ly, 7, 0), "+", Iw(m, 2), R"(\times)", Fw(lx, 7, 0), ")"}),
          .result_symbol = "(n×Ly+m×Lx)",
          .result_numbers = line({"(", Iw(n, 1), "×", Fw(ly, 7, 0), "+", Iw(m, 1), "×", Fw(lx, 7, 0), ")"})};
}

HoopLegs circular_legs(float lx) {
  return {.length = lx, .book_symbol = "l_x", .book_numbers = Fw(lx, 7, 0), .result_symbol = "Lx×",
          .result_numbers = Fw(lx, 7, 0)};
}

float hoop_ratio(Report& rp, const char* symbol, const HoopLegs& legs, float d, float Acor, int s, int w, int dec) {
  const float rho = hoop_volume_ratio(legs.length, d, Acor, static_cast<float>(s));
  const float percent = 100.0f * rho;
  rp.book({R"($\rho_{v,)", symbol, R"(}=\frac{)", legs.book_symbol, R"(d^2\pi}{4A_{cor}s}=\frac{)", legs.book_numbers,
           R"(\times)", Fw(d, 4, 1), R"(^2\pi}{4\times)", Fw(Acor, 12, 0), R"(\times)", Iw(s, 3), "}=",
           Ffit(percent, 8, 4), R"(\%$\\[9pt])"});
  rp.result({" ρv,", symbol, "=", legs.result_symbol, "d^2×π/(4Acor×s)"});
  rp.result({" =", legs.result_numbers, "×", Fw(d, 4, 1), "^2×π/(4×", Fw(Acor, 12, 0), "×", Iw(s, 3), ")=",
             Ffit(percent, w, dec), "%"});
  return rho;
}

}  // namespace qov::basis::lines
