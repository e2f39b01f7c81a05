// Seismic shear resistance of the core of an existing frame joint with a
// rectangular column: the effective joint width b_j, the section limit
// [V_j] = 0.3 eta_j beta_c f_c b_j h_j / gamma_Ra (GB50010-2010 11.6.3) and
// the capacity V_cs of the concrete, the upper column's axial force and the
// joint stirrups, by GB50023-2009 (E.0.8-2) for A- and B-class buildings
// (older-code f_c), by GB50010-2010 (11.6.4-1) for a grade-one frame of
// intensity 9 and by (11.6.4-2) otherwise.
#pragma once
#include "basis/joint_core.h"
#include "platform/report.h"

namespace qov::joints {

struct JointCoreInput {
  int bc = 0, hc = 0;      // column width and depth (h_c = h_j)
  int bb = 0, hb = 0;      // beam width and height
  int concrete = 0;        // cube-strength grade
  int stirrup_grade = 0;   // 235 ... 500
  int stirrup_d = 0;       // 7 = 6.5 mm
  int s = 0;               // stirrup spacing
  int e0 = 0;
  int as = 0, as2 = 0;     // a_s, a'_s of the beam bars
  int legs = 0;
  int labc = 0;            // building class 1 A, 2 B, 3 C
  float gamma_ra = 0.85f;
  float eta = 1.0f;
  float N = 0;             // kN, compression positive
  bool ninth = false;      // grade-one frame of intensity 9
  // The book's names of the joint's concrete strengths: an enlarged joint's
  // existing concrete is f_c0, f_t0, apart from the new concrete's.
  const char* fc_name = "f_c";
  const char* ft_name = "f_t";
};

// The formula of the capacity of a joint of building class labc (1 A, 2 B,
// 3 C) and of a grade-one frame of intensity 9 or not.
basis::JointFormula joint_formula(int labc, bool ninth);

// bj 0: the beam's eccentricity lies beyond the width rule (the fault is
// reported; the caller stops).
struct JointCore {
  int bj = 0;
  float limit = 0;  // [V_j], N
  float Vcs = 0;    // N
};

// Writes its steps to the result file and the book and its two summaries to
// the status line.
JointCore WUGJPJC(Report& rp, const JointCoreInput& in);

}  // namespace qov::joints
