// The input of the shear strengthening of a beam with bonded fibre strips or
// U-wraps (505 by GB50367-2013, dialog 115; 506 by GB50608-2020, dialog 166),
// and what differs between the two types.
#pragma once

namespace qov::frp {

// The names those of the input-data file; lengths mm, forces kN.
struct StripShearInput {
  int IB = 0;      // web width b
  int IH = 0;      // height h
  int IT = 0;      // flange thickness t of a T or I section (0: rectangle); the sheet covers h - t
  int IA = 0;      // a, tension-bar centroid to the near face
  int IC0 = 0;     // concrete cube grade
  int IS0 = 0;     // stirrup grade 235..500
  int ISS = 0;     // 505: sheet kind 1..7; 506: fibre product 1..8
  int IDG = 0;     // stirrup diameter (6.5 mm stored as 7)
  int JS = 0;      // stirrup spacing s
  int JZS = 0;     // stirrup legs n
  int JIZONG = 0;  // 1: mainly concentrated loads
  int KDZ = 0;     // 1: seismic design
  int KGB = 0;     // seismic design: 1 span-to-depth ratio above 2.5
  int KZY = 0;     // 505: 1 important member; 506 (IHJ): environment 1..3
  int IGM = 0;     // 505: strip anchorage 1..3; 506: 1 closed or anchored U, 2 U with side bonding
  int KKJ = 0;     // 505: 1 frame beam or cantilever (506: 0)
  int LABC = 0;    // building class 1 A, 2 B, 3 C
  int LDIS = 0;    // distance of the concentrated load from the support
  float V = 0;     // design shear (506: the final shear), kN
  float VI = 0;    // 506: shear acting when the strips are bonded, kN (505: 0)
};

// What the dialog routine and the calculation do differently for 505 and 506.
struct StripShearType {
  int code = 0;
  int dialog = 0;
  const char* data_file = "";
  const char* names = "";   // names line of the input-data file
  bool gb50608 = false;     // 506: GB50608-2020 5.3.5; 505: GB50367-2013 10.3.3
  int seismic_box = 0;      // check box of seismic design
  const char* title = "";   // book title
};

// The row of 505 or 506 (505's for any other number).
const StripShearType& strip_shear_type(int code);

}  // namespace qov::frp
