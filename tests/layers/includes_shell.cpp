// Compiled with the include roots of a layer below the shell: must not build.
#include "shell/types.h"

int layer_probe_up() { return 0; }
