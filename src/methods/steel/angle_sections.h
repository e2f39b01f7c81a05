// The steel classes of the bonded-steel dialogs, as the list routines of
// basis/lists.h take them (the angle sections: basis::equal_angle_list()).
#pragma once
#include <string>

namespace qov::steel {

// Steel classes 1 ... 5, four columns each.
inline const std::string STEEL_SECTION_GRADES = "Q235Q355Q390Q420Q460";

}  // namespace qov::steel
