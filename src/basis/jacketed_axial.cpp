#include "basis/jacketed_axial.h"

#include <algorithm>

namespace qov::basis {

JacketBarRatio jacket_bar_ratio(double As0, double Asp, double Ac0, double Ac) {
  JacketBarRatio r;
  if (!(Ac > 0.0)) {
    r.fills_jacket = Asp > 0.0;
    return r;
  }
  r.ratio = (As0 + Asp) / (Ac0 + Ac);
  r.exceeds = r.ratio > kColumnBarRatioCap;
  r.fills_jacket = Asp >= Ac;
  return r;
}

JacketedAxial jacketed_bar_ratio(double Ac0, double As0, double Ac, double Asp) {
  JacketedAxial r;
  const double area = Ac0 + Ac;
  r.ratio = area > 0.0 ? (As0 + Asp) / area : 0.0;
  r.net = r.ratio > kNetConcreteRatio;
  return r;
}

JacketedAxial jacketed_axial_capacity(double phi, double fc0, double Ac0, double fy0, double As0, double fc,
                                      double Ac, double fy, double Asp) {
  JacketedAxial r = jacketed_bar_ratio(Ac0, As0, Ac, Asp);
  const double old_concrete = r.net ? Ac0 - As0 : Ac0;
  const double new_concrete = r.net ? Ac - Asp : Ac;
  r.Nu = 0.9 * phi * (fc0 * old_concrete + fy0 * As0 + 0.8 * (fc * new_concrete + fy * Asp));
  return r;
}

JacketedBars jacketed_axial_bars(double phi, double fc0, double Ac0, double fy0, double As0, double fc, double Ac,
                                 double fy, double N, double least) {
  JacketedBars r;
  r.Nd = N / (0.9 * phi);
  r.gross = (r.Nd - fc0 * Ac0 - fy0 * As0 - 0.8 * fc * Ac) / (0.8 * fy);
  const JacketedAxial t = jacketed_bar_ratio(Ac0, As0, Ac, std::max(r.gross, least));
  r.ratio = t.ratio;
  r.net = t.net;
  r.Asp = r.net ? (r.Nd - fc0 * (Ac0 - As0) - fy0 * As0 - 0.8 * fc * Ac) / (0.8 * (fy - fc)) : r.gross;
  return r;
}

}  // namespace qov::basis
