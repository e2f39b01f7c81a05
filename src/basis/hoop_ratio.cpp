#include "basis/hoop_ratio.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::basis::lines {

HoopCore rectangular_core(Report& rp, int b, int h, int c, float d, bool spaced) {
  return rectangular_core(rp, b, h, c, d, spaced, Fw(d, 4, 1));
}

HoopCore rectangular_core(Report& rp, int b, int h, int c, float d, bool spaced, const std::string& d_text) {
  HoopCore k;
  k.lx = static_cast<float>(b - 2LL * c) + d;
  k.ly = static_cast<float>(h - 2LL * c) + d;
  k.Acor = static_cast<float>((static_cast<long long>(b) - 2LL * c) * (static_cast<long long>(h) - 2LL * c));
  rp.book({R"($l_x=b-2(c-d/2)=)", Iw(b, 5), R"(-2\times()", Iw(c, 3), "-", d_text, "/2)=", Fw(k.lx, 8, 0),
           R"(mm$\\[9pt])"});
  rp.book({R"($l_y=h-2(c-d/2)=)", Iw(h, 5), R"(-2\times()", Iw(c, 3), "-", d_text, "/2)=", Fw(k.ly, 8, 0),
           R"(mm$\\[9pt])"});
  rp.book({R"($A_{cor}=(b-2c)(h-2c)=()", Iw(b, 5), R"(-2\times)", Iw(c, 3), R"()\times()", Iw(h, 5), R"(-2\times)",
           Iw(c, 3), ")=", Fw(k.Acor, 12, 0), R"(mm^2$\\[9pt])"});
  if (spaced)
    rp.result({" Lx=", Fw(k.lx, 7, 0), " mm; Ly=", Fw(k.ly, 7, 0), " mm; Acor=", Fw(k.Acor, 12, 0), " mm^2"});
  else
    rp.result({" Lx=", Fw(k.lx, 7, 0), "mm; Ly=", Fw(k.ly, 7, 0), "mm; Acor=", Fw(k.Acor, 12, 0), "mm^2"});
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

namespace {

// The formula lines of rho_v, book and result file, as the books and the
// result files write them: [circular core][name].
struct FormulaLines {
  const char* book;
  const char* result;
};
constexpr FormulaLines kFormula[2][2] = {
    {{R"($\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{()", " ρv,e=(n×Ly+m×Lx)d^2×π/(4Acor×s)"},
     {R"($\rho_{v,sv}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{()", " ρv,sv=(n×Ly+m×Lx)d^2×π/(4Acor×s)"}},
    {{R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{)", " ρv,e=Lx×d^2×π/(4Acor×s)"},
     {R"($\rho_{v,sv}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{)", " ρv,sv=Lx×d^2×π/(4Acor×s)"}}};

}  // namespace

HoopLegs rectangular_legs(int n, float ly, int m, float lx) {
  // (the book's numbers after the formula's opening bracket)
  return {.length = static_cast<float>(n) * ly + static_cast<float>(m) * lx,
          .circular = false,
          .book_numbers = line({Iw(n, 2), R"(\times)", Fw(ly, 7, 0), "+", Iw(m, 2), R"(\times)", Fw(lx, 7, 0), ")"}),
          .result_numbers = line({"(", Iw(n, 1), "×", Fw(ly, 7, 0), "+", Iw(m, 1), "×", Fw(lx, 7, 0), ")"})};
}

HoopLegs circular_legs(float lx) {
  return {.length = lx, .circular = true, .book_numbers = Fw(lx, 7, 0), .result_numbers = Fw(lx, 7, 0)};
}

float hoop_ratio(Report& rp, HoopRatioName name, const HoopLegs& legs, float d, float Acor, int s, int w, int dec) {
  const float rho = hoop_volume_ratio(legs.length, d, Acor, static_cast<float>(s));
  const float percent = 100.0f * rho;
  const FormulaLines& f = kFormula[legs.circular ? 1 : 0][name == HoopRatioName::Existing ? 0 : 1];
  rp.book({f.book, legs.book_numbers, R"(\times)", Fw(d, 4, 1), R"(^2\pi}{4\times)", Fw(Acor, 12, 0), R"(\times)",
           Iw(s, 3), "}=", Ffit(percent, 8, 4), R"(\%$\\[9pt])"});
  rp.result(f.result);
  rp.result({" =", legs.result_numbers, "×", Fw(d, 4, 1), "^2×π/(4×", Fw(Acor, 12, 0), "×", Iw(s, 3), ")=",
             Ffit(percent, w, dec), "%"});
  return rho;
}

}  // namespace qov::basis::lines
