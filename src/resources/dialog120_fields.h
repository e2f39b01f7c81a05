// Field ids of dialog 120 (wire-rope mesh mortar beam in flexure, design,
// code 601). The status line is kStatusLine, the preview kPreview and the
// member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg120 {

constexpr int kAs = 1007;              // existing tension bars As0, mm2
constexpr int kAsp = 1015;             // existing compression bars A's0, mm2
constexpr int kMoment0 = 1017;         // characteristic moment M0k before strengthening, kN*m
constexpr int kMoment = 1019;          // design moment M, kN*m
constexpr int kConcrete = 1035;        // existing concrete grade, C13..C80
constexpr int kBarSteel = 1036;        // existing bar grade
constexpr int kRopeGrade = 1037;       // wire-rope strength frw, grade code 1..5
constexpr int kRopeModulus = 1039;     // wire-rope modulus Erw, N/mm2
constexpr int kBuildingClass = 1040;   // A, B or C class of a seismic appraisal
constexpr int kWidth = 1042;           // width b, mm
constexpr int kCover = 1057;           // a, tension-bar resultant to the near face, mm
constexpr int kCoverTop = 1059;        // a', compression-bar resultant to the near face, mm
constexpr int kSeismic = 1060;         // check box: seismic design
constexpr int kFlangeWidth = 1086;     // compression flange b'f (0: none), mm
constexpr int kHeight = 1089;          // height h, mm
constexpr int kFlangeHeight = 1090;    // compression flange h'f (0: none), mm
constexpr int kSingleRow = 1112;       // radio: one row of tension bars
constexpr int kDoubleRow = 1115;       // radio: two rows of tension bars
constexpr int kSideHeight = 1119;      // height hr1 of the side mesh, mm

}  // namespace qov::dlg120
