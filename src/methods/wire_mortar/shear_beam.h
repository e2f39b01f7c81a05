// The input of the beam-shear dialogs of the group as their routines take
// it: 118 (wire-rope mesh in polymer mortar, 603 and 604), 127 (steel-bar
// mesh in composite mortar, 802) and 125 (prestressed wire ropes, 1103 and
// 1104), and what differs between the types of one dialog.
#pragma once

namespace qov::wire_mortar {

// Dialog 118, in the order of the input-data file's value record.
struct MeshShearInput {
  int IB = 0;      // web width b, mm
  int IH = 0;      // height h, mm
  int IHF = 0;     // flange height tf of a T or I section (0: rectangle), mm
  int IT = 0;      // polymer mortar layer thickness tm, mm
  int IA = 0;      // a, tension-bar resultant to the soffit, mm
  int IC0 = 0;     // existing concrete grade (C..)
  int IS0 = 0;     // existing stirrup grade (235, 300, 335, 400, 500)
  int ISS = 0;     // wire-rope grade code 1..5 (1000 ... 1670 N/mm2)
  int IDG = 0;     // stirrup diameter, mm (7 stands for 6.5)
  int JZS = 0;     // stirrup legs n
  int JS = 0;      // stirrup spacing s, mm
  int JIZONG = 0;  // 1: concentrated load dominant
  int KDZ = 0;     // 1: seismic design
  int KGB = 0;     // 1: span-to-depth ratio above 2.5 (seismic)
  int KKJ = 0;     // 1: frame beam or cantilever member
  int KZY = 0;     // mesh hoops: 1 ring, 2 U
  int LABC = 0;    // building class of a seismic appraisal: 1 A, 2 B, 3 C
  int LDIS = 0;    // distance a of the concentrated load from the support, mm
  float VB = 0;    // 603: design shear V, kN; 604: mesh ratio Arw/srw, mm
};

// Dialog 127, in the order of the input-data file's value record.
struct LayerShearInput {
  int IB = 0;      // web width b, mm
  int IH = 0;      // height h, mm
  int IHF = 0;     // flange height t of a T or I section (0: rectangle), mm
  int IA = 0;      // a, tension-bar resultant to the soffit, mm
  int IC0 = 0;     // existing concrete grade (C..)
  int IS0 = 0;     // existing stirrup grade
  int ISS = 0;     // mesh bar grade
  int IDG = 0;     // stirrup diameter, mm (7 stands for 6.5)
  int JDG = 0;     // mesh bar diameter, mm (7 stands for 6.5)
  int JS = 0;      // stirrup spacing s, mm
  int JZS = 0;     // stirrup legs n
  int ISV = 0;     // mesh bar spacing sv, mm
  int MC = 0;      // mortar grade number (30..50)
  int MH = 0;      // mortar layer thickness tm, mm
  int JIZONG = 0;  // 1: concentrated load dominant
  int KDZ = 0;     // 1: seismic design
  int KGB = 0;     // 1: span-to-depth ratio above 2.5 (seismic)
  int LABC = 0;    // building class of a seismic appraisal: 1 A, 2 B, 3 C
  int LDIS = 0;    // distance a of the concentrated load from the support, mm
  float V = 0;     // V0k, shear of the loads not removed before strengthening, kN
};

// Dialog 125, in the order of the input-data file's value record.
struct RopeShearInput {
  int IB = 0;      // web width b, mm
  int IH = 0;      // height h, mm
  int IHF = 0;     // height hr over which the rope hoops are laid, mm
  int IT = 0;      // flange height t of a T or I section (0: rectangle), mm
  int IA = 0;      // a, tension-bar resultant to the soffit, mm
  int IC0 = 0;     // existing concrete grade (C..)
  int IS0 = 0;     // existing stirrup grade
  int ISS = 0;     // rope characteristic strength frk (1560, 1650, 1770 N/mm2)
  int IDG = 0;     // stirrup diameter, mm (7 stands for 6.5)
  int JZS = 0;     // stirrup legs n
  int JS = 0;      // stirrup spacing s, mm
  int JIZONG = 0;  // 1: concentrated load dominant
  int KKJ = 0;     // 1: frame beam or cantilever member
  int KZY = 0;     // rope hoops: 1 closed, 2 another form
  int LDIS = 0;    // distance a of the concentrated load from the support, mm
  float DG = 0;    // rope diameter d, mm
  float VB = 0;    // 1103: design shear V, kN; 1104: rope spacing sr, mm
};

// What differs between the design and the check of dialogs 118 and 125.
struct ShearType {
  int code = 0;
  bool design = false;           // VB is the design shear V (else what the check is given)
  const char* data_file = "";    // input-data file in the working folder
  const char* header = "";       // header line of the input-data file
  const char* vb_missing = "";   // message of a VB not above zero
  const char* title = "";        // title of the calculation book
};

// The rows of 603 and 604 (604's for any other number), 1103 and 1104
// (1104's for any other number).
const ShearType& mesh_shear_type(int code);
const ShearType& rope_shear_type(int code);

}  // namespace qov::wire_mortar
