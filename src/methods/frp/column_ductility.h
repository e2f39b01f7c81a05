// The input of the ductility of a column raised by strips of fibre sheet
// (516 by GB50367-2013 10.8, 517 by GB50608-2020 5.5; dialog 112), and what
// differs between the two types.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::frp {

// The names those of the input pool; lengths mm.
struct ColumnDuctilityInput {
  int IA = 0;      // cover c of the longitudinal bars
  int IB = 0;      // width b; 0: a circular column of diameter h
  int IBF = 0;     // width of one strip (516 bf, 517 wf)
  int ID = 0;      // hoop diameter (6.5 mm stored as 7)
  int IH = 0;      // height h, the diameter D of a circle
  int IRS = 0;     // corner radius rc of a rectangle
  int ISS = 0;     // hoop grade 235..500
  int JFF = 0;     // 517: corner treatment 1 rounded corners, 2 arc-shaped faces (516: 2)
  int JS = 0;      // hoop spacing s
  int JSS = 0;     // 516: sheet kind 1..7; 517: sheet product 1..8
  int NF = 0;      // 516: fibre layers nf (517: 50, not used)
  int NB = 0;      // hoop legs across the width b
  int NH = 0;      // hoop legs across the height h
  int KZY = 0;     // 516: 1 important member; 517: 1 axial-load ratio above 0.5
  float RHOV = 0;  // target volumetric hoop ratio rho_v, %
  float TT = 0;    // thickness tf of one layer (517: of the strip)
};

// What the dialog routine and the calculations do differently for 516 and 517.
struct ColumnDuctilityType {
  int code = 0;
  const char* data_file = "";
  bool gb50608 = false;    // 517: GB50608-2020 5.5.2; 516: GB50367-2013 10.8.2
  const char* title = "";  // book title
};

// The row of 516 or 517 (516's for any other number).
const ColumnDuctilityType& column_ductility_type(int code);

// The blocks both types write.
// Book head with the type's title and the section with its hoops.
void column_ductility_head(Report& rp, const ColumnDuctilityType& type, const std::string& NAME,
                           const ColumnDuctilityInput& in);
// "四、输入信息" and its block "1、原构件信息": the section and its hoops.
void echo_existing_column(Report& rp, const ColumnDuctilityInput& in);
// "五、计算系数" with fyv, and "六、计算".
void echo_hoop_strength(Report& rp, float fyv);
// The proportions of a rectangle (GB50367-2013 10.4.2: the longer side at
// most 1.5 times the shorter and, with `side_limit` (the GB50367 method),
// at most 600 mm), the existing volumetric hoop ratio and the ratio rho_v,f
// (%) the strips must add. False when the calculation ends here (proportions,
// a core that is not there, or an existing ratio that reaches the target):
// the reason is written and `brief` holds the summary.
bool missing_hoop_ratio(Report& rp, const ColumnDuctilityInput& in, bool side_limit, float fyv,
                        float& rhovf, std::string& brief);

}  // namespace qov::frp
