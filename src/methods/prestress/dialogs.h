// Dialog routines of the sagging-tie types: dialog 107 (GPDLGSPB for codes
// 301 and 303, GPDLG302 for code 302) and dialog 148 (GPDLGSPV, code 304).
//
// MODE 1 (fill): the code's input-data file is read into the values and the
// fields; a missing or empty file puts the defaults into the fields, and a
// file whose value record cannot be read (or holds a value no field of the
// dialog takes) is reported in a message box and gives the defaults as well.
// MODE 0 (accept): the fields the code shows are read and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn. A file that cannot be written
// is reported but not counted (the press then replaces none of its files).
// PATH (100 columns) gets the file's full name after its used length LPATH.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"

namespace qov::prestress {

// What differs between the sagging-tie types 301 to 304: a row of the
// group's table, looked up once by the register and passed to the dialog.
struct SaggingTieType {
  int code = 0;
  const char* file = "";            // input-data file under the project folder
  bool prestressing_steel = false;  // the tie of prestressing steel (10-item list); its
                                    // area, anchor set, losses and loads not in the dialog
  bool anchor_drop = false;         // the anchors' drop read for one or two struts
  bool tie_below = false;           // the drawing takes in the tie below the section
};

// The row of `code` (301 to 304); the row of 303 for any other code.
const SaggingTieType& sagging_tie_type(int code);

// "qov301IN.TXT" (301) or "qov303IN.TXT" (303).
void GPDLGSPB(const int& MODE, const int& LPATH, std::string& PATH, const SaggingTieType& type,
              std::string& NAME, int& NERR, SaggingTieBeam& v);
// The drop of the anchors (field 1121) is read only for one or two struts:
// with "跨内无支点" chosen the field is disabled (greyed), as nothing reads it,
// and enabled again for the other layouts. For the types that read the drop;
// GPDLGSPB calls it in fill mode, the shell when a field of the dialog changes.
void grey_ignored_drop(const SaggingTieType& type);
// "qovb302I.TXT"; KS and LH0 are stored as 2 and 1000.
void GPDLG302(const int& MODE, const int& LPATH, std::string& PATH, const SaggingTieType& type,
              std::string& NAME, int& NERR, SaggingTieBeam& v);
// "spcv-304.TXT".
void GPDLGSPV(const int& MODE, const int& LPATH, std::string& PATH, const SaggingTieType& type,
              std::string& NAME, int& NERR, SaggingTieShear& v);

}  // namespace qov::prestress
