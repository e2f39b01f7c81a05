// Field ids of dialog 108 (beam whose compression-zone concrete is replaced,
// codes 206 design and 207 check), for the routines that read and fill it.
// The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg108 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kTensionBars = 1007;      // tension bars As, mm2
constexpr int kCompressionBars = 1015;  // compression bars A's, mm2
constexpr int kMomentBefore = 1017;     // M0, kN*m: not used by 206 and 207 (hidden)
constexpr int kMoment = 1019;           // design moment M, kN*m
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C9..C80
constexpr int kBars = 1036;             // bar grade
constexpr int kConcreteNew = 1037;      // replacement concrete grade, C20..C80
constexpr int kCover = 1042;            // a, tension bars to the tension face, mm
constexpr int kCompressionCover = 1057; // a', compression bars to the compression face, mm
constexpr int kFlangeWidth = 1059;      // compression flange width b'f, mm (207)
constexpr int kWidth = 1086;            // width b, mm
constexpr int kDepth = 1089;            // replacement depth hn, mm (206: found)
constexpr int kFlangeHeight = 1090;     // compression flange height h'f, mm (207)
constexpr int kHeight = 1119;           // height h, mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kBfLabel = 1011;     // label "b'" of the flange width
constexpr int kBfSub = 1041;       // its subscript "f"
constexpr int kHfLabel = 1022;     // label "h'" of the flange height
constexpr int kHfSub = 1031;       // its subscript "f"
constexpr int kDepthLabel = 1038;  // label "置换深度hn/mm"
constexpr int kM0Label = 1045;     // label "Mo/kN·m"

}  // namespace qov::dlg108
