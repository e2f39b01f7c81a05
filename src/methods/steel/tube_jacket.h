// Columns jacketed by a steel tube filled with new concrete (T/CECS1217-2022):
// the input of dialog 165, the group's table of its types (417 axial, 418
// eccentric), and the axial capacity of the jacketed section that both checks
// compute. Lengths in mm, areas in mm2, forces in N unless a name says kN.
#pragma once
#include <string>

#include "basis/materials.h"
#include "platform/report.h"

namespace qov::steel {

// What dialog 165 holds.
struct TubeJacketColumn {
  int D1 = 300;      // existing column: diameter D1 (circular) or side B1 (square)
  int D = 400;       // tube: inner diameter D (circular) or inner side Ba (square)
  int fcu0 = 20;     // cube grade of the existing concrete
  int fcu_new = 40;  // cube grade of the new (filling) concrete, C40 ... C80
  int steel = 1;     // tube steel class 1 ... 5 (Q235 ... Q460)
  int bar = 300;     // grade of the existing bars
  int jacket = 1;    // 1 圆套圆, 2 方套方, 3 圆套方, 4 方套圆
  int l0 = 3000;     // effective length
  float As = 0;      // total area of the existing bars
  float t = 10;      // tube wall thickness
  float N = 0;       // axial force, kN
  float Mm = 1;      // 418: larger end moment, kN*m (417 keeps 1.0)
  float Mn = 0;      // 418: smaller end moment, kN*m, signed (417 keeps 0.0)
};

// The existing column is circular for jackets 1 and 4, the tube for 1 and 3.
inline bool circular_column(int jacket) { return jacket == 1 || jacket == 4; }
inline bool circular_tube(int jacket) { return jacket == 1 || jacket == 3; }

// What differs between the types of dialog 165.
struct TubeJacketType {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  const char* header = "";     // header line of the file
  const char* names = "";      // names line of the file
  bool moments = false;        // 418: the end moments Mm and Mn are read and stored
};
// The group's table: 417 and 418.
extern const TubeJacketType kTubeJacketTypes[2];
// The row of a code of dialog 165 (417's for any other number).
const TubeJacketType& tube_jacket_type(int code);

// The jacketed section as a concrete-filled steel tube.
struct TubeSection {
  float phi = 0;            // stability factor
  float A = 0, Aa = 0;      // area inside the tube, the tube's steel
  float A0 = 0;             // A - As
  float fcw = 0;            // equivalent concrete strength
  float xi = 0;             // confinement factor
  float fsc = 0;            // strength of the section
  float Nu = 0;             // axial capacity, N
  float lambda = 0;         // slenderness l0/i
};

// The book head (the code's title after a tab) and the section picture,
// "四、输入信息" with the column and the jacket, and "3、荷载信息" with its
// tabbing opened for the loads of the type.
void tube_jacket_head(Report& rp, int code, const std::string& NAME, const char* title,
                      const TubeJacketColumn& in);

// The tube steel's yield strength fak and design strength fa by its grade
// and wall thickness t (GB50017-2017 table 4.4.1).
basis::SteelStrength tube_steel(const TubeJacketColumn& in);

// After the loads: the result file's lines of the section and the grades,
// "五、计算系数" with fy (the bars' strength, at most 400), fc1, fc2, fak and
// fa (each with the tube's grade and thickness band), and the headings "六、计算" and "1、计算原柱承载力".
void tube_jacket_values(Report& rp, const TubeJacketColumn& in, float fc1, float fc2, float& fy,
                        float fak, float fa);

// The axial capacity of the jacketed column (T/CECS1217-2022 4.2): radius of
// gyration, slenderness and its normalised value, the stability factor, the
// areas, the equivalent concrete, the confinement factor and the section's
// strength, with their lines in both files. fy the existing bars' strength
// (at most 400), fak and fa the tube steel's. False when the check cannot go
// on (the confinement factor outside 0.5 ... 2.0, or bars filling the
// existing column), with the reason written and returned as the status text.
// phi and Nu are worked with as their lines print them (phi to four places,
// phi_as_printed; Nu of fsc to two places and A0 whole, printed in kN to two
// places).
bool jacketed_capacity(Report& rp, const TubeJacketColumn& in, float fc1, float fc2, float fy,
                       float fak, float fa, TubeSection& s, std::string& status);

}  // namespace qov::steel
