// Names of the files in the working folder. A file is named by writing its
// bare name into the 100-column working-folder text PATH right after its used
// length LPATH (the 32 columns LPATH+1 ... LPATH+32 are the file-name area). A
// name ends at its last non-blank character.
#pragma once
#include <string>
#include <string_view>

namespace qov {

// Writes FNAME (at most 32 columns) into PATH after column LPATH and blanks
// the rest of the file-name area; the columns before and after it are kept.
void PATHANDNAMEF(const int& LPATH, std::string_view FNAME, std::string& PATH);

// Three-character tag of a calculation code in a book's file name: the
// hundreds digit below 1000, the letters a-d for 1000-1399; then the tens and
// units digits (101 -> "101", 1001 -> "a01", 1105 -> "b05", 1206 -> "c06").
std::string code_tag(int code);

}  // namespace qov
