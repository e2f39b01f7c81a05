// Dialog routine of dialog 155: a precast hollow-core slab with circular
// holes, strengthened in flexure at its soffit by a bonded steel plate (code
// 416) or by bonded fibre sheets (code 520).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 155 holds. Lengths in mm, areas in mm2, moments in kN*m.
struct Slab155 {
  int h1 = 0, h = 0;       // concrete above the holes, slab depth
  int bf = 0;              // slab width b'f
  int h2 = 0;              // concrete below the holes
  int a = 0, ap = 0;       // tension and compression bars' centroids to the near face
  int fcu = 20, bar = 300; // concrete and bar grades
  int fibre = 1;           // fibre-sheet kind 1 ... 7 (520)
  int steel = 1;           // plate steel class 1 ... 5 (416)
  int n = 8;               // number of holes
  int layers = 1;          // fibre layers (520)
  float As0 = 0, As0p = 0; // existing tension and compression bars
  float Asp = 0;           // kept in the file for the preview; no calculation uses it
  float M0k = 0, M = 0;    // moment at strengthening, design moment
  float tf = 0.111f;       // fibre layer thickness (520)
};

// What differs between the types of dialog 155.
struct Slab155Type {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool fibre = false;          // 520: fibre layers, kind and layer thickness in place of the
                               // plate steel
  const char* header = "";     // header line of the input-data file
  const char* names = "";      // names line of the input-data file
};
// The group's table: 416 and 520.
extern const Slab155Type kSlab155Types[2];
// The row of a code of dialog 155 (416's for any other number).
const Slab155Type& slab155_type(int code);

// MODE 1 (fill): "qov416IN.TXT" (416) or "qov520IN.TXT" (520) is read into
// `x` and the fields and the preview drawn; a missing or empty file gives the
// defaults, a record that cannot be read is reported in a message box and
// gives the defaults too. MODE 0 (accept): the fields are read into `x` and
// NAME and checked, each rejection a message box counted in NERR; the file is
// rewritten whatever NERR is and the preview drawn.
void GPDLGS4K(int MODE, const int& LPATH, std::string& PATH, const Slab155Type& type,
              std::string& NAME, int& NERR, Slab155& x);

}  // namespace qov::steel
