// Dialog routine of the anchor shear types: code 1002 (dialog 139, without
// lever arm) and code 1003 (dialog 151, with lever arm).
#pragma once
#include <string>

namespace qov::anchors {

// MODE 1 (fill): the code's input-data file ("qov-1002.TXT", "qov-1003.TXT")
// is read into the arguments and the fields and the preview is drawn; a
// missing or empty file puts the defaults into the fields (no preview), and a
// file whose value records cannot be read is reported in a message box and
// gives the defaults as well.
// MODE 0 (accept): every field of the code is read into its argument and
// checked, each rejection a message box that sets NERR to 1; JTOP becomes the
// far-edge distance (600, or 1.5 IHEF + 1 truncated when 1.5 IHEF exceeds
// 600); the input-data file is rewritten whatever NERR is, and the preview is
// drawn (a single anchor is stored with JS2 = 0).
// Any other MODE only names the file. PATH (100 columns) gets the file's full
// name after its used length LPATH.
// Lengths in mm; KSK 5 non-seismic or the intensity 6 ... 8; KEY 1 with a
// clamping nut (1003); LF the lever distance L (1003); IALF the angle of the
// shear in degrees; PSIUV the factor psi_u,v; ZN the total tension in kN
// (1003).
void GPDLGLV(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
             std::string& NAME, int& NERR, int& IH, int& IE, int& JL, int& JTOP, int& JD, int& JR,
             int& JS1, int& JS2, int& ICS, int& MPP, std::string& MXH, int& IHEF, int& JZS,
             int& KSK, int& KEY, int& LF, float& AS, float& DJM, int& IALF, float& PSIUV,
             float& ZN);

}  // namespace qov::anchors
