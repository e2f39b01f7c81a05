// Steps that the axially compressed column routines of dialog 137 share
// (types 108, 109 enlarged by a jacket, 201-203 with replaced concrete,
// GB50367-2013 5.3 and 6.3): the book's opening, the block of the existing
// column, its capacity and the closing. Lengths in mm.
#pragma once
#include <string>

#include "basis/perpendicular_axial.h"
#include "methods/enlargement/axial_column.h"
#include "platform/report.h"

namespace qov::enlargement {

// The book head with the type's title and the section before and after
// (b0, h0 existing, b, h strengthened; b0 = b = 0: circles of diameters h0, h).
void open_axial_book(Report& rp, const AxialColumnType& type, const std::string& NAME, int b0,
                     int h0, int b, int h);
// "四、输入信息" and its block "1、原构件信息": the section (b0 x h0, or the
// diameter D0 when b0 is 0), l0, then `middle` (the concrete grade, or the
// replacement thickness of 202), the bar grade and A's0. `same_section`: a
// column that keeps its section (concrete replaced, 201-203), whose formulas
// name its width and height b, h (b_0, h_0 where b, h are the enlarged ones).
void book_existing_column(Report& rp, const AxialColumnInput& in, const std::string& middle,
                          bool same_section = false);
// Book, the tabbing line of the existing concrete grade.
std::string concrete_grade_line(int grade);
// Book, the block "3、荷载信息" with the axial force N (kN), or the static
// load of a check; the result file's line of the bars and the load.
void axial_load_block(Report& rp, const AxialColumnType& type, const AxialColumnInput& in);
// "六、计算" and step 1, the existing column's capacity Nu0 (kN, COLUMN0). A
// design whose N (kN) the existing column carries needs no strengthening,
// and a slenderness beyond its column stops: the calculation ends with its
// lines (true).
bool existing_column_carries(Report& rp, const AxialColumnType& type, const AxialColumnInput& in,
                             float& Nu0);

// The numbers of the capacity of a jacketed column, GB50367-2013 (5.3.1)
// (basis::lines::book_jacketed_axial_numbers, which the check
// perpendicular to the bending plane writes as well).
using basis::lines::book_jacketed_axial_numbers;

}  // namespace qov::enlargement
