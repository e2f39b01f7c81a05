#include "basis/tee_zone.h"

namespace qov::basis {

double tee_overhang(double a1fc, int b, int bf, int hf) {
  return bf > b ? a1fc * static_cast<double>(bf - b) * static_cast<double>(hf) : 0.0;
}

TeeZone tee_zone(double C, double a1fc, int b, int bf, int hf) {
  TeeZone z;
  if (bf <= b) {
    z.x = C / (a1fc * b);
    return z;
  }
  const double xf = C / (a1fc * bf);
  if (xf <= hf) {
    z.x = xf;
    return z;
  }
  z.web = true;
  z.overhang = tee_overhang(a1fc, b, bf, hf);
  z.x = (C - z.overhang) / (a1fc * b);
  return z;
}

int tee_block_width(double x, int b, int bf, int hf) { return bf > b && x <= hf ? bf : b; }

double tee_zone_force(double x, double a1fc, int b, int bf, int hf) {
  const int bw = tee_block_width(x, b, bf, hf);
  double C = a1fc * bw * x;
  if (bw == b && bf > b) C += tee_overhang(a1fc, b, bf, hf);
  return C;
}

double tee_zone_moment(double x, double a1fc, int b, int bf, int hf, double d) {
  const int bw = tee_block_width(x, b, bf, hf);
  double M = a1fc * bw * x * (d - 0.5 * x);
  if (bw == b && bf > b) M += tee_overhang(a1fc, b, bf, hf) * (d - 0.5 * hf);
  return M;
}

}  // namespace qov::basis
