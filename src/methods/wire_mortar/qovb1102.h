// Type 1102: flexural check of a beam strengthened by prestressed
// high-strength steel wire ropes along its soffit and on its sides (P-SWR,
// JGJ/T325-2014).
#pragma once
#include <string>

#include "methods/wire_mortar/rope_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVB1102(Report& rp, const int& CODE, const std::string& NAME, const RopeBeamInput& in);

// The section as the capacity routines take it: lengths in mm, areas in
// mm2, strengths in N/mm2; h0 the effective depth of the combined centroid
// of bars and ropes.
struct RopeSection {
  int a = 0, ap = 0, b = 0, h = 0, bf = 0, hf = 0;  // a of the existing bars
  int IS0 = 0, KZY = 0;                               // bar grade; 1 important member
  float alpha1 = 1, Asp = 0, fcu = 0, fc0 = 0, fy = 0, h0 = 0;
};

// Relative-depth limit (0.95 xi_b general, 0.90 xi_b important member,
// measured on h00 = h - a of the existing bars; x capped there) and the
// capacity Mu (N*mm) of the rectangle (SB111A) or of the T section of the
// second class (SB111B).
// False after a stop (a relative depth beyond its print, a capacity of zero
// or less).
bool SB11A(Report& rp, const RopeSection& s, float& x, float& Mu);
// JGJ/T325-2014 (4.2.5-2): Mu = alpha1 fc0 b x (h0 - x/2) + f'y A's (h0 - a').
// A capacity of zero or less stops the calculation without naming it (both).
void SB111A(Report& rp, const RopeSection& s, const float& x, float& Mu);
// The same with the flange overhang alpha1 fc0 (b'f - b) h'f (h0 - h'f/2).
void SB111B(Report& rp, const RopeSection& s, const float& x, float& Mu);

}  // namespace qov::wire_mortar
