// Whether the records a routine wrote (a book's, a result file's) hold a line.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace qov::test {

inline bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace qov::test
