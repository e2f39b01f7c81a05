// Field ids of dialog 119, for the rows of the table of types that load it.
// The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg119 {

constexpr int kSteel = 1037;       // steel plate grade
constexpr int kFibre = 1051;       // fibre kind
constexpr int kImportant = 1060;   // check box: important member
constexpr int kFibreGroup = 1068;  // group box "纤维品种(输入)"
constexpr int kSteelLabel = 1078;  // label "钢板强度" of kSteel

}  // namespace qov::dlg119
