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

}  // namespace qov::basis
