// Core of a beam-column joint under seismic action (GB50010-2010 11.6.3 to
// 11.6.8): the rules every joint shares (the confinement factor eta_j, the
// section limit, the share of the concrete and the upper column's axial
// force), and the core of a circular column with its hoops by detailing or by
// calculation. Lengths in mm, forces in N, stresses in N/mm2. Records go
// through the report.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// Whether a joint belongs to a grade-one frame of intensity 9, the joints
// of GB50010-2010 (11.6.4-1); Unknown where the type does not ask.
enum class NinthGradeOne { No, Yes, Unknown };

// What of a joint's own inputs rules out the confinement factor eta_j chosen
// for it (GB50010-2010 11.6.3): 1.50 asks for beams on all four sides, each
// at least half as wide as the column's side (2 b_b >= b_c), their axes on
// the column's (e_0 = 0), a cast-in-place slab and transverse beams at least
// 3/4 as deep as the frame beams; a joint of intensity 9 takes 1.25 in its
// place. 1.00 asks for nothing. The slab and the transverse beams are no
// inputs: the engineer answers for them.
enum class EtaBar {
  None,           // the factor chosen may be used
  OneSide,        // beams on one side only in the direction of the check
  NarrowBeam,     // 2 b_b < b_c
  Eccentric,      // e_0 != 0
  NinthTakes125,  // 1.50 for a grade-one frame of intensity 9
  NinthOnly,      // 1.25 for a joint outside intensity 9
};
// eta_j the factor chosen (1.00, 1.25 or 1.50); one_side beams on one side
// only; bb, bc the widths of the beam and of the column (as built: the
// enlarged width of an enlarged joint); e0 the beam's eccentricity.
EtaBar joint_eta_bar(float eta_j, bool one_side, int bb, int bc, int e0, NinthGradeOne ninth);

// Whether the width rule of a joint core covers a beam whose axis lies e0
// (mm, either side) off the column's axis in a column bc wide: GB50010-2010
// 11.6.3 and GB50011-2010 D.1.2 define the effective width b_j for
// |e0| <= bc/4 only (beyond it GB50011-2010 6.1.5 asks for haunches or other
// measures, and no width is defined).
bool joint_width_defined(int bc, int e0);

// Which rule of GB50010-2010 11.6.3 gives the effective width b_j.
enum class JointWidthRule {
  ColumnWidth,        // e0 = 0, b_b >= b_c/2: b_j = b_c
  BeamAndHalfDepth,   // e0 = 0, b_b < b_c/2: b_j = min(b_b + 0.5 h_c, b_c)
  Eccentric,          // 0 < |e0| <= b_c/4: min(0.5 b_b + 0.5 b_c + 0.25 h_c - |e0|, b_b + 0.5 h_c, b_c)
  Undefined,          // |e0| > b_c/4: no width (b_j = 0)
};

// Effective width b_j of a joint core (GB50010-2010 11.6.3, GB50011-2010
// D.1.2), mm, in whole millimetres rounded down (the safe side of the
// clause's halves and quarters); bc, hc the column's width and depth (h_c =
// h_j), bb the beam's width, e0 its eccentricity (the side makes no
// difference). Beyond bc/4 the rule is Undefined and bj 0: the caller refuses.
struct JointWidth {
  int bj = 0;
  JointWidthRule rule = JointWidthRule::Undefined;
};
JointWidth joint_width(int bc, int hc, int bb, int e0);

// Section limit of a joint core, GB50010-2010 (11.6.3):
// [V_j] = 0.3 eta_j beta_c f_c b_j h_j / gamma (N).
float joint_section_limit(float eta_j, float beta_c, float fc, float bj, float hj, float gamma);

// The formula of a joint core's seismic shear capacity: GB50023-2009
// (E.0.8-2) for A- and B-class buildings (older-code f_c), GB50010-2010
// (11.6.4-1) for a grade-one frame of intensity 9, (11.6.4-2) otherwise.
enum class JointFormula { Appraisal, NinthGradeOne, Other };

// The share of the concrete and of the upper column's axial force N (N, as
// the caller caps it: compression at most 0.5 f_c b_c h_c, tension 0) in the
// capacity of a joint core, before the stirrups and 1/gamma (N):
//   Appraisal:     0.1 eta_j f_c b_j h_j + 0.1 eta_j N b_j/b_c
//   NinthGradeOne: 0.9 eta_j f_t b_j h_j (no axial term)
//   Other:         1.1 eta_j f_t b_j h_j + 0.05 eta_j N b_j/b_c
float joint_concrete_share(JointFormula formula, float eta_j, float fc, float ft, float bj,
                           float hj, float N, float bc);

// An enlarged joint taken as one joint (GB50010-2010 11.6.3 and 11.6.4
// applied to the joint of the enlarged column b_1 x h_1): its effective width
// b_1j holds for the old and the new concrete alike. Where b_1j is not below
// the existing joint's b_j, the old core keeps its own b_j x h_c (and the
// axial force its share b_j/b_c) and the new concrete is the rest,
// b_1j h_1 - b_j h_c. Where b_1j < b_j, the old core counts only within b_1j:
// b_1j x h_c with the share b_1j/b_1 of the axial force, the new concrete
// b_1j x (h_1 - h_c). The new concrete's area is never below zero. Lengths in
// mm, areas in mm2.
struct EnlargedJointSplit {
  int old_width = 0;       // width of the old core counted, mm
  int force_width = 0;     // the column width the axial force is shared over, mm
  float new_area = 0;      // area of the new concrete counted, mm2
  bool narrower = false;   // b_1j < b_j: one width b_1j for both
};
EnlargedJointSplit enlarged_joint_split(int bj, int bc, int hc, int b1j, int b1, int h1);

// D column diameter; d stirrup diameter (7 = 6.5 mm; a detailing minimum is
// used but not written back); n legs of one layer (in and out: at least 2, the
// designed count when the spacing is calculated); seismic grade; indicator of
// an upper column; fc; N axial force at the foot of the upper column; ft;
// fyv; hb0 effective beam depth; Vj joint shear; bb beam width; eta_j
// confinement factor. failed: 0 when the section suffices, 1 when it is too
// small. Lines to both files, texts to the status line. Returns the text of
// the hoops for the caller's result box (legs, d, s, lambda_v, rho_v), empty
// when failed. A diameter D <= 60 (no core inside the 30 mm cover) is
// reported in both files and the status line and gives failed = 1.
std::string RNDPJC(Report& rp, const int& D, const int& d, int& n, const int& grade,
                   const float& upper, const float& fc, const float& N, const float& ft,
                   const float& fyv, const float& hb0, const float& Vj, const float& bb,
                   const float& eta_j, int& failed);

// Volumetric ratio of the hoops of a circular core (fraction): d diameter
// (7 = 6.5 mm), D column diameter, c cover (raised to 30 when 30 or less, and
// written back), s spacing. A core of no size or a spacing <= 0 gives 0.
void CALRSVC(const int& d, const float& D, float& c, const float& s, float& rho_v);

// The same ratio with the inner ties chosen by the leg count n (3 to 7; any
// other count: the circular hoop alone).
void CALRSVCZ(const int& d, const int& n, const float& D, float& c, const float& s,
              float& rho_v);

// Leg count of a section side (mm): 2 up to 250, 3 up to 400, one more per
// 200 mm up to 15 for 2601..2800, 16 up to 3000, 17 above.
int KFDNDL(const int& side);

// (k - 2)/k of the leg count k of the same bands, 0.8666667 above 2600 mm.
float GETGAM(const int& side);

}  // namespace qov::basis
