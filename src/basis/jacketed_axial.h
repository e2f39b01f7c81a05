// The axial capacity of a column enlarged by a concrete jacket (GB50367-2013
// 5.3.1) with the net concrete of GB50010-2010 6.2.15: the check of 109, and
// the check perpendicular to the bending plane that GB50010-2010 6.2.17
// asks of an eccentric column (110-112); the new bars that capacity asks
// (the design of 108, and of the axial check of 110, 111); and the cap on
// all the bars of the enlarged column, which every answer of the design of
// the bars (108) meets. Areas in mm2, strengths in N/mm2, forces in N. Values only:
// the records are the caller's.
#pragma once

namespace qov::basis {

// GB50010-2010 6.2.15: above rho' = A's / A = 3 % of longitudinal bars, A's
// all the longitudinal bars of the section and A the whole section, the
// concrete is the net A - A's. For a jacketed column: (A's0 + A's) / (Ac0 +
// Ac), the existing and the new bars over the enlarged section, and each
// concrete less the bars it holds (Ac0 - A's0 and Ac - A's), so that the two
// add up to the clause's A - A's.
inline constexpr double kNetConcreteRatio = 0.03;

struct JacketedAxial {
  // 0.9 phi [fc0 Ac0,net + f'y0 A's0 + 0.8 (fc Ac,net + f'y A's)], N
  double Nu = 0;
  double ratio = 0;  // (A's0 + A's) / (Ac0 + Ac)
  bool net = false;  // above 3 %: Ac0,net = Ac0 - A's0, Ac,net = Ac - A's
};

// The most bars a column holds (GB50010-2010 9.3.1: all the longitudinal
// bars at most 5 % of the section): for a jacketed column the existing and
// the new bars over the enlarged section, (A's0 + A's) / (Ac0 + Ac) <= 5 %,
// the same ratio that 6.2.15 reads against 3 %. A jacket asking more is too
// thin.
inline constexpr double kColumnBarRatioCap = 0.05;

struct JacketBarRatio {
  double ratio = 0;      // (A's0 + A's) / (Ac0 + Ac)
  bool exceeds = false;  // above kColumnBarRatioCap
  // The new bars not below the new concrete that holds them, A's >= Ac: the
  // jacket's net concrete Ac - A's (GB50010-2010 6.2.15) would be none, so
  // the jacket is too thin for them whatever the ratio of all the bars
  // (new bars with no new concrete at all among them; the ratio is then 0).
  bool fills_jacket = false;
  // Either: the answer is beyond what the jacket holds.
  bool beyond() const { return exceeds || fills_jacket; }
};

// The ratio of all the bars, the existing A's0 and the new A's (mm2), to the
// enlarged section, the existing concrete Ac0 with the new Ac (mm2), against
// kColumnBarRatioCap: the test every answer of a jacket's bars is held to.
JacketBarRatio jacket_bar_ratio(double As0, double Asp, double Ac0, double Ac);

// The ratio of all longitudinal bars, A's0 + A's, to the enlarged section
// Ac0 + Ac (0 without a section), and whether it takes the net concrete.
JacketedAxial jacketed_bar_ratio(double Ac0, double As0, double Ac, double Asp);

// GB50367-2013 (5.3.1) with alpha_cs = 0.8: phi the stability factor, the
// existing concrete Ac0 at fc0 with its bars A's0 at f'y0, the jacket's
// concrete Ac at fc with the new bars A's at f'y; the net concrete above
// kNetConcreteRatio of all the bars.
JacketedAxial jacketed_axial_capacity(double phi, double fc0, double Ac0, double fy0, double As0, double fc,
                                      double Ac, double fy, double Asp);

// The new bars A's (mm2) of a jacket for which jacketed_axial_capacity gives
// N (N): `gross` with the whole concrete,
//   A's = [N / (0.9 phi) - fc0 Ac0 - f'y0 A's0 - 0.8 fc Ac] / (0.8 f'y),
// and, where the bars answered, at least `least` (mm2, the area a design
// gives at the least), put all the bars above kNetConcreteRatio of the
// section (`ratio` of that area), `Asp` with the net concrete,
//   A's = [N / (0.9 phi) - fc0 (Ac0 - A's0) - f'y0 A's0 - 0.8 fc Ac] / [0.8 (f'y - fc)];
// else Asp = gross. The capacity of max(Asp, least) is then at least N.
struct JacketedBars {
  double Nd = 0;     // N / (0.9 phi), N
  double gross = 0;  // with the whole concrete, mm2
  double Asp = 0;    // the answer, mm2 (below zero where the concrete alone carries N)
  double ratio = 0;  // (A's0 + max(gross, least)) / (Ac0 + Ac)
  bool net = false;
};
JacketedBars jacketed_axial_bars(double phi, double fc0, double Ac0, double fy0, double As0, double fc, double Ac,
                                 double fy, double N, double least = 0.0);

}  // namespace qov::basis
