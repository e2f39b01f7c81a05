#include "basis/hoop_ratio.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::basis::lines {

HoopCore rectangular_core(Report& rp, int b, int h, int c, float d, const char* gap) {
  HoopCore k;
  k.lx = static_cast<float>(b - 2LL * c) + d;
  k.ly = static_cast<float>(h - 2LL * c) + d;
  k.Acor = static_cast<float>((static_cast<long long>(b) - 2LL * c) * (static_cast<long long>(h) - 2LL * c));
  rp.book({R"($l_x=b-2(c-d/2)=)", Iw(b, 5), R"(-2\times()", Iw(c, 3), "-", Fw(d, 4, 1), "/2)=", Fw(k.lx, 8, 0),
           R"(mm$\\[9pt])"});
  rp.book({R"($l_y=h-2(c-d/2)=)", Iw(h, 5), R"(-2\times()", Iw(c, 3), "-", Fw(d, 4, 1), "/2)=", Fw(k.ly, 8, 0),
           R"(mm$\\[9pt])"});
  rp.book({R"($A_{cor}=(b-2c)(h-2c)=()", Iw(b, 5), R"(-2\times)", Iw(c, 3), R"()\times()", Iw(h, 5), R"(-2\times)",
           Iw(c, 3), ")=", Fw(k.Acor, 12, 0), R"(mm^2$\\[9pt])"});
  rp.result({" Lx=", Fw(k.lx, 7, 0), gap, "mm; Ly=", Fw(k.ly, 7, 0), gap, "mm; Acor=", Fw(k.Acor, 12, 0), gap,
             "mm^2"});
  return k;
}

HoopCore circular_core(Report& rp, int D, int c, float d, int legs) {
  HoopCore k;
  const float core = static_cast<float>(D - 2LL * c);
  k.lx = 3.1416f * (core + d);
  rp.book({R"($l_x=\pi (D-2c+d)=3.1416\times()", Iw(D, 4), R"(-2\times)", Iw(c, 3), "+", Fw(d, 4, 1), ")=",
           Fw(k.lx, 8, 0), R"(mm$\\[9pt])"});
  rp.result({" Lx=π(D-2c+d)=3.1416×(", Iw(D, 4), "-2×", Iw(c, 3), "+", Fw(d, 4, 1), ")=", Fw(k.lx, 8, 0), "mm"});
  if (legs == 3) {
    const float l = k.lx + 2.0f * core;
    rp.book({"$l_x=l_x+2(D-2c)=", Fw(k.lx, 8, 0), R"(+2\times()", Iw(D, 4), R"(-2\times)", Iw(c, 3), ")=",
             Fw(l, 8, 0), R"(mm$\\[9pt])"});
    rp.result({" Lx=Lx+2(D-2c)=", Fw(k.lx, 8, 0), "+2×(", Iw(D, 4), "-2×", Iw(c, 3), ")=", Fw(l, 12, 0), "mm"});
    k.lx = l;
  } else if (legs == 4) {
    const float l = k.lx + 3.6f * core;
    rp.book({R"($l_x=l_x+4\times0.9\times(D-2c)=)", Fw(k.lx, 8, 0), R"(+3.6\times()", Iw(D, 4), R"(-2\times)",
             Iw(c, 3), ")=", Fw(l, 8, 0), R"(mm$\\[9pt])"});
    rp.result({" Lx=Lx+4×0.9×(D-2c)=", Fw(k.lx, 8, 0), "+3.6×(", Iw(D, 4), "-2×", Iw(c, 3), ")=", Fw(l, 8, 0),
               "mm"});
    k.lx = l;
  }
  k.Acor = 0.7854f * core * core;
  rp.book({R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times()", Iw(D, 5), R"(-2\times)", Iw(c, 3), ")^2/4=",
           Fw(k.Acor, 12, 0), R"(mm^2$\\[9pt])"});
  rp.result({" Acor=π(D-2c)^2/4=", Fw(k.Acor, 12, 0), "mm^2"});
  return k;
}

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
