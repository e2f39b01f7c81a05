// The inputs of the checks of columns wrapped with fibre sheet under
// eccentric load (GB50608-2020 5.4): the small-eccentricity rectangular
// column (515, dialog 160) and the eccentrically loaded circular column
// (514, dialog 158).
#pragma once

namespace qov::frp {

// The names those of the input-data file; lengths mm, forces kN.
struct WrappedRectangleInput {
  int IB = 0;     // width b
  int IH = 0;     // height h
  int IA = 0;     // bar centre to the near face a = a'
  int ICS = 0;    // concrete cube grade
  int ISS = 0;    // bar grade
  int JHJ = 0;    // environment 1 indoor, 2 ordinary outdoor
  int JFF = 0;    // corner treatment 1 rounded corners, 2 faces built out into arcs
  int JXW = 0;    // sheet product 1..8 of GB50608-2020
  int IRS = 0;    // corner radius rc
  int KDZ = 0;    // 1 seismic design
  int LO = 0;     // column length lc, the effective length l0
  float AS = 0;   // bar area on each side As = A's, mm2
  float TF = 0;   // sheet thickness tf
  float ZL = 0;   // axial force N
  float XMU = 0;  // out: the moment N e0 last found, N*mm
};

struct WrappedCircleInput {
  int IA = 0;    // bar centre to the face a
  int IH = 0;    // diameter D
  int ICS = 0;   // concrete cube grade
  int ISS = 0;   // bar grade
  int JHJ = 0;   // environment 1 indoor, 2 ordinary outdoor
  int JXW = 0;   // sheet product 1..8 of GB50608-2020
  int KDZ = 0;   // 1 seismic design
  int LH0 = 0;   // column length lc, the effective length l0
  int IE1 = 0;   // end eccentricities e1, e2 (mm): only e2 - e1 is read
  int IE2 = 0;
  float AS = 0;  // area of all longitudinal bars, mm2
  float TF = 0;  // sheet thickness tf
  float XM = 0;  // end moment Mm, kN*m (times gamma_RE after a seismic check)
  float ZL = 0;  // axial force N
};

}  // namespace qov::frp
