// Field ids of dialog 143 (capacity of a beam of an existing A- or B-class
// building, code 1202). The status line is kStatusLine, the preview kPreview
// and the member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg143 {

constexpr int kSupportTopBars = 1007;    // support top bars A_s (negative moment), mm2
constexpr int kSupportBottomBars = 1015; // support bottom bars, mm2
constexpr int kSpanBottomBars = 1017;    // mid-span bottom bars, mm2
constexpr int kSpanTopBars = 1019;       // mid-span top bars A'_s (0: none), mm2
constexpr int kConcrete = 1035;          // existing concrete, C13 ... C60
constexpr int kBarStrength = 1036;       // design strength of the bars f_y
constexpr int kStirrupStrength = 1037;   // design strength of the stirrups f_yv
constexpr int kStirrupDiameter = 1039;   // stirrup diameter (6.5 stored as 7)
constexpr int kCoverSupportTop = 1042;   // support top bars' centroid to the top face, mm
constexpr int kSpacing = 1052;           // stirrup spacing s, mm
constexpr int kCoverBottom = 1057;       // bottom bars' centroid to the bottom face, mm
constexpr int kCoverSpanTop = 1059;      // mid-span top bars' centroid to the top face, mm
constexpr int kLegs = 1086;              // stirrup legs n
constexpr int kWidth = 1089;             // width b, mm
constexpr int kClassA = 1110;            // radio: A-class building
constexpr int kClassB = 1111;            // radio: B-class building
constexpr int kHeight = 1119;            // height h, mm

}  // namespace qov::dlg143
