#include "methods/wire_mortar/hoop_ratio.h"

#include <string>

#include "basis/hoop_ratio.h"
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
  rho = basis::lines::hoop_ratio(rp, symbol, basis::lines::rectangular_legs(NB, ly, NH, lx), d, Acor, s, w, dec);
  return true;
}

}  // namespace qov::wire_mortar
