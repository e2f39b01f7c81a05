// Field ids of dialog 145 (eccentric force on a rectangular member of an
// existing A- or B-class building: the moment capacity of a column under a
// known compression, 1203, and the capacity in eccentric tension, 1204). The
// status line is kStatusLine, the preview kPreview, the member name
// kMemberName and the result box kResultBoxAlt (resources/layout.h).
#pragma once

namespace qov::dlg145 {

constexpr int kAxialForce = 1015;      // axial force N, kN
constexpr int kAs = 1017;              // As, tension or less compressed side, mm2
constexpr int kAsp = 1019;             // A's, the other side, mm2
constexpr int kMoment = 1021;          // moment M, kN*m (1204)
constexpr int kConcrete = 1035;        // existing concrete, C13 ... C60
constexpr int kBarStrength = 1036;     // design strength of the bars f_y
constexpr int kBuildingClass = 1040;   // A or B class
constexpr int kCover = 1042;           // a = a', bars' centroid to the near face, mm
constexpr int kLength = 1057;          // effective length l0, mm (1203)
constexpr int kWidth = 1059;           // width b, mm
constexpr int kSeismic = 1060;         // check box: seismic design
constexpr int kHeight = 1086;          // height h, mm
constexpr int kOutputFrame = 1013;     // group box "输出结果" around the status line

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kMomentLabel = 1004;  // label "M/kN·m" of kMoment
constexpr int kLengthLabel = 1006;  // label "lo" of kLength

}  // namespace qov::dlg145
