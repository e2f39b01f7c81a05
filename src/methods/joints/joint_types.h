// What differs between the frame-joint types 901 to 905 and the appraisal
// joint 1206: a row of the group's table, looked up once by the register and
// passed into the dialog and calculation routines.
#pragma once

#include "book/swritex.h"
#include "book/texfigjt.h"
#include "preview/bputfig1.h"

namespace qov::joints {

struct JointType {
  int code = 0;
  const char* file = "";       // input-data file under the project folder
  bool rope = false;           // strands (dialog 134): rope class, damage flag, strand spacing
  bool mesh = false;           // a strand mesh on a plane joint: spacing s_w and damage read
  bool enlarged = false;       // column enlarged: new size, new concrete
  bool check = false;          // an enlargement checked with new stirrups; no design shear
  const char* title = "";      // title of the book
  JointWork work;              // the preview figure
  book::JointFigure figure = book::JointFigure::WireMesh;  // book figure of 901 to 903
  book::Standards standards = book::Standards::Strengthening;  // standards the book cites
};

// The row of `code` (901 to 905, 1206); the row of 905 for any other code.
const JointType& joint_type(int code);

}  // namespace qov::joints
