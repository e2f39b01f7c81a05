// The two branches of a flexural section that its main formula leaves out:
//   (a) a compression zone shallower than twice the cover of the compression
//       bars (x < 2a's, GB50010-2010 6.2.10-4 and 6.2.14; the strengthening
//       codes' forms follow it: GB50367-2013 5.2.3, 9.2.3, 10.2.3, JGJ/T325-2014
//       4.2.5, the mortar-layer clauses): the compression bars do not reach f'y,
//       so the capacity is taken by moments about them, each tension force at
//       its own level;
//   (b) a compression zone deeper than the limit depth (x > xi_b h0 by
//       GB50010-2010 6.2.10-3, x > 0.85 xi_b h0 by GB50367-2013 5.2.3, 9.2.3,
//       10.2.3): the tension steel no longer yields together, so the zone is held
//       at the limit and the steel's stress follows from it (the plane-section
//       rule, GB50010-2010 6.2.8-1), never every bar at yield with a deeper zone.
// Lengths in mm (depths measured from the compression face), forces in N,
// stresses in N/mm2, moments in N*mm. Values only: the callers write the records.
#pragma once

#include <initializer_list>

namespace qov::basis::branches {

// A tension force and the depth of its level below the compression face.
struct Tension {
  double force;  // N
  double depth;  // mm
};

// (a) The branch applies: compression bars (A's > 0) and x < 2a's. A zone of
// zero or negative depth (the compression bars alone outweigh the tension) is
// the same branch.
bool below_twice_cover(double x, double a_sp, double Asp);

// (a) GB50010-2010 6.2.14: Mu = sum Ti (di - a's), N*mm, each tension force
// about the compression bars at its own level.
double moment_about_compression_bars(std::initializer_list<Tension> forces, double a_sp);

// (a) The same rule for a design: the area (mm2) of one added tension layer of
// strength f at depth d that makes the capacity equal M (N*mm), the known
// tension forces at their own levels: A = [M - sum Ti (di - a's)] / [f (d - a's)].
double area_about_compression_bars(double M, std::initializer_list<Tension> known, double f,
                                   double d, double a_sp);

// (b) The depth of the zone against its limit: x itself within it, the limit
// beyond it (`held`).
struct Depth {
  double x;   // mm, the depth the capacity is worked out with
  bool held;  // x was beyond the limit and is held there
};
Depth held_to_limit(double x, double limit);

// (b) GB50010-2010 6.2.8-1: the stress of a bar at depth d for a zone x deep
// (equivalent block, beta1 its ratio to the neutral axis depth),
// sigma = Es eps_cu (beta1 d / x - 1), held to -f'y ... fy; eps0 adds a strain
// the bar already carries (the lag of a layer added under load, GB50367-2013
// 5.2.4), subtracted from the bar's own.
double plane_section_stress(double x, double d, double beta1, double eps_cu, double Es, double fy,
                            double fyc, double eps0 = 0.0);
// The same stress as the single-precision routines of the enlarged and the
// steel-jacketed columns work it and print it before they hold it (N/mm2,
// not held): (0.8 d / x - 1) Es eps_cu with beta1 0.8 and Es eps_cu one
// product, 660 for bars (200000 x 0.0033), 679.8 for steel sections
// (206000 x 0.0033); d and x in mm.
float plane_section_stress_unheld(float d, float x, float Es_eps_cu);

// (b) The compression bars' stress (N/mm2, compression positive) by the
// strain at the depth x itself (GB50010-2010 6.2.8-1): Es eps_cu (1 - beta1
// a's / x) within -fy ... f'y, at any depth. For a depth found with this very
// stress (the plane-section equation of a small eccentricity, solved where
// the first depth fell short of 2a's): the root may lie beyond 2a's, and the
// bars keep the stress their strain gives there; 6.2.10's f'y at x >= 2a's is
// the yield that a depth found with f'y assumes, never a stress raised above
// the bars' own.
double compression_bar_stress_at(double x, double a_sp, double beta1, double eps_cu, double Es, double fy,
                                 double fyc);

// (b) The compression bars' stress (N/mm2, compression positive) in a zone
// held at its limit x (GB50010-2010 6.2.10 at x = xi_b h0): f'y where x is not
// below 2a's; below it their plane-section stress at a's (6.2.8-1),
// Es eps_cu (1 - beta1 a's / x) within -fy ... f'y. A held zone is never
// branch (a): the tension bars, below yield there, cannot be credited at fy
// about the compression bars.
double held_zone_compression_stress(double x, double a_sp, double beta1, double eps_cu, double Es,
                                    double fy, double fyc);

// (b) The capacity with the zone held at its limit (GB50010-2010 6.2.10 at
// x = xi_b h0): the compression C (N, resultant at depth xc) is what the
// section can develop there and the tension steel, below yield, balances it
// at the levels of the forces it would carry at yield (each scaled by C / T):
// Mu = C (dT - xc), dT the depth of the tension resultant.
double moment_at_depth_limit(double C, double xc, std::initializer_list<Tension> forces);
// dT of it: the depth (mm) of the resultant of the tension forces,
// sum(T d)/sum(T); 0 without tension.
double tension_depth(std::initializer_list<Tension> forces);

}  // namespace qov::basis::branches
