// Type 602: flexural check of a beam strengthened with a wire-rope mesh in
// polymer mortar bonded to its soffit (and strands on the lower sides), by
// GB50367-2013 13.2.
#pragma once
#include <string>

#include "methods/wire_mortar/mortar_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVB602(Report& rp, const int& CODE, const std::string& NAME, const MortarBeamInput& in);

// The rectangular compression zone of width b (GB50367-2013 13.2.3): what
// BMMU works with.
struct MeshSection {
  int a = 0, ap = 0, b = 0, h = 0;  // a, a', width of the zone, height, mm
  int KDZ = 0;                      // 1: seismic design
  float alpha1 = 1, fc = 0, fy = 0, frw = 0, xib = 0;
  float As = 0, Asp = 0, Arw = 0;   // mm2
  float eta = 1, gra = 1, psi = 0;  // eta_r1, gamma_Ra, psi_rw
  // The plane-section rule of a zone held at 0.85 xi_b h0 shallower than
  // 2a' (GB50010-2010 6.2.8-1): beta1 and eps_cu of the concrete, Es of the
  // bars.
  float beta1 = 0.8f, ecu = 0.0033f, Es = 200000.0f;
};

// Depth x and capacity Mu (N*mm) of the rectangular zone, with its book and
// result-file lines; `summary` gets "x=...mm, Mu=...kN·m" ("x<2a"=...mm"
// for a depth below zero). `held`: x was held at 0.85 xi_b h0.
float BMMU(Report& rp, const MeshSection& s, std::string& summary, bool& held);

// Elastic modulus Erw (N/mm2) of the wire rope of strength frw: 1.1e5 up to
// 1140 N/mm2, 1.2e5 above.
float wire_rope_modulus(float frw);

}  // namespace qov::wire_mortar
