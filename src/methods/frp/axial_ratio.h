// The input of the axial-load ratio of a column lowered by wrapping it with
// fibre sheet (521 by GB50608-2020 5.4.4 and 5.5.3, dialog 157).
#pragma once

namespace qov::frp {

// The names those of the input-data file; lengths mm, the force kN.
struct AxialRatioInput {
  int IB = 0;     // width b; 0: a circular column of diameter h
  int IH = 0;     // height h, the diameter D of a circle
  int ICS = 0;    // concrete cube grade
  int ISS = 0;    // hoop grade ("相当箍筋强度"; not used by the calculation)
  int JHJ = 0;    // environment 1 indoor, 2 ordinary outdoor
  int JJG = 0;    // section item 1 circular, 2 rectangular (the shape follows IB)
  int JWF = 0;    // strip width wf (not used)
  int JSF = 0;    // clear strip spacing sf (not used)
  int JXW = 0;    // sheet product 1..8 of GB50608-2020
  int IRS = 0;    // corner radius rc of a rectangle
  int LH0 = 0;    // effective length l0
  float TF = 0;   // sheet thickness tf
  float ZL = 0;   // axial force N
};

}  // namespace qov::frp
