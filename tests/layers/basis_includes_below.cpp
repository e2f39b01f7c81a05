// Compiled with the include roots of the basis layer: the headers of the
// layers below it are found.
#include "basis/bars.h"
#include "platform/text.h"
#include "resources/resource.h"
#include "toolkit/toolkit.h"

int layer_probe_below() { return 0; }
