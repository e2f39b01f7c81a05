#include "methods/enlargement/beam_shear.h"

#include "basis/type_rows.h"

namespace qov::enlargement {

// Dialog 106, beam shear by section enlargement.
const BeamShearType kBeamShearTypes[5] = {
    // 103 adds its concrete layer under the existing beam.
    {.code = 103, .data_file = "qovbmvUH.TXT", .finds_h0 = true,
     .figure = {ShearWork::Hoops, true, true}},
    {.code = 104, .data_file = "qovbmvUC.TXT", .new_concrete = false,
     .figure = {ShearWork::Hoops, false, true}},
    {.code = 105, .data_file = "qovbmvUI.TXT", .reads_shear = false,
     .figure = {ShearWork::Hoops, false, true}},
    {.code = 106, .data_file = "qovbmvWI.TXT", .jacket = true, .designs_jacket = true},
    {.code = 107, .data_file = "qovbmvWC.TXT", .jacket = true, .shear_name = "ASV/S",
     .shear_missing = "输入的箍筋值Asv2/s2应大于零！"},
};

const BeamShearType& beam_shear_type(int code) {
  return basis::row_of(kBeamShearTypes, code, 4);
}

}  // namespace qov::enlargement
