// The input of dialogs 153 and 116 as the HPFL eccentric column routines
// (805 design, 806 check, CECS242-2016 5.5) take it, what differs between
// the two types, and the material rules both use.
#pragma once
#include <string>

namespace qov::wire_mortar {

// One column, its mesh and its loads, in the order of the input-data file's
// value record. Where 805 and 806 give a value another meaning, both are
// said.
struct HpflColumnInput {
  int IA = 0;      // a = a', bar resultant to the near face, mm
  int IB = 0;      // existing width b, mm
  int IH = 0;      // existing height h, mm
  int IC0 = 0;     // existing concrete grade (C..)
  int IS0 = 0;     // existing bar grade (235, 300, 335, 400, 500)
  int ISS = 0;     // mesh bar grade
  int IDG = 0;     // 806: transverse mesh bar diameter d, mm (7 stands for 6.5); 805: kept as stored
  int KZY = 0;     // 1: the member's own second-order (deflection) effect asked for
  int IRS = 0;     // chamfer radius r, mm
  int ISH = 0;     // 806: transverse mesh bar spacing sh, mm; 805: kept as stored
  int IT = 0;      // composite mortar thickness t, mm
  int KDZ = 0;     // 805: 1 seismic design; 806: 0
  int LABC = 0;    // 805: building class 1 A, 2 B, 3 C; 806: 3
  int LH0 = 0;     // calculation length lc, mm
  float AS0 = 0;   // existing bars on one side As0 = A's0, mm2
  float E0 = 0;    // 805: larger end moment Mm, kN*m; 806: initial eccentricity e0, mm
  float ZL = 0;    // 805: design axial force N, kN; 806: Nok after unloading, kN
  float ASB = 0;   // 805: Nok before strengthening, kN; 806: mesh A'se on one side, mm2
  float XM1 = 0;   // 805: smaller end moment Mn, kN*m; 806: ratio Mn/Mm
};

// What differs between the design and the check of the two dialogs.
struct HpflColumnType {
  int code = 0;
  int dialog = 0;              // dialog resource
  bool design = false;         // 805: N, Mm, Mn given; 806: e0 and the mesh given
  const char* data_file = "";  // input-data file in the working folder
  const char* moment_format = "";  // display format of field 1017 in fill mode
};

// The row of 805 or 806 (806's for any other number).
const HpflColumnType& hpfl_column_type(int code);

// The coefficients of the concrete grade shared by the HPFL column types
// (GB50010-2010 6.2.6; CECS242-2016 5.5.4): alpha1, beta1 and psi0 of the
// lateral-pressure formula.
struct HpflConcrete {
  float alpha1 = 1, beta1 = 0.8f, psi0 = 2;
};
HpflConcrete hpfl_concrete(int fcu);

// Strength utilisation factor mu of the strengthening layer by the stress
// level beta of the first loading (CECS242-2016 5.5.1): 1 up to 0.2,
// 2 (0.7 - beta) below 0.7, 0 from 0.7.
float hpfl_mu(float beta);
// beta as a line prints it before the line that works mu from it: in Fw.d,
// on its side of the bound 0.2 or 0.7 it is judged against, and between them
// to four significant digits at least and to the places mu = 2 (0.7 - beta)
// needs to follow from it within one unit of mu's last place or 0.5 % (mu
// printed with at least `mu_d` decimals and four significant digits, as the
// utilisation lines print it): mu 0.6719 asks beta 0.3640, not 0.36 (which
// gives 0.6800); mu 0.01983 asks 0.69008.
std::string hpfl_beta_text(float beta, int w, int d, int mu_d);

// The axial capacity of a column strengthened with an HPFL layer
// (CECS242-2016 5.5.2-1): Nu = 0.9 [N1 + phi (N2 + N3)], held to 1.3 N'1, of
// the existing column N1 = phi (fc Ac + f'y A's) (5.5.2-2), the layer N2 = k
// mu (f'ye A'se + fmc Am), k = 0.3 (5.5.2-3, -4), and the confinement by the
// transverse mesh N3 = 4 mu sigma_r A (5.5.2-6); phi the stability factor
// (the layer's shares are reduced by it as the existing column's), N'1 =
// 0.9 phi (fc A + f'y A's) of the column before strengthening. Forces in N.
// Used by 803 and 804, and by 805 and 806 perpendicular to the bending plane.
inline constexpr float kHpflLayerShare = 0.3f;  // k of (5.5.2-3, -4)
struct HpflAxial {
  float found = 0;   // 0.9 [N1 + phi (N2 + N3)]
  float Nu = 0;      // found, at most 1.3 N'1
  bool capped() const { return Nu < found; }
};
HpflAxial hpfl_axial_capacity(float N1, float N2, float N3, float phi, float N1p);

// The confinement of the existing column with corners rounded to the radius
// r (CECS242-2016 5.5.3-3): its section A_c = b h - (4 - pi) r^2
// (basis::chamfered_column_area, the area its axial capacity takes), the
// concrete between the bars A_c - 2 As0 (As0 a face), and the effectively
// confined area within it, Ae = A_c - 2 As0 - [(b - 2r)^2 + (h - 2r)^2]/3,
// so that Ke = Ae / (A_c - 2 As0); sizes mm, areas mm2. 805 and 806 with
// As0 a face, 803 with half its bars A's of all the faces.
// Ke = Ae / (A_c - 2 As0) (5.5.3-2); where the arcs the hoops leave
// unconfined between the corners take the whole of so elongated a section
// (Ae <= 0) no concrete is confined: Ke = 0, and the transverse mesh adds
// nothing to fc (5.5.4-1 gives sigma_r = 0).
struct HpflConfinedAreas {
  float Ac = 0;       // the section
  float bars = 0;     // 2 As0, the bars the confinement leaves out
  float between = 0;  // A_c - 2 As0
  float Ae = 0;
  bool confined() const { return Ae > 0; }
  float Ke() const { return confined() ? Ae / between : 0.0f; }
};
HpflConfinedAreas hpfl_confined_areas(int b, int h, int r, float As0);

// CECS242-2016 5.5.2: the confinement of the transverse mesh counts only in
// a short column, l0 over the strengthened side (b + 2 tm, or D + 2 tm of a
// circle) at most 14 (12 for a circle).
inline bool hpfl_confinement_counts(float slenderness, bool circle) {
  return slenderness <= (circle ? 12.0f : 14.0f);
}

}  // namespace qov::wire_mortar
