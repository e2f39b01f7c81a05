// Dialog routine of dialog 154 for code 1004: tension and shear interaction
// check of one anchor.
#pragma once
#include <string>

namespace qov::anchors {

// MODE 1 (fill): "qov-1004.TXT" is read into the arguments and the fields,
// and the preview is drawn; a missing or empty file puts the defaults
// (alpha 2.0, N 10, Nc 20, V 10, Vc 20) into the fields without a preview,
// and a file whose value record cannot be read is reported in a message box
// and gives the defaults as well.
// MODE 0 (accept): the fields are read into the arguments and checked (N not
// above Nc, V not above Vc), each rejection a message box that sets NERR to
// 1; the input-data file is rewritten whatever NERR is, and the preview is
// drawn.
// Any other MODE only names the file. PATH (100 columns) gets the file's full
// name after its used length LPATH.
// ALF the exponent alpha; ZL, ZLC, VL, VC the actions and capacities in kN.
void GPDLGANV(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
              float& ALF, float& ZL, float& ZLC, float& VL, float& VC);

}  // namespace qov::anchors
