// Frame joints strengthened by wire-rope mesh and polymer mortar (901, 902),
// bonded steel sections (903) or section enlargement (904, 905), and the
// appraisal shear capacity of an existing joint (1206): what the dialogs
// collect and the routines of the group. Lengths in mm, forces in kN at the
// input (N inside the calculations), concrete grades by cube strength,
// steel by its grade number.
#pragma once
#include <string>
#include <string_view>

#include "methods/joints/joint_types.h"
#include "platform/report.h"
#include "resources/joint_dialog_fields.h"

namespace qov::joints {

// The field ids of dialogs 103 and 134.
namespace field = qov::dlgjoint;

// The joint confinement factor eta_j of both joint dialogs: 1.00, 1.25, 1.50
// (3 items of 4 columns).
inline constexpr std::string_view JOINT_CONFINEMENT_FACTORS = "1.001.251.50";

// Everything the joint dialogs collect, named as in their input-data files.
struct JointInput {
  int IA = 0;     // a_s, bottom bars' centroid of the beam to its face
  int IAB = 0;    // a'_s, top bars' centroid of the beam to its face
  int IB = 0;     // b_1, column width after enlargement (904, 905)
  int IB0 = 0;    // b_c, column width
  int IH = 0;     // h_1, column depth after enlargement (904, 905)
  int IH0 = 0;    // h_c, column depth in the direction of the check (= h_j)
  int LB = 0;     // b_b, beam width
  int HB = 0;     // h_b, beam height (mean of the two beams)
  int IC0 = 0;    // existing concrete
  int ICS = 0;    // new concrete (904, 905)
  int ISS = 0;    // existing stirrups: grade (901-905), design strength (1206)
  int JSS = 0;    // wire-rope class 1-5 (901, 902) or grade of the added steel (903-905)
  int JG = 0;     // existing stirrup diameter (7 = 6.5 mm)
  int JS = 0;     // existing stirrup spacing s
  int JG1 = 0;    // new stirrup diameter (905)
  int JS1 = 0;    // new stirrup spacing s_1 (905)
  int JZS = 0;    // legs of the existing stirrups in the direction of the check
  int IEC = 0;    // e_0, beam axis to column axis
  int KSBM = 0;   // 1: beams on one side only (drawings)
  int LS = 0;     // s_w, spacing of the horizontal strands (901)
  int K9 = 0;     // 1: joint already damaged by an earthquake (901)
  int N9 = 0;     // 1: joint of a grade-one frame of intensity 9 (903-905)
  int LABC = 0;   // building class 1 A, 2 B, 3 C
  float ASW = 0;  // kept in the 901/902 file, not read
  float ETA = 0;  // eta_j
  float VJ = 0;   // design shear V_j, kN
  float ZL = 0;   // axial force of the upper column, kN, compression positive
};

// Dialog routines (mode 1 fill, 0 accept; NERR the rejections counted).
void JGPDLGR(int MODE, int LPATH, std::string& PATH, const JointType& type, std::string& NAME,
             int& NERR, JointInput& in);
void JDDLG(int MODE, int LPATH, std::string& PATH, const JointType& type, std::string& NAME,
           int& NERR, JointInput& in);

// Calculation routines; each closes the report's files before it returns.
void QOV901(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in);
void QOVJ903(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in);
void QOVZDJD1(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in);
void QOVJDJD(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in);

}  // namespace qov::joints
