// Compiled with the include roots of the platform layer, and of the formulas
// of basis: must not build.
#include "toolkit/model.h"

int layer_probe_up() { return 0; }
