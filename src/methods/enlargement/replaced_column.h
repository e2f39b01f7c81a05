// The input of the routines of a rectangular column under eccentric
// compression whose concrete on the compression side is replaced (types 204
// design, dialog 130, and 205 check, dialog 128). Fields in the order of the
// input-data file's value record, named as the routines name them; what
// differs between the types is a row of the group's table.
#pragma once
#include "basis/perpendicular_axial.h"
#include "platform/report.h"

namespace qov::enlargement {

struct ReplacedColumnInput {
  int IA = 0;       // a = a's, bar centroid to the near face, mm
  int IB = 0;       // width b, mm
  int IH = 0;       // height h, mm
  int IHN = 0;      // replacement depth hn, mm (204: h/4, for the preview only)
  int IC0 = 0;      // existing concrete cube grade (C9..C80)
  int ICS = 0;      // replacement concrete cube grade (C20..C80)
  int ISS = 0;      // bar grade (335, 400, 500)
  int LC = 0;       // effective length lc, mm
  float AS = 0;     // tension bars As, mm2
  float ASB = 0;    // compression bars A's, mm2
  float ZL = 0;     // 204: axial force N, kN; 205: eccentricity e0, mm
  float XM2 = 0;    // 204: larger end moment Mm, kN*m; 205: ratio Mn/Mm
  float XM1 = 0;    // 204: smaller end moment Mn, kN*m (signed); 205: 0
};

// What the types of dialogs 130 and 128 do differently.
struct ReplacedColumnType {
  int code = 0;
  int dialog = 0;                // dialog resource
  const char* data_file = "";    // input-data file in the working folder
  bool check = false;            // 205: the depth hn is given and the capacity found
};

// The group's table: codes 204 and 205 in order.
extern const ReplacedColumnType kReplacedColumnTypes[2];
// The row of a code (205's for any other number).
const ReplacedColumnType& replaced_column_type(int code);

// The column of `in` with its band replaced to the depth hn (mm) as the
// axial check across its bending plane reads it (GB50010-2010 6.2.17 with
// GB50367-2013 (6.2.1)): the replaced area Azh = b hn at alpha_c fc, fc
// (N/mm2) the replacement concrete's, alpha_c 0.8 (the dialogs do not say
// the column is propped), the rest of the section b (h - hn) at fc0, the
// bars at fyc0 (N/mm2), their compression strength f'_y (GB50010-2010
// 4.2.3: 400 for grade 500) as the coefficients state it.
basis::PerpendicularColumn replaced_across_column(Report& rp, const ReplacedColumnInput& in, double hn, float fc,
                                                  float fyc0);

// The check across the bending plane of that column (basis::
// perpendicular_axial at N, in N; perpendicular_capacity), with the bars of
// both faces, A_s + A'_s.
basis::PerpendicularAxial replaced_across(Report& rp, const ReplacedColumnInput& in, double hn, float fc, float fyc0,
                                          double N);
double replaced_across_capacity(Report& rp, const ReplacedColumnInput& in, double hn, float fc, float fyc0);
// Whether the existing column of `in` alone (its bars at f'_y = fyc0) carries N
// (N) across its bending plane (basis::existing_carries_across): its
// section A_{c0} = b h stated first.
bool existing_carries_across(Report& rp, const ReplacedColumnInput& in, float fyc0, double N);

// Book: the coefficients' line "1、钢筋抗拉、抗压强度" with f_y of the bars in
// tension and f'_y of those in compression (N/mm2; GB50010-2010 4.2.3: 435
// and 400 for grade 500), each under its own name (a chain "f_y=f'_y="
// states the first alone).
void book_bar_strengths(Report& rp, float fy, float fyc);

// Book: "四、输入信息" and the block "1、原构件信息" of the existing column
// (section, bars, concrete, effective length), which both types write.
void book_existing_column(Report& rp, const ReplacedColumnInput& in);

}  // namespace qov::enlargement
