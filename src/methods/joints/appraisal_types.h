// What differs between the appraisal types 1201 to 1205: a row of the
// group's table, looked up once by the register and passed into the dialog
// and calculation routines.
#pragma once

#include "book/swritex.h"

namespace qov::joints {

struct AppraisalType {
  int code = 0;
  const char* file = "";      // input-data file under the project folder
  const char* title = "";     // title of the book
  book::Standards standards = book::Standards::OlderAppraisal;  // standards the book cites
  bool length = false;        // dialog 145: the effective length l0 is read (1203)
  bool moment = false;        // dialog 145: the moment M is read (1204)
};

// The row of `code` (1201 to 1205); the row of 1201 for any other code.
const AppraisalType& appraisal_type(int code);

}  // namespace qov::joints
