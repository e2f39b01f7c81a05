// Dialog routine of dialog 106: beam shear strengthening by section
// enlargement, codes 103 to 107 (U-stirrups welded to the existing stirrups
// under a new concrete layer, 103-105; three-sided concrete jacket with
// anchored stirrups, 106 and 107).
#pragma once
#include <string>

namespace qov::enlargement {

// MODE 1 (fill): the code's input-data file ("qovbmvUH.TXT" 103,
// "qovbmvUC.TXT" 104, "qovbmvUI.TXT" 105, "qovbmvWI.TXT" 106, "qovbmvWC.TXT"
// 107) is read into the arguments and the fields and the preview is drawn; a
// missing or empty file puts the defaults into the fields, and a file whose
// value record cannot be read is reported in a message box and gives the
// defaults as well.
// MODE 0 (accept): every field the code uses is read into its argument and
// checked, each rejection a message box counted in NERR; the input-data file
// is rewritten whatever NERR is, and the preview is drawn.
// Any other MODE only names the file.
// PATH (100 columns) gets the file's full name after its used length LPATH.
// Lengths in mm; IC0, ICS concrete cube grades; IS0, ISS bar grades; IDG the
// stirrup diameter (7 stands for 6.5 mm); V the design shear force in kN
// (for 107 the new stirrups Asv2/s2 in mm2/mm).
void GPDLGSBV(const int& MODE, const int& LPATH, std::string& PATH, int& KDZ, const int& CODE,
              std::string& NAME, int& KGB, int& IB, int& IH0, int& IH01, int& IA, int& IB2,
              int& IT, int& IC0, int& ICS, int& IS0, int& ISS, int& IDG, int& JS, int& JZS,
              int& JIZONG, int& LABC, int& LDIS, float& V, int& NERR);

}  // namespace qov::enlargement
