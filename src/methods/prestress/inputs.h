// Input values of the sagging-tie types as the dialogs store them (the names
// of the input-data files).
#pragma once

namespace qov::prestress {

// Dialog 107 (codes 301, 302, 303). Lengths in mm, areas in mm2, moments in
// kN*m, loads in kN/m and kN.
struct SaggingTieBeam {
  int IB = 0;   // b, web width
  int IH = 0;   // h, beam height
  int IBF = 0;  // b'f, compression flange width (0: rectangle)
  int IHF = 0;  // h'f, compression flange thickness
  int IU = 0;   // u, depth of the flange top below the beam top (basket section)
  int IA = 0;   // a, tension bars' centroid to the tension face
  int IAA = 0;  // anchorage set of the tendon (303)
  int IAB = 0;  // a', compression bars' centroid to the compression face
  int IAP = 0;  // ap, tendon centroid at mid-span below the soffit (negative: above)
  int IC0 = 0;  // concrete cube grade
  int IS0 = 0;  // grade of the existing bars
  int ISS = 0;  // tendon kind (301, 303) or grade of the tie bars (302)
  int KDS = 0;  // low-relaxation strand, 1 = yes (303)
  int KL = 0;   // cracked before strengthening, 1 = yes (303)
  int KS = 0;   // support layout: 1 mid-span strut, 2 two struts, 3 none
  int LH0 = 0;  // l0, span
  int L2 = 0;   // l2, tendon's horizontal part between the struts (303)
  int LX = 0;   // l, tensioned length (303)
  int MGH = 0;  // drop of the end anchorage (303)
  float AP = 0;   // Ap, tendon area (303)
  float AS = 0;   // As0, existing tension bars
  float ASB = 0;  // A's0, existing compression bars
  float SSP = 0;  // prestress level
  float THE = 0;  // theta, total bend angle, rad (303)
  float RK = 0;   // kappa, friction per metre (303)
  float UMU = 0;  // mu, friction of the bends (303)
  float XM0 = 0;  // M0k, moment before strengthening (303)
  float XM2 = 0;  // M, design moment after strengthening
  float XMQ = 0;  // added uniform load (303)
  float PLD = 0;  // added mid-span point load (303)
};

// Dialog 148 (code 304). Lengths in mm, Ap in mm2.
struct SaggingTieShear {
  int IB = 0, IH = 0, IBF = 0, IHF = 0, IA = 0;
  int IAA = 0;  // a_b, height of the end anchorage above the soffit line
  int IAP = 0;  // ap, tendon centroid at mid-span below the soffit
  int IC0 = 0;  // concrete cube grade
  int IS0 = 0;  // stirrup grade
  int ISS = 0;  // tendon kind
  int IDG = 0;  // stirrup diameter (7 stands for 6.5)
  int JS = 0;   // stirrup spacing
  int JZS = 0;  // stirrup legs
  int KEY = 0;  // 1: independent beam loaded mainly by point loads
  int LH0 = 0;  // L, horizontal length of the inclined tendon part
  int L2 = 0;   // distance from the point load to the support
  float AP = 0;   // Ap
  float SCC = 0;  // prestress level
};

// Dialog 101 (codes 305, 306, 307): a rectangular column strengthened by
// prestressed struts of equal-leg angles. Lengths in mm, areas in mm2,
// forces in kN, moments in kN*m, sigma'p in N/mm2.
struct StrutColumn {
  int IA = 0;     // a_s = a'_s, bars' centroid to the near face (306, 307)
  int IB = 0;     // b, section width
  int IH = 0;     // h, section height
  int IC0 = 0;    // concrete cube grade
  int IS0 = 0;    // grade of the existing bars
  int IQH = 0;    // steel class of the angles, 1 Q235 ... 5 Q460
  int ISS = 0;    // angle section 1 ... 84
  int KEY = 0;    // 1: lateral tensioning, 2: jacking
  int LC = 0;     // l0, effective length
  int ISGMP = 0;  // sigma'p, prestress of the strut
  float AS0 = 0;  // 305: A's0 of all bars; 306, 307: As0 = A's0 at each face
  float ZL = 0;   // N, axial force (not used by 305)
  float XM2 = 0;  // Mm (306) or M (307)
  float XM1 = 0;  // Mn (306; 0 for 307)
};

}  // namespace qov::prestress
