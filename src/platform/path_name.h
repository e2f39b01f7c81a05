// The working-folder PATH of the program: a 100-column text whose first LPATH
// columns name the folder and whose next 32 columns (LPATH+1 ... LPATH+32)
// hold a file name.
#pragma once
#include <string>
#include <string_view>

namespace qov {

constexpr int kPathNameArea = 32;  // columns of a file name in PATH
constexpr int kPathWidth = 100;    // columns of PATH

// Writes FNAME (at most 32 columns) into PATH after column LPATH and blanks
// the rest of the file-name area; the columns before and after it are kept.
void PATHANDNAMEF(const int& LPATH, std::string_view FNAME, std::string& PATH);

}  // namespace qov
