// Dialog routines of the prestressed-strut columns on dialog 101: GPDLG305
// (code 305, struts on both sides of an axially loaded column).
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

// The prestress sigma'p of the angle struts (dialog 101, codes 305 to 307)
// within the yield strength f_ak of their steel class IQH: a strut cannot
// be stressed beyond it (a rejection counted in NERR); above 80 N/mm2 and
// within f_ak a warning.
void check_strut_prestress(int ISGMP, int IQH, int& NERR);

// "qov305IN.TXT"; v.LC holds l0.
void GPDLG305(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, int& NERR, StrutColumn& v);

}  // namespace qov::prestress
