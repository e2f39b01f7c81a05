// The input of dialog 106 as the section-enlargement beam-shear routines
// (types 103 to 107) take it, and what differs between those types.
#pragma once
#include "preview/qovfig.h"

namespace qov::enlargement {

// One beam and its load, in the order of the input-data file's value record.
// The names are those of the routines.
struct BeamShearInput {
  int IB = 0;      // existing width b, mm
  int IH0 = 0;     // effective height after strengthening h0, mm (103: found)
  int IH01 = 0;    // existing effective height h01, mm
  int IA = 0;      // a under the strengthened h0 of a jacket (106, 107), mm
  int IB2 = 0;     // width after strengthening b2 (106, 107), mm
  int IT = 0;      // flange height t of a T or I section (0: rectangle), mm
  int IC0 = 0;     // existing concrete cube grade (C..)
  int ICS = 0;     // new concrete cube grade (C..)
  int IS0 = 0;     // existing stirrup steel grade (235, 300, 335, 400, 500)
  int ISS = 0;     // new stirrup steel grade (106, 107)
  int IDG = 0;     // existing stirrup diameter, mm (7 stands for 6.5); the pool's JG
  int JZS = 0;     // existing stirrup legs
  int JS = 0;      // existing stirrup spacing, mm
  int JIZONG = 0;  // 1: concentrated load dominant
  int KDZ = 0;     // 1: seismic design
  int KGB = 0;     // 1: span-to-depth ratio above 2.5 (seismic)
  int LABC = 0;    // building class of a seismic appraisal: 1 A, 2 B, 3 C
  int LDIS = 0;    // distance a of the concentrated load from the support, mm
  float V = 0.0f;  // design shear force, kN (107: the new stirrups Asv2/s2, mm2/mm)
};

// What the dialog routine does differently for each type of dialog 106 (one
// row per code in the group's table below).
struct BeamShearType {
  int code = 0;
  const char* data_file = "";       // input-data file in the working folder
  bool jacket = false;              // three-sided jacket (106, 107): new stirrup steel, a and
                                    // b2 are read and the jacket is drawn; else a U-stirrup layer
  bool designs_jacket = false;      // the jacket's stirrups are designed for V (106), not checked
  bool finds_h0 = false;            // h0 is what the calculation finds (103): taken as h01
  bool reads_shear = true;          // the shear field is read and must be positive (not 105)
  bool new_concrete = true;         // the new concrete grade is read (not 104)
  const char* shear_name = "V";     // last name of the file's name line
  const char* shear_missing = "输入的剪力设计值应大于零！";  // a shear field not above zero
  ShearWork figure{};               // the U-stirrup layer's drawing (not a jacket)
};

// The group's table: codes 103 to 107 in order.
extern const BeamShearType kBeamShearTypes[5];
// The row of a code of dialog 106 (107's for any other number).
const BeamShearType& beam_shear_type(int code);

}  // namespace qov::enlargement
