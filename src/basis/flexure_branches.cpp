#include "basis/flexure_branches.h"

#include <algorithm>

namespace qov::basis::branches {

bool below_twice_cover(double x, double a_sp, double Asp) { return Asp > 0.0 && x < 2.0 * a_sp; }

double moment_about_compression_bars(std::initializer_list<Tension> forces, double a_sp) {
  double Mu = 0.0;
  for (const Tension& t : forces) Mu += t.force * (t.depth - a_sp);
  return Mu;
}

double area_about_compression_bars(double M, std::initializer_list<Tension> known, double f,
                                   double d, double a_sp) {
  const double lever = f * (d - a_sp);
  if (!(lever > 0.0)) return 0.0;
  return (M - moment_about_compression_bars(known, a_sp)) / lever;
}

Depth held_to_limit(double x, double limit) {
  if (x > limit) return {limit, true};
  return {x, false};
}

double plane_section_stress(double x, double d, double beta1, double eps_cu, double Es, double fy,
                            double fyc, double eps0) {
  if (!(x > 0.0)) return fy;
  const double s = Es * (eps_cu * (beta1 * d / x - 1.0) - eps0);
  return std::clamp(s, -fyc, fy);
}

float plane_section_stress_unheld(float d, float x, float Es_eps_cu) {
  return (0.8f * d / x - 1.0f) * Es_eps_cu;
}

double compression_bar_stress_at(double x, double a_sp, double beta1, double eps_cu, double Es, double fy,
                                 double fyc) {
  return -plane_section_stress(x, a_sp, beta1, eps_cu, Es, fy, fyc);
}

double held_zone_compression_stress(double x, double a_sp, double beta1, double eps_cu, double Es,
                                    double fy, double fyc) {
  if (!(2.0 * a_sp > x)) return fyc;
  return compression_bar_stress_at(x, a_sp, beta1, eps_cu, Es, fy, fyc);
}

double tension_depth(std::initializer_list<Tension> forces) {
  double T = 0.0, Td = 0.0;
  for (const Tension& t : forces) {
    T += t.force;
    Td += t.force * t.depth;
  }
  return T > 0.0 ? Td / T : 0.0;
}

double moment_at_depth_limit(double C, double xc, std::initializer_list<Tension> forces) {
  double T = 0.0;
  for (const Tension& t : forces) T += t.force;
  if (!(T > 0.0)) return 0.0;
  return C * (tension_depth(forces) - xc);
}

}  // namespace qov::basis::branches
