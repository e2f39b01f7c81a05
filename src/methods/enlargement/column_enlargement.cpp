#include "methods/enlargement/column_enlargement.h"

#include "basis/type_rows.h"

namespace qov::enlargement {

// Dialog 105, eccentric columns enlarged on their sides.
const EccentricColumnType kEccentricColumnTypes[3] = {
    {.code = 110, .data_file = "qov-0110.TXT",
     .book_title = "增大截面法加固对称配筋矩形偏心受压柱正截面承载力计算",
     .far_bars_missing = "纵向钢筋截面积As不能是0 ！",
     .bars = {1256.0f, 0.0f, 0.0f, 0.0f}, .load = {1200.0f, 300.0f, 240.0f}},
    {.code = 111, .data_file = "qov-0111.TXT",
     .book_title = "增大截面法加固非对称配筋矩形偏心受压柱正截面承载力计算",
     .far_bars_missing = "纵向受拉钢筋截面积As0不能是0 ！", .both_sides = true,
     .asymmetric = true, .bars = {1256.0f, 1256.0f, 628.0f, 0.0f}, .load = {1200.0f, 300.0f, 240.0f}},
    {.code = 112, .data_file = "qov-0112.TXT",
     .book_title = "增大截面法加固偏心受压柱正截面承载力复核",
     .far_bars_missing = "纵向受拉钢筋截面积As0不能是0 ！", .both_sides = true,
     .given_eccentricity = true,
     .bars = {1256.0f, 1256.0f, 628.0f, 628.0f}, .load = {250.0f, 0.8f, 0.0f}},
};

const EccentricColumnType& eccentric_column_type(int code) {
  return basis::row_of(kEccentricColumnTypes, code, 2);
}

}  // namespace qov::enlargement
