// Type 1005: design tension of the most stressed anchor of a rectangular
// group of one or two rows of two to five anchors under an axial tension N
// and a moment M about the axis across the rows (GB50367-2013 appendix F,
// formulas F.1.2-1 and F.1.2-2). No capacity is compared.
#pragma once
#include "methods/anchors/anchor_group.h"
#include "platform/report.h"

namespace qov::anchors {

// Writes the result file, the book and the status line, and closes both files.
void QOVEMBSL(Report& rp, const Input1005& in);

// Book figure: the group in elevation (anchors set into the member, pulled by
// N and turned by M) and in plan, with the distance between the outer columns.
void TEXFIGEMBSL(Report& rp, const int& rows, const int& columns, const int& s);

}  // namespace qov::anchors
