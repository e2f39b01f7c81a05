#include "methods/frp/wrap_checks.h"

#include "basis/accept_checks.h"

namespace qov::frp {

using basis::input_message;

void check_wrap_rectangle(int IB, int IH, int& NERR) {
  if (IB <= 0) return;
  const long long b = IB, h = IH;
  if (2 * h > 3 * b) {
    input_message("h不能大于1.5b ！");
    NERR = 1;
  }
  if (2 * b > 3 * h) {
    input_message("b不能大于1.5h ！");
    NERR = 1;
  }
  if (b > 600 || h > 600) {
    input_message("矩形边长不能大于600mm ！");
    NERR = 1;
  }
}

void check_wrap_product(int JXW, int& NERR) {
  if (JXW >= 7) {
    input_message("芳纶布、玄武岩纤维布不适用此法！");
    NERR = 1;
  }
}

void check_corner_radius(int IB, int IH, int IRS, int& NERR) {
  if (IB > 0 && (IRS < 20 || IRS < IH / 10 || IRS < IB / 10)) {
    input_message("倒角半径应≥20mm和≥截面边长/10 ！");
    NERR = 1;
  }
}

void check_sheet_thickness(float TF, int& NERR) {
  if (TF < 0.001f) {
    input_message("纤维布厚度不能是0 mm ！");
    NERR = 1;
  }
}

}  // namespace qov::frp
