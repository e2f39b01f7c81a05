// Dialog routine of the anchor-group types on dialog 150: code 1005 (tension
// under N and M) and code 1006 (shear under Vx, Vy and T).
#pragma once
#include <string>

#include "methods/anchors/anchor_group.h"

namespace qov::anchors {

// MODE 1 (fill): the type's input-data file ("qov-1005.TXT", "qov-1006.TXT")
// is read into the arguments, the preview drawn and the fields filled; a
// missing or empty file puts the defaults into the fields (2 rows, 2 columns,
// 200 mm spacings, the edge box unchecked; no preview), and a file whose value
// record cannot be read is reported in a message box and gives the defaults
// as well. For 1005 the hidden fields get JS, TT and KZY as passed.
// MODE 0 (accept): the fields of the type are read into the arguments and
// checked, each rejection a message box that sets NERR to 1 (1005 stores
// KZY = 0, JS = 200 and TT = 0); the input-data file is rewritten whatever
// NERR is, and the preview is drawn again.
// Any other MODE only names the file. PATH (100 columns) gets the file's full
// name after its used length LPATH.
// NB rows, NH columns, JS row spacing and JS2 column spacing in mm; ZL the
// axial tension N (1005) or the shear Vx (1006) in kN, XM2 the moment M in
// kN.m (1005) or the shear Vy in kN (1006), TT the torsion T in kN.m; KZY 1
// when the lower edge lies closer than 10 hef.
void GPDLGMSL(const int& MODE, const int& LPATH, std::string& PATH, const AnchorGroupType& type,
              std::string& NAME, int& NERR, int& KZY, int& NB, int& NH, int& JS, int& JS2,
              float& XM2, float& ZL, float& TT);

}  // namespace qov::anchors
