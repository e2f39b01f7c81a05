// Anchor groups under the loads on their plate (codes 1005 and 1006, dialog
// 150): the input of each calculation and what differs between the two types
// of the one dialog, a row of the group's table.
#pragma once
#include <string>

namespace qov::anchors {

struct AnchorGroupType {
  int code = 0;
  const char* file = "";           // input-data file under the project folder
  const char* names = "";          // names line of the input-data file
  int max_rows = 0;                // rows the calculation takes
  const char* rows_message = "";   // refusal of more rows
  bool shear = false;              // shears and torsion: row spacing, T and the edge box read
};

// The row of `code` (1005, 1006); the row of 1005 for any other code.
const AnchorGroupType& anchor_group_type(int code);

// Type 1005: tension of the most stressed anchor of one or two rows of two to
// five anchors under N and M (GB50367-2013 F.1.2).
struct Input1005 {
  std::string name;  // member name, 20 columns
  int rows = 0;      // NB: 1 or 2
  int columns = 0;   // NH: 2 to 5
  int s = 0;         // JS2: column spacing, mm
  float M = 0;       // XM2: design moment, kN.m
  float N = 0;       // ZL: design axial tension, kN
};

// Type 1006: shear of the lower-right corner anchor of up to five rows and
// five columns under Vx, Vy and T (GB50367-2013 F.2.2, F.2.4).
struct Input1006 {
  std::string name;   // member name, 20 columns
  int near_edge = 0;  // KZY: 1 when the lower edge distance c < 10 hef
  int N = 0;          // NB: rows, 1 to 5
  int L = 0;          // NH: columns, 2 to 5
  int JY = 0;         // JS: row spacing, mm
  int JX = 0;         // JS2: column spacing, mm
  float Vy = 0;       // XM2: design shear along the columns, kN
  float Vx = 0;       // ZL: design shear along the rows, kN
  float T = 0;        // TT: design torsional moment, kN.m
};

}  // namespace qov::anchors
