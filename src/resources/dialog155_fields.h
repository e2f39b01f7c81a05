// Field ids of dialog 155 (hollow-core slab strengthened at its soffit: codes
// 416, a bonded steel plate, and 520, bonded fibre sheets), for the routines
// that read and fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg155 {

constexpr int kPreview = 1003;     // preview picture
constexpr int kAs0 = 1007;         // existing tension bars As0, mm2
constexpr int kAs0p = 1015;        // existing compression bars A's0, mm2
constexpr int kM0k = 1017;         // characteristic moment at strengthening M0k, kN*m
constexpr int kM = 1019;           // design moment M, kN*m
constexpr int kMemberName = 1029;  // member name
constexpr int kConcrete = 1035;    // concrete grade, C9..C80
constexpr int kBars = 1036;        // bar grade
constexpr int kSteel = 1037;       // 416: plate steel Q235..Q460; 520: fibre layer thickness, mm
constexpr int kFibre = 1039;       // fibre-sheet kind 1..7 (520)
constexpr int kA = 1042;           // tension bars' centroid to the soffit a, mm
constexpr int kAp = 1057;          // compression bars' centroid to the top face a', mm
constexpr int kH1 = 1059;          // concrete above the holes h1, mm
constexpr int kBf = 1089;          // slab width b'f, mm
constexpr int kH2 = 1090;          // concrete below the holes h2, mm
constexpr int kH = 1119;           // slab depth h, mm
constexpr int kHoles = 1120;       // number of holes n
constexpr int kLayers = 1121;      // fibre layers (520)

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kLayersLabel = 1032;  // label "粘" before the layer count
constexpr int kFibreLabel = 1044;   // label "纤维材选择："

}  // namespace qov::dlg155
