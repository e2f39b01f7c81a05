// The input of the service checks of a beam with a bonded fibre sheet on its
// tension face: crack width (503, dialog 162) and deflection of a simply
// supported beam (504, dialog 163), and what differs between the two types.
#pragma once

namespace qov::frp {

// The names those of the dialog routine; where the two types keep different
// quantities in one variable, both are given.
struct BeamServiceInput {
  int IB = 0;      // web width b, mm
  int IH = 0;      // height h, mm
  int IBF = 0;     // tension-flange width bf (0: none), mm
  int KBF = 0;     // 504: compression-flange width b'f (0: none), mm
  int IA = 0;      // 503: a, tension-bar centroid to the tension face; 504: span l0, mm
  int ICS = 0;     // concrete cube grade 20..80
  int IC = 0;      // 503: cover cs of the outermost tension bar; 504: a, mm
  int ISS = 0;     // fibre-sheet product 1..8
  int JBF = 0;     // sheet width Bf, mm
  float AS = 0;    // 503: tension bars As; 504: compression bars A's, mm2
  float DEQ = 0;   // 503: equivalent bar diameter deq, mm; 504: tension bars As, mm2
  float ES = 0;    // bar modulus Es, N/mm2
  float HF = 0;    // tension-flange thickness hf, mm
  float HFB = 0;   // 504: compression-flange thickness h'f, mm
  float TF = 0;    // sheet thickness tf, mm
  float Mq = 0;    // 503: Mq on the strengthened section; 504: Mq1 before strengthening, kN*m
  float Mq2 = 0;   // 504: Mq2 after strengthening, kN*m
};

// What the dialog routine does differently for 503 and 504.
struct BeamServiceType {
  int code = 0;
  int dialog = 0;
  const char* data_file = "";
  const char* names = "";   // names line of the input-data file
  bool deflection = false;  // 504: span, compression flange and Mq2
  int default_a = 0;        // field 1057 when there is no file: 503 a, 504 l0
  int default_c = 0;        // field 1042 when there is no file: 503 cs, 504 a
};

// The row of 503 or 504 (503's for any other number).
const BeamServiceType& beam_service_type(int code);

}  // namespace qov::frp
