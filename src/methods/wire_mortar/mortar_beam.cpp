#include "methods/wire_mortar/mortar_beam.h"

#include "basis/type_rows.h"
#include "resources/dialog149_fields.h"

namespace qov::wire_mortar {

namespace {

const MortarBeamType kMortarBeamTypes[2] = {
    {.code = 602, .dialog = 149, .data_file = "qovPSCM2.TXT", .wire_rope = true,
     .seismic_box = dlghpfl::kSeismic602},
    {.code = 801, .dialog = 126, .data_file = "qovbHPFL.TXT", .wire_rope = false,
     .seismic_box = dlghpfl::kSeismic801},
};

}  // namespace

const MortarBeamType& mortar_beam_type(int code) {
  return basis::row_of(kMortarBeamTypes, code, 1);
}

}  // namespace qov::wire_mortar
