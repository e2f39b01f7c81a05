// The branches of the eccentric-compression clauses beside their main
// formula: a compression zone shallower than twice the compression bars'
// cover (GB50010-2010 6.2.17 with 6.2.14, and the strengthening codes' forms
// that follow it, GB50367-2013 5.4.2, 10.6.2) and one deeper than the
// balanced depth xi_b h0 (small eccentricity, the bars' stress of 6.2.8).
// Lengths in mm, forces in N, stresses in N/mm2, moments in N*mm; a tensile
// bar stress is positive. Values only: the records are the caller's.
#pragma once
#include <functional>
#include <vector>

namespace qov::basis {

// Which branch of GB50010-2010 6.2.17 a compression depth x falls in.
enum class EccentricBranch {
  BelowTwiceCover,    // x < 2a's: moments about the compression bars (6.2.17, 6.2.14)
  LargeEccentricity,  // 2a's <= x <= xi_b h0: every bar at its design strength
  SmallEccentricity,  // x > xi_b h0: the far bars below yield (6.2.8)
};

// The branch of the depth x (mm) against the balanced depth xb = xi_b h0 and
// twice the compression bars' cover 2a's (mm). The balanced depth is looked
// at first: a zone deeper than xi_b h0 is small eccentricity whatever a's.
EccentricBranch eccentric_branch(double x, double xb, double two_ap);

// GB50010-2010 6.2.17 (x < 2a's): the distance from the axial force to the
// compression bars e' = ei - h/2 + a's (mm), from the initial eccentricity
// ei (with the second-order factor where the caller applies it), the depth h
// of the section and the bars' cover a's. Below zero the force acts between
// the bar layers.
double eccentricity_about_compression_bars(double ei, double h, double ap);

// GB50010-2010 (6.2.14) as 6.2.17 uses it: the axial capacity with moments
// about the compression bars, Nu = M / e' (N), where M (N*mm) is the moment
// of the tension forces about the compression bars (fy As (h0 - a's) for one
// layer; a strengthening layer adds its force times its own lever) and
// e' > 0 (mm).
double capacity_about_compression_bars(double tension_moment, double ep);

// The same equation solved for a tension layer: the area (mm2) of the layer
// of strength f (N/mm2) at the lever z (mm) about the compression bars that
// N e' needs beside the moment `other` (N*mm) of the layers already known,
// As = (N e' - other) / (f z). Zero or below: the known layers suffice.
double area_about_compression_bars(double N, double ep, double other, double f, double z);

// GB50010-2010 (6.2.8-3): the stress of the bars of the far face in small
// eccentricity sigma_s = fy (xi - beta1)/(xi_b - beta1) (N/mm2, tension
// positive), as the formula gives it (a line prints it before the hold).
double bar_stress_by_xi_formula(double xi, double xib, double beta1, double fy);
// The same held to -f'y <= sigma_s <= fy: never every bar at yield.
double bar_stress_by_xi(double xi, double xib, double beta1, double fy, double fyc);

// GB50010-2010 (6.2.8-1), and GB50367-2013 (5.4.2-3), (5.4.2-4): the stress
// of a bar layer at the depth h0i (mm) from the compression face by plane
// sections, sigma_si = Es eps_cu (beta1 h0i / x - 1) (N/mm2, tension
// positive), held to -f'y <= sigma_si <= fy (the flexural rule's
// branches::plane_section_stress, in the order of the column routines).
double bar_stress_by_plane_sections(double x, double h0i, double beta1, double Es, double ecu,
                                    double fy, double fyc);

// GB50010-2010 6.2.14 with (6.2.8-1), for each of several bar layers: the
// stress (N/mm2, tension positive) of a layer di (mm) below the compression
// face for a zone x deep. A layer reaches -f'y only where x >= 2 di (the
// condition x >= 2a's of (6.2.10-4), each layer at its own depth); a layer
// deeper than x/2 is not at yield and takes its plane-section stress
// Es eps_cu (beta1 di / x - 1), held to -f'y ... fy: below the neutral axis
// it is in tension.
double layer_stress(double x, double di, double beta1, double Es, double ecu, double fy,
                    double fyc);

// A rectangular section in eccentric compression with bar layers at several
// depths (a column enlarged all round: the added and the existing bars on
// each face), by plane sections (GB50010-2010 6.2.1): the concrete block
// alpha1 fc b x at x/2 and each layer at `layer_stress` times its share.
struct BarLayer {
  double area;         // mm2
  double depth;        // from the compression face, mm
  double Es, fy, fyc;  // N/mm2
  double share = 1.0;  // strength share the layer counts with (added bars, GB50367-2013 5.4.2)
};
struct LayeredSection {
  double alpha1_fc_b;  // N/mm
  double h;            // depth of the section, mm
  double beta1 = 0.8, ecu = 0.0033;
  std::vector<BarLayer> layers;
};

// The stress of layer i (N/mm2, tension positive) at the depth x.
double layered_stress(const LayeredSection& s, std::size_t i, double x);
// The axial force the section carries at the depth x (N, compression
// positive): alpha1 fc b x - sum share sigma_i A_i.
double layered_force(const LayeredSection& s, double x);
// The moment (N*mm) of the concrete and the layers about the line at the
// depth y from the compression face, compression times (depth - y).
double layered_moment_about(const LayeredSection& s, double x, double y);

// A depth of the section and the force it carries there (N).
struct LayeredDepth {
  double x = 0;
  double Nu = 0;  // N
  bool whole_section = false;
};

// The deepest depth x in (0, h] (mm) where the moments of the concrete and
// the layers about the line y reach M (N*mm): the moment equation of a
// design about a layer whose area is sought (it has no lever about its own
// line). x = h with `whole_section` where even x = h stays below M; x = 0
// where every depth exceeds it (no compression zone balances).
LayeredDepth layered_depth_about(const LayeredSection& s, double y, double M);

// The check at a load line yN (mm from the compression face; negative beyond
// it): the depth x where the moments about the load line balance (the
// deepest root in (0, h]), and Nu = the force at x. With no depth within h
// the whole section is in compression: x = h (`whole_section`).
LayeredDepth layered_capacity(const LayeredSection& s, double yN);

// The design: the least area A >= 0 (mm2) that, given to each layer whose
// index is in `designed` (their own areas are replaced by A), makes the
// capacity at yN reach N (N). 0 where the section carries N without them;
// below 0 where no area up to `A_max` does.
double layered_design_area(LayeredSection s, const std::vector<std::size_t>& designed, double yN,
                           double N, double A_max);

// Whether the bar stress of the two forms above was held to a bound.
bool bar_stress_at_bound(double sigma, double fy, double fyc);

// The depth x in [lo, hi] (mm) where a function of x that rises with x
// (the resisting moment less the acting one of a small-eccentricity
// equation) passes zero, found by halving the interval to 0.01 mm. Returns
// a value below lo when f(hi) < 0 (no depth in the interval carries the
// load) and lo when f(lo) >= 0.
double depth_where_rising(const std::function<double(double)>& f, double lo, double hi);

// GB50010-2010 6.2.17 about the far bars, small eccentricity with the
// stress of (6.2.8-3): the depth x (mm) of a rectangular zone that balances
// N e (about the far bars As) and N e' (about the near bars A's) together,
//   N e  = alpha1 fc b x (h0 - x/2) + f'y A's (h0 - a's)
//   N    = alpha1 fc b x + f'y A's - sigma_s(x) As
// with N eliminated: alpha1 fc b x (h0 - x/2 - e) + f'y A's (h0 - a's - e)
// + sigma_s(x) As e = 0 (check of a given section, the capacity then
// Nu = [alpha1 fc b x (h0 - x/2) + f'y A's (h0 - a's)] / e). The depth lies
// between xi_b h0 and the section's depth h; where none within it balances
// both, the whole section is in compression and x = h (`whole_section`),
// the capacity then the smaller of the moments' and the forces' one.
struct SmallEccentricitySection {
  double alpha1_fc_b;  // alpha1 fc b, N/mm
  double h, h0, ap;    // depth, effective depth, compression bars' cover, mm
  double As, Asp;      // far and near bars, mm2
  double fy, fyc;      // their tensile and compressive strength, N/mm2
  double xib, beta1;   // balanced relative depth and the block factor
};
struct SmallEccentricityResult {
  double x = 0;              // depth, mm
  double sigma_s = 0;        // far bars' stress (6.2.8-3), N/mm2
  double Nu = 0;             // capacity, N
  bool whole_section = false;  // no depth within h balances: x = h
};
SmallEccentricityResult small_eccentricity_capacity(const SmallEccentricitySection& s, double e);

}  // namespace qov::basis
