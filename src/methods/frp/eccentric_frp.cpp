#include "methods/frp/eccentric_frp.h"

namespace qov::frp {

namespace {

const EccentricFrpType kTypes[4] = {
    {.code = 510, .dialog = 117, .data_file = "qov510IN.TXT", .tension = false, .check = false},
    {.code = 511, .dialog = 117, .data_file = "qov511IN.TXT", .tension = false, .check = true},
    {.code = 512, .dialog = 119, .data_file = "qov512IN.TXT", .tension = true, .check = false},
    {.code = 513, .dialog = 119, .data_file = "qov513IN.TXT", .tension = true, .check = true},
};

}  // namespace

const EccentricFrpType& eccentric_frp_type(int code) {
  for (const EccentricFrpType& t : kTypes)
    if (t.code == code) return t;
  return kTypes[0];
}

}  // namespace qov::frp
