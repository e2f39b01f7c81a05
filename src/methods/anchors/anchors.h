// Field ids of the anchor dialogs 139 (codes 1001, 1002) and 151 (1003), and
// what the anchor calculations share.
#pragma once

namespace qov::anchors {

constexpr int kStatusLine = 1025;
constexpr int kPicture = 1003;
constexpr int kName = 1029;
constexpr int kConcrete = 1035;   // concrete grade list
constexpr int kSize = 1036;       // anchor size list
constexpr int kSteel = 1037;      // steel performance grade list
constexpr int kProduct = 1051;    // anchor product list
constexpr int kCount = 1052;      // number of anchors list
constexpr int kSeismic = 1053;    // seismic code list
constexpr int kPsiUvList = 1054;  // psi_u,v list (1002, 1003)
constexpr int kArea = 1007;       // As of one anchor, mm2
constexpr int kThickness = 1042;  // h
constexpr int kEccentricity = 1057;
constexpr int kS1 = 1059;
constexpr int kS2 = 1086;
constexpr int kHef = 1089;
constexpr int kAngle = 1119;      // alpha_v (1002, 1003)
constexpr int kLeft = 1122;
constexpr int kRight = 1121;      // (1002, 1003)
constexpr int kLower = 1123;
constexpr int kTension = 1015;    // total tension N, kN (1003)
constexpr int kLever = 1090;      // L, mm (1003)
constexpr int kClampNut = 1060;   // clamping nut check box (1003)

// Distance taken for an edge that does not cut the cone of a tension anchor
// (mm): 600, or the integer part of 1.5 hef + 1 from 1.5 hef = 600 on.
inline int far_edge(int hef) {
  const float c = 1.5f * static_cast<float>(hef);
  return c < 600.0f ? 600 : static_cast<int>(c + 1.0f);
}
// The same as the dialogs and the previews take it: 600 while 1.5 hef is at
// most 600.
inline int far_edge_drawn(int hef) {
  const float c = 1.5f * static_cast<float>(hef);
  return c <= 600.0f ? 600 : static_cast<int>(c + 1.0f);
}

// What the input-data records can hold: integers in I6, reals in F8.2. A
// value outside (only an edited file has one) is not taken.
inline bool fits_i6(int v) { return v >= -99999 && v <= 999999; }
inline bool fits_f82(float v) { return v >= -9999.99f && v <= 99999.99f; }

}  // namespace qov::anchors
