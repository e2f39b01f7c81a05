// Dialog routine of dialog 139 for code 1001: tensile capacity of
// post-installed anchors.
#pragma once
#include <string>

namespace qov::anchors {

// MODE 1 (fill): "qov-1001.TXT" is read into the arguments and the fields and
// the preview is drawn; a missing or empty file puts the defaults into the
// fields (no preview), and a file whose value record cannot be read is
// reported in a message box and gives the defaults as well.
// MODE 0 (accept): every field is read into its argument and checked, each
// rejection a message box that sets NERR to 1; the input-data file is
// rewritten whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH (100 columns) gets the file's full
// name after its used length LPATH.
// Lengths in mm; ICS the concrete cube grade; MPP the product 1 ... 5; MXH
// the anchor size (3 columns); JZS 1, 2 or 4 anchors; KSK 5 non-seismic or
// the intensity 6 ... 8; AS the stressed section of one anchor in mm2; DJM
// the steel performance grade.
void GPDLGLC(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
             int& IH, int& IE, int& JL, int& JD, int& JS1, int& JS2, int& ICS, int& MPP,
             std::string& MXH, int& IHEF, int& JZS, int& KSK, float& AS, float& DJM);

}  // namespace qov::anchors
