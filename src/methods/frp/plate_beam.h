// The input of a simply supported beam with a prestressed fibre plate on its
// soffit, checked for crack width and deflection by GB50367-2013 (code 519,
// dialog 141) or for capacity, crack width and deflection by GB50608-2020
// (code 522, dialog 164), and what differs between the two types.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::frp {

// One beam, its plate and its moments, the names those of the routines.
struct PrestressedPlateInput {
  int IB = 0;     // web width b, mm
  int IH = 0;     // height h, mm
  int IBF = 0;    // compression-flange width b'f (0: rectangle), mm
  int IHF = 0;    // compression-flange thickness h'f, mm
  int IA = 0;     // a, tension-bar centroid to the soffit, mm
  int IAA = 0;    // anchor deformation and plate draw-in at the jacking end, 0..9 mm
  int IAB = 0;    // a', compression-bar centroid to the top, mm
  int IC = 0;     // concrete cover of the tension bars cs, mm
  int ICS = 0;    // concrete cube grade (C..)
  int IS0 = 0;    // bar grade 235..500
  int ISS = 0;    // plate kind 1..4 (519; 522 always 1)
  int KEY = 0;    // 519: anchor 1 flat plate, 2 wave; 522: environment 1..3
  int KDT = 0;    // temperature difference between the yearly extreme and anchoring, deg C
  int KCF = 0;    // 519: 1 repeated load carried directly (522 always 0)
  int KZY = 0;    // 519: 1 important member; 522: number of plate layers nf 1..3
  int LC = 0;     // span l, mm
  int LD = 0;     // 522: extension length Ld of the plate, mm
  int LT = 0;     // tensioned length of the plate lt, mm
  float AS = 0;   // tension bars As, mm2
  float ASB = 0;  // compression bars A's, mm2
  float AF = 0;   // plate cross-section Af (all layers), mm2
  float DEQ = 0;  // equivalent diameter of the tension bars deq, mm
  float PSI = 0;  // control stress over the plate's characteristic strength sigma_con/ffk
  float TF = 0;   // 522: total thickness of the plate layers tf, mm
  float XMK = 0;  // mid-span moment of the characteristic combination Mk, kN*m
  float XM1 = 0;  // mid-span moment of the self-weight MG1k, kN*m
  float XMQ = 0;  // 522: mid-span moment of the quasi-permanent combination Mq, kN*m
};

// What the dialog routine does differently for the two types.
struct PrestressedPlateType {
  int code = 0;
  int dialog = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool gb50608 = false;        // 522: environment list, plate layers, tf, Ld and Mq
};

// The row of a code: 519 or 522 (519's for any other number).
const PrestressedPlateType& prestressed_plate_type(int code);

// The existing member of "1、原构件信息" in the books of 519 and 522: section,
// bars, grades, span and deq, inside its own tabbing.
void plate_beam_member(Report& rp, const PrestressedPlateInput& in);

// The result-file line of the section and bars (a prime as a double quote).
void plate_beam_section_line(Report& rp, const PrestressedPlateInput& in);

}  // namespace qov::frp
