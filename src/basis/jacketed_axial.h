// The axial capacity of a column enlarged by a concrete jacket (GB50367-2013
// 5.3.1) with the net concrete of GB50010-2010 6.2.15: the check of 109, and
// the check perpendicular to the bending plane that GB50010-2010 6.2.17
// asks of an eccentric column (112); and the cap on the bars a jacket holds,
// which every answer of the design of the bars (108) meets. Areas in mm2,
// strengths in N/mm2, the capacity in N. Values only: the records are the
// caller's.
#pragma once

namespace qov::basis {

// The ratio of the new bars above which they take their place out of the
// new concrete (GB50010-2010 6.2.15: rho' > 3 %), as the design of the bars
// (108) works it and the check must, so that the two agree: A's / (Ac0 + Ac).
inline constexpr double kNetConcreteRatio = 0.03;

struct JacketedAxial {
  double Nu = 0;       // 0.9 phi [fc0 Ac0 + f'y0 A's0 + 0.8 (fc Ac,net + f'y A's)], N
  double ratio = 0;    // A's / (Ac0 + Ac)
  bool net = false;    // above 3 %: Ac,net = Ac - A's
};

// The most bars a jacket holds (GB50010-2010 9.3.1: the longitudinal bars of
// a column at most 5 % of its concrete), taken over the new concrete that
// holds the new bars: A's / Ac <= 5 %. A jacket asking more is too thin.
inline constexpr double kJacketBarRatioCap = 0.05;

struct JacketBarRatio {
  double ratio = 0;      // A's / Ac (0 without new concrete)
  bool exceeds = false;  // above kJacketBarRatioCap, or bars with no new concrete
};

// The ratio of the new bars A's (mm2) to the new concrete Ac (mm2) against
// kJacketBarRatioCap: the test every answer of a jacket's bars is held to.
JacketBarRatio jacket_bar_ratio(double Asp, double Ac);

// GB50367-2013 (5.3.1) with alpha_cs = 0.8: phi the stability factor, the
// existing concrete Ac0 at fc0 with its bars A's0 at f'y0, the jacket's
// concrete Ac at fc with the new bars A's at f'y.
JacketedAxial jacketed_axial_capacity(double phi, double fc0, double Ac0, double fy0, double As0, double fc,
                                      double Ac, double fy, double Asp);

}  // namespace qov::basis
