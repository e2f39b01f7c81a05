// Lines of the result file and the calculation book that the HPFL eccentric
// column routines (805, 806) share, and their first-loading step.
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_column.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// Book: "四、输入信息" and the block "1、原构件信息" (b, h, a = a', lc,
// concrete, the bar-grade line `grade`, then `area` followed by As0).
void book_hpfl_column(Report& rp, const HpflColumnInput& in, const std::string& grade,
                      const char* area);

// Book, tabbing lines of the strengthening: the chamfer radius r, whether
// the member's own second-order effect is considered (KZY), the mortar
// thickness t.
std::string radius_line(int r);
const char* deflection_line(int KZY);
std::string mortar_line(int t);

// "1、原柱轴心受压承载力标准值": N1k = 0.9 phi (fck b h + fyk (As + A's))
// with phi by lc / min(b, h), the stress level beta = Nok / N1k of the first
// loading (805: Nok is ASB; 806: ZL) and the strength utilisation factor mu
// of the layer (CECS242-2016 5.5.1), which it returns. 805 writes beta and
// mu to the result file and mu with two decimals, 806 with three.
float hpfl_stress_level(Report& rp, const HpflColumnInput& in, const HpflColumnType& type,
                        float fck);

}  // namespace qov::wire_mortar
