#include "methods/enlargement/replaced_column.h"

namespace qov::enlargement {

// Dialogs 130 and 128, eccentric columns with replaced concrete. The file
// name of 204 ends in a blank, as the type has always named it (the drive
// layer drops trailing blanks).
const ReplacedColumnType kReplacedColumnTypes[2] = {
    {.code = 204, .dialog = 130, .data_file = "qovshEN.TXT "},
    {.code = 205, .dialog = 128, .data_file = "qovshENc.TXT", .check = true},
};

const ReplacedColumnType& replaced_column_type(int code) {
  return code == 204 ? kReplacedColumnTypes[0] : kReplacedColumnTypes[1];
}

}  // namespace qov::enlargement
