// Dialog routine of dialog 132: an axially loaded rectangular column jacketed
// by steel sections bonded to its corners. Codes 401 (design of the section
// area) and 402 (check of the capacity with a given area).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 132 holds. Lengths in mm, areas in mm2, strengths in N/mm2.
struct Column132 {
  int b = 0, h = 0;        // section width and height
  int fcu = 20;            // existing concrete cube grade
  int bar = 300;           // existing bar grade
  int alpha = 0;           // strength utilisation factor of the sections: 1 alpha_a 1.0, else 0.9
  int fa = 210;            // design compressive strength f'a of the steel sections
  int l0 = 3000;           // effective length
  float As0p = 0;          // existing longitudinal bars A's0
  float load = 0;          // 401: axial force N (kN); 402: area of the sections A'a (mm2)
};

// What differs between the types of dialog 132.
struct Column132Type {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool design = false;         // 401: field 1015 holds N and A'a is designed
  const char* title = "";      // title of the calculation book
};
// The group's table: 401 and 402.
extern const Column132Type kColumn132Types[2];
// The row of a code of dialog 132 (401's for any other number).
const Column132Type& column132_type(int code);

// The factor list of field 1051, items "0.9" and "1.0": item 2 for 1,
// item 1 for any other value; read back as 0 (item 1) and 1 (item 2), any
// other answer leaving the value as it was.
void STCOMCA(const int& value, const int& field, std::string_view items, const int& length);
void GTCOMCA(const int& field, int& value);

// MODE 1 (fill): the input-data file of the type ("qovwbxIN.TXT",
// "qovwbxCI.TXT") is read into `x` and the fields, and the preview drawn; a
// missing or empty file puts the defaults into the fields; a record that
// cannot be read is reported in a message box and gives the defaults.
// MODE 0 (accept): the fields are read into `x` and NAME and checked, each
// rejection a message box counted in NERR; the file is rewritten whatever
// NERR is and the preview drawn.
// PATH (100 columns) gets the file's full name after its used length LPATH.
void GPDLGWBX(int MODE, const int& LPATH, std::string& PATH, const Column132Type& type,
              std::string& NAME, int& NERR, Column132& x);

}  // namespace qov::steel
