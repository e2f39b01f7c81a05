// Field ids of dialog 104 (beam flexure with bonded fibre sheets, code 501,
// or a prestressed fibre plate, code 518), for the routines that read and
// fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg104 {

constexpr int kPreview = 1003;         // preview picture
constexpr int kTensionBars = 1007;     // existing tension bars As0, mm2
constexpr int kCompressionBars = 1015; // existing compression bars A's0, mm2
constexpr int kMomentBefore = 1017;    // moment acting at strengthening M0k, kN*m (501)
constexpr int kMoment = 1019;          // design moment M after strengthening, kN*m
constexpr int kMemberName = 1029;      // member name
constexpr int kConcrete = 1035;        // concrete grade, C13..C80
constexpr int kBarGrade = 1036;        // bar grade 235..500
constexpr int kFibre = 1037;           // sheet kind 1..7 (501) or plate kind 1..4 (518)
constexpr int kBuildingClass = 1040;   // A, B or C class
constexpr int kWidth = 1042;           // web width b, mm
constexpr int kThickness = 1052;       // single-layer sheet thickness 0.111 or 0.167 mm (501)
constexpr int kCover = 1057;           // a, tension-bar centroid to the soffit, mm
constexpr int kCoverTop = 1059;        // a', compression-bar centroid to the top, mm
constexpr int kSeismic = 1060;         // check box: seismic design
constexpr int kFlangeWidth = 1086;     // compression-flange width b'f (0: rectangle), mm
constexpr int kLayers = 1089;          // number of sheet layers 1..4 (501)
constexpr int kFlangeDepth = 1090;     // compression-flange thickness h'f, mm
constexpr int kImportant = 1110;       // radio: important member
constexpr int kOrdinary = 1111;        // radio: ordinary member
constexpr int kOneRow = 1112;          // radio: tension bars in one row
constexpr int kTwoRows = 1115;         // radio: tension bars in two rows
constexpr int kHeight = 1119;          // section height h, mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kM0kLabel = 1010;             // label "M" of M0k
constexpr int kM0kSub = 1018;               // its subscript "ok"
constexpr int kM0kUnit = 1022;              // its unit "/kN·m"
constexpr int kBarLayoutGroup = 1069;       // group box "钢筋布置"
constexpr int kFibreLayersLabel = 1114;     // label "粘" before the layer count
constexpr int kFibreThicknessLabel = 1116;  // label "层厚"
constexpr int kFibreSheetLabel = 1117;      // label "纤维布；"

}  // namespace qov::dlg104
