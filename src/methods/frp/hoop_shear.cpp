#include "methods/frp/hoop_shear.h"

#include "basis/type_rows.h"

namespace qov::frp {

const HoopShearType kHoopShearTypes[2] = {
    {.code = 508, .data_file = "qov-0508.TXT", .check = false,
     .title = "粘纤维复合材法加固柱受剪承载力设计"},
    {.code = 509, .data_file = "qov-0509.TXT", .check = true,
     .title = "粘纤维复合材法加固柱受剪承载力复核"},
};

const HoopShearType& hoop_shear_type(int code) {
  return basis::row_of(kHoopShearTypes, code);
}

}  // namespace qov::frp
