// Appraisal of the members of existing A- and B-class buildings
// (GB50023-2009 with the older design code GBJ10-89): the storey shear of a
// column (1201), the capacities of a beam (1202), the moment capacity of a
// column under a known compression (1203), the capacity of a member in
// eccentric tension (1204) and the shear capacity of a column (1205). What
// each dialog collects, and the dialog and calculation routines. Lengths in
// mm, forces in kN and moments in kN*m at the input (N and N*mm inside).
#pragma once
#include <string>

#include "methods/joints/appraisal_types.h"
#include "platform/report.h"

namespace qov::joints {

// Dialog 142 (1201), named as in its input-data file "qov121IN.TXT".
struct StoreyShearInput {
  int IB = 0;     // section width b
  int IH = 0;     // section height h
  int IA = 0;     // a = a', bars' centroid to the near face
  int ICS = 0;    // concrete grade, C13 ... C60
  int ISS = 0;    // characteristic yield strength of the bars f_yk, N/mm2
  int JSS = 0;    // characteristic yield strength of the stirrups f_yvk, N/mm2
  int IDG = 0;    // stirrup diameter (7 = 6.5 mm)
  int JS = 0;     // stirrup spacing s
  int JZS = 0;    // stirrup legs n
  int LH0 = 0;    // clear height H_n
  float ZL = 0;   // axial force N, kN, compression positive
  float AS = 0;   // A_s = A'_s, bars of one side, mm2
};

// Storey shear capacity of a column of an A-class building (GB50023-2009
// appendix C, characteristic strengths).
void DLGCV122(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, StoreyShearInput& in);
void QOVCV122(Report& rp, const AppraisalType& type, const std::string& NAME,
              const StoreyShearInput& in);
// Characteristic axial (f_ck) and flexural (f_cmk) compressive strength of
// older-code concrete, C13 ... C60, N/mm2.
float GETFCKJD(float grade);
float GETFCMK(float grade);

// Dialog 143 (1202), named as in its input-data file "qov122IN.TXT".
struct BeamCapacityInput {
  int IB = 0;     // section width b
  int IH = 0;     // section height h
  int IA = 0;     // bottom bars' centroid to the bottom face, support and mid-span
  int IAB = 0;    // mid-span top bars' centroid to the top face (0: none)
  int IABB = 0;   // support top bars' centroid to the top face
  int ICS = 0;    // concrete grade, C13 ... C60
  int ISS = 0;    // design strength of the bars f_y, N/mm2
  int JSS = 0;    // design strength of the stirrups f_yv, N/mm2
  int IDG = 0;    // stirrup diameter (7 = 6.5 mm)
  int JS = 0;     // stirrup spacing s
  int JZS = 0;    // stirrup legs n
  int Labc = 0;   // building class: 1 A, otherwise B
  float AS = 0;   // mid-span bottom bars, mm2
  float ASB = 0;  // support bottom bars, mm2
  float ASBB = 0; // support top bars, mm2
  float ASCB = 0; // mid-span top bars, mm2 (may be 0)
};

// Flexural capacities at the support and at mid-span and the shear capacity
// at the support of a beam of an A- or B-class building, without (GBJ10-89)
// and with earthquake action (GB50023-2009 appendix E).
void DLGCV121(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, BeamCapacityInput& in);
void QOVBM122(Report& rp, const AppraisalType& type, const std::string& NAME,
              const BeamCapacityInput& in);

// Dialog 145 (1203, 1204), in the order of its input-data files
// "qov123IN.TXT" and "qov124IN.TXT".
struct EccentricForceInput {
  int IA = 0;     // a = a', bars' centroid to the near face
  int IB = 0;     // section width b
  int IH = 0;     // section height h
  int ICS = 0;    // concrete grade, C13 ... C60
  int ISS = 0;    // design strength of the bars f_y, N/mm2
  int KDZ = 0;    // 1: seismic design
  int LABC = 0;   // building class: 1 A, 2 B
  float AS = 0;   // As, tension or less compressed side, mm2
  float ASB = 0;  // A's, the other side, mm2
  float N = 0;    // axial force, kN (compression in 1203, tension in 1204)
  int LH0 = 0;    // effective length l0 (1203; stored as 1 by 1204)
  float M = 0;    // moment, kN*m (1204); the end-moment ratio Mn/Mm, 1.0 (1203)
};

// Moment capacity of a column under a known compression (1203) and capacity
// of a member in eccentric tension (1204), older-code strengths.
void GPDLGENM(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, EccentricForceInput& in);
void WUGENM(Report& rp, const AppraisalType& type, const std::string& NAME,
            const EccentricForceInput& in);
// The second-order increment Delta of the eccentricity (mm) from the moment
// magnifier eta = 1 + (l0/h)^2 zeta1 zeta2/(1400 e_i/h0): eta e_i = e_i + Delta.
// False after a stop (zeta2 of a slenderness beyond its print). N is the
// force zeta_1 takes: with earthquake action gamma_Ra N, `gamma` then the
// gamma_Ra it is printed with (0: none).
bool GTETADT(Report& rp, int a, int b, int h, int l0, float fc, float N, float& delta, float gamma = 0.0f);
// Elastic modulus of the bars of the older code (GBJ10-89), N/mm2: 210000
// for plain bars (f_y up to 215 N/mm2), 200000 for the others.
inline float older_code_Es(float fy) { return fy <= 215.0f ? 210000.0f : 200000.0f; }
// Relative depth of the balanced compression zone of the older code
// (GBJ10-89): xi_b = 0.8/(1 + f_y/(0.0033 E_s)), E_s by older_code_Es; f_y
// in N/mm2.
float older_code_xib(float fy);
void WUGRSLC(Report& rp, const AppraisalType& type, const std::string& NAME,
             const EccentricForceInput& in);

// Dialog 144 (1205), named as in its input-data file "qov-1205.TXT".
struct ColumnShearInput {
  int IB = 0;     // section width b
  int IH = 0;     // section height h, along the shear
  int IA = 0;     // a, bars' centroid to the near face
  int ICS = 0;    // concrete grade, C13 ... C60
  int JSS = 0;    // design strength of the stirrups f_yv, N/mm2
  int LH0 = 0;    // clear height H_n
  int Labc = 0;   // building class: 1 A, otherwise B
  int IDG = 0;    // stirrup diameter (7 = 6.5 mm)
  int JZS = 0;    // stirrup legs n
  int JS = 0;     // stirrup spacing s
  float ZL = 0;   // axial force N, kN, compression positive, tension negative
};

// One-directional shear capacity of a column of an A- or B-class building,
// without (GBJ10-89) and with earthquake action (GB50023-2009 appendix E).
void GPDLGVCS(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, ColumnShearInput& in);
void RCVPJC(Report& rp, const AppraisalType& type, const std::string& NAME,
            const ColumnShearInput& in);

}  // namespace qov::joints
