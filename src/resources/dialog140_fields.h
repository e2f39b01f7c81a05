// Field ids of dialog 140 (post-installed bars, capacity and anchorage depth,
// code 1007). The status line is kStatusLine, the preview kPreview and the
// member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg140 {

constexpr int kConcrete = 1035;         // concrete grade C13 ... C80
constexpr int kBarGrade = 1036;         // grade of the bars 335, 400, 500
constexpr int kCover = 1037;            // cover c of the existing bars 25 ... 40, mm
constexpr int kBarDiameter = 1039;      // bar diameter d 8 ... 50, mm
constexpr int kStirrupDiameter = 1040;  // existing stirrup diameter 6, 8, 10, mm
constexpr int kSpacing = 1042;          // bar spacing s1, mm
constexpr int kIntensity = 1051;        // seismic intensity: 6 or less, 7, 8
constexpr int kSite = 1052;             // site class: 1 or 2, 3 or 4
constexpr int kEdge = 1057;             // edge distance s2, mm
constexpr int kFastCuring = 1060;       // check box: fast-curing adhesive
constexpr int kPsiBr = 1015;            // psi_br, state of stress of the member
constexpr int kPsiW = 1017;             // psi_w, wet hole walls
constexpr int kPsiT = 1019;             // psi_T, service temperature

}  // namespace qov::dlg140
