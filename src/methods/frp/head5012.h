// The calculation book of a beam strengthened on its tension face (bonded
// fibre 501, 503, 504; wire-rope mesh in polymer mortar 601) up to the
// heading "六、计算": head, section figure, "四、输入信息" and "五、计算系数".
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::frp {

// The member as the input sections show it. Lengths in mm, areas in mm2,
// moments in kN*m.
struct FrpBookInput {
  int a = 0, ap = 0;       // a, a'
  int b = 0, h = 0;        // web width, height
  int bf1 = 0, hf1 = 0;    // first flange: compression (501, 601) or tension (503, 504)
  float hf1_mm = -1.0f;    // 503: the tension flange's height as the calculation takes it (mm)
  int bf2 = 0, hf2 = 0;    // compression flange of 504
  int cs = 0;              // 503: cover of the outermost tension bar
  int concrete = 0;        // cube grade (C..)
  int bar_grade = 0;       // 501, 601: bar grade
  int kind = 0;            // 501: sheet kind 1..7; 503, 504: fibre product 1..8; 601: rope code
  int importance = 0;      // 501: 1 important member; 601: side-mesh height hr1
  int rows = 0;            // tension bars in 1 or 2 rows (other: no line)
  int seismic = 0;         // 1: seismic design
  int building_class = 3;  // 1 A, 2 B, 3 C
  int layers = 1;          // 501: sheet layers
  float As = 0, Asp = 0;   // tension and compression bars
  float M1 = 0;            // 501, 601: M0k; 503: Mq; 504: Mq1
  float M2 = 0;            // 501, 601: M; 504: Mq2
  float Bf = 0;            // 503, 504: sheet width
  float Erw = 0;           // 601: wire-rope modulus, N/mm2
  float tf = 0;            // sheet or plate thickness
  bool states_h0 = false;  // 501: the summary line states h0 = h - a (the existing capacity's ξb×h0 substitutes it)
};

// What the head returns, N/mm2 but eps.
struct FrpMaterials {
  float Ef = 0;   // fibre modulus
  float Es = 0;   // bar modulus: found for 501 and 601, given for 503 and 504
  float eps = 0;  // 501: strain limit of the sheet; 503, 504: the strain of WRITE608F
  float ff = 0;   // 501: design strength of the sheet; 601: rope strength frw
};

void HEAD5012(Report& rp, const int& CODE, const std::string& NAME, FrpBookInput in,
              FrpMaterials& out);

// The coefficients "五、计算系数" of a beam bonded with a fibre sheet on its
// tension face (501, 520) adds after the strengths, numbered from `item`:
// alpha_1 and alpha_10 of the grade, eps_cu, the sheet's design strain
// eps_f (`strains`: the strain factor psi_f substitutes them) and h0 = h - a
// (mm), under the names its formulas substitute.
void write_sheet_flexure_factors(Report& rp, int item, int grade, float eps_f, int h, int a, bool strains = true);

}  // namespace qov::frp
