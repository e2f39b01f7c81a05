#include "basis/eccentric_branches.h"

#include <algorithm>
#include <functional>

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

double bar_stress_by_xi_formula(double xi, double xib, double beta1, double fy) {
  return fy * (xi - beta1) / (xib - beta1);
}

double bar_stress_by_xi(double xi, double xib, double beta1, double fy, double fyc) {
  return std::clamp(bar_stress_by_xi_formula(xi, xib, beta1, fy), -fyc, fy);
}

double bar_stress_by_plane_sections(double x, double h0i, double beta1, double Es, double ecu,
                                    double fy, double fyc) {
  return branches::plane_section_stress(x, h0i, beta1, ecu, Es, fy, fyc);
}

double layer_stress(double x, double di, double beta1, double Es, double ecu, double fy,
                    double fyc) {
  if (x >= 2.0 * di) return -fyc;
  return branches::plane_section_stress(x, di, beta1, ecu, Es, fy, fyc);
}

double layered_stress(const LayeredSection& s, std::size_t i, double x) {
  const BarLayer& l = s.layers[i];
  return layer_stress(x, l.depth, s.beta1, l.Es, s.ecu, l.fy, l.fyc);
}

double layered_force(const LayeredSection& s, double x) {
  double N = s.alpha1_fc_b * x;
  for (std::size_t i = 0; i < s.layers.size(); ++i)
    N -= s.layers[i].share * layered_stress(s, i, x) * s.layers[i].area;
  return N;
}

double layered_moment_about(const LayeredSection& s, double x, double y) {
  double M = s.alpha1_fc_b * x * (0.5 * x - y);
  for (std::size_t i = 0; i < s.layers.size(); ++i)
    M -= s.layers[i].share * layered_stress(s, i, x) * s.layers[i].area * (s.layers[i].depth - y);
  return M;
}

LayeredDepth layered_depth_about(const LayeredSection& s, double y, double M) {
  // The moments rise through M at the depth of equilibrium: stepped down
  // from h to the deepest change of sign, then halved.
  auto f = [&](double x) { return layered_moment_about(s, x, y) - M; };
  LayeredDepth r;
  if (f(s.h) < 0.0) {
    r.x = s.h;
    r.whole_section = true;
    r.Nu = layered_force(s, s.h);
    return r;
  }
  constexpr int kSteps = 400;
  double hi = s.h, lo = 0.0;
  for (int k = kSteps - 1; k >= 1; --k) {
    const double x = s.h * k / kSteps;
    if (f(x) < 0.0) {
      lo = x;
      break;
    }
    hi = x;
  }
  if (lo == 0.0 && f(1e-9 * s.h) >= 0.0) return r;  // no zone balances: x = 0
  for (int k = 0; k < 200 && hi - lo > 1e-10; ++k) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) >= 0.0 ? hi : lo) = mid;
  }
  r.x = 0.5 * (lo + hi);
  r.Nu = layered_force(s, r.x);
  return r;
}

LayeredDepth layered_capacity(const LayeredSection& s, double yN) {
  // The compression resultant on the load line: no moment about it.
  return layered_depth_about(s, yN, 0.0);
}

double layered_design_area(LayeredSection s, const std::vector<std::size_t>& designed, double yN,
                           double N, double A_max) {
  auto capacity = [&](double A) {
    for (std::size_t i : designed) s.layers[i].area = A;
    return layered_capacity(s, yN).Nu;
  };
  if (capacity(0.0) >= N) return 0.0;
  double lo = 0.0, hi = 100.0;
  while (capacity(hi) < N) {
    lo = hi;
    hi *= 2.0;
    if (hi > A_max) {
      if (capacity(A_max) < N) return -1.0;
      hi = A_max;
      break;
    }
  }
  // The capacity rises with the area: halved to a millionth of a mm2.
  for (int k = 0; k < 100 && hi - lo > 1e-6; ++k) {
    const double mid = 0.5 * (lo + hi);
    (capacity(mid) >= N ? hi : lo) = mid;
  }
  return hi;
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
