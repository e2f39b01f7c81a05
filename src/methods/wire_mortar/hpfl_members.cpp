#include "methods/wire_mortar/hpfl_members.h"

namespace qov::wire_mortar {

const AxialType& axial_type(int code) {
  static const AxialType k803{803, "qovdg803.TXT", false};
  static const AxialType k804{804, "qovdg804.TXT", true};
  return code == 803 ? k803 : k804;
}

}  // namespace qov::wire_mortar
