// Dialog routine of dialog 110: beam flexure strengthened by steel bonded on
// the tension side (a plate on the soffit or angles at the bottom corners),
// optionally with steel bonded on the compression face. Codes 405 (design of
// the plate area), 406 (check with a given plate) and 413 (check with bonded
// angles).
#pragma once
#include <string>

namespace qov::steel {

// Fields of dialog 110.
namespace f110 {
constexpr int kB = 1089, kH = 1119, kA = 1042, kBf = 1059, kHf = 1090, kAp = 1057;
constexpr int kConcrete = 1035, kBars = 1036, kSteel = 1037, kAngle = 1039, kClass = 1040;
constexpr int kAs0 = 1007, kAs0p = 1015, kM0k = 1017, kM = 1019, kAspp = 1021;
constexpr int kAa = 1086, kTsp = 1120, kOneRow = 1112, kTwoRows = 1115, kSeismic = 1060;
constexpr int kName = 1029, kPreview = 1003, kStatusLine = 1025;
}  // namespace f110

// What dialog 110 holds. Lengths in mm, areas in mm2, moments in kN*m.
struct Beam110 {
  int b = 0, h = 0;          // web width, height
  int bf = 0, hf = 0;        // compression flange b'f, h'f (b'f <= b: rectangle)
  int a = 0, ap = 0;         // tension and compression bars' resultants to the near face
  int rows = 2;              // rows of tension bars, 1 or 2
  int seismic = 0;           // 1: seismic design
  int labc = 3;              // building class 1 A, 2 B, 3 C
  int fcu = 20;              // concrete cube grade
  int bar = 300;             // bar grade
  int angle = 2;             // angle section number 1 ... 84 (413)
  int steel = 1;             // steel class 1 ... 5 (Q235 ... Q460)
  int aa = 0;                // centroid of bottom angles to the soffit; 0 a plate (405, 406)
  int tsp = 5;               // plate thickness (406)
  float As0 = 0, As0p = 0;   // existing tension and compression bars
  float Aspp = 0;            // steel bonded on the compression face A'sp
  float M0k = 0;             // characteristic moment acting when the steel is bonded
  float M = 0;               // design moment (405, 413) or plate area Asp (406)
};

// MODE 1 (fill): the input-data file of CODE ("qov405IN.TXT", "qov406IN.TXT",
// "qov413IN.TXT") is read into `x` and the fields, and the preview drawn; a
// missing or empty file puts the defaults into the fields; a record that
// cannot be read is reported in a message box and gives the defaults.
// MODE 0 (accept): the fields are read into `x` and NAME and checked, each
// rejection a message box counted in NERR; the file is rewritten whatever
// NERR is and the preview drawn.
// PATH (100 columns) gets the file's full name after its used length LPATH.
void GPDLGS45(int MODE, const int& LPATH, std::string& PATH, const int& CODE, std::string& NAME,
              int& NERR, Beam110& x);

}  // namespace qov::steel
