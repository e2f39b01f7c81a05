// Field ids of dialog 161 (flexural check of a beam with a bonded fibre
// sheet by GB50608-2020, code 502), for the routines that read and fill it.
// The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg161 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kTensionBars = 1007;      // tension bars As, mm2
constexpr int kCompressionBars = 1015;  // compression bars A's, mm2
constexpr int kMoment = 1017;           // moment acting when the sheet is bonded Mi, kN*m
constexpr int kThickness = 1021;        // sheet thickness tf, mm
constexpr int kMemberName = 1029;       // member name
constexpr int kConcrete = 1035;         // concrete grade, C13..C80
constexpr int kBarGrade = 1036;         // bar grade 235..500
constexpr int kFibre = 1037;            // fibre-sheet product 1..8
constexpr int kEnvironment = 1039;      // environment 1 indoor, 2 outdoor, 3 marine or aggressive
constexpr int kBuildingClass = 1040;    // A, B or C class
constexpr int kWidth = 1042;            // web width b, mm
constexpr int kCover = 1057;            // a, tension-bar centroid to the soffit, mm
constexpr int kCoverTop = 1059;         // a', compression-bar centroid to the top, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kFlangeWidth = 1086;      // flange width b'f (0: rectangle), mm
constexpr int kFlangeDepth = 1090;      // flange thickness h'f, mm
constexpr int kNegativeEnd = 1103;      // check box: negative moment at a T-beam end (flange in tension)
constexpr int kHeight = 1119;           // section height h, mm
constexpr int kExtension = 1120;        // extension length Ld of the sheet, mm
constexpr int kSheetWidth = 1121;       // sheet width Bf, mm

}  // namespace qov::dlg161
