// Field ids of dialogs 162 (crack width, code 503) and 163 (deflection, code
// 504) of beams with a bonded fibre sheet on the tension face, for the
// routine that reads and fills them. Where the two dialogs hold different
// quantities in one field, both are named. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg162 {

constexpr int kPreview = 1003;       // preview picture
constexpr int kMoment = 1007;        // 503 Mq; 504 Mq1 before strengthening, kN*m
constexpr int kBarsOrDiameter = 1015;  // 503 equivalent diameter deq, mm; 504 As, mm2
constexpr int kBarsAbove = 1017;     // 503 As; 504 A's, mm2
constexpr int kFlangeDepth = 1019;   // tension-flange thickness hf, mm
constexpr int kThickness = 1021;     // sheet thickness tf, mm
constexpr int kTopFlangeDepth = 1023;  // 504: compression-flange thickness h'f, mm
constexpr int kMemberName = 1029;    // member name
constexpr int kConcrete = 1035;      // concrete grade, C20..C80
constexpr int kSteelModulus = 1036;  // bar modulus Es, N/mm2
constexpr int kFibre = 1037;         // fibre-sheet product 1..8
constexpr int kCover = 1042;         // 503 cover cs of the outermost bar; 504 a, mm
constexpr int kMomentAfter = 1043;   // 504: Mq2 after strengthening, kN*m
constexpr int kDepthOrSpan = 1057;   // 503 a; 504 span l0, mm
constexpr int kWidth = 1059;         // web width b, mm
constexpr int kFlangeWidth = 1086;   // tension-flange width bf (0: none), mm
constexpr int kHeight = 1089;        // height h, mm
constexpr int kTopFlangeWidth = 1090;  // 504: compression-flange width b'f (0: none), mm
constexpr int kSheetWidth = 1119;    // sheet width Bf, mm

}  // namespace qov::dlg162
