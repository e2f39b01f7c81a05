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

// Three-character tag of a calculation code in a book's file name: the
// hundreds digit below 1000, the letters a-d for 1000-1399; then the tens and
// units digits (101 -> "101", 1001 -> "a01", 1105 -> "b05", 1206 -> "c06").
std::string code_tag(int code);

}  // namespace qov
