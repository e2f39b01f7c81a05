// The reader's faults of one member's printed lines in one list: one name,
// one value, and what a formula substitutes is stated, in its book and in
// its result file (e2e/printed_lines.h).
#pragma once

#include <string>
#include <vector>

#include "e2e/printed_lines.h"

namespace qov::e2e {

// (`checked` counts the lines read)
inline std::vector<LineFault> line_faults(const std::string& book, const std::string& result, int& n) {
  std::vector<LineFault> out = book_name_faults(book, n);
  for (const std::vector<LineFault>& more :
       {book_substitution_faults(book, n), result_file_name_faults(result, n), result_file_substitution_faults(result, n)})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

inline std::vector<LineFault> line_faults(const std::string& book, const std::string& result) {
  int n = 0;
  return line_faults(book, result, n);
}

}  // namespace qov::e2e
