// A rectangular column under eccentric compression by GB50010-2010 6.2.3 to
// 6.2.17: the steps that find the depth x of the compression zone at the
// load's eccentricity (accidental eccentricity, second-order factors Cm and
// eta_ns, and the quadratic of the moments about the axial force), and
// WUGEN, the capacity of the existing section that the concrete-replacement
// types compare with the load. Lengths in mm, forces in N unless said.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::enlargement {

// The section and load of the steps.
struct EccentricSection {
  int a = 0, b = 0, h = 0, lc = 0;
  float As = 0, Asb = 0;   // tension and compression bars, mm2
  float fy = 0;            // bars in tension, f_y
  float fyc = 0;           // bars in compression, f'_y (GB50010-2010 4.2.3: 400 for grade 500)
  float fc = 0, alpha1 = 1;  // concrete of the compression zone
  const char* fc_tex = "f_c";  // its name in the book (the existing concrete's f_{c0})
  // the capacity's name in the book and the result file (the existing
  // column's N_{u0} where a check names the strengthened one's N_u)
  const char* nu_tex = "N_u";
  const char* nu_text = "Nu";
  float e0 = 0;            // eccentricity of the load, mm
  float r = 0;             // end-moment ratio Mn/Mm
  // The axial force and the strength of the axial-load ratio N/(fc b h) of
  // GB50010-2010 6.2.3 (N in newtons; 0 where the capacity is sought at a
  // given eccentricity and no force is given: the ratio is not tested).
  float N = 0;
  float fc_ratio = 0;
};

// What the steps found.
struct CompressionZone {
  bool solved = false;     // the quadratic has a real root
  float ea = 0, ei = 0;    // accidental and initial eccentricity (ei with Cm eta_ns)
  float e = 0, eb = 0;     // distances of the load from As and from A's
  float x = 0;             // depth of the compression zone
  std::string failure;     // the brief line of an unsolved quadratic
  // GB50010-2010 6.2.3: whether the member's own deflection counts, and the
  // test's slenderness lc/i and limit 34 - 12 Mn/Mm where it was made.
  bool own_deflection = true;
  float slenderness = 0, limit = 0;
  float axial = -1;  // N/(fc b h), below 0 where not tested
};

// Accidental eccentricity and the second-order decision of 6.2.3 (book
// lines, and `own_deflection`); a slenderness beyond its record leaves
// `failure` set (and `solved` false).
void eccentricity_steps(Report& rp, const EccentricSection& s, CompressionZone& z);
// The largest initial eccentricity e_i = e0 + e_a the steps print (F6.1), mm.
inline constexpr float kLargestPrintedEi = 9999.9f;
// Cm, zeta_c, eta_ns (where 6.2.3 leaves the own deflection in), ei and e,
// and the quadratic in x; after eccentricity_steps (nothing after a failure
// there). An unsolved quadratic,
// or eta_ns beyond its record, is reported in both streams and leaves
// `failure` set.
void compression_zone_steps(Report& rp, const EccentricSection& s, CompressionZone& z);

// E8 alone: the root of x^2 + B x + C = 0 (B and C divided by A), or its
// failure lines; a root below zero is said as the branch x < 2a' (a the
// cover to the bars, mm).
void solve_zone(Report& rp, float B, float C, CompressionZone& z, int a);

// The capacity (N) of a section in small eccentricity (the depth of the
// large-eccentricity quadratic beyond xi_b h0): GB50010-2010 6.2.17 with the
// far bars' stress of (6.2.8-3) held within -f'y .. fy, the depth from the
// forces and the moments about the far bars together, with its record and
// book lines. `ei` the initial eccentricity, `x0` the first depth, `xs`
// the depth found; `alpha1`,
// `beta1`, `fc` of the concrete of the zone.
float small_eccentricity_check(Report& rp, const EccentricSection& s, float ei, float x0, float beta1,
                               float xib, float& xs, std::string& brief);

// Capacity Nu0 (N) of the existing section (a, b, h, existing concrete grade
// IC0, bar grade, As, A's, e0 in mm, lc, Mn/Mm) under the axial force N (N;
// the axial-load ratio of GB50010-2010 6.2.3 at the existing concrete, 0:
// not tested); false when it cannot be found (the reason then in both
// streams and `failure`).
bool WUGEN(Report& rp, int a, int b, int h, int IC0, int grade, float As, float Asb, float e0,
           int lc, float r, float N, float& Nu0, std::string& failure);

}  // namespace qov::enlargement
