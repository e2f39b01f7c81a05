#include "methods/wire_mortar/hoop_ratio.h"

#include <string>

#include "basis/hoop_ratio.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

bool rectangular_hoop_ratio(Report& rp, int b, int h, int c, float d, int NB, int NH, int s,
                            basis::lines::HoopRatioName name, int w, int dec, float& rho) {
  // A cover of half a side or more leaves no core: no core lengths or area
  // to print.
  if (b - 2LL * c <= 0 || h - 2LL * c <= 0) {
    stop(rp, "保护层厚度不小于截面边长之半, 箍筋核心面积为0, 无法计算！");
    return false;
  }
  const basis::lines::HoopCore k = basis::lines::rectangular_core(rp, b, h, c, d, true);
  rho = basis::lines::hoop_ratio(rp, name, basis::lines::rectangular_legs(NB, k.ly, NH, k.lx), d, k.Acor, s, w, dec);
  return true;
}

}  // namespace qov::wire_mortar
