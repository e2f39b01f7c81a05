#include "methods/wire_mortar/hoop_ratio.h"

#include <string>

#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

namespace {

float f(long long v) { return static_cast<float>(v); }

}  // namespace

bool rectangular_hoop_ratio(Report& rp, int b, int h, int c, float d, int NB, int NH, int s,
                            const char* symbol, int w, int dec, float& rho) {
  // A cover of half a side or more leaves no core: no core lengths or area
  // to print.
  if (b - 2LL * c <= 0 || h - 2LL * c <= 0) {
    stop(rp, "保护层厚度不小于截面边长之半, 箍筋核心面积为0, 无法计算！");
    return false;
  }
  const float lx = f(b - 2LL * c) + d, ly = f(h - 2LL * c) + d;
  const float Acor = f((static_cast<long long>(b) - 2LL * c) * (static_cast<long long>(h) - 2LL * c));
  rp.book({R"($l_x=b-2(c-d/2)=)", I(b, 5), R"(-2\times()", I(c, 3), "-", F(d, 4, 1), "/2)=",
           F(lx, 8, 0), R"(mm$\\[9pt])"});
  rp.book({R"($l_y=h-2(c-d/2)=)", I(h, 5), R"(-2\times()", I(c, 3), "-", F(d, 4, 1), "/2)=",
           F(ly, 8, 0), R"(mm$\\[9pt])"});
  rp.book({R"($A_{cor}=(b-2c)(h-2c)=()", I(b, 5), R"(-2\times)", I(c, 3), R"()\times()", I(h, 5),
           R"(-2\times)", I(c, 3), ")=", F(Acor, 12, 0), R"(mm^2$\\[9pt])"});
  rp.result({" Lx=", F(lx, 7, 0), " mm; Ly=", F(ly, 7, 0), " mm; Acor=", F(Acor, 12, 0), " mm^2"});
  rho = (f(NB) * ly + f(NH) * lx) * d * d * 3.1416f / (4.0f * Acor * f(s));
  rp.book({R"($\rho_{v,)", symbol, R"(}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{()", I(NB, 2),
           R"(\times)", F(ly, 7, 0), "+", I(NH, 2), R"(\times)", F(lx, 7, 0), R"()\times)", F(d, 4, 1),
           R"(^2\pi}{4\times)", F(Acor, 12, 0), R"(\times)", I(s, 3), "}=", F(100.0f * rho, 8, 4),
           R"(\%$\\[9pt])"});
  rp.result({" ρv,", symbol, "=(n×Ly+n×Lx)d^2×π/(4Acor×s)"});
  rp.result({" =(", I(NB, 1), "×", F(ly, 7, 0), "+", I(NH, 1), "×", F(lx, 7, 0), ")×", F(d, 4, 1),
             "^2×π/(4×", F(Acor, 12, 0), "×", I(s, 3), ")=", F(100.0f * rho, w, dec), "%"});
  return true;
}

}  // namespace qov::wire_mortar
