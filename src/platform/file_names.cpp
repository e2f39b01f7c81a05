#include "platform/file_names.h"

#include "platform/text.h"

namespace qov {

namespace {

constexpr int kNameArea = 32;  // columns of a file name in PATH
constexpr int kPathWidth = 100;

// The part of a text from column `col` on (a character that straddles the
// column stays whole in the part before it).
std::string from_column(const std::string& s, int col) {
  return s.substr(gb_cut(s, col).size());
}

}  // namespace

void PATHANDNAMEF(const int& LPATH, std::string_view FNAME, std::string& PATH) {
  const std::string head = gb_pad(PATH, LPATH);
  const std::string tail = from_column(PATH, LPATH + kNameArea);
  PATH = gb_pad(head + gb_pad(FNAME, kNameArea) + tail, kPathWidth);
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
