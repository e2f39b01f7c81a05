// Flexural design of the tension-face strengthening of a reinforced-concrete
// beam by GB50367-2013: bonded fibre sheets (chapter 10), also on a precast
// hollow-core slab, and a wire-rope mesh in polymer mortar (chapter 13).
#pragma once
#include <string>

#include "methods/frp/beam_flexure.h"
#include "platform/report.h"

namespace qov::frp {

// What is bonded to the soffit.
enum class TensionLayer {
  FibreSheet,    // fibre sheets in layers (501)
  SlabSheet,     // fibre sheets on a hollow-core slab with circular holes (520): h1, h2 and
                 // the number of holes in IH1, IH2 and NK, the slab width in IBF; the slab
                 // is designed as its equivalent I-section, statically, as an ordinary
                 // member with one row of bars
  WireRopeMesh,  // prestressed wire-rope mesh in polymer mortar (601, chapter 13): the
                 // mesh height on the sides hr1 in IH1, the rope code in ISS, Erw in ERW
};

// Checks whether the beam needs and admits strengthening, finds the depth of
// the compression zone from the moment about the added layer (10.2.3-1), the
// initial strain of the moment acting at strengthening (10.2.8), the strain
// factor psi_f and the effective area Afe (10.2.3-2, -3), the thickness
// factor km (10.2.9), and for sheets the area Af and the total sheet width;
// for a wire-rope mesh psi_rw and the mesh area Arw (13.2.3).
// Writes the result file, the book and the status line; closes the report.
// In seismic design XM2 is replaced by gamma_Ra*M. For a slab IB and IHF
// are replaced by the web width and the flange depth of the equivalent
// I-section, KDZ and KZY by 0 and KDP by 1.
void QOVFBBM(Report& rp, TensionLayer layer, const int& CODE, const std::string& NAME,
             BeamFlexureInput& in);

// Thickness reduction factor km of a sheet in NF layers (GB50367-2013
// 10.2.9), at most 0.9; one layer 1.0 and no lines.
float CALKM(Report& rp, const int& NF, const float& Ef, const float& TF);

}  // namespace qov::frp
