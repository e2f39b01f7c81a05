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

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kEccentricityLabel = 1004;    // label "梁柱轴线偏心距" of kEccentricity
constexpr int kEccentricitySymbol = 1085;   // its symbol "e"
constexpr int kEccentricitySub = 1080;      // its subscript "0"
constexpr int kEccentricityUnit = 1041;     // its unit " (mm)"
constexpr int kJointShearLabel = 1044;      // label "节点剪力Vj" of kJointShear
constexpr int kRopeSpacingLabel = 1186;     // 134: label "间距s" of kRopeSpacing
constexpr int kEnlargedWidthLabel = 1186;   // 103: label "b1" of kEnlargedWidth
constexpr int kDesignValueLabel = 1187;     // 134: label "（设计值）" of kJointShear
constexpr int kEnlargedDepthLabel = 1187;   // 103: label "h1" of kEnlargedDepth
constexpr int kNewConcreteLabel = 1188;     // 103: label "混凝土" of kNewConcrete
constexpr int kDetailingGradeLabel = 1030;  // 103: label "构造抗震等级" of kDetailingGrade
constexpr int kRopeStrengthLabel = 1030;    // 134: label "强度Frw" of kAddedMaterial
constexpr int kDetailingGrade = 1053;       // 103: seismic detailing grade
constexpr int kInflectionUnit = 1031;       // 134: label "Hc/mm" of kInflectionSpacing
constexpr int kInflectionLabel = 1055;      // 134: label "柱反弯点间距" of kInflectionSpacing
constexpr int kInflectionSpacing = 1089;    // 134: spacing H_c of the column inflection points, mm
constexpr int kNinthDegreeFrame = 1103;     // 103: check box, grade-one frame of intensity 9
constexpr int kNewDiameterLabel = 1047;     // 103: label "箍筋直径" of kNewDiameter
constexpr int kRopeGroup = 1063;            // 134: group box of the wire-rope mesh
constexpr int kNewStirrupGroup = 1067;      // 103: group box of the new stirrups
constexpr int kNewSpacingLabel = 1081;      // 103: label "间距" of kNewSpacing

}  // namespace qov::dlgjoint
