// The standard headers that most units of the libraries include, compiled
// once per build flags (CMakeLists.txt, QOV_PCH): a small unit spent most of
// its compile time parsing them. Few and only standard ones: a unit maps the
// whole precompiled header, and on this machine each page costs a fault
// (<filesystem> and <functional> as well made it 79 MB, and a dialog's unit
// compiled slower than without); no unit sees a header of the program it
// does not include itself, so the layering holds.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
