#include "methods/enlargement/column_shear.h"

#include "basis/type_rows.h"

namespace qov::enlargement {

// Dialog 138, shear of columns enlarged by a jacket.
const ColumnShearType kColumnShearTypes[3] = {
    {.code = 113, .data_file = "qov-0113.TXT",
     .book_title = "增大截面法加固柱受剪承载力设计",
     .no_height = "柱计算高度Lc不能是 0 ！", .design = true},
    {.code = 114, .data_file = "qov-0114.TXT",
     .book_title = "增大截面法加固柱受剪承载力复核",
     .no_height = "柱计算高度Lc不能是 0 ！",
     .seismic_summary = "增截面柱加固柱的Vu=", .seismic_summary_width = 8},
    {.code = 121, .data_file = "qov-0121.TXT",
     .book_title = "增大截面法加固圆柱受剪承载力复核",
     .no_height = "柱净高Lc不能是 0 ！", .circular = true,
     .seismic_summary = "加固后柱受剪承载力VuE=", .seismic_summary_width = 9},
};

const ColumnShearType& column_shear_type(int code) {
  return basis::row_of(kColumnShearTypes, code, 2);
}

}  // namespace qov::enlargement
