// Field ids of the joint dialogs: dialog 134 (codes 901, 902 and 1206) and
// dialog 103 (903 to 905), which share the ids of the fields they both have.
// The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlgjoint {

constexpr int kPreview = 1003;         // preview picture
constexpr int kMemberName = 1029;      // member name
constexpr int kColumnWidth = 1122;     // column width b_c, mm
constexpr int kColumnDepth = 1123;     // column depth h_c in the direction of the check, mm
constexpr int kBeamWidth = 1120;       // beam width b_b, mm
constexpr int kBeamHeight = 1121;      // beam height h_b (mean of the two beams), mm
constexpr int kCoverBottom = 1057;     // a_s, bottom bars of the beam to its face, mm
constexpr int kCoverTop = 1059;        // a'_s, top bars of the beam to its face, mm
constexpr int kConfinement = 1039;     // eta_j, 1.00 / 1.25 / 1.50
constexpr int kEccentricity = 1042;    // e_0, beam axis to column axis, mm
constexpr int kOneSideBeam = 1060;     // check box: beams on one side only
constexpr int kNewSpacing = 1089;      // 103: spacing s_1 of the new stirrups (905), mm
constexpr int kAxialForce = 1043;      // axial force N of the upper column, kN, compression positive
constexpr int kJointShear = 1046;      // design shear V_j of the joint, kN
constexpr int kBuildingClass = 1040;   // building class
constexpr int kConcrete = 1035;        // existing concrete grade
constexpr int kStirrupGrade = 1052;    // existing stirrups: grade (901-905), design strength (1206)
constexpr int kLegs = 1086;            // legs of the existing stirrups
constexpr int kStirrupDiameter = 1054; // existing stirrup diameter, mm
constexpr int kStirrupSpacing = 1097;  // existing stirrup spacing, mm
constexpr int kAddedMaterial = 1062;   // 134: wire-rope class; 103: grade of the added steel
constexpr int kRopeSpacing = 1119;     // 134: strand spacing s_w, mm
constexpr int kEnlargedWidth = 1119;   // 103: column width b_1 after enlargement, mm
constexpr int kEnlargedDepth = 1090;   // 103: column depth h_1 after enlargement, mm
constexpr int kNewConcrete = 1027;     // 103: new concrete grade
constexpr int kNewDiameter = 1061;     // 103: new stirrup diameter, mm
constexpr int kDamaged = 1103;         // 134: check box, joint damaged by an earthquake

}  // namespace qov::dlgjoint
