#include "basis/jacketed_axial.h"

namespace qov::basis {

JacketBarRatio jacket_bar_ratio(double Asp, double Ac) {
  JacketBarRatio r;
  if (!(Ac > 0.0)) {
    r.exceeds = Asp > 0.0;
    return r;
  }
  r.ratio = Asp / Ac;
  r.exceeds = r.ratio > kJacketBarRatioCap;
  return r;
}

JacketedAxial jacketed_axial_capacity(double phi, double fc0, double Ac0, double fy0, double As0, double fc,
                                      double Ac, double fy, double Asp) {
  JacketedAxial r;
  const double area = Ac0 + Ac;
  r.ratio = area > 0.0 ? Asp / area : 0.0;
  r.net = r.ratio > kNetConcreteRatio;
  const double concrete = r.net ? Ac - Asp : Ac;
  r.Nu = 0.9 * phi * (fc0 * Ac0 + fy0 * As0 + 0.8 * (fc * concrete + fy * Asp));
  return r;
}

}  // namespace qov::basis
