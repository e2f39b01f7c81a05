// The input of dialog 124 as the prestressed wire-rope beam routines in
// flexure (1101 design, 1102 check, JGJ/T325-2014 4.2) take it, what
// differs between the two types, and the lines of the book both write.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::wire_mortar {

// One beam, its ropes and its load, in the order of the input-data file's
// value record.
struct RopeBeamInput {
  int IB = 0;      // web width b, mm
  int IH = 0;      // height h, mm
  int IBF = 0;     // compression flange width b'f (b'f <= b: rectangle), mm
  int IHF = 0;     // compression flange height h'f, mm
  int IA = 0;      // a, tension-bar resultant to the soffit, mm
  int IAB = 0;     // a', compression-bar resultant to the top face (0: none), mm
  int ICS = 0;     // concrete grade (C..)
  int IS0 = 0;     // existing bar grade (235, 300, 335, 400, 500)
  int ISS = 0;     // rope characteristic strength frk (1560, 1650, 1770 N/mm2)
  int JS = 0;      // 1102: vertical spacing S of the side ropes, mm
  int KDG = 0;     // 1102: ropes n along the soffit
  int KCG = 0;     // 1102: ropes m on each side face
  int KZY = 0;     // 1: important member, 0: general member
  float DG = 0;    // 1102: rope diameter d, mm
  float AS = 0;    // existing tension bars As0, mm2
  float ASB = 0;   // existing compression bars A's0, mm2
  float XM = 0;    // 1101: design moment M, kN*m (1102 stores 10.00)
};

// What differs between the design and the check of dialog 124.
struct RopeBeamType {
  int code = 0;
  bool design = false;         // 1101: M given, Ar found; 1102: ropes given, Mu found
  const char* data_file = "";  // input-data file in the working folder
  const char* title = "";      // title of the calculation book
};

// The row of 1101 or 1102 (1102's for any other number).
const RopeBeamType& rope_beam_type(int code);

// Book: "四、输入信息" and the block "1、原构件信息" of the existing beam
// (b, h, b'f, h'f, a, a' when A's0 > 0.01, concrete, bar grade, As0, A's0);
// `a_name` the name of the tension bars' distance (1102's a_0: its a is the
// resultant of bars and ropes).
void book_rope_beam(Report& rp, const RopeBeamInput& in, const char* a_name = "a");

// The existing beam's capacity Mu0 (GB50010-2010, basis::BMMU0), its factors
// first under the names its lines substitute: the existing bars' depth (h_0,
// or h_{00} where `own_depth`: 1102's h_0 is the depth to the resultant of
// bars and ropes), a', the bars' strengths, f_c0 and alpha_10; the existing
// zone x_0, xi_0 apart from the strengthened beam's x, xi. `a_name` (book,
// result file) the tension bars' distance as the input names it.
void existing_rope_beam_capacity(Report& rp, const RopeBeamInput& in, bool own_depth, float fy, float fc0, float a1,
                                 int& over, float& x0, float& Mu0);

// Book: "五、计算系数" with fy, frk, fr = frk/1.47 and fc0, then "六、计算".
void book_rope_coefficients(Report& rp, float fy, int frk, float fr, float fc0);

// The stop on an over-reinforced existing beam: soffit ropes cannot raise
// its capacity.
void stop_over_reinforced(Report& rp);

// The relative-depth limit of a member (0.95 xi_b general, 0.90 xi_b
// important) as the lines print it: "0.95" or "0.90".
const char* limit_text(int KZY);

}  // namespace qov::wire_mortar
