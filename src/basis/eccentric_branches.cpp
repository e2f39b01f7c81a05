#include "basis/eccentric_branches.h"

#include <algorithm>

#include "basis/flexure_branches.h"

namespace qov::basis {

EccentricBranch eccentric_branch(double x, double xb, double two_ap) {
  if (x > xb) return EccentricBranch::SmallEccentricity;
  if (x < two_ap) return EccentricBranch::BelowTwiceCover;
  return EccentricBranch::LargeEccentricity;
}

double eccentricity_about_compression_bars(double ei, double h, double ap) {
  return ei - 0.5 * h + ap;
}

double capacity_about_compression_bars(double tension_moment, double ep) {
  return ep > 0.0 ? tension_moment / ep : 0.0;
}

double area_about_compression_bars(double N, double ep, double other, double f, double z) {
  // The flexural rule of 6.2.14 with the moment N e' less the known layers'.
  return branches::area_about_compression_bars(N * ep - other, {}, f, z, 0.0);
}

double bar_stress_by_xi(double xi, double xib, double beta1, double fy, double fyc) {
  const double s = fy * (xi - beta1) / (xib - beta1);
  return std::clamp(s, -fyc, fy);
}

double bar_stress_by_plane_sections(double x, double h0i, double beta1, double Es, double ecu,
                                    double fy, double fyc) {
  return branches::plane_section_stress(x, h0i, beta1, ecu, Es, fy, fyc);
}

bool bar_stress_at_bound(double sigma, double fy, double fyc) {
  return sigma >= fy || sigma <= -fyc;
}

double depth_where_rising(const std::function<double(double)>& f, double lo, double hi) {
  if (f(lo) >= 0.0) return lo;
  if (f(hi) < 0.0) return lo - 1.0;
  while (hi - lo > 0.01) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) >= 0.0 ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

SmallEccentricityResult small_eccentricity_capacity(const SmallEccentricitySection& s, double e) {
  SmallEccentricityResult r;
  auto sigma = [&](double x) { return bar_stress_by_xi(x / s.h0, s.xib, s.beta1, s.fy, s.fyc); };
  // N eliminated from the two equilibria; it falls as x deepens (the
  // concrete's lever and the far bars' tension both shrink): its negative
  // rises.
  auto rising = [&](double x) {
    return -(s.alpha1_fc_b * x * (s.h0 - 0.5 * x - e) + s.fyc * s.Asp * (s.h0 - s.ap - e) +
             sigma(x) * s.As * e);
  };
  const double lo = s.xib * s.h0, hi = s.h;
  double x = depth_where_rising(rising, lo, hi);
  if (x < lo) {
    // No depth within the section balances both: the whole section is in
    // compression, the moments about the far bars at x = h.
    x = hi;
    r.whole_section = true;
  }
  r.x = x;
  r.sigma_s = sigma(x);
  r.Nu = (s.alpha1_fc_b * x * (s.h0 - 0.5 * x) + s.fyc * s.Asp * (s.h0 - s.ap)) / e;
  // With the whole section in compression the forces bound it as well.
  if (r.whole_section)
    r.Nu = std::min(r.Nu, s.alpha1_fc_b * x + s.fyc * s.Asp - r.sigma_s * s.As);
  return r;
}

}  // namespace qov::basis
