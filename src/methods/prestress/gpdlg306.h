// Dialog routine of the one-sided prestressed-strut columns on dialog 101:
// GPDLG306 for the eccentric frame column (306) and the eccentric bent-frame
// column (307).
//
// MODE 1 (fill): the code's input-data file is read into the values and the
// fields; a missing or empty file puts the defaults into the fields, and a
// file whose value record cannot be read (or holds a value no field of the
// dialog takes) is reported in a message box and gives the defaults as well.
// MODE 0 (accept): the fields the code shows are read and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"

namespace qov::prestress {

// What differs between 306 and 307 on dialog 101: a row of the group's
// table, looked up once by the register and passed to the dialog.
struct StrutColumnType {
  int code = 0;
  const char* file = "";     // input-data file under the project folder
  bool end_moments = false;  // Mm and Mn (306); one moment M and Mn stored 0 (307)
};

// The row of `code` (306 or 307); the row of 306 for any other code.
const StrutColumnType& strut_column_type(int code);

// "qov306IN.TXT" or "qov307IN.TXT"; v.LC holds l0.
void GPDLG306(const int& MODE, const int& LPATH, std::string& PATH, const StrutColumnType& type,
              std::string& NAME, int& NERR, StrutColumn& v);

}  // namespace qov::prestress
