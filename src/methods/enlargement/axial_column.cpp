#include "methods/enlargement/axial_column.h"

#include "basis/stability.h"
#include "basis/type_rows.h"

namespace qov::enlargement {

// Dialog 137, axially compressed columns enlarged or with replaced concrete.
const AxialColumnType kAxialColumnTypes[5] = {
    {.code = 108, .data_file = "qovzdCIN.TXT",
     .book_title = "增大截面法加固轴压柱正截面承载力设计", .enlarged = true, .design = true},
    {.code = 109, .data_file = "qovzdCCI.TXT",
     .book_title = "增大截面法加固轴压柱正截面承载力复核", .enlarged = true, .load = 804.0f},
    {.code = 201, .data_file = "qovzhCac.TXT",
     .book_title = "置换混凝土法轴压柱设计(求置换混凝土厚度)", .design = true},
    {.code = 202, .data_file = "qovzhCfc.TXT",
     .book_title = "置换混凝土法轴压柱设计(求置换混凝土强度等级)", .design = true,
     .thickness_given = true, .width = 50},
    {.code = 203, .data_file = "qovzhCCI.TXT", .book_title = "置换混凝土法轴压柱设计复核",
     .thickness_given = true, .width = 50, .load = 0.0f},
};

bool band_leaves_core(int b0, int h0, int t) {
  return b0 == 0 ? t < h0 / 2 : t < b0 / 2 && t < h0 / 2;
}

float column_area(int b, int h) { return basis::existing_column_area(b, h); }

ReplacedAreas replaced_areas(int b0, int h0, int t) {
  const float tf = static_cast<float>(t), D = static_cast<float>(h0);
  ReplacedAreas r;
  if (b0 < 1) {
    r.Azh = 3.1416f * tf * (D - tf);
    r.Ac0 = basis::circle_area(h0) - r.Azh;
  } else {
    const float b = static_cast<float>(b0);
    r.Azh = 2.0f * tf * (b + D - 2.0f * tf);
    r.Ac0 = (D - 2.0f * tf) * (b - 2.0f * tf);
  }
  return r;
}

const AxialColumnType& axial_column_type(int code) {
  return basis::row_of(kAxialColumnTypes, code);
}

}  // namespace qov::enlargement
