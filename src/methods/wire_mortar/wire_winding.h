// The input of dialog 121 as the wire-winding routines (701) take it, and
// the wire-diameter list of the dialog.
#pragma once
#include <string_view>

namespace qov::wire_mortar {

// One column, its stirrups and its winding, in the order of the input-data
// file's value record.
struct WireWindingInput {
  int IB = 0;    // width b (0: circular column of diameter h), mm
  int IH = 0;    // height h, or the diameter D of a circular column, mm
  int ICS = 0;   // kept in the file as the shell holds it; not shown
  int ISS = 0;   // stirrup grade (235, 300, 335, 400, 500)
  int IA = 0;    // cover c of the longitudinal bars, mm
  int ID = 0;    // stirrup diameter, mm (7 stands for 6.5)
  int IDS = 0;   // wire diameter 4, 5 or 7 mm
  int JS = 0;    // stirrup spacing s, mm
  int JSS = 0;   // wire spacing ss, mm
  int IRS = 0;   // corner radius r under the wire, mm
  int NB = 0;    // stirrup legs within b (circular: each way)
  int NH = 0;    // stirrup legs within h
};

// WIRE_DIAMETERS: items "4", "5", "7" (1 x 3). Any other value selects item
// 1; any other item reads as 4.
inline constexpr std::string_view WIRE_DIAMETERS = "457";
void STCOMBSD(const int& value, const int& field, std::string_view items);
void GTCOMBSD(const int& field, std::string_view items, int& value);

}  // namespace qov::wire_mortar
