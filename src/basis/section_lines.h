// The book's lines of the existing member's section, as the calculations
// write them under "四、输入信息": the heading, "1、原构件信息" and, in a
// tabbing opened here (the caller writes on into it and closes it), the
// sizes of the section (mm).
#pragma once
#include "platform/report.h"

namespace qov::basis {

// A T beam: b, h, b'f and h'f.
void book_tee_section(Report& rp, int b, int h, int bf, int hf);

// A column: b and h, or the diameter D = h of a circular one (b = 0).
void book_column_section(Report& rp, int b, int h);

}  // namespace qov::basis
