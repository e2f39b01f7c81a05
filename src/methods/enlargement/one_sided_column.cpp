#include "methods/enlargement/one_sided_column.h"

namespace qov::enlargement {

// Dialog 135, eccentric columns enlarged on one side.
const OneSidedColumnType kOneSidedColumnTypes[2] = {
    {.code = 116, .data_file = "qov-0116.TXT",
     .book_title = "大偏压柱受拉侧增大截面加固受压弯承载力设计"},
    {.code = 117, .data_file = "qov-0117.TXT",
     .book_title = "偏压柱受压侧增大截面加固受压弯承载力设计", .compression_side = true},
};

const OneSidedColumnType& one_sided_column_type(int code) {
  return code == 117 ? kOneSidedColumnTypes[1] : kOneSidedColumnTypes[0];
}

}  // namespace qov::enlargement
