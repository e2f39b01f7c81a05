#include "platform/path_name.h"

#include "platform/text.h"

namespace qov {

void PATHANDNAMEF(const int& LPATH, std::string_view FNAME, std::string& PATH) {
  const std::string head = gb_pad(PATH, LPATH);
  // The part from the column after the name area on (a character that
  // straddles the column stays whole in the part before it).
  const std::string tail = PATH.substr(gb_cut(PATH, LPATH + kPathNameArea).size());
  PATH = gb_pad(head + gb_pad(FNAME, kPathNameArea) + tail, kPathWidth);
}

}  // namespace qov
