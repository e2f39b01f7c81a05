// Shear-span factors psi of bonded shear strengthening by anchorage kind and
// shear-span ratio lambda: psi(1.5) up to lambda = 1.5, psi(3) from 3, linear
// between. Nothing is written.
#pragma once

namespace qov::basis {

// Bonded fibre strips, GB50367-2013 table 10.3.3: kind 1 ring or self-locking
// U-wrap (0.68 .. 1.00), 2 U-wrap anchored by adhesive or a steel plate
// (0.60 .. 0.88), 3 plain U-wrap with pressure strips (0.50 .. 0.75). Any other
// kind takes the values of kind 3.
float FDPSI(const int& kind, const float& lambda);

// Wire-rope mesh with polymer mortar: kind 1 ring (0.65 .. 1.00), any other
// kind U-hoop (0.50 .. 0.80).
float FDPSI6(const int& kind, const float& lambda);

// Prestressed high-strength wire rope: kind 1 closed hoop (0.60 .. 0.95), any
// other kind (0.50 .. 0.80).
float FDPSIGSS(const int& kind, const float& lambda);

// The shear-span ratio of a column as its concrete term takes it: within 1
// and 3 (GB50010-2010 6.3.12 and 11.4.7; the appraisal formulas of
// GB50023-2009 take the same range). Below 1 the formulas, fitted to tests
// of lambda 1 and more, would credit a short column with more concrete
// shear than it has.
float column_shear_span(float lambda);

}  // namespace qov::basis
