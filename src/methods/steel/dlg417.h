// Dialog routine of dialog 165 (columns jacketed by a concrete-filled steel
// tube: 417 axial check, 418 eccentric check) and its preview FRCFIG.
#pragma once
#include <string>

#include "methods/steel/tube_jacket.h"

namespace qov::steel {

// The items of the jacket types (4 x 6 columns) and of the new concrete's
// grades C40 ... C80 (9 x 3).
extern const char* const kJacketTypes;
extern const char* const kConcreteC40C80;

// MODE 1 (fill): the type's input-data file is read into `x` and the fields
// and the preview drawn; a missing or empty file gives the defaults, a record
// that cannot be read is reported in a message box and gives the defaults
// too. MODE 0 (accept): the fields are read into `x` and NAME and checked,
// each rejection a message box that sets NERR to 1; the file is rewritten
// whatever NERR is and the preview drawn.
void DLG417(int MODE, const int& LPATH, std::string& PATH, const TubeJacketType& type,
            std::string& NAME, int& NERR, TubeJacketColumn& x);

// The section preview: the existing column (D1 or B1) inside the tube (D or
// Ba) of jacket type 1 ... 4, drawn into the selected picture.
void FRCFIG(const int& D1, const int& D, const int& jacket);

}  // namespace qov::steel
