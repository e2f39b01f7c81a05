// What differs between the anchor shear types 1002 (without lever arm) and
// 1003 (with lever arm): a row of the group's table, looked up once by the
// register and passed to the dialog routine and into the calculation's input.
#pragma once

namespace qov::anchors {

struct AnchorShearType {
  int code = 0;
  const char* file = "";  // input-data file under the project folder
  int dialog = 0;         // the dialog drawn again after accept
  bool lever = false;     // the shear acts with a lever arm: clamping nut, L and N read
};

// The row of `code` (1002, 1003); the row of 1002 for any other code.
const AnchorShearType& anchor_shear_type(int code);

}  // namespace qov::anchors
