#include "methods/frp/beam_flexure.h"

#include "platform/line.h"

namespace qov::frp {

namespace {

// 518: a prestressed plate wants concrete of C25 or more (GB50367-2013
// 10.1.2), so its first opening offers C25.
const BeamFlexureType kTypes[2] = {
    {.code = 501, .data_file = "qovbmF51.TXT", .sheets = true, .min_concrete = 15,
     .default_concrete = 6},
    {.code = 518, .data_file = "qovbm518.TXT", .sheets = false, .min_concrete = 25,
     .default_concrete = 13, .preview = SoffitWork{SoffitWork::Layer, false, true}},
};

}  // namespace

float seismic_moment(Report& rp, float gamma_Ra, float M) {
  const float gm = gamma_Ra * M;
  // (M taken as gamma_Ra M from here: the formulas below substitute that value)
  rp.book({R"(抗震设计,\ 以下取$M=\gamma_{Ra}M=)", F(gamma_Ra, 6, 4), R"(\times)", F(M, 8, 2),
           "=", F(gm, 8, 2), R"(kN\bullet m$\\[9pt])"});
  return gm;
}

const BeamFlexureType& beam_flexure_type(int code) {
  return code == kTypes[1].code ? kTypes[1] : kTypes[0];
}

}  // namespace qov::frp
