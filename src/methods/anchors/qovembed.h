// Type 1007: one post-installed bar bonded into a drilled hole (GB50367-2013
// 15.2): its design tensile capacity N^b_t = fy As and its design anchorage
// depth ld = psi_N psi_ae ls, with the basic depth ls = 0.2 alpha_spt d fy /
// fbd (fbd x 0.8 with a fast-curing adhesive).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::anchors {

struct BarInput {
  std::string name;  // member name, 20 columns
  int concrete = 0;  // concrete grade 20 ... 25, 30 ... 80
  int grade = 0;     // bar grade 335, 400, 500
  int d = 0;         // bar diameter, mm (8 ... 32)
  int stirrup = 0;   // diameter of the existing stirrups 6, 8, 10, mm
  int c = 0;         // cover of the existing bars 25, 30, 35, 40 (40 and more), mm
  int s1 = 0;        // bar spacing, mm (at least 5 d)
  int s2 = 0;        // edge distance, mm (at least 2.5 d)
  int key = 0;       // 1 with a fast-curing adhesive
  int intensity = 0; // 1 for 6 or less, 2 for 7, 3 for 8
  int site = 0;      // 1 for site classes 1 or 2, 2 for 3 or 4
  float psi_br = 0;  // state of stress of the member
  float psi_w = 0;   // wet hole walls
  float psi_T = 0;   // service temperature
};

// A factor with the lines that report it: the book's and the result file's.
struct FactorLines {
  float value = 0;
  std::string book, result;
};

// psi_ae for the displacement ductility (GB50367-2013 15.2.5).
FactorLines psi_ae(int concrete, int intensity, int site);
// alpha_spt for splitting of the concrete, by the bar diameter, the cover and
// the stirrup diameter (GB50367-2013 table 15.2.3).
FactorLines alpha_spt(int d, int c, int stirrup);
// fbd of the adhesive by the concrete grade and the tier of s1 and s2
// (GB50367-2013 table 15.2.4); N/mm2.
FactorLines bond_strength(int concrete, int d, int s1, int s2);

// The least anchorage depth of a bonded bar in tension (mm), GB50367-2013
// 15.3.1: max(0.3 ls, 10 d, 100 mm), times 1.5 in a cantilever member (the
// members of psi_br 1.5). The clause states it for bars placed by detailing;
// a bar placed by calculation is taken no shorter either.
float least_bar_anchorage(float ls, int d, bool cantilever);

// Writes the result file, the book and the status line, and closes both files.
void QOVEMBED(Report& rp, const BarInput& in);

}  // namespace qov::anchors
