// Dialog routine of dialog 131: the shear of a rectangular column
// strengthened with closed hoops of bonded fibre sheet, design (code 508)
// and check (code 509).
#pragma once
#include <string>

#include "methods/frp/hoop_shear.h"

namespace qov::frp {

// MODE 1 (fill): "qov-0508.TXT" (508) or "qov-0509.TXT" (509) is read into
// `in`, the fields filled and the preview drawn; a missing or empty file
// gives the defaults (the clear height the pool holds, 3000 mm when it holds
// none), a record that cannot be read is reported in a message box and gives
// the defaults too. MODE 0 (accept): the fields are read into `in` and NAME
// and checked, each rejection a message box counted in NERR; the file is
// rewritten whatever NERR is and the preview drawn.
void DLGCV506(const int& MODE, const int& LPATH, std::string& PATH, const HoopShearType& type,
              std::string& NAME, int& NERR, HoopShearInput& in);

}  // namespace qov::frp
