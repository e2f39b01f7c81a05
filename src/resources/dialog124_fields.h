// Field ids of dialog 124 (beam flexure strengthened by prestressed
// high-strength wire ropes, P-SWR, codes 1101 design and 1102 check). The
// status line is kStatusLine, the preview kPreview and the member name
// kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg124 {

constexpr int kAs = 1007;             // existing tension bars As0, mm2
constexpr int kAsp = 1015;            // existing compression bars A's0, mm2
constexpr int kMoment = 1017;         // 1101: design moment M, kN*m (hidden for 1102)
constexpr int kMomentLabel = 1020;    // label "M/kN·m" (emptied for 1102)
constexpr int kConcrete = 1035;       // existing concrete grade, C13..C80
constexpr int kBarSteel = 1036;       // existing bar grade
constexpr int kRopeStrength = 1037;   // rope characteristic strength frk, N/mm2
constexpr int kRopeDiameter = 1040;   // 1102: rope diameter d, mm
constexpr int kCover = 1042;          // a, tension-bar resultant to the soffit, mm
constexpr int kCoverTop = 1057;       // a', compression-bar resultant to the top face (0: none), mm
constexpr int kFlangeWidth = 1059;    // compression flange b'f (0: none), mm
constexpr int kImportant = 1060;      // check box: important member
constexpr int kLoadGroup = 1077;      // group box "M和重要性(输入)" ("重要性(输入)" for 1102)
constexpr int kSoffitRopes = 1086;    // 1102: ropes n along the soffit
constexpr int kSideRopes = 1089;      // 1102: ropes m on each side face
constexpr int kWidth = 1090;          // web width b, mm
constexpr int kSideSpacing = 1119;    // 1102: vertical spacing S of the side ropes, mm
constexpr int kHeight = 1120;         // height h, mm
constexpr int kFlangeHeight = 1121;   // compression flange h'f (0: none), mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kRopeDiameterLabel = 1056;  // label of kRopeDiameter
constexpr int kSoffitRopesLabel = 1058;   // label of kSoffitRopes
constexpr int kSideRopesLabel = 1071;     // label of kSideRopes
constexpr int kSideSpacingLabel = 1187;   // label "S/mm" of kSideSpacing

}  // namespace qov::dlg124
