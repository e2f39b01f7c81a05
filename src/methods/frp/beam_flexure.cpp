#include "methods/frp/beam_flexure.h"

namespace qov::frp {

// 518: a prestressed plate wants concrete of C25 or more (GB50367-2013
// 10.1.2), so its first opening offers C25.
const BeamFlexureType kBeamFlexureTypes[2] = {
    {.code = 501, .data_file = "qovbmF51.TXT", .sheets = true, .min_concrete = 15,
     .default_concrete = 6},
    {.code = 518, .data_file = "qovbm518.TXT", .sheets = false, .min_concrete = 25,
     .default_concrete = 13, .preview = SoffitWork{SoffitWork::Layer, false, true}},
};

const BeamFlexureType& beam_flexure_type(int code) {
  return code == 518 ? kBeamFlexureTypes[1] : kBeamFlexureTypes[0];
}

}  // namespace qov::frp
