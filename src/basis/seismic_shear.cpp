#include "basis/seismic_shear.h"

namespace qov::basis {

float seismic_added_share(float V, float V0, float gamma) { return gamma * (V - V0); }

float seismic_strengthened_capacity(float V0, float Va, float gamma) { return V0 + Va / gamma; }

}  // namespace qov::basis
