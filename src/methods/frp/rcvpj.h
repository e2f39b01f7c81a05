// The calculation book of a rectangular column under oblique shear, as the
// fibre-strengthening group writes it for its column shear (code 509).
#pragma once
#include "platform/report.h"

namespace qov::frp {

// The whole book: its head (the day's date, code 509, the title
// "柱斜向受剪承载力设计"), the input block and the stirrup design of
// basis::column_oblique_shear (same arguments and units), "\end{document}";
// the stirrups chosen go into the result box 1050; both files of the report
// are closed on return.
void RCVPJ(Report& rp, const int& b, const int& h, const int& a, const int& fcu,
           const int& stirrup_grade, const int& grade, const float& Hn, const float& N, float& Vx,
           float& Vy);

}  // namespace qov::frp
