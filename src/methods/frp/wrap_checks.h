// Accept checks that the dialogs of columns wrapped with fibre sheet (158:
// 514; 160: 515; 112: 516, 517; 157: 521) share (GB50608-2020 5.4). Each
// rejection shows its message box and sets NERR to 1.
#pragma once

namespace qov::frp {

// A rectangle (b > 0) no more than 600 mm a side, its sides within 1.5 to 1.
void check_wrap_rectangle(int IB, int IH, int& NERR);

// Aramid and basalt sheets (product 7 or more) have no hoop-strain rule.
void check_wrap_product(int JXW, int& NERR);

// The corners of a rectangle (b > 0) rounded to at least 20 mm and a tenth
// of either side.
void check_corner_radius(int IB, int IH, int IRS, int& NERR);

// A sheet thickness of at least 0.001 mm.
void check_sheet_thickness(float TF, int& NERR);

}  // namespace qov::frp
