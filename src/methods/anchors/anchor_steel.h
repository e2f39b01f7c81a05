// Anchor steel (GB50367-2013 table 16.2.3) and the anchor products: each
// writes its line to the result file, then to the book, in section
// "五、计算系数".
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::anchors {

// Design tensile and shear strength (N/mm2) of a carbon or alloy steel anchor
// of performance grade 4.8, 5.8, 6.8 or 8.8 (the first within 0.1). A grade
// that matches none leaves both and writes nothing; false then.
bool WRMDJ(Report& rp, const float& grade, float& fud_t, float& fud_v);

// The nominal diameter d (mm) of a size " M6" ... "M32" and the kind of the
// product 1 to 5 (1 mechanical, 0 adhesive). A size not in the list sets
// error to 1, reports " WRMPP锚栓直径有误！" in the result file and the status
// line and leaves kind and d; another product number leaves kind unwritten.
void WRMPP(Report& rp, const int& product, const std::string& size, int& kind, int& d,
           int& error);

}  // namespace qov::anchors
