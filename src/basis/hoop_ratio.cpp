#include "basis/hoop_ratio.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis::lines {

void rectangular_hoop_ratio(Report& rp, const char* symbol, int n, float ly, int m, float lx, float d,
                            float Acor, int s, float rho, int w, int dec) {
  const float percent = 100.0f * rho;
  rp.book({R"($\rho_{v,)", symbol, R"(}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{()", Iw(n, 2), R"(\times)",
           Fw(ly, 7, 0), "+", Iw(m, 2), R"(\times)", Fw(lx, 7, 0), R"()\times)", Fw(d, 4, 1), R"(^2\pi}{4\times)",
           Fw(Acor, 12, 0), R"(\times)", Iw(s, 3), "}=", Ffit(percent, 8, 4), R"(\%$\\[9pt])"});
  rp.result({" ρv,", symbol, "=(n×Ly+n×Lx)d^2×π/(4Acor×s)"});
  rp.result({" =(", Iw(n, 1), "×", Fw(ly, 7, 0), "+", Iw(m, 1), "×", Fw(lx, 7, 0), ")×", Fw(d, 4, 1), "^2×π/(4×",
             Fw(Acor, 12, 0), "×", Iw(s, 3), ")=", Ffit(percent, w, dec), "%"});
}

void circular_hoop_ratio(Report& rp, float lx, float d, float Acor, int s, float rho) {
  const float percent = 100.0f * rho;
  rp.book({R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{)", Fw(lx, 7, 0), R"(\times)", Fw(d, 4, 1),
           R"(^2\pi}{4\times)", Fw(Acor, 12, 0), R"(\times)", Iw(s, 3), "}=", Ffit(percent, 8, 4), R"(\%$\\[9pt])"});
  rp.result(" ρv,e=Lx×d^2×π/(4Acor×s)");
  rp.result({" =", Fw(lx, 7, 0), "×", Fw(d, 4, 1), "^2×π/(4×", Fw(Acor, 12, 0), "×", Iw(s, 3), ")=",
             Ffit(percent, 8, 4), "%"});
}

}  // namespace qov::basis::lines
