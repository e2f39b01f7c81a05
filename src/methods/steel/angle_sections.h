// The selection lists of the bonded-steel dialogs: the steel classes and the
// equal-leg angle sections, as the list routines of basis/lists.h take them.
#pragma once
#include <string>

namespace qov::steel {

// Steel classes 1 ... 5, four columns each.
inline const std::string STEEL_SECTION_GRADES = "Q235Q355Q390Q420Q460";

// The 84 equal-leg angles of the section table ("  L50×5" ... "L220×26"),
// 8 columns each, right-aligned.
const std::string& equal_angle_sections();

}  // namespace qov::steel
