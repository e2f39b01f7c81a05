// Flexural check of an existing rectangular or T beam strengthened with one
// bonded unidirectional fibre sheet on its tension face, by GB50608-2020
// (code 502).
#pragma once
#include <string>

#include "methods/frp/beam608.h"
#include "platform/report.h"

namespace qov::frp {

// The sheet as HEAD502 finds it: area Af (mm2; the equivalent area of a
// sheet turned up the sides), modulus Ef, limit strain and design strength
// ffd = ffk / (1.4 gamma_e) (N/mm2).
struct Sheet608 {
  float Af = 0, Ef = 0, eps = 0, ffd = 0;
};

// The book up to "六、计算": head, section figure, "四、输入信息" and
// "五、计算系数", with the reference extension length Ld0 (reported only).
void HEAD502(Report& rp, const int& CODE, const std::string& NAME, const Beam608Input& in,
             Sheet608& sheet);

// Checks that the beam may be strengthened (GB50608-2020 5.2.3, the
// over-reinforced beam, 5.2.7), finds the initial strain, the sheet strains
// at crushing and debonding, the design strain and stress of the sheet and
// the strengthened capacity Mu (MuE in seismic design, 5.2.4). Writes the
// result file, the book and the status line; closes the report.
void QOVB502(Report& rp, const int& CODE, const std::string& NAME, const Beam608Input& in);

}  // namespace qov::frp
