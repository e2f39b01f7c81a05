// The least thickness of a new concrete layer of section enlargement
// (GB50367-2013 5.5.1): on a slab 40 mm; on a beam or a column 60 mm where
// the layer is cast (in-place or self-compacting concrete, or grout), 50 mm
// where it is sprayed. The clause names no wall: a wall, which carries axial
// force and shear as a column does, is held to a column's. Lengths in mm.
// Values only: the records are the caller's.
#pragma once

namespace qov::basis {

// The member the layer is added to.
enum class LayerOn { BeamOrColumn, Wall, Slab };

inline constexpr int kLeastLayerCast = 60;     // beams and columns, cast
inline constexpr int kLeastLayerSprayed = 50;  // beams and columns, sprayed
inline constexpr int kLeastLayerSlab = 40;     // slabs

// The least thickness of a layer on `on` (mm) where the calculation does
// not know how the layer is placed: on a beam, a column or a wall that of a
// cast layer, the common case and the larger (a sprayed one may be 10 mm
// less, which the records say); on a slab 40.
constexpr int least_layer_thickness(LayerOn on) {
  return on == LayerOn::Slab ? kLeastLayerSlab : kLeastLayerCast;
}

// Whether a layer t mm thick is thinner than that least (t <= 0: no layer
// on that face, nothing to hold).
constexpr bool layer_too_thin(double t, LayerOn on) { return t > 0.0 && t < least_layer_thickness(on); }

}  // namespace qov::basis
