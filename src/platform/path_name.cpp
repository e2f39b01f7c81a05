#include "platform/path_name.h"

#include "platform/text.h"

namespace qov {

void PATHANDNAMEF(const int& LPATH, std::string_view FNAME, std::string& PATH) {
  // The head, the name in its area, and the part from the column after the
  // name area on (a character that straddles the column stays whole in the
  // part before it), joined in one text.
  std::string joined;
  joined.reserve(2 * kPathWidth);
  gb_pad_append(joined, PATH, LPATH);
  gb_pad_append(joined, FNAME, kPathNameArea);
  joined.append(PATH, gb_cut(PATH, LPATH + kPathNameArea).size());
  PATH = gb_pad(joined, kPathWidth);
}

std::string code_tag(int code) {
  const int p = code % 1000;
  std::string tag;
  tag += code < 1000 ? static_cast<char>('0' + p / 100) : static_cast<char>('a' + p / 100);
  tag += static_cast<char>('0' + p / 10 % 10);
  tag += static_cast<char>('0' + p % 10);
  return tag;
}

}  // namespace qov
