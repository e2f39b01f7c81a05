// Field ids of dialog 152 (shear wall thickened on its faces, code 118), for
// the routines that read and fill it. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg152 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kMoment = 1007;           // bending moment M, kN*m
constexpr int kAxialForce = 1015;       // axial force N, kN (negative: tension)
constexpr int kShear = 1017;            // shear force V, kN
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C20..C80
constexpr int kConcreteNew = 1036;      // new concrete grade, C20..C80
constexpr int kDiameterOld = 1037;      // existing horizontal bar diameter (6.5 stored as 7)
constexpr int kSpacingOld = 1039;       // vertical spacing of the existing horizontal bars, mm
constexpr int kSteelOld = 1040;         // existing horizontal bar grade, 235..500
constexpr int kCover = 1042;            // a = a', end bars' centroid to the near edge, mm
constexpr int kSteelNew = 1051;         // new horizontal bar grade, 235..500
constexpr int kDiameterNew = 1052;      // new horizontal bar diameter (6.5 stored as 7)
constexpr int kBuildingClass = 1053;    // building class A, B, C
constexpr int kAmplification = 1054;    // shear amplification factor, 1.0..1.6
constexpr int kBarsOld = 1057;          // existing horizontal bars per layer
constexpr int kWeb = 1059;              // web thickness bw, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kLength = 1086;           // wall length hw, mm
constexpr int kFlangeWidthTop = 1089;   // compression flange width b'f, mm (0: none)
constexpr int kFlangeWidthBottom = 1090;  // tension flange width bf, mm (0: none)
constexpr int kFlangeTop = 1119;        // compression flange thickness h'f, mm
constexpr int kFlangeBottom = 1120;     // tension flange thickness hf, mm
constexpr int kThickness = 1121;        // added thickness t, mm
constexpr int kBarsNew = 1122;          // new horizontal bars per layer (1 or 2)
constexpr int kSpacingNew = 1123;       // vertical spacing of the new horizontal bars, mm

}  // namespace qov::dlg152
