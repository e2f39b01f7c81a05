// The inputs of the beam-flexure routines of section enlargement and concrete
// replacement: a beam enlarged on its tension side (types 101, 102, dialog
// 102), a beam thickened in its compression zone (119, dialog 156) and a beam
// whose compression-zone concrete is replaced (206, 207, dialog 108). Fields
// in the order of each input-data file's value record, named as the routines
// name them.
#pragma once

namespace qov::enlargement {

// Dialog 102: the existing beam, the enlargement and the load.
struct TensionEnlargementInput {
  int IB = 0;       // width b, mm
  int IH01 = 0;     // effective depth of the existing section h01, mm
  int IH = 0;       // section height after enlargement h, mm
  int IBF = 0;      // compression flange width b'f, mm (0 or <= b: rectangle)
  int IHF = 0;      // compression flange height h'f, mm
  int IA = 0;       // a, new tension bars to the tension face, mm
  int IAB = 0;      // a', existing compression bars to the compression face, mm
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class of a seismic appraisal: 1 A, 2 B, 3 C
  int IC0 = 0;      // existing concrete cube grade (C13..C80)
  int IS0 = 0;      // existing bar grade (235, 300, 335, 400, 500)
  int ISS = 0;      // new bar grade
  float ASB = 0;    // existing compression bars A's0, mm2
  float AS0 = 0;    // existing tension bars As0, mm2
  float XM0 = 0;    // characteristic moment on the existing section before strengthening M0k, kN*m
  float XM = 0;     // 101: design moment M, kN*m; 102: area of the added bars As, mm2
};

// Dialog 156: a beam with a new concrete layer d on its compression face.
struct CompressionLayerInput {
  int IB = 0;       // width b, mm
  int IH1 = 0;      // existing height h1, mm
  int IDH = 0;      // thickness d of the new layer, mm
  int IA = 0;       // a, existing tension bars to the bottom face, mm
  int IAB = 0;      // a', new compression bars to the top face, mm
  int IC0 = 0;      // existing concrete grade (C13..C80)
  int ICS = 0;      // new concrete grade (C20..C80)
  int IS0 = 0;      // existing bar grade
  int ISS = 0;      // existing stirrup grade
  int JSS = 0;      // new bar grade
  int JG = 0;       // stirrup diameter, mm (7 stands for 6.5)
  int JS = 0;       // stirrup spacing, mm
  int JZS = 0;      // stirrup legs
  float AS0 = 0;    // existing tension bars As0, mm2
  float ASB = 0;    // new compression bars A's1, mm2
};

// Dialog 108: a beam whose compression-zone concrete is replaced to a depth hn.
struct ReplacedZoneInput {
  int IB = 0;       // width b, mm
  int IH = 0;       // height h, mm
  int IBF = 0;      // compression flange width b'f, mm (207; 0: rectangle)
  int IHF = 0;      // compression flange height h'f, mm (207)
  int IA = 0;       // a, tension bars to the tension face, mm
  int IAB = 0;      // a', compression bars to the compression face, mm (0: none)
  int IHN = 0;      // replacement depth hn, mm (207: given; 206: found)
  int IC0 = 0;      // existing concrete grade (C9..C80)
  int ICS = 0;      // replacement concrete grade (C20..C80)
  int IS0 = 0;      // bar grade, tension and compression bars
  float AS = 0;     // tension bars As, mm2
  float ASB = 0;    // compression bars A's, mm2
  float XM2 = 0;    // design moment M, kN*m
};

}  // namespace qov::enlargement
